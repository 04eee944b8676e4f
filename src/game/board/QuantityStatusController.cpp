/*
 * Copies each share into the image at the same index; surplus entries in either list are ignored,
 * empty references skipped.
 */
#include "game/board/QuantityStatusController.h"

#include "platform/canvas/graphics/Image.h"

#include <algorithm>

namespace hearthline {

void QuantityStatusController::UpdateFill(const std::vector<float>& values) {
    const std::size_t count = std::min(fills.size(), values.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (fills[i]) fills[i]->fillAmount = values[i];
    }
}

}  // namespace hearthline
