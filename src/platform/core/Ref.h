#pragma once

#include "platform/core/Entity.h"

#include <concepts>
#include <cstddef>
#include <typeinfo>

namespace hearthline {

[[noreturn]] void ThrowEmptyReference(const std::type_info& target);

/// A reference to a scene object or component that tests false once its target is destroyed, and
/// throws `EmptyReferenceError` if it is used then. `T` may be incomplete where it is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) : _id(target ? target->Identity() : EntityId()) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : _id(target.Identity()) {}

    template <class U>
    requires(!std::same_as<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : _id(other.Identity()) {}

    /// The target, or null.
    T* Get() const { return static_cast<T*>(_id.Find()); }

    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyReference(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return _id.Find() != nullptr; }

    /// The target as a `U`; empty if it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(_id.Find());
    }

    EntityId Identity() const { return _id; }

    /// All empty references are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _id.Find() == other.Identity().Find();
    }
    bool operator==(const Entity* other) const { return _id.Find() == other; }

private:
    EntityId _id;
};

}  // namespace hearthline
