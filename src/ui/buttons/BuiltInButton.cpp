/*
 * Turns a click into a sound, a game action on the shared subject and, except for Pause and
 * Resume, an analytics event. Register checks the function before it attaches the handler, so an
 * undefined value fails at setup and not at the first click.
 */
#include "ui/buttons/BuiltInButton.h"

#include "animation/audio/RxAudioManager.h"
#include "framework/events/SubjectController.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "services/analytics/AnalyticsController.h"

namespace hearthline {
namespace {

GameActionEvent ActionOf(BuiltInFunction function) {
    switch (function) {
        case BuiltInFunction::Pause: return GameActionEvent::Pause;
        case BuiltInFunction::Resume: return GameActionEvent::Resume;
        case BuiltInFunction::Retry: return GameActionEvent::Retry;
        case BuiltInFunction::Undo: return GameActionEvent::Undo;
        case BuiltInFunction::NextGame: return GameActionEvent::NextGame;
        case BuiltInFunction::Hint: return GameActionEvent::Hint;
    }
    // Reached just by a value outside the enumeration, since each named function returns above.
    throw ArgumentOutOfRangeError("function", EnumName(function));
}

}  // namespace

void BuiltInButton::Register() {
    BaseButton::Register();
    if (!IsDefined(Enum)) throw ArgumentOutOfRangeError("Enum", EnumName(Enum));
    OnOwnClick(*this, [this] { OnClick(); });
}

void BuiltInButton::OnClick() const {
    RxAudioManager::AudioClickButton();
    SubjectController::OnGameActionEvent().OnNext(ActionOf(Enum));

    if (Enum == BuiltInFunction::Pause || Enum == BuiltInFunction::Resume) return;
    // A click on Hint, for instance, is logged as "Hint_clicked".
    AnalyticsController::LogEvent(Format("{0}_clicked", EnumName(Enum)));
}

}  // namespace hearthline
