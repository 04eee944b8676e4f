/*
 * Reads scene documents into objects, wakes or destroys them by scene name, and searches what the
 * world holds. Load does its work at once, while LoadAsync and UnloadAsync only queue a request
 * for Advance to take up. Both ways of loading go through Read and then Activate, and they share
 * the list of loaded names, whose last entry is the active scene. The searches start from the
 * world's roots, so dormant roots are left out.
 */
#include "platform/scene/Scenes.h"

#include "platform/core/Guard.h"
#include "platform/core/Static.h"
#include "platform/reflect/JsonReader.h"
#include "platform/scene/Documents.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace hearthline::Scenes {
namespace {

struct PendingLoad {
    std::shared_ptr<SceneLoad> status;
    // Empty until the read succeeds; holds the objects between reading and activation.
    std::vector<Ref<SceneObject>> roots;
};

Static<std::vector<std::string>> loaded;
Static<std::vector<PendingLoad>> loading;
Static<std::vector<std::string>> unloading;

std::vector<Ref<SceneObject>> Read(const std::string& name) {
    const std::string file = "Scenes/" + name + ".json";
    const std::shared_ptr<Json> document = Documents::Read(file);
    if (!document) ThrowDataError(file, "no such scene");
    SceneBuilder builder;
    std::vector<Ref<SceneObject>> roots = builder.AddScene(*document, file);
    builder.ReadFields();
    return roots;
}

void Activate(const std::string& name, const std::vector<Ref<SceneObject>>& roots) {
    // The name goes in before the wake-up, so code that runs during it already finds the scene
    // loaded and active.
    loaded.push_back(name);
    for (const Ref<SceneObject>& root : roots) {
        if (root) SceneBuilder::WakeInScene(*root, name);
    }
}

void Unload(const std::string& name) {
    // Drops every entry of the name, since a scene loaded twice is listed twice. Roots gives a
    // copy, so the loop below does not depend on the world's own list while objects are destroyed.
    std::erase(loaded, name);
    for (const Ref<SceneObject>& root : Roots(name)) {
        if (root) root->Destroy();
    }
}

// Takes one step per call: a load at progress 0 is read and set to 0.9, and a later call sets it
// to 1 if activation is allowed. A failed read also gets 0.9 but is done at once, so it never
// reaches activation.
void Advance(PendingLoad& load) {
    SceneLoad& status = *load.status;
    if (status.progress < SceneLoad::kReady) {
        status.failed = !Guarded([&] { load.roots = Read(status.name); });
        status.isDone = status.failed;
        status.progress = SceneLoad::kReady;
    } else if (status.allowActivation) {
        Activate(status.name, load.roots);
        status.progress = 1;
        status.isDone = true;
    }
}

SceneObject* FindBelow(SceneObject& object, std::string_view name, Inactive inactive) {
    // An inactive object ends the search of everything below it, not just of itself.
    if (inactive == Inactive::Skip && !object.IsActive()) return nullptr;
    if (object.Name() == name) return &object;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject* found = FindBelow(object.Child(i), name, inactive)) return found;
    }
    return nullptr;
}

int CountBelow(const SceneObject& object) {
    int count = 1;
    for (int i = 0; i < object.ChildCount(); ++i) count += CountBelow(object.Child(i));
    return count;
}

}  // namespace

void Load(const std::string& name) {
    Activate(name, Read(name));
}

std::shared_ptr<SceneLoad> LoadAsync(const std::string& name) {
    // The caller and the queue share this status, so clearing allowActivation holds the scene at
    // 0.9 until it is set again.
    loading.push_back({std::make_shared<SceneLoad>(SceneLoad{name}), {}});
    return loading.back().status;
}

void UnloadAsync(const std::string& name) {
    unloading.push_back(name);
}

bool IsLoaded(std::string_view name) {
    return std::find(loaded.begin(), loaded.end(), name) != loaded.end();
}

std::string ActiveScene() {
    // With A and then B loaded, B is active; unloading B makes A active again.
    return loaded.empty() ? "" : loaded.back();
}

SceneObject& Build(std::string_view json, Ref<Transform> parent) {
    const std::string file = "the template";
    const std::shared_ptr<Json> document = Documents::Parse(json, file);
    SceneBuilder builder;
    SceneObject& object = builder.AddObject(*document, file, parent ? &parent->Object() : nullptr);
    builder.ReadFields();
    SceneBuilder::Wake(object);
    return object;
}

std::vector<Ref<SceneObject>> Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : World::Get().Roots()) roots.emplace_back(*root);
    return roots;
}

std::vector<Ref<SceneObject>> Roots(std::string_view scene) {
    std::vector<Ref<SceneObject>> roots = Roots();
    std::erase_if(roots, [&](const Ref<SceneObject>& root) { return root->Scene() != scene; });
    return roots;
}

Ref<SceneObject> Find(std::string_view name, Inactive inactive) {
    for (const auto& root : World::Get().Roots()) {
        if (SceneObject* found = FindBelow(*root, name, inactive)) return found;
    }
    return nullptr;
}

int ObjectCount() {
    int count = 0;
    for (const auto& root : World::Get().Roots()) count += CountBelow(*root);
    return count;
}

void Advance() {
    // What the callbacks of these loads and unloads ask for waits until the next frame.
    std::vector<std::string> unloads;
    unloads.swap(unloading);
    std::vector<PendingLoad> loads;
    loads.swap(loading);

    // Unloads go first: they work by name, so after the loads they would also destroy a scene of
    // the same name that was activated in this pass.
    for (const std::string& name : unloads) Unload(name);
    for (PendingLoad& load : loads) {
        Advance(load);
        if (!load.status->isDone) loading.push_back(std::move(load));
    }
}

}  // namespace hearthline::Scenes
