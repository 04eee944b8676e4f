/*
 * Remote answers are faked on the headless host, and what the services sent is read back from
 * their journal file. The address must be in the settings before StartAnalytics builds the
 * controllers.
 */
#include "support/ServiceTest.h"

#include "platform/core/Format.h"
#include "platform/outside/local/EventJournal.h"
#include "platform/reflect/Json.h"
#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

namespace hearthline {

void ServiceTest::ServeRemoteValues(const std::string& answer) {
    Storage::Write("Settings.json", Json{{"remoteConfigUrl", kRemoteUrl}}.dump());
    host.answers[kRemoteUrl] = DownloadResult{answer};
}

void ServiceTest::StartAnalytics() {
    Scenes::Build(
        R"({"components": {"AnalyticsController": {"remoteConfigController": "."}, "RemoteConfigController": {}}})");
    RunFrames(6);
}

// A missing journal gives an empty list, and blank lines are passed over. An event named
// play_level with a parameter becomes "analytics play_level {"level_name":5}", while one without
// parameters ends at its name.
std::vector<std::string> ServiceTest::Events() {
    const std::string journal = Storage::Read(EventJournal::kFileName).value_or("");

    std::vector<std::string> events;
    for (const std::string_view line : Split(journal, '\n')) {
        if (line.empty()) continue;

        const Json event = ParseJson(line);
        events.push_back(event["service"].get<std::string>() + " " + event["name"].get<std::string>());
        if (!event["parameters"].empty()) events.back() += " " + event["parameters"].dump();
    }
    return events;
}

}  // namespace hearthline
