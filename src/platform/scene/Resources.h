#pragma once

#include "platform/core/Asset.h"
#include "platform/reflect/TypeOf.h"
#include "platform/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// Loads what lies in the asset folders, each thing once, by its path without the extension.
/// A missing resource is empty; a broken one throws `DataError` with the file and the place in it.
namespace hearthline::Resources {

/// The bytes of a file, by its path with the extension.
std::optional<std::string> ReadFile(const std::string& path);

/// The root of a template: objects that never run and are there to be copied.
Ref<SceneObject> LoadTemplate(const std::string& path);

template <class T>
Ref<T> LoadTemplate(const std::string& path) {
    const Ref<SceneObject> root = LoadTemplate(path);
    return root ? root->GetComponent<T>() : Ref<T>();
}

/// The path that an asset or a template's root was loaded from; empty if it was made in code.
std::string PathOf(const void* resource);

using Loader = std::shared_ptr<void> (*)(const std::string& path);
/// What stands in for an asset whose file is on its way, and how the asset then takes the stand-in's place.
struct StandIn {
    std::shared_ptr<void> (*make)(const std::string& path);
    void (*become)(void* standIn, void* arrived);
};
std::shared_ptr<void> LoadWith(const std::type_info& id, const std::string& path, Loader loader,
                               const StandIn* standIn = nullptr);
/// Loads, into their stand-ins, the assets whose files have come since the last frame; once a frame.
void TakeArrivals();
std::shared_ptr<void> LoadDocument(const Type& type, const std::string& path, void (*finish)(void*));

/// A class with `static std::shared_ptr<T> LoadAsset(const std::string& path)` loads itself, giving
/// null for a missing file. If it has `static std::shared_ptr<T> StandIn(const std::string& path)` too, that is
/// loaded while the host says that the file is on its way, and is given what the file holds once it comes, so that
/// everything which holds it shows the asset from then on. Any other is read from "<path>.json", and then told
/// `OnLoaded()` if it has that.
template <class T>
Asset<T> Load(const std::string& path) {
    if constexpr (requires { T::LoadAsset(path); }) {
        const Loader loader = [](const std::string& file) -> std::shared_ptr<void> { return T::LoadAsset(file); };
        if constexpr (requires { T::StandIn(path); }) {
            static constexpr StandIn kStandIn{
                [](const std::string& file) -> std::shared_ptr<void> { return T::StandIn(file); },
                [](void* standIn, void* arrived) { *static_cast<T*>(standIn) = std::move(*static_cast<T*>(arrived)); }};
            return std::static_pointer_cast<T>(LoadWith(typeid(T), path, loader, &kStandIn));
        }
        return std::static_pointer_cast<T>(LoadWith(typeid(T), path, loader));
    } else {
        const auto finish = []([[maybe_unused]] void* asset) {
            if constexpr (requires(T & loaded) { loaded.OnLoaded(); }) static_cast<T*>(asset)->OnLoaded();
        };
        return std::static_pointer_cast<T>(LoadDocument(TypeOf<T>(), path, finish));
    }
}

}  // namespace hearthline::Resources
