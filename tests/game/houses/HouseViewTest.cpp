/*
 * Checks a single house on a running board: how it grows, sends, is captured, freezes, shows its
 * label and builds its floors. Houses are addressed by their index in the list given to Start, and
 * a hit from the owner's side adds to the count while a hit from another side takes from it. The
 * count decides much of the rest, such as the number of link slots, the floors and the label, so
 * many tests step it by one across a limit.
 */
#include "data/databases/DatabaseLoader.h"
#include "data/databases/GamePlaySettings.h"
#include "game/hud/TextBindingFrom3DToCanvas.h"
#include "platform/canvas/text/Text.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "support/BoardTest.h"
#include "ui/popups/PopupMessage.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HouseViewTest : public BoardTest {
protected:
    /// The player's house in the middle of three neutral ones.
    void StartHub(int count) {
        Start({Record(kPlayer, 0, 0, count), Record(kNeutral, -10, 0, 40), Record(kNeutral, 10, 0, 40),
               Record(kNeutral, 0, 10, 40)});
    }

    static std::string LabelOf(int house) { return House(house).textBindingFrom3DToCanvas->text->text; }
};

TEST_F(HouseViewTest, OnlyOwnedHousesWithoutALinkGrowAndOnlyToTheirCapacity) {
    std::vector houses = {Record(kPlayer, 0, 0, 0), Record(kNeutral, -10, 0, 30), Record(kRed, 10, 0, 48),
                          Record(kPlayer, 0, 10, 5)};
    for (HouseData& house : houses) house.spawnHumanInterval = 1;
    Start(houses);
    // Read after Start, so growth during the start is not taken for growth in the four seconds
    // measured.
    const int grown = Count(0) + 4;
    const int linked = Count(3);

    Link(3, 2);
    // So slow that nobody reaches house 2 in time. Its count of 50 is then growth from 48, stopped
    // at the capacity.
    House(3).houseData.humanSpeed = 0.1F;
    RunSeconds(4);

    EXPECT_EQ(Count(0), grown);
    EXPECT_EQ(Count(1), 30);
    EXPECT_EQ(Count(2), 50);
    EXPECT_EQ(Count(3), linked) << "sending costs nothing, and stops the growth";
}

TEST_F(HouseViewTest, ThePlayerSendsFasterWhenFullerOrSpedUpAndAFrozenEnemyNotAtAll) {
    const auto sentInSixSeconds = [this](int owner, int count, ReactiveProperty<bool>* booster) {
        // The third house gives the player one also when the sender is red.
        Start({Record(owner, 0, -10, count), Record(kNeutral, 0, 10, 50), Record(kPlayer, 10, 0, 1)});
        if (booster) booster->Set(true);

        int sent = 0;
        const Subscription counting = GameBoard::HumanCreateSubject.Subscribe([&] { ++sent; });
        Link(0, 1);
        RunSeconds(6);
        // The subject outlives this call and the callback holds sent by reference, so it must be
        // gone before the function returns.
        counting.Dispose();
        return sent;
    };

    // One a second is the base. A full house of the player sends half as many again, 9, and the
    // speed-up doubles that to 18. Red stays at 6 even when full and with the booster on. Ice
    // stops red and leaves the player alone.
    EXPECT_EQ(sentInSixSeconds(kPlayer, 0, nullptr), 6);
    EXPECT_EQ(sentInSixSeconds(kPlayer, 50, nullptr), 9);
    EXPECT_EQ(sentInSixSeconds(kPlayer, 50, &Kernel().speedUp), 18);
    EXPECT_EQ(sentInSixSeconds(kPlayer, 0, &Kernel().icing), 6);
    EXPECT_EQ(sentInSixSeconds(kRed, 50, &Kernel().speedUp), 6);
    EXPECT_EQ(sentInSixSeconds(kRed, 50, &Kernel().icing), 0);
}

TEST_F(HouseViewTest, IsCapturedBelowZeroAndThenWaitsBeforeItGrows) {
    HouseData victim = Record(kRed, 0, 10, 4);
    victim.aiData.colorChangeDelayAttack = 2;
    Start({Record(kPlayer, 0, 0, 5), victim, Record(kNeutral, 10, 10, 40)});
    // Gives the house a link to lose when it is captured.
    Link(1, 2);

    House(1).OnHit(2, kPlayer);
    House(1).OnHit(2, kPlayer);
    EXPECT_EQ(OwnerOf(1), kRed) << "exactly 0 holds";

    // The first two hits bring 4 down to 0, and only this one goes below and changes the owner.
    House(1).OnHit(2, kPlayer);
    EXPECT_EQ(OwnerOf(1), kPlayer);
    EXPECT_THAT(Links(1), IsEmpty());
    EXPECT_EQ(House(1).roof->material, DatabaseLoader::GamePlaySettings->roofMaterials[kPlayer]);
    EXPECT_TRUE(Scenes::FindComponent<EffectEntityView>());

    // The count begins again at 0 and is held there for the 2 seconds of the victim's delay. The
    // first person comes just after that.
    RunSeconds(1.9);
    EXPECT_EQ(Count(1), 0);
    RunSeconds(0.2);
    EXPECT_EQ(Count(1), 1);
}

TEST_F(HouseViewTest, CapturedWhileFrozenItStaysFrozenUntilTheThaw) {
    Start({Record(kPlayer, 0, 0, 5), Record(kRed, 0, 10, 0), Record(kNeutral, 10, 10, 40)});
    Kernel().icing.Set(true);
    // The house holds nobody, so a single hit goes below zero and captures it.
    House(1).OnHit(1, kPlayer);
    Link(1, 2);

    RunSeconds(1);
    // Ice does not stop houses that were the player's from the start. This one froze as red and
    // stays so until the ice ends.
    EXPECT_EQ(Board().HumanCount(), 0);
    Kernel().icing.Set(false);
    RunSeconds(0.5);
    EXPECT_EQ(Board().HumanCount(), 1);
}

TEST_F(HouseViewTest, SlotsFollowTheCountAndTheLabelShowsThem) {
    StartHub(19);
    EXPECT_EQ(LabelOf(0), "19\n<size=50>• •</size>");

    // A link to itself and a second one to the same house are ignored without a message. Two links
    // are left, which is all that 19 people allow.
    for (const int target : {0, 1, 1, 2}) Link(0, target);
    const Ref<PopupMessage> toast = ScreenRoot::Instance->popupMessage;
    EXPECT_NE(toast->Text->text, "Maximum line limit is reached!");
    Link(0, 3);
    EXPECT_EQ(toast->Text->text, "Maximum line limit is reached!");

    // The twentieth person opens a third slot. Dots of slots in use are green.
    House(0).OnHit(1, kPlayer);
    EXPECT_EQ(LabelOf(0), "20\n<size=50><color=green>•</color> <color=green>•</color> •</size>");
    Link(0, 3);
    EXPECT_THAT(Links(0), ElementsAre(1, 2, 3));

    // Back at 19 the third slot closes, and the newest link goes together with its path.
    House(0).OnHit(1, kRed);
    EXPECT_THAT(Links(0), ElementsAre(1, 2));
    EXPECT_EQ(Scenes::FindComponents<PathView>().size(), 2U);
}

TEST_F(HouseViewTest, AFullHouseShowsInfinityUnlessItIsNeutral) {
    // With no slots the label has no second line, so the sign stands alone.
    HouseData linkless = Record(kPlayer, 0, 0, 50);
    linkless.limitAttack = 0;
    Start({linkless, Record(kNeutral, 0, 10, 50)});

    EXPECT_EQ(LabelOf(0), "∞");
    EXPECT_THAT(LabelOf(1), testing::StartsWith("50\n"));
}

TEST_F(HouseViewTest, LinkingBackToAFriendRemovesOnlyThatFriendsLink) {
    Start({Record(kPlayer, 0, 0, 20), Record(kPlayer, 10, 0, 5), Record(kRed, 0, 10, 5)});
    Link(0, 1);
    Link(0, 2);
    // Friends do not send to each other both ways, so the new link replaces the one from house 0.
    // The red house's link back leaves the attack on it standing.
    Link(1, 0);
    Link(2, 0);

    EXPECT_THAT(Links(0), ElementsAre(2));
    EXPECT_THAT(Links(1), ElementsAre(0));
}

TEST_F(HouseViewTest, FloorsComeFromThePoolAndGoBackToIt) {
    const int perFloor = DatabaseLoader::GamePlaySettings->gameSetting.humanEachFloor;
    StartHub(perFloor);
    EXPECT_EQ(House(0).floorViews.size(), 1U);

    // The second round gets a floor that has been in use before, so height and rotation must be
    // set again each time and not only when it is made.
    for (int round = 0; round < 2; ++round) {
        House(0).OnHit(1, kPlayer);
        const Ref<FloorView> upper = At(House(0).floorViews, 1);
        EXPECT_FLOAT_EQ(House(0).roof->GetTransform().Position().y, House(0).baseHeight + 2 * House(0).floorHeight);
        EXPECT_LT(AngleBetween(upper->GetTransform().Rotation(), House(0).GetTransform().Rotation()), 0.1F);

        House(0).OnHit(1, kRed);
        EXPECT_TRUE(upper->IsUnused());
    }

    StartHub(perFloor);
    // One floor for the hub and the rest for three neutral houses of 40: with 10 to a floor that
    // is 1 + 12 = 13. The division is done on the sum, which fits as long as perFloor divides 40.
    EXPECT_EQ(Scenes::FindComponents<FloorView>().size(), 1U + 3 * 40 / perFloor) << "also with an unchanged count";
}

TEST_F(HouseViewTest, WithoutPositiveIntervalsItIsReportedAndDoesNothing) {
    HouseData broken = Record(kPlayer, 0, 0, 5);
    broken.attackInterval = 0;
    Start({broken, Record(kNeutral, 0, 10, 5)});
    Link(0, 1);
    RunSeconds(1);

    // One line after a whole second: the fault is reported once and not on every frame.
    EXPECT_EQ(Logged("data err houseData.attackInterval=0"), 1);
    EXPECT_EQ(Board().HumanCount(), 0);
}

TEST_F(HouseViewTest, PastedSettingsKeepThePlaceAndTheOwner) {
    StartHub(7);
    House(0).CopySetting();
    // The copy made by one house is read by another, so it is not kept in the house itself.
    House(1).PasteSetting();

    EXPECT_EQ(Count(1), 7);
    EXPECT_EQ(OwnerOf(1), kNeutral);
    EXPECT_EQ(House(1).pos2D, Vec2(-10, 0));
}

TEST_F(HouseViewTest, LabelsFollowTheirHousesWhenTheWindowChanges) {
    StartHub(5);
    host.screenSize = {1600, 900};
    RunFrames(2);

    // Stored before UpdateText places the label anew. If the two positions agree, the label had
    // already followed the window by itself.
    const Vec2 label = House(2).textBindingFrom3DToCanvas->GetTransform().Position();
    House(2).UpdateText();
    EXPECT_LT(glm::distance(label, Vec2(House(2).textBindingFrom3DToCanvas->GetTransform().Position())), 0.1F);
    // Compares with the house's own place on the screen, in case both label positions were wrong
    // in the same way.
    EXPECT_NEAR(label.x, OnScreen(10, 0).x, 10);
}

}  // namespace
}  // namespace hearthline
