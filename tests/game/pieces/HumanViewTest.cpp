/*
 * Checks people on the links between houses: their speed, blows, fights, relays, death and reuse,
 * and at the end the meshes they are drawn with. The timed tests send single people and look just
 * before and just after a meeting or an arrival. People walk 5 units a second unless a test sets
 * another speed, so opponents close in at 10, and the waits follow from the distances between
 * houses; moving a house means working them out again. A person is a pooled object, and the same
 * one can be sent out again after it has gone.
 */
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"
#include "support/BoardTest.h"

#include <map>

namespace hearthline {
namespace {

class HumanViewTest : public BoardTest {
protected:
    /// The player and Red, four seconds' walk apart.
    void StartDuel(int playersKind, int redsKind) {
        std::vector houses = {Record(kPlayer, 0, -10, 30), Record(kRed, 0, 10, 30)};
        houses[0].houseType = playersKind;
        houses[1].houseType = redsKind;
        Start(houses);
    }

    /// How far the person is to the right of the link's centre line, as its sender sees it.
    static float Across(const HumanView& person, const PathView& link) {
        return link.GetTransform().InverseTransformPoint(person.GetTransform().Position()).x;
    }

    /// The middle of the link's strip, to the right of its centre line.
    static float StripMiddle(const PathView& link) {
        const std::vector<Vertex>& corners = link.meshFilter->mesh->GetGeometry().vertices;
        const auto [left, right] = std::minmax_element(corners.begin(), corners.end(),
                                                       [](auto& a, auto& b) { return a.position.x < b.position.x; });
        return (left->position.x + right->position.x) / 2;
    }
};

TEST_F(HumanViewTest, WalksAtItsSpeedAndStrikesWithItsKindsAttack) {
    for (const auto& [kind, damage] : {std::pair(0, 1), {1, 2}, {2, 1}, {3, 2}}) {
        StartDuel(kind, 0);
        const HumanView& walker = SendOne(0, 1);
        RunSeconds(3);
        // Three seconds at 5 a second lead from z -10 to 5; the last 5 units take one more second,
        // so the blow falls within the next 1.1 s.
        EXPECT_NEAR(walker.GetTransform().Position().z, 5, 0.2F);

        RunSeconds(1.1);
        EXPECT_EQ(Count(1), 30 - damage) << "kind " << kind;
        EXPECT_EQ(Board().HumanCount(), 0);
    }
}

TEST_F(HumanViewTest, OpponentsFightWhereTheyMeetAndAShieldTakesOneMoreBlow) {
    StartDuel(HouseKind::kShield, HouseKind::kPlain);
    const HumanView& shielded = SendOne(0, 1);
    // After 2 s the shielded person is at z 0, 10 away from the first opponent, and they meet 1 s
    // later. The second opponent starts 0.9 s behind the first and is met about 0.45 s after it,
    // which the later waits allow for.
    RunSeconds(2);
    const HumanView& first = SendOne(1, 0);
    RunSeconds(0.9);
    const HumanView& second = SendOne(1, 0);
    EXPECT_FALSE(first.IsDead);

    RunSeconds(0.2);
    EXPECT_TRUE(first.IsDead);
    EXPECT_FALSE(shielded.IsDead || second.IsDead);

    RunSeconds(0.5);
    EXPECT_TRUE(shielded.IsDead && second.IsDead);
    RunSeconds(5);
    // The deaths all fell on the link, so nobody struck a house and the total stays 30 + 30.
    EXPECT_EQ(Count(0) + Count(1), 60);
    EXPECT_EQ(Board().HumanCount(), 0);
}

TEST_F(HumanViewTest, PeopleWhoOvertakeOnBothSidesOfALinkStillFightWhomTheyMeet) {
    StartDuel(0, 0);
    const auto send = [](int from, float speed) -> HumanView& {
        House(from).houseData.humanSpeed = speed;
        return SendOne(from, 1 - from);
    };
    // A slow walker on each side, overtaken by a fast one; the fast ones meet in the middle.
    for (const int side : {0, 1}) send(side, 1);
    // Once overtaken, the person sent first from a side is no longer the foremost. The fast ones
    // start 20 apart and meet after 2 s, between the checks at 1.9 and 2.1 s; a fast one would
    // reach the slow opponent only after about 3.25 s.
    RunSeconds(0.5);
    const HumanView& blue = send(0, 5);
    const HumanView& red = send(1, 5);

    RunSeconds(1.9);
    EXPECT_FALSE(blue.IsDead || red.IsDead);
    RunSeconds(0.2);
    EXPECT_TRUE(blue.IsDead && red.IsDead);
}

TEST_F(HumanViewTest, BesideAnOppositeLinkEachSideWalksOnItsOwnStripAndAloneOnTheCentre) {
    StartDuel(0, 0);
    Link(0, 1);
    Link(1, 0);
    const HumanView& blue = SendOne(0, 1);
    const HumanView& red = SendOne(1, 0);
    const PathView& bluesLink = *House(0).attacks[0]->Path;
    const PathView& redsLink = *House(1).attacks[0]->Path;
    ASSERT_GT(StripMiddle(bluesLink), 0);
    // Until they meet halfway, each keeps to the middle of its own strip.
    for (const double seconds : {0.0, 1.0, 0.9}) {
        RunSeconds(seconds);
        EXPECT_NEAR(Across(blue, bluesLink), StripMiddle(bluesLink), 1e-3F) << seconds;
        EXPECT_NEAR(Across(red, redsLink), StripMiddle(redsLink), 1e-3F) << seconds;
    }

    // Alone, a link lies on the centre line, and so do the people of both ways.
    House(1).SetTarget(nullptr, 0);
    RunFrames();
    EXPECT_NEAR(Across(blue, bluesLink), 0, 1e-3F);
    // Measured against blue's link, since red's own link was given up while its walker is still
    // under way.
    EXPECT_NEAR(Across(red, bluesLink), 0, 1e-3F);
    EXPECT_FALSE(blue.IsDead || red.IsDead);
}

TEST_F(HumanViewTest, FriendsAndPeopleOnOtherLinksPassEachOther) {
    Start({Record(kPlayer, 0, -10, 5), Record(kPlayer, 0, 10, 5), Record(kRed, -10, 0, 5), Record(kRed, 10, 0, 5)});
    SendOne(0, 1);
    SendOne(1, 0);
    SendOne(2, 3);
    // All three cross the middle of the board after 2 s and arrive after 4 s, and each target then
    // holds 5 + 1 = 6.
    RunSeconds(4.1);

    for (const int house : {0, 1, 3}) EXPECT_EQ(Count(house), 6) << house;
}

TEST_F(HumanViewTest, FullHousesPassAPersonOnButNeverBackToItsFirstSender) {
    Start({Record(kPlayer, -5, -5, 5), Record(kPlayer, 5, -5, 50), Record(kPlayer, 5, 5, 50),
           Record(kNeutral, -5, 5, 9)});
    const auto relayVia = [this](int last) {
        House(1).SetTarget(House(2), 0);
        House(2).SetTarget(House(last), 0);
        // So long a delay keeps the relays from sending people of their own, so whoever travels on
        // is the one sent from house 0.
        for (const int relay : {1, 2}) House(relay).attacks[0]->DelayAttack.floatValue = 900;
        SendOne(0, 1);
        RunSeconds(8);
    };

    relayVia(3);
    EXPECT_EQ(Count(3), 8);
    // The last target is now the first sender, so the person may not go on from house 2, and the
    // count there stays at 50.
    relayVia(0);
    EXPECT_EQ(Count(0), 5);
    EXPECT_EQ(Count(2), 50);
    EXPECT_EQ(Board().HumanCount(), 0);
}

TEST_F(HumanViewTest, ARingOfFullHousesPassesAPersonRoundOnlyOnce) {
    Start({Record(kPlayer, -10, 0, 5), Record(kPlayer, 0, -5, 50), Record(kPlayer, 10, 0, 50),
           Record(kPlayer, 0, 5, 50)});
    for (const auto& [from, to] : {std::pair(1, 2), {2, 3}, {3, 1}}) {
        House(from).SetTarget(House(to), 0);
        House(from).attacks[0]->DelayAttack.floatValue = 900;
    }
    // House 0 keeps its usual delay and goes on sending. If people circled without end, the number
    // under way would grow with each one sent.
    House(0).SetTarget(House(1), 0);

    RunSeconds(20);
    const int settled = Board().HumanCount();
    RunSeconds(40);
    EXPECT_LE(Board().HumanCount(), settled + 2);
    for (const int house : {1, 2, 3}) EXPECT_EQ(Count(house), 50) << house;
}

TEST_F(HumanViewTest, ARelayedPersonFightsOnItsNewLink) {
    Start({Record(kPlayer, -10, -10, 5), Record(kPlayer, 0, -10, 50), Record(kRed, 0, 10, 5)});
    House(1).SetTarget(House(2), 0);
    House(1).attacks[0]->DelayAttack.floatValue = 900;
    const HumanView& relayed = SendOne(0, 1);
    const HumanView& red = SendOne(2, 1);

    // The relayed person takes 2 s to reach house 1, while red comes down to z 0. The 10 units
    // left between them close in 1 s, so they meet at 3 s.
    RunSeconds(2.9);
    EXPECT_FALSE(relayed.IsDead);
    RunSeconds(0.2);
    EXPECT_TRUE(relayed.IsDead && red.IsDead);
}

TEST_F(HumanViewTest, DiesOnceIsKnockedBackAndGoesASecondLater) {
    StartDuel(0, 0);
    HumanView& victim = SendOne(0, 1);
    RunSeconds(2);
    const Vec3 fell = victim.GetTransform().Position();

    victim.OnHit();
    RunSeconds(0.5);
    // A second hit must neither throw the person again nor restart its time: it has gone 1.05 s
    // after the first hit, where a restart would take 1.5 s.
    victim.OnHit();
    RunSeconds(0.45);
    EXPECT_NEAR(glm::distance(victim.GetTransform().Position(), fell), 3, 0.1F);
    EXPECT_LT(victim.GetTransform().Position().z, fell.z - 2.5F);

    RunSeconds(0.1);
    EXPECT_TRUE(victim.IsUnused());
}

TEST_F(HumanViewTest, ItsDeathDoesNotFollowItIntoItsNextLife) {
    StartDuel(0, 0);
    HumanView& victim = SendOne(0, 1);
    victim.OnHit();
    RunSeconds(0.2);
    victim.Return();

    // The test means something only if the pool hands out the same object again. Its earlier death
    // would have run out 0.8 s into this walk, before the arrival checked below.
    ASSERT_EQ(&SendOne(0, 1), &victim);
    RunSeconds(0.5);
    EXPECT_EQ(victim.GetTransform().Position().x, 0);
    RunSeconds(3.6);
    EXPECT_EQ(Count(1), 29);
}

using PersonMeshTest = RuntimeTest;

TEST_F(PersonMeshTest, EveryPersonWalksOnTwoLegsAndSwingsTwoArms) {
    /// Feet reach below this height; hands do not.
    constexpr float kAnkle = 0.1F;
    /// The vertices that swing alike: one limb, or something held.
    struct Limb {
        float lowest = std::numeric_limits<float>::max();
        float leftmost = std::numeric_limits<float>::max();
        // lowest() is the most negative float; min() is the smallest positive normal one and would
        // give a wrong result for limbs left of 0.
        float rightmost = std::numeric_limits<float>::lowest();
        int vertices = 0;
    };

    for (const char* kind : {"Plain", "Sword", "Shield", "Knight"}) {
        const std::shared_ptr<Mesh> person = Mesh::LoadAsset(std::string("Meshes/People/") + kind);
        ASSERT_TRUE(person) << kind;
        std::map<std::pair<float, float>, Limb> limbs;
        for (const Vertex& vertex : person->GetGeometry().vertices) {
            if (vertex.joint.swing == 0) continue;
            Limb& limb = limbs[{vertex.joint.pivot, vertex.joint.swing}];
            limb.lowest = std::min(limb.lowest, vertex.position.y);
            limb.leftmost = std::min(limb.leftmost, vertex.position.x);
            limb.rightmost = std::max(limb.rightmost, vertex.position.x);
            ++limb.vertices;
        }

        // A pair is a limb on the right and its twin on the left that swings the other way; legs reach the ground.
        int pairsOfLegs = 0;
        int pairsOfArms = 0;
        for (const auto& [joint, limb] : limbs) {
            const auto twin = limbs.find({joint.first, -joint.second});
            // Only a limb wholly on the right starts a pair, so each pair counts once, and a held
            // thing without a matching twin starts none.
            if (limb.leftmost <= 0 || twin == limbs.end()) continue;
            if (twin->second.rightmost >= 0 || twin->second.vertices != limb.vertices) continue;
            ++(limb.lowest < kAnkle ? pairsOfLegs : pairsOfArms);
        }
        EXPECT_EQ(pairsOfLegs, 1) << kind;
        EXPECT_EQ(pairsOfArms, 1) << kind;
    }
}

}  // namespace
}  // namespace hearthline
