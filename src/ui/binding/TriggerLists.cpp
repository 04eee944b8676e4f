/*
 * Forwards integers and on/off values to lists of triggers, and checks those lists at start. The
 * two kinds differ in when they report an empty entry: the integer list does so once in Start, the
 * toggle list at each push.
 */
#include "ui/binding/TriggerLists.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "ui/binding/Bindings.h"

namespace hearthline {
namespace {

constexpr std::string_view kNoTriggers = "Bindings must have at least one trigger";

}  // namespace

void CheckTriggers(const Component& owner, const IndexActions& triggers) {
    const SceneObject& object = owner.Object();
    for (int i = 0; i < SizeOf(triggers); ++i) {
        // Positions count from 0, so Trigger1 is the second entry.
        if (!triggers[i]) Log::ErrorAt(object, fmt::format("{}:BaseIndexBinding.Trigger{} is NULL ", object.Name(), i));
    }
    if (triggers.empty()) Log::InfoAt(object, kNoTriggers);
}

void BaseIndexBinding::OnChanged(int isOn) {
    for (const Ref<BaseIndexBindingAction>& trigger : Triggers) {
        // Empty entries are passed over silently here, because CheckTriggers has already logged
        // them.
        if (trigger) trigger->OnChanged(isOn);
    }
    if (LogOnChanged) Log::Info("{}IndexBingding={}", Object().Name(), isOn);
}

void BaseToggleBinding::Trigger(bool isOn) {
    QuorlExtensions::OnChangedAll(Triggers, isOn);
}

void BaseToggleBinding::Start() {
    if (Triggers.empty()) Log::InfoAt(Object(), kNoTriggers);
}

}  // namespace hearthline
