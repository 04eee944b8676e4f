#pragma once

#include "platform/diagnostics/ImmediateGui.h"
#include "services/debug/UIDebugLog.h"

#include <string_view>

namespace hearthline {

/// A console with the newest messages, over the lower part of the screen.
class OnScreenDebugLog : public ImmediateGui {
public:
    static inline Ref<OnScreenDebugLog> Instance;
    static inline Static<RecentLines> events;

    bool IsInstance = false;
    bool IsShow = false;
    /// Whether the hidden console leaves a button that shows it.
    bool ShowButton = false;

    void OnCreate() override { Instance = this; }

    static void Log(std::string_view message);
    static void Clear(std::string_view message = "");
    /// Shows the hidden console, and hides the shown one.
    static void Show();

private:
    void OnGui() override;
    void DrawConsole();
    void FollowTouch();

    float _scroll = 0;
    float _lastTouchHeight = 0;

    DESCRIBE(OnScreenDebugLog, ImmediateGui, IsInstance, IsShow, ShowButton)
};

}  // namespace hearthline
