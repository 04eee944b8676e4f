#pragma once

#include "platform/reactive/Subscription.h"

/// Two scopes of subscriptions that outlive single views: the current screen and the current game.

namespace hearthline::DisposableManager {

Subscription AddToScreenChangeDisposable(const Subscription& subscription);
Subscription AddToWaveDisposable(const Subscription& subscription);

void ClearScreenDisposables();
void ClearGameDisposables();

}  // namespace hearthline::DisposableManager
