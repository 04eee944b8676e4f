/*
 * Plays a level by turns of looking and gesturing until a result popup shows or the time is up.
 * `Play` runs the frames and decides when a turn is due. `Act` answers prompts first, then asks
 * `Choose` for a move and hands it to the finger, which runs further frames itself.
 */
#include "bot/Bot.h"

#include "bot/GameProbe.h"
#include "data/ads/AdsItemView.h"
#include "game/board/GameBoard.h"
#include "game/tutorial/TutorialAdsItem.h"
#include "platform/canvas/controls/Button.h"
#include "platform/core/Time.h"
#include "platform/outside/local/SampleAdViews.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/GameOverPopup.h"
#include "ui/popups/WinPopup.h"

#include <limits>

namespace hearthline {
namespace {

/// How soon a bot that found nothing to do looks again.
constexpr double kSecondsPerGlance = 0.25;

std::optional<Move> TutorialMove(int step) {
    switch (step) {
        case GameBoard::kFirstLink: return Move{Move::Kind::Link, 0, 1};
        case GameBoard::kSecondLink: return Move{Move::Kind::Link, 0, 2};
        case GameBoard::kCutLink: return Move{Move::Kind::Cut, 0, 1};
        default: return std::nullopt;
    }
}

}  // namespace

// The limit is counted in real time and the fight in game time. A pause leaves the last count of
// played seconds standing.
Bot::Outcome Bot::Play(double seconds) {
    const double deadline = Time::RealNow() + seconds;
    const double start = Time::Now();
    double nextTurn = 0;

    while (Time::RealNow() < deadline) {
        const Ref<InScreenPopup> popup = GameProbe::ShownPopup();
        if (popup.As<WinPopup>()) return Outcome::Won;
        if (popup.As<GameOverPopup>()) return Outcome::Lost;
        if (!GameProbe::IsPaused()) _secondsPlayed = Time::Now() - start;

        // The time is taken before the gesture, so the frames that the gesture runs count towards
        // the wait for the next turn.
        if (const double now = Time::RealNow(); now + Time::kTolerance >= nextTurn) {
            nextTurn = now + (Act() ? _manner.secondsPerGesture : kSecondsPerGlance);
        }
        _finger.RunFrame();
    }
    return Outcome::Undecided;
}

bool Bot::Act() {
    const Ref<GameBoard> board = GameProbe::Board();
    if (!board) return false;
    // Prompts come before the readiness test, which fails while the game is paused or the board is
    // covered.
    if (FollowPrompts(*board)) return true;
    if (!GameProbe::IsReady()) return false;

    const std::optional<Move> move = Choose(*board);
    // A careless bot that passes has still used its turn and waits the full gesture time; the
    // other styles look again after a quarter of a second.
    if (!move) return _manner.style == Style::Careless;

    if (move->kind == Move::Kind::Link) {
        _finger.Drag(*board, move->from, move->to);
    } else {
        _finger.CutWithCare(*board, move->from, move->to);
    }
    return true;
}

bool Bot::FollowPrompts(const GameBoard& board) const {
    if (const auto message = GameProbe::ShownPopup().As<ConfirmPopup>()) return _finger.TryTap(*message->btnConfirm);
    if (SampleAdPage::Shown) return _finger.TryTap("btn_ad_close");

    // The one booster that no player can decline.
    const Ref<TutorialAdsItem>& lesson = board.tutorialAdsItem;
    return lesson && lesson->focusUi->IsActive() && _finger.TryTap(*lesson->adsView->btnTakeReward);
}

std::optional<Move> Bot::Choose(const GameBoard& board) {
    // An idle bot ignores the tutorial's links too, though `Act` still has it answer prompts.
    if (_manner.style == Style::Idle) return std::nullopt;
    if (const std::optional<Move> asked = TutorialMove(board.tutIndex)) return asked;

    const Situation situation = Situation::Of(board);
    if (_manner.style == Style::Competent) return CompetentMove(situation);
    return CarelessMove(situation, static_cast<unsigned>(_dice.Next(std::numeric_limits<int>::max())));
}

}  // namespace hearthline
