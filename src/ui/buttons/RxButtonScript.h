#pragma once

#include "ui/binding/BaseToggleBindingAction.h"
#include "ui/widgets/ToggleItems.h"

#include <vector>

namespace hearthline {

class Button;
class IndexBindingTextChange;
class RichText;

/// One handle on a button's number, its mark and its look when it can or cannot be pressed.
class RxButtonScript : public Component {
public:
    Ref<RichText> Text;
    Ref<hearthline::Image> Image;
    ToggleActions Indicates;
    Ref<IndexBindingTextChange> TxtValueText;
    std::vector<ToggleItemActive> ActiveToggles;
    std::vector<ToggleItemSizeChange> SizeChangeToggles;
    std::vector<ToggleItemSpriteChange> SpriteChangeToggles;
    std::vector<ToggleItemColorChange> ColorChangeToggles;

    Ref<hearthline::Button> Button() const;
    void SetValue(int value);
    void SetInteractable(bool isInteractable);
    void SetIndicate(bool isIndicated);

    DESCRIBE(RxButtonScript, Component, Text, Image, Indicates, TxtValueText, ActiveToggles, SizeChangeToggles,
             SpriteChangeToggles, ColorChangeToggles)
    METHODS(SetValue, SetInteractable, SetIndicate)
};

}  // namespace hearthline
