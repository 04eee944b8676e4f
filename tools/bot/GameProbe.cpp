/*
 * Answers questions about the running game through its global instances, checking that they exist
 * first.
 */
#include "bot/GameProbe.h"

#include "framework/kernel/GameKernel.h"
#include "framework/kernel/RxKernel.h"
#include "game/board/GameBoard.h"
#include "game/flow/GameRoot.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {

Ref<GameBoard> GameProbe::Board() {
    return GameRoot::Instance ? GameRoot::Instance->GameBoard() : nullptr;
}

bool GameProbe::IsReady() {
    const Ref<GameBoard> board = Board();
    // A board is found only through `GameRoot::Instance`, so testing it first makes the later use
    // of the instance valid.
    return board && !board->Houses.empty() && !GameRoot::Instance->IsChangingLevel() && !IsPaused() &&
           !BaseView::Kernel().disableInput.Value() && !board->IsCovered();
}

bool GameProbe::IsPaused() {
    return RxKernel::Instance && BaseView::Kernel().pause.Value();
}

Ref<InScreenPopup> GameProbe::ShownPopup() {
    const Ref<InScreenPopup> popup = ScreenRoot::Instance ? ScreenRoot::Instance->GetCurrentPopup() : nullptr;
    // A popup in any other state counts as none, so callers do not act on it too early.
    return popup && popup->state == PopupState::Showing ? popup : nullptr;
}

}  // namespace hearthline
