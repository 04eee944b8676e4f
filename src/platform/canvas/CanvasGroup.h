#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

/// Fades everything at and below its object, and decides whether the pointer can reach it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;

    DESCRIBE(CanvasGroup, Component, alpha, blocksRaycasts)
};

/// Cuts off whatever below its object lies outside its rectangle, for the eye and for the pointer.
class ClipMask : public Component {
    DESCRIBE(ClipMask, Component)
};

}  // namespace hearthline
