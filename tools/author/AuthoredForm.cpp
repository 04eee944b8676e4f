/*
 * Turns reflected values into the JSON that scenes and assets hold. Full and Brief both go through
 * Write, which picks a form by the kind of the type and recurses into optionals, lists and
 * records. Update compares full forms and descends to the parts that differ, so text that still
 * holds is left alone; WriteRecord uses the same method to reduce a brief record to its
 * differences from the defaults. References become paths, which depend on the origin given to the
 * constructor.
 */
#include "author/AuthoredForm.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

namespace hearthline {
namespace {

using Kind = Type::Kind;

/// Vectors and their like, which read best as a list.
bool IsTuple(const Type& type) {
    return type.kind == Kind::Record && type.assign;
}

// The number is read back from its own text, so the JSON carries the digits that ToText gives. A
// whole number becomes an integer: 2.0 is written as 2, while 0.5 stays a real. Text that does not
// parse gives 0.
Json NumberOf(const Value& real) {
    const double number = TryParseReal(real.ToText()).value_or(0);
    return number == TruncateToInt(number) ? Json(TruncateToInt(number)) : Json(number);
}

/// The object and those above it, the root first.
std::vector<const SceneObject*> LineOf(const SceneObject& object) {
    std::vector<const SceneObject*> line;
    for (const SceneObject* at = &object; at; at = at->Parent()) line.insert(line.begin(), at);
    return line;
}

}  // namespace

Json AuthoredForm::Full(const Value& value) const {
    return Write(value, false);
}

Json AuthoredForm::Brief(const Value& value) const {
    return Write(value, true);
}

Json AuthoredForm::Write(const Value& value, bool isBrief) const {
    switch (value.GetType().kind) {
        case Kind::Bool: return *value.As<bool>();
        case Kind::Integer: return value.ToInteger();
        case Kind::Real: return NumberOf(value);
        case Kind::Text:
        case Kind::Enum: return value.ToText();
        case Kind::Record: return WriteRecord(value, isBrief);
        case Kind::Optional:
        case Kind::Reactive: return value.Unwrapped() ? Write(value.Unwrapped(), isBrief) : Json();
        case Kind::Reference: return WriteReference(value);
        case Kind::Asset: return WriteAsset(value);
        case Kind::List: {
            Json list = Json::array();
            for (std::size_t i = 0; i < value.Size(); ++i) list.push_back(Write(value.Element(i), isBrief));
            return list;
        }
        default: return nullptr;
    }
}

Json AuthoredForm::WriteRecord(const Value& value, bool isBrief) const {
    const Type& type = value.GetType();
    // A colour is written as text only if that text parses back to the same colour; otherwise it
    // goes on to the record form below, so no precision is lost.
    if (const Color* color = value.As<Color>(); color && Color::Parse(color->ToText()) == *color)
        return color->ToText();

    // A type that cannot be created has no defaults to compare with, so even its brief form lists
    // each field.
    const Value defaults = isBrief && type.create ? Value::Make(type) : Value();
    Json record = IsTuple(type) ? Json::array() : Json::object();
    for (const Member* member : type.AllMembers()) {
        if (!member->address) continue;
        const Value field = value.Get(*member);
        if (IsTuple(type)) {
            // The position in the list tells which field a number belongs to, so nothing can be
            // left out here, even in the brief form.
            record.push_back(Full(field));
        } else if (!defaults) {
            record[member->name] = Full(field);
        } else if (const Json usual = Full(defaults.Get(*member)); usual != Full(field)) {
            // The entry starts as null, and Update fills in just the differences. With a default
            // of {a: 1, b: 2} and a field of {a: 1, b: 3}, it becomes {b: 3}.
            Update(record[member->name], usual, field);
        }
    }
    return record;
}

Json AuthoredForm::WriteAsset(const Value& value) const {
    const Value asset = value.Unwrapped();
    if (!asset) return nullptr;
    const std::string path = Resources::PathOf(asset.Data());
    // An asset without a path of its own is written in place.
    return path.empty() ? Brief(asset) : Json(path);
}

Json AuthoredForm::WriteReference(const Value& value) const {
    const Entity* target = value.GetType().getTarget(value.Data());
    if (!target) return nullptr;
    const auto* component = dynamic_cast<const Component*>(target);
    const SceneObject& object = component ? component->Object() : dynamic_cast<const SceneObject&>(*target);

    const std::string source = Resources::PathOf(&object);
    const std::string path = !source.empty() ? "@" + source : _origin ? PathBetween(*_origin, object) : object.Path();
    // The class is left out when the key equals the name of the reference's type. A second Image
    // gets "../Icon:Image#2", and a component of a derived class is named too.
    const bool isObvious = !component || KeyOf(*component) == value.GetType().name;
    return isObvious ? path : path + ":" + KeyOf(*component);
}

void AuthoredForm::Update(Json& written, const Json& before, const Value& value) const {
    const Type& type = value.GetType();
    if (Full(value) == before) return;

    if (type.kind == Kind::Record && !IsTuple(type) && (written.is_object() || written.is_null())) {
        for (const Member* member : type.AllMembers()) {
            // Unchanged members are skipped before written is indexed, because indexing would add
            // a null entry for them. The lookup in before needs the key to exist, so before must
            // be a full form.
            if (!member->address || Full(value.Get(*member)) == before[member->name]) continue;
            Update(written[member->name], before[member->name], value.Get(*member));
        }
    } else if (type.kind == Kind::List && written.is_array() && written.size() == before.size() &&
               value.Size() >= before.size()) {
        // A list that kept its length or grew is updated element by element, and what is new goes
        // to the end. One that shrank, or was written with another length, is rewritten whole.
        for (std::size_t i = 0; i < before.size(); ++i) Update(written[i], before[i], value.Element(i));
        for (std::size_t i = before.size(); i < value.Size(); ++i) written.push_back(Brief(value.Element(i)));
    } else {
        // A record is read over whatever a template gave it, so it cannot leave anything out.
        written = type.kind == Kind::List ? Brief(value) : Full(value);
    }
}

std::string AuthoredForm::PathBetween(const SceneObject& from, const SceneObject& to) {
    const std::vector<const SceneObject*> up = LineOf(from);
    const std::vector<const SceneObject*> down = LineOf(to);
    // The common ancestors are dropped. From Hud/Pause/Label to Hud/Pause/Icon one step goes up
    // and one down, giving "../Icon"; an object's path to itself is ".".
    const auto [firstUp, firstDown] = std::mismatch(up.begin(), up.end(), down.begin(), down.end());

    std::string path;
    for (auto step = firstUp; step != up.end(); ++step) path += "/..";
    for (auto step = firstDown; step != down.end(); ++step) path += "/" + (*step)->Name();
    return path.empty() ? "." : path.substr(1);
}

std::string AuthoredForm::KeyOf(const Component& component) {
    const std::string& name = ClassName(typeid(component));
    int number = 1;
    for (const auto& owned : component.Object().Components()) {
        const Component& earlier = *owned;
        if (&earlier == &component) break;
        // Only components of exactly the same class count, in the object's order, so reordering
        // them changes their keys.
        if (typeid(earlier) == typeid(component)) ++number;
    }
    return number == 1 ? name : name + "#" + std::to_string(number);
}

}  // namespace hearthline
