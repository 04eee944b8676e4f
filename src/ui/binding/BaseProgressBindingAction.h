/*
 * Fixes the single entry point for a fraction; subclasses supply the display, and no value is
 * stored or clamped here.
 */
#pragma once

#include "framework/views/BaseView.h"

#include <vector>

namespace hearthline {

/// A reaction to a fraction.
class BaseProgressBindingAction : public BaseView {
public:
    virtual void OnChanged(float value) = 0;

    DESCRIBE(BaseProgressBindingAction, BaseView)
    METHODS(OnChanged)
};

using ProgressActions = std::vector<Ref<BaseProgressBindingAction>>;

}  // namespace hearthline
