/*
 * Reads and edits lists whose element type is known only at run time. Setting an element writes
 * straight into the list, while adding and removing copy the elements out, change the copy, resize
 * the list and store everything back. Items are first converted to the element type, so that
 * comparing and storing work on like values. The type checks at the start of each operation only
 * log; the throwing is left to the later steps.
 */
#include "framework/reflection/ReflectionExtensions.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/reflect/Json.h"

namespace hearthline::ReflectionExtensions {

namespace {

using Elements = std::vector<Value>;

void CheckList(const Value& list) {
    if (!IsList(list.GetType())) Log::Error("{0}is not list", list.GetType().name);
}

Value CopyAs(const Type& type, const Value& value) {
    Value copy = Value::Make(type);
    copy.Set(value);
    return copy;
}

Value AsElementOf(const Value& list, const Value& item) {
    if (list.GetType().kind != Type::Kind::List) throw ArgumentError(list.GetType().name + " has no elements");

    const Type& elementType = list.GetType().element();
    if (!item.GetType().IsA(elementType)) Log::Error("{0} must be {1}", item.GetType().name, elementType.name);
    return CopyAs(elementType, item);
}

// References are equal when they have the same target, and assets when they unwrap to the same
// data. Other values are compared by their saved text, so a difference which that text leaves out
// does not count.
bool AreEqual(const Value& a, const Value& b) {
    const Type& type = a.GetType();
    if (type.kind == Type::Kind::Reference) return type.getTarget(a.Data()) == type.getTarget(b.Data());
    if (type.kind == Type::Kind::Asset) return a.Unwrapped().Data() == b.Unwrapped().Data();
    return WriteSavedJson(a) == WriteSavedJson(b);
}

Elements CopyElements(const Value& list) {
    Elements elements;
    for (std::size_t i = 0; i < list.Size(); ++i) elements.push_back(CopyAs(list.GetType().element(), list.Element(i)));
    return elements;
}

void Store(const Value& list, std::size_t index, const Value& element) {
    // The elements of a list of booleans are bits, which a `Value` cannot point at.
    if (auto* flags = list.As<std::vector<bool>>()) {
        (*flags)[index] = element.ToInteger() != 0;
    } else {
        list.Element(index).Set(element);
    }
}

// `elements` must hold copies, as `CopyElements` makes them, because the list is resized before
// they are stored.
void Refill(const Value& list, const Elements& elements) {
    if (!IsList(list.GetType())) throw ArgumentError(list.GetType().name + " cannot change its size");

    list.GetType().reset(list.Data(), elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) Store(list, i, elements[i]);
}

std::size_t CheckedIndex(const Value& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.Size()) throw IndexOutOfRangeError(index, list.Size());
    return index;
}

}  // namespace

// Climbs the chain of bases without comparing the type's own name. A base called `Foo<int>`
// matches both `Foo<int>` and `Foo`.
bool IsImplementingInterface(const Type& type, std::string_view interfaceName) {
    if (!type.base) return false;

    const std::string_view baseName = type.base().name;
    if (baseName == interfaceName || baseName.substr(0, baseName.find('<')) == interfaceName) return true;
    return IsImplementingInterface(type.base(), interfaceName);
}

bool IsList(const Type& type) {
    if (type.kind != Type::Kind::List) return false;

    // Tried on a scratch value, so no real list is touched. A fixed size could fit only one of 0
    // and 1, hence both must be accepted.
    const Value trial = Value::Make(type);
    return type.reset(trial.Data(), 0) && type.reset(trial.Data(), 1);
}

int Count(const Value& list) {
    CheckList(list);
    return static_cast<int>(list.Size());
}

Value Get(const Value& list, int index) {
    CheckList(list);
    return list.Element(CheckedIndex(list, index));
}

void Set(const Value& list, int index, const Value& item) {
    CheckList(list);
    // Conversion and index check both come before the write, so the list is unchanged if either
    // throws.
    const Value element = AsElementOf(list, item);
    Store(list, CheckedIndex(list, index), element);
}

void Add(const Value& list, const Value& item) {
    CheckList(list);
    Elements elements = CopyElements(list);
    elements.push_back(AsElementOf(list, item));
    Refill(list, elements);
}

void Remove(const Value& list, const Value& item) {
    CheckList(list);
    const Value unwanted = AsElementOf(list, item);
    Elements elements = CopyElements(list);
    const auto place = std::find_if(elements.begin(), elements.end(),
                                    [&](const Value& element) { return AreEqual(element, unwanted); });
    if (place == elements.end()) return;

    elements.erase(place);
    Refill(list, elements);
}

void RemoveAt(const Value& list, int index) {
    CheckList(list);
    Elements elements = CopyElements(list);
    // The index is checked while only the copy is at stake; a bad one throws before `Refill`
    // touches the list.
    elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(list, index)));
    Refill(list, elements);
}

void SetValue(const Member& field, const Value& target, const Value& value) {
    if (field.kind != Member::Kind::Field) throw ArgumentError(field.name + " is not a field");
    target.Get(field).Set(value);
}

}  // namespace hearthline::ReflectionExtensions
