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
std::shared_ptr<void> LoadWith(const std::type_info& id, const std::string& path, Loader loader);
std::shared_ptr<void> LoadDocument(const Type& type, const std::string& path, void (*finish)(void*));

/// A class with `static std::shared_ptr<T> LoadAsset(const std::string& path)` loads itself, giving
/// null for a missing file. Any other is read from "<path>.json", and then told `OnLoaded()` if it has that.
template <class T>
Asset<T> Load(const std::string& path) {
    if constexpr (requires { T::LoadAsset(path); }) {
        const Loader loader = [](const std::string& file) -> std::shared_ptr<void> { return T::LoadAsset(file); };
        return std::static_pointer_cast<T>(LoadWith(typeid(T), path, loader));
    } else {
        const auto finish = []([[maybe_unused]] void* asset) {
            if constexpr (requires(T & loaded) { loaded.OnLoaded(); }) static_cast<T*>(asset)->OnLoaded();
        };
        return std::static_pointer_cast<T>(LoadDocument(TypeOf<T>(), path, finish));
    }
}

}  // namespace hearthline::Resources
