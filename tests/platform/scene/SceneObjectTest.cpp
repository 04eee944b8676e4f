/*
 * Builds small object trees from scene text and checks their life and their placement. The first
 * half reads the Probe's list after each step: callbacks, exceptions, destruction from within a
 * callback, copies and delayed calls. The second half works out positions by hand for transforms
 * and rectangles and compares them within a small tolerance. Most tests share kFamily, in which a
 * refers to its child b and a second child c begins inactive.
 */
#include "platform/core/Errors.h"
#include "platform/scene/Probe.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using SceneObjectTest = ProbeTest;

constexpr std::string_view kFamily = R"({"name": "a", "components": {"Probe": {"other": "b"}}, "children": [
    {"name": "b", "components": {"Probe": {}}}, {"name": "c", "active": false, "components": {"Probe": {}}}]})";

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(SceneObjectTest, CallbacksComeInTheirOrder) {
    SceneObject& root = Scenes::Build(kFamily);
    // Creating and enabling happen within Build, while start waits for the first frame. The
    // inactive c gets nothing yet, not even its creation.
    EXPECT_EQ(TakeCalls(), "create a, enable a, create b, enable b");
    RunFrames();
    runtime->SetFocus(false);
    EXPECT_EQ(TakeCalls(), "start a, start b, update a, update b, blur a, blur b");

    root.SetActive(false);
    // c is now active itself, but its parent is not, so still nothing reaches it.
    Named("c").Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "disable a, disable b");
    Named("b").SetEnabled(false);
    root.SetActive(true);
    RunFrames();
    // b is disabled and stays silent. a was started before and is not started again, whereas c
    // goes through its whole beginning.
    EXPECT_EQ(TakeCalls(), "enable a, create c, enable c, start c, update a, update c");

    root.Destroy();
    // Everything is disabled before anything is destroyed, and b, which was disabled already, is
    // not disabled twice.
    EXPECT_EQ(TakeCalls(), "disable a, disable c, destroy a, destroy b, destroy c");
}

TEST_F(SceneObjectTest, ACallbackMayDestroyItsOwnObjectOrItsParent) {
    for (const char* callback : {"start", "update", "disable", "destroy"}) {
        const Ref<SceneObject> root = Scenes::Build(kFamily);
        const Ref<Probe> child = Named("b");
        child->on[callback] = [&] { root->Destroy(); };
        RunFrames(2);
        // The "start" and "update" cases have destroyed the tree by now. The "disable" and
        // "destroy" cases only begin here, with the parent being destroyed while its child is.
        if (child) child->Object().Destroy();
        RunFrames(2);

        EXPECT_FALSE(root) << callback;
        EXPECT_THROW(child->Bump(), EmptyReferenceError);
        EXPECT_EQ(std::count(Probe::calls.begin(), Probe::calls.end(), "destroy b"), 1) << callback;
        EXPECT_EQ(Scenes::ObjectCount(), 0);
        // Empties the list, so that the next round counts its own "destroy b" alone.
        TakeCalls();
    }
}

TEST_F(SceneObjectTest, AnExceptionCostsOneCallback) {
    Scenes::Build(kFamily);
    Named("a").on["update"] = [] { throw Error("broken"); };
    RunFrames(2);
    // The exception in a does not keep b from its update in either frame.
    EXPECT_EQ(std::count(Probe::calls.begin(), Probe::calls.end(), "update b"), 2);
    EXPECT_EQ(Logged("broken"), 2);
    expectedExceptions = 2;
}

TEST_F(SceneObjectTest, WhileTheProgramStartsAnExceptionEndsTheStartAndOnceItHasStartedCostsOneCallback) {
    runtime->BeginStart();
    Scenes::Build(kFamily);
    Named("a").on["start"] = [] { throw DataError("Sheet.json: broken"); };
    // It is the host's to tell, and every later frame tells it again.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_THAT([&] { RunFrames(); },
                    testing::ThrowsMessage<StartError>(testing::StrEq("The game could not start: Sheet.json: broken")));
    }
    // During the start the exception leaves RunFrames as a StartError and is not logged as well.
    EXPECT_EQ(Logged("broken"), 0);

    Restart();
    runtime->BeginStart();
    runtime->EndStart();
    Scenes::Build(kFamily);
    Named("a").on["start"] = [] { throw DataError("Sheet.json: broken"); };
    RunFrames(2);
    // Logged once over two frames, since a start that threw is not tried again.
    EXPECT_EQ(Logged("broken"), 1);
    expectedExceptions = 2;
}

TEST_F(SceneObjectTest, AStaleReferenceStaysEmptyWhenItsSlotIsReused) {
    const Ref<SceneObject> old = SceneObject::Create("old");
    old->Destroy();
    Restart();
    // New objects are made after the restart, so that one may take the slot that the old reference
    // remembers.
    Scenes::Build(kFamily);
    EXPECT_FALSE(old);
}

TEST_F(SceneObjectTest, ACopyPointsAtItsOwnPartsAndKeepsOutsideReferences) {
    const Ref<Probe> source = Build<Probe>(kFamily);
    auto& outsider = Make<Probe>("outsider");
    // b now points outside the tree that is copied, while a still points at b, within it.
    source->other->other = outsider;
    source->number = 7;
    TakeCalls();

    const Probe& copy = Instantiate(source, outsider.GetTransform());
    EXPECT_EQ(TakeCalls(), "create a, enable a, create b, enable b");
    EXPECT_EQ(copy.number, 7);
    EXPECT_EQ(copy.other->Object().Path(), "outsider/a/b");
    EXPECT_EQ(copy.other->other, &outsider);
}

TEST_F(SceneObjectTest, DelayedCallsRunOnAnInactiveObjectUntilCancelled) {
    auto& probe = Make<Probe>();
    probe.CallRepeating("Bump", 1, 0.5F);
    probe.Object().SetActive(false);
    RunSeconds(2);
    probe.CancelCalls("Bump");
    RunSeconds(2);
    // Calls at 1, 1.5 and 2 seconds make three. The two seconds after the cancelling add none.
    EXPECT_EQ(probe.number, 3);
}

TEST_F(SceneObjectTest, PlacementFollowsTheParentAndCanBeKeptAcrossAMove) {
    SceneObject& parent = Scenes::Build(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                                            "children": [{"position": [0, 0, 1]}]})");
    Transform& child = parent.Child(0).GetTransform();
    // A quarter turn about y takes the child's forward offset to the right, and the scale doubles
    // it: 1 + 2 = 3.
    ExpectNear(child.Position(), {3, 0, 0});
    parent.GetTransform().SetPosition({0, 5, 0});
    child.SetParent(nullptr, Keep::World);
    // With the parent at {0, 5, 0} the child stood at {2, 5, 0}. Without a parent, its local
    // values must equal those world values.
    ExpectNear(child.LocalPosition(), {2, 5, 0});
    ExpectNear(child.LocalScale(), Vec3(2));
    ExpectNear(child.Forward(), kRight);
    // Angles come back between 0 and 360, so 300 does not turn into -60.
    ExpectNear(ToEulerAngles(Euler({20, 300, 45})), {20, 300, 45});
    // The direction need not have length 1.
    ExpectNear(LookRotation({-3, 0, 0}) * kForward, -kRight);
}

TEST_F(SceneObjectTest, AWorldPositionLandsWhereItWasPutAfterAnyParentMoves) {
    SceneObject& grandparent = Scenes::Build(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
                                                 "children": [{"rotation": [30, 0, 0], "children": [{}]}]})");
    Transform& parent = grandparent.Child(0).GetTransform();
    Transform& child = parent.Child(0).GetTransform();
    child.SetPosition({4, 5, 6});
    ExpectNear(child.Position(), {4, 5, 6});

    grandparent.GetTransform().SetPosition({-7, 0, 1});
    parent.SetLocalScale({0.5F, 3, 1});
    child.SetPosition({4, 5, 6});
    ExpectNear(child.Position(), {4, 5, 6});
    // Both ways of turning the world position into the parent's space must agree.
    ExpectNear(parent.InverseTransformPoint(child.Position()), child.LocalPosition());

    // An axis scaled to nothing keeps nothing of the position along it.
    parent.SetLocalRotation({});
    parent.SetLocalScale({1, 0, 1});
    child.SetPosition({4, 5, 6});
    EXPECT_EQ(child.LocalPosition().y, 0);
    // With the rotation cleared, the flattened axis is the world's y. The parent's own height is
    // 0, so that is all that is left of the 5.
    ExpectNear(child.Position(), {4, 0, 6});
}

TEST_F(SceneObjectTest, RectanglesFollowTheirParentsSize) {
    SceneObject& parent = Scenes::Build(R"({"rect": {"size": [200, 100]}, "children": [
        {"rect": {"fill": [10, 20, 30, 40]}}, {"rect": {"anchor": [1, 1], "position": [-5, -5]}}]})");
    const Ref<RectTransform> filling = parent.Child(0).GetRectTransform();
    // The fill is left, bottom, right, top: 200 - 10 - 30 = 160 and 100 - 20 - 40 = 40. The larger
    // right and top margins move the centre by -10 each way.
    EXPECT_EQ(filling->Size(), Vec2(160, 40));
    ExpectNear(filling->Position(), {-10, -10, 0});

    parent.GetRectTransform()->SetSizeDelta({400, 100});
    EXPECT_EQ(filling->Size(), Vec2(360, 40));
    // The upper right corner lies at {200, 50} from the parent's centre, and the offset takes 5
    // from each.
    ExpectNear(parent.Child(1).GetTransform().Position(), {195, 45, 0});
}

}  // namespace
}  // namespace hearthline
