#pragma once

#include "platform/core/Ref.h"

namespace hearthline {

class HouseView;

/// The order to send one person from a house to another.
struct HumanCreateCommand {
    Ref<HouseView> from;
    Ref<HouseView> to;
    int color = 0;
    int humanId = 0;
    int type = 0;
    float humanSpeed = 0;
    /// The house that first sent the person, however many pass it on.
    Ref<HouseView> origin;
};

}  // namespace hearthline
