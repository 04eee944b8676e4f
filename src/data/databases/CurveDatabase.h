#pragma once

#include "platform/reflect/Enum.h"
#include "platform/tween/Curve.h"

#include <vector>

namespace hearthline {

ENUM(CurveEnum, Linear, Smooth, Spring);

/// A curve under its key.
struct CurveItem {
    CurveEnum Key = CurveEnum::Linear;
    hearthline::Curve Curve;

    DESCRIBE_RECORD(CurveItem, Key, Curve)
};

/// Curves that several things may share.
struct CurveDatabase {
    /// Null when no item has the key.
    const CurveItem* operator[](CurveEnum key) const;

private:
    std::vector<CurveItem> Items;

    DESCRIBE_RECORD(CurveDatabase, Items)
};

}  // namespace hearthline
