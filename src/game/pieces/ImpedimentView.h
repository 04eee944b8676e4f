#pragma once

#include "framework/pools/BasePoolItem.h"
#include "game/levels/Level.h"

#include <vector>

namespace hearthline {

/// An obstacle, whose outline no link may cross.
class ImpedimentView : public BasePoolItem {
public:
    /// Its place among the board's obstacle templates.
    int id = 0;
    /// The outline, in order. A closed one repeats its first point.
    std::vector<Ref<Transform>> positions;
    /// The outline on the board's plane.
    std::vector<Vec2> Positions;
    ImpedimentData Data;

    void SetData2(const ImpedimentData& record);
    /// The record of the obstacle as it stands now.
    ImpedimentData GetData() const;

    DESCRIBE(ImpedimentView, BasePoolItem, id, positions)
};

}  // namespace hearthline
