/*
 * Keeps a level's map as an unordered list of bricks, searched cell by cell, and grades scores
 * against a star target. A plain level hands out rows by filtering that list, while a classic
 * level ignores it and rolls a random row at each call, so two calls for the same row can differ.
 * Grading rests on Star3, which stays 0 until SetStarTarget has counted the bricks, and a clone
 * goes back to 0.
 */
#include "game/legacy/LegacyLevel.h"

#include "game/grid/ListHelpers.h"

namespace hearthline {
namespace {

constexpr int kClassicFirstRow = 9;
constexpr int kClassicSpecial = 9;

template <class Predicate>
std::vector<Brick> BricksWhere(std::vector<Brick> bricks, Predicate predicate) {
    std::erase_if(bricks, [&](const Brick& brick) { return !predicate(brick); });
    return bricks;
}

/// A special item at its cell, and then `count` bricks in other columns of its row.
std::vector<Brick> RandomRow(Point special, int count, int value, int (*pickMask)()) {
    // The special item's column is struck out first and each brick takes its column out of the
    // list, so no two share a cell; count can be at most 8.
    std::vector<int> columns(kBrickColumns);
    std::iota(columns.begin(), columns.end(), 0);
    std::erase(columns, special.Col);

    std::vector<Brick> row{{special, 0, 0, kClassicSpecial}};
    for (int i = 0; i < count; ++i) {
        row.push_back({{MyArrayExtensions::TakeOutOne(columns), special.Row}, pickMask(), value, 0});
    }
    return row;
}

}  // namespace

std::vector<Brick> LegacyLevel::GetStartBricks() const {
    return BricksWhere(Bricks, [](const Brick& brick) { return brick.Point.Row < Point::TotalRows - 1; });
}

std::vector<Brick> LegacyLevel::GetBricks(int row) const {
    return BricksWhere(Bricks, [row](const Brick& brick) { return brick.Point.Row == row - 1; });
}

Brick* LegacyLevel::operator[](Point point) {
    const auto found = std::find_if(Bricks.begin(), Bricks.end(), [&](const Brick& b) { return b.Point == point; });
    // The pointer leads into Bricks, so a Set that appends or a RemoveAt can leave it dangling.
    return found == Bricks.end() ? nullptr : &*found;
}

// The point picks the entry to overwrite, but the brick keeps its own Point, so the two must
// agree.
void LegacyLevel::Set(Point point, const Brick& brick) {
    if (Brick* present = (*this)[point]) {
        *present = brick;
    } else {
        Bricks.push_back(brick);
    }
}

void LegacyLevel::RemoveAt(Point point) {
    if (const Brick* present = (*this)[point]) Bricks.erase(Bricks.begin() + (present - Bricks.data()));
}

int LegacyLevel::Star2() const {
    constexpr float kTwoStarShare = 0.7F;
    // Rounds down: a Star3 of 125 gives 87.5 and so 87.
    return static_cast<int>(static_cast<float>(Star3) * kTwoStarShare);
}

float LegacyLevel::GetFill(int score) const {
    return Star3 > 0 ? static_cast<float>(score) / static_cast<float>(Star3) : 0;
}

int LegacyLevel::CalStar(int score) const {
    // With a Star3 of 0, a score of 0 already earns three stars, so the target has to be set
    // first.
    if (score >= Star3) return 3;
    if (score >= Star2()) return 2;
    return score >= 0 ? 1 : 0;
}

void LegacyLevel::SetStarTarget(int scorePerBrick) {
    Star3 = scorePerBrick * MyArrayExtensions::MyCount(Bricks, [](const Brick& brick) { return brick.Special == 0; });
}

LegacyLevel LegacyLevel::Clone() const {
    LegacyLevel copy = *this;
    copy.Star3 = 0;
    return copy;
}

Ball100LegacyLevel LegacyLevel::ToBall100() const {
    Ball100LegacyLevel copy;
    static_cast<LegacyLevel&>(copy) = Clone();
    return copy;
}

std::vector<Brick> ClassicLegacyLevel::GetStartBricks() const {
    const Point special(Random::Range(0, kBrickColumns), kClassicFirstRow);
    return RandomRow(special, Random::Range(4, 8), 1, [] { return Brick::kWholeCell; });
}

std::vector<Brick> ClassicLegacyLevel::GetBricks(int row) const {
    using QuorlExtensions::TakeByWeight;
    const Point special(TakeByWeight<int, int>({3, 4, 5, 6, 7}, {5, 8, 8, 5, 5}), row - 1);
    // The value grows by one a row: row 12 lies at index 11 and its bricks have a value of 3.
    return RandomRow(special, Random::Range(4, 6), row - kClassicFirstRow, [] {
        return TakeByWeight<int, int>({3, 6, 9, 12, Brick::kWholeCell}, {2, 2, 2, 2, 15});
    });
}

void LevelGroup::SetLevel() {
    constexpr int kScorePerBrick = 25;
    for (LegacyLevel& level : Levels2) level.SetStarTarget(kScorePerBrick);
}

}  // namespace hearthline
