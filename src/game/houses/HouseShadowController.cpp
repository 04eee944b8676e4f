/*
 * Uses the bound number as an index into `values` and passes the entry to the renderer as a shader
 * property.
 */
#include "game/houses/HouseShadowController.h"

#include "platform/core/Errors.h"
#include "platform/render/drawables/MeshRenderer.h"

#include <algorithm>

namespace hearthline {

void HouseShadowController::OnValueChanged(int computedValue) {
    BaseIndexBindingAction::OnValueChanged(computedValue);
    // The clamp below needs at least one entry, or its upper bound would be -1.
    if (values.empty()) return;

    // With three values, 7 picks the last and -2 the first.
    const float offset = values[std::clamp(computedValue, 0, SizeOf(values) - 1)];
    meshRenderer->overrides.SetFloat(PropertyId("_Offset"), offset);
}

}  // namespace hearthline
