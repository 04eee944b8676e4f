/*
 * Owns the objects and runs the component callbacks of a frame. Schedule enters a component in the
 * lists that StartNewComponents, Update and LateUpdate walk; a component gets no update before it
 * has been started. LateUpdate also prunes the update list, and EndFrame carries out the deferred
 * destructions.
 */
#include "platform/scene/World.h"

#include "platform/core/Guard.h"
#include "platform/core/Static.h"
#include "platform/scene/Scenes.h"

namespace hearthline {
namespace {

Static<World> world;

}  // namespace

World& World::Get() {
    return world;
}

void World::Schedule(Component& component) {
    if (!component._started) _starting.emplace_back(component);
    // The flag keeps a component from being listed twice when it is disabled and enabled again
    // before the next pruning.
    if (component._scheduled || !(component._updates || component._updatesLate)) return;
    component._scheduled = true;
    _updating.emplace_back(component);
}

// Callbacks may add to these lists, so they are walked by index.

void World::StartNewComponents() {
    // The size is read anew each time, so components added by a Start are started in this same
    // pass.
    for (std::size_t i = 0; i < _starting.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = _starting[i].Get();
        // Marked as started before the call, so a duplicate entry or a Start that fails does not
        // run it again. One that is not running is dropped unstarted, and Schedule lists it again
        // later.
        if (!component || !component->_running || std::exchange(component->_started, true)) continue;
        Guarded([&] { component->Start(); });
    }
    _starting.clear();
}

void World::Update() {
    // The count is fixed first, so components added by an Update wait for the next pass.
    for (std::size_t i = 0, count = _updating.size(); i < count; ++i) {
        Component* component = _updating[i].Get();
        if (!component || !component->_running || !component->_started || !component->_updates) continue;
        Guarded([&] { component->Update(); });
    }
}

void World::LateUpdate() {
    for (std::size_t i = 0, count = _updating.size(); i < count; ++i) {
        Component* component = _updating[i].Get();
        if (!component || !component->_running || !component->_started || !component->_updatesLate) continue;
        Guarded([&] { component->LateUpdate(); });
    }
    std::erase_if(_updating, [](const Ref<Component>& component) {
        if (!component) return true;
        component->_scheduled = component->_running && (component->_updates || component->_updatesLate);
        return !component->_scheduled;
    });
}

void World::EndFrame() {
    for (std::size_t i = 0; i < _doomed.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (_doomed[i]) _doomed[i]->Destroy();
    }
    _doomed.clear();
    _destroyedComponents.clear();
    _destroyed.clear();
}

void World::Broadcast(const std::function<void(Component&)>& callback) {
    for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
        // The list is a snapshot, and an earlier callback may have destroyed a component in it.
        if (component && component->_created) Guarded([&] { callback(*component); });
    }
}

void World::DestroyEverything() {
    while (!_roots.empty()) _roots.back()->Destroy();
    while (!_dormantRoots.empty()) _dormantRoots.back()->Destroy();
    EndFrame();
}

}  // namespace hearthline
