/*
 * Moves one item by its velocity each frame and puts it back at the respawn coordinate once it
 * passes the limit. `Register` must have stored the start position before `StartMove` or
 * `HardStop` returns to it. A soft stop only sets a flag, which `Update` acts on at the next
 * crossing.
 */
#include "game/background/ParalaxItem.h"

#include "platform/core/Errors.h"
#include "platform/core/Time.h"

namespace hearthline {

void ParalaxItem::StartMove(float endPos, float respawnPos) {
    _isOn = true;
    _softStop = false;
    Object().SetActive(true);
    GetTransform().SetLocalPosition(_startPos);
    _endPos = endPos;
    _respawnPos = respawnPos;
}

void ParalaxItem::HardStop() {
    _isOn = false;
    _softStop = false;
    GetTransform().SetLocalPosition(_startPos);
    Object().SetActive(false);
}

void ParalaxItem::Update() {
    if (!_isOn) return;
    Transform& transform = GetTransform();
    const Vec3 position = transform.LocalPosition() + Vec3(Velocity, 0) * Time::Delta() * SpeedUpScale.Value();
    transform.SetLocalPosition(position);
    if (!IsPastLimit(position)) return;

    // Relies on the enumeration listing both Y conditions before the X ones; reordering it would
    // respawn items along the wrong axis.
    const bool watchesY = ParalaxCondition <= ParalaxConditionEnum::LowerThanY;
    // Only the watched axis jumps: with limit 10 and respawn -10, y 10.2 becomes -10 while x is
    // kept.
    transform.SetLocalPosition(watchesY ? Vec3(position.x, _respawnPos, 0) : Vec3(_respawnPos, position.y, 0));
    if (_softStop && !Loop) HardStop();
}

bool ParalaxItem::IsPastLimit(Vec3 position) const {
    switch (ParalaxCondition) {
        case ParalaxConditionEnum::GreaterThanY: return position.y > _endPos;
        case ParalaxConditionEnum::LowerThanY: return position.y < _endPos;
        case ParalaxConditionEnum::GreaterThanX: return position.x > _endPos;
        case ParalaxConditionEnum::LowerThanX: return position.x < _endPos;
    }
    throw ArgumentOutOfRangeError("ParalaxCondition");
}

}  // namespace hearthline
