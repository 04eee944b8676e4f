/*
 * Builds the objects of a scene or template and remembers, for each one, its node in the document
 * and its state at that moment. Note takes these snapshots from the parents down. After a command
 * has changed the objects, Updated walks the snapshots backwards and writes the differences into a
 * copy of the document. Objects without a snapshot are new, and NewNode writes them in full below
 * their parent.
 */
#include "author/ObjectDocument.h"

#include "author/AuthoredForm.h"
#include "platform/core/Errors.h"
#include "platform/scene/SceneBuilder.h"

namespace hearthline {
namespace {

template <class T>
Json Written(const T& value) {
    return AuthoredForm().Full(ValueOf(value));
}

/// All that a node says about the object itself.
Json PlacementOf(const SceneObject& object) {
    const Transform& transform = object.GetTransform();
    Json placement{{"name", object.Name()},
                   {"active", object.IsActive()},
                   {"layer", object.Layer()},
                   {"rotation", Written(transform.LocalEulerAngles())},
                   {"scale", Written(transform.LocalScale())}};
    if (const Ref<RectTransform> rect = object.GetRectTransform()) {
        placement["rect"] = {{"anchorMin", Written(rect->AnchorMin())},
                             {"anchorMax", Written(rect->AnchorMax())},
                             {"pivot", Written(rect->Pivot())},
                             {"position", Written(rect->AnchoredPosition())},
                             {"size", Written(rect->SizeDelta())}};
    } else {
        placement["position"] = Written(transform.LocalPosition());
    }
    return placement;
}

template <class Visit>
void ForEachComponent(const SceneObject& object, Visit visit) {
    for (const auto& component : object.Components()) {
        // PlacementOf already covers the transform.
        if (component.get() == &object.GetTransform()) continue;
        const Value value = Value::OfListed(*component);
        // Failing here keeps a component from being dropped silently from what is saved.
        if (!value) throw ArgumentError(component->Description() + " cannot be saved: its class is not listed");
        visit(AuthoredForm::KeyOf(*component), value);
    }
}

void UpdatePlacement(Json& node, const Json& before, const SceneObject& object) {
    const Json placement = PlacementOf(object);
    for (const auto& [key, value] : placement.items()) {
        // A key that before lacks counts as changed. The rect is compared as one value, so a new
        // pivot writes the anchors and the size again. If nothing differs, node is not touched and
        // may stay null, which Updated relies on.
        if (!before.contains(key) || before[key] != value) node[key] = value;
    }
}

Json NewNode(const SceneObject& object) {
    // Neither a name nor a rect is listed, so a new node always states its name, and its rect if
    // it has one.
    const Json usual{
        {"active", true}, {"layer", ""}, {"position", {0, 0, 0}}, {"rotation", {0, 0, 0}}, {"scale", {1, 1, 1}}};
    Json node;
    UpdatePlacement(node, usual, object);
    ForEachComponent(object, [&](const std::string& key, const Value& component) {
        node["components"][key] = AuthoredForm(&object).Brief(component);
    });
    for (const Ref<SceneObject>& child : object.Children()) node["children"].push_back(NewNode(*child));
    return node;
}

}  // namespace

ObjectDocument::ObjectDocument(Json document, const std::string& file) : _document(std::move(document)) {
    const bool isScene = _document.contains("objects");
    SceneBuilder builder;
    const std::vector<Ref<SceneObject>> roots =
        isScene ? builder.AddScene(_document, file) : std::vector<Ref<SceneObject>>{builder.AddObject(_document, file)};
    // The fields must be read before Note runs, because the snapshots would otherwise show
    // authored values as changes.
    builder.ReadFields();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        Note(*roots[i], isScene ? Json::json_pointer("/objects") / i : Json::json_pointer(), *roots[i]);
    }
}

/// `place` is the node of `owner`: the object itself, or the nearest above it that has a node of its own.
void ObjectDocument::Note(SceneObject& object, const Json::json_pointer& place, const SceneObject& owner) {
    const bool isOwn = &object == &owner;
    // The path from the owner is appended as a single key, slashes included, so an inner object
    // gets an entry such as "Panel/Icon" directly under the owner's overrides.
    Built built{object, isOwn ? place : place / "overrides" / AuthoredForm::PathBetween(owner, object), isOwn,
                PlacementOf(object), Json::object()};
    ForEachComponent(object, [&](const std::string& key, const Value& component) {
        built.components[key] = AuthoredForm(&object).Full(component);
    });
    const Json::json_pointer children = built.place / "children";
    _built.push_back(std::move(built));

    // The children that this document adds come after those of an included template.
    const int firstOwn = object.ChildCount() - (_document.contains(children) ? SizeOf(_document[children]) : 0);
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        // A template's child is passed the owner's place, not this object's, so that override
        // paths at any depth start from the owner.
        Note(child, i < firstOwn ? place : children / (i - firstOwn), i < firstOwn ? owner : child);
    }
}

SceneObject& ObjectDocument::Find(const std::string& path) const {
    std::vector<Ref<SceneObject>> matches;
    for (const Built& built : _built) {
        // A full path wins at once, even if other objects end with the same names. Otherwise
        // "Pause" finds Hud/Pause by its ending, but not Hud/BigPause.
        if (!path.empty() && built.object->Path() == path) return *built.object;
        if (path.empty() ? !built.object->Parent() : built.object->Path().ends_with("/" + path)) {
            matches.push_back(built.object);
        }
    }
    if (matches.empty()) throw ArgumentError("there is no object " + path);
    if (matches.size() > 1) {
        throw ArgumentError("name one object by its path, such as " + matches[0]->Path() + " or " + matches[1]->Path());
    }
    return *matches.front();
}

bool ObjectDocument::WasBuilt(const SceneObject& object) const {
    return std::any_of(_built.begin(), _built.end(), [&](const Built& built) { return built.object == &object; });
}

Json ObjectDocument::UpdatedNode(Json node, const Built& built) const {
    const SceneObject& object = *built.object;
    const AuthoredForm form(&object);
    UpdatePlacement(node, built.placement, object);
    ForEachComponent(object, [&](const std::string& key, const Value& component) {
        if (!built.components.contains(key)) {
            node["components"][key] = form.Brief(component);
        } else if (form.Full(component) != built.components[key]) {
            form.Update(node["components"][key], built.components[key], component);
        }
    });
    for (const Ref<SceneObject>& child : object.Children()) {
        // Children that were built have snapshots of their own and are handled by Updated.
        if (!WasBuilt(*child)) node["children"].push_back(NewNode(*child));
    }
    return node;
}

Json ObjectDocument::Updated() const {
    Json document = _document;
    // From the last, so that removing a node moves none that is still to come.
    for (auto built = _built.rbegin(); built != _built.rend(); ++built) {
        if (built->object) {
            // Children come before their parent in this direction, so the parent's copy of its
            // node already holds their changes, and new children are appended after the old
            // indices have been used.
            const Json node = UpdatedNode(document.contains(built->place) ? document[built->place] : Json(), *built);
            // Null means an inner object without changes, for which no override is created.
            if (!node.is_null()) document[built->place] = node;
        } else if (built->isOwn && !built->place.empty()) {
            // The last part of the place is the index in the list. If children 1 and 2 are gone, 2
            // is erased first, so 1 still points to the right node.
            document[built->place.parent_pointer()].erase(std::stoul(built->place.back()));
        } else {
            throw ArgumentError("the command removed an object that belongs to a template");
        }
    }
    return document;
}

}  // namespace hearthline
