#pragma once

#include "game/grid/Point.h"

#include <memory>
#include <vector>

namespace hearthline {

/// One cell of a brick map.
struct Brick {
    static constexpr int kWholeCell = 15;

    hearthline::Point Point;
    /// Its shape in four bits; two neighbouring bits make a half cell.
    int Mask = 0;
    int Value = 0;
    /// 0 for a plain brick.
    int Special = 0;

    Brick Clone() const { return *this; }

    DESCRIBE_RECORD(Brick, Point, Mask, Value, Special)
};

ENUM(LevelType, Stage, Classic, Ball100);

class Ball100LegacyLevel;

/// A level of the older model: a map of bricks and a score to reach.
class LegacyLevel {
public:
    int Col = 0;
    int Row = 0;
    std::vector<Brick> Bricks;
    /// The score for three stars.
    int Star3 = 0;

    virtual ~LegacyLevel() = default;

    virtual std::unique_ptr<LegacyLevel> IClone() const { return std::make_unique<LegacyLevel>(Clone()); }
    virtual hearthline::LevelType LevelType() const { return hearthline::LevelType::Stage; }
    /// The bricks below the board's top row.
    virtual std::vector<Brick> GetStartBricks() const;
    /// The bricks of a row counted from 1.
    virtual std::vector<Brick> GetBricks(int row) const;

    /// Null when the cell is empty.
    Brick* operator[](Point point);
    void Set(Point point, const Brick& brick);
    void RemoveAt(Point point);

    int Star2() const;
    float GetFill(int score) const;
    int CalStar(int score) const;
    /// Sets `Star3` from the number of plain bricks.
    void SetStarTarget(int scorePerBrick);

    /// A plain level with the same map and no star target.
    LegacyLevel Clone() const;
    Ball100LegacyLevel ToBall100() const;

    DESCRIBE_RECORD(LegacyLevel, Col, Row, Bricks, Star3)
};

class Ball100LegacyLevel : public LegacyLevel {
public:
    hearthline::LevelType LevelType() const override { return hearthline::LevelType::Ball100; }
};

/// A level that makes up its rows as it goes.
class ClassicLegacyLevel : public LegacyLevel {
public:
    hearthline::LevelType LevelType() const override { return hearthline::LevelType::Classic; }
    std::vector<Brick> GetStartBricks() const override;
    std::vector<Brick> GetBricks(int row) const override;

    using LegacyLevel::IClone;
    /// Called on the class itself and not through its base, a clone is a new, empty classic level.
    ClassicLegacyLevel IClone() { return {}; }
};

struct LevelGame {
    int Index = 0;

    LevelGame IClone() const { return *this; }

    DESCRIBE_RECORD(LevelGame, Index)
};

/// An asset that holds brick maps.
struct LevelGroup {
    std::string save;
    std::vector<LevelGame> ListLevel;
    std::vector<LegacyLevel> Levels2;

    /// Works out every level's star target.
    void SetLevel();

    DESCRIBE_RECORD(LevelGroup, save, ListLevel, Levels2)
    COMMANDS(SetLevel)
};

/// Every brick map is this wide.
inline constexpr int kBrickColumns = 9;

}  // namespace hearthline
