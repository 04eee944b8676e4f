/*
 * Places the camera by solving for the closest position from which the box fits the room between
 * margins and insets. Frame records the screen's state, works out the room, fits the box with the
 * first rotation and perhaps a turned one, and applies the nearer fit. Update repeats this when
 * the screen's size, insets or density change, so a new box or margin alone does not move the
 * camera.
 */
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

    // Keeps where each side crosses depth zero. Slopes of -0.5 and 0.5 holding the points -1 and 1
    // at depth 0 give a tip at -2, where the view is just 2 wide at the points.
    void Hold(float sideways, float depth) {
        _low = std::min(_low, sideways - _lowSlope * depth);
        _high = std::max(_high, sideways - _highSlope * depth);
    }

    /// The depth at which the sides meet: the closest that the camera may come.
    float Tip() const { return (_low - _high) / (_highSlope - _lowSlope); }

    // Behind the tip there is slack between the two sides, and the middle shares it out evenly.
    float MiddleAt(float depth) const { return (_low + _high + (_lowSlope + _highSlope) * depth) / 2; }

private:
    float _lowSlope;
    float _highSlope;
    float _low = std::numeric_limits<float>::max();
    float _high = std::numeric_limits<float>::lowest();
};

/// Degrees about the world's upright axis that lay the box along the screen's long side.
constexpr float kQuarterTurn = 90;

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
    // Only the first rotation is kept, because this method overwrites the object's own; starting
    // from that again would add up the quarter turns.
    if (!_madeRotation) _madeRotation = GetTransform().Rotation();

    const bool isOnItsSide = Screen::IsOnItsSide(_framedScreen, _framedInsets);
    _room = RoomFor(isOnItsSide);
    Quat rotation = *_madeRotation;
    Fit fit = FitWith(rotation, from, to);
    if (isOnItsSide && turnOnItsSide) {
        // Turned so, the near end of the box comes to the screen's right.
        const Quat turned = glm::angleAxis(glm::radians(kQuarterTurn), Vec3(0, 1, 0)) * *_madeRotation;
        // The turned box counts as given once either corner differs from zero.
        const bool hasTurnedBox = turnedFrom != Vec3(0) || turnedTo != Vec3(0);
        const Fit turnedFit = FitWith(turned, hasTurnedBox ? turnedFrom : from, hasTurnedBox ? turnedTo : to);
        // A smaller distance shows the box larger; on a tie the camera stays unturned.
        if (turnedFit.distance < fit.distance) {
            rotation = turned;
            fit = turnedFit;
        }
    }
    GetTransform().SetRotation(rotation);
    GetTransform().SetPosition(fit.position);
}

Rect CameraFraming::RoomFor(bool isOnItsSide) const {
    const float pixelsPerUnit = Canvas::PixelsPerUnitFor(layoutSize);
    // A negative landscape margin falls back to the upright one. At 2 pixels per unit, a margin of
    // 100 and an inset of 60 take 260 pixels.
    const float topUnits = isOnItsSide && landscapeTopMargin >= 0 ? landscapeTopMargin : topMargin;
    const float bottomUnits = isOnItsSide && landscapeBottomMargin >= 0 ? landscapeBottomMargin : bottomMargin;
    const float top = topUnits * pixelsPerUnit + _framedInsets.top;
    const float bottom = bottomUnits * pixelsPerUnit + _framedInsets.bottom;
    const float left = (isOnItsSide ? landscapeLeftMargin : 0) * pixelsPerUnit + _framedInsets.left;
    const float right = (isOnItsSide ? landscapeRightMargin : 0) * pixelsPerUnit + _framedInsets.right;
    return {left, bottom, _framedScreen.x - left - right, _framedScreen.y - bottom - top};
}

CameraFraming::Fit CameraFraming::FitWith(Quat rotation, Vec3 low, Vec3 high) const {
    const Ref<Camera> camera = GetComponent<Camera>();
    const float slope = std::tan(glm::radians(camera->fieldOfView) / 2);
    // The same factor serves both directions, as pixels are taken as square. At 60 degrees and
    // 1000 pixels of height it is about 0.00115, so 200 pixels kept clear below move the lower
    // slope from -0.577 to about -0.346.
    const float slopePerPixel = 2 * slope / std::max(_framedScreen.y, 1.0F);
    const float left = _room.x;
    const float bottom = _room.y;
    const float right = _framedScreen.x - _room.Max().x;
    const float top = _framedScreen.y - _room.Max().y;
    const float across = slope * camera->Aspect();
    Wedge sideways(left * slopePerPixel - across, across - right * slopePerPixel);
    Wedge upright(bottom * slopePerPixel - slope, slope - top * slopePerPixel);

    for (const float x : {low.x, high.x}) {
        for (const float y : {low.y, high.y}) {
            for (const float z : {low.z, high.z}) {
                // Corners are turned into the camera's axes but not shifted, since its position is
                // what is being solved for.
                const Vec3 corner = glm::inverse(rotation) * Vec3(x, y, z);
                sideways.Hold(corner.x, corner.z);
                upright.Hold(corner.y, corner.z);
            }
        }
    }

    // The tip farther back satisfies both directions: with -12 and -8 the camera goes to -12.
    const float depth = std::min(sideways.Tip(), upright.Tip());
    const float middle = (glm::inverse(rotation) * ((low + high) / 2.0F)).z;
    return {rotation * Vec3(sideways.MiddleAt(depth), upright.MiddleAt(depth), depth), middle - depth};
}

}  // namespace hearthline
