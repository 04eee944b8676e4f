/*
 * Drives one offer on the screen, from a watched video to the payout. OnRewarded counts the video
 * in the player's records, and TakeReward clears the count, saves and pays. UpdateState reads the
 * records afresh and passes the result to the bindings, the text and the count-down; with
 * autoTakeReward it can itself start a payout. PayProducts and ProgressText use _data directly and
 * rely on their caller having called Data() first.
 */
#include "data/ads/AdsItemView.h"

#include "animation/RxAnimator.h"
#include "animation/audio/RxAudioManager.h"
#include "data/databases/DatabaseLoader.h"
#include "data/databases/ShopDatabase.h"
#include "data/player/PlayerDataController.h"
#include "framework/events/SubjectController.h"
#include "framework/kernel/RxKernel.h"
#include "framework/locators/ServiceManager.h"
#include "game/flow/BaseGameRoot.h"
#include "platform/canvas/controls/Button.h"
#include "platform/core/Log.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticLogEvent.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/binding/Bindings.h"
#include "ui/countdowns/CountDownView.h"
#include "ui/dialogs/MyDialogController.h"
#include "ui/screens/ScreenRoot.h"
#include "ui/text/BindingToStringTextChange.h"

namespace hearthline {

void AdsItemView::Register() {
    BaseAdsRewardButton::Register();
    DisposeWith(SubjectController::OnAdsItemKeyDataUpdated().Subscribe([this] { UpdateState(); }), *this);

    if (!btnTakeReward) return;
    const auto take = [this] {
        RxAudioManager::AudioClickButton();
        TakeReward();
    };
    DisposeWith(btnTakeReward->OnClick(take), *this);
}

void AdsItemView::OnKernelLoaded() {
    BaseAdsRewardButton::OnKernelLoaded();
    if (!Data()) Log::ErrorAt(*this, "not found data");
}

void AdsItemView::OnEnable() {
    // Before there is a game root, GetState can only answer CustomConditionNotValid, so the
    // refresh waits.
    if (RxKernel::Instance && BaseGameRoot::Ready) UpdateState();
}

const AdsItem* AdsItemView::Data() {
    // A failed lookup is tried again at the next call; a found offer is kept, so changing key
    // later does not replace it.
    if (!_data && DatabaseLoader::ShopDatabase) _data = DatabaseLoader::ShopDatabase->GetItem(key);
    return _data;
}

void AdsItemView::OnRewarded() {
    if (!Data()) return;

    // The video is counted and saved before the payout. With timesToClaim 2 and gaps of 30 and
    // 600, the first video leaves count 1 and a 30-second wait; the second reaches 2, and an
    // automatic TakeReward sets the count to 0 and the wait to 600.
    _data->AdsRewardCounter().Add(key, 1);
    _data->DelayNextVideo(_data->adsTimeGap);
    PlayerDataController::Save();

    if (autoTakeReward && _data->GetState(CustomAdsCondition::None) == AdsRewardItemState::ReadyToReceive) {
        TakeReward();
    } else {
        UpdateState();
        SubjectController::OnNotifyCheckerSubject().OnNext(NotifyEnum::All);
        PlayTakeAnimators();
    }

    const std::string placement = At(_data->products, 0).GetEventName();
    AnalyticsController::LogEvent(AnalyticsEventName::show_video,
                                  AnalyticsController::Parameter("placement_name", placement));
}

void AdsItemView::TakeReward() {
    if (!Data()) return;

    // The count goes to 0 before paying, so the same videos are already spent if paying fails. It
    // also keeps the UpdateState below from finding ReadyToReceive and calling TakeReward again.
    _data->ResetStock();
    _data->AdsRewardTaken().Add(key, 1);
    _data->DelayNextVideo(_data->adsRewardGap);
    PlayerDataController::Save();
    PayProducts();

    UpdateState();
    SubjectController::OnNotifyCheckerSubject().OnNext(NotifyEnum::All);
    SubjectController::OnAdsRewarded().OnNext(key);
    PlayTakeAnimators();
}

void AdsItemView::PayProducts() {
    const std::vector<Product> goods = _data->TakeReward();
    // Nothing is left when each reward was an action that AdsItem::TakeReward already dealt with;
    // then no dialog opens and no sound plays.
    if (goods.empty()) return;

    const std::vector<ClaimedProduct> claimed = PlayerData().Claim(goods, true);
    MyDialogController& dialogs = *ScreenRoot()->dialogController;
    if (claimed.size() == 1) {
        dialogs.ShowReward(claimed.front());
    } else {
        dialogs.ShowReward(claimed);
    }
    RxAudioManager::Play(SoundEnum::GetReward);
}

void AdsItemView::PlayTakeAnimators() {
    for (const Ref<RxAnimator>& animator : onTakeReward) animator->Animator_InThenOut();
}

void AdsItemView::UpdateState() {
    if (!Data()) return;

    // Told before the automatic payout: with timesToClaim 3 these bindings hear 3, then 0 from the
    // UpdateState inside TakeReward.
    QuorlExtensions::OnChangedAll(adsCounterBindings, _data->AdsRewardCounter().Get(key));
    const AdsRewardItemState state = _data->GetState(customCondition);
    // The payout shows the state that follows it.
    if (autoTakeReward && state == AdsRewardItemState::ReadyToReceive) return TakeReward();

    QuorlExtensions::OnChangedAll(stateBindings, static_cast<int>(state));
    if (progressText) progressText->OnChanged(ProgressText());
    if (countDownView && state == AdsRewardItemState::WaitingForTimeCondition) {
        // The callback tests its Ref, as the view may be gone when the count-down calls back.
        countDownView->StartCountDown(_data->NextVideoTime(), [self = Ref<AdsItemView>(this)] {
            if (self) self->UpdateState();
        });
    }
}

std::string AdsItemView::ProgressText() {
    const std::int64_t watched = _data->AdsRewardCounter().Get(key);
    const std::int64_t taken = _data->AdsRewardTaken().Get(key);

    // With timesToClaim 3, maxInDay 5, 1 video watched and 2 payouts taken, the four cases give
    // 1/3, 2, 2/3 and 3/5.
    switch (progressType) {
        case ProgressType::Progress: return fmt::format("{}/{}", watched, _data->timesToClaim);
        case ProgressType::Remain: return std::to_string(_data->timesToClaim - watched);
        case ProgressType::RemainProgress:
            return fmt::format("{}/{}", _data->timesToClaim - watched, _data->timesToClaim);
        case ProgressType::StockProgress: return fmt::format("{}/{}", _data->maxInDay - taken, _data->maxInDay);
    }
    throw ArgumentOutOfRangeError("progressType");
}

void AdsItemView::ForceReceivable() {
    if (!Data()) return;

    _data->AdsRewardCounter().Set(key, 1);
    // GetState looks at the payout cap first, so a used-up limited offer would stay Completed
    // without this.
    _data->AdsRewardTaken().Set(key, 0);
    // The bindings are told directly, as UpdateState could pay at once under autoTakeReward
    // instead of showing the claimable state.
    QuorlExtensions::OnChangedAll(stateBindings, static_cast<int>(AdsRewardItemState::ReadyToReceive));
}

void AdsItemView::ResetStock() {
    if (!Data()) return;

    _data->ResetStock();
    UpdateState();
}

void AdsItemView::GetState() {
    if (Data()) Log::Info(EnumName(_data->GetState(customCondition)));
}

bool AdsItemView::HasNotify() {
    if (!ServiceManager::Instance || !Data()) return false;

    // After ShowOnce a ready offer gives false until some call finds it not ready and sets _renew;
    // the next ready spell can then notify again if a video is available. A change that comes and
    // goes between two calls is not noticed.
    if (_data->IsReady(customCondition))
        return _renew && AdsManager::Instance && AdsManager::Instance->IsVideoAdsReady();
    _renew = true;
    return false;
}

}  // namespace hearthline
