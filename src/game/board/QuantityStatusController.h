#pragma once

#include "framework/views/BaseView.h"

#include <vector>

namespace hearthline {

class Image;

/// The bar that shows each side's share of the people, as filled images stacked on one another.
class QuantityStatusController : public BaseView {
public:
    std::vector<Ref<Image>> fills;

    void UpdateFill(const std::vector<float>& values);

    DESCRIBE(QuantityStatusController, BaseView, fills)
};

}  // namespace hearthline
