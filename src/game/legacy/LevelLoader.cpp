/*
 * Reads numbered map files, has LevelReader parse them and gives each level its star target at 20
 * points a plain brick.
 */
#include "game/legacy/LevelLoader.h"

#include "game/legacy/LevelReader.h"
#include "platform/core/Random.h"
#include "platform/scene/Resources.h"

#include <fmt/core.h>

namespace hearthline {
namespace {

constexpr int kScorePerBrick = 20;
constexpr int kBall100Maps = 30;

LegacyLevel ReadMap(std::string_view prefix, long long number) {
    const std::string file = fmt::format("{}{}.txt", prefix, number);
    const std::optional<std::string> text = Resources::ReadFile(file);
    if (!text) throw DataError(file + ": no such map");
    try {
        return LevelReader::getLevel(*text);
    } catch (const DataError& error) {
        // Adds the file's name, which the reader does not know.
        throw DataError(file + ": " + error.what());
    }
}

}  // namespace

void LevelLoader::Load() {
    _LevelGroup = Resources::Load<LevelGroup>("LevelGroup");
    _ball100LevelGroup = Resources::Load<LevelGroup>("Ball100LevelGroup");
}

LegacyLevel LevelLoader::GetLevel(int index) {
    // Files count from 1, so index 0 reads mapdata1.txt; the long long sum cannot overflow at the
    // largest int.
    LegacyLevel level = ReadMap("normal/mapdata", index + 1LL);
    level.SetStarTarget(kScorePerBrick);
    return level;
}

Ball100LegacyLevel LevelLoader::Get100BallLevel() {
    const int number = Random::Range(1, kBall100Maps + 1);
    Ball100LegacyLevel level = ReadMap("normal/100ball/mapdata100ball_", number).ToBall100();
    // ToBall100 goes through Clone, which zeroes Star3, so the target is set after the conversion.
    level.SetStarTarget(kScorePerBrick);
    return level;
}

}  // namespace hearthline
