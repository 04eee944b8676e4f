/*
 * Starts the level whose index is typed in and remembers that index for the next Start. With
 * nothing stored yet, the field suggests 10.
 */
#include "game/campaign/PlayLevel.h"

#include "data/player/PlayerDataController.h"
#include "framework/events/SubjectController.h"
#include "platform/canvas/controls/InputField.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"
#include "ui/buttons/BaseButton.h"

namespace hearthline {
namespace {

constexpr const char* kTypedLevelKey = "input_level";
constexpr int kFirstSuggestion = 10;

}  // namespace

void PlayLevel::Start() {
    input->text = std::to_string(Preferences::GetInt(kTypedLevelKey, kFirstSuggestion));
    OnOwnClick(*this, [this] { Play(); });
}

void PlayLevel::Play() const {
    const std::optional<int> level = TryParseInt(input->text);
    // Text that is no number, or a negative one, is refused before any state changes.
    if (!level || *level < 0) return Log::Warning("\"{}\" is not a level number", input->text);

    ReactiveProperty<int>& currentLevel = PlayerDataController::PlayerData().currentLevel;
    // Set before Retry goes out, so that the event's subscribers already find the new level.
    currentLevel.Set(*level);
    SubjectController::OnGameActionEvent().OnNext(GameActionEvent::Retry);
    Preferences::SetInt(kTypedLevelKey, currentLevel.Value());
}

}  // namespace hearthline
