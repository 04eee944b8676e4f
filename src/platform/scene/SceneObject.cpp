/*
 * Keeps the tree of scene objects, where lists of `unique_ptr` own the objects and a move between
 * lists is a change of owner. Objects without a parent lie in one of two lists of `World`, for
 * dormant and for awake roots. Whether an object runs follows from its own switch, its dormant and
 * dying flags and its parent, so `RefreshActivity` has to come after a change to one of these; it
 * updates the subtree first and calls the components second. Copies are put together dormant and
 * woken last, and destroyed objects pass to `World`.
 */
#include "platform/scene/SceneObject.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/reflect/Value.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <unordered_map>

namespace hearthline {
namespace {

SceneObject* ObjectOf(Ref<Transform> transform) {
    return transform ? &transform->Object() : nullptr;
}

Value ListedValueOf(const Component& component) {
    Value value = Value::OfListed(component);
    if (!value) throw ArgumentError(component.Description() + " cannot be copied: its class is not listed");
    return value;
}

}  // namespace

/// What each object and component of a subtree was copied to.
struct SceneObject::Copies {
    // Leads from an original object or component to its copy, for turning references round.
    std::unordered_map<const Entity*, Entity*> bySource;
    // Pairs of copy and source, whose fields are copied only when the whole structure stands.
    std::vector<std::pair<Value, Value>> components;
};

SceneObject::SceneObject(std::string name, TransformKind kind) : _name(std::move(name)) {
    // Attaching it here, before anything else can be, is what makes the transform the first
    // component. The object isn't active yet, so `Attach` runs no callbacks.
    _transform = kind == TransformKind::Rect ? &AddComponent<RectTransform>() : &AddComponent<Transform>();
    _transform->_updates = _transform->_updatesLate = false;
    _transform->_started = true;
}

// Defined here because the header only declares `Component`, and deleting through the
// `unique_ptr`s needs the complete class.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Ref<Transform> parent, TransformKind kind) {
    SceneObject& object =
        CreateDormant(std::move(name), ObjectOf(parent), parent.As<RectTransform>() ? TransformKind::Rect : kind);
    object.Wake();
    return object;
}

SceneObject& SceneObject::CreateDormant(std::string name, SceneObject* parent, TransformKind kind) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), kind));
    // The parent has to be set before `Siblings` is asked, which picks the owning list by it.
    object->_parent = parent;
    if (!parent) object->_scene = Scenes::ActiveScene();
    Owner& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

void SceneObject::Wake() {
    // Detaching must come before the flag changes: for a root, `Siblings` names the dormant list
    // before and the awake list after, and the object would be looked for in the wrong one.
    std::unique_ptr<SceneObject> self = Detach();
    _dormant = false;
    Siblings().push_back(std::move(self));
    RefreshActivity();
}

SceneObject::Owner& SceneObject::Siblings() const {
    if (_parent) return _parent->_children;
    return _dormant ? World::Get()._dormantRoots : World::Get()._roots;
}

// The caller must store the result in a list again, since dropping it deletes the object.
// `_parent` still names the old parent afterwards.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    Owner& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

const SceneObject& SceneObject::Root() const {
    return _parent ? _parent->Root() : *this;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

std::string SceneObject::Description() const {
    return _name + " (SceneObject)";
}

Ref<RectTransform> SceneObject::GetRectTransform() const {
    return _transform->AsRect();
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_active, isActive) == isActive) return;
    // Tells only this object's components, and does so even if a parent had already made it
    // inactive.
    if (!isActive) {
        for (const auto& component : _components) component->OnSwitchedOff();
    }
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // The whole subtree takes its new state before any callback runs. A callback may start another
    // change, whose objects then stack on top of these.
    std::vector<Ref<SceneObject>>& changed = World::Get()._activityChanges;
    const std::size_t first = changed.size();
    CollectActivityChanges(changed);
    // A callback may grow the vector, so it is walked by index and only up to the old end. If this
    // change holds places 0 to 2, a nested one starts at 3 and cuts the vector back to 3. The
    // reference is empty if an earlier callback destroyed the object.
    for (std::size_t i = first, end = changed.size(); i < end; ++i) {
        if (SceneObject* object = changed[i].Get()) object->DeliverActivity();
    }
    changed.resize(first);
}

void SceneObject::CollectActivityChanges(std::vector<Ref<SceneObject>>& changed) {
    const bool isActive = _active && !_dormant && !_dying && (!_parent || _parent->_activeInHierarchy);
    // An object whose state stays the same ends the descent, because its children depend on it
    // only through that state. Parents are updated before their children read them.
    if (std::exchange(_activeInHierarchy, isActive) == isActive) return;
    changed.emplace_back(this);
    for (const auto& child : _children) child->CollectActivityChanges(changed);
}

void SceneObject::DeliverActivity() {
    // All of an object's components are created together, even if one of them deactivates it.
    const std::size_t count = _components.size();
    if (_activeInHierarchy) {
        for (std::size_t i = 0; i < count; ++i) _components[i]->Create();
    }
    for (std::size_t i = 0; i < count; ++i) _components[i]->MatchActivity();
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == _parent || _dying || (parent && parent->_dying)) return;
    for (const SceneObject* above = parent; above; above = above->_parent) {
        if (above == this) throw ArgumentError(_name + " cannot become a child of itself");
    }
    // Taken while the old parent still applies, as the world placement depends on it.
    const Transform::Placement placement = _transform->WorldPlacement();
    // Only a root's scene counts, so an object that leaves its parent takes over the scene of its
    // old root. This has to be read before `_parent` changes.
    if (!parent) _scene = Root()._scene;

    std::unique_ptr<SceneObject> self = Detach();
    _parent = parent;
    Siblings().push_back(std::move(self));
    _transform->Invalidate();
    if (keep == Keep::World) _transform->SetWorldPlacement(placement);
    RefreshActivity();
}

SceneObject& SceneObject::Child(int index) const {
    return *At(_children, index);
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

// Gives an empty reference once a step fails, also for ".." above a root. Empty steps and "." stay
// where they are, so "" is the object itself and "/Panel" equals "Panel". Among children of the
// same name the first is taken.
Ref<SceneObject> SceneObject::Find(std::string_view path) {
    SceneObject* found = this;
    for (const std::string_view step : Split(path, '/')) {
        if (!found || step.empty() || step == ".") continue;
        const Owner& children = found->_children;
        const auto child =
            std::find_if(children.begin(), children.end(), [&](const auto& c) { return c->_name == step; });
        found = step == ".." ? found->_parent : child == children.end() ? nullptr : child->get();
    }
    return found;
}

int SceneObject::SiblingIndex() const {
    // From the back, where the objects that come and go are.
    const Owner& siblings = Siblings();
    int index = SizeOf(siblings) - 1;
    while (index >= 0 && siblings[index].get() != this) --index;
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    if (_dying) return;
    // The index counts the siblings without this object. Moving A to 2 in A, B, C leaves B, C and
    // inserts at the end, giving B, C, A; a larger index does the same.
    std::unique_ptr<SceneObject> self = Detach();
    Owner& siblings = Siblings();
    siblings.insert(siblings.begin() + std::clamp(index, 0, SizeOf(siblings)), std::move(self));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    if (_activeInHierarchy) {
        added.Create();
        added.MatchActivity();
    }
    return added;
}

SceneObject& SceneObject::CopyStructure(Copies& copies) const {
    SceneObject& copy =
        CreateDormant(_name, nullptr, _transform->AsRect() ? TransformKind::Rect : TransformKind::Plain);
    copy._active = _active;
    copy._layer = _layer;
    copy._transform->CopyPlacement(*_transform);
    copies.bySource[this] = &copy;
    copies.bySource[_transform] = copy._transform;

    for (const auto& component : _components) {
        // The copy's constructor has made its transform already, and `CopyPlacement` has filled it
        // in.
        if (component.get() == _transform) continue;
        const Value source = ListedValueOf(*component);
        Component& added = copy.Attach(MakeComponent(source.GetType()));
        copies.bySource[component.get()] = &added;
        copies.components.emplace_back(Value::OfListed(added), source);
    }
    for (const auto& child : _children) {
        SceneObject& childCopy = child->CopyStructure(copies);
        childCopy.SetParent(&copy, Keep::Local);
        // Clears the child's dormant flag; nothing runs, since the copy above it is still dormant.
        childCopy.Wake();
    }
    return copy;
}

SceneObject& SceneObject::Instantiate(Ref<Transform> parent) const {
    Copies copies;
    SceneObject& copy = CopyStructure(copies);
    // References to something inside the copied subtree turn to its copy; those that lead outside
    // keep their target.
    const Value::Retarget retarget = [&](Entity* target) {
        const auto found = copies.bySource.find(target);
        return found == copies.bySource.end() ? target : found->second;
    };
    // Fields, then parent, then waking: the first callbacks thus find the copy complete and in its
    // place.
    for (const auto& [component, source] : copies.components) component.CopyFrom(source, retarget);
    copy.SetParent(ObjectOf(parent), Keep::Local);
    copy.Wake();
    return copy;
}

Component& SceneObject::InstantiateComponent(const Component& component, Ref<Transform> parent) const {
    const auto isIt = [&](const auto& own) { return own.get() == &component; };
    // The index fits the copy too, because `CopyStructure` keeps the order of components, with the
    // transform first in both.
    const auto index = std::find_if(_components.begin(), _components.end(), isIt) - _components.begin();
    return *At(Instantiate(parent)._components, index);
}

void SceneObject::Destroy() {
    if (_dying) return;
    std::vector<SceneObject*> subtree;
    // Marking the whole subtree first makes the refresh switch it off. It also makes `Destroy`,
    // `SetParent` and `DestroyComponent` return at once for these objects, so callbacks can't pull
    // them out from under the raw pointers.
    MarkDying(subtree);
    RefreshActivity();

    // Templates never ran, so they have nothing to end.
    const bool isAwake = !Root()._dormant;
    for (SceneObject* object : subtree) {
        for (std::size_t i = 0; isAwake && i < object->_components.size(); ++i) object->_components[i]->Destroy();
    }
    // A second pass, so that references within the subtree still work while the last callbacks
    // run.
    for (SceneObject* object : subtree) {
        for (const auto& component : object->_components) component->RetireIdentity();
        object->RetireIdentity();
    }
    // `Detach` needs `_parent` to find the owning list, so that is cleared afterwards.
    World::Get()._destroyed.push_back(Detach());
    _parent = nullptr;
}

void SceneObject::DestroyComponent(Component& component) {
    if (&component.Object() != this || &component == _transform) throw ArgumentOutOfRangeError("component");
    if (_dying || component.IsDestroyed()) return;

    component.SetEnabled(false);
    component.Destroy();
    component.RetireIdentity();

    // Looked up only now, because the callbacks above may have changed the list.
    const auto place =
        std::find_if(_components.begin(), _components.end(), [&](const auto& own) { return own.get() == &component; });
    World::Get()._destroyedComponents.push_back(std::move(*place));
    _components.erase(place);
}

void SceneObject::MarkDying(std::vector<SceneObject*>& subtree) {
    if (std::exchange(_dying, true)) return;
    subtree.push_back(this);
    for (const auto& child : _children) child->MarkDying(subtree);
}

void SceneObject::DestroyAtEndOfFrame() {
    World::Get()._doomed.emplace_back(this);
}

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    // Must follow `SetParent`, which gives a former child the scene of its old root.
    _scene.clear();
}

std::unique_ptr<Component> MakeComponent(const Type& type) {
    if (!type.toEntity || !type.create) throw ArgumentError(type.name + " is not a component that can be made");
    return std::unique_ptr<Component>(static_cast<Component*>(type.toEntity(type.create())));
}

}  // namespace hearthline
