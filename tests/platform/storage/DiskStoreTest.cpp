/*
 * Tests the store on a real folder, with real links, pipes, directories and limits in place of its
 * files. Preferences are saved through a draft (.tmp) and keep the previous good copy (.bak),
 * which is read when the main file is damaged. Most tests save two levels, so that file and copy
 * differ, put something in the way, and call Restart so that the next read comes from disk. The
 * event journal is a single growing file with rules of its own about links and free room. The last
 * test lowers a limit of the whole process and therefore runs in a child.
 */
#include "platform/outside/local/EventJournal.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/storage/Storage.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace hearthline {
namespace {

namespace fs = std::filesystem;

class DiskStoreTest : public RuntimeTest {
protected:
    fs::path PathOf(const std::string& name) const { return fs::path(host.files.Folder()) / name; }

    /// Puts something other than a file of the game's in the place of one: a pipe, a directory that holds a file,
    /// a file too large to read that holds level 2, or else a link to the path that `kind` names.
    void Plant(const std::string& name, const std::string& kind) const {
        fs::create_directories(host.files.Folder());
        // Whatever has the name must go first, as neither a pipe nor a link can be made over it. A
        // link is removed without touching its target.
        fs::remove_all(PathOf(name));
        if (kind == "fifo") {
            ASSERT_EQ(mkfifo(PathOf(name).c_str(), 0600), 0);
        } else if (kind == "directory") {
            fs::create_directory(PathOf(name));
            std::ofstream(PathOf(name) / "mine") << "mine";
        } else if (kind == "too large") {
            // The text is valid JSON and holds a level, so only its size can make it count as
            // damaged.
            std::ofstream(PathOf(name)) << R"({"level":2,"more":")" << std::string(FileStore::kMostBytes, ' ')
                                        << R"("})";
        } else {
            fs::create_symlink(kind, PathOf(name));
        }
    }

    /// A file of the user's beside the data folder.
    fs::path MakeOutsideFile() const {
        const fs::path path =
            fs::path(host.files.Folder()).parent_path() / (fs::path(host.files.Folder()).filename().string() + "-mine");
        std::ofstream(path) << "mine";
        return path;
    }
};

TEST_F(DiskStoreTest, WhatIsNoRegularFileOrTooLargeIsReadAsDamagedAndNeverWithoutEnd) {
    struct Case {
        const char* name;
        const char* kind;
        int level;
    };
    // The previous good copy holds level 1, the file level 2.
    const Case cases[] = {
        {"Preferences.json", "/dev/zero", 1},
        {"Preferences.json", "fifo", 1},
        {"Preferences.json", "too large", 1},
        // Not to be taken for no file, after which the good copy would be written over by a new record.
        {"Preferences.json", "/nowhere/at/all", 1},
        {"Preferences.json.bak", "/dev/zero", 2},
    };
    for (const Case& entry : cases) {
        Preferences::SetInt("level", 1);
        // The second save moves level 1 into the .bak copy, so the level read later tells which of
        // the two files was used.
        Preferences::SetInt("level", 2);
        Plant(entry.name, entry.kind);
        Restart();

        EXPECT_EQ(Preferences::GetInt("level"), entry.level) << entry.name << " " << entry.kind;
        Preferences::SetInt("level", 3);
        // symlink_status looks at the name itself, where status would follow a link and judge its
        // target. The save must have replaced what was planted.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(PathOf("Preferences.json"))));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(PathOf("Preferences.json.bak"))));
        for (const auto& file : fs::directory_iterator(host.files.Folder())) fs::remove(file);
        Restart();
    }
    // Four of the five cases plant something in place of the main file.
    EXPECT_GE(Logged("Cannot read Preferences.json"), 4);

    Plant("Settings.json", "/dev/zero");
    EXPECT_EQ(Settings::Text("timeScriptUrl"), "");
    EXPECT_GE(Logged("Settings.json"), 1);
}

TEST_F(DiskStoreTest, SavesFollowNoLinkPlantedInTheDataFolderSymbolicOrHard) {
    const fs::path mine = MakeOutsideFile();
    for (const bool isHard : {false, true}) {
        for (const char* name : {"Preferences.json.tmp", "Preferences.json.bak", "Events.jsonl"}) {
            // Clears what the round before left under this name, since a link cannot be made over
            // an existing file.
            fs::remove(PathOf(name));
            isHard ? fs::create_hard_link(mine, PathOf(name)) : fs::create_symlink(mine, PathOf(name));
        }

        Preferences::SetInt("level", 1);
        Preferences::SetInt("level", 2);
        EventJournal::Write("engine", "started", {});

        std::ifstream read(mine);
        // Had any of the three writes gone through its link, this file would hold their text now.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(read), {}), "mine") << isHard;
        EXPECT_EQ(host.files.Read("Preferences.json"), R"({"level":2})");
        EXPECT_EQ(host.files.Read("Preferences.json.bak"), R"({"level":1})");
        // The draft is gone after a save, and so is the link that was planted under its name.
        EXPECT_FALSE(fs::exists(fs::symlink_status(PathOf("Preferences.json.tmp"))));
        // The journal goes on in a file of its own.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(PathOf("Events.jsonl")))) << isHard;
        EXPECT_NE(host.files.Read("Events.jsonl").find("started"), std::string::npos) << isHard;
        Preferences::Remove("level");
    }
    fs::remove(mine);
}

TEST_F(DiskStoreTest, ADirectoryInADraftsOrABackupsPlaceIsSetAsideAndTheSaveLands) {
    for (const char* name : {"Preferences.json.tmp", "Preferences.json.bak"}) {
        Plant(name, "directory");
        Preferences::SetInt("level", 1);
        Preferences::SetInt("level", 2);
        Restart();

        // Level 2 shows that the second save landed, and level 1 in the .bak copy that the backup
        // was made as well.
        EXPECT_EQ(Preferences::GetInt("level"), 2) << name;
        EXPECT_EQ(host.files.Read("Preferences.json.bak"), R"({"level":1})") << name;
        // The directory is moved with its contents and not emptied, for it may be the user's.
        const fs::path aside = PathOf(std::string(name) + ".unreadable") / "mine";
        EXPECT_TRUE(fs::exists(aside)) << name;
        EXPECT_GE(Logged(std::string(name) + " was in the way"), 1);
        // The directory set aside is not empty, so remove alone would fail here.
        for (const auto& file : fs::directory_iterator(host.files.Folder())) fs::remove_all(file);
        Restart();
    }
}

TEST_F(DiskStoreTest, OnlyTheNewestSetAsideCopiesOfADamagedFileAreKept) {
    const auto damagedStart = [&](const std::string& text) {
        host.files.Write("Preferences.json", text);
        Restart();
        // The value does not matter. Asking for it makes the store read the damaged file and set
        // it aside.
        Preferences::GetInt("level");
    };
    const auto aside = [&](int number) {
        const std::string name = FileStore::AsideName("Preferences.json", number);
        // An absent copy counts as empty text, so one comparison covers both what is kept and what
        // is gone.
        return host.files.Size(name) ? host.files.Read(name) : "";
    };

    for (const char* text : {"damaged 1", "damaged 2", "damaged 3", "damaged 4", "damaged 5"}) damagedStart(text);
    // Three copies are kept, number 1 being the oldest. The fourth and the fifth damaged file each
    // push one out and move the rest down, so 3, 4 and 5 remain.
    EXPECT_EQ(aside(1), "damaged 3");
    EXPECT_EQ(aside(2), "damaged 4");
    EXPECT_EQ(aside(3), "damaged 5");
    EXPECT_EQ(aside(4), "");
    EXPECT_EQ(Logged("Preferences.json.unreadable was removed, the oldest set-aside copy of Preferences.json"), 2);

    // As a pile that an earlier version left.
    for (int number = 4; number <= 6; ++number)
        host.files.Write(FileStore::AsideName("Preferences.json", number), "old");
    damagedStart("damaged 6");
    // Six copies and the new one make seven, of which the four oldest go. That leaves two of the
    // "old" ones and "damaged 6".
    EXPECT_EQ(aside(1), "old");
    EXPECT_EQ(aside(3), "damaged 6");
    EXPECT_EQ(aside(4), "");
    EXPECT_EQ(Logged("The 4 oldest set-aside copies of Preferences.json were removed"), 1);

    // What is not the game's own is never removed, and the save still lands.
    Plant(FileStore::AsideName("Preferences.json", 1), "directory");
    damagedStart("damaged 7");
    EXPECT_TRUE(fs::exists(PathOf("Preferences.json.unreadable") / "mine"));
    // The directory keeps number 1, and the new copy takes the next free number, even though that
    // makes four.
    EXPECT_EQ(aside(4), "damaged 7");
    Preferences::SetInt("level", 2);
    EXPECT_EQ(host.files.Read("Preferences.json"), R"({"level":2})");
}

TEST_F(DiskStoreTest, AJournalWithASecondNameGoesOnInAFileOfItsOwnAndLeavesTheSnapshotsCopyAsItWas) {
    const fs::path snapshots = MakeOutsideFile().replace_extension(".snapshots");
    fs::create_directories(snapshots);
    const char* const events[] = {"first", "second", "third"};
    std::vector<std::string> held;
    for (const char* event : events) {
        EventJournal::Write("engine", event, {});
        // As a backup that keeps each file of the folder under a second name.
        fs::create_hard_link(PathOf(EventJournal::kFileName), snapshots / event);
        // What the journal holds at this moment, and so what the snapshot must still hold at the
        // end.
        held.push_back(host.files.Read(EventJournal::kFileName));
        Restart();
    }
    EventJournal::Write("engine", "fourth", {});

    const std::string journal = host.files.Read(EventJournal::kFileName);
    // The new file begins with all that the old one held, so the journal loses nothing by the
    // change.
    for (const char* event : {"first", "second", "third", "fourth"}) EXPECT_THAT(journal, testing::HasSubstr(event));
    EXPECT_EQ(fs::hard_link_count(PathOf(EventJournal::kFileName)), 1U);
    // A journal with a second name is not treated as damaged, so nothing is set aside.
    EXPECT_FALSE(host.files.Size(FileStore::AsideName(EventJournal::kFileName, 1)));
    for (std::size_t i = 0; i < held.size(); ++i) {
        std::ifstream kept(snapshots / events[i]);
        // An append in place would have changed the snapshot too, as both names lead to the same
        // file.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), held[i]) << events[i];
    }
    fs::remove_all(snapshots);
}

TEST_F(DiskStoreTest, OnANearlyFullDiskTheJournalLeavesTheLastRoomToTheSaves) {
    // 8192 bytes, little enough that the journal gives way from its first event.
    constexpr size_t kFree = size_t{8} << 10U;
    host.files.SetFreeBytes(kFree);
    for (int game = 0; game < 300; ++game) {
        EventJournal::Write("analytics", "level_end", {{"level", game}, {"result", "win"}});
        Preferences::SetInt("level", game + 1);
    }
    EXPECT_FALSE(host.files.Size(EventJournal::kFileName));
    // All 300 saves went through, each replacing the one before.
    EXPECT_EQ(host.files.Read("Preferences.json"), R"({"level":300})");
    // One message for the whole run, not one for each of the 300 events.
    EXPECT_EQ(Logged("The event journal stops"), 1);

    host.files.SetFreeBytes(std::nullopt);
    // Once there is room the journal goes on by itself, without a restart.
    EventJournal::Write("engine", "room", {});
    EXPECT_THAT(host.files.Read(EventJournal::kFileName), testing::HasSubstr("room"));
}

/// Exits with 0 if the write past the limit failed and left the old file whole.
[[noreturn]] void WritePastAFileSizeLimit(const std::string& folder) {
    // As the player's system starts the game: with the signal's default, which ends the process.
    std::signal(SIGXFSZ, SIG_DFL);
    DiskStore files(folder, Durability::Synced);
    files.Write("PlayerData.json", "old");
    files.Append("Events.jsonl", "one\n");

    // Both first texts fit in 16 bytes, while the long text of 32 cannot.
    constexpr rlim_t kRoom = 16;
    const rlimit limit{kRoom, kRoom};
    // Exit code 2 keeps a limit that could not be set apart from a failed test, which gives 1.
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(2);

    int failures = 0;
    const std::string longText(2 * kRoom, 'x');
    try {
        files.Write("PlayerData.json", longText);
    } catch (const StorageError&) {
        ++failures;
    }
    try {
        // Part of this would still fit after the four bytes of "one\n", so the store has to take
        // back whatever it wrote before the limit.
        files.Append("Events.jsonl", longText);
    } catch (const StorageError&) {
        ++failures;
    }
    const bool isWhole = files.Read("PlayerData.json") == "old" && files.Read("Events.jsonl") == "one\n";
    // _Exit skips the exit handlers and destructors that the child has inherited from the test
    // process.
    std::_Exit(failures == 2 && isWhole ? 0 : 1);
}

TEST_F(DiskStoreTest, AFileSizeLimitFailsTheWriteLikeAFullDisk) {
    // The limit holds for a whole process and its upper bound is lowered too, so setting it here
    // would hamper every later test.
    const pid_t child = fork();
    if (child == 0) WritePastAFileSizeLimit(host.files.Folder());

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by the signal has no exit code, so this is asked before the code is compared.
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace hearthline
