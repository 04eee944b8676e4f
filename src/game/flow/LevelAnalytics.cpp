/*
 * Reports level starts, losses and finished tutorials to two services, attribution and analytics.
 * Remote config values limit which level starts get an event of their own, while the general
 * events go out each time.
 */
#include "game/flow/LevelAnalytics.h"

#include "framework/locators/ServiceManager.h"
#include "platform/outside/Outside.h"
#include "services/analytics/AnalyticsController.h"

#include <fmt/core.h>

namespace hearthline {
namespace {

void LogAttribution(const std::string& eventName) {
    Outside::Attribution().SendEvent(eventName, {{eventName, ""}});
}

/// Every early level is reported by its own name, and after those every tenth for a while.
bool IsAttributedLevel(int levelNumber) {
    constexpr int kEvery = 10;

    if (levelNumber <= AnalyticsController::GetLongValue(RemoteConfigKey::af_log_until_level)) return true;
    // With a setting of 5, levels 10, 20, 30 and 40 are reported but 50 is not, since 50 / 10 is
    // no longer below 5.
    return levelNumber % kEvery == 0 &&
           levelNumber / kEvery < AnalyticsController::GetLongValue(RemoteConfigKey::af_level_log_by_10);
}

}  // namespace

void LogOnStartGame(int levelNumber) {
    LogAttribution("start_game");
    if (IsAttributedLevel(levelNumber)) ServiceManager::AttributionLogEventLevel(levelNumber);

    if (levelNumber <= AnalyticsController::GetLongValue(RemoteConfigKey::game_play_level_log_event_name_value)) {
        // The number is padded to four digits, so level 7 becomes `game_scene_play_0007`.
        AnalyticsController::LogEvent(fmt::format("game_scene_play_{:04}", levelNumber));
    }
    AnalyticsController::LogEvent("play_level", AnalyticsController::Parameter("level_name", levelNumber));
}

void LogOnLoseGame(int levelNumber) {
    LogAttribution("lose_game");
    AnalyticsController::LogEvent("play_level_lose", AnalyticsController::Parameter("level_name", levelNumber));
}

void LogTutorialFinished(const std::string& eventName) {
    LogAttribution(eventName);
    AnalyticsController::LogEvent(eventName);
}

}  // namespace hearthline
