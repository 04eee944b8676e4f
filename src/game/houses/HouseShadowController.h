#pragma once

#include "ui/binding/BaseIndexBindingAction.h"

#include <vector>

namespace hearthline {

class MeshRenderer;

/// Lengthens the shadow of a house with its number of floors.
class HouseShadowController : public BaseIndexBindingAction {
public:
    std::vector<float> values;
    Ref<MeshRenderer> meshRenderer;

protected:
    void OnValueChanged(int computedValue) override;

    DESCRIBE(HouseShadowController, BaseIndexBindingAction, values, meshRenderer)
};

}  // namespace hearthline
