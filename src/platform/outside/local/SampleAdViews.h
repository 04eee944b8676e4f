#pragma once

#include "platform/outside/AdNetwork.h"
#include "platform/scene/Component.h"

namespace hearthline {

class Button;
class Image;
class Label;

/// The strip that a sample banner draws along the bottom of the screen.
class SampleBannerView : public Component {
public:
    Ref<Button> button;
    Ref<RectTransform> strip;
    /// Scaled to the strip's height, and kept above the system bar.
    Ref<RectTransform> content;

    void SetHeight(int pixels) const;

    DESCRIBE(SampleBannerView, Component, button, strip, content)
};

/// A sample ad that fills the screen. The game stands still behind it, so it moves only when told.
class SampleAdPage : public Component {
public:
    static inline Ref<SampleAdPage> Shown;

    /// `Banner` for the page that a banner leads to.
    AdKind kind = AdKind::Interstitial;
    Ref<Button> closeButton;
    Ref<Transform> turning;
    Ref<Transform> floating;

    /// How long a video must be watched; the fields below belong to a video.
    float videoSeconds = 0;
    Ref<Image> progressBar;
    Ref<Label> countDown;
    Ref<SceneObject> whilePlaying;
    Ref<SceneObject> whenWatched;

    void OnCreate() override;

    /// Moves on by this frame's real time.
    void Advance();
    bool IsWatched() const;

private:
    void ShowProgress() const;

    double _seconds = 0;

    DESCRIBE(SampleAdPage, Component, kind, closeButton, turning, floating, videoSeconds, progressBar, countDown,
             whilePlaying, whenWatched)
};

}  // namespace hearthline
