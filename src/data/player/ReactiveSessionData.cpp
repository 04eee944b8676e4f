/*
 * Creates a value for each enumerator up front, so that GetProperty can treat a missing key as an
 * error, and derives the star count from the current stage.
 */
#include "data/player/ReactiveSessionData.h"

#include "data/player/PlayerDataController.h"

namespace hearthline {

ReactiveSessionData::ReactiveSessionData() {
    for (const SessionDataEnum key : EnumValues<SessionDataEnum>()) Dictionary.try_emplace(key);
}

void ReactiveSessionData::Register() {
    // The handler keeps a pointer to this object, which is why the record may not be moved
    // afterwards.
    CurrentLevel().Subscribe([this](int stage) {
        GetProperty(SessionDataEnum::CurrentStar).Set(PlayerDataController::PlayerData().levelProgress->GetStar(stage));
    });
}

ReactiveProperty<int>& ReactiveSessionData::GetProperty(SessionDataEnum sessionDataEnum) {
    const auto place = Dictionary.find(sessionDataEnum);
    if (place == Dictionary.end()) throw KeyNotFoundError("There is no session value " + EnumName(sessionDataEnum));
    return place->second;
}

}  // namespace hearthline
