/*
 * Projects a world point into canvas units and places a label there. `UpdatePos` remembers its
 * inputs along with the camera's version and the window size, and `LateUpdate` repeats the
 * placement when either of those has changed. The world point is a stored copy, so a moving target
 * needs fresh calls.
 */
#include "game/hud/TextBindingFrom3DToCanvas.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/text/Text.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"

namespace hearthline {

void TextBindingFrom3DToCanvas::UpdatePos(const Camera& camera, Vec3 worldPoint, Vec2 canvasSize, Vec2 shift) {
    _camera = camera;
    _worldPoint = worldPoint;
    _shift = shift;
    _cameraVersion = camera.GetTransform().Version();
    _screenSize = Screen::Size();

    const Vec2 viewport = camera.WorldToViewportPoint(worldPoint);
    // Viewport coordinates run from 0 to 1, while this position counts from the canvas centre: on
    // an 800 by 600 canvas, (0.75, 0.5) gives (200, 0) before `offset` and `shift`.
    GetRectTransform()->SetAnchoredPosition(canvasSize * viewport - canvasSize / 2.0F + offset + shift);
}

void TextBindingFrom3DToCanvas::SetText(std::string_view value) {
    text->text = value;
}

void TextBindingFrom3DToCanvas::OnRent() {
    BasePoolItem::OnRent();
    // Stops a reused label from following the point of its last use until `UpdatePos` is called
    // again.
    _camera = nullptr;
}

void TextBindingFrom3DToCanvas::LateUpdate() {
    if (!_camera) return;
    if (_screenSize == Vec2(Screen::Size()) && _cameraVersion == _camera->GetTransform().Version()) return;

    // The canvas size is read anew here, because a resized window may have changed it.
    if (const auto canvas = Object().GetComponentInParent<Canvas>())
        UpdatePos(*_camera, _worldPoint, canvas->Size(), _shift);
}

void TextBindingFrom3DToCanvasTest::Test() {
    GetComponent<TextBindingFrom3DToCanvas>()->UpdatePos(*mainCamera, target3d->Position(), canvas->Size());
}

}  // namespace hearthline
