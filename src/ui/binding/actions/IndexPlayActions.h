#pragma once

#include "animation/audio/SoundEnum.h"
#include "ui/binding/BaseIndexBindingAction.h"

#include <string>
#include <vector>

namespace hearthline {

class FigureAnimator;

/// Plays the track of that number, going round the list.
class IndexBindingMusicPlay : public BaseIndexBindingAction {
public:
    std::vector<MusicEnum> music;

private:
    void OnValueChanged(int index) override;

    DESCRIBE(IndexBindingMusicPlay, BaseIndexBindingAction, music)
};

struct TriggerAnimationItem {
    std::string name;
    int value = 0;

    DESCRIBE_RECORD(TriggerAnimationItem, name, value)
};

/// Fires the animation triggers that belong to the value.
class IndexBindingTriggerAnimation : public BaseIndexBindingAction {
public:
    Ref<FigureAnimator> animator;
    std::vector<TriggerAnimationItem> items;

private:
    void OnValueChanged(int index) override;

    DESCRIBE(IndexBindingTriggerAnimation, BaseIndexBindingAction, animator, items)
};

}  // namespace hearthline
