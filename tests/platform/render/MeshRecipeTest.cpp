/*
 * Builds meshes from recipe texts held in the tests and checks the geometry that comes out. A
 * recipe book takes a function that returns the text for a name, so no files are read. Closed
 * shapes are checked by volume, parts by their vertices, shadows by triangle counts, and faults by
 * the message thrown.
 */
#include "platform/render/mesh/MeshRecipe.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

// Every name but Hut yields the paint file, which is how an include in the text finds its red.
Geometry Build(const std::string& text) {
    return BuildRecipe(
        RecipeBook("Hut", [&](const std::string& name) { return name == "Hut" ? text : "paint red ff0000"; }));
}

/// Right only for a closed surface whose triangles all face outward.
float Volume(const Geometry& geometry) {
    float volume = 0;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) {
            // The shift moves the shape off the origin. Without it, a missing face in a plane
            // through the origin would add 0 and go unnoticed.
            return geometry.vertices.at(geometry.indices[i + k]).position + 3.0F;
        };
        // Each triangle spans a tetrahedron with the origin, and one wound the wrong way takes its
        // volume off the sum.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshRecipeTest, ShapesAreClosedAndFaceOutward) {
    const std::pair<const char*, float> cases[] = {
        {"box size 2 3 4", 24},
        {"box size 2 bevel 1 steps 16 sides 64", 4 * kPi / 3},
        {"roof size 2 3 4", 12},
        {"cylinder size 2 3 4 sides 64", 6 * kPi},
        {"cone size 2 3 2 sides 64 flat", kPi},
        {"ball size 2 sides 64", 4 * kPi / 3},
        {"plate outline -1 1 1 1 1 -1 -1 -1 depth 3", 16},
        {"box at 2 0 0 row 3 2 0 0 around 2 mirror", 12},
    };
    // The tolerance leaves room for flat sides: the cylinder of 64 falls about 0.03 short of 6 pi.
    // The last case is 3 * 2 * 2 = 12 unit boxes.
    for (const auto& [recipe, volume] : cases) EXPECT_NEAR(Volume(Build(recipe)), volume, 0.05) << recipe;
}

TEST(MeshRecipeTest, APartTakesThePlaceAndLookOfItsUseAndMirroredLimbsSwingApart) {
    const Geometry legs = Build(
        "include Paints\n"
        "part Leg  # a comment\n"
        "  box at 1 0 0 tint 1\n"
        "end\n"
        "Leg at 4 0 0 color red tint 0 swing 30 2 mirror");

    // The loop would pass without checking anything if there were no vertices.
    ASSERT_FALSE(legs.vertices.empty());
    for (const Vertex& vertex : legs.vertices) {
        // The part's 1 and the use's 4 add up to 5, the mirrored leg stands at -5, and half a box
        // reaches 0.5 either way.
        EXPECT_NEAR(std::abs(vertex.position.x), 5, 0.501);
        EXPECT_EQ(vertex.color, (Color{1, 0, 0, 1}));
        // The part sets its own tint, which stands against the 0 of its use.
        EXPECT_EQ(vertex.finish.tint, 1);
        EXPECT_FLOAT_EQ(vertex.joint.swing, glm::radians(vertex.position.x > 0 ? 30.0F : -30.0F));
    }
}

TEST(MeshRecipeTest, TheStepsAfterShadowMakeTheCasterAndNotTheMesh) {
    const RecipeBook book("Hut", [](const std::string&) { return "box\nball sides 6 bands 2\nshadow\nball sides 4"; });
    // A box is 12 triangles; a ball's poles leave no slivers behind, so it has two for each side and band between.
    EXPECT_EQ(BuildRecipe(book).indices.size() / 3, 12U + 12U);
    EXPECT_EQ(BuildShadow(book).indices.size() / 3, 8U);
    // Without a shadow step the caster is empty, not a copy of the mesh.
    EXPECT_TRUE(BuildShadow(RecipeBook("Hut", [](const std::string&) { return "box"; })).indices.empty());
}

TEST(MeshRecipeTest, AFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"box\n\nbxo", "Hut:3: unknown shape"},
        {"box sise 1", "Hut:1: unknown attribute"},
        {"box at 1 2", "Hut:1: wrong count"},
        {"box color mauve", "Hut:1: unknown colour"},
        {"box size 0", "Hut:1: a size"},
        {"ball sides 1e9", "Hut:1: 'sides' is out of range"},
        {"part A\nA\nend\nA", "Hut:2: the part 'A' contains itself"},
        {"part A\nbox", "has no end"},
        {"part A\nshadow\nend", "Hut:2: 'shadow' belongs once"},
        {"box\nshadow\nshadow", "Hut:3: 'shadow' belongs once"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Build(fault.first); }, testing::ThrowsMessage<RecipeError>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace hearthline
