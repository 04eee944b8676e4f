/*
 * Records service events as lines of JSON in a local file. The analytics and attribution classes
 * turn their calls into parameter lists, and `EventJournal::Write` builds the line at once but
 * leaves the file work to the `WriteQueue`. That work checks the free space, moves a full journal
 * to its earlier name, and appends the line.
 */
#include "platform/outside/local/EventJournal.h"

#include "platform/core/Static.h"
#include "platform/reactive/Timers.h"
#include "platform/reflect/Json.h"
#include "platform/storage/Storage.h"
#include "platform/storage/WriteQueue.h"

#include <nlohmann/json.hpp>

namespace hearthline {

namespace {

/// Whether the journal stands still for want of room; only the writer's work sees it.
Static<bool> isWaitingForRoom;

bool LeavesRoomForSaves() {
    const std::optional<size_t> free = Storage::FreeBytes();
    // When the free space is unknown, it counts as enough.
    const bool hasRoom = !free || *free >= EventJournal::kRoomForSaves;
    // Only the change from room to no room is noted: three events during one shortage give one
    // warning, and a later shortage gives a new one.
    if (!hasRoom && !isWaitingForRoom) {
        WriteQueue::Note(LogLevel::Warning,
                         fmt::format("The event journal stops while the disk has less than {} KiB free for the saves",
                                     EventJournal::kRoomForSaves >> 10U));
    }
    isWaitingForRoom = !hasRoom;
    return hasRoom;
}

}  // namespace

void EventJournal::Write(const std::string& service, const std::string& name,
                         const std::vector<EventParameter>& parameters) {
    Json values = Json::object();
    for (const EventParameter& parameter : parameters) {
        // Each value keeps its kind in the JSON, as text, whole number or real; of two parameters
        // with the same name the later one wins.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }

    const Json event = {{"service", service}, {"name", name}, {"parameters", values}};
    // Without indentation, and with newlines inside strings escaped, an event takes exactly one
    // line. `replace` puts a substitute character for invalid UTF-8, where the default handler
    // would throw.
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    // The line is captured by copy, since the work may run after this call has returned.
    WriteQueue::Submit(kFileName, WriteQueue::Merging::Never, [line] {
        if (!LeavesRoomForSaves()) return false;
        // The new line counts too: with a limit of 100 bytes and 90 in the file, a line of 10
        // still fits, while one of 11 moves the file first. If the move fails, the line is not
        // appended, so the file does not outgrow its limit.
        const bool isFull = Storage::Size(kFileName) + line.size() > kMostBytes;
        if (isFull && !Storage::Rename(kFileName, kEarlierFileName)) return false;
        return Storage::Append(kFileName, line);
    });
}

void JournalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onAnswer) {
    // `status` is read when the timer fires, not when the check is asked for.
    Timers::After(0, Timers::Clock::Real).Subscribe([this, onAnswer] { onAnswer(status); }).AddTo(_checks);
}

void JournalAnalytics::SendEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    // Events sent while `_collects` is false are dropped, not kept for later; the two ready-made
    // events below come through here and follow the same switch.
    if (_collects) EventJournal::Write("analytics", name, parameters);
}

void JournalAnalytics::SendLevelUp(const std::string& character, std::int64_t level) {
    SendEvent("level_up", {{"character", character}, {"level", level}});
}

void JournalAnalytics::SendCurrencySpent(const std::string& itemName, std::int64_t amount,
                                         const std::string& currency) {
    SendEvent("spend_virtual_currency", {{"item_name", itemName}, {"value", amount}, {"currency_name", currency}});
}

void JournalAttribution::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    std::vector<EventParameter> parameters;
    parameters.reserve(values.size());
    // The values are all strings here, so numbers in them are written as JSON text.
    for (const auto& [key, value] : values) parameters.push_back({key, value});
    EventJournal::Write("attribution", name, parameters);
}

}  // namespace hearthline
