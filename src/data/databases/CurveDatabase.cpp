/*
 * Finds a curve by scanning the items in order, so the first of duplicate keys wins.
 */
#include "data/databases/CurveDatabase.h"

namespace hearthline {

const CurveItem* CurveDatabase::operator[](CurveEnum key) const {
    for (const CurveItem& item : Items) {
        // The pointer leads into Items and holds only while that list is unchanged.
        if (item.Key == key) return &item;
    }
    return nullptr;
}

}  // namespace hearthline
