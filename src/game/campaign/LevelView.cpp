/*
 * Presents one level's progress and publishes its selection. The labels follow `Level` through a
 * subscription, but the progress properties are refreshed only by UpdateData, which must be called
 * again after either the level or the progress changes.
 */
#include "game/campaign/LevelView.h"

#include "animation/audio/RxAudioManager.h"
#include "data/player/PlayerDataController.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/text/Text.h"
#include "ui/buttons/UiMessages.h"

namespace hearthline {

void LevelView::UpdateData() {
    const LevelProgress& progress = *PlayerData().levelProgress;
    const int level = Level.Value();

    IsUnlocked.Set(progress.IsUnlocked(level));
    nStars.Set(progress.GetStar(level));
    Passed.Set(progress.IsPassed(level));
    SetStatus(IsUnlocked.Value() ? LevelStatus::Unlocked : LevelStatus::Locked);
}

void LevelView::Register() {
    BasePoolItem::Register();
    Button->OnClick([this] { Select(); }).AddTo(*this);
    Level.Subscribe([this](int level) { ShowNumber(level); }).AddTo(*this);
}

void LevelView::Select() const {
    // A click on a locked level gives neither an event nor a sound.
    if (!IsUnlocked.Value()) return;

    LevelSelectEvent selection;
    selection.LevelId = Level.Value();
    Publish(selection);
    RxAudioManager::AudioClickButton();
}

void LevelView::ShowNumber(int level) const {
    // Level 0 is shown as 1.
    for (const Ref<RichText>& label : LevelTexts) label->text = std::to_string(level + 1);
}

}  // namespace hearthline
