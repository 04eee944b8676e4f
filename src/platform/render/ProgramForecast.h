#pragma once

#include "platform/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hearthline {

class Drawable;
class Material;
class SceneObject;
class Texture;

/// The ways a batch is drawn, each with programs of its own.
enum class DrawStage { Flat, Still, Figure, StillShadow, FigureShadow };

/// The program that draws a batch; the shadows' are alike whatever the surface.
struct ProgramKey {
    DrawStage stage = DrawStage::Still;
    std::string surface;

    bool operator==(const ProgramKey&) const = default;
};

/// The programs that the world is soon to be drawn with, the drawables that will show and the textures that the
/// objects name, so that a renderer makes the programs, draws each drawable once unseen and uploads the
/// textures a few a frame ahead of the frame that first shows them. Doing it all in that frame would stall it: a
/// driver may compile a program's code only when it first draws with it, and copies a large picture slowly.
class ProgramForecast {
public:
    /// The first world that a renderer shows waits this many frames at most for what was foreseen for it; a
    /// renderer that was not drawing meanwhile draws the rest at once.
    static constexpr std::int64_t kPatience = 30;

    /// Adds every drawable at or under the object, whether or not it is active, their programs and the textures
    /// that the components there hold in their fields.
    static void Foresee(const SceneObject& root);
    /// The same for every object loaded: the scenes', those that wait to be activated and the templates'.
    static void ForeseeLoaded();

    /// In the order foreseen.
    static const std::vector<ProgramKey>& Foreseen();
    /// In the order foreseen; those since destroyed test false.
    static const std::vector<Ref<Drawable>>& Drawables();
    /// In the order foreseen; those since freed have expired.
    static const std::vector<std::weak_ptr<Texture>>& Textures();
    /// Whether a world that needs the program, and lacks it, should wait for it.
    static bool IsAwaited(const ProgramKey& key);
    /// The same for a drawable that has not been drawn unseen; those of `Drawables` from `first` on have not.
    static bool IsAwaited(const Drawable& drawable, std::size_t first);

    // For the drawables, whose own way of drawing decides which programs they take.
    static void AddMesh(std::vector<ProgramKey>& keys, const Material& material, bool figure);
    static void AddFlat(std::vector<ProgramKey>& keys, const Material& material);
};

}  // namespace hearthline
