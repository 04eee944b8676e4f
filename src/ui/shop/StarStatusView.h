#pragma once

#include "platform/core/Color.h"
#include "ui/binding/BaseIndexBindingAction.h"

#include <vector>

namespace hearthline {

class Image;
class Sprite;

/// A row of stars. The value 0 lights the first; past the last they start again in the next tier's look.
class StarStatusView : public BaseIndexBindingAction {
public:
    std::vector<Ref<Image>> starImages;
    /// In both lists the unlit look comes first, and then one for each tier.
    std::vector<Asset<Sprite>> starSprites;
    std::vector<Color> colors;
    /// Otherwise the stars that are not lit keep the look of the tier below.
    bool useFirstAsBg = true;
    bool useSprite = true;

protected:
    void OnValueChanged(int computedValue) override;

    DESCRIBE(StarStatusView, BaseIndexBindingAction, starImages, starSprites, colors, useFirstAsBg, useSprite)
};

}  // namespace hearthline
