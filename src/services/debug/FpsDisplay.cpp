/*
 * Smooths the frame time in each update and draws it on one line, with the frame-rate settings and
 * the loading time on a second. Start works out the style and both rectangles that the drawing
 * uses.
 */
#include "services/debug/FpsDisplay.h"

#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/host/Application.h"
#include "platform/host/Screen.h"

namespace hearthline {
namespace {

constexpr float kSmoothing = 0.1F;
constexpr float kMillisecondsPerSecond = 1000;
constexpr int kLineHeightPercent = 2;
constexpr float kLeft = 20;
constexpr float kSecondLineTop = 40;
constexpr Color kTextColor{0, 1, 0.5F, 1};

}  // namespace

void FpsDisplay::Start() {
    if (setTargetFps) {
        Application::SetTargetFrameRate(targetFps);
        Application::SetVSyncCount(vSync);
    }

    // Integer arithmetic rounds down: a height of 1080 gives 2160 / 100 = 21.
    const int lineHeight = Screen::Height() * kLineHeightPercent / 100;
    _style = {Alignment::TopLeft, static_cast<float>(lineHeight), kTextColor};
    _rect = {kLeft, 0, static_cast<float>(Screen::Width()), _style.fontSize};
    _rect2 = {kLeft, kSecondLineTop, _rect.width, _rect.height};
}

void FpsDisplay::Update() {
    // Moves a tenth of the way to the newest frame time: from 0.020 s, a frame of 0.030 s gives
    // 0.021 s.
    _deltaTime += (Time::RealDelta() - _deltaTime) * kSmoothing;
}

void FpsDisplay::OnGui() {
    // The average starts at zero, which must not become a divisor.
    const float framesPerSecond = _deltaTime > 0 ? 1 / _deltaTime : 0;
    DrawLabel(_rect, Format("{0:0.0} ms ({1:0.} fps)", _deltaTime * kMillisecondsPerSecond, framesPerSecond), _style);
    DrawLabel(_rect2,
              Format("targetFrameRate:{0} - vSyncCount:{1} - LoadTime:{2}", Application::TargetFrameRate(),
                     Application::VSyncCount(), FormatNumber(_thisTime.Value() - StartTime.Value(), "0.##")),
              _style);
}

}  // namespace hearthline
