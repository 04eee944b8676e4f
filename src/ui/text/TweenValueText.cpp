/*
 * Turns keyed messages into a number on the object's labels that jumps, steps or eases to its
 * target. `Check` fixes the message class before the base class subscribes, and `OnActivated` ties
 * the labels to `_displayScoreProperty`. `Handler` then sets `_trueScore`, and the counts move the
 * property towards it. Target and shown number can therefore differ while a count runs.
 */
#include "ui/text/TweenValueText.h"

#include "animation/audio/RxAudioManager.h"
#include "platform/core/Format.h"
#include "platform/reactive/Timers.h"

#include <cstdlib>

namespace hearthline {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

/// The number of steps that fit into the time; always at least one.
int StepsWithin(float seconds, int milliseconds) {
    if (milliseconds <= 0) return 1;
    const float steps = seconds * (kMillisecondsPerSecond / static_cast<float>(milliseconds));
    return std::max(CeilToInt(steps), 1);
}

}  // namespace

bool TweenValueText::Check() {
    EventName = ClassName<TweenValueTextUpdate>();
    return true;
}

void TweenValueText::OnActivated(bool /*isSound*/) {
    const TextTargets targets = TextTargets::Of(Object());
    if (targets.IsEmpty()) Fail(kNoLabelFound);
    if (Key.empty()) Fail("Key must set");

    // `targets` is captured by value because the subscription outlives this call.
    const auto show = [this, targets](int value) {
        targets.SetText(Format(DisplayFormat, FormatNumber(value, ToStringFormat)));
    };
    _displayScoreProperty.Subscribe(show).AddTo(*this);
}

void TweenValueText::Handler(const Message& data) {
    const auto* update = dynamic_cast<const TweenValueTextUpdate*>(&data);
    if (!update) {
        Fail("Event is invalid" + ClassName(typeid(data)));
        return;
    }
    if (update->Key != Key) return;

    // Any message with this key ends a stepped count, even `Stop`, which leaves `_trueScore` at
    // the target; a later `Add` goes on from there.
    _scoreTweenDisposable.Dispose();
    switch (update->Action) {
        case TextChangeAction::Set: _trueScore = update->Value; return _displayScoreProperty.Set(_trueScore);
        case TextChangeAction::Add:
            _trueScore = SaturatingAdd(_trueScore, update->Value);
            return CountToTrueScore(MaxTimeTween);
        case TextChangeAction::TweenTo: _trueScore = update->Value; return CountToTrueScore(update->Duration);
        case TextChangeAction::EasedTweenTo: _trueScore = update->Value; return EaseToTrueScore(update->Duration);
        case TextChangeAction::Stop: return _soundDisposable.Dispose();
    }
}

void TweenValueText::CountToTrueScore(float seconds) {
    const int direction = _trueScore < ShownValue() ? -1 : 1;
    // The difference is taken in double, as two ints can lie further apart than an int can hold.
    const int total = TruncateToInt(std::abs(static_cast<double>(_trueScore) - ShownValue()));
    // Going up by 170 in 0.5 seconds at 10 milliseconds allows 50 steps. 170 / 50 is cut to 3, so
    // there are 56 steps of 3 and a last one of 2: 57 ticks, or 0.57 seconds. The minimum of 1
    // keeps the next division from dividing by zero.
    const int add = std::max(total / StepsWithin(seconds, IntervalTime), 1);
    const int count = total / add;
    const int ticks = SaturatingAdd(count, 1);
    const double period = IntervalTime / double{kMillisecondsPerSecond};

    const auto step = [this, direction, add, count, last = total % add](int tick) {
        // The last tick brings the remainder, which is 0 when the steps fit exactly.
        const int size = tick < count ? add : last;
        Report(size);
        _displayScoreProperty.Set(SaturatingAdd(ShownValue(), direction * size));
    };
    _scoreTweenDisposable = Timers::Interval(period).Take(ticks).Subscribe(step).AddTo(*this);
    StartTicking(period * ticks);
}

void TweenValueText::EaseToTrueScore(float seconds) {
    const auto show = [this](double value) {
        const int previous = ShownValue();
        _displayScoreProperty.Set(RoundToInt(value));
        // A fall from 100 to 90 reports 10, a rise from 90 to 100 reports -10.
        Report(TruncateToInt(static_cast<double>(previous) - ShownValue()));
    };
    const double from = ShownValue();
    const double to = _trueScore;
    // An eased count is shown by a dialog over stopped play, so it goes by real time.
    _easing = Tweens::Run(this, seconds, [=](float fraction) { show(LerpUnclamped(from, to, fraction)); });
    _easing.OnRealTime();
}

void TweenValueText::StartTicking(double seconds) {
    if (!ScoreSound || ScoreSoundTime <= 0) return;

    const auto tick = [this] { RxAudioManager::Play(ScoreSound, 1); };
    // Rounded up, so 0.57 seconds of counting with a sound every 0.2 seconds gives 3 sounds.
    const int times = CeilToInt(seconds / ScoreSoundTime);
    _soundDisposable = Timers::Interval(ScoreSoundTime).Take(times).Subscribe(tick).AddTo(*this);
}

void TweenValueText::Report(int step) const {
    if (OnChanged) OnChanged(step);
}

void TweenValueText::PublishTest(TextChangeAction action, int value) {
    Publish(TweenValueTextUpdate("Score", action, value));
}

}  // namespace hearthline
