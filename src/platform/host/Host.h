#pragma once

#include "platform/core/DateTime.h"
#include "platform/host/Screen.h"
#include "platform/input/InputQueue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace hearthline {

/// Everything that comes from outside the program, so that any run can be replayed.
class Host {
public:
    /// The screen in pixels.
    glm::ivec2 screenSize{540, 960};
    Insets safeInsets;
    InputQueue input;

    virtual ~Host() = default;

    /// The host of the running runtime.
    static Host& Current();

    /// Called first in every frame.
    virtual void BeginFrame(double /*realSeconds*/) { input.NextFrame(); }

    virtual DateTime LocalNow() const = 0;
    virtual std::uint64_t RandomSeed() const = 0;
    /// The bytes of a file in the asset folders.
    virtual std::optional<std::string> ReadAsset(const std::string& path) const = 0;
};

}  // namespace hearthline
