/*
 * Builds trees of dormant scene objects from JSON in two passes. The first, `BuildObject` with
 * `Apply`, makes objects and components, notes ids and sets what belongs to the object itself,
 * while the fields of components only go into `_pending`. The second, `ReadFields`, fills them in
 * once the objects and ids that references name have been made. Each use of a file has its own
 * `Scope`; `_pending` points at scopes and into the documents, so both must stay in place between
 * the passes. Until the second pass succeeds, `_unfinished` lists what the destructor has to
 * destroy.
 */
#include "platform/scene/SceneBuilder.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/reflect/JsonReader.h"
#include "platform/scene/Documents.h"
#include "platform/scene/Resources.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace hearthline {
namespace {

/// The "rect" of an object; what it leaves out stays as it is.
struct RectFields {
    std::optional<Vec2> anchor;
    std::optional<Vec2> anchorMin;
    std::optional<Vec2> anchorMax;
    std::optional<Vec2> pivot;
    std::optional<Vec2> position;
    std::optional<Vec2> size;
    std::optional<Vec4> fill;

    DESCRIBE_RECORD(RectFields, anchor, anchorMin, anchorMax, pivot, position, size, fill)
};

// Reads with an empty place, since the place isn't known here. The `DataError` has to become a
// `FormatError`: `Apply` lets a `DataError` through as it is, and adds the object and the key to
// other errors.
template <class T>
T Read(const Json& json) {
    T value{};
    try {
        JsonReader(JsonReader::Form::Authored, "").Read(json, ValueOf(value));
    } catch (const DataError& error) {
        throw FormatError(error.what());
    }
    return value;
}

void ApplyRect(const Json& json, const SceneObject& object) {
    const Ref<RectTransform> rect = object.GetRectTransform();
    if (!rect) throw FormatError("the template's object is not a rectangle");
    const RectFields fields = json == "fill" ? RectFields{.fill = Vec4()} : Read<RectFields>(json);

    // The pivot comes first, because the position worked out for a fill depends on it.
    if (fields.pivot) rect->SetPivot(*fields.pivot);
    if (fields.fill) rect->FillParent();
    // The narrower key wins: `anchorMin` over `anchor`, and that over what the rectangle has,
    // which after a fill is what `FillParent` left.
    rect->SetAnchorMin(fields.anchorMin.value_or(fields.anchor.value_or(rect->AnchorMin())));
    rect->SetAnchorMax(fields.anchorMax.value_or(fields.anchor.value_or(rect->AnchorMax())));
    // The four numbers are margins: x and y at the lower corner, z and w at the upper one. With
    // (10, 20, 30, 40) and a pivot of (0.5, 0.5), the size delta is (-40, -60) and the position is
    // (10, 20) + (-20, -30) = (-10, -10).
    if (fields.fill) {
        const Vec2 lower(fields.fill->x, fields.fill->y);
        const Vec2 upper(fields.fill->z, fields.fill->w);
        rect->SetSizeDelta(-lower - upper);
        rect->SetAnchoredPosition(lower + rect->SizeDelta() * rect->Pivot());
    }
    // These come after the fill, so an explicit position or size replaces the one that it gave.
    if (fields.position) rect->SetAnchoredPosition(*fields.position);
    if (fields.size) rect->SetSizeDelta(*fields.size);
}

void Require(bool condition, std::string_view message) {
    if (!condition) throw FormatError(std::string(message));
}

// "Image#2" gives "Image". Without a '#', `find` returns `npos` and the whole key is kept.
std::string_view ClassOfKey(std::string_view key) {
    return key.substr(0, key.find('#'));
}

/// Points the reference at the object itself or at the first of its components that fits.
bool PointAtAnyOf(const Value& reference, SceneObject& object) {
    const auto pointAt = [&](Entity& target) { return reference.GetType().setTarget(reference.Data(), &target); };
    if (pointAt(object)) return true;
    // The transform is held back to the end: every object has one, so a reference of a broad type
    // would otherwise stop at it and never reach the other components.
    for (const auto& component : object.Components()) {
        if (component.get() != &object.GetTransform() && pointAt(*component)) return true;
    }
    return pointAt(object.GetTransform());
}

}  // namespace

SceneBuilder::~SceneBuilder() {
    // Parents are listed before their children, and the root of an included template is listed
    // twice. Destroying an object empties the references to everything below it, so the check
    // passes over what is already gone.
    for (const Ref<SceneObject>& object : _unfinished) {
        if (object) object->Destroy();
    }
}

std::vector<Ref<SceneObject>> SceneBuilder::AddScene(const Json& document, const std::string& file) {
    if (!document.contains("objects") || document.size() != 1 || !document["objects"].is_array()) {
        ThrowDataError(file, "a scene is {\"objects\": [...]}");
    }
    // The list never moves its elements, so this reference and the pointers in `_pending` hold
    // while included files add more scopes. All roots of the scene share this one, and can name
    // each other's ids.
    Scope& scope = _scopes.emplace_back(Scope{file, {}});
    std::vector<Ref<SceneObject>> roots;
    for (const Json& node : document["objects"]) roots.emplace_back(BuildObject(node, nullptr, scope, false));
    return roots;
}

SceneObject& SceneBuilder::AddObject(const Json& document, const std::string& file, SceneObject* parent) {
    return BuildObject(document, parent, _scopes.emplace_back(Scope{file, {}}), false);
}

void SceneBuilder::ReadFields() {
    // A component may be queued more than once, first by its template and then by the node that
    // includes it. Reading in queue order lets the later fields win.
    for (const PendingFields& pending : _pending) {
        SceneObject& object = pending.component->Object();
        const auto resolve = [&](const Value& reference, const std::string& text) {
            Resolve(reference, text, &object, pending.scope);
        };
        JsonReader reader(JsonReader::Form::Authored, PlaceOf(*pending.scope, &object) + ": " + pending.key, resolve);
        reader.Read(*pending.fields, Value::OfListed(*pending.component));
    }
    _pending.clear();
    // Reached only if nothing threw; from here on the destructor leaves the objects alone.
    _unfinished.clear();
}

void SceneBuilder::Wake(SceneObject& object) {
    object.Wake();
}

void SceneBuilder::WakeInScene(SceneObject& root, std::string scene) {
    // Set before waking, because callbacks run inside `Wake` and may ask for the scene.
    root._scene = std::move(scene);
    root.Wake();
}

std::string SceneBuilder::PlaceOf(const Scope& scope, const SceneObject* object) {
    return object ? scope.file + ": " + object->Path() : scope.file;
}

SceneObject& SceneBuilder::BuildObject(const Json& node, SceneObject* parent, Scope& scope, bool isRect) {
    if (!node.is_object()) ThrowDataError(PlaceOf(scope, parent), "expected an object");
    // The kind of transform is fixed when the object is made, so it is settled before that.
    // `Include` hands `isRect` on, so that a "rect" beside "template" counts even if the
    // template's own file has none.
    isRect = isRect || node.contains("rect") || (parent && parent->GetRectTransform());

    SceneObject& object =
        node.contains("template")
            ? Include(node["template"], parent, scope, isRect)
            : SceneObject::CreateDormant("", parent, isRect ? TransformKind::Rect : TransformKind::Plain);
    // Listed before `Apply`, which may throw halfway and leave the object to the destructor.
    _unfinished.emplace_back(object);
    Apply(node, object, scope);
    return object;
}

SceneObject& SceneBuilder::Include(const Json& path, SceneObject* parent, const Scope& scope, bool isRect) {
    const std::string file = (path.is_string() ? path.get<std::string>() : path.dump()) + ".json";
    // `_including` holds only the templates being built at this moment, so a template may be used
    // twice side by side but not inside itself.
    if (std::count(_including.begin(), _including.end(), file) > 0) {
        ThrowDataError(PlaceOf(scope, parent), file + " includes itself");
    }
    const Json* document = Documents::FindTemplate(file);
    if (!document) ThrowDataError(PlaceOf(scope, parent), "no template " + file);

    _including.push_back(file);
    // The fresh scope keeps the ids of two uses of one template apart, and hides them from the
    // including file.
    SceneObject& object = BuildObject(*document, parent, _scopes.emplace_back(Scope{file, {}}), isRect);
    _including.pop_back();
    return object;
}

void SceneBuilder::Apply(const Json& node, SceneObject& object, Scope& scope) {
    // The name comes first, since errors give it.
    if (node.contains("name") && node["name"].is_string()) object.SetName(node["name"]);
    for (auto item = node.begin(); item != node.end(); ++item) {
        try {
            ApplyKey(item.key(), item.value(), object, scope);
        } catch (const DataError&) {
            // Comes from a nested object or file and already names its place; wrapping it again
            // would add the outer object's place as well.
            throw;
        } catch (const Error& error) {
            ThrowDataError(PlaceOf(scope, &object) + ": " + item.key(), error.what());
        }
    }
}

void SceneBuilder::ApplyKey(const std::string& key, const Json& value, SceneObject& object, Scope& scope) {
    Transform& transform = object.GetTransform();
    // Both were used before the keys are walked, so only their type is left to check.
    if (key == "name" || key == "template") {
        Require(value.is_string(), "expected a text");
    } else if (key == "id") {
        Require(scope.ids.emplace(Read<std::string>(value), object).second, "this id is taken");
    } else if (key == "active") {
        object.SetActive(Read<bool>(value));
    } else if (key == "layer") {
        object.SetLayer(Read<std::string>(value));
    } else if (key == "position") {
        transform.SetLocalPosition(Read<Vec3>(value));
    } else if (key == "rotation") {
        transform.SetLocalEulerAngles(Read<Vec3>(value));
    } else if (key == "scale") {
        transform.SetLocalScale(value.is_number() ? Vec3(Read<float>(value)) : Read<Vec3>(value));
    } else if (key == "rect") {
        ApplyRect(value, object);
    } else if (key == "components") {
        AddComponents(value, object, scope);
    } else if (key == "children") {
        Require(value.is_array(), "expected a list of objects");
        // Waking a child here runs no callbacks, since its parent isn't active yet. It clears the
        // child's own dormant flag, so that waking the root later starts the whole tree.
        for (const Json& child : value) BuildObject(child, &object, scope, false).Wake();
    } else if (key == "overrides") {
        ApplyOverrides(value, object, scope);
    } else {
        throw FormatError("an object has no such key");
    }
}

void SceneBuilder::AddComponents(const Json& components, SceneObject& object, const Scope& scope) {
    Require(components.is_object(), "expected fields by class");
    for (auto item = components.begin(); item != components.end(); ++item) {
        const Type* type = Classes::Find(ClassOfKey(item.key()));
        Require(type, "no class " + item.key());
        Component* component = FindComponent(object, item.key());
        if (!component) component = &object.Attach(MakeComponent(*type));
        // A new component must turn out to be the one that its key counts to. "Image#2" on an
        // object without an "Image" would make the first one, and is refused.
        Require(FindComponent(object, item.key()) == component, item.key() + " is numbered out of order");
        _pending.push_back({component, &item.value(), &scope, item.key()});
    }
}

void SceneBuilder::ApplyOverrides(const Json& overrides, SceneObject& object, Scope& scope) {
    Require(overrides.is_object(), "expected objects by path");
    for (auto item = overrides.begin(); item != overrides.end(); ++item) {
        const Ref<SceneObject> inner = object.Find(item.key());
        Require(inner && item.value().is_object(), fmt::format("no object at \"{}\" to change", item.key()));
        // The overriding file's scope is passed on, so ids declared or named in an override belong
        // to that file and not to the template.
        Apply(item.value(), *inner, scope);
    }
}

Component* SceneBuilder::FindComponent(const SceneObject& object, std::string_view key) {
    const std::string_view className = ClassOfKey(key);
    // Counts down over exact matches of the class; derived classes don't count. "Image#2" starts
    // at 2 and returns at the second Image. "Image#0" or a number that can't be read starts at 0,
    // drops below it and finds nothing.
    int number = className == key ? 1 : TryParseInt(key.substr(className.size() + 1)).value_or(0);
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        if (ClassName(typeid(component)) == className && --number == 0) return &component;
    }
    return nullptr;
}

void SceneBuilder::ResolveInAsset(const Value& reference, const std::string& text) {
    Resolve(reference, text, nullptr, nullptr);
}

// Takes "@template", "#id/path" or a path from `from`, each with an optional ":Component". In
// "#door/Panel:Image#2" the id is "door", `Find` gets "/Panel" and skips the empty step, and the
// second Image there is chosen. An empty path, as in ":Image", means `from` itself.
void SceneBuilder::Resolve(const Value& reference, std::string_view text, SceneObject* from, const Scope* scope) {
    const std::size_t colon = text.find(':');
    const std::string_view path = text.substr(0, colon);

    Ref<SceneObject> object;
    if (path.starts_with('@')) {
        object = Resources::LoadTemplate(std::string(path.substr(1)));
    } else if (path.starts_with('#') && scope) {
        const std::string_view id = path.substr(1, path.find('/') - 1);
        const auto named = scope->ids.find(id);
        if (named != scope->ids.end()) object = named->second->Find(path.substr(1 + id.size()));
    } else if (from) {
        object = from->Find(path);
    }
    Require(static_cast<bool>(object), fmt::format("no object at \"{}\"", text));

    Component* chosen = colon == std::string_view::npos ? nullptr : FindComponent(*object, text.substr(colon + 1));
    const bool fits = colon == std::string_view::npos
                          ? PointAtAnyOf(reference, *object)
                          : chosen && reference.GetType().setTarget(reference.Data(), chosen);
    Require(fits, fmt::format("no {} at \"{}\"", reference.GetType().name, text));
}

}  // namespace hearthline
