/*
 * Loads scenes and templates from JSON that the fixture puts into the host's assets. Pair is the
 * template most tests include, Data is an asset that points to it, and SetScene wraps a list of
 * objects as the scene One. The tests follow ids and overrides through repeated inclusion, the
 * separate steps of a held load, and what an unload spares. The last one feeds in broken scenes
 * and compares the messages.
 */
#include "platform/core/Errors.h"
#include "platform/scene/Probe.h"
#include "platform/scene/Resources.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

class ScenesTest : public ProbeTest {
protected:
    ScenesTest() {
        host.assets["Pair.json"] = R"({"name": "pair", "components": {"Probe": {"number": 1, "other": "#inner"}},
            "children": [{"name": "inner", "id": "inner", "components": {"Probe": {"color": "#ff000080"}}}]})";
        host.assets["Data.json"] = R"({"number": 9, "model": "@Pair"})";
        // Includes itself, for the case that has to be refused and not followed forever.
        host.assets["Loop.json"] = R"({"template": "Loop"})";
    }

    // Takes the objects as JSON separated by commas, without the brackets around them.
    void SetScene(const std::string& objects) { host.assets["Scenes/One.json"] = R"({"objects": [)" + objects + "]}"; }
};

TEST_F(ScenesTest, EachInclusionOfATemplateHasItsOwnIdsAndOverrides) {
    SetScene(R"({"template": "Pair", "name": "first", "id": "first"},
                {"template": "Pair", "name": "second", "components": {"Probe": {"number": 2, "asset": "Data"}},
                 "overrides": {"inner": {"components": {"Probe": {"color": {"g": 1}, "other": "#first",
                                                                  "actions": [["..:Probe", "Add", "5"]]}}}}})");
    Scenes::Load("One");

    // "#inner" was written in the template, and each inclusion resolves it to its own child.
    const Probe& inner = *Named("second").other;
    EXPECT_EQ(inner.Object().Path(), "second/inner");
    // The override names only green, so red and the alpha of 80 stay as the template has them.
    EXPECT_EQ(inner.color.ToText(), "#ffff0080");
    // From inside a template an override can reach an id of the scene around it.
    EXPECT_EQ(inner.other, &Named("first"));
    InvokeAll(inner.actions);
    // The action goes from inner up to its parent's Probe: 2 from the override plus 5. The first
    // pair keeps the template's 1.
    EXPECT_EQ(Named("second").number, 7);
    EXPECT_EQ(Named("first").number, 1);
    EXPECT_EQ(Named("second").asset, Resources::Load<ProbeAsset>("Data"));
}

TEST_F(ScenesTest, ATemplateNeverRunsButItsCopiesDo) {
    const Ref<Transform> model = Resources::Load<ProbeAsset>("Data")->model;
    RunFrames();
    EXPECT_EQ(TakeCalls(), "");
    // The loaded template is not counted among the scene's objects, and a frame gives it no
    // callbacks.
    EXPECT_EQ(Scenes::ObjectCount(), 0);
    Instantiate(model);
    EXPECT_EQ(TakeCalls(), "create pair, enable pair, create inner, enable inner");
    EXPECT_FALSE(Resources::Load<ProbeAsset>("Missing"));
}

TEST_F(ScenesTest, AHeldSceneWaitsAndUnloadingSparesWhatIsKept) {
    SetScene(R"({"name": "kept", "components": {"Probe": {}}}, {"name": "dropped"})");
    const auto load = Scenes::LoadAsync("One");
    load->allowActivation = false;
    RunFrames(5);
    // However many frames pass, a held load stops at kReady, and none of its objects has had a
    // callback.
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_EQ(TakeCalls(), "");

    load->allowActivation = true;
    RunFrames();
    ASSERT_TRUE(load->isDone);
    Named("kept").Object().KeepAcrossScenes();
    // Made after the load and not part of the file, yet it goes with the scene when that is
    // unloaded.
    SceneObject::Create("made later");
    Scenes::UnloadAsync("One");
    RunFrames();
    EXPECT_TRUE(Scenes::Find("kept"));
    // Only "kept" is left. Both "dropped" and "made later" are gone.
    EXPECT_EQ(Scenes::ObjectCount(), 1);
}

TEST_F(ScenesTest, ABrokenSceneNamesTheFileAndThePlaceAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "a",})", "Scenes/One.json: parse error at line 1"},
        {R"({"name": "a", "colour": 1})", "Scenes/One.json: a: colour: an object has no such key"},
        {R"({"name": "a", "components": {"Prob": {}}})", "One.json: a: components: no class Prob"},
        {R"({"name": "a", "children": [{"name": "b", "components": {"Probe": {"numbr": 1}}}]})",
         "One.json: a/b: Probe: Probe has no field \"numbr\""},
        {R"({"name": "a", "components": {"Probe": {"actions": [{"target": "#x"}]}}})",
         "One.json: a: Probe: actions[0].target: no object at \"#x\""},
        {R"({"name": "a", "components": {"Probe": {"other": "b"}}, "children": [{"name": "b"}]})", "no Probe at \"b\""},
        {R"({"name": "a", "components": {"Probe": {"asset": "Gone"}}})", "asset: no ProbeAsset at \"Gone\""},
        {R"({"name": "a", "rect": {"size": "big"}})", "One.json: a: rect: size: expected the fields of Vec2"},
        {R"({"template": "Loop"})", "Loop.json includes itself"},
    };
    for (const auto& [objects, message] : cases) {
        // A sound pair stands before each broken object, so that there would be something to leave
        // behind.
        SetScene(std::string(R"({"template": "Pair"}, )") + objects);
        EXPECT_THAT([] { Scenes::Load("One"); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
    EXPECT_EQ(Scenes::ObjectCount(), 0);
    // Not even the sound pair was created, so no callback runs before the whole scene has proved
    // readable.
    EXPECT_EQ(TakeCalls(), "");
}

}  // namespace
}  // namespace hearthline
