#include "platform/render/ProgramForecast.h"

#include "platform/core/Static.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/drawables/Drawable.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace hearthline {
namespace {

struct Forecast {
    std::vector<ProgramKey> keys;
    /// When each key was foreseen.
    std::vector<std::int64_t> frames;
};

Static<Forecast> forecast;

}  // namespace

void ProgramForecast::Foresee(const SceneObject& root) {
    std::vector<ProgramKey> found;
    for (const Ref<Drawable>& drawable : root.GetComponentsInChildren<Drawable>(Inactive::Include)) {
        drawable->ForeseePrograms(found);
    }
    for (ProgramKey& key : found) {
        if (std::find(forecast.keys.begin(), forecast.keys.end(), key) != forecast.keys.end()) continue;
        forecast.keys.push_back(std::move(key));
        forecast.frames.push_back(Time::Frame());
    }
}

void ProgramForecast::ForeseeLoaded() {
    for (const auto& root : World::Get().Roots()) Foresee(*root);
    for (const auto& root : World::Get().DormantRoots()) Foresee(*root);
}

const std::vector<ProgramKey>& ProgramForecast::Foreseen() {
    return forecast.keys;
}

bool ProgramForecast::IsAwaited(const ProgramKey& key) {
    const auto found = std::find(forecast.keys.begin(), forecast.keys.end(), key);
    if (found == forecast.keys.end()) return false;
    return Time::Frame() - forecast.frames[found - forecast.keys.begin()] < kPatience;
}

void ProgramForecast::AddMesh(std::vector<ProgramKey>& keys, const Material& material, bool figure) {
    keys.push_back({figure ? DrawStage::Figure : DrawStage::Still, material.surface});
    if (material.castsShadow) keys.push_back({figure ? DrawStage::FigureShadow : DrawStage::StillShadow, {}});
}

void ProgramForecast::AddFlat(std::vector<ProgramKey>& keys, const Material& material) {
    keys.push_back({DrawStage::Flat, material.surface});
}

}  // namespace hearthline
