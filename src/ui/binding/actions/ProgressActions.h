#pragma once

#include "ui/binding/BaseProgressBindingAction.h"

namespace hearthline {

class DeactiveAfter;
class Image;

/// Fills an image by the fraction.
class ProgressImageFillBinding : public BaseProgressBindingAction {
public:
    Ref<Image> image;

    void OnChanged(float value) override;

    DESCRIBE(ProgressImageFillBinding, BaseProgressBindingAction, image)
};

/// Makes an image as wide as the fraction of its full width.
class ProgressImageResizeBinding : public BaseProgressBindingAction {
public:
    Ref<hearthline::Image> Image;
    float FullWidth = 0;

    void Register() override;
    void OnChanged(float value) override;

private:
    float progressBarHeight = 0;

    DESCRIBE(ProgressImageResizeBinding, BaseProgressBindingAction, Image, FullWidth)
};

/// Dims and brightens its object once for each `Interval` that a running value covers.
class ProgressBlinkingBinding : public BaseProgressBindingAction {
public:
    float MinAlpha = 0;
    float Interval = 0;

    void OnChanged(float value) override;

    DESCRIBE(ProgressBlinkingBinding, BaseProgressBindingAction, MinAlpha, Interval)
};

/// Makes a bar in the world as long as the fraction of its first length.
class SpriteScaleBinding : public FrameworkView {
public:
    Ref<Transform> Target;
    /// Starts its count anew with each value.
    Ref<hearthline::DeactiveAfter> DeactiveAfter;

    void Register() override;
    void OnChanged(float value);

private:
    Vec3 _startScale;

    DESCRIBE(SpriteScaleBinding, FrameworkView, Target, DeactiveAfter)
    METHODS(OnChanged)
};

}  // namespace hearthline
