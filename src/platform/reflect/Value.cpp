/*
 * Reads, converts, copies and calls into objects through their Type descriptions, without knowing
 * their C++ types. A value pairs a type with an address; Cast climbs the described bases to find
 * the part that typed access or a member needs. Set converts between kinds and hands a source of
 * the same type to CopyFrom, which copies at depth through Copy. Views of fields and elements pass
 * on the keeper, so a made object lives as long as one of them does.
 */
#include "platform/reflect/Value.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/reflect/TypeOf.h"

#include <fmt/core.h>

namespace hearthline {
namespace {

using Kind = Type::Kind;

[[noreturn]] void Refuse(const Type& type, std::string_view operation) {
    throw ArgumentError(fmt::format("{} {}", type.name, operation));
}

// The words for a boolean are tried first, then the names of an enum, then plain numbers, so an
// enum accepts a text such as "2" as well as its names.
std::int64_t ParseInteger(const Type& type, const std::string& text) {
    if (type.kind == Kind::Bool && (text == "true" || text == "True")) return 1;
    if (type.kind == Kind::Bool && (text == "false" || text == "False")) return 0;
    if (type.enumTable && type.enumTable->ValueOf(text)) return *type.enumTable->ValueOf(text);
    if (const std::optional<std::int64_t> number = TryParseLong(text)) return *number;
    throw FormatError(fmt::format("\"{}\" is not a value of {}", text, type.name));
}

void Copy(const Type& type, void* to, void* from, const Value::Retarget& retarget) {
    // A type with its own assign is copied whole here and retarget is not asked; the cases below
    // serve types without one.
    if (type.assign) return type.assign(to, from);
    switch (type.kind) {
        case Kind::Record:
            if (type.base) Copy(type.base(), type.toBase(to), type.toBase(from), retarget);
            for (const Member& member : type.members) {
                if (member.address) Copy(member.type(), member.address(to), member.address(from), retarget);
            }
            break;
        case Kind::List:
        case Kind::Optional:
            // The destination takes the source's length before the elements are copied into place.
            // An optional is handled as a list that is empty when it holds nothing.
            if (!type.reset(to, type.size(from))) Refuse(type, "cannot be copied");
            for (std::size_t i = 0; i < type.size(from); ++i) {
                Copy(type.element(), type.at(to, i), type.at(from, i), retarget);
            }
            break;
        case Kind::Reactive: type.setElement(to, type.at(from, 0)); break;
        case Kind::Reference:
            type.setTarget(to, retarget ? retarget(type.getTarget(from)) : type.getTarget(from));
            break;
        default: break;
    }
}

}  // namespace

Value Value::Make(const Type& type) {
    if (!type.create) Refuse(type, "cannot be made");
    // The shared pointer carries the type's destroy, since a void pointer does not know how to
    // delete its object.
    const std::shared_ptr<void> object(type.create(), type.destroy);
    return {type, object.get(), object};
}

// Throws on an empty value, so code that has called it may use _type and _data directly.
const Type& Value::GetType() const {
    if (!_data) throw ArgumentError("The value is empty");
    return *_type;
}

// Climbs one base at a time, adjusting the address with toBase, and gives null where the chain
// ends. It does not look downward: an object seen as its base is not found as the derived class.
void* Value::Cast(const std::type_info& id) const {
    if (!_data) return nullptr;
    if (*_type->id == id) return _data;
    return _type->base ? Value(_type->base(), _type->toBase(_data)).Cast(id) : nullptr;
}

Value Value::Get(const Member& member) const {
    if (member.kind == Member::Kind::Property) return Call(member);
    // The member's functions expect the address of the class that declares it, which may be a base
    // of this one.
    void* object = Cast(*member.owner().id);
    if (!object || !member.address) Refuse(GetType(), "has no field " + member.name);
    return {member.type(), member.address(object), _keeper};
}

Value Value::Get(std::string_view memberName) const {
    const Member* member = GetType().FindMember(memberName);
    const bool isReadable = member && (member->kind == Member::Kind::Field || member->kind == Member::Kind::Property);
    return isReadable ? Get(*member) : Value();
}

Value Value::Call(const Member& function, const std::vector<Value>& arguments) const {
    void* object = Cast(*function.owner().id);
    if (!object || !function.call) Refuse(GetType(), "has no function " + function.name);
    if (arguments.size() != function.parameters.size()) {
        throw ArgumentError(fmt::format("{} takes {} arguments", function.name, function.parameters.size()));
    }
    // Arguments become new objects of the parameter types, so the text "3" reaches an integer
    // parameter as 3, and a failed conversion throws before the call.
    std::vector<Value> converted;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        converted.push_back(Make(function.parameters[i]()));
        converted.back().Set(arguments[i]);
    }
    return function.call(object, converted);
}

std::size_t Value::Size() const {
    if (!GetType().size) Refuse(*_type, "is not a list");
    return _type->size(_data);
}

Value Value::Element(std::size_t index) const {
    if (index >= Size()) throw IndexOutOfRangeError(static_cast<long long>(index), Size());
    // std::vector<bool> packs its flags into bits without addresses of their own, so this result
    // is a copy and not a view.
    if (const auto* flags = As<std::vector<bool>>()) return Boxed<bool>((*flags)[index]);
    return {_type->element(), _type->at(_data, index), _keeper};
}

void Value::SetElement(std::size_t index, const Value& element) const {
    const Value place = Element(index);
    place.Set(element);
    // For packed flags the place is a copy, so the converted flag must be written back; elsewhere
    // Set has already reached the list.
    if (auto* flags = As<std::vector<bool>>()) (*flags)[index] = *place.As<bool>();
}

Value Value::Unwrapped() const {
    switch (GetType().kind) {
        case Kind::Reactive: return {_type->element(), _type->at(_data, 0), _keeper};
        case Kind::Optional:
        case Kind::Asset: return Size() == 0 ? Value() : Element(0);
        // A null target, or one whose class is not listed, gives an empty value.
        case Kind::Reference: return _type->getTarget(_data) ? OfListed(*_type->getTarget(_data)) : Value();
        default: return *this;
    }
}

std::int64_t Value::ToInteger() const {
    constexpr double kLargest = 9e18;
    if (GetType().getInteger) return _type->getInteger(_data);
    const double real = ToReal();
    // The bound lies just below 2^63, about 9.22e18, so the cast cannot overflow; written as a
    // negation, the test refuses NaN too.
    if (!(std::abs(real) < kLargest)) throw ArgumentOutOfRangeError("value");
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int64_t>(std::nearbyint(real));
}

double Value::ToReal() const {
    if (GetType().getInteger) return static_cast<double>(_type->getInteger(_data));
    if (const auto* single = As<float>()) return *single;
    if (const auto* real = As<double>()) return *real;
    const auto* text = As<std::string>();
    if (!text) Refuse(*_type, "is not a number");
    if (const std::optional<double> real = TryParseReal(*text)) return *real;
    throw FormatError(fmt::format("\"{}\" is not a number", *text));
}

std::string Value::ToText() const {
    switch (GetType().kind) {
        case Kind::Bool: return FormatNumber(*As<bool>());
        case Kind::Integer: return FormatNumber(ToInteger());
        // A float is formatted as a float: widened to double, 0.1 would become about
        // 0.10000000149.
        case Kind::Real: return As<float>() ? FormatNumber(*As<float>()) : FormatNumber(ToReal());
        case Kind::Text: return *As<std::string>();
        case Kind::Enum: return _type->enumTable->NameOf(static_cast<int>(ToInteger()));
        default: return _type->name;
    }
}

void Value::Set(const Value& source) const {
    const Type& type = GetType();
    // A source of a derived class also matches, and then its part of this type is copied.
    if (void* same = source.Cast(*type.id)) return CopyFrom(Value(type, same));

    const auto* text = source.As<std::string>();
    if (type.setInteger) {
        // Text is parsed as an integer directly and not by way of double, which cannot hold every
        // integer above 2^53.
        const std::int64_t number = text ? ParseInteger(type, *text) : source.ToInteger();
        // A boolean takes any non-zero number as 1, so 5 sets true. For other types a false from
        // setInteger becomes the range error.
        if (!type.setInteger(_data, type.kind == Kind::Bool ? number != 0 : number)) {
            throw ArgumentOutOfRangeError("value");
        }
    } else if (auto* single = As<float>()) {
        *single = static_cast<float>(source.ToReal());
    } else if (auto* real = As<double>()) {
        *real = source.ToReal();
    } else if (auto* ownText = As<std::string>()) {
        *ownText = source.ToText();
    } else if (type.kind == Kind::Reactive) {
        const Value element = Make(type.element());
        // Converting into a separate element first leaves the reactive untouched when the
        // conversion throws.
        element.Set(source);
        type.setElement(_data, element.Data());
    } else if (type.parse && text) {
        type.parse(_data, *text);
    } else {
        Refuse(type, "cannot be set from " + source.GetType().name);
    }
}

void Value::CopyFrom(const Value& source, const Retarget& retarget) const {
    // Types are compared by address, so both values must refer to the same description object.
    if (&GetType() != &source.GetType()) Refuse(*_type, "cannot be copied from " + source._type->name);
    // Copying onto itself is skipped, as Copy would reset a list that is also its source.
    if (_data != source._data) Copy(*_type, _data, source._data, retarget);
}

}  // namespace hearthline
