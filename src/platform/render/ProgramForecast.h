#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hearthline {

class Material;
class SceneObject;

/// The ways a batch is drawn, each with programs of its own.
enum class DrawStage { Flat, Still, Figure, StillShadow, FigureShadow };

/// The program that draws a batch; the shadows' are alike whatever the surface.
struct ProgramKey {
    DrawStage stage = DrawStage::Still;
    std::string surface;

    bool operator==(const ProgramKey&) const = default;
};

/// The programs that the world is soon to be drawn with, so that a renderer makes them a few a frame ahead of
/// the frame that first shows them; compiling them all in that frame would stall it.
class ProgramForecast {
public:
    /// A world that needs a program foreseen this few frames ago waits for it; one foreseen earlier than that is
    /// made when it is needed, as by a renderer that was not drawing meanwhile.
    static constexpr std::int64_t kPatience = 10;

    /// Adds the programs of every drawable at or under the object, whether or not it is active.
    static void Foresee(const SceneObject& root);
    /// The same for every object loaded: the scenes', those that wait to be activated and the templates'.
    static void ForeseeLoaded();

    /// In the order foreseen.
    static const std::vector<ProgramKey>& Foreseen();
    /// Whether a world that needs the program, and lacks it, should wait for it.
    static bool IsAwaited(const ProgramKey& key);

    // For the drawables, whose own way of drawing decides which programs they take.
    static void AddMesh(std::vector<ProgramKey>& keys, const Material& material, bool figure);
    static void AddFlat(std::vector<ProgramKey>& keys, const Material& material);
};

}  // namespace hearthline
