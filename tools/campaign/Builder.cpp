#include "campaign/Builder.h"

#include "campaign/Casting.h"
#include "campaign/Layouts.h"
#include "platform/core/Errors.h"

#include <fmt/core.h>
#include <array>

namespace hearthline {
namespace {

/// Within every five levels the difficulty climbs to a peak, which an easy level follows.
constexpr std::array kWave = {-0.3F, -0.1F, 0.0F, 0.05F, 0.25F};
constexpr float kFewestHouses = 6;
constexpr float kMostHouses = 14;
constexpr float kHousesPerWave = 4;

// Difficulty is how leisurely a competent player can be and still win, in seconds for each gesture.
constexpr float kEasiestPace = 3.5F;
constexpr float kHardestPace = 1.5F;
constexpr float kEasiestStrength = 0.3F;
constexpr float kHardestStrength = 1.0F;
constexpr float kStrengthStep = 0.12F;
constexpr int kStrengthSteps = 4;

// Play without a plan should carry a player through the easy levels, and not through the hard ones.
constexpr int kCarelessGames = 4;
constexpr float kCarelessLeeway = 1.6F;

// Harder levels also take longer: the seconds that brisk play needs at least, and how many more it may need.
constexpr float kEasiestLength = 28;
constexpr float kHardestLength = 70;
constexpr float kLengthLeeway = 32;
constexpr float kMostGuards = 9;
constexpr double kLongestSlowWin = 200;

constexpr int kAttempts = 400;
constexpr int kAttemptsPerLayout = 30;
constexpr int kLayoutsAway = 7;
constexpr int kFewerHouses = 2;
constexpr float kLandmarkChance = 0.6F;
constexpr float kGridPerUnit = 10;
/// What each unit by which a house has been moved costs, so that a layout keeps its shape.
constexpr float kStrayCost = 0.02F;

/// How long houses are nudged for, and how far each nudge may reach.
struct Nudging {
    int nudges;
    float longest;
};
constexpr Nudging kSketchNudging{2500, 0.9F};
/// A finished level may need a house moved further, out from behind another, and gets a few tries at it.
constexpr Nudging kTidyNudging{20000, 2.5F};
constexpr int kTidyTries = 12;

struct Plan {
    int index;
    const Layout* layout;
    int houses;
    float carelessWins;
    float pace;
    float strength;
    float length;
    int guards;
};

/// A layout that gives no good level in many attempts tries again with fewer houses, which a phone shows more
/// easily, and then hands its turn to one that no level nearby has.
Plan PlanFor(int index, int attempt) {
    const int place = index - kHandMadeLevels;
    const float progress = static_cast<float>(place) / (kCampaignLevels - kHandMadeLevels - 1);
    const float wave = kWave[static_cast<std::size_t>(place) % kWave.size()];
    const float difficulty = (progress + wave - kWave.front()) / (1 + kWave.back() - kWave.front());

    const int round = attempt / kAttemptsPerLayout;
    const int fewer = std::min(round, kFewerHouses);
    const Layout& layout =
        Layouts()[static_cast<std::size_t>(place + (round - fewer) * kLayoutsAway) % Layouts().size()];
    const int houses = RoundToInt(Lerp(kFewestHouses, kMostHouses, progress) + wave * kHousesPerWave) - fewer;
    return {index,
            &layout,
            std::clamp(houses, layout.fewestHouses, layout.mostHouses),
            Lerp<float>(kCarelessGames, -1, difficulty),
            Lerp(kEasiestPace, kHardestPace, difficulty),
            Lerp(kEasiestStrength, kHardestStrength, difficulty),
            Lerp(kEasiestLength, kHardestLength, difficulty),
            RoundToInt(kMostGuards * progress)};
}

Vec2 OnGrid(Vec2 place) {
    return glm::round(glm::clamp(place, -Survey::kHouseLimit, Survey::kHouseLimit) * kGridPerUnit) / kGridPerUnit;
}

bool Settle(std::vector<Vec2>& places, const Survey& survey, RandomGenerator& dice, Nudging nudging) {
    for (Vec2& place : places) place = OnGrid(place);
    const std::vector<Vec2> homes = places;
    float flaws = survey.Flaws(places);

    for (int nudge = 0; nudge < nudging.nudges && flaws > 0; ++nudge) {
        const int house = dice.Next(SizeOf(places));
        const Vec2 before = places[house];
        const float reach = dice.Range(0.0F, nudging.longest);
        const float sideways = dice.Range(-reach, reach);
        places[house] = OnGrid(before + Vec2(sideways, dice.Range(-reach, reach)));

        const float strayed = glm::distance(places[house], homes[house]) - glm::distance(before, homes[house]);
        const float flawsNow = survey.Flaws(places);
        if (flawsNow + strayed * kStrayCost < flaws) {
            flaws = flawsNow;
        } else {
            places[house] = before;
        }
    }
    return flaws == 0;
}

/// Whether every link of the level shows past its houses and their counts on a phone upright.
bool IsSeenOnAPhone(Arena& arena, const Level& level, int index) {
    const PhoneView phone(arena.Start(level, index));
    Survey survey(arena.Shapes(), level.impediment);
    survey.SeenOn(phone);
    return survey.Flaws(Survey::PlacesOf(level)) == 0;
}

bool IsWonAtLeisure(Arena& arena, const Level& level, int index, float pace) {
    // A single win at one pace can be luck.
    for (const double share : {1.0, 0.75, 0.5}) {
        if (!arena.Play(level, index, {Bot::Style::Competent, pace * share}, kLongestSlowWin).IsWon()) return false;
    }
    return true;
}

int CarelessWins(Arena& arena, const Level& level, int index) {
    int wins = 0;
    for (int game = 0; game < kCarelessGames; ++game) {
        wins += arena.Play(level, index, Bot::Careless(game), kLongestSlowWin).IsWon() ? 1 : 0;
    }
    return wins;
}

/// The cast with the strongest rivals that a leisurely player still beats, if that makes a good game.
std::optional<Level> Balance(Arena& arena, const Sketch& sketch, const HouseData& common, const Plan& plan,
                             std::uint64_t seed) {
    const int index = plan.index;

    for (int step = 0; step < kStrengthSteps; ++step) {
        const float strength = plan.strength - kStrengthStep * static_cast<float>(step);
        const Level level = Cast(sketch, common, strength, plan.guards, seed);
        // Another strength arms other houses than the cast that the places were found for, and arms stand taller.
        if (!IsSeenOnAPhone(arena, level, index)) continue;

        const Arena::Result brisk = arena.Play(level, index, {}, plan.length + kLengthLeeway);
        if (brisk.IsWon() && brisk.seconds < plan.length) return std::nullopt;
        if (!brisk.IsWon() || !IsWonAtLeisure(arena, level, index, plan.pace)) continue;

        const float excess = static_cast<float>(CarelessWins(arena, level, index)) - plan.carelessWins;
        if (excess < -kCarelessLeeway) continue;
        if (excess > kCarelessLeeway) return std::nullopt;
        if (!arena.Play(level, index, {Bot::Style::Idle}).IsLost()) return std::nullopt;

        fmt::print(stderr, "level {}: {}, {} houses, strength {:.2f}, won in {:.0f} s\n", index + 1, plan.layout->name,
                   level.houses.size(), strength, brisk.seconds);
        return level;
    }
    return std::nullopt;
}

}  // namespace

Level BuildLevel(Arena& arena, const HouseData& common, int index, std::uint64_t seed) {
    RandomGenerator dice(seed * kCampaignLevels + static_cast<std::uint64_t>(index));

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Plan plan = PlanFor(index, attempt);
        Sketch sketch(plan.houses, arena.Shapes(), dice);
        plan.layout->draw(sketch);
        if (sketch.Chance(0.5F)) sketch.Flip();
        if (sketch.Chance(kLandmarkChance)) sketch.AddLandmark();
        // Every other time that a layout comes round, it is played from the other side.
        if ((index - kHandMadeLevels) / SizeOf(Layouts()) % 2 == 1) sketch.SwapSides();

        std::vector<Vec2> places = sketch.Places();
        Survey survey(arena.Shapes(), sketch.Obstacles());
        if (!Settle(places, survey, dice, kSketchNudging)) continue;
        sketch.SetPlaces(places);

        // On a phone the houses stand in front of each other's links, which the houses that the plan casts show.
        const PhoneView phone(arena.Start(Cast(sketch, common, plan.strength, plan.guards, 0), index));
        survey.SeenOn(phone);
        if (!Settle(places, survey, dice, kTidyNudging)) continue;
        sketch.SetPlaces(places);

        if (std::optional<Level> level = Balance(arena, sketch, common, plan, dice.NextBits())) return *level;
    }
    throw Error(fmt::format("no layout makes a good level {}", index + 1));
}

bool Tidy(Level& level, const std::vector<Outline>& shapes, std::uint64_t seed, const PhoneView* phone) {
    RandomGenerator dice(seed);
    const Survey plain(shapes, level.impediment);
    Survey survey = plain;
    if (phone) survey.SeenOn(*phone);

    // Short of a board without a fault, the one that hides the least of its links on the phone will do.
    std::optional<std::vector<Vec2>> best;
    float leastFlaws = INFINITY;
    for (int attempt = 0; attempt < kTidyTries && leastFlaws > 0; ++attempt) {
        std::vector<Vec2> places = Survey::PlacesOf(level);
        Settle(places, survey, dice, kTidyNudging);
        const float flaws = survey.Flaws(places);
        if (plain.Flaws(places) > 0 || flaws >= leastFlaws) continue;
        best = places;
        leastFlaws = flaws;
    }
    if (!best) return false;

    for (std::size_t i = 0; i < best->size(); ++i) level.houses[i].position = {(*best)[i].x, 0, (*best)[i].y};
    return leastFlaws == 0;
}

}  // namespace hearthline
