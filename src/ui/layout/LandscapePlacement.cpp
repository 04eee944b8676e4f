#include "ui/layout/LandscapePlacement.h"

#include "platform/host/Screen.h"
#include "platform/scene/Transform.h"

namespace hearthline {
namespace {

bool IsLandscape() {
    return Screen::Width() > Screen::Height();
}

}  // namespace

void LandscapePlacement::OnCreate() {
    _upright = RectCopy::Copy(*GetRectTransform());
    Place(IsLandscape());
}

void LandscapePlacement::Update() {
    if (IsLandscape() != _isLandscape) Place(IsLandscape());
}

void LandscapePlacement::Place(bool isLandscape) {
    _isLandscape = isLandscape;
    RectTransform& rect = *GetRectTransform();
    if (!isLandscape) {
        _upright.Apply(rect);
        return;
    }
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetAnchoredPosition(position);
    if (size != Vec2(0)) rect.SetSizeDelta(size);
}

}  // namespace hearthline
