/*
 * Decides at each preparation whether the promotion strip is wanted, tells the bound action, and
 * brings the strip in after a delay. A close without a sequel raises `NextGame`; a close that
 * carries its own action does not.
 */
#include "ui/popups/WinPopup.h"

#include "data/player/PlayerDataController.h"
#include "framework/events/SubjectController.h"
#include "framework/timing/Timers.h"
#include "services/analytics/AnalyticsController.h"
#include "services/promotion/CrossAppManager.h"
#include "ui/binding/BaseToggleBindingAction.h"
#include "ui/layout/PopupFit.h"

namespace hearthline {
namespace {

constexpr float kPromotionDelay = 3;

bool IsPromotionWanted(int currentLevel) {
    // The level is widened before 1 is added, so the largest int cannot overflow. With a
    // configured level of 5, a `currentLevel` of 4 gives 5 >= 5 and passes, while 3 gives 4 and
    // fails.
    return AnalyticsController::GetBooleanValue(RemoteConfigKey::display_list_view_ads) &&
           std::int64_t{currentLevel} + 1 >= AnalyticsController::GetLongValue(RemoteConfigKey::level_show_cross_app);
}

}  // namespace

void WinPopup::Prepare() {
    // A strip left from an earlier show is hidden first, even if none is wanted now.
    if (crossAppManager) crossAppManager->Hide();

    const bool isWanted = IsPromotionWanted(PlayerData().currentLevel.Value());
    if (action) action->OnChanged(isWanted);
    if (!isWanted || !crossAppManager) return;
    QuorlExtensions::Timer(kPromotionDelay,
                           [this] {
                               crossAppManager->CheckShow();
                               // The popup settled long before, and the promotion must fit beside what it shows.
                               if (const Ref<PopupFit> fit = GetComponent<PopupFit>()) fit->Unsettle();
                           })
        .AddTo(*crossAppManager)
        .AddTo(*this);
}

void WinPopup::OnClosedWithoutSequel() {
    SubjectController::OnGameActionEvent().OnNext(GameActionEvent::NextGame);
}

}  // namespace hearthline
