/*
 * TypeOf builds one Type for each T on first use: MakeType sets what is common to all types and
 * then calls Fill with a null T*, whose static type picks the overload. For a record, FillRecord
 * passes a MemberListBuilder to the static Describe functions of the class, and these add its
 * members. What results works on void pointers, so readers and writers need not know T. Other
 * types are stored as getters and not called during the build, because a type that contains itself
 * would otherwise ask for its own unfinished static.
 */
#pragma once

// Turns described classes into `Type`s. It is slow to compile, so include it from source files
// only, and only where a type is listed, loaded or saved.

#include "platform/core/Asset.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reflect/Describe.h"
#include "platform/reflect/Value.h"

#include <array>
#include <optional>
#include <utility>

namespace hearthline {

// Declared ahead because the code below takes its address before the definition can appear.
template <class T>
const Type& TypeOf();

/// A view of an object as its static type.
template <class T>
Value ValueOf(const T& object) {
    // The view drops const and owns nothing: the object must outlive it, and writing through it is
    // valid only if the object was not declared const.
    return Value(TypeOf<T>(), const_cast<T*>(&object));
}

/// A value that holds its own object.
template <class T>
Value Boxed(T object) {
    auto keeper = std::make_shared<T>(std::move(object));
    return Value(TypeOf<T>(), keeper.get(), keeper);
}

/// Lists classes so that documents and bindings can name them.
template <class... Listed>
void AddClasses() {
    (Classes::Add(TypeOf<Listed>()), ...);
}

namespace Resources {
template <class T>
Asset<T> Load(const std::string& path);
}

namespace detail {

/// Collects the members that the macros of one class name.
template <class T>
struct MemberListBuilder {
    using Class = T;

    Type& type;
    // Stamped on every member added; FillRecord changes it between the lists, so one AddFunction
    // serves properties, methods and commands.
    Member::Kind kind = Member::Kind::Field;

    template <auto Pointer>
    void AddField(std::string_view name) {
        using Field = std::remove_cvref_t<decltype(std::declval<T&>().*Pointer)>;
        // The member pointer is a template argument, so the lambda captures nothing and converts
        // to a plain function pointer. It expects the address of a T; for a derived object, go
        // through toBase first.
        Add(name, &TypeOf<Field>).address = [](void* object) -> void* { return &(static_cast<T*>(object)->*Pointer); };
    }

    // The last parameter ranks the overloads: a form without parameters wins.
    template <class R, class C>
    void AddFunction(std::string_view name, R (C::*function)(), int) {
        AddCallable<R>(name, function);
    }
    template <class R, class C>
    void AddFunction(std::string_view name, R (C::*function)() const, int) {
        AddCallable<R>(name, function);
    }
    // An empty pack would match a function without parameters as well. A literal 0 fits int
    // exactly and long only by conversion, which settles the choice.
    template <class R, class C, class... Parameters>
    void AddFunction(std::string_view name, R (C::*function)(Parameters...), long) {
        AddCallable<R, Parameters...>(name, function);
    }
    template <class R, class C, class... Parameters>
    void AddFunction(std::string_view name, R (C::*function)(Parameters...) const, long) {
        AddCallable<R, Parameters...>(name, function);
    }
    template <class R, class... Parameters>
    void AddFunction(std::string_view name, R (*function)(Parameters...), long) {
        // The unused T& gives a static function the same shape as a member function, so both go
        // through AddCallable.
        AddCallable<R, Parameters...>(name, [function](T&, Parameters... values) { return function(values...); });
        // Relies on AddCallable having just appended this member.
        type.members.back().isStatic = true;
    }

private:
    // The reference is good only until the next member is added, since the vector may then move
    // its elements.
    Member& Add(std::string_view name, TypeGetter memberType) {
        Member& member = type.members.emplace_back();
        // Drops one trailing underscore: speed_ is listed as speed, and speed__ as speed_.
        member.name = name.substr(0, name.size() - (name.ends_with('_') ? 1 : 0));
        member.kind = kind;
        member.owner = &TypeOf<T>;
        member.type = memberType;
        return member;
    }

    template <class R, class... Parameters, class Function>
    void AddCallable(std::string_view name, Function function) {
        Member& member = Add(name, &TypeOf<std::remove_cvref_t<R>>);
        member.parameters = {&TypeOf<std::remove_cvref_t<Parameters>>...};
        member.call = [function](void* object, const std::vector<Value>& arguments) {
            return Call<R, Parameters...>(function, *static_cast<T*>(object), arguments,
                                          std::index_sequence_for<Parameters...>());
        };
    }

    // Arguments are taken by index and dereferenced as the exact parameter type without const or
    // reference, so the caller must supply one matching value for each parameter.
    template <class R, class... Parameters, class Function, std::size_t... Index>
    static Value Call(Function function, T& object, [[maybe_unused]] const std::vector<Value>& arguments,
                      std::index_sequence<Index...>) {
        // The explicit R keeps a returned reference a reference; a deduced result would be a copy,
        // and the view made below would point to a temporary.
        const auto invoke = [&]() -> R {
            return std::invoke(function, object, *arguments[Index].As<std::remove_cvref_t<Parameters>>()...);
        };
        if constexpr (std::is_void_v<R>) {
            invoke();
            return {};
        } else if constexpr (std::is_reference_v<R>) {
            // A reference becomes a view of the live object, so changes through it reach that
            // object; a result by value is boxed and lives on its own.
            return ValueOf(invoke());
        } else {
            return Boxed(invoke());
        }
    }
};

// Both pointers must point to a T. FillRecord does not call this, so described classes are left
// without assign.
template <class T>
void MakeCopiedWhole(Type& type) {
    type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
}

template <class T, class Number>
void FillInteger(Type& type, Type::Kind kind) {
    type.kind = kind;
    MakeCopiedWhole<T>(type);
    type.getInteger = [](const void* data) { return static_cast<std::int64_t>(*static_cast<const T*>(data)); };
    type.setInteger = [](void* data, std::int64_t number) {
        // The number goes through the storing type and back, and a change means that it does not
        // fit: 300 in an unsigned byte comes back as 44, and 2 in a bool as 1.
        if (static_cast<std::int64_t>(static_cast<Number>(number)) != number) return false;
        *static_cast<T*>(data) = static_cast<T>(number);
        return true;
    };
}

// If Button derives from Widget and has no list, Button::Self is Widget: the type of Button then
// has Widget as its base and no members of its own.
template <class T>
void FillRecord(Type& type) {
    // A class without a list of its own inherits its base's, which makes that base its `Self`.
    constexpr bool kHasOwnList = std::is_same_v<typename T::Self, T>;
    using Base = std::conditional_t<kHasOwnList, typename T::Super, typename T::Self>;

    type.kind = Type::Kind::Record;
    type.throwPointer = [] { throw static_cast<T*>(nullptr); };
    if constexpr (!std::is_void_v<Base>) {
        type.base = &TypeOf<Base>;
        // The cast goes through T* because a base may lie at another address than the whole
        // object; a void pointer cast straight to Base* would miss that offset.
        type.toBase = [](void* data) -> void* { return static_cast<Base*>(static_cast<T*>(data)); };
    }
    if constexpr (std::is_base_of_v<Entity, T>) {
        type.toEntity = [](void* data) -> Entity* { return static_cast<T*>(data); };
    }
    if constexpr (requires(T & record, std::string_view text) { record = T::Parse(text); }) {
        type.parse = [](void* data, std::string_view text) { *static_cast<T*>(data) = T::Parse(text); };
    }
    // Without this check, a class that inherits its list would add the members of its base again,
    // and AllMembers would give them twice.
    if constexpr (kHasOwnList) {
        MemberListBuilder<T> builder{type};
        T::DescribeFields(builder);
        builder.kind = Member::Kind::Property;
        // Only the list of fields is required; the others are used when the class has them.
        if constexpr (requires { T::DescribePropertyList(builder); }) T::DescribePropertyList(builder);
        builder.kind = Member::Kind::Method;
        if constexpr (requires { T::DescribeMethodList(builder); }) T::DescribeMethodList(builder);
        builder.kind = Member::Kind::Command;
        if constexpr (requires { T::DescribeCommandList(builder); }) T::DescribeCommandList(builder);
    }
}

// One overload for each family of types; the pointer only selects it.

template <class T>
void Fill(Type& type, T*) {
    // Bool is tested first because it counts as an integral type too. A type that matches no
    // branch stays Opaque, with just its name and what MakeType gave it.
    if constexpr (std::is_same_v<T, bool>) {
        FillInteger<T, T>(type, Type::Kind::Bool);
    } else if constexpr (std::is_integral_v<T>) {
        FillInteger<T, T>(type, Type::Kind::Integer);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "declare the enumeration with ENUM");
        FillInteger<T, std::underlying_type_t<T>>(type, Type::Kind::Enum);
        type.enumTable = &EnumTableOf<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        type.kind = Type::Kind::Real;
        MakeCopiedWhole<T>(type);
    } else if constexpr (requires { typename T::Self; }) {
        FillRecord<T>(type);
    }
}

// These win over the template above when both match. Every overload must be declared before
// MakeType, because its call does not look into this namespace again for later ones; a late
// overload would be passed over for the generic Fill.
void Fill(Type& type, std::string*);
void Fill(Type& type, Vec2*);
void Fill(Type& type, IntVec2*);
void Fill(Type& type, Vec3*);
void Fill(Type& type, Vec4*);
void Fill(Type& type, Quat*);
void Fill(Type& type, Color*);
void Fill(Type& type, Rect*);

// Leaves reset to the caller, since a vector can take any count and an array just one. An address
// from at holds until the list is resized or replaced, and the index is not checked.
template <class List>
void FillList(Type& type) {
    type.kind = Type::Kind::List;
    type.element = &TypeOf<typename List::value_type>;
    type.size = [](const void* data) { return static_cast<const List*>(data)->size(); };
    type.at = [](void* data, std::size_t index) -> void* { return &(*static_cast<List*>(data))[index]; };
}

template <class T>
void Fill(Type& type, std::vector<T>*) {
    FillList<std::vector<T>>(type);
    // Assigning a new vector, unlike a resize, lets no old element survive.
    type.reset = [](void* data, std::size_t count) {
        *static_cast<std::vector<T>*>(data) = std::vector<T>(count);
        return true;
    };
}

/// Its elements have no addresses, so `at` is null and `Value::Element` gives copies.
void Fill(Type& type, std::vector<bool>*);

template <class T, std::size_t Count>
void Fill(Type& type, std::array<T, Count>*) {
    FillList<std::array<T, Count>>(type);
    // The elements are cleared before the count is compared: for an array of three, a count of two
    // returns false but leaves three default elements.
    type.reset = [](void* data, std::size_t count) {
        *static_cast<std::array<T, Count>*>(data) = {};
        return count == Count;
    };
}

// Shared by optionals, smart pointers and assets, which all test as true when filled and give
// their object through *.
template <class Holder, class T>
void FillOptional(Type& type) {
    type.kind = Type::Kind::Optional;
    type.element = &TypeOf<T>;
    type.size = [](const void* data) -> std::size_t { return *static_cast<const Holder*>(data) ? 1 : 0; };
    // Valid only while size gives 1; the index is ignored.
    type.at = [](void* data, std::size_t) -> void* { return &**static_cast<Holder*>(data); };
    type.reset = [](void* data, std::size_t count) {
        Holder& holder = *static_cast<Holder*>(data);
        // Emptied first, so a holder that cannot be refilled ends up empty and never keeps its old
        // object.
        holder = Holder();
        if constexpr (std::is_same_v<Holder, std::optional<T>>) {
            if (count == 1) holder.emplace();
        } else if constexpr (std::is_same_v<Holder, std::unique_ptr<T>>) {
            // Optionals and unique pointers need a T with a default constructor to compile. For
            // shared pointers and assets, a T without one, such as an abstract class, is just not
            // made.
            if (count == 1) holder = std::make_unique<T>();
        } else if constexpr (std::is_default_constructible_v<T>) {
            if (count == 1) holder = std::make_shared<T>();
        }
        // Compares the request with the outcome: a count of 2 makes nothing, and 2 against 0 gives
        // false, as does 1 for a T that cannot be made.
        return count == (holder ? 1U : 0U);
    };
}

template <class T>
void Fill(Type& type, std::optional<T>*) {
    FillOptional<std::optional<T>, T>(type);
}

template <class T>
void Fill(Type& type, std::shared_ptr<T>*) {
    FillOptional<std::shared_ptr<T>, T>(type);
}

template <class T>
void Fill(Type& type, std::unique_ptr<T>*) {
    FillOptional<std::unique_ptr<T>, T>(type);
}

template <class T>
void Fill(Type& type, Asset<T>*) {
    FillOptional<Asset<T>, T>(type);
    MakeCopiedWhole<Asset<T>>(type);
    // Must follow FillOptional, which sets the kind to Optional.
    type.kind = Type::Kind::Asset;
    type.load = [](void* data, const std::string& path) {
        // The result is stored before it is tested, so a path with nothing behind it empties the
        // asset.
        return static_cast<bool>(*static_cast<Asset<T>*>(data) = Resources::Load<T>(path));
    };
    if constexpr (requires(T & asset) { asset.OnLoaded(); }) {
        // Dereferences the asset, so call it only when size gives 1.
        type.finishLoading = [](void* data) { (*static_cast<Asset<T>*>(data))->OnLoaded(); };
    }
}

template <class T>
void Fill(Type& type, ReactiveProperty<T>*) {
    type.kind = Type::Kind::Reactive;
    type.element = &TypeOf<T>;
    // Meant for looking at the value: a write through this address would bypass Set, and with it
    // the subscribers. Size and reset stay null for this kind.
    type.at = [](void* data, std::size_t) -> void* {
        return const_cast<T*>(&static_cast<ReactiveProperty<T>*>(data)->Value());
    };
    type.setElement = [](void* data, const void* value) {
        static_cast<ReactiveProperty<T>*>(data)->Set(*static_cast<const T*>(value));
    };
}

template <class T>
void Fill(Type& type, Ref<T>*) {
    // Replaces the name from MakeType, so a reference goes by the name of the class it points to.
    type.name = ClassName<T>();
    type.kind = Type::Kind::Reference;
    type.getTarget = [](const void* data) { return static_cast<const Ref<T>*>(data)->Identity().Find(); };
    type.setTarget = [](void* data, Entity* entity) {
        T* target = dynamic_cast<T*>(entity);
        // A null entity also casts to null, so it is told apart here: null clears the reference
        // and returns true, while an entity of another class returns false before anything is
        // changed.
        if (entity && !target) return false;
        *static_cast<Ref<T>*>(data) = target;
        return true;
    };
}

template <class T>
Type MakeType() {
    Type type;
    type.id = &typeid(T);
    type.name = ClassName<T>();
    // Void gets a Type too, as the result type of functions that return nothing, but it has no
    // objects to make or fill.
    if constexpr (!std::is_void_v<T>) {
        if constexpr (std::is_default_constructible_v<T>) {
            type.create = []() -> void* { return new T(); };
            type.destroy = [](void* data) { std::default_delete<T>()(static_cast<T*>(data)); };
        }
        // Comes last so that an overload can replace the name set above, as those for strings and
        // references do.
        Fill(type, static_cast<T*>(nullptr));
    }
    return type;
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
    // Built once, even when threads race for the first call, and never moved. Type::IsA compares
    // addresses, so a copy of a Type would not count as the same type.
    static const Type type = detail::MakeType<T>();
    return type;
}

}  // namespace hearthline

// An asset field loads through the resources, which in turn read described classes.
#include "platform/scene/Resources.h"
