#include "platform/scene/Resources.h"

#include "platform/core/Static.h"
#include "platform/host/Host.h"
#include "platform/reflect/JsonReader.h"
#include "platform/scene/Documents.h"
#include "platform/scene/SceneBuilder.h"

#include <nlohmann/json.hpp>

#include <map>
#include <typeindex>

namespace hearthline::Resources {
namespace {

using AssetKey = std::pair<std::string, std::type_index>;

Static<std::map<AssetKey, std::shared_ptr<void>>> assets;
Static<std::map<std::string, Ref<SceneObject>>> templates;

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    return Host::Current().ReadAsset(path);
}

// Templates and assets are known by their path before their fields are read, so they can name each other.

Ref<SceneObject> LoadTemplate(const std::string& path) {
    Ref<SceneObject>& root = templates[path];
    if (root) return root;
    const std::string file = path + ".json";
    const Json* document = Documents::FindTemplate(file);
    if (!document) return nullptr;

    SceneBuilder builder;
    root = builder.AddObject(*document, file);
    builder.ReadFields();
    return root;
}

std::shared_ptr<void> LoadDocument(const Type& type, const std::string& path, void (*finish)(void*)) {
    std::shared_ptr<void>& asset = assets[{path, *type.id}];
    if (asset) return asset;
    const std::string file = path + ".json";
    const std::shared_ptr<Json> document = Documents::Read(file);
    if (!document) return nullptr;
    if (document->contains("class")) {
        if ((*document)["class"] != type.name) ThrowDataError(file, "its class is not " + type.name);
        document->erase("class");
    }

    const Value value = Value::Make(type);
    asset = value.Keeper();
    try {
        JsonReader(JsonReader::Form::Authored, file, SceneBuilder::ResolveInAsset).Read(*document, value);
        finish(asset.get());
    } catch (...) {
        asset.reset();
        throw;
    }
    return asset;
}

std::shared_ptr<void> LoadWith(const std::type_info& id, const std::string& path, Loader loader) {
    std::shared_ptr<void>& asset = assets[{path, id}];
    if (!asset) asset = loader(path);
    return asset;
}

std::string PathOf(const void* resource) {
    if (!resource) return "";
    for (const auto& [key, asset] : assets) {
        if (asset.get() == resource) return key.first;
    }
    for (const auto& [path, root] : templates) {
        if (root.Get() == resource) return path;
    }
    return "";
}

}  // namespace hearthline::Resources
