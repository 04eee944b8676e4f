#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace hearthline {

class Button;

/// Activates its target once its button has been clicked more than `count` times.
class ClickToEnable : public Component {
public:
    int count = 0;
    Ref<SceneObject> target;

    void Start() override;

    DESCRIBE(ClickToEnable, Component, count, target)
};

/// Reveals its targets for a while after more than `count` quick clicks.
class ClickToShow : public Component {
public:
    int count = 0;
    std::vector<Ref<SceneObject>> target;
    /// Each click adds one and each second takes one away.
    float n = 0;
    Ref<Button> btn;
    Ref<Button> btnHide;

    void OnCreate() override;
    void OnEnable() override;

private:
    void Update() override;
    void CountClick();
    void Hide();
    void ShowButtons(bool isRevealed) const;
    bool IsRevealed() const { return n > static_cast<float>(count); }

    DESCRIBE(ClickToShow, Component, count, target, n, btn, btnHide)
};

}  // namespace hearthline
