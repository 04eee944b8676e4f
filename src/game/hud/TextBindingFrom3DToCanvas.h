#pragma once

#include "framework/pools/BasePoolItem.h"

#include <string_view>

namespace hearthline {

class Camera;
class Canvas;
class Label;

/// A canvas label pinned over a point of the world, where it stays when the window changes its shape.
class TextBindingFrom3DToCanvas : public BasePoolItem {
public:
    /// In canvas units.
    Vec2 offset;
    Ref<Label> text;

    /// `shift`, in canvas units, moves it from where `offset` puts it, and stays while the camera moves.
    void UpdatePos(const Camera& camera, Vec3 worldPoint, Vec2 canvasSize, Vec2 shift = {});
    void SetText(std::string_view value);

    void OnRent() override;

private:
    void LateUpdate() override;

    Ref<const Camera> _camera;
    Vec3 _worldPoint;
    Vec2 _shift;
    std::uint32_t _cameraVersion = 0;
    Vec2 _screenSize;

    DESCRIBE(TextBindingFrom3DToCanvas, BasePoolItem, offset, text)
};

/// Lets an author try out the label on the same object.
class TextBindingFrom3DToCanvasTest : public Component {
public:
    Ref<Transform> target3d;
    Ref<Camera> mainCamera;
    Ref<Canvas> canvas;

    void Test();

    DESCRIBE(TextBindingFrom3DToCanvasTest, Component, target3d, mainCamera, canvas)
    COMMANDS(Test)
};

}  // namespace hearthline
