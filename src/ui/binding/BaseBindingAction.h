#pragma once

#include "framework/views/BaseView.h"

namespace hearthline {

/// A reaction to a bound value that can show its last value again.
class BaseBindingAction : public BaseView {
public:
    bool reloadOnEnable = false;

    /// Shows the last value again.
    virtual void OnShow(bool overwritten) = 0;

    void OnEnable() override {
        if (reloadOnEnable) OnShow(false);
    }

    DESCRIBE(BaseBindingAction, BaseView, reloadOnEnable)
};

}  // namespace hearthline
