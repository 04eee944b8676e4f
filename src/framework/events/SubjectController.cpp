/*
 * Holds one subject for each topic and hands it out by reference, so senders and listeners that
 * call the same function meet at the same object. The objects sit in an unnamed namespace, which
 * leaves the functions as the only way to reach them. In the shop, for example, Purchase sends the
 * bought key through OnShopItemBought, and OnNextSubscription sends a freshly computed status
 * through OnSubscription.
 */
#include "framework/events/SubjectController.h"

#include "platform/core/Static.h"

namespace hearthline::SubjectController {

namespace {

Static<Subject<SubcriptionStatus>> onSubscription;
// Several subjects carry a bool or an AdsItemKey, so the subject itself tells the topic, not the
// type of its payload.
Static<Subject<bool>> onClearScreen;
Static<Subject<Product>> onProductEvent;
Static<Subject<GameActionEvent>> onGameActionEvent;
Static<Subject<NotifyEnum>> onNotifyCheckerSubject;
Static<Subject<AdsItemKey>> onAdsRewarded;
Static<Subject<StoreProductKey>> onShopItemBought;
Static<Subject<WaveEvent>> onWaveEvent;
Static<Subject<AdsItemKey>> onAdsItemKeyDataUpdated;
Static<Subject<CustomAdsCondition>> onCustomAdsConditionUpdated;
Static<Subject<bool>> onRemoteConfigReady;
Static<Subject<bool>> checkWin;
Static<Subject<int>> startLevel;

}  // namespace

Subject<SubcriptionStatus>& OnSubscription() {
    return onSubscription;
}

Subject<bool>& OnClearScreen() {
    return onClearScreen;
}

Subject<Product>& OnProductEvent() {
    return onProductEvent;
}

Subject<GameActionEvent>& OnGameActionEvent() {
    return onGameActionEvent;
}

Subject<NotifyEnum>& OnNotifyCheckerSubject() {
    return onNotifyCheckerSubject;
}

Subject<AdsItemKey>& OnAdsRewarded() {
    return onAdsRewarded;
}

Subject<StoreProductKey>& OnShopItemBought() {
    return onShopItemBought;
}

Subject<WaveEvent>& OnWaveEvent() {
    return onWaveEvent;
}

Subject<AdsItemKey>& OnAdsItemKeyDataUpdated() {
    return onAdsItemKeyDataUpdated;
}

Subject<CustomAdsCondition>& OnCustomAdsConditionUpdated() {
    return onCustomAdsConditionUpdated;
}

Subject<bool>& OnRemoteConfigReady() {
    return onRemoteConfigReady;
}

Subject<bool>& CheckWin() {
    return checkWin;
}

Subject<int>& StartLevel() {
    return startLevel;
}

}  // namespace hearthline::SubjectController
