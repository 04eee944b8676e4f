/*
 * Gives the program static access to the remote values, while the component itself carries the
 * set-up and the fetch. Reads need no instance, and the fetch status is likewise one static shared
 * by all callers.
 */
#pragma once

#include "framework/locators/SingletonBehaviour.h"
#include "platform/core/Static.h"
#include "platform/outside/RemoteValueService.h"
#include "services/remote/RemoteConfigKey.h"

namespace hearthline {

ENUM(ConfigFetchStatus, NotStarted, Fetching, Fetched);

/// Installs the defaults of the remote values, fetches the values and announces them.
class RemoteConfigController : public SingletonBehaviour {
public:
    static inline Static<ConfigFetchStatus> FetchStatus{ConfigFetchStatus::NotStarted};

    static RemoteValue GetValue(RemoteConfigKey key);
    // A value with empty text counts as missing, so a key deliberately set to "" gives false.
    static bool HasValue(RemoteConfigKey key) { return !GetValue(key).text.empty(); }

    void InitRemoteConfig();
    void SetDefaults();
    void FetchData() { FetchDataAsync(); }

private:
    void FetchDataAsync();
    static void FetchComplete(FetchOutcome fetchTask);

    DESCRIBE(RemoteConfigController, SingletonBehaviour)
    METHODS(FetchData)
};

}  // namespace hearthline
