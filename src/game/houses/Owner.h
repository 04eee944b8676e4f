#pragma once

namespace hearthline {

/// The sides that a house or a person can belong to, by the numbers that levels and colour tables use.
namespace Owner {

inline constexpr int kNeutral = 0;
inline constexpr int kPlayer = 1;
inline constexpr int kFirstEnemy = 2;
inline constexpr int kSecondEnemy = 3;

constexpr bool IsEnemy(int owner) {
    return owner >= kFirstEnemy;
}

}  // namespace Owner

/// The kinds of house, which decide how strong their people are.
namespace HouseKind {

inline constexpr int kPlain = 0;
inline constexpr int kSword = 1;
inline constexpr int kShield = 2;
inline constexpr int kSwordAndShield = 3;

constexpr int Attack(int kind) {
    return kind == kSword || kind == kSwordAndShield ? 2 : 1;
}

constexpr int HitPoints(int kind) {
    return kind == kShield || kind == kSwordAndShield ? 2 : 1;
}

}  // namespace HouseKind

}  // namespace hearthline
