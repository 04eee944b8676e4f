/*
 * Ties the marker to this component's active state and, once a frame's updates have moved things,
 * projects the component's world position to the screen.
 */
#include "game/tutorial/CanvasMarker.h"

#include "platform/render/Camera.h"

namespace hearthline {

void CanvasMarker::OnEnable() {
    marker->Object().SetActive(true);
}

void CanvasMarker::OnDisable() {
    if (marker) marker->Object().SetActive(false);
}

void CanvasMarker::LateUpdate() {
    const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(GetTransform().Position());
    marker->SetPosition({onScreen, 0});
}

}  // namespace hearthline
