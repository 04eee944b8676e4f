#pragma once

#include "framework/pools/BasePoolItem.h"
#include "platform/reactive/ReactiveProperty.h"

#include <vector>

namespace hearthline {

class Button;
class RichText;

/// `Indicated` is the first level that has not been passed.
ENUM(LevelStatus, Locked, Unlocked, Indicated);

/// The button of one level. Its template binds its look to these properties.
class LevelView : public BasePoolItem {
public:
    Ref<hearthline::Button> Button;
    ReactiveProperty<bool> IsUnlocked;
    /// Counted from 0.
    ReactiveProperty<int> Level;
    ReactiveProperty<int> nStars;
    /// A `LevelStatus`.
    ReactiveProperty<int> Status;
    std::vector<Ref<RichText>> LevelTexts;
    ReactiveProperty<bool> Passed;
    Ref<LevelView> Previous;

    /// Reads the player's progress on this level.
    void UpdateData();
    void SetStatus(LevelStatus status) { Status.Set(static_cast<int>(status)); }
    void Register() override;

private:
    void Select() const;
    void ShowNumber(int level) const;

    DESCRIBE(LevelView, BasePoolItem, Button, IsUnlocked, Level, nStars, Status, LevelTexts, Passed, Previous)
};

}  // namespace hearthline
