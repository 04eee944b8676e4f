/*
 * Spends a stretch of frame time on randomly chosen habits, some competent moves and some aimless
 * input, until the deadline passes. Each habit acts through the session or through a finger whose
 * frames are session steps, so time advances only as frames run. All chance comes from one
 * generator, which makes the order of draws part of what a seed reproduces. A press may stay held
 * from one habit to the next, and the run releases it at the end.
 */
#include "play/Monkey.h"

#include "bot/Finger.h"
#include "bot/GameProbe.h"
#include "bot/Strategy.h"
#include "game/board/GameBoard.h"
#include "platform/canvas/controls/Button.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "play/PlaySession.h"

namespace hearthline {
namespace {

constexpr float kLongestWait = 1.5F;
constexpr float kLongestClockJump = 3 * 24 * 60 * 60;

class Monkey {
public:
    // The frame number in the seed lets a second run in the same session draw differently, while
    // an equal seed and starting frame repeat the same dice.
    explicit Monkey(PlaySession& session)
        : _session(session),
          _finger([&session] { session.Step(); }),
          _dice(session.host.seed + static_cast<std::uint64_t>(Time::Frame())) {}

    void DoSomething() {
        // Sensible moves are frequent enough that levels are also won.
        constexpr std::pair<int, void (Monkey::*)()> kHabits[] = {
            {25, &Monkey::Wait},       {25, &Monkey::PlayWell},      {12, &Monkey::TapButton},
            {10, &Monkey::DragOrCut},  {8, &Monkey::TapAnywhere},    {8, &Monkey::Scribble},
            {8, &Monkey::HoldOrLetGo}, {2, &Monkey::LeaveAndReturn}, {2, &Monkey::JumpClock},
        };

        // The percentages add up to 100, so some habit is always chosen. A draw of 60 becomes 35,
        // then 10, then -2, and lands on TapButton.
        int draw = _dice.Next(100);
        for (const auto& [percent, habit] : kHabits) {
            if ((draw -= percent) < 0) return (this->*habit)();
        }
    }

private:
    Vec2 Anywhere() {
        const int x = _dice.Next(_session.host.screenSize.x);
        return {x, _dice.Next(_session.host.screenSize.y)};
    }

    // The extra frame makes even a draw of 0 run one step.
    void Wait() { _session.Wait(PlaySession::kFrame + _dice.Range(0.0F, kLongestWait)); }

    void PlayWell() {
        const Ref<GameBoard> board = GameProbe::Board();
        const std::optional<Move> move = GameProbe::IsReady() ? CompetentMove(Situation::Of(*board)) : std::nullopt;
        if (!move) return Wait();
        if (move->kind == Move::Kind::Link) return _finger.Drag(*board, move->from, move->to);
        _finger.CutWithCare(*board, move->from, move->to);
    }

    /// The first button, from a random one on, that a finger can reach.
    void TapButton() {
        const std::vector<Ref<Button>> buttons = Scenes::FindComponents<Button>();
        const int first = _dice.Next(SizeOf(buttons));
        for (int i = 0; i < SizeOf(buttons); ++i) {
            // The remainder wraps the search around: with 5 buttons and a first of 3, the order is
            // 3, 4, 0, 1, 2.
            if (_finger.TryTap(*buttons[(first + i) % SizeOf(buttons)])) return;
        }
    }

    void DragOrCut() {
        const Ref<GameBoard> board = GameProbe::Board();
        if (!board || board->Houses.empty()) return;

        const int from = _dice.Next(SizeOf(board->Houses));
        const int to = _dice.Next(SizeOf(board->Houses));
        if (_dice.Next(2) == 0) return _finger.Drag(*board, from, to);
        _finger.Cut(*board, from, to);
    }

    void TapAnywhere() {
        const Vec2 point = Anywhere();
        _finger.Stroke(point, point);
    }

    void Scribble() {
        // Drawn in its own statement because C++ leaves the order of function arguments open, and
        // a seed must give the same start and end everywhere.
        const Vec2 from = Anywhere();
        _finger.Stroke(from, Anywhere());
    }

    void HoldOrLetGo() {
        if (!_session.host.input.IsDown()) return _session.Press(Anywhere());
        _session.Move(Anywhere());
        _session.Release();
    }

    void LeaveAndReturn() {
        _session.SetFocus(false);
        if (_dice.Next(2) == 0) JumpClock();
        Wait();
        _session.SetFocus(true);
    }

    void JumpClock() {
        _session.host.now = _session.host.now.AddSeconds(_dice.Range(-kLongestClockJump, kLongestClockJump));
    }

    PlaySession& _session;
    Finger _finger;
    RandomGenerator _dice;
};

}  // namespace

void RunMonkey(PlaySession& session, double seconds) {
    Monkey monkey(session);
    // The end is counted in frames, so JumpClock cannot move it. It is checked between habits, and
    // the last one may run past it.
    for (const double end = PlaySession::Seconds() + seconds; PlaySession::Seconds() < end;) monkey.DoSomething();
    if (session.host.input.IsDown()) session.Release();
}

}  // namespace hearthline
