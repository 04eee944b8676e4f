#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

class RawImage;

/// Scrolls a texture sideways on game time.
class UVLerp : public Component {
public:
    Ref<RawImage> image;
    float Speed = 1;
    /// The offset at which it starts over; 0 or less never does.
    float MaxRect = 0.75F;

private:
    void Update() override;

    DESCRIBE(UVLerp, Component, image, Speed, MaxRect)
};

}  // namespace hearthline
