/*
 * Builds drawables from scene text, lets frames pass where they move or age, and gathers them into
 * a batch list. The tests then read the batches, instances and flat vertices, so no window or
 * graphics context is needed. Each Gather starts the list afresh, which lets one test gather
 * twice.
 */
#include "platform/render/BatchList.h"
#include "platform/render/drawables/FigureAnimator.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "platform/render/drawables/ParticleSystem.h"
#include "platform/render/drawables/TrailRenderer.h"
#include "support/RuntimeTest.h"

#include <fmt/core.h>

namespace hearthline {
namespace {

class DrawablesTest : public RuntimeTest {
protected:
    DrawablesTest() { host.assets["Cube.mesh"] = "box"; }

    // The doubled braces are fmt's way to write single ones; only the last pair is filled, with
    // the renderer's own text. The scene keeps the object, so callers hold a mere reference.
    static MeshRenderer& Cube(std::string_view renderer, Ref<Transform> parent = nullptr) {
        const auto text =
            fmt::format(R"({{"components": {{"MeshFilter": {{"mesh": "Cube"}}, "MeshRenderer": {}}}}})", renderer);
        return *Scenes::Build(text, parent).GetComponent<MeshRenderer>();
    }

    BatchList list;
};

TEST_F(DrawablesTest, EqualMeshesShareOneBatchWhateverTheirColours) {
    auto& hidden = Cube(R"({"material": {"color": "#00ff00"}})");
    const auto& red = Cube(R"({"material": {"color": "#ff0000"}})");
    // With no material of its own, the child comes out in its parent's red, which gives the second
    // #ff0000 below.
    Cube("{}", red.GetTransform());
    // An override recolours this one instance and must not split the batch.
    Cube(R"({"material": {"color": "#ff0000"}})").overrides.SetColor(PropertyId("_color"), kBlack);
    hidden.Object().SetActive(false);

    list.Gather();

    std::vector<std::string> colors;
    // Seven characters keep the # and the six digits of the colour, without its alpha.
    for (const Instance& instance : list.Instances()) colors.push_back(instance.color.ToText().substr(0, 7));
    std::sort(colors.begin(), colors.end());
    EXPECT_EQ(list.Batches().size(), 1U);
    EXPECT_EQ(colors, (std::vector<std::string>{"#000000", "#ff0000", "#ff0000"}));
}

TEST_F(DrawablesTest, SeeThroughThingsFollowTheOpaqueByLayerAndThenOrder) {
    // Foreground outweighs the order of -5, so this one still comes last. Likewise the opaque cube
    // comes first in spite of its 9.
    const auto& front = Cube(R"({"material": {"blended": true}, "sortingLayer": "Foreground", "sortingOrder": -5})");
    const auto& high = Cube(R"({"material": {"blended": true, "flat": true}, "sortingOrder": 2})");
    const auto& low = Cube(R"({"material": {"blended": true}, "sortingOrder": 1})");
    const auto& opaque = Cube(R"({"material": {}, "sortingOrder": 9})");

    list.Gather();

    std::vector<const Material*> order;
    for (const Batch& batch : list.Batches()) order.push_back(batch.material);
    EXPECT_EQ(order,
              (std::vector{opaque.ShownMaterial(), low.ShownMaterial(), high.ShownMaterial(), front.ShownMaterial()}));
}

TEST_F(DrawablesTest, TilesFillTheScaledLengthExactly) {
    // The length is 8 * 1.3 = 10.4, which holds 5.2 tiles of 2. Five are laid, each stretched to
    // 2.08, and they reach from -5.2 to 5.2.
    Cube(R"({"material": {}, "tileLength": 2, "tiledLength": 8})").GetTransform().SetLocalScale({1.3, 1, 1});

    list.Gather();

    ASSERT_EQ(list.Instances().size(), 5U);
    // The first row of an instance's matrix yields world x, and a tile 2 long ends at -1 and 1 in
    // its own space.
    EXPECT_NEAR(glm::dot(list.Instances().front().rows[0], Vec4(-1, 0, 0, 1)), -5.2, 0.001);
    EXPECT_NEAR(glm::dot(list.Instances().back().rows[0], Vec4(1, 0, 0, 1)), 5.2, 0.001);
}

TEST_F(DrawablesTest, AFigureFallsOnItsTriggerAndWalksAgainWhenReused) {
    auto& figure = Build<FigureAnimator>(R"({"components": {"FigureAnimator": {"triggers": [["die", "Topple"]]}}})");
    // A second of walking first shows that the time in a motion counts from its trigger.
    RunSeconds(1);

    figure.SetTrigger("die");
    // A trigger the figure does not know is logged once and leaves the fall running.
    figure.SetTrigger("dance");
    RunSeconds(0.5);
    EXPECT_EQ(figure.Motion(), FigureMotion::Topple);
    EXPECT_NEAR(figure.SecondsInMotion(), 0.5, 0.02);
    EXPECT_EQ(Logged("dance"), 1);

    figure.Object().SetActive(false);
    figure.Object().SetActive(true);
    EXPECT_EQ(figure.Motion(), FigureMotion::Walk);
}

TEST_F(DrawablesTest, ABurstTakesAColourSetAfterItsStartAndCanPlayAgainOnceItHasDiedDown) {
    auto& burst =
        Build<ParticleSystem>(R"({"components": {"ParticleSystem": {"mesh": "Cube", "material": {}, "burst": 7}}})");
    burst.startColor = kBlack;
    RunFrames(5);
    // The first seven particles are still alive, so this call must not bring the count to 14.
    burst.Play();
    RunFrames();

    list.Gather();
    ASSERT_EQ(list.Instances().size(), 7U);
    EXPECT_EQ(list.Instances().front().color, kBlack);

    RunSeconds(1);
    EXPECT_EQ(burst.ParticleCount(), 0);
    burst.Play();
    RunFrames();
    EXPECT_EQ(burst.ParticleCount(), 7);
}

TEST_F(DrawablesTest, ATrailFollowsItsObjectAndFadesWhenThatStops) {
    auto& trail = Build<TrailRenderer>(R"({"components": {"TrailRenderer": {"material": {}}}})");
    for (const float x : {0, 1, 2, 3}) {
        trail.GetTransform().SetPosition(kRight * x);
        RunFrames();
    }

    list.Gather();
    // On an empty list max_element would return the end, which must not be read.
    ASSERT_FALSE(list.FlatVertices().empty());
    const auto tip = std::max_element(list.FlatVertices().begin(), list.FlatVertices().end(),
                                      [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
    // The trail has to reach past the object's present place, not end at an earlier one.
    EXPECT_GT(tip->position.x, 3);

    RunSeconds(0.5);
    list.Gather();
    EXPECT_TRUE(list.FlatVertices().empty());
}

}  // namespace
}  // namespace hearthline
