#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

ENUM(AspectMode, WidthControlsHeight, HeightControlsWidth, FitInParent, CoverParent);

/// Keeps its rectangle in one shape.
class AspectRatioFitter : public Component {
public:
    AspectMode mode = AspectMode::WidthControlsHeight;
    /// The width divided by the height.
    float aspectRatio = 1;

    void Fit();

private:
    void LateUpdate() override { Fit(); }

    DESCRIBE(AspectRatioFitter, Component, mode, aspectRatio)
};

/// Stretches its rectangle over the part of a full-screen parent that notches and system bars leave free.
class SafeArea : public Component {
public:
    /// Keeps it to a centred column on a wide screen; 0 for no limit.
    float maxWidth = 0;

    void OnEnable() override { Fit(); }

private:
    void Update() override { Fit(); }
    void Fit();

    DESCRIBE(SafeArea, Component, maxWidth)
};

/// Scales its object evenly until its rectangle covers its parent's.
class CoverScaler : public Component {
public:
    void OnEnable() override { Fit(); }

private:
    void LateUpdate() override { Fit(); }
    void Fit();

    DESCRIBE(CoverScaler, Component)
};

}  // namespace hearthline
