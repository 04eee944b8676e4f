#pragma once

#include "animation/audio/SoundEnum.h"
#include "framework/pools/BasePoolItem.h"

namespace hearthline {

class BaseIndexBindingAction;
class RxAnimator;

ENUM(EffectEnum, None, BrickDestroy, BombExplode);

/// A pooled effect that plays its sound and its motion and then returns by itself.
class EffectEntityView : public BasePoolItem {
public:
    /// Seconds from the rent to the return; 0 or less leaves the return to the renter.
    float DestroyAfter = 1;
    hearthline::SoundEnum SoundEnum = hearthline::SoundEnum::None;
    float PlaySoundAfter = 0;
    Ref<hearthline::RxAnimator> RxAnimator;
    std::vector<Ref<BaseIndexBindingAction>> Actions;

    void OnEnable() override;
    void OnRent() override;
    void SetIndex(int index);

private:
    Subscription _returnTimer;

    DESCRIBE(EffectEntityView, BasePoolItem, DestroyAfter, SoundEnum, PlaySoundAfter, RxAnimator, Actions)
};

}  // namespace hearthline
