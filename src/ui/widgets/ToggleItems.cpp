/*
 * Writes the on or off look to a target; `Reverse` is already worked into `isOn` when `DoToggle`
 * gets it.
 */
#include "ui/widgets/ToggleItems.h"

#include "platform/canvas/graphics/Image.h"
#include "platform/core/Log.h"

namespace hearthline {
namespace {

// A missing target costs a line in the log at each toggle and skips that item, so the rest of a
// list still runs.
bool IsSet(const Entity* target) {
    if (!target) Log::Error("A toggle item has no target");
    return target != nullptr;
}

}  // namespace

void ToggleItemActive::DoToggle(bool isOn) const {
    if (IsSet(Target.Get())) Target->SetActive(isOn);
}

void ToggleItemSpriteChange::DoToggle(bool isOn) const {
    if (IsSet(Target.Get())) Target->sprite = isOn ? SpriteOn : SpriteOff;
}

void ToggleItemColorChange::DoToggle(bool isOn) const {
    if (IsSet(Target.Get())) Target->color = isOn ? ColorOn : ColorOff;
}

void ToggleItemSizeChange::DoToggle(bool isOn) const {
    if (IsSet(Target.Get())) Target->SetSizeDelta(isOn ? SizeOn : SizeOff);
}

}  // namespace hearthline
