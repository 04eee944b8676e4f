#pragma once

#include "framework/events/GameActionEvent.h"
#include "framework/views/BaseView.h"
#include "platform/core/Static.h"

namespace hearthline {

enum class CustomAdsCondition;
enum class ProductAction;

/// What the rest of the program asks of whatever controls the flow of play.
class BaseGameRoot : public BaseView {
public:
    static inline Ref<BaseGameRoot> baseGameRoot;
    /// False until the first level has been started.
    static inline Static<bool> Ready;

    Ref<hearthline::ScreenRoot> screenRoot;

    void Register() override;
    Ref<hearthline::ScreenRoot> ScreenRoot() const override { return screenRoot; }

    virtual void FirstStartGame() = 0;
    virtual bool AdsConditionValid(CustomAdsCondition condition) = 0;
    virtual void OnGameActionEventHandler(GameActionEvent action) = 0;
    virtual void OnProductActionHandler(ProductAction action, int index, int amount) = 0;
    virtual void LoadRemoteConfig() = 0;

    DESCRIBE(BaseGameRoot, BaseView, screenRoot)
};

}  // namespace hearthline
