/*
 * Keeps its own list of recent messages and draws it as a console that buttons, or a call to Show,
 * open and close. Log always forwards to UIDebugLog, but the list here changes through Log and
 * Clear only while an instance exists.
 */
#include "services/debug/OnScreenDebugLog.h"

#include "platform/host/Screen.h"
#include "platform/input/Input.h"

namespace hearthline {
namespace {

// The console is laid out on a grid of the screen.
constexpr float kColumns = 2;
constexpr float kRows = 16;
constexpr float kFirstRow = 2;
constexpr float kTextRows = 9;
constexpr float kTextLinesPerRow = 4;

Rect Cells(float column, float row, float columns = 1, float rows = 1) {
    // On a screen of 1080 by 1920 a cell is 540 by 120, so Cells(0, 1) starts at a height of (2 +
    // 1) * 120 = 360.
    const Vec2 cell = Vec2(Screen::Size()) / Vec2(kColumns, kRows);
    return {column * cell.x, (kFirstRow + row) * cell.y, columns * cell.x, rows * cell.y};
}

bool HasInstance() {
    // Goes to UIDebugLog directly, as this class's own Log would call HasInstance again without
    // end.
    if (!OnScreenDebugLog::Instance) UIDebugLog::Log("Please set a Instance");
    return static_cast<bool>(OnScreenDebugLog::Instance);
}

}  // namespace

void OnScreenDebugLog::Log(std::string_view message) {
    UIDebugLog::Log(message);
    if (HasInstance()) events.Add(message);
}

void OnScreenDebugLog::Clear(std::string_view /*message*/) {
    if (HasInstance()) events.Clear();
}

void OnScreenDebugLog::Show() {
    if (HasInstance()) Instance->IsShow = !Instance->IsShow;
}

void OnScreenDebugLog::OnGui() {
    if (IsShow) return DrawConsole();
    if (ShowButton && DrawButton(Cells(1, 0), "Show")) IsShow = true;
}

void OnScreenDebugLog::DrawConsole() {
    if (DrawButton(Cells(0, 0), "Clear")) events.Clear();
    if (DrawButton(Cells(1, 0), "Close")) IsShow = false;
    DrawButton(Cells(0, 1), "Refresh Banner");
    DrawButton(Cells(1, 1), "Load Interstitial");
    DrawButton(Cells(0, 2, kColumns), "Show Interstitial");

    FollowTouch();
    const GuiStyle style{.fontSize = Cells(0, 0).height / kTextLinesPerRow};
    const float farthest = DrawTextArea(Cells(0, 3, kColumns, kTextRows), events.Joined(), style, _scroll);
    // Drawing returns the farthest scroll position, so the limit can be applied only afterwards.
    _scroll = std::clamp(_scroll, 0.0F, farthest);
}

void OnScreenDebugLog::FollowTouch() {
    const float height = Input::PointerPosition().y;
    // The frame of the press is left out, because the last height may belong to an earlier touch
    // elsewhere and the text would jump.
    if (Input::PointerHeld() && !Input::PointerPressed()) _scroll += height - _lastTouchHeight;
    _lastTouchHeight = height;
}

}  // namespace hearthline
