/*
 * Walks a JSON document and a described object side by side, picking a reader by the kind of the
 * target's type. Records, lists, optionals, reactive properties and assets written in place lead
 * back to ReadValue for what they contain. ReadAt keeps the path to the current value in _steps,
 * and Read puts that path into the error when something does not fit. Values are stored as they
 * are met, so a failure can leave the target partly read.
 */
#include "platform/reflect/JsonReader.h"

#include "platform/core/Errors.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace hearthline {
namespace {

using Kind = Type::Kind;

void Expect(bool condition, std::string_view expected, const Json& found) {
    if (!condition) throw FormatError(fmt::format("expected {}, found {}", expected, found.type_name()));
}

// A number written with a fraction, even 3.0, is parsed as a real and refused here.
std::int64_t IntegerOf(const Json& json) {
    Expect(json.is_number_integer(), "a whole number", json);
    // The parser keeps non-negative whole numbers as unsigned; one above the signed limit would
    // come out of the signed get as a negative number.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
        throw FormatError("the number is too large");
    }
    return json.get<std::int64_t>();
}

}  // namespace

void ThrowDataError(std::string_view place, std::string_view message) {
    throw DataError(place.empty() ? std::string(message) : fmt::format("{}: {}", place, message));
}

JsonReader::JsonReader(Form form, std::string place, Resolver resolver)
    : _form(form), _place(std::move(place)), _resolver(std::move(resolver)) {}

void JsonReader::Read(const Json& json, const Value& target) {
    // A Read that threw leaves its steps behind, because ReadAt pops only on success.
    _steps.clear();
    try {
        ReadValue(json, target);
    } catch (const DataError&) {
        // This handler has to precede the wider one, or a message that already names its place
        // would get a second one.
        throw;
    } catch (const Error& error) {
        // The steps still lead to the value that failed.
        std::string path;
        // An index joins without a dot: the steps items, [2] and x give items[2].x.
        for (const std::string& step : _steps) path += path.empty() || step.starts_with('[') ? step : "." + step;
        ThrowDataError(_place.empty() || path.empty() ? _place + path : _place + ": " + path, error.what());
    }
}

// The pop is skipped when ReadValue throws, and Read depends on that; a guard that popped during
// unwinding would lose the path.
void JsonReader::ReadAt(std::string step, const Json& json, const Value& target) {
    _steps.push_back(std::move(step));
    ReadValue(json, target);
    _steps.pop_back();
}

void JsonReader::ReadValue(const Json& json, const Value& target) {
    switch (target.GetType().kind) {
        case Kind::Record: return ReadRecord(json, target);
        case Kind::List: return ReadList(json, target);
        case Kind::Optional: return ReadOptional(json, target);
        case Kind::Reactive: return ReadReactive(json, target);
        case Kind::Reference: return ReadReference(json, target);
        case Kind::Asset: return ReadAsset(json, target);
        case Kind::Opaque: throw FormatError(target.GetType().name + " cannot be read from a document");
        default: return ReadScalar(json, target);
    }
}

// Integers, and enums not given by name, end in setInteger, which tests the number against the
// type that stores it and not against the names of an enum.
void JsonReader::ReadScalar(const Json& json, const Value& target) {
    const Type& type = target.GetType();
    if (type.kind == Kind::Bool) {
        Expect(json.is_boolean(), "true or false", json);
        *target.As<bool>() = json.get<bool>();
    } else if (type.kind == Kind::Real) {
        Expect(json.is_number(), "a number", json);
        const auto number = json.get<double>();
        // Checked while still a double: 1e39 is a valid double but lies above the largest float,
        // about 3.4e38.
        if (type.Is<float>() && std::abs(number) > std::numeric_limits<float>::max()) {
            throw FormatError("the number is too large");
        }
        target.Set(ValueOf(number));
    } else if (type.kind == Kind::Text || (type.kind == Kind::Enum && json.is_string())) {
        Expect(json.is_string(), "a text", json);
        target.Set(ValueOf(json.get_ref<const std::string&>()));
    } else if (!type.setInteger(target.Data(), IntegerOf(json))) {
        throw FormatError("the number is too large");
    }
}

void JsonReader::ReadRecord(const Json& json, const Value& target) {
    const Type& type = target.GetType();
    if (_form == Form::Authored && json.is_array()) return ReadFieldsInOrder(json, target);
    if (_form == Form::Authored && json.is_string() && type.parse) {
        return type.parse(target.Data(), json.get_ref<const std::string&>());
    }
    Expect(json.is_object(), "the fields of " + type.name, json);
    for (auto item = json.begin(); item != json.end(); ++item) {
        // The search includes the bases, but a property, method or command of that name does not
        // count as a field.
        if (const Member* field = type.FindField(item.key())) {
            ReadAt(item.key(), item.value(), target.Get(*field));
        } else if (_form == Form::Authored) {
            throw FormatError(fmt::format("{} has no field \"{}\"", type.name, item.key()));
        }
    }
}

// Fills fields by position, those of the bases first. For a Vec3, [1, 2] sets x and y and leaves z
// alone, while four entries set all three and then throw.
void JsonReader::ReadFieldsInOrder(const Json& json, const Value& target) {
    std::size_t next = 0;
    for (const Member* member : target.GetType().AllMembers()) {
        if (member->address && next < json.size()) ReadAt(member->name, json[next++], target.Get(*member));
    }
    if (next < json.size()) throw FormatError(fmt::format("{} has only {} fields", target.GetType().name, next));
}

void JsonReader::ReadList(const Json& json, const Value& target) {
    Expect(json.is_array(), "a list", json);
    // The old elements are gone after this, even if it fails, so each entry is read over a fresh
    // element.
    if (!target.GetType().reset(target.Data(), json.size())) {
        throw FormatError(fmt::format("expected {} entries, found {}", target.Size(), json.size()));
    }
    for (std::size_t i = 0; i < json.size(); ++i) {
        const Value element = target.Element(i);
        ReadAt(fmt::format("[{}]", i), json[i], element);
        // Without at, the element is a copy, as for a vector of bools, and has to be stored back.
        if (!target.GetType().at) target.SetElement(i, element);
    }
}

void JsonReader::ReadOptional(const Json& json, const Value& target) {
    const std::size_t count = json.is_null() ? 0 : 1;
    // An optional that is already filled keeps its object, so members absent from the document
    // keep their values. A reset happens only when going from empty to filled or back.
    if (target.Size() != count && !target.GetType().reset(target.Data(), count)) {
        throw FormatError(target.GetType().element().name + " cannot be made");
    }
    if (count > 0) ReadValue(json, target.Element(0));
}

void JsonReader::ReadReactive(const Json& json, const Value& target) {
    const bool isWrapped = json.is_object() && json.contains("value");
    if (_form == Form::Saved) {
        Expect(json.is_object(), "an object with a value", json);
        if (!isWrapped) return;
    }
    // Read aside and set once at the end, so that a failure halfway leaves the property as it was.
    const Value element = Value::Make(target.GetType().element());
    ReadValue(isWrapped ? json["value"] : json, element);
    target.Set(element);
}

void JsonReader::ReadReference(const Json& json, const Value& target) {
    if (_form == Form::Saved) return;
    if (json.is_null()) {
        // Clearing fits a reference to any class, so the result needs no check.
        target.GetType().setTarget(target.Data(), nullptr);
        return;
    }
    Expect(json.is_string() && _resolver, "a reference", json);
    _resolver(target, json.get_ref<const std::string&>());
}

void JsonReader::ReadAsset(const Json& json, const Value& target) {
    if (_form == Form::Saved) return;
    const Type& type = target.GetType();
    if (json.is_string()) {
        const auto& path = json.get_ref<const std::string&>();
        // A failed load has already emptied the asset by the time this throws.
        if (!type.load(target.Data(), path))
            throw FormatError(fmt::format("no {} at \"{}\"", type.element().name, path));
        return;
    }
    // The asset that it held may be shared, so fields written in place always make a new one.
    type.reset(target.Data(), 0);
    // The asset is empty now, so any document but null makes a new object here.
    ReadOptional(json, target);
    if (target.Size() > 0 && type.finishLoading) type.finishLoading(target.Data());
}

}  // namespace hearthline
