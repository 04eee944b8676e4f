#pragma once

#include <vector>
#include "data/ads/AdsEnums.h"
#include "framework/views/BaseView.h"

namespace hearthline {

class AdsItemView;
class BaseToggleBindingAction;
class Button;

/// A badge that lights while any offer or badge that it watches is ready.
class NotifyChecker : public BaseView {
public:
    /// The topics besides `All` that make it look again.
    std::vector<NotifyEnum> notifies;
    std::vector<Ref<NotifyChecker>> notifyCheckers;
    std::vector<Ref<AdsItemView>> adsRewardNotifies;
    std::vector<AdsItemKey> adsItemKeys;
    std::vector<Ref<BaseToggleBindingAction>> actives;
    /// An opened badge stays dark.
    bool opened = false;
    std::vector<Ref<Button>> visitButtons;
    CustomAdsCondition customCondition = CustomAdsCondition::None;

    void Register() override;
    void OnKernelLoaded() override;
    void OnEnable() override { CheckNotify(); }

    void CheckNotify();
    bool HasNotify();
    bool HasNotify(AdsItemKey key) const;
    bool HasNotify(NotifyEnum /*topic*/) const { return false; }
    void SetOpened();
    void Test();

    DESCRIBE(NotifyChecker, BaseView, notifies, notifyCheckers, adsRewardNotifies, adsItemKeys, actives, opened,
             visitButtons, customCondition)
    METHODS(CheckNotify, SetOpened)
    COMMANDS(Test)
};

}  // namespace hearthline
