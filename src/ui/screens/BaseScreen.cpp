/*
 * Shows and hides a whole screen and keeps its badges, bound actions and animation poses up to
 * date. `Show` prepares the content through `OnShow` before the screen becomes active, so it does
 * not appear with old content first.
 */
#include "ui/screens/BaseScreen.h"

#include "animation/RxAnimator.h"
#include "animation/RxAnimatorControllerExtension.h"
#include "data/ads/NotifyChecker.h"
#include "data/player/DataEvents.h"
#include "ui/binding/Bindings.h"

namespace hearthline {

void BaseScreen::Register() {
    BaseView::Register();
    // Empty entries are removed once here, so code that walks these two lists later need not
    // expect them from the setup.
    std::erase(inAnims, Ref<BaseRxAnimator>());
    std::erase(outAnims, Ref<BaseRxAnimator>());

    CheckBadges();
    OnEvent<PlayerDataChangedEvent>()
        .Where([this] { return isActive.Value(); })
        .Subscribe([this] { CheckBadges(); })
        .AddTo(*this);
}

void BaseScreen::Show() {
    OnShow();
    SetShown(true);
}

void BaseScreen::Deactive() {
    SetShown(false);
}

void BaseScreen::OnShow() {
    CheckBadges();
    for (const Ref<BaseBindingAction>& action : reloadOnShowBindingActions) {
        if (action) action->OnShow(false);
    }
    RxAnimatorControllerExtension::SetAtAnimationIn(instantInAnims, true);
}

void BaseScreen::SetShown(bool isShown) {
    isActive.Set(isShown);
    Object().SetActive(isShown);
    QuorlExtensions::OnChangedAll(actives, isShown);
}

void BaseScreen::CheckBadges() {
    for (const Ref<NotifyChecker>& badge : notifyCheckers) {
        if (badge) badge->CheckNotify();
    }
}

}  // namespace hearthline
