#include "platform/render/CameraFraming.h"

#include "platform/canvas/Canvas.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"

#include <limits>

namespace hearthline {
namespace {

/// Two opposite sides of the view, as slopes from its axis, pushed apart until they hold some points.
class Wedge {
public:
    Wedge(float lowSlope, float highSlope) : _lowSlope(lowSlope), _highSlope(highSlope) {}

    void Hold(float sideways, float depth) {
        _low = std::min(_low, sideways - _lowSlope * depth);
        _high = std::max(_high, sideways - _highSlope * depth);
    }

    /// The depth at which the sides meet: the closest that the camera may come.
    float Tip() const { return (_low - _high) / (_highSlope - _lowSlope); }

    float MiddleAt(float depth) const { return (_low + _high + (_lowSlope + _highSlope) * depth) / 2; }

private:
    float _lowSlope;
    float _highSlope;
    float _low = std::numeric_limits<float>::max();
    float _high = std::numeric_limits<float>::lowest();
};

}  // namespace

void CameraFraming::Update() {
    if (Vec2(Screen::Size()) != _framedScreen || Screen::SafeInsets() != _framedInsets ||
        Screen::PixelsPerDp() != _framedDensity) {
        Frame();
    }
}

void CameraFraming::Frame() {
    _framedScreen = Screen::Size();
    _framedInsets = Screen::SafeInsets();
    _framedDensity = Screen::PixelsPerDp();
    const Ref<Camera> camera = GetComponent<Camera>();
    const float slope = std::tan(glm::radians(camera->fieldOfView) / 2);
    const float slopePerPixel = 2 * slope / std::max(_framedScreen.y, 1.0F);
    const float pixelsPerUnit = Canvas::PixelsPerUnitFor(layoutSize);
    const bool isLandscape = Screen::IsOnItsSide(_framedScreen, _framedInsets);
    const float topUnits = isLandscape && landscapeTopMargin >= 0 ? landscapeTopMargin : topMargin;
    const float bottomUnits = isLandscape && landscapeBottomMargin >= 0 ? landscapeBottomMargin : bottomMargin;
    const float top = topUnits * pixelsPerUnit + Screen::SafeInsets().top;
    const float bottom = bottomUnits * pixelsPerUnit + Screen::SafeInsets().bottom;
    Wedge across(-slope * camera->Aspect(), slope * camera->Aspect());
    Wedge upright(bottom * slopePerPixel - slope, slope - top * slopePerPixel);

    const Quat rotation = GetTransform().Rotation();
    for (const float x : {from.x, to.x}) {
        for (const float y : {from.y, to.y}) {
            for (const float z : {from.z, to.z}) {
                const Vec3 corner = glm::inverse(rotation) * Vec3(x, y, z);
                across.Hold(corner.x, corner.z);
                upright.Hold(corner.y, corner.z);
            }
        }
    }

    const float depth = std::min(across.Tip(), upright.Tip());
    GetTransform().SetPosition(rotation * Vec3(across.MiddleAt(depth), upright.MiddleAt(depth), depth));
}

}  // namespace hearthline
