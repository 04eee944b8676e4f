#pragma once

#include <string>
#include <vector>
#include "data/ads/AdsEnums.h"
#include "data/ads/BaseAdsRewardButton.h"

namespace hearthline {

class BaseIndexBindingAction;
class BindingToStringTextChange;
class CountDownView;
class RewardView;
class RxAnimator;
struct AdsItem;

/// A rewarded-ad offer on the screen, with its buttons, its progress and its count-down.
class AdsItemView : public BaseAdsRewardButton {
public:
    AdsItemKey key = AdsItemKey::SpaceBox0;
    CustomAdsCondition customCondition = CustomAdsCondition::None;
    /// Pays as soon as enough videos have been watched.
    bool autoTakeReward = true;
    Ref<Button> btnTakeReward;
    Ref<RewardView> rewardView;
    std::vector<Ref<BaseIndexBindingAction>> adsCounterBindings;
    /// Told the number of the `AdsRewardItemState`.
    std::vector<Ref<BaseIndexBindingAction>> stateBindings;
    Ref<BaseIndexBindingAction> amountBinding;
    ProgressType progressType = ProgressType::Progress;
    Ref<BindingToStringTextChange> progressText;
    Ref<CountDownView> countDownView;
    std::vector<Ref<RxAnimator>> onTakeReward;
    bool test_receivable = false;

    void Register() override;
    void OnKernelLoaded() override;
    void OnEnable() override;

    /// The shop's offer of this key; null when it has none, and the view then does nothing.
    const AdsItem* Data();

    void OnRewarded() override;
    void UpdateState();
    void TakeReward();
    /// Makes the offer claimable without a video.
    void ForceReceivable();
    void ResetStock();
    /// Logs the state.
    void GetState();

    /// Whether a badge should point the player here.
    virtual bool HasNotify();
    /// Keeps `HasNotify` false until the offer has been out of reach once.
    void ShowOnce() { _renew = false; }

private:
    void PayProducts();
    void PlayTakeAnimators();
    std::string ProgressText();

    const AdsItem* _data = nullptr;
    bool _renew = true;

    DESCRIBE(AdsItemView, BaseAdsRewardButton, key, customCondition, autoTakeReward, btnTakeReward, rewardView,
             adsCounterBindings, stateBindings, amountBinding, progressType, progressText, countDownView, onTakeReward,
             test_receivable)
    METHODS(TakeReward, ShowOnce, ResetStock)
    COMMANDS(UpdateState, GetState, ForceReceivable)
};

}  // namespace hearthline
