#pragma once

#include "data/player/DataEnums.h"
#include "data/player/SerializableDictionary.h"
#include "platform/reactive/ReactiveProperty.h"

#include <algorithm>
#include <map>

namespace hearthline {

/// What is remembered only until the program ends.
class ReactiveSessionData {
public:
    /// The program was started through the intro scene.
    bool introSceneFirst = false;
    std::map<SessionDataEnum, ReactiveProperty<int>> Dictionary;
    BooleanSerializableDictionary SubscriptionRewardShowed;

    ReactiveSessionData();

    /// Makes `CurrentStar` follow `CurrentStage`, after which the record must stay where it is.
    void Register();

    /// Throws `KeyNotFoundError` for a number outside the enumeration.
    ReactiveProperty<int>& GetProperty(SessionDataEnum sessionDataEnum);
    ReactiveProperty<int>& operator[](SessionDataEnum sessionDataEnum) { return GetProperty(sessionDataEnum); }

    ReactiveProperty<int>& CurrentLevel() { return GetProperty(SessionDataEnum::CurrentStage); }
    int PlayMode() { return GetProperty(SessionDataEnum::CurrentPlayMode).Value(); }
    void SetPlayMode(int mode) { GetProperty(SessionDataEnum::CurrentPlayMode).Set(mode); }

    template <NamedEnum E>
    static E GetHighestValue() {
        const std::vector<E> values = EnumValues<E>();
        return *std::max_element(values.begin(), values.end());
    }
};

}  // namespace hearthline
