#pragma once

#include "platform/reflect/Type.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hearthline {

/// A view of an object whose type is known only at run time. It keeps the object alive only when it
/// made it itself. An operation that the type does not allow throws `ArgumentError`.
class Value {
public:
    Value() = default;
    Value(const Type& type, void* data, std::shared_ptr<void> keeper = nullptr)
        : _type(&type), _data(data), _keeper(std::move(keeper)) {}

    /// A new default object of the type.
    static Value Make(const Type& type);

    /// An object of a listed class, seen as the class that it really has; empty if that is not listed.
    template <class T>
    static Value OfListed(const T& object) {
        static_assert(std::is_polymorphic_v<T>);
        const Type* type = Classes::Find(typeid(object));
        return type ? Value(*type, const_cast<void*>(dynamic_cast<const void*>(&object))) : Value();
    }

    explicit operator bool() const { return _data != nullptr; }
    const Type& GetType() const;
    void* Data() const { return _data; }
    /// What keeps the object alive, if the value made it.
    const std::shared_ptr<void>& Keeper() const { return _keeper; }

    /// The object as a `T`, which is its type or one of its described bases; otherwise null.
    template <class T>
    T* As() const {
        return static_cast<T*>(Cast(typeid(T)));
    }

    /// A field, or the present value of a property.
    Value Get(const Member& member) const;
    /// Empty when there is no such field or property.
    Value Get(std::string_view memberName) const;
    /// Calls a method or a command; the result is empty for a function without one.
    Value Call(const Member& function, const std::vector<Value>& arguments = {}) const;

    /// The elements of a list.
    std::size_t Size() const;
    Value Element(std::size_t index) const;
    void SetElement(std::size_t index, const Value& element) const;
    /// What a reactive property, an optional, an asset or a reference holds; any other value itself.
    Value Unwrapped() const;

    std::int64_t ToInteger() const;
    double ToReal() const;
    /// A number, a text, the name of an enum value, "True" or "False"; otherwise the type's name.
    std::string ToText() const;

    /// Stores another value, converting between numbers, booleans, enums and texts.
    void Set(const Value& source) const;

    /// Gives a reference in a copy its target: the one it had, or that one's own copy.
    using Retarget = std::function<Entity*(Entity*)>;
    /// Copies the described fields of a value of the same type, at every depth.
    void CopyFrom(const Value& source, const Retarget& retarget = nullptr) const;

private:
    void* Cast(const std::type_info& id) const;

    const Type* _type = nullptr;
    void* _data = nullptr;
    std::shared_ptr<void> _keeper;
};

}  // namespace hearthline
