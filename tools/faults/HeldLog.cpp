/*
 * Collects log lines in two bounded queues, Info lines in one and the rest in the other. Live
 * objects form a stack through a static pointer, so they must be destroyed in the reverse order of
 * their creation.
 */
#include "faults/HeldLog.h"

#include "platform/core/Log.h"

#include <utility>

namespace hearthline {
namespace {

constexpr std::size_t kLinesKept = 12;

HeldLog* innermostLog = nullptr;

}  // namespace

HeldLog::HeldLog() : _outer(std::exchange(innermostLog, this)) {
    Listen();
}

HeldLog::~HeldLog() {
    innermostLog = _outer;
    if (_outer) {
        _outer->Listen();
    } else {
        Log::SetSink(nullptr);
    }
}

std::string HeldLog::LastLines() const {
    std::string text;
    for (const std::string& line : _complaints) text += "  complaint: " + line + "\n";
    for (const std::string& line : _news) text += "  log: " + line + "\n";
    return text;
}

void HeldLog::Listen() {
    Log::SetSink([this](LogLevel level, std::string_view text) {
        // With separate queues, a flood of Info lines cannot push out an earlier warning.
        std::deque<std::string>& lines = level == LogLevel::Info ? _news : _complaints;
        lines.emplace_back(text);
        if (lines.size() > kLinesKept) lines.pop_front();
    });
}

}  // namespace hearthline
