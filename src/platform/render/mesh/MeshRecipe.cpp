/*
 * Turns the steps of a recipe into one geometry. Builder walks them recursively: a step is
 * repeated for its mirror, ring and row, and each copy either opens a named part or becomes a
 * shape that is roughened, painted, placed and appended. Matrices and looks pass down by value, so
 * a step can't affect its siblings through them. The scatter is shared by the whole walk, so the
 * order of steps decides which random numbers each one gets.
 */
#include "platform/render/mesh/MeshRecipe.h"

#include "platform/render/Scatter.h"
#include "platform/render/mesh/Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace hearthline {
namespace {

// Bounds the recursion. A part that contains itself is noticed by passing this depth, and an
// honest nest deeper than this fails in the same way.
constexpr int kDeepestPart = 16;
// Applies to one attribute at a time: "around 3" with "row 5" makes 15 copies, and "mirror"
// doubles them to 30.
constexpr int kLargestCount = 256;
constexpr int kRoundSides = 12;
constexpr float kFullTurn = 360;

/// What a step hands down to the steps of its part, unless they say otherwise.
struct Look {
    Vec3 color{1};
    float lightness = 1;
    Finish finish{};
    /// The alpha and the lift at the bottom and the top of a shape.
    Vec2 alpha{1};
    // Given as shares, and chosen by the half of the shape in which a vertex lies.
    Vec2 lift{0};
    /// The reach in degrees and the height of the pivot.
    Vec2 swing{0};
};

// A single number fills both places, since it is front and back at once: "alpha 0.5" gives (0.5,
// 0.5), "alpha 1 0" gives (1, 0).
Vec2 Pair(const RecipeStep& step, const std::string& attribute, Vec2 fallback) {
    if (!step.Has(attribute)) return fallback;
    const std::vector<float>& numbers = step.attributes.at(attribute);
    return {numbers.front(), numbers.back()};
}

int Count(const RecipeStep& step, const std::string& attribute, int fallback) {
    const float count = step.Number(attribute, static_cast<float>(fallback));
    if (count < 1 || count > kLargestCount) throw RecipeError(step.where, "'" + attribute + "' is out of range");
    return static_cast<int>(count);
}

// Attributes that the step leaves out keep the inherited value. Lightness isn't set here, as it
// builds up through "mottle" in AddOne.
Look Restyle(Look look, const RecipeStep& step) {
    look.color = step.Vector("color", look.color);
    look.finish.tint = step.Number("tint", look.finish.tint);
    look.finish.gloss = step.Number("gloss", look.finish.gloss);
    look.finish.glow = step.Number("glow", look.finish.glow);
    look.alpha = Pair(step, "alpha", look.alpha);
    look.lift = Pair(step, "lift", look.lift);
    look.swing = Pair(step, "swing", look.swing);
    return look;
}

Solid Measures(const RecipeStep& step, int sides, Vec2 taper) {
    Solid solid;
    solid.size = step.Vector("size", Vec3(1));
    if (std::min({solid.size.x, solid.size.y, solid.size.z}) <= 0)
        throw RecipeError(step.where, "a size must be above 0");

    solid.bevel = step.Number("bevel", 0);
    solid.corner = step.Number("corner", 0);
    solid.steps = Count(step, "steps", 1);
    solid.sides = Count(step, "sides", sides);
    // Zero tells Ball to derive the bands from its sides.
    solid.bands = step.Has("bands") ? Count(step, "bands", 2) : 0;
    solid.taper = Pair(step, "taper", taper);
    return solid;
}

Geometry Plate(const RecipeStep& step) {
    if (!step.Has("outline")) throw RecipeError(step.where, "a plate needs an outline");
    const std::vector<float>& numbers = step.attributes.at("outline");
    std::vector<Vec2> outline;
    // RecipeBook accepts an outline only with an even count of six or more numbers, so `i + 1`
    // stays in range.
    for (std::size_t i = 0; i < numbers.size(); i += 2) outline.emplace_back(numbers[i], numbers[i + 1]);
    return Shapes::Plate(outline, step.Number("depth", 1));
}

// The name picks the default taper: (0, 0) draws a cone to a point, while (0, 1) closes a roof
// across x and keeps its length along z, which leaves a ridge.
Geometry Shape(const RecipeStep& step) {
    if (step.name == "box") return Shapes::Box(Measures(step, 4, Vec2(1)));
    if (step.name == "roof") return Shapes::Box(Measures(step, 4, Vec2(0, 1)));
    if (step.name == "cylinder") return Shapes::Cylinder(Measures(step, kRoundSides, Vec2(1)));
    if (step.name == "cone") return Shapes::Cylinder(Measures(step, kRoundSides, Vec2(0)));
    if (step.name == "ball") return Shapes::Ball(Measures(step, kRoundSides, Vec2(1)));
    if (step.name == "blot") return Shapes::Blot(Measures(step, kRoundSides, Vec2(1)), step.Number("core", 0));
    if (step.name == "plate") return Plate(step);
    throw RecipeError(step.where, "unknown shape or part '" + step.name + "'");
}

/// The push depends on the place alone, so that vertices which coincide stay together.
void Roughen(Geometry& shape, float amount, std::uint32_t seed) {
    constexpr float kCellsPerUnit = 37;
    for (Vertex& vertex : shape.vertices) {
        // Rounding to cells absorbs small differences between coinciding vertices: 0.1 * 37 = 3.7
        // falls in cell 4. Negative cells wrap around as unsigned numbers, which the hash can
        // take.
        const glm::uvec3 cell(glm::ivec3(glm::round(vertex.position * kCellsPerUnit)));
        Scatter scatter(seed + cell.x * 73856093U + cell.y * 19349663U + cell.z * 83492791U);
        vertex.position += scatter.InBox() * amount;
    }
}

// Heights are measured on the shape before it is placed, so a turned or raised shape keeps its
// gradient from its own bottom to its own top.
void Paint(Geometry& shape, const Look& look, float shade) {
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    for (const Vertex& vertex : shape.vertices) {
        bottom = std::min(bottom, vertex.position.y);
        top = std::max(top, vertex.position.y);
    }

    for (Vertex& vertex : shape.vertices) {
        // Runs from 0 to 1; a level shape such as a blot counts as top throughout, which avoids
        // dividing by zero.
        const float height = top > bottom ? (vertex.position.y - bottom) / (top - bottom) : 1;
        // With a shade of 0.3 the bottom gets 0.7 of the colour and the top all of it.
        const Vec3 color = look.color * look.lightness * (1 - shade * (1 - height));
        // Multiplied, so that a blot's transparent rim stays transparent.
        vertex.color = {color.x, color.y, color.z, vertex.color.a * glm::mix(look.alpha.x, look.alpha.y, height)};
        vertex.finish = look.finish;
        // Rounding the height gives the lower half one lift and the upper half the other, so that
        // neither half is stretched.
        vertex.joint = {glm::radians(look.swing.x), look.swing.y,
                        glm::mix(look.lift.x, look.lift.y, std::round(height))};
    }
}

// Points are turned about z first, then x, then y, because the last rotation multiplied on acts
// first.
Mat4 Turned(const Mat4& matrix, Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    const Mat4 yawed = glm::rotate(matrix, angles.y, Vec3(0, 1, 0));
    return glm::rotate(glm::rotate(yawed, angles.x, Vec3(1, 0, 0)), angles.z, Vec3(0, 0, 1));
}

/// Walks a recipe's steps and gathers their shapes.
class Builder {
public:
    explicit Builder(const RecipeBook& book) : _book(book) {}

    Geometry Build(const std::vector<RecipeStep>& steps) {
        for (const RecipeStep& step : steps) AddCopies(step, Mat4(1), Look(), 0);
        // Moves the result out of the member, so a Builder serves for one build.
        return std::move(_geometry);
    }

private:
    void AddCopies(const RecipeStep& step, const Mat4& parent, const Look& inherited, int depth) {
        if (depth > kDeepestPart) throw RecipeError(step.where, "the part '" + step.name + "' contains itself");

        Look look = Restyle(inherited, step);
        AddRing(step, parent, look, depth);
        if (!step.Has("mirror")) return;

        // Limbs on the other side swing the other way.
        look.swing.x = -look.swing.x;
        // Mirrors across the parent's x = 0 plane; Geometry::Transform notices the negative
        // determinant and reverses the triangles. This second ring draws new random numbers, so
        // wandering or varied copies aren't exact mirror images.
        AddRing(step, glm::scale(parent, Vec3(-1, 1, 1)), look, depth);
    }

    void AddRing(const RecipeStep& step, const Mat4& parent, const Look& look, int depth) {
        const int spokes = Count(step, "around", 1);
        for (int spoke = 0; spoke < spokes; ++spoke) {
            const float yaw = kFullTurn * static_cast<float>(spoke) / static_cast<float>(spokes);
            for (int index = 0; index < Count(step, "row", 1); ++index) {
                // The spoke's turn comes before the placement, so the step's own position swings
                // around the parent's y axis: "around 4" puts copies at 0, 90, 180 and 270
                // degrees.
                AddOne(step, Turned(parent, Vec3(0, yaw, 0)) * Placement(step, index), look, depth);
            }
        }
    }

    Mat4 Placement(const RecipeStep& step, int indexInRow) {
        // A row holds its count and then the stride, hence the 1: "at 1 0 0 row 3 0.5 0 0" puts
        // copies at x = 1, 1.5 and 2.
        Vec3 position = step.Vector("at", Vec3(0)) + step.Vector("row", Vec3(0), 1) * static_cast<float>(indexInRow);
        Vec3 turn = step.Vector("turn", Vec3(0));
        Vec3 scale = step.Vector("scale", Vec3(1));
        // Numbers are drawn only for steps that ask for them; adding such an attribute shifts the
        // random results of the steps after it.
        if (step.Has("wander")) position += step.Vector("wander", Vec3(0)) * _scatter.InBox();
        if (step.Has("vary")) {
            turn.y += kFullTurn * _scatter.Share();
            scale *= 1 + step.Number("vary", 0) * _scatter.Signed();
        }
        // A copy is scaled, then turned, then moved, so its scale doesn't stretch its own offset.
        return glm::scale(Turned(glm::translate(Mat4(1), position), turn), scale);
    }

    void AddOne(const RecipeStep& step, const Mat4& matrix, Look look, int depth) {
        // Drawn once per copy and multiplied into the inherited lightness, so the shapes inside a
        // part share its shift and may add their own.
        if (step.Has("mottle")) look.lightness *= 1 + step.Number("mottle", 0) * _scatter.Signed();

        // Parts are looked up before shapes, so a part named "box" takes the place of the built-in
        // one.
        if (const auto* part = _book.Part(step.name)) {
            for (const RecipeStep& inner : *part) AddCopies(inner, matrix, look, depth + 1);
            return;
        }

        Geometry shape = Shape(step);
        if (step.Has("rough")) Roughen(shape, step.Number("rough", 0), _scatter.Next());
        // Follows the roughening, because the flat normals have to be computed from the pushed
        // positions.
        if (step.Has("flat")) shape.Facet();
        Paint(shape, look, step.Number("shade", 0));
        shape.Transform(matrix);
        _geometry.Append(shape);
    }

    const RecipeBook& _book;
    Geometry _geometry;
    Scatter _scatter;
};

}  // namespace

Geometry BuildRecipe(const RecipeBook& book) {
    return Builder(book).Build(book.Steps());
}

Geometry BuildShadow(const RecipeBook& book) {
    return Builder(book).Build(book.ShadowSteps());
}

}  // namespace hearthline
