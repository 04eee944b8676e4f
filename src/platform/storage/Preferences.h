#pragma once

#include <cstddef>
#include <string>

/// Small values by key, kept in "Preferences.json". Every change is written at once.
namespace hearthline::Preferences {

/// The game writes about thirty keys, and its longest value, a board of the most houses and obstacles, is about
/// 20 KB of text. A file with more keys or bytes than these is a damaged one, which is set aside like any other, since
/// every change would write it all again.
inline constexpr std::size_t kMostKeys = 256;
inline constexpr std::size_t kMostBytes = 128 * 1024;

bool Has(const std::string& key);

/// A key that is absent, or holds the other kind of value, gives the fallback.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
void Remove(const std::string& key);

/// Tries again to write the changes whose write failed; false if some are not known to be written yet.
bool Save();

/// Makes one write of all the changes during its life.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

}  // namespace hearthline::Preferences
