#pragma once

#include "faults/HeldLog.h"
#include "faults/MemoryStore.h"
#include "faults/OutsideInputs.h"
#include "platform/Runtime.h"
#include "platform/host/headless/HeadlessHost.h"

#include <optional>

namespace hearthline {

/// Feeds one form of an input after another to the code that loads it, at the least cost: no disk, no network, and
/// no more of the game than that code needs.
class InputFeeder {
public:
    explicit InputFeeder(const OutsideInput& input);

    /// Whether the bytes were taken without a complaint. Throws if an exception escapes or ends a callback, or if
    /// malformed bytes leave no line in the log.
    bool Feed(const std::string& bytes);

private:
    struct DisklessHost : HeadlessHost {
        MemoryStore memory;

        FileStore& Files() override { return memory; }
    };

    void StartLevel();

    const OutsideInput& _input;
    HeldLog _idleLog;
    DisklessHost _host;
    std::optional<Runtime> _runtime;
};

}  // namespace hearthline
