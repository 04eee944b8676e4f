#pragma once

#include "platform/scene/SceneObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hearthline {

/// A scene on its way in.
struct SceneLoad {
    /// The progress of a scene that has been read and waits to be activated.
    static constexpr float kReady = 0.9F;

    std::string name;
    bool allowActivation = true;
    float progress = 0;
    /// Also set, with `failed`, when the scene could not be read; the error has been logged.
    bool isDone = false;
    bool failed = false;
};

/// The scenes, "Scenes/<name>.json", which are loaded beside each other. An object made without a
/// parent joins the active scene: the newest that is still loaded.
namespace Scenes {

/// Reads and activates a scene now; throws `DataError` if it is missing or broken.
void Load(const std::string& name);
/// Reads the scene at the start of the next frame and activates it in a later one, once allowed.
std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
/// Destroys the scene's objects at the start of the next frame.
void UnloadAsync(const std::string& name);
bool IsLoaded(std::string_view name);
/// Empty when no scene is loaded.
std::string ActiveScene();

/// Builds one object from the text of a template and wakes it.
SceneObject& Build(std::string_view json, Ref<Transform> parent = nullptr);

/// The objects at the top of the hierarchy, in every scene or in one.
std::vector<Ref<SceneObject>> Roots();
std::vector<Ref<SceneObject>> Roots(std::string_view scene);
/// The first object of that name, depth first.
Ref<SceneObject> Find(std::string_view name, Inactive inactive = Inactive::Include);
/// How many objects live in the scenes, templates aside.
int ObjectCount();

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : Roots()) {
        if (!root->IsActive() && inactive == Inactive::Skip) continue;
        for (const Ref<T>& component : root->GetComponentsInChildren<T>(inactive)) found.push_back(component);
    }
    return found;
}

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    const std::vector<Ref<T>> found = FindComponents<T>(inactive);
    return found.empty() ? Ref<T>() : found.front();
}

/// Carries out the loads and unloads that are due. Only the runtime calls it.
void Advance();

}  // namespace Scenes
}  // namespace hearthline
