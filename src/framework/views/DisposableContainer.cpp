#include "framework/views/DisposableContainer.h"

#include "platform/core/Errors.h"
#include "platform/reflect/Type.h"

#include <fmt/core.h>

namespace hearthline {
inline namespace DisposableContainerExtensions {

Subscription DisposeWith(const Subscription& subscription, IDisposableContainer& container) {
    if (container.Disposer().IsDisposed()) {
        // Left running, it would call into an object that is about to be freed.
        subscription.Dispose();
        throw Error(fmt::format("DisposeWith on {0} object is already disposed", ClassName(typeid(container))));
    }
    return subscription.AddTo(container.Disposer());
}

}  // namespace DisposableContainerExtensions
}  // namespace hearthline
