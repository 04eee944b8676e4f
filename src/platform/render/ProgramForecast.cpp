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
    std::vector<Ref<Drawable>> drawables;
    /// When each key and each drawable was foreseen.
    std::vector<std::int64_t> keyFrames;
    std::vector<std::int64_t> drawableFrames;
};

bool IsRecent(std::int64_t frame) {
    return Time::Frame() - frame < ProgramForecast::kPatience;
}

Static<Forecast> forecast;

}  // namespace

void ProgramForecast::Foresee(const SceneObject& root) {
    std::vector<ProgramKey> found;
    for (const Ref<Drawable>& drawable : root.GetComponentsInChildren<Drawable>(Inactive::Include)) {
        drawable->ForeseePrograms(found);
        if (std::find(forecast.drawables.begin(), forecast.drawables.end(), drawable) != forecast.drawables.end())
            continue;
        forecast.drawables.push_back(drawable);
        forecast.drawableFrames.push_back(Time::Frame());
    }
    for (ProgramKey& key : found) {
        if (std::find(forecast.keys.begin(), forecast.keys.end(), key) != forecast.keys.end()) continue;
        forecast.keys.push_back(std::move(key));
        forecast.keyFrames.push_back(Time::Frame());
    }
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

bool ProgramForecast::IsAwaited(const ProgramKey& key) {
    const auto found = std::find(forecast.keys.begin(), forecast.keys.end(), key);
    return found != forecast.keys.end() && IsRecent(forecast.keyFrames[found - forecast.keys.begin()]);
}

bool ProgramForecast::IsAwaited(const Drawable& drawable, std::size_t first) {
    for (std::size_t index = first; index < forecast.drawables.size(); ++index) {
        if (forecast.drawables[index].Get() == &drawable) return IsRecent(forecast.drawableFrames[index]);
    }
    return false;
}

void ProgramForecast::AddMesh(std::vector<ProgramKey>& keys, const Material& material, bool figure) {
    keys.push_back({figure ? DrawStage::Figure : DrawStage::Still, material.surface});
    if (material.castsShadow) keys.push_back({figure ? DrawStage::FigureShadow : DrawStage::StillShadow, {}});
}

void ProgramForecast::AddFlat(std::vector<ProgramKey>& keys, const Material& material) {
    keys.push_back({DrawStage::Flat, material.surface});
}

}  // namespace hearthline
