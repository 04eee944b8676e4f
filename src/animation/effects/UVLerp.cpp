/*
 * Adds to the left edge of an image's texture rectangle on each update and wraps it at a limit.
 */
#include "animation/effects/UVLerp.h"

#include "platform/canvas/graphics/RawImage.h"
#include "platform/core/Time.h"

namespace hearthline {

void UVLerp::Update() {
    float& offset = image->uvRect.x;
    offset += Time::Delta() * Speed;
    // The remainder keeps the overshoot: with a limit of 0.75, an offset of 0.8 goes on from 0.05.
    if (MaxRect > 0 && offset > MaxRect) offset = std::fmod(offset, MaxRect);
}

}  // namespace hearthline
