#pragma once

#include "framework/events/GameActionEvent.h"
#include "platform/reactive/Subject.h"

namespace hearthline {

enum class AdsItemKey;
enum class CustomAdsCondition;
enum class NotifyEnum;
enum class StoreProductKey;
struct Product;
struct SubcriptionStatus;

/// The named subjects through which parts of the game talk without knowing each other.
namespace SubjectController {

Subject<SubcriptionStatus>& OnSubscription();
Subject<bool>& OnClearScreen();
/// A claimed reward that is an action rather than goods.
Subject<Product>& OnProductEvent();
Subject<GameActionEvent>& OnGameActionEvent();
/// Asks the badges of one kind to check themselves again.
Subject<NotifyEnum>& OnNotifyCheckerSubject();
Subject<AdsItemKey>& OnAdsRewarded();
Subject<StoreProductKey>& OnShopItemBought();
Subject<WaveEvent>& OnWaveEvent();
Subject<AdsItemKey>& OnAdsItemKeyDataUpdated();
Subject<CustomAdsCondition>& OnCustomAdsConditionUpdated();
Subject<bool>& OnRemoteConfigReady();
/// Asks the board whether the level is won or lost.
Subject<bool>& CheckWin();
Subject<int>& StartLevel();

}  // namespace SubjectController

}  // namespace hearthline
