/*
 * Works out whether a badge is lit and shows the answer on its object and its bindings. Enabling,
 * a matching topic, a visit press and the first frame on which offers can be asked all lead to
 * CheckNotify. That asks HasNotify, which searches child badges, offer views and shop keys, and
 * then passes the check down to the children.
 */
#include "data/ads/NotifyChecker.h"

#include "data/ads/AdsItemView.h"
#include "data/databases/DatabaseLoader.h"
#include "data/databases/ShopDatabase.h"
#include "framework/events/SubjectController.h"
#include "framework/locators/ServiceManager.h"
#include "game/flow/BaseGameRoot.h"
#include "platform/canvas/controls/Button.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/reactive/Timers.h"
#include "services/ads/AdsManager.h"
#include "ui/binding/Bindings.h"

#include <algorithm>

namespace hearthline {
namespace {

bool CanAskOffers() {
    return BaseGameRoot::baseGameRoot && AdsManager::Instance;
}

template <class List, class Predicate>
bool Any(const List& list, Predicate predicate) {
    return std::any_of(list.begin(), list.end(), predicate);
}

}  // namespace

void NotifyChecker::Register() {
    BaseView::Register();
    for (const Ref<Button>& button : visitButtons) DisposeWith(button->OnClick([this] { SetOpened(); }), *this);
}

void NotifyChecker::OnKernelLoaded() {
    BaseView::OnKernelLoaded();

    const auto concernsIt = [this](NotifyEnum topic) {
        return topic == NotifyEnum::All || std::find(notifies.begin(), notifies.end(), topic) != notifies.end();
    };
    DisposeWith(SubjectController::OnNotifyCheckerSubject().Where(concernsIt).Subscribe([this] { CheckNotify(); }),
                *this);

    // A badge that looked too early has gone dark, and nothing else would make it look again.
    if (CanAskOffers()) return;
    // Take(1) ends the per-frame watch at the first frame on which both objects exist.
    DisposeWith(Timers::EveryFrame().Where(CanAskOffers).Take(1).Subscribe([this] { CheckNotify(); }), *this);
}

void NotifyChecker::CheckNotify() {
    const bool isLit = HasNotify();
    Object().SetActive(isLit);
    QuorlExtensions::OnChangedAll(actives, isLit);

    // Children are refreshed even when this badge is dark or opened, because each has an object of
    // its own to show. The badges must not refer to each other in a loop, or the recursion would
    // not end.
    for (const Ref<NotifyChecker>& child : notifyCheckers) child->CheckNotify();
}

bool NotifyChecker::HasNotify() {
    // This comes before the sources, so a ready offer cannot light an opened badge again. A parent
    // that asks this badge gets false too, though its other sources may still light it.
    if (opened) return false;

    return Any(notifyCheckers, [](const Ref<NotifyChecker>& child) { return child->HasNotify(); }) ||
           Any(adsRewardNotifies, [](const Ref<AdsItemView>& offer) { return offer->HasNotify(); }) ||
           Any(adsItemKeys, [this](AdsItemKey key) { return HasNotify(key); });
}

bool NotifyChecker::HasNotify(AdsItemKey key) const {
    // A check made before the services or the shop database exist answers false instead of
    // reaching through null. A key without an item ends the same way below.
    if (!ServiceManager::Instance || !DatabaseLoader::ShopDatabase) return false;

    const AdsItem* offer = DatabaseLoader::ShopDatabase->GetItem(key);
    return offer && offer->IsReady(customCondition);
}

void NotifyChecker::SetOpened() {
    opened = true;
    CheckNotify();
}

void NotifyChecker::Test() {
    Log::Info(Format("{0}", HasNotify()));
}

}  // namespace hearthline
