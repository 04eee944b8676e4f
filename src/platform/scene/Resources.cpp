#include "platform/scene/Resources.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Static.h"
#include "platform/host/Host.h"
#include "platform/reflect/JsonReader.h"
#include "platform/scene/Documents.h"
#include "platform/scene/SceneBuilder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <map>
#include <typeindex>
#include <vector>

namespace hearthline::Resources {
namespace {

using AssetKey = std::pair<std::string, std::type_index>;

/// A stand-in that waits for its file.
struct Arrival {
    std::string path;
    std::shared_ptr<void> standIn;
    Loader loader;
    const StandIn* kind;
};

// The type is part of the key, so one path can yield an asset of each of several types.
Static<std::map<AssetKey, std::shared_ptr<void>>> assets;
Static<std::map<std::string, Ref<SceneObject>>> templates;
Static<std::vector<Arrival>> arrivals;

void Arrive(const Arrival& arrival) {
    const std::shared_ptr<void> arrived = arrival.loader(arrival.path);
    if (!arrived) return Log::Warning("{} did not arrive, so it stays empty", arrival.path);
    arrival.kind->become(arrival.standIn.get(), arrived.get());
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    return Host::Current().ReadAsset(path);
}

// Templates and assets are known by their path before their fields are read, so they can name each other.

Ref<SceneObject> LoadTemplate(const std::string& path) {
    // Loading may add further entries meanwhile; a map's references stay valid through that.
    Ref<SceneObject>& root = templates[path];
    if (root) return root;
    const std::string file = path + ".json";
    const Json* document = Documents::FindTemplate(file);
    if (!document) return nullptr;

    SceneBuilder builder;
    // Stored before `ReadFields`, so a field that names this same template finds the root instead
    // of loading it without end.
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
        // Removed so that the reader is left with the fields alone; this document is a fresh copy,
        // so no one else misses it.
        document->erase("class");
    }

    const Value value = Value::Make(type);
    asset = value.Keeper();
    try {
        JsonReader(JsonReader::Form::Authored, file, SceneBuilder::ResolveInAsset).Read(*document, value);
        finish(asset.get());
    } catch (...) {
        // Otherwise the next request would be given the half-read asset.
        asset.reset();
        throw;
    }
    return asset;
}

std::shared_ptr<void> LoadWith(const std::type_info& id, const std::string& path, Loader loader,
                               const StandIn* standIn) {
    std::shared_ptr<void>& asset = assets[{path, id}];
    if (asset) return asset;
    asset = loader(path);
    if (!asset && standIn && Host::Current().IsAssetArriving(path)) {
        asset = standIn->make(path);
        arrivals.push_back({path, asset, loader, standIn});
    }
    return asset;
}

void TakeArrivals() {
    const auto isArriving = [](const Arrival& arrival) { return Host::Current().IsAssetArriving(arrival.path); };
    // Those still on their way move to the front, in order. If A and C have settled and B has not,
    // the list becomes B, A, C and `settled` points to A.
    const auto settled = std::stable_partition(arrivals.begin(), arrivals.end(), isArriving);
    if (settled == arrivals.end()) return;

    // Taken out first, since loading one may load another that is on its way.
    std::vector<Arrival> arrived(std::make_move_iterator(settled), std::make_move_iterator(arrivals.end()));
    arrivals.erase(settled, arrivals.end());
    // Guarded one by one, so a file that fails does not hold up the rest.
    for (const Arrival& arrival : arrived) Guarded([&arrival] { Arrive(arrival); });
}

std::string PathOf(const void* resource) {
    // Failed loads leave null entries behind, so a null would otherwise match one of them and
    // return its path.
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
