#pragma once

#include "ui/binding/BaseBindingAction.h"

namespace hearthline {

class LevelView;
class RxScrollRect;

/// The list of all the campaign's levels, with a marker on the first that has not been passed.
class LevelRoot : public BaseBindingAction {
public:
    Ref<Transform> Indicate;
    Ref<hearthline::RxScrollRect> RxScrollRect;

    void UpdateData();
    /// Scrolls to the marked level.
    void IndicateLevel();

    void Register() override;
    void OnKernelLoaded() override;
    void OnShow(bool /*overwritten*/) override { UpdateData(); }

private:
    void MarkLater(LevelView& view);
    void BringMarkerToFront() const;

    DESCRIBE(LevelRoot, BaseBindingAction, Indicate, RxScrollRect)
    METHODS(UpdateData, IndicateLevel)
};

}  // namespace hearthline
