#include "data/player/DataEvents.h"
#include "data/player/PlayerDataController.h"
#include "faults/HeldLog.h"
#include "faults/Player.h"
#include "faults/Rounds.h"
#include "faults/Tripwire.h"
#include "framework/events/EventAggregator.h"
#include "platform/core/Random.h"
#include "platform/outside/local/EventJournal.h"
#include "platform/reflect/Json.h"
#include "platform/storage/Storage.h"
#include "play/PlaySession.h"

#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <tuple>

namespace hearthline {
namespace {

namespace fs = std::filesystem;

/// What the last completed save held. None of it ever falls in the bot's play, so a kill between two of its
/// stores leaves it true.
struct Promised {
    std::atomic<int> level;
    std::atomic<int> gold;
    std::atomic<int> gems;
};

/// One player's data folder, and what the processes that played in it were told is saved.
class SavedPlayer {
public:
    SavedPlayer() {
        void* shared = mmap(nullptr, sizeof(Promised), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) throw PlayError("cannot share memory");
        _promised = new (shared) Promised();
    }

    ~SavedPlayer() { munmap(_promised, sizeof(Promised)); }
    SavedPlayer(const SavedPlayer&) = delete;
    SavedPlayer& operator=(const SavedPlayer&) = delete;

    const std::string& Folder() const { return _store.Folder(); }
    int Level() const { return _promised->level; }

    /// For a round that damages the last save on purpose, after which only its previous good copy can come back.
    void ForgetPromises() const {
        _promised->level = 0;
        _promised->gold = 0;
        _promised->gems = 0;
    }

    /// Plays and quits in a process of its own, which first calls `mishap`. True if that process was killed. With
    /// `killAfterLeaving`, it loses the focus instead of quitting and is killed that many seconds later.
    bool Play(std::uint64_t seed, double seconds, const std::function<void()>& mishap,
              std::optional<double> killAfterLeaving = std::nullopt) {
        // Every start is on a new day, with a gift to take and the daily files to replace.
        ++_day;
        const pid_t child = fork();
        if (child == 0) PlayAsChild(seed, seconds, mishap, killAfterLeaving);

        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child) throw PlayError("cannot start a process");
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
        if (status != 0) throw PlayError("the playing process failed");
        return false;
    }

    /// Starts on a copy of the files, so that the next mishap finds all that the last one left.
    void CheckNextStart() const {
        PlaySession session;
        fs::copy(Folder(), session.host.files.Folder());
        Start(session);
        CheckProgress(session);

        for (const fs::directory_entry& file : fs::directory_iterator(session.host.files.Folder())) {
            if (file.path().extension() == ".unreadable") throw PlayError(file.path().stem().string() + " was damaged");
        }
    }

private:
    void Start(PlaySession& session) const {
        session.host.now = session.host.now.AddDays(_day);
        session.Start();
    }

    void CheckProgress(PlaySession& session) const {
        Player::GetToRunningLevel(session);
        if (session.Exceptions() > 0) throw PlayError("a callback failed");

        const ReactivePlayerData& player = PlayerDataController::PlayerData();
        CheckKept("level", player.currentLevel.Value(), _promised->level);
        CheckKept("gold", player.gold.Value(), _promised->gold);
        CheckKept("gems", player.diamond.Value(), _promised->gems);
    }

    static void CheckKept(std::string_view what, int found, int saved) {
        if (found < saved) throw PlayError(fmt::format("{} {} was saved, but {} came back", what, saved, found));
    }

    void Promise(const ReactivePlayerData& player) const {
        _promised->level = player.currentLevel.Value() + (player.won ? 1 : 0);
        _promised->gold = player.gold.Value();
        _promised->gems = player.diamond.Value();
    }

    /// Takes what the file holds, since the record may have gone on while its text was being written.
    void NoteSave() const {
        const std::optional<std::string> text = Storage::Read(ReactivePlayerData::kFileName);
        if (!text) throw PlayError("a save was announced, but there is no file");
        Promise(FromJson<ReactivePlayerData>(*text));
    }

    bool IsAheadOfPromise(const ReactivePlayerData& player) const {
        return player.currentLevel.Value() + (player.won ? 1 : 0) > _promised->level ||
               player.gold.Value() > _promised->gold || player.diamond.Value() > _promised->gems;
    }

    /// A game that has lost the focus may be ended at any moment without another word, so all that was played is
    /// on the disk by then. It leaves while some of it is not, as a player who takes the gift and goes.
    [[noreturn]] void LeaveUntilKilled(PlaySession& session, double killAfter) const {
        constexpr double kForever = 1e6;
        constexpr double kPatience = 60;
        for (const double end = PlaySession::Seconds() + kPatience; PlaySession::Seconds() < end;) {
            if (IsAheadOfPromise(PlayerDataController::PlayerData())) break;
            Player::PlayOn(session, PlaySession::kFrame);
        }
        Runtime::Current().SetFocus(false);
        Promise(PlayerDataController::PlayerData());
        Tripwire::AfterWaiting(killAfter);
        session.Wait(kForever);
        throw PlayError("the process outlived its kill");
    }

    [[noreturn]] void PlayAsChild(std::uint64_t seed, double seconds, const std::function<void()>& mishap,
                                  std::optional<double> killAfterLeaving) const {
        const HeldLog log;
        // As the player's system starts the game, which must itself see to what a file-size limit sends it.
        std::signal(SIGXFSZ, SIG_DFL);
        try {
            PlaySession session(Folder());
            // As on the desktop, whose store syncs each file and writes on a thread of its own.
            session.host.files.durability = Durability::Synced;
            session.host.files.writesInBackground = true;
            session.host.seed = seed;
            mishap();
            Start(session);
            PlayerDataController::EventAggregator().GetEvent<PlayerDataChangedEvent>().Subscribe(
                [this] { NoteSave(); });

            CheckProgress(session);
            Player::PlayOn(session, seconds);
            if (killAfterLeaving) LeaveUntilKilled(session, *killAfterLeaving);
            PlaySession::Quit();
            if (session.Exceptions() > 0) throw PlayError("a callback failed");
            std::_Exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n%s", error.what(), log.LastLines().c_str());
            std::_Exit(EXIT_FAILURE);
        }
    }

    HeadlessStore _store{""};
    Promised* _promised = nullptr;
    int _day = 0;
};

/// No file can grow past this size: a write puts down what fits, and then fails.
void LimitFileSize(rlim_t bytes) {
    const rlimit limit{bytes, bytes};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw PlayError("cannot limit the size of files");
}

/// Makes permissions hold for this process, even if it is the administrator's.
void GiveUpRightToWriteAnywhere() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, rights);
    rights[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    if (syscall(SYS_capset, &header, rights) != 0) throw PlayError("cannot give up a right");
}

/// A line that was cut short would spoil the next one as well.
void CheckJournalEndsWithLine(const std::string& folder) {
    DiskStore files(folder, Durability::Cached);
    const bool hasLines = files.Size(EventJournal::kFileName) > 0U;
    if (hasLines && !files.Read(EventJournal::kFileName).ends_with('\n')) throw PlayError("an event was cut short");
}

constexpr std::string_view kUsersText = "the user's own";

/// Every draft and backup that the game makes.
constexpr const char* kDraftsAndBackups[] = {
    "PlayerData.json.tmp",       "PlayerData.json.bak",       "Preferences.json.tmp",
    "Preferences.json.bak",      "PlayerDailyData.json.tmp",  "PlayerDailyData.json.bak",
    "PlayerWeeklyData.json.tmp", "PlayerWeeklyData.json.bak", "Notifications.json.tmp",
};

/// Links to a file of the user's where the game makes its drafts, its backups and its journal, symbolic or hard as
/// `seed` decides; a device or a pipe in the place of one of its files; and a directory, with something in it, in
/// the place of a draft or a backup, whose name it gives.
std::string Plant(const std::string& folder, const fs::path& usersFile, std::uint64_t seed) {
    constexpr const char* kEndless[] = {"PlayerData.json", "Preferences.json", "PlayerData.json.bak",
                                        "Preferences.json.bak", "Settings.json"};
    std::vector<std::string> linked(std::begin(kDraftsAndBackups), std::end(kDraftsAndBackups));
    linked.emplace_back(EventJournal::kFileName);
    std::ofstream(usersFile) << kUsersText;
    const bool isHard = seed / 2 % 2 == 1;
    for (const std::string& name : linked) {
        fs::remove(fs::path(folder) / name);
        isHard ? fs::create_hard_link(usersFile, fs::path(folder) / name)
               : fs::create_symlink(usersFile, fs::path(folder) / name);
    }

    const fs::path endless = fs::path(folder) / kEndless[seed / 2 % std::size(kEndless)];
    fs::remove(endless);
    if (seed % 2 == 0) {
        fs::create_symlink("/dev/zero", endless);
    } else if (mkfifo(endless.c_str(), 0600) != 0) {
        throw PlayError("cannot make a pipe");
    }

    const fs::path blocked = fs::path(folder) / kDraftsAndBackups[seed % std::size(kDraftsAndBackups)];
    fs::remove(blocked);
    fs::create_directory(blocked);
    std::ofstream(blocked / "mine") << kUsersText;
    return blocked.filename();
}

/// A regular file's inode and the time of its last change, since a new file may be given an inode that was freed.
using Version = std::tuple<ino_t, time_t, long>;

std::optional<Version> VersionOf(const fs::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return Version{status.st_ino, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

/// The file whose draft or backup has this name.
fs::path FileOf(const std::string& folder, const std::string& draftOrBackup) {
    return fs::path(folder) / fs::path(draftOrBackup).stem();
}

/// Each play of the trial saves these, since each starts on a new day and takes the gift.
bool IsSavedInEveryPlay(const fs::path& file) {
    const std::string name = file.filename();
    return name == ReactivePlayerData::kFileName || name == "Preferences.json" ||
           name == ReactivePlayerDailyData::kFileName;
}

/// A save lands whatever stood in the place of its draft or its backup, and its good copy lands beside it.
void CheckSavedPast(const std::string& folder, const std::string& blocked, const std::optional<Version>& before) {
    const fs::path file = FileOf(folder, blocked);
    const std::optional<Version> after = VersionOf(file);
    const bool isSaved = after && after != before;
    if (!isSaved && IsSavedInEveryPlay(file)) throw PlayError(fmt::format("a directory {} stopped its saves", blocked));
    if (isSaved && fs::path(blocked).extension() == ".bak" && !VersionOf(fs::path(folder) / blocked)) {
        throw PlayError(fmt::format("a directory {} kept the good copy from being saved", blocked));
    }
}

/// Checks that the user's file is whole, and clears what was planted and what the game set aside of it.
void CheckAndClearPlanted(const std::string& folder, const fs::path& usersFile) {
    std::ifstream read(usersFile);
    if (std::string(std::istreambuf_iterator<char>(read), {}) != kUsersText) {
        throw PlayError("a file outside the data folder was written");
    }
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        if (!fs::is_directory(file.symlink_status())) {
            const bool isUsers = fs::is_regular_file(file.symlink_status()) && fs::equivalent(file, usersFile);
            if (isUsers || !fs::is_regular_file(file.symlink_status())) fs::remove(file);
            continue;
        }
        std::ifstream kept(file.path() / "mine");
        if (std::string(std::istreambuf_iterator<char>(kept), {}) != kUsersText) {
            throw PlayError(file.path().filename().string() + " lost what it held");
        }
        fs::remove_all(file);
    }
    fs::remove(usersFile);
}

void SetWritable(const std::string& folder, bool isWritable) {
    const fs::perm_options change = isWritable ? fs::perm_options::add : fs::perm_options::remove;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        fs::permissions(file, fs::perms::owner_write, change);
    }
    fs::permissions(folder, fs::perms::owner_write, change);
}

}  // namespace

std::string TryKills(const TrialPlan& plan) {
    constexpr int kRoundsForPlayer = 20;
    constexpr float kLongestLife = 0.4F;
    constexpr int kMostFileChanges = 120;
    constexpr double kUntilKilled = 1e6;
    constexpr float kLongestPlayBeforeLeaving = 20;
    constexpr double kKillsAfterLeaving[] = {0, 0.005, 0.02};

    std::optional<SavedPlayer> player;
    int killsInChanges = 0;
    int killsAfterLeaving[std::size(kKillsAfterLeaving)] = {};
    int highestLevel = 0;
    ForEachRound(plan, [&](std::uint64_t seed) {
        if (!player || seed % kRoundsForPlayer == 1) player.emplace();

        RandomGenerator dice(seed);
        const bool isInChange = seed % 2 == 1;
        const bool isAfterLeaving = seed % 4 == 0;
        bool wasKilled = false;
        if (isAfterLeaving) {
            const std::size_t delay = seed / 4 % std::size(kKillsAfterLeaving);
            wasKilled = player->Play(
                seed, dice.Range(0.0F, kLongestPlayBeforeLeaving), [] {}, kKillsAfterLeaving[delay]);
            ++killsAfterLeaving[delay];
        } else {
            wasKilled = player->Play(seed, kUntilKilled, [&] {
                if (!isInChange) return Tripwire::AfterComputing(dice.Range(0.0F, kLongestLife));
                const int changesBefore = dice.Next(kMostFileChanges);
                Tripwire::InFileChange(changesBefore, dice.NextBits());
            });
        }
        if (!wasKilled) throw PlayError("the process outlived its kill");

        player->CheckNextStart();
        killsInChanges += isInChange ? 1 : 0;
        highestLevel = std::max(highestLevel, player->Level());
    });
    return fmt::format(
        "{} kills, {} of them inside a write or a renaming, {} after the focus was lost ({}, {} and {} at 0, 5 and "
        "20 ms); up to {} levels saved by one player",
        plan.rounds, killsInChanges, killsAfterLeaving[0] + killsAfterLeaving[1] + killsAfterLeaving[2],
        killsAfterLeaving[0], killsAfterLeaving[1], killsAfterLeaving[2], highestLevel);
}

std::string TryBadDisks(const TrialPlan& plan) {
    // A little more than the player's record needs, so that some writes succeed among those that fail.
    constexpr int kMostRoom = 900;

    ForEachRound(plan, [&](std::uint64_t seed) {
        SavedPlayer player;
        const bool isReturning = seed % 2 == 1;
        if (isReturning) player.Play(seed, plan.seconds, [] {});

        SetWritable(player.Folder(), false);
        const int levelBefore = player.Level();
        player.Play(seed, plan.seconds, GiveUpRightToWriteAnywhere);
        SetWritable(player.Folder(), true);
        if (player.Level() != levelBefore) throw PlayError("a save in a read-only folder was reported as done");
        player.CheckNextStart();

        for (const int room : {0, RandomGenerator(seed).Next(kMostRoom)}) {
            player.Play(seed, plan.seconds, [room] { LimitFileSize(room); });
            CheckJournalEndsWithLine(player.Folder());
            player.CheckNextStart();
        }

        const fs::path usersFile = player.Folder() + "-users-file";
        const std::string blocked = Plant(player.Folder(), usersFile, seed);
        const std::optional<Version> before = VersionOf(FileOf(player.Folder(), blocked));
        player.ForgetPromises();
        player.Play(seed, plan.seconds, [] {});
        CheckSavedPast(player.Folder(), blocked, before);
        CheckAndClearPlanted(player.Folder(), usersFile);
        player.CheckNextStart();
    });
    return fmt::format(
        "{} runs in a read-only folder, {} on a full disk, {} among planted links, endless files and directories",
        plan.rounds, 2 * plan.rounds, plan.rounds);
}

}  // namespace hearthline
