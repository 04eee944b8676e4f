/*
 * Connects views to the message class that `EventName` names. `Active` can be reached from a
 * view's own `OnCreate` or from the manager, in either order, and the first call does the work.
 */
#include "ui/text/OnEventComponentBase.h"

#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"

#include <utility>

namespace hearthline {

void OnEventComponentBase::Active() {
    if (std::exchange(_active, true)) return;

    // `Check` comes before the look-up because an override may set `EventName`.
    const bool isSound = Check();
    if (const Type* messageClass = isSound ? TypeOfEvent() : nullptr) {
        EventAggregator()
            .GetEvent(*messageClass)
            .Subscribe([this](const Message& data) { Handler(data); })
            .AddTo(*this);
    }
    // True tells that `Check` passed, not that a message class was found.
    OnActivated(isSound);
}

const Type* OnEventComponentBase::TypeOfEvent() const {
    return FindMessageClass(EventName);
}

void OnEventComponentBase::OnCreate() {
    BaseView::OnCreate();
    Active();
}

bool OnEventComponentBase::Fail(const std::string& reason) const {
    Log::ErrorAt(Object(), reason);
    return false;
}

void OnEventActiveManager::OnCreate() {
    OnEventComponents = Scenes::FindComponents<OnEventComponentBase>(Inactive::Include);
    for (const Ref<OnEventComponentBase>& component : OnEventComponents) {
        if (component) component->Active();
    }
}

}  // namespace hearthline
