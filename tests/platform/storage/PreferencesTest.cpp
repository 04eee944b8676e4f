/*
 * Checks how key-value preferences and the player's settings file outlive kills, damaged files and
 * failed writes. The tests set values, put a text of their own in place of the file and restart
 * the runtime, so that what is read next comes from the store and not from memory. A refused file
 * is kept under another name while the previous good copy supplies the values, and the log is
 * checked along with them.
 */
#include "platform/storage/Preferences.h"

#include "platform/storage/Settings.h"
#include "support/RuntimeTest.h"

#include <cstddef>
#include <string>
#include <string_view>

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
    // The key exists but holds a string, so the caller's default, 9, is given instead of a
    // converted value.
    EXPECT_EQ(Preferences::GetInt("text", 9), 9);
}

TEST_F(PreferencesTest, AFileCutShortIsSetAsideAndThePreviousGoodCopyIsUsed) {
    Preferences::SetInt("level", 1);
    // The second write turns the first into the good copy: the file holds 2, the copy 1. Getting 1
    // below therefore shows that the copy was read.
    Preferences::SetInt("level", 2);
    // One text is cut short, the other is valid JSON but no object. The second round finds the
    // first unreadable name taken and gets a number at the end, so neither damaged text is lost.
    for (const char* broken : {R"({"level":)", "[]"}) {
        host.files.Write(kFile, broken);
        Restart();
        EXPECT_EQ(Preferences::GetInt("level"), 1);
    }
    EXPECT_EQ(host.files.Read("Preferences.json.unreadable"), R"({"level":)");
    EXPECT_EQ(host.files.Read("Preferences.json.unreadable2"), "[]");
}

/// A file whose level is 3, padded to this many keys, or else to this many bytes.
std::string PaddedFile(std::size_t keys, std::size_t bytes = 0) {
    std::string text = R"({"level":3)";
    // Counting starts at 1 because level is itself a key: 256 keys are level and k1 to k255.
    for (std::size_t key = 1; key < keys; ++key) text += fmt::format(R"(,"k{}":0)", key);
    const std::string_view valueStart = R"(,"text":")";
    const std::string_view end = R"("})";
    if (bytes > text.size() + valueStart.size() + end.size()) {
        text += valueStart;
        // At this point text already includes the start of the value, so only the end is still to
        // be allowed for. For 131072 bytes that is 131072 - 19 - 2 = 131051 letters.
        text.append(bytes - text.size() - end.size(), 'x');
        text += end;
    } else {
        text += '}';
    }
    return text;
}

TEST_F(PreferencesTest, AFileWithMoreKeysOrBytesThanTheGameWritesIsSetAsideAndThePreviousGoodCopyIsUsed) {
    Preferences::SetInt("level", 1);
    Preferences::SetInt("level", 2);
    const struct {
        std::string text;
        int level;
        const char* complaint;
    } cases[] = {
        {PaddedFile(Preferences::kMostKeys), 3, nullptr},
        {PaddedFile(Preferences::kMostKeys + 1), 1, "Cannot read Preferences.json: 257 keys, more than the 256"},
        {PaddedFile(1, Preferences::kMostBytes), 3, nullptr},
        {PaddedFile(1, Preferences::kMostBytes + 1), 1,
         "Cannot read Preferences.json: 131073 bytes, more than the 131072"},
    };
    int refused = 0;
    for (const auto& [text, level, complaint] : cases) {
        host.files.Write(kFile, text);
        Restart();
        EXPECT_EQ(Preferences::GetInt("level"), level) << text.size();
        if (!complaint) continue;

        EXPECT_EQ(Logged(complaint), 1);
        // The log is counted across the restarts, so this total also shows that the accepted files
        // drew no complaint.
        EXPECT_EQ(Logged("Cannot read Preferences.json"), ++refused);
        EXPECT_EQ(host.files.Read(refused == 1 ? "Preferences.json.unreadable" : "Preferences.json.unreadable2"), text);
    }
}

TEST_F(PreferencesTest, AFailedWriteLeavesTheOldFileAndIsTriedAgain) {
    Preferences::SetInt("level", 1);
    host.files.failWrites = true;
    Preferences::SetInt("level", 2);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(host.files.Read(kFile), R"({"level":1})");
    EXPECT_GE(Logged(kFile), 1);

    host.files.failWrites = false;
    // Nothing is set again here: the value 2 from the failed attempt must still be waiting to be
    // written.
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
    // The \n is a JSON escape that becomes a real line break once parsed, so the log must escape
    // it again to stay on one line. There are 5000 unknown names, the first and 1 to 4999; three
    // are named and 4997 counted.
    EXPECT_EQ(Logged(R"(there is no setting "unknown\nfaked line", "unknown1", "unknown2" or 4997 more)"), 1);
}

}  // namespace
}  // namespace hearthline
