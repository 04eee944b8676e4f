#pragma once

#include "framework/events/Message.h"
#include "framework/views/BaseView.h"
#include "platform/reflect/Type.h"

#include <string>
#include <vector>

namespace hearthline {

/// A view that listens to the messages of a class chosen by its name.
class OnEventComponentBase : public BaseView {
public:
    std::string EventName;

    /// Starts listening, once, if the set-up is sound.
    void Active();
    virtual void Handler(const Message& /*data*/) {}
    /// Whether the set-up is sound; what is wrong with it is logged.
    virtual bool Check() { return true; }

    /// Null when `EventName` names no message class.
    const Type* TypeOfEvent() const;

    void OnCreate() override;

protected:
    static constexpr const char* kNoLabelFound = "Neither Text nor RichText found on this component";

    /// Runs once, after `Active` has checked the set-up.
    virtual void OnActivated(bool /*isSound*/) {}
    /// Logs a fault of the set-up and gives false.
    bool Fail(const std::string& reason) const;

private:
    bool _active = false;

    DESCRIBE(OnEventComponentBase, BaseView, EventName)
};

/// Makes the listeners on inactive objects listen too.
class OnEventActiveManager : public Component {
public:
    std::vector<Ref<OnEventComponentBase>> OnEventComponents;

    void OnCreate() override;

    DESCRIBE(OnEventActiveManager, Component, OnEventComponents)
};

}  // namespace hearthline
