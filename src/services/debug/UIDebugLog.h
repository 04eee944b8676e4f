#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <typeinfo>
#include "platform/core/Static.h"
#include "platform/scene/Component.h"

namespace hearthline {

class Label;

/// The last few lines of a log, newest first.
class RecentLines {
public:
    void Add(std::string_view message);
    void Clear() { _lines.clear(); }
    std::string Joined() const;

private:
    std::deque<std::string> _lines;
};

/// The developer log, which is also shown on the screen where a scene places it.
class UIDebugLog : public Component {
public:
    static inline Ref<UIDebugLog> Instance;
    static inline Static<RecentLines> events;

    Ref<Label> Text;

    void OnCreate() override { Instance = this; }

    static void Log(std::string_view message);
    static void Log(const char* message) { Log(std::string_view(message)); }

    // These write to the screen only.
    static void Log(std::string_view message, Ref<Entity> /*go*/) { Show(message); }
    static void Log(bool value) { Show(value ? "True" : "False"); }
    static void Log(int value) { Show(std::to_string(value)); }
    static void Log(const std::type_info& type);
    static void LogError(std::string_view message, Ref<Entity> /*o*/ = nullptr) { Show(message); }

private:
    static void Show(std::string_view message);

    DESCRIBE(UIDebugLog, Component, Text)
};

}  // namespace hearthline
