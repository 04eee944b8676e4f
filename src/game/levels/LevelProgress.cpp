/*
 * Records passed levels as one star count each, with the list's length marking how far the player
 * has come. AddStar either raises an old level's count or appends the next level, then refreshes
 * the total, saves, and publishes the level's stars to the session.
 */
#include "game/levels/LevelProgress.h"

#include "data/player/PlayerDataController.h"
#include "platform/core/Math.h"
#include "services/analytics/AnalyticsController.h"

#include <numeric>

namespace hearthline {

namespace {

constexpr int kLevelsBetweenMilestones = 5;

}  // namespace

bool LevelProgress::IsIndicated(int i, int max) const {
    // With all 10 of 10 levels passed, the first test matches no level of the campaign, so the
    // marker stays on 9.
    return i == LastUnlockedLevel() || (max == LastUnlockedLevel() && i == max - 1);
}

ReactiveProperty<int>& LevelProgress::TotalStar() {
    // Summed on first use; AddStar refreshes it after that.
    if (!_totalStar) _totalStar.emplace(SumOfStars());
    return *_totalStar;
}

bool LevelProgress::AddStar() {
    ReactiveSessionData& session = PlayerDataController::SessionData();
    const int level = session.CurrentLevel().Value();

    bool isBetter = true;
    if (IsPassed(level)) {
        isBetter = Improve(level, session[SessionDataEnum::CurrentDifficulty].Value());
    } else {
        PassNextLevel();
    }

    TotalStar().Set(SumOfStars());
    PlayerDataController::Save();
    session[SessionDataEnum::CurrentStar].Set(GetStar(level));
    return isBetter;
}

bool LevelProgress::Improve(int level, int difficulty) {
    int& stars = At(levelStarList, level);
    // Difficulty counts from 0 and stars from 1: 2 stars already cover difficulty 1, while 1 star
    // rises to 2.
    if (stars > difficulty) return false;

    stars = difficulty + 1;
    const bool isNormal = static_cast<DifficultyMode>(difficulty) == DifficultyMode::Normal;
    AnalyticsController::EventLevelUp(isNormal ? "campaign_normal" : "campaign_hard", level);
    return true;
}

void LevelProgress::PassNextLevel() {
    levelStarList.push_back(1);
    // Read after the append, so it counts the level just passed; milestones fall at 5, 10, 15 and
    // so on.
    const int passed = LastUnlockedLevel();
    AnalyticsController::EventLevelUp("campaign_easy", passed);
    if (passed % kLevelsBetweenMilestones == 0) AnalyticsController::LogEvent("hit_level_" + std::to_string(passed));
}

int LevelProgress::SumOfStars() const {
    return std::accumulate(levelStarList.begin(), levelStarList.end(), 0, SaturatingAdd);
}

}  // namespace hearthline
