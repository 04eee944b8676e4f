#pragma once

#include <string>
#include <vector>

/// Sound forms of the outside inputs, with every field that the game reads.
namespace hearthline::Samples {

inline constexpr const char* kRemoteValuesUrl = "http://server.invalid/values";
inline constexpr const char* kTimeUrl = "http://server.invalid/time";
inline constexpr const char* kImageUrl = "http://server.invalid/sheet.png";

std::string PlayerData();
std::string DailyData();
std::string WeeklyData();
std::string Preferences();
std::string SavedGame();
/// Names the two addresses above.
std::string Settings();
std::string RemoteValues();
/// Names the image's address.
std::string Promotion();
std::string ReminderTexts();
std::string Notifications();
std::vector<std::string> Images();
std::vector<std::string> Times();

}  // namespace hearthline::Samples
