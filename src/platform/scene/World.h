#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace hearthline {

/// Owns every object, and gives the running components their turns. Game code goes through
/// `Scenes` and `SceneObject` instead.
class World {
public:
    static World& Get();

    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
    const std::vector<std::unique_ptr<SceneObject>>& DormantRoots() const { return _dormantRoots; }

    void StartNewComponents();
    void Update();
    void LateUpdate();
    /// Carries out the deferred destructions and frees the memory of what was destroyed.
    void EndFrame();

    /// Calls back for each component of each active object.
    void Broadcast(const std::function<void(Component&)>& callback);
    void DestroyEverything();

private:
    friend class Component;
    friend class SceneObject;

    /// Gives a component that was just enabled its place in the frame loop.
    void Schedule(Component& component);

    std::vector<std::unique_ptr<SceneObject>> _roots;
    /// Templates, and scenes that wait for their activation.
    std::vector<std::unique_ptr<SceneObject>> _dormantRoots;
    std::vector<std::unique_ptr<SceneObject>> _destroyed;
    std::vector<std::unique_ptr<Component>> _destroyedComponents;
    std::vector<Ref<SceneObject>> _doomed;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _updating;
    /// The objects whose activity changed, for each of the changes now being delivered.
    std::vector<Ref<SceneObject>> _activityChanges;
};

}  // namespace hearthline
