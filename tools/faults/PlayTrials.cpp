/*
 * Two trials play whole games under random tapping and under a clock that jumps. The seed settles
 * the screen or the date, the starting level and the random choices, so a round can be played
 * again from its seed alone. Both trials write a save before the first start, and later start the
 * same session again to see that what was stored can still be played.
 */
#include "data/player/PlayerDataController.h"
#include "faults/Player.h"
#include "faults/Rounds.h"
#include "framework/helpers/Dates.h"
#include "platform/core/Random.h"
#include "play/Monkey.h"
#include "play/PlaySession.h"

namespace hearthline {
namespace {

constexpr double kHour = 60 * 60;
constexpr double kDay = 24 * kHour;
constexpr double kYear = 365 * kDay;

/// The tutorial, the booster's lesson, the level before the rate-us popup, and the other lessons.
constexpr int kSpecialLevels[] = {0, 3, 9, 1, 2};
/// Past the campaign's end, where it starts over.
constexpr int kLevelsTried = 120;
constexpr glm::ivec2 kScreens[] = {{540, 960}, {1080, 2400}, {768, 1024}, {960, 540}};

// The array is taken by reference so that its length is deduced. The turn wraps round: turn 7 of
// five choices gives index 2.
template <class T, std::size_t Count>
T InTurn(const T (&choices)[Count], std::uint64_t turn) {
    return choices[turn % Count];
}

/// Every other round starts on a level that has something special.
int StartingLevel(std::uint64_t seed) {
    // Even seeds are halved to walk the special levels in order: 0, 2, 4, 6 and 8 give levels 0,
    // 3, 9, 1 and 2, and 10 gives 0 again.
    return seed % 2 == 0 ? InTurn(kSpecialLevels, seed / 2) : RandomGenerator(seed).Next(kLevelsTried);
}

/// A time shortly before something turns over.
DateTime EveOfTurn(std::uint64_t seed) {
    constexpr double kSecondsLeft = 8;
    const DateTime turns[] = {
        {2027, 3, 3},
        {2028, 1, 1},
        {2028, 2, 29},
        {2029, 1, 1},
        {2038, 1, 19, 3, 14, 8},
        {1970, 1, 1},
        {9999, 12, 31, 23, 59, 59},
    };
    // Seed 4, for example, gives 03:14:00 on 19 January 2038, eight seconds before a signed 32-bit
    // count of seconds since 1970 overflows.
    return InTurn(turns, seed).AddSeconds(-kSecondsLeft);
}

void SilenceServers(PlaySession& session) {
    const std::string url = "http://silent.invalid/";
    session.host.files.Write("Settings.json",
                             fmt::format(R"({{"timeScriptUrl": "{0}", "remoteConfigUrl": "{0}"}})", url));
    session.host.answers[url] = std::nullopt;
}

void JumpAndCheck(PlaySession& session, double jump) {
    const int gems = PlayerDataController::PlayerData().diamond.Value();
    const int level = PlayerDataController::PlayerData().currentLevel.Value();
    Player::GetToRunningLevel(session);

    // The clock moves before the focus goes and comes back, and by then the game must have taken
    // up the new date.
    session.host.now = session.host.now.AddSeconds(jump);
    session.SetFocus(false);
    session.SetFocus(true);

    // The stored day is compared with the clock's day and not with the one before the jump. An
    // hour's jump within the same day therefore passes, and a jump backwards is held to the same
    // rule.
    if (PlayerDataController::LastEpochDate() != QuorlExtensions::GetEpochDate()) {
        throw PlayError("the day did not change on " + session.host.now.ToText());
    }
    const ReactivePlayerData& player = PlayerDataController::PlayerData();
    // Play before the jump may add gems or levels, so a gain is fine and just a loss fails.
    if (player.diamond.Value() < gems || player.currentLevel.Value() < level) throw PlayError("progress was lost");
}

}  // namespace

std::string TryMonkey(const TrialPlan& plan) {
    int levelsWon = 0;
    ForEachRound(plan, [&](std::uint64_t seed) {
        PlaySession session;
        session.host.seed = seed;
        // The seed's parity already picks the kind of level. Halving it here gives both kinds each
        // screen: seeds 0 and 1 share the first, 2 and 3 the second.
        session.host.screenSize = InTurn(kScreens, seed / 2);
        Player::SaveAtLevel(session.host, StartingLevel(seed));

        // The second start finds whatever a kill left of the first.
        for (int start = 0; start < 2; ++start) {
            session.Start();
            RunMonkey(session, plan.seconds / 2);
            // When the seed is a multiple of 3, the first run gets no proof, so the second start
            // meets the state just as random play left it.
            if (start == 1 || seed % 3 != 0) Player::ProvePlayable(session);
        }
        // StartingLevel depends on the seed alone, so asking again gives the level that was saved.
        levelsWon += PlayerDataController::PlayerData().currentLevel.Value() - StartingLevel(seed);
    });
    return fmt::format("{} rounds, {:.2f} hours of random play, {} levels won", plan.rounds,
                       plan.rounds * plan.seconds / kHour, levelsWon);
}

std::string TryClock(const TrialPlan& plan) {
    constexpr double kJumps[] = {-kHour, kDay, -kDay, kHour, -kYear, 7 * kDay, 30 * kYear, -3000 * kYear};
    constexpr int kJumpsInRound = 3;

    ForEachRound(plan, [&](std::uint64_t seed) {
        PlaySession session;
        session.host.seed = seed;
        session.host.now = EveOfTurn(seed);
        SilenceServers(session);
        Player::SaveAtLevel(session.host, StartingLevel(seed));
        session.Start();

        RandomGenerator dice(seed);
        for (int jump = 0; jump < kJumpsInRound; ++jump) {
            Player::PlayOn(session, plan.seconds / kJumpsInRound);
            JumpAndCheck(session, InTurn(kJumps, dice.NextBits()));
        }
        Player::ProvePlayable(session);

        // The clock stays where the jumps left it, so the save has to load under that date too.
        session.Start();
        Player::ProvePlayable(session);
    });
    return fmt::format("{} rounds, {} jumps of the clock", plan.rounds, plan.rounds * kJumpsInRound);
}

}  // namespace hearthline
