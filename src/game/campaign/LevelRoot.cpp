/*
 * Keeps the active rows of the level list in step with the player's progress and marks the last
 * unlocked level. UpdateData hides the marker and refreshes the views; MarkLater brings it back
 * after a delay, provided the view still shows the same level. On loading, the list is refreshed
 * before it is scrolled to that level.
 */
#include "game/campaign/LevelRoot.h"

#include "data/player/PlayerDataController.h"
#include "framework/timing/Timers.h"
#include "game/campaign/LevelBlock.h"
#include "game/legacy/LevelLoader.h"
#include "platform/core/Log.h"

namespace hearthline {

void LevelRoot::UpdateData() {
    CheckRegister();
    Indicate->Object().SetActive(false);

    const int marked = PlayerData().levelProgress->LastUnlockedLevel();
    for (const Ref<RxScrollItem>& row : RxScrollRect->ActiveItems()) {
        const Ref<LevelBlock> block = row.As<LevelBlock>();
        if (!block) continue;

        for (const Ref<LevelView>& view : block->Views) {
            view->UpdateData();
            // Has to follow the view's UpdateData, which would overwrite the Indicated status.
            if (view->Level.Value() == marked) MarkLater(*view);
        }
    }
}

void LevelRoot::IndicateLevel() {
    RxScrollRect->IndicateLevel(PlayerData().levelProgress->LastUnlockedLevel());
    Log::Info("focus level");
}

void LevelRoot::Register() {
    BaseBindingAction::Register();
    const int levelsPerRow = RxScrollRect->ChildCount;
    // A row size of 0 gives an empty list instead of a division by zero.
    RxScrollRect->InitItems(levelsPerRow > 0 ? LevelLoader::TotalLevel / levelsPerRow : 0);
}

void LevelRoot::OnKernelLoaded() {
    BaseBindingAction::OnKernelLoaded();
    UpdateData();
    IndicateLevel();
    BringMarkerToFront();
}

void LevelRoot::MarkLater(LevelView& view) {
    constexpr float kMarkerDelay = 1;
    view.SetStatus(LevelStatus::Indicated);

    // The level is copied now, to be compared with what the view shows when the timer fires.
    const auto mark = [this, marked = Ref<LevelView>(view), level = view.Level.Value()] {
        // Its row may have been scrolled away and given other levels meanwhile.
        if (!marked || marked->Level.Value() != level) return;

        Indicate->SetPosition(marked->GetTransform().Position());
        BringMarkerToFront();
        Indicate->Object().SetActive(true);
    };
    QuorlExtensions::Timer(kMarkerDelay, mark).AddTo(*this);
}

void LevelRoot::BringMarkerToFront() const {
    SceneObject& marker = Indicate->Object();
    if (marker.Parent()) marker.SetSiblingIndex(marker.Parent()->ChildCount() - 1);
}

}  // namespace hearthline
