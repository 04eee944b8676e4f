/*
 * Describes small switches that a widget keeps in lists and flips together. `ToggleAll` calls
 * `Toggle`, which applies `Reverse` and passes the result to the `DoToggle` of the concrete item.
 */
#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

#include <vector>

namespace hearthline {

class Image;
class Sprite;

/// One thing that looks different when a widget is on and when it is off.
class ToggleItemBase {
public:
    // Swaps the two looks, so that an item can show while its widget is off.
    bool Reverse = false;

    virtual ~ToggleItemBase() = default;
    virtual void Toggle(bool isOn) const { DoToggle(isOn != Reverse); }

private:
    // Gets the final state: on with `Reverse` arrives as false. An override must not apply
    // `Reverse` again.
    virtual void DoToggle(bool isOn) const = 0;

    DESCRIBE_RECORD(ToggleItemBase, Reverse)
};

// `Item` is a concrete type, since the vector holds its items by value and the base is abstract.
template <class Item>
void ToggleAll(const std::vector<Item>& items, bool isOn) {
    for (const Item& item : items) item.Toggle(isOn);
}

class ToggleItemActive : public ToggleItemBase {
public:
    Ref<SceneObject> Target;

private:
    void DoToggle(bool isOn) const override;

    DESCRIBE(ToggleItemActive, ToggleItemBase, Target)
};

class ToggleItemSpriteChange : public ToggleItemBase {
public:
    Ref<Image> Target;
    Asset<Sprite> SpriteOn;
    Asset<Sprite> SpriteOff;

private:
    void DoToggle(bool isOn) const override;

    DESCRIBE(ToggleItemSpriteChange, ToggleItemBase, Target, SpriteOn, SpriteOff)
};

class ToggleItemColorChange : public ToggleItemBase {
public:
    Ref<Image> Target;
    // With both colours left at white, either state paints the target white.
    Color ColorOn = kWhite;
    Color ColorOff = kWhite;

private:
    void DoToggle(bool isOn) const override;

    DESCRIBE(ToggleItemColorChange, ToggleItemBase, Target, ColorOn, ColorOff)
};

class ToggleItemSizeChange : public ToggleItemBase {
public:
    Ref<RectTransform> Target;
    Vec2 SizeOn;
    Vec2 SizeOff;

private:
    void DoToggle(bool isOn) const override;

    DESCRIBE(ToggleItemSizeChange, ToggleItemBase, Target, SizeOn, SizeOff)
};

}  // namespace hearthline
