#pragma once

#include "framework/views/BaseView.h"
#include "platform/reactive/ReactiveProperty.h"
#include "ui/screens/ScreenEnum.h"

#include <vector>

namespace hearthline {

class BaseBindingAction;
class BaseRxAnimator;
class BaseToggleBindingAction;
class NotifyChecker;
class RxAnimator;

/// A full-screen page of the interface, shown or hidden whole.
class BaseScreen : public BaseView {
public:
    ReactiveProperty<bool> isActive;
    /// Put into their shown pose at every show.
    std::vector<Ref<RxAnimator>> instantInAnims;
    std::vector<Ref<BaseRxAnimator>> inAnims;
    std::vector<Ref<BaseRxAnimator>> outAnims;
    std::vector<Ref<NotifyChecker>> notifyCheckers;
    std::vector<Ref<BaseBindingAction>> reloadOnShowBindingActions;
    /// These follow `isActive`.
    std::vector<Ref<BaseToggleBindingAction>> actives;

    void Show();
    void Deactive();

protected:
    void Register() override;
    virtual void OnShow();

private:
    void SetShown(bool isShown);
    void CheckBadges();

    DESCRIBE(BaseScreen, BaseView, isActive, instantInAnims, inAnims, outAnims, notifyCheckers,
             reloadOnShowBindingActions, actives)
};

}  // namespace hearthline
