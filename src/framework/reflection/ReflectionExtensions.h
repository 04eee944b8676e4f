#pragma once

#include "platform/reflect/Value.h"

#include <string_view>

namespace hearthline::ReflectionExtensions {

/// Whether a described class implements an interface, which need not be described itself.
template <class Interface>
bool IsImplementingInterface(const Type& type) {
    try {
        if (type.throwPointer && !type.Is<Interface>()) type.throwPointer();
    } catch (const Interface*) {
        return true;
    } catch (const void*) {
        return false;
    }
    return false;
}

/// Whether one of its described bases has this name, or is an instance of the class template of this name.
bool IsImplementingInterface(const Type& type, std::string_view interfaceName);

/// A list that can grow; an array is none.
bool IsList(const Type& type);

// A value that is no list, or an item of the wrong type, is logged and the operation is tried all
// the same; what cannot be done then throws `ArgumentError`.

int Count(const Value& list);
Value Get(const Value& list, int index);
void Set(const Value& list, int index, const Value& item);
void Add(const Value& list, const Value& item);
/// Removes the first element that equals the item, if there is one.
void Remove(const Value& list, const Value& item);
void RemoveAt(const Value& list, int index);

/// Stores a value in a field, converted to the field's type; an enumeration takes its number.
void SetValue(const Member& field, const Value& target, const Value& value);

}  // namespace hearthline::ReflectionExtensions
