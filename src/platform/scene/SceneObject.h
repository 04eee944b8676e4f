#pragma once

#include "platform/core/Ref.h"
#include "platform/reflect/Describe.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hearthline {

class Component;
class RectTransform;
class Transform;
struct Type;

enum class TransformKind { Plain, Rect };
enum class Inactive { Skip, Include };
/// What stays the same when an object changes its parent.
enum class Keep { World, Local };

/// A node of the scene: a name, a transform, components and children, all of which it owns.
class SceneObject final : public Entity {
public:
    /// A new active object. Under a rectangle it is a rectangle too.
    static SceneObject& Create(std::string name, Ref<Transform> parent = nullptr,
                               TransformKind kind = TransformKind::Plain);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down to this object, joined by "/".
    std::string Path() const;
    std::string Description() const override;

    /// The layer that cameras and ray casts select by; empty for the default one.
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    /// The scene that it belongs to; empty if it is kept across scenes.
    const std::string& Scene() const { return Root()._scene; }

    /// Its own switch, whatever its parents'.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool isActive);

    Transform& GetTransform() const { return *_transform; }
    Ref<RectTransform> GetRectTransform() const;

    /// Null at the top of the hierarchy.
    SceneObject* Parent() const { return _parent; }
    /// Makes it the last child of `parent`; nothing happens if that is its parent already.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const;
    /// A list that stays valid while children come and go.
    std::vector<Ref<SceneObject>> Children() const;
    /// Follows a path such as "Panel/Title" or "../Icon".
    Ref<SceneObject> Find(std::string_view path);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// The transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// On an active object the new component is created and enabled at once.
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }

    /// Those of this object and of everything below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        CollectComponentsBelow(found, inactive);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        const std::vector<Ref<T>> found = GetComponentsInChildren<T>(inactive);
        return found.empty() ? Ref<T>() : found.front();
    }

    /// On this object or the nearest one above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    /// Copies this object with everything below it, keeping its local placement. References inside the
    /// copy point at the copies; only described fields are copied. An active copy is created at once.
    SceneObject& Instantiate(Ref<Transform> parent = nullptr) const;
    /// The same, giving the copy of one of this object's components.
    Component& InstantiateComponent(const Component& component, Ref<Transform> parent) const;

    /// Runs the last callbacks and empties every reference now; the memory lasts until the frame ends.
    void Destroy();
    void DestroyAtEndOfFrame();
    /// Destroys one of its components in the same way, and leaves the rest.
    void DestroyComponent(Component& component);
    /// Moves it to the top of the hierarchy and out of its scene, so that no unloading takes it.
    void KeepAcrossScenes();

private:
    friend class SceneBuilder;
    friend class World;

    SceneObject(std::string name, TransformKind kind);

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    template <class T>
    void CollectComponentsBelow(std::vector<Ref<T>>& found, Inactive inactive) const {
        CollectComponents(found);
        for (const auto& child : _children) {
            if (child->_active || inactive == Inactive::Include) child->CollectComponentsBelow(found, inactive);
        }
    }

    using Owner = std::vector<std::unique_ptr<SceneObject>>;
    struct Copies;

    /// An object that gets no callbacks until it is woken.
    static SceneObject& CreateDormant(std::string name, SceneObject* parent, TransformKind kind);
    void Wake();
    Owner& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    const SceneObject& Root() const;
    SceneObject& CopyStructure(Copies& copies) const;
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Ref<SceneObject>>& changed);
    void DeliverActivity();
    void MarkDying(std::vector<SceneObject*>& subtree);

    std::string _name;
    std::string _layer;
    /// The scene of a root object; empty for one that is kept across scenes.
    std::string _scene;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _dormant = true;
    bool _dying = false;
    SceneObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    Owner _children;

    DESCRIBE_RECORD(SceneObject)
    METHODS(SetActive)
};

/// A new component of a listed class, ready to be attached.
std::unique_ptr<Component> MakeComponent(const Type& type);

}  // namespace hearthline
