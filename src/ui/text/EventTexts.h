#pragma once

#include "platform/reflect/Value.h"
#include "ui/text/OnEventComponentBase.h"
#include "ui/text/TextTargets.h"

#include <string>
#include <vector>

namespace hearthline {

/// A label that a message rewrites with a number or a text.
class EventText : public OnEventComponentBase {
public:
    std::string PropertyName;
    std::string DisplayFormat = "{0}";
    std::string ToStringFormat;
    int NumberAdd = 0;

protected:
    /// Any kind of value but an `int`, a real or a text changes nothing.
    void SetText(const TextTargets& targets, const Value& value) const;

    /// The field of the message class; null, and logged, when there is none.
    const Member* FindMessageField(std::string_view name) const;
    bool CheckShowable(const Member& field) const;

    DESCRIBE(EventText, OnEventComponentBase, PropertyName, DisplayFormat, ToStringFormat, NumberAdd)
};

/// Shows one field of each message in the plain label of its object.
class TextBindingOnEventComponent : public EventText {
public:
    bool Check() override;
    void Handler(const Message& data) override;
};

ENUM(UpdateFrom, EventProperty, ViewProperty, Preference);
ENUM(PreferenceType, Int, Float, String);

/// At each message, shows a field of the message, a field of a view or a preference. In `PropertyName`
/// each part after a dot is a member of the part before it.
class UpdatingText : public EventText {
public:
    /// Shows the view's field or the preference before any message too.
    bool UpdateOnStart = false;
    hearthline::UpdateFrom UpdateFrom = hearthline::UpdateFrom::EventProperty;
    Ref<BaseView> View;
    std::string PreferenceKey;
    hearthline::PreferenceType PreferenceType = hearthline::PreferenceType::Int;

    bool UseSubProperty() const { return PropertyName.find('.') != std::string::npos; }
    std::vector<std::string_view> SubPropertyNames() const;

    bool Check() override;
    void Handler(const Message& data) override { ShowFrom(Value::OfListed(data)); }

protected:
    virtual TextTargets Targets() const { return TextTargets::Of(Object()); }

private:
    void OnActivated(bool isSound) override;
    bool CheckEventProperty();
    bool CheckViewProperty();
    std::string_view FirstPropertyName() const;
    void FindSubProperties();
    void ShowFrom(const Value& message) const;
    Value ReadProperty(const Value& owner) const;
    Value ReadPreference() const;

    const Member* _propertyInfo = nullptr;
    std::vector<const Member*> _subPropertyInfos;

    DESCRIBE(UpdatingText, EventText, UpdateOnStart, UpdateFrom, View, PreferenceKey, PreferenceType)
};

/// An updating text that writes to every kind of label.
class TextUpdateOnEventComponent : public UpdatingText {
public:
    /// Publishes a `TestB`.
    void Test() const;

    DESCRIBE(TextUpdateOnEventComponent, UpdatingText)
    COMMANDS(Test)
};

/// An updating text that leaves a bitmap-font label alone.
class TextUpdateOnScreenChange : public UpdatingText {
    TextTargets Targets() const override;
};

/// Messages for trying out an updating text.
struct TestA : Message {
    std::string stringA;

    DESCRIBE(TestA, Message, stringA)
};

struct TestB : TestA {
    std::string stringB;

    DESCRIBE(TestB, TestA, stringB)
};

/// A mark for scenes; it does nothing.
class RxAnimatorStartOnEvent : public Component {};

}  // namespace hearthline
