#pragma once

#include "framework/views/BaseView.h"

namespace hearthline {

class Image;

/// A bar that glides to each new value at an even pace.
class ProgressFill : public BaseView {
public:
    Ref<Image> image;
    /// The time from empty to full.
    float duration = 0;

    void SetProgress(float value, bool isInstant);
    /// Glides up and down by turns.
    void TestSet07();

private:
    float _trueValue = 0;
    bool check = false;

    DESCRIBE(ProgressFill, BaseView, image, duration)
    COMMANDS(TestSet07)
};

}  // namespace hearthline
