/*
 * Places an obstacle by its record, and reads a record back from the live transform rather than
 * from `Data`.
 */
#include "game/pieces/ImpedimentView.h"

#include "framework/helpers/Vectors.h"

namespace hearthline {

void ImpedimentView::SetData2(const ImpedimentData& record) {
    Data = record;
    GetTransform().SetPosition(Data.position);
    GetTransform().SetLocalScale(Data.scale);
    GetTransform().SetRotation(Data.rotation);

    // Only now do points below this transform stand at their new places.
    Positions.clear();
    for (const Ref<Transform>& point : positions) Positions.push_back(QuorlExtensions::CopyXZ(point->Position()));
}

ImpedimentData ImpedimentView::GetData() const {
    return {id, GetTransform().Position(), GetTransform().LocalScale(), GetTransform().Rotation()};
}

}  // namespace hearthline
