#pragma once

#include "data/player/DataEnums.h"
#include "data/products/Product.h"

#include <string>
#include <vector>

namespace hearthline {

/// A count to reach, and the reward for reaching it.
struct QuestDescriptor {
    hearthline::QuestEnum QuestEnum = hearthline::QuestEnum::None;
    int Condition = 0;
    Product Reward;
    int Index = 0;

    DESCRIBE_RECORD(QuestDescriptor, QuestEnum, Condition, Reward, Index)
};

/// One step of an achievement.
struct AchievementCondition {
    int Condition = 0;
    Product Reward;

    DESCRIBE_RECORD(AchievementCondition, Condition, Reward)
};

/// A quest in rising steps.
struct AchievementDescirptor {
    int Id = 0;
    hearthline::QuestEnum QuestEnum = hearthline::QuestEnum::None;
    std::string QuestDescription;
    int Index = 0;
    std::vector<AchievementCondition> Conditions;

    /// The quest of one step; past the end, that of the last.
    QuestDescriptor GetQuestDescriptor(int i) const;

    DESCRIBE_RECORD(AchievementDescirptor, Id, QuestEnum, QuestDescription, Index, Conditions)
};

/// The player's progress in one quest.
struct QuestPlayerData {
    int id = 0;
    QuestDescriptor descriptor;
    int current = 0;
    /// The reward has been taken.
    bool Checked = false;

    bool Receivable() const { return !Checked && current >= descriptor.Condition; }

    DESCRIBE_RECORD(QuestPlayerData, id, descriptor, current, Checked)
};

/// The gift calendar, the achievements and the daily quests.
struct QuestDatabase {
    std::vector<Product> DailyGifts;
    std::vector<AchievementDescirptor> Achievements;
    int RandomDailyQuestTake = 0;
    std::vector<QuestDescriptor> CertainDailyQuests;
    std::vector<QuestDescriptor> RandomDailyQuests;

    /// Draws a new month of daily gifts.
    void Random();
    /// Triples the rewards of the daily quests and doubles those of the achievements.
    void Quest();

    DESCRIBE_RECORD(QuestDatabase, DailyGifts, Achievements, RandomDailyQuestTake, CertainDailyQuests,
                    RandomDailyQuests)
    COMMANDS(Random, Quest)
};

}  // namespace hearthline
