#include "platform/storage/Preferences.h"

#include "platform/storage/Settings.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

using PreferencesTest = RuntimeTest;

constexpr const char* kFile = "Preferences.json";

TEST_F(PreferencesTest, ValuesSurviveAKillAsOneFlatObject) {
    Preferences::SetInt("number", -4);
    Preferences::SetString("text", "a\"b");
    Restart();
    EXPECT_EQ(host.files.Read(kFile), R"({"number":-4,"text":"a\"b"})");
    EXPECT_EQ(Preferences::GetInt("number"), -4);
    EXPECT_EQ(Preferences::GetInt("text", 9), 9);
}

TEST_F(PreferencesTest, AFileCutShortIsSetAsideAndThePreviousGoodCopyIsUsed) {
    Preferences::SetInt("level", 1);
    Preferences::SetInt("level", 2);
    for (const char* broken : {R"({"level":)", "[]"}) {
        host.files.Write(kFile, broken);
        Restart();
        EXPECT_EQ(Preferences::GetInt("level"), 1);
    }
    EXPECT_EQ(host.files.Read("Preferences.json.unreadable"), R"({"level":)");
    EXPECT_EQ(host.files.Read("Preferences.json.unreadable2"), "[]");
}

TEST_F(PreferencesTest, AFailedWriteLeavesTheOldFileAndIsTriedAgain) {
    Preferences::SetInt("level", 1);
    host.files.failWrites = true;
    Preferences::SetInt("level", 2);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(host.files.Read(kFile), R"({"level":1})");
    EXPECT_GE(Logged(kFile), 1);

    host.files.failWrites = false;
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(host.files.Read(kFile), R"({"level":2})");
}

TEST_F(PreferencesTest, ThePlayersSettingsOverrideTheShippedOnesUnlessTheyAreBroken) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"timeScriptUrl": "http://localhost/now"})", "http://localhost/now"},
        {R"({"timeScriptUrl": 7})", ""},
        {"{", ""},
    };
    for (const auto& [text, expected] : cases) {
        host.files.Write("Settings.json", text);
        Restart();
        EXPECT_EQ(Settings::Text("timeScriptUrl"), expected) << text;
    }
}

TEST_F(PreferencesTest, UnknownSettingsAreLoggedInOneLineHoweverManyThereAre) {
    std::string text = R"({"timeScriptUrl": "http://localhost/now", "unknown\nfaked line": "")";
    for (int i = 1; i < 5000; ++i) text += fmt::format(R"(, "unknown{}": "")", i);
    host.files.Write("Settings.json", text + "}");

    EXPECT_EQ(Settings::Text("timeScriptUrl"), "http://localhost/now");
    EXPECT_EQ(Logged("Settings.json"), 1);
    EXPECT_EQ(Logged(R"(there is no setting "unknown\nfaked line", "unknown1", "unknown2" or 4997 more)"), 1);
}

}  // namespace
}  // namespace hearthline
