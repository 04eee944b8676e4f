/*
 * Checks the small HUD widgets, built from inline JSON or as bare components, while simulated time
 * passes. The fixture makes digit wheels for the two counter tests, and its two readers turn a
 * wheel's state into a digit and a vertical offset. In the timed tests the waits add up, so
 * changing one shifts the moment that later checks look at.
 */
#include "framework/pools/ViewPool.h"
#include "game/hud/HUDTextFx.h"
#include "game/hud/HealthBar.h"
#include "game/hud/LocationManager.h"
#include "game/hud/SlotMachineCharacter.h"
#include "game/hud/SlotMachineText.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using testing::ElementsAre;

class HudHelpersTest : public RuntimeTest {
protected:
    // Has to equal the height in MakeWheel's "size", because the half-way check derives its offset
    // from it.
    static constexpr float kWheelHeight = 40;

    static SlotMachineCharacter& MakeWheel() {
        auto& wheel = Build<SlotMachineCharacter>(R"({"rect": {"size": [30, 40]},
            "components": {"SlotMachineCharacter": {"RectTransform": ".", "Img": "Shown", "NextImg": "Next"}},
            "children": [{"name": "Shown", "components": {"Image": {}}}, {"name": "Next", "components": {"Image": {}}}]})");
        // Pushed in order from 0 to 9, so a sprite's index is its digit, which DigitOf relies on.
        for (int digit = 0; digit < 10; ++digit) wheel.Sprites.push_back(Asset<Sprite>::Make());
        return wheel;
    }

    static int DigitOf(const SlotMachineCharacter& wheel) {
        return static_cast<int>(std::find(wheel.Sprites.begin(), wheel.Sprites.end(), wheel.Img->sprite) -
                                wheel.Sprites.begin());
    }

    static float OffsetOf(const SlotMachineCharacter& wheel) {
        return wheel.Img->GetRectTransform()->AnchoredPosition().y;
    }
};

TEST_F(HudHelpersTest, TheCounterTurnsOnlyTheWheelsThatACarryReaches) {
    auto& counter = Make<SlotMachineText>();
    counter.Characters = {MakeWheel(), MakeWheel(), MakeWheel(), MakeWheel()};
    counter.TimeTween = 1;
    // Characters[0] is the units wheel, so reading from index 3 down lists the digits as the
    // number is written: 199 gives 0, 1, 9, 9.
    const auto each = [&](auto read) {
        return std::vector{read(*counter.Characters[3]), read(*counter.Characters[2]), read(*counter.Characters[1]),
                           read(*counter.Characters[0])};
    };
    RunFrames();
    counter.SetText(199);
    EXPECT_THAT(each(DigitOf), ElementsAre(0, 1, 9, 9));

    counter.TweenTextAdd(1);
    RunSeconds(0.5);
    // From 199 to 200 the three lower wheels turn and the thousands wheel rests; 0.5 s into a turn
    // of 1 s each stands at -40 / 2 = -20, give or take 1.
    const auto halfWay = testing::FloatNear(-kWheelHeight / 2, 1);
    EXPECT_THAT(each(OffsetOf), ElementsAre(0, halfWay, halfWay, halfWay));

    // Added while the first turn is still under way, so both sums must count: 199 + 1 + 2 = 202.
    counter.TweenTextAdd(2);
    RunSeconds(2.7);
    EXPECT_THAT(each(DigitOf), ElementsAre(0, 2, 0, 2));
    EXPECT_THAT(each(OffsetOf), testing::Each(0));
}

TEST_F(HudHelpersTest, AWheelRollsForwardPastZeroToALowerDigit) {
    SlotMachineCharacter& wheel = MakeWheel();
    wheel.SetText(8);
    // From 8 to 2 there are four steps, through 9, 0 and 1; at an even pace each lasts 0.25 s, so
    // 0 is showing after 0.6 s.
    wheel.TweenText(2, 1);

    RunSeconds(0.6);
    EXPECT_EQ(DigitOf(wheel), 0);
    RunSeconds(0.5);
    EXPECT_EQ(DigitOf(wheel), 2);
    EXPECT_EQ(wheel.Value, 2);
}

TEST_F(HudHelpersTest, TheHealthBarShowsItsPhaseAndHidesWhenEmpty) {
    auto& bar = Build<HealthBar>(R"({"rect": {}, "components": {"Image": {}, "Image#2": {}, "Text": {},
        "HealthBar": {"ImgProgress": ".", "ImgProgressNext": ".:Image#2", "TxtProgress": ".",
                      "Colors": ["#000000", "#ff0000", "#00ff00"], "PhaseHps": ["A", "B"]}},
        "children": [{"name": "A"}, {"name": "B"}]})");

    bar.Set(25, 100);
    bar.SetPhase(1, 2);
    EXPECT_EQ(bar.TxtProgress->text, "25/100");
    EXPECT_EQ(bar.ImgProgress->fillAmount, 0.25F);
    EXPECT_EQ(bar.ImgProgress->color, bar.Colors[1]);
    EXPECT_TRUE(bar.PhaseHps[0]->IsActive() && !bar.PhaseHps[1]->IsActive());

    bar.Set(0, 100);
    EXPECT_FALSE(bar.Object().IsActive());
}

TEST_F(HudHelpersTest, AnAnchorIsGivenInAnotherObjectsSpaceAndEachKeyHasOne) {
    auto& anchors = Build<LocationManager>(R"({"rect": {}, "components": {"LocationManager": {"Locations": ["Gem"]}},
        "children": [{"name": "Gem", "rect": {"position": [30, 40]}, "components": {"LocationItem": {"LocationEnum": "GEM"}}}]})");
    Transform& other = SceneObject::Create("other").GetTransform();
    other.SetPosition({10, 0, 0});

    EXPECT_EQ(anchors.GetRelativeLocalPosition(LocationEnum::GEM, other), Vec3(20, 40, 0));
    EXPECT_THROW(anchors.GetRelativeLocalPosition(LocationEnum::GOLD, other), KeyNotFoundError);
    // The lookup of GEM has already worked, so its key is taken and registering again must fail.
    EXPECT_THROW(anchors.Register(), DuplicateKeyError);
}

TEST_F(HudHelpersTest, AFloatingTextReturnsASecondAfterItsLatestRent) {
    ViewPool<HUDTextFx> pool(Make<HUDTextFx>());
    pool.Rent();
    RunSeconds(0.5);
    // The first rent's second would run out 0.5 s into the next rent; the check at 0.9 s shows
    // that it does not end the later one.
    pool.ReturnAll();

    const HUDTextFx& text = pool.Rent();
    RunSeconds(0.9);
    EXPECT_FALSE(text.IsUnused());
    RunSeconds(0.2);
    EXPECT_TRUE(text.IsUnused());
}

}  // namespace
}  // namespace hearthline
