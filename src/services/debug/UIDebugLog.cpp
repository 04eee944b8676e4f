/*
 * Collects recent messages in one shared list and rewrites the current instance's label from it.
 * Without an instance, nothing is added.
 */
#include "services/debug/UIDebugLog.h"

#include "platform/canvas/text/Text.h"
#include "platform/core/ClassName.h"
#include "platform/core/Log.h"

namespace hearthline {

void RecentLines::Add(std::string_view message) {
    constexpr std::size_t kMostLines = 21;

    // The oldest line is at the back; dropping it first keeps the list at 21 lines.
    if (_lines.size() == kMostLines) _lines.pop_back();
    _lines.push_front(std::string(message) + '\n');
}

std::string RecentLines::Joined() const {
    std::string text;
    for (const std::string& line : _lines) {
        // Stored lines already end in a newline, so this one leaves a blank line between messages.
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

void UIDebugLog::Log(std::string_view message) {
    Log::Info(message);
    Show(message);
}

void UIDebugLog::Log(const std::type_info& type) {
    Show(ClassName(type));
}

void UIDebugLog::Show(std::string_view message) {
    if (!Instance) return;

    events.Add(message);
    if (Instance->Text) Instance->Text->text = events.Joined();
}

}  // namespace hearthline
