/*
 * Builds a message at run time from a class name and lists of named values, then publishes it.
 * Creation checks the setup and attaches the click handler, and each publishing checks again,
 * since PublishEvent can also be called directly.
 */
#include "ui/buttons/PublishEventButton.h"

#include "platform/canvas/controls/Button.h"
#include "platform/reflect/TypeOf.h"
#include "ui/SetupChecks.h"
#include "ui/buttons/BaseButton.h"

namespace hearthline {

bool PublishEventButton::Check() const {
    if (EventClassName.empty()) return Expect(*this, false, "EventClassName cannot be empty :" + Object().Name());

    const Type* messageClass = FindMessageClass(EventClassName);
    if (!messageClass) return Expect(*this, false, EventClassName + " Not found :" + Object().Name());

    // Stops at the first name that is not found, so one check reports one of them.
    for (const Setting& setting : Settings()) {
        if (messageClass->FindField(setting.key)) continue;
        return Expect(*this, false, setting.key + " property Not found in " + EventClassName);
    }
    return true;
}

void PublishEventButton::PublishEvent() const {
    // Guards the lookup below, whose result is dereferenced without a test of its own.
    if (!IsSound()) return;

    const Value message = Value::Make(*FindMessageClass(EventClassName));
    for (const Setting& setting : Settings()) message.Get(setting.key).Set(setting.value);
    Publish(*message.As<Message>());
}

void PublishEventButton::OnCreate() {
    BaseView::OnCreate();
    // The setup is checked even without a button, so a wrong name is reported at creation.
    if (IsSound() && GetComponent<Button>()) OnOwnClick(*this, [this] { PublishEvent(); });
}

std::vector<PublishEventButton::Setting> PublishEventButton::Settings() const {
    std::vector<Setting> settings;
    const auto append = [&settings](const auto& descriptors) {
        for (const auto& descriptor : descriptors) settings.push_back({descriptor.Key, ValueOf(descriptor.Value)});
    };
    append(BooleanProperties);
    append(IntegerProperties);
    append(FloatProperties);
    append(StringProperties);
    return settings;
}

bool PublishEventButton::IsSound() const {
    // Check reports the particular cause first, and this adds the general line.
    return Expect(*this, Check(), "There is something wrong");
}

}  // namespace hearthline
