#pragma once

#include "animation/audio/SoundEnum.h"
#include "framework/pools/BasePoolItem.h"

#include <string_view>

namespace hearthline {

class Label;
class RxAnimator;

/// A floating text in the world that plays a sound and goes back to its pool by itself.
class HUDTextFx : public BasePoolItem {
public:
    float DestroyAfter = 1;
    hearthline::SoundEnum SoundEnum = hearthline::SoundEnum::None;
    float PlaySoundAfter = 0;
    Ref<hearthline::RxAnimator> RxAnimator;
    Ref<Label> Text;

    void OnEnable() override;
    void OnRent() override;
    void SetText(std::string_view text);

    DESCRIBE(HUDTextFx, BasePoolItem, DestroyAfter, SoundEnum, PlaySoundAfter, RxAnimator, Text)
};

}  // namespace hearthline
