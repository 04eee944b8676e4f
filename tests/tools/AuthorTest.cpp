/*
 * Drives the command-line editor of scene and asset files from end to end: a JSON text is written
 * to a file, `Author::Run` executes one command on it, and the file is read back. Exact string
 * comparisons hold the untouched text to its layout, while parsed comparisons check content alone.
 * Failing commands must throw and leave the file as it was. The last test calls the text patcher
 * directly, with no runtime around it.
 */
#include "author/Author.h"

#include "author/TextPatch.h"
#include "platform/core/Errors.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace hearthline {
namespace {

using testing::HasSubstr;

class AuthorTest : public RuntimeTest {
protected:
    /// Runs a command on a file with this text, and gives the file's text afterwards.
    std::string Edit(const std::string& text, const std::string& object, const std::string& command,
                     std::vector<std::string> arguments = {}) {
        // The same file is overwritten by each call, so nothing in it carries over from one run to
        // the next. When `Run` throws, nothing is returned and the caller has to read the file
        // itself.
        host.files.Write("Edited.json", text);
        const std::string& folder = host.files.Folder();
        Author::Run({folder + "/Edited.json", object, command, std::move(arguments), folder});
        return host.files.Read("Edited.json");
    }
};

TEST_F(AuthorTest, ListsCommandsUnderTheClassThatDeclaresThem) {
    // The leading line break proves that the class name starts a line. The `SortingOrder` line is
    // matched up to its closing line break, so a command added to or dropped from that class fails
    // here, while `BaseButton` may list more after `Rename`.
    EXPECT_THAT(Author::ListCommands(), HasSubstr("\nBaseButton: Rename"));
    EXPECT_THAT(Author::ListCommands(), HasSubstr("\nSortingOrder: Apply, ApplyOther(int), Apply0\n"));
}

TEST_F(AuthorTest, AnAssetKeepsItsLayoutAndGainsOnlyWhatTheCommandChanged) {
    // The first house gains the field behind its last member; in the second only the 5 becomes 20,
    // with the wide gap before it kept. `4.50` must not turn into `4.5`, which is what writing the
    // parsed number out again would give.
    EXPECT_EQ(Edit(R"({ "class":"LevelDatabase", "levels": [{"houses": [
                  {"color": 1,   "humanSpeed": 4.50},
                  {"amountAttackByQuantity": [10,   5]}]}]})",
                   "", "Test"),
              R"({ "class":"LevelDatabase", "levels": [{"houses": [
                  {"color": 1,   "humanSpeed": 4.50, "amountAttackByQuantity": [10, 20]},
                  {"amountAttackByQuantity": [10,   20]}]}]})");
}

TEST_F(AuthorTest, AChangeInsideAnIncludedTemplateBecomesAnOverride) {
    // The changed renderer exists only in the included asset. The edited file must therefore
    // record the new `sortingOrder` under `overrides`, keyed by the object's name, and must not
    // copy the template's content.
    host.assets["Inner.json"] = R"({"children": [{"name": "Sprite", "components": {"SpriteRenderer": {},
        "SortingOrder": {"Others": [{"Offset": 3, "TargetRenderers": ["."]}]}}}]})";
    EXPECT_EQ(Edit(R"({"objects": [{"name": "Root", "template": "Inner"}]})", "Sprite", "ApplyOther", {"0"}),
              R"({"objects": [{"name": "Root", "template": "Inner", )"
              R"("overrides": {"Sprite": {"components": {"SpriteRenderer": {"sortingOrder": 3}}}}}]})");
}

TEST_F(AuthorTest, ObjectsAndReferencesThatACommandMakesAreSaved) {
    const std::string text = Edit(R"({"name": "Score", "rect": {},
        "components": {"MyCustomText": {"fontData": "Fonts/Digits", "testNumber": 42}}})",
                                  "", "Test");
    const Json saved = ParseJson(text);
    EXPECT_EQ(saved["components"]["MyCustomText"]["chars"], Json({"char 0", "char 1"}));
    // The number 42 is shown by one child per digit, so the second child carries the sprite of the
    // digit 2. It is saved as a resource path, not as an object.
    EXPECT_EQ(saved["children"][1]["components"]["Image"]["sprite"], "Sprites/Digits/2");
}

TEST_F(AuthorTest, AHousesSettingCanBeCopiedInOneRunAndPastedInTheNext) {
    Edit(R"({"template": "Templates/Board/House", "components": {"HouseView": {"houseData": {"maxQuantity": 77}}}})",
         "", "CopySetting");
    // The restart drops what the runtime held in memory, and the second `Edit` overwrites the
    // file, so 77 can only arrive through something the first run stored.
    Restart();
    const Json saved = ParseJson(Edit(R"({"template": "Templates/Board/House"})", "", "PasteSetting"));
    EXPECT_EQ(saved["components"]["HouseView"]["houseData"]["maxQuantity"], 77);
}

TEST_F(AuthorTest, AnAssetThatACommandReturnsIsSavedToo) {
    // The changed asset is a second file beside the edited one, so it must exist before the
    // command runs, and the text `Edit` returns is of no interest.
    host.files.Write("LevelGroup.json", "{}");
    Edit(R"({"components": {"LevelReader": {}}})", "", "Test");
    EXPECT_EQ(ParseJson(host.files.Read("LevelGroup.json"))["Levels2"].size(), 2U);
}

TEST_F(AuthorTest, WhateverGoesWrongIsNamedAndLeavesTheFileAsItWas) {
    const std::string text = R"({"name": "A", "components": {"SortingOrder": {}, "BoxCollider": {}}})";
    // Each row holds an object, a command and a part of the expected message. `A:BoxCollider`
    // narrows the search to one component. `Apply0` is found and started but fails inside, since
    // the component has no entry 0, so an error halfway through must not reach the file either.
    const std::array<const char*, 3> cases[] = {
        {"B", "Apply", "there is no object B"},
        {"A", "Nothing", "no component of A has a command Nothing"},
        {"A:BoxCollider", "Apply", "BoxCollider has no command Apply"},
        {"A", "ApplyOther", "takes 1 arguments"},
        {"A", "Apply0", "Index 0 is outside"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { Edit(text, row[0], row[1]); }, testing::ThrowsMessage<Error>(HasSubstr(row[2])));
        EXPECT_EQ(host.files.Read("Edited.json"), text);
    }
    EXPECT_THROW(Author::Run({"Missing.json", "", "Test"}), ArgumentError);
}

TEST(TextPatch, AddsToATallObjectOnALineOfItsOwn) {
    // The string value contains a comma, a bracket and an escaped quote, which must not be taken
    // for the end of a value. The array shrinks to `[1]`, and the new member copies the
    // indentation of its neighbours.
    EXPECT_EQ(
        PatchJsonText("{\n  \"a\": \"x,]\\\"\",\n  \"b\": [1, 2]\n}\n", ParseJson(R"({"a":"x,]\"","b":[1],"c":{}})")),
        "{\n  \"a\": \"x,]\\\"\",\n  \"b\": [1],\n  \"c\": {}\n}\n");
}

}  // namespace
}  // namespace hearthline
