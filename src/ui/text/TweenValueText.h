#pragma once

#include "platform/reactive/ReactiveProperty.h"
#include "platform/tween/Tween.h"
#include "ui/text/OnEventComponentBase.h"
#include "ui/text/TextTargets.h"

#include <functional>
#include <string>

namespace hearthline {

struct AudioClip;

ENUM(TextChangeAction, Set, Add, TweenTo, EasedTweenTo, Stop);

/// Drives the counting text with the same key.
struct TweenValueTextUpdate : Message {
    std::string Key;
    TextChangeAction Action = TextChangeAction::Set;
    int Value = 0;
    float Duration = 0;

    TweenValueTextUpdate() = default;
    TweenValueTextUpdate(std::string key, TextChangeAction action, int value, float duration = 0)
        : Key(std::move(key)), Action(action), Value(value), Duration(duration) {}

    DESCRIBE(TweenValueTextUpdate, Message, Key, Action, Value, Duration)
};

/// A number that counts towards its target in small steps, with a ticking sound.
class TweenValueText : public OnEventComponentBase {
public:
    std::string Key = "Score";
    std::string DisplayFormat = "{0}";
    std::string ToStringFormat = "D4";
    /// Milliseconds between two steps.
    int IntervalTime = 10;
    /// The seconds that an Add takes.
    float MaxTimeTween = 0.3F;
    Asset<AudioClip> ScoreSound;
    float ScoreSoundTime = 0.2F;

    /// Told the size of each step; for an eased count, how far the number fell.
    std::function<void(int)> OnChanged;

    void Handler(const Message& data) override;
    bool Check() override;

    int ShownValue() const { return _displayScoreProperty.Value(); }
    /// Stops an eased count where it is, which no message does.
    void StopEasing() { _easing.Kill(); }

    void TestSetValue(int value) { PublishTest(TextChangeAction::Set, value); }
    void TestAdd(int value) { PublishTest(TextChangeAction::Add, value); }
    void TestTweenTo(int value) { PublishTest(TextChangeAction::TweenTo, value); }

protected:
    void OnActivated(bool isSound) override;

private:
    void CountToTrueScore(float seconds);
    void EaseToTrueScore(float seconds);
    void StartTicking(double seconds);
    void Report(int step) const;
    void PublishTest(TextChangeAction action, int value);

    ReactiveProperty<int> _displayScoreProperty;
    /// The value that the count is heading for.
    int _trueScore = 0;
    Subscription _scoreTweenDisposable;
    Subscription _soundDisposable;
    Tween _easing;

    DESCRIBE(TweenValueText, OnEventComponentBase, Key, DisplayFormat, ToStringFormat, IntervalTime, MaxTimeTween,
             ScoreSound, ScoreSoundTime)
    COMMANDS(TestSetValue, TestAdd, TestTweenTo)
};

}  // namespace hearthline
