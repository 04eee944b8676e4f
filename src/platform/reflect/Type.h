#pragma once

#include "platform/core/ClassName.h"
#include "platform/reflect/Enum.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace hearthline {

class Entity;
class Value;
struct Type;

/// Types name each other through functions, so that a record may contain its own kind.
using TypeGetter = const Type& (*)();

/// A field, property or function of a described class.
struct Member {
    enum class Kind { Field, Property, Method, Command };

    std::string name;
    Kind kind = Kind::Field;
    bool isStatic = false;
    /// The class that declares it.
    TypeGetter owner = nullptr;
    /// The type of the field or of the result.
    TypeGetter type = nullptr;
    std::vector<TypeGetter> parameters;
    void* (*address)(void* object) = nullptr;
    std::function<Value(void* object, const std::vector<Value>& arguments)> call;
};

/// What the program knows about a type at run time. `TypeOf` makes one; `Value` is the way to use it.
struct Type {
    enum class Kind {
        Opaque,  ///< Known by name only.
        Bool,
        Integer,
        Real,
        Text,
        Enum,
        Record,     ///< A described class.
        List,       ///< A vector or an array.
        Optional,   ///< An optional or a smart pointer: a list of one element at most.
        Reactive,   ///< A reactive property.
        Reference,  ///< A `Ref`.
        Asset,
    };

    std::string name;
    Kind kind = Kind::Opaque;
    const std::type_info* id = nullptr;

    /// Null for a type that cannot be made without arguments.
    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    /// Set for types that are copied whole rather than member by member.
    void (*assign)(void* to, const void* from) = nullptr;

    // Bool, Integer and Enum.
    std::int64_t (*getInteger)(const void*) = nullptr;
    /// False when the number does not fit.
    bool (*setInteger)(void*, std::int64_t) = nullptr;
    const EnumTable* enumTable = nullptr;

    // Record.
    TypeGetter base = nullptr;
    void* (*toBase)(void*) = nullptr;
    /// Set when the class is a scene object or a component.
    Entity* (*toEntity)(void*) = nullptr;
    /// Set when the class has a short form as a text, through a static `Parse`.
    void (*parse)(void*, std::string_view) = nullptr;
    /// Throws a null pointer to the class; a handler then tells whether it has some undescribed base.
    void (*throwPointer)() = nullptr;
    /// Its own members, without those of its base.
    std::vector<Member> members;

    // List, Optional, Reactive and Asset.
    TypeGetter element = nullptr;
    std::size_t (*size)(const void*) = nullptr;
    /// Replaces the contents by this many new elements; false when it cannot have that many.
    bool (*reset)(void*, std::size_t count) = nullptr;
    void* (*at)(void*, std::size_t index) = nullptr;
    /// Reactive: changes the value and tells the subscribers.
    void (*setElement)(void*, const void* value) = nullptr;

    // Reference.
    Entity* (*getTarget)(const void*) = nullptr;
    /// False, and nothing changed, when the entity is of another class.
    bool (*setTarget)(void*, Entity*) = nullptr;

    // Asset.
    /// False when nothing lies at the path.
    bool (*load)(void*, const std::string& path) = nullptr;
    /// Tells an asset that was written in place that its fields have been read.
    void (*finishLoading)(void*) = nullptr;

    /// Looks in the class and then in its bases; null when there is none.
    const Member* FindMember(std::string_view memberName) const;
    const Member* FindField(std::string_view fieldName) const;
    /// Every member, those of the bases first.
    std::vector<const Member*> AllMembers() const;
    /// Whether it is `other` or derives from it.
    bool IsA(const Type& other) const;
    bool IsNumeric() const { return kind == Kind::Integer || kind == Kind::Real; }

    template <class T>
    bool Is() const {
        return *id == typeid(T);
    }
};

/// The classes that documents and bindings can name. They stay listed for the whole process.
namespace Classes {

void Add(const Type& type);
const Type* Find(std::string_view name);
const Type* Find(const std::type_info& id);
/// In the order of their names.
std::vector<const Type*> All();

}  // namespace Classes
}  // namespace hearthline
