#pragma once

#include "platform/outside/RemoteValueService.h"
#include "platform/reactive/Subscription.h"

#include <optional>
#include <string_view>

namespace hearthline {

/// Remote values from one JSON object at the setting `remoteConfigUrl`. Without an address nothing
/// leaves the device, and a fetch succeeds with no values.
class HttpRemoteValues : public RemoteValueService {
public:
    /// Holds the active values between runs.
    static constexpr const char* kFileName = "RemoteValues.json";

    HttpRemoteValues();

    /// A member that is no text is taken as its JSON; throws `DataError` for anything but an object.
    static RemoteValues Parse(std::string_view text);

    void SetDefaults(RemoteValues defaults) override { _defaults = std::move(defaults); }
    void Fetch(TimeSpan cacheAge, std::function<void(FetchOutcome)> onEnd) override;
    FetchRecord LastFetch() const override { return _record; }
    void Activate() override;
    RemoteValue Value(const std::string& name) override;

private:
    FetchOutcome Accept(const std::string& answer);
    FetchOutcome Fail(const std::string& reason);

    RemoteValues _defaults;
    RemoteValues _active;
    /// The text that the active values were read from.
    std::string _activeText = "{}";
    /// The last good answer of this run.
    std::optional<std::string> _answer;
    /// What that answer holds, until it is activated.
    RemoteValues _fetched;
    FetchRecord _record;
    CompositeSubscription _requests;
};

}  // namespace hearthline
