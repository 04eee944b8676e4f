#include "framework/views/FrameworkView.h"

#include "framework/kernel/RxKernel.h"
#include "framework/kernel/SceneLoader.h"
#include "platform/core/Guard.h"

namespace hearthline {

void FrameworkView::OnCreate() {
    CheckRegister();
    if (RxKernel::Instance) return OnKernelLoaded();

    // One view's failure must not keep the hook from the views that wait behind it.
    const auto runHook = [this] { Guarded([this] { OnKernelLoaded(); }); };
    DisposeWith(SceneLoader::SubjectKernelLoaded.Take(1).Subscribe(runHook), *this);
}

void FrameworkView::CheckRegister() {
    // Marked beforehand, since a registration that activates its own object comes back here.
    if (std::exchange(_register, true)) return;
    try {
        Register();
    } catch (...) {
        _register = false;
        throw;
    }
}

IEventAggregator& FrameworkView::EventAggregator() {
    return RxKernel::EventAggregator();
}

}  // namespace hearthline
