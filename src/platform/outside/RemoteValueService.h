#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include "platform/core/DateTime.h"
#include "platform/reflect/KeyHash.h"

namespace hearthline {

/// A remote value, which is a text that can be read as other kinds; one that does not fit reads as 0 or false.
struct RemoteValue {
    std::string text;

    /// A real loses its fraction.
    std::int64_t AsLong() const;
    double AsDouble() const;
    bool AsBoolean() const;
};

/// By name. Hashed, so that an answer costs the same in whatever order its names come, and with a seed, so that no
/// answer can be made of names that all fall together.
using RemoteValues = std::unordered_map<std::string, RemoteValue, KeyHash>;

enum class FetchOutcome { Completed, Canceled, Faulted };

/// What became of the latest fetch.
struct FetchRecord {
    enum class Status { Pending, Success, Throttled, Failed };

    Status status = Status::Pending;
    /// When a fetch last succeeded.
    DateTime fetchTime;
    DateTime throttledUntil;
};

/// Values by name that a server can change after the game has shipped.
class RemoteValueService {
public:
    virtual ~RemoteValueService() = default;

    virtual void SetDefaults(RemoteValues defaults) = 0;

    /// Asks the server, unless the last answer is younger than `cacheAge`; `onEnd` runs in a later frame.
    virtual void Fetch(TimeSpan cacheAge, std::function<void(FetchOutcome)> onEnd) = 0;
    virtual FetchRecord LastFetch() const = 0;
    /// Makes the fetched values the ones that are read, from this call on and in later runs.
    virtual void Activate() = 0;

    /// The active value, else the default, else an empty one.
    virtual RemoteValue Value(const std::string& name) = 0;
};

}  // namespace hearthline
