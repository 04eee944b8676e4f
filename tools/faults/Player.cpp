/*
 * Plays the game as a person would, by tapping named buttons and letting the bot play in between.
 * Most steps go through Insist, which repeats an attempt until it works or the patience runs out,
 * and then throws with the state of the game. GetToRunningLevel is the base of the rest: PlayOn
 * and ProvePlayable call it again before each spell, since a popup, dialog or ad may have come up
 * in the meantime.
 */
#include "faults/Player.h"

#include "bot/Bot.h"
#include "bot/GameProbe.h"
#include "bot/Situation.h"
#include "data/player/ReactivePlayerData.h"
#include "game/board/GameBoard.h"
#include "platform/canvas/controls/Button.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "play/PlaySession.h"
#include "play/PlayState.h"

#include <algorithm>

namespace hearthline::Player {
namespace {

/// Longer than any ad, dialog and change of level together.
constexpr double kPatience = 60;
constexpr double kGlance = 0.25;
constexpr double kSpellOfPlay = 2;

// Tried in this order, which decides between them when several are on the screen at once.
constexpr std::string_view kWaysOut[] = {"btn_ad_close", "btn_ok",    "btn_confirm", "btn_NextGame",
                                         "btn_Resume",   "btn_Retry", "btn_close",   "btn_debug_hide"};

// The finger steps the session through this reference, so the session must outlive it.
Finger FingerIn(PlaySession& session) {
    return Finger([&session] { session.Step(); });
}

bool IsLevelRunning(const PlaySession& session) {
    const auto isClosed = [&](const char* cover) { return PlayState::Field(session, cover).empty(); };
    // Readiness alone is not enough: time must be running, and no popup, dialog or ad may cover
    // the board.
    return GameProbe::IsReady() && Time::Scale() > 0 && isClosed("popup") && isClosed("dialog") && isClosed("ad");
}

bool HasLink() {
    const Situation situation = Situation::Of(*GameProbe::Board());
    return std::any_of(situation.houses.begin(), situation.houses.end(),
                       [](const Situation::House& house) { return house.IsMine() && !house.links.empty(); });
}

void TakeWayOut(PlaySession& session) {
    for (const std::string_view name : kWaysOut) {
        // One tap for each call, then a short wait, so that the caller looks at the new state
        // before the next tap.
        if (TryTap(session, name)) return session.Wait(kGlance);
    }
    // The bot knows the lessons, which have no way out but through.
    Bot(FingerIn(session), {}).Play(kGlance);
    // Makes at least one frame pass, even if the bot found nothing to do.
    session.Step();
}

/// Repeats the attempt until it gives true.
void Insist(PlaySession& session, std::string_view aim, const std::function<bool()>& attempt) {
    const double end = PlaySession::Seconds() + kPatience;
    while (!attempt()) {
        // The time is checked after a failed attempt, so one that succeeds late still counts. An
        // attempt that calls GetToRunningLevel has a second limit of its own inside this one.
        if (PlaySession::Seconds() > end) throw PlayError(fmt::format("cannot {}: {}", aim, PlayState::Line(session)));
        session.Step();
    }
}

}  // namespace

void SaveAtLevel(Host& host, int level) {
    // Writes just the level and leaves the other fields out: level 4 gives {"currentLevel":
    // {"value": 4}}.
    host.Files().Write(ReactivePlayerData::kFileName, fmt::format(R"({{"currentLevel": {{"value": {}}}}})", level));
}

bool TryTap(PlaySession& session, std::string_view buttonName) {
    for (const Ref<Button>& button : Scenes::FindComponents<Button>()) {
        // Several buttons may share a name, so the search goes on when the finger cannot tap the
        // first.
        if (button->Object().Name() == buttonName && FingerIn(session).TryTap(*button)) return true;
    }
    return false;
}

void GetToRunningLevel(PlaySession& session) {
    Insist(session, "get to a running level", [&] {
        if (!IsLevelRunning(session)) TakeWayOut(session);
        return IsLevelRunning(session);
    });
}

void PlayOn(PlaySession& session, double seconds) {
    // The end is checked between spells, so play can run over: 5 seconds take at least three
    // spells of 2.
    for (const double end = PlaySession::Seconds() + seconds; PlaySession::Seconds() < end;) {
        GetToRunningLevel(session);
        if (!TryTap(session, "btn_daily_gift")) Bot(FingerIn(session), {}).Play(kSpellOfPlay);
    }
}

void ProvePlayable(PlaySession& session) {
    Insist(session, "start the level afresh", [&] {
        GetToRunningLevel(session);
        if (!TryTap(session, "btn_Pause")) Bot(FingerIn(session), {}).Play(kSpellOfPlay);
        // The popup is checked first, so that Retry is not tapped without one. If it cannot be
        // tapped in time, Insist begins again from a running level.
        return session.RunUntil([&] { return GameProbe::ShownPopup() && TryTap(session, "btn_Retry"); }, 1);
    });
    // Comes after the fresh start, so that a link from earlier play does not stand in for a new
    // one.
    Insist(session, "make a link", [&] {
        GetToRunningLevel(session);
        Bot(FingerIn(session), {}).Play(kGlance);
        return HasLink();
    });

    // Checked last, so that failures during the proof itself count as well.
    if (session.Exceptions() > 0) throw PlayError(fmt::format("{} callbacks failed", session.Exceptions()));
}

}  // namespace hearthline::Player
