/*
 * Keeps lists of the programs, drawables and textures that are expected to be needed, for a
 * renderer to work through ahead of time. Foresee walks an object's tree, asks each drawable for
 * its program keys, which it builds with AddMesh and AddFlat or in its own way, and finds textures
 * by looking through the components' fields. Entries are appended and never reordered here, so a
 * reader can remember how far it has come by index. IsAwaited then answers whether an entry is
 * young enough to wait for.
 */
#include "platform/render/ProgramForecast.h"

#include "platform/core/Static.h"
#include "platform/core/Time.h"
#include "platform/reflect/Value.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/drawables/Drawable.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <unordered_map>

namespace hearthline {
namespace {

// `keys` and `keyFrames` run in parallel, as do `drawables` and `drawableFrames`: an index means
// the same entry in both, so the two must grow together.
struct Forecast {
    std::vector<ProgramKey> keys;
    std::vector<Ref<Drawable>> drawables;
    /// Held weakly, so that the forecast keeps no picture that the game has let go.
    std::vector<std::weak_ptr<Texture>> textures;
    /// Each class's fields that hold a texture, found once.
    std::unordered_map<const Type*, std::vector<const Member*>> textureFields;
    /// When each key and each drawable was foreseen.
    std::vector<std::int64_t> keyFrames;
    std::vector<std::int64_t> drawableFrames;
};

bool IsRecent(std::int64_t frame) {
    // Something foreseen in frame 100 is recent up to frame 129; in frame 130 the difference is 30
    // and the wait is over.
    return Time::Frame() - frame < ProgramForecast::kPatience;
}

Static<Forecast> forecast;

const std::vector<const Member*>& TextureFields(const Type& type) {
    const auto known = forecast.textureFields.find(&type);
    if (known != forecast.textureFields.end()) return known->second;

    // The entry is made even if no field qualifies, so a class without textures is searched once
    // too. References into an unordered_map survive later insertions, so the returned one stays
    // valid.
    std::vector<const Member*>& fields = forecast.textureFields[&type];
    for (const Member* member : type.AllMembers()) {
        // ForeseeTextures casts the data of these fields to Asset<Texture> without a further test,
        // so no other field may enter the list.
        if (member->kind == Member::Kind::Field && member->address && member->type().Is<Asset<Texture>>())
            fields.push_back(member);
    }
    return fields;
}

/// Whatever paints with a texture names it in a field of its own, as a tile names the sheet that it shows.
void ForeseeTextures(const SceneObject& root) {
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Inactive::Include)) {
        const Value object = Value::OfListed(*component);
        if (!object) continue;

        for (const Member* field : TextureFields(object.GetType())) {
            const std::shared_ptr<Texture>& texture = static_cast<Asset<Texture>*>(object.Get(*field).Data())->Shared();
            // An entry that has expired locks to null and matches no live texture, so a picture
            // that is loaded again is added again.
            const auto same = [&](const std::weak_ptr<Texture>& known) { return known.lock() == texture; };
            if (!texture || std::any_of(forecast.textures.begin(), forecast.textures.end(), same)) continue;
            forecast.textures.push_back(texture);
        }
    }
}

}  // namespace

void ProgramForecast::Foresee(const SceneObject& root) {
    std::vector<ProgramKey> found;
    for (const Ref<Drawable>& drawable : root.GetComponentsInChildren<Drawable>(Inactive::Include)) {
        // A drawable that is already known is asked too, as its programs may have changed since;
        // only keys that are new get added.
        drawable->ForeseePrograms(found);
        if (std::find(forecast.drawables.begin(), forecast.drawables.end(), drawable) != forecast.drawables.end())
            continue;
        forecast.drawables.push_back(drawable);
        forecast.drawableFrames.push_back(Time::Frame());
    }
    for (ProgramKey& key : found) {
        // A known key keeps its first frame, so foreseeing it again does not prolong the wait.
        // This also drops duplicates within `found`.
        if (std::find(forecast.keys.begin(), forecast.keys.end(), key) != forecast.keys.end()) continue;
        forecast.keys.push_back(std::move(key));
        forecast.keyFrames.push_back(Time::Frame());
    }
    ForeseeTextures(root);
}

void ProgramForecast::ForeseeLoaded() {
    for (const auto& root : World::Get().Roots()) Foresee(*root);
    for (const auto& root : World::Get().DormantRoots()) Foresee(*root);
}

const std::vector<ProgramKey>& ProgramForecast::Foreseen() {
    return forecast.keys;
}

const std::vector<Ref<Drawable>>& ProgramForecast::Drawables() {
    return forecast.drawables;
}

const std::vector<std::weak_ptr<Texture>>& ProgramForecast::Textures() {
    return forecast.textures;
}

bool ProgramForecast::IsAwaited(const ProgramKey& key) {
    const auto found = std::find(forecast.keys.begin(), forecast.keys.end(), key);
    // A key that was never foreseen is not awaited, since nothing is going to make it ahead of
    // time.
    return found != forecast.keys.end() && IsRecent(forecast.keyFrames[found - forecast.keys.begin()]);
}

bool ProgramForecast::IsAwaited(const Drawable& drawable, std::size_t first) {
    for (std::size_t index = first; index < forecast.drawables.size(); ++index) {
        if (forecast.drawables[index].Get() == &drawable) return IsRecent(forecast.drawableFrames[index]);
    }
    // Reached for a drawable before `first`, which needs no more waiting, and for one that was
    // never foreseen.
    return false;
}

// A figure with the surface "Plain" that casts a shadow adds Figure with "Plain" and FigureShadow
// without a surface, so that all figures' shadows share one key. Duplicates may be added; Foresee
// drops them.
void ProgramForecast::AddMesh(std::vector<ProgramKey>& keys, const Material& material, bool figure) {
    keys.push_back({figure ? DrawStage::Figure : DrawStage::Still, material.surface});
    if (material.castsShadow) keys.push_back({figure ? DrawStage::FigureShadow : DrawStage::StillShadow, {}});
}

// No shadow key is added here, whatever the material's `castsShadow` says.
void ProgramForecast::AddFlat(std::vector<ProgramKey>& keys, const Material& material) {
    keys.push_back({DrawStage::Flat, material.surface});
}

}  // namespace hearthline
