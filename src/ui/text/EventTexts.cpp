/*
 * Shows a value from a message, a view or a preference in a label. `Check` validates the settings
 * and looks up the members by name, and `UpdatingText` keeps what it found, so that a message only
 * has to read through them. Reading a property therefore needs a successful `Check` first. Values
 * on the way are passed on even when empty, and an empty one leaves the label as it was.
 */
#include "ui/text/EventTexts.h"

#include "framework/reflection/ReflectionsUtils.h"
#include "platform/canvas/text/Text.h"
#include "platform/core/Format.h"
#include "platform/reflect/TypeOf.h"
#include "platform/storage/Preferences.h"

#include <optional>

#include <fmt/core.h>

namespace hearthline {
namespace {

std::optional<FormatArgument> ShowableForm(const Value& value, int numberAdd) {
    // Widened before adding, so 2147483647 with a `numberAdd` of 1 gives 2147483648 and does not
    // overflow. A text ignores `numberAdd`.
    if (const auto* whole = value.As<int>()) return std::int64_t{*whole} + numberAdd;
    if (const auto* single = value.As<float>()) return *single + static_cast<float>(numberAdd);
    if (const auto* real = value.As<double>()) return *real + numberAdd;
    if (const auto* text = value.As<std::string>()) return *text;
    return std::nullopt;
}

/// The type whose members a dot reaches: that which a reactive property, an optional or an asset holds.
const Type& InnerType(const Member& member) {
    const Type& type = ReflectionsUtils::GetUnderlyingType(member);
    // A list is kept as it is, so a dot after it looks for members of the list and not of its
    // elements.
    return type.element && type.kind != Type::Kind::List ? type.element() : type;
}

}  // namespace

void EventText::SetText(const TextTargets& targets, const Value& value) const {
    const std::optional<FormatArgument> shown = ShowableForm(value, NumberAdd);
    // There are two formats in turn: `ToStringFormat` shapes the value and `DisplayFormat` sets it
    // into the sentence. With `NumberAdd` 1 and "Day {0}", a 4 whose sum is printed plainly reads
    // "Day 5".
    if (shown) targets.SetText(Format(DisplayFormat, FormatNumber(*shown, ToStringFormat)));
}

const Member* EventText::FindMessageField(std::string_view name) const {
    // The event type is used without a check, so callers have to make sure first that it exists.
    const Member* field = TypeOfEvent()->FindField(name);
    if (!field) Fail(PropertyName + " property not found in " + EventName);
    return field;
}

bool EventText::CheckShowable(const Member& field) const {
    const Type& type = field.type();
    if (TypeExtension::IsNumericType(type) || type.kind == Type::Kind::Text) return true;
    return Fail(PropertyName + " is not string or numeric type");
}

bool TextBindingOnEventComponent::Check() {
    if (!TypeOfEvent()) return Fail("Event not found " + EventName);
    const Member* field = FindMessageField(PropertyName);
    return field && CheckShowable(*field);
}

void TextBindingOnEventComponent::Handler(const Message& data) {
    const TextTargets targets{GetComponent<Text>()};
    const Value message = Value::OfListed(data);
    if (targets.IsEmpty()) Fail(kNoLabelFound);
    // The name is taken whole here. Dots are followed only by `UpdatingText`.
    if (message) SetText(targets, message.Get(PropertyName));
}

std::vector<std::string_view> UpdatingText::SubPropertyNames() const {
    std::vector<std::string_view> names = Split(PropertyName, '.');
    // The first part is found separately as `_propertyInfo`, so "player.stats.gold" leaves "stats"
    // and "gold". The views point into `PropertyName` and are valid only while it is unchanged.
    names.erase(names.begin());
    return names;
}

bool UpdatingText::Check() {
    if (EventName.empty()) return Fail("Event class Name must be set " + Object().Name());
    if (!TypeOfEvent()) return Fail(EventName + " Not found");
    // Before `::` the compiler looks only for types and namespaces, so `UpdateFrom` there is the
    // enum, although a field has the same name. A preference reads no member, so the search for
    // one is skipped.
    if (UpdateFrom == UpdateFrom::Preference) return !PreferenceKey.empty() || Fail("Preference Key must be set");

    const bool isFound = UpdateFrom == UpdateFrom::EventProperty ? CheckEventProperty() : CheckViewProperty();
    if (isFound) FindSubProperties();
    return isFound;
}

void UpdatingText::OnActivated(bool isSound) {
    if (Targets().IsEmpty()) Fail(kNoLabelFound);
    // There is no message yet, so an empty one is passed. A view or a preference can be shown from
    // it, while an event property reads as empty and changes nothing. Without the test of
    // `isSound`, the read could go through a null `_propertyInfo`.
    if (isSound && UpdateOnStart) ShowFrom(Value());
}

bool UpdatingText::CheckEventProperty() {
    if (PropertyName.empty()) return Fail("Event Property must be set");
    _propertyInfo = FindMessageField(FirstPropertyName());
    // With a dotted name the first field may be an object of any type, since it is only a step
    // towards the member to be shown. Without a dot it is itself shown, and must be a number or a
    // text.
    return _propertyInfo && (UseSubProperty() || CheckShowable(*_propertyInfo));
}

bool UpdatingText::CheckViewProperty() {
    if (!View) return Fail("View must be set");
    if (PropertyName.empty()) return Fail("View Property must be set");

    const Value view = Value::OfListed(*View);
    // The field is looked up on the class of the view that is set, not on `BaseView`. Its kind is
    // not checked here; a value that cannot be shown is dropped in `SetText`.
    _propertyInfo = view ? view.GetType().FindField(FirstPropertyName()) : nullptr;
    return _propertyInfo || Fail(PropertyName + "ViewModel not found in " + View->Description());
}

std::string_view UpdatingText::FirstPropertyName() const {
    // Without a dot `find` gives `npos`, and `substr` then returns the whole name.
    return std::string_view(PropertyName).substr(0, PropertyName.find('.'));
}

void UpdatingText::FindSubProperties() {
    // `Check` may run again, and the members of the earlier path must not stay in front of the new
    // ones.
    _subPropertyInfos.clear();

    const Member* previous = _propertyInfo;
    for (const std::string_view name : SubPropertyNames()) {
        const Type& inner = InnerType(*previous);
        // A reference gives only the name of its class, so the class is looked up by that name.
        // Other kinds describe their members themselves.
        const Type* type = inner.kind == Type::Kind::Reference ? Classes::Find(inner.name) : &inner;
        const Member* member = type ? type->FindMember(name) : nullptr;
        if (member) {
            _subPropertyInfos.push_back(member);
            previous = member;
        } else {
            Fail(fmt::format("{} not found in {}({})", name, previous->name, inner.name));
        }
    }
}

void UpdatingText::ShowFrom(const Value& message) const {
    switch (UpdateFrom) {
        case UpdateFrom::EventProperty: return SetText(Targets(), ReadProperty(message));
        case UpdateFrom::ViewProperty: return SetText(Targets(), ReadProperty(View ? Value::OfListed(*View) : Value()));
        case UpdateFrom::Preference: return SetText(Targets(), ReadPreference());
    }
}

Value UpdatingText::ReadProperty(const Value& owner) const {
    const auto read = [](const Member& member, const Value& from) {
        // Unwrapping yields what a wrapper such as a reactive property holds, which matches the
        // types that `InnerType` searched. An empty owner gives an empty value, so a null in the
        // middle of a path ends the reading quietly.
        return from ? ReflectionsUtils::GetValue(member, from).Unwrapped() : Value();
    };

    Value value = read(*_propertyInfo, owner);
    // For "player.gold", `player` has been read from the owner above, and `gold` is now read from
    // that result. The order of the list is the order of the path.
    for (const Member* member : _subPropertyInfos) value = read(*member, value);
    return value;
}

Value UpdatingText::ReadPreference() const {
    switch (PreferenceType) {
        case PreferenceType::Int: return Boxed(Preferences::GetInt(PreferenceKey));
        case PreferenceType::Float: return Boxed(Preferences::GetFloat(PreferenceKey));
        case PreferenceType::String: return Boxed(Preferences::GetString(PreferenceKey));
    }
    // Reached only if the field holds a number outside the three named types, as each case
    // returns.
    return {};
}

void TextUpdateOnEventComponent::Test() const {
    TestB message;
    // This field comes from the base `TestA`, so a label can be tried with an inherited field as
    // well as with the message's own.
    message.stringA = "String A";
    message.stringB = "String B";
    Publish(message);
}

TextTargets TextUpdateOnScreenChange::Targets() const {
    TextTargets targets = UpdatingText::Targets();
    // Only this target is taken out of the copy, so the remaining labels are still written.
    targets.customText = nullptr;
    return targets;
}

}  // namespace hearthline
