/*
 * Loads the play scene, starts levels in it and has a bot play them to a result. Starting and
 * playing both advance the current runtime frame by frame, so a runtime must exist before an arena
 * is made.
 */
#include "campaign/Arena.h"

#include "bot/GameProbe.h"
#include "data/databases/LevelDatabase.h"
#include "data/player/PlayerDataController.h"
#include "framework/helpers/Vectors.h"
#include "game/board/GameBoard.h"
#include "game/flow/GameRoot.h"
#include "platform/Runtime.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"

namespace hearthline {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kMostFramesToStart = 600;

// Tests before it steps, so a level that is already up costs no frame. It gives up after 600
// frames, which is 10 seconds of game time.
void RunUntilLevelIsUp() {
    for (int frame = 0; frame < kMostFramesToStart; ++frame) {
        if (GameRoot::Ready.Value() && !GameRoot::Instance->IsChangingLevel()) return;
        Runtime::Current().Step(kFrame);
    }
    throw Error("the level does not start");
}

}  // namespace

Arena::Arena() {
    Scenes::Load("Menu");
    RunUntilLevelIsUp();

    // The templates hang on the board, which is there only once the first level is up.
    for (const Ref<ImpedimentView>& obstacle : GameProbe::Board()->impedimentTemplates) {
        Outline& outline = _shapes.emplace_back();
        for (const auto& point : obstacle->positions) outline.push_back(QuorlExtensions::CopyXZ(point->Position()));
    }
}

const std::vector<Level>& Arena::Campaign() const {
    return GameRoot::Instance->levelDatabase->levels;
}

GameBoard& Arena::Start(const Level& level, int index) {
    // The player's record is set before the level starts, so the level begins with its own index
    // and no earlier win.
    PlayerDataController::PlayerData().won = false;
    PlayerDataController::PlayerData().currentLevel.Set(index);
    GameRoot::Instance->StartLevel(level);

    RunUntilLevelIsUp();
    return *GameProbe::Board();
}

Arena::Result Arena::Play(const Level& level, int index, const Bot::Manner& manner, double timeLimit) {
    Start(level, index);

    // Without gestures to time, long frames tell the same story much sooner.
    const double frame = manner.style == Bot::Style::Idle ? Time::kLongestFrame : kFrame;
    // The bot has no clock of its own: the game moves on only through this function.
    Bot bot(Finger([frame] { Runtime::Current().Step(frame); }), manner);
    const Bot::Outcome outcome = bot.Play(timeLimit);
    return {outcome, bot.SecondsPlayed()};
}

}  // namespace hearthline
