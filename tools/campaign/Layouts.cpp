#include "campaign/Layouts.h"

#include "campaign/Sketch.h"

#include <array>
#include <cmath>

namespace hearthline {
namespace {

constexpr float kSide = 10.5F;
constexpr float kEnd = 16.5F;
constexpr float kRim = 13;
constexpr std::array kBothWays = {-1.0F, 1.0F};

Vec2 OnOval(Vec2 radii, float degrees) {
    const float angle = glm::radians(degrees);
    return radii * Vec2(std::sin(angle), -std::cos(angle));
}

Role SecondRival(Sketch& sketch) {
    return sketch.Chance(0.6F) ? Role::Amber : Role::Red;
}

void Circle(Sketch& sketch, int count, Vec2 radii) {
    const float turn = sketch.Chance(0.5F) ? 0 : sketch.Between(-20, 20);
    const bool twoRivals = count >= 8 && sketch.Chance(0.5F);
    const int red = twoRivals ? (count + 1) / 3 : count / 2;

    for (int i = 0; i < count; ++i) {
        Role role = Role::Neutral;
        if (i == 0) role = Role::Player;
        if (i == red) role = Role::Red;
        if (twoRivals && i == count - red) role = Role::Amber;
        sketch.House(OnOval(radii, turn + 360.0F * static_cast<float>(i) / static_cast<float>(count)), role);
    }
}

/// Two ways round a lake.
void Ring(Sketch& sketch) {
    Circle(sketch, sketch.HouseCount(), {kSide, kEnd - 1});
    sketch.Pond({0, 0}, {sketch.Between(14, 18), sketch.Between(8, 11)}, 90);
}

/// A rich hub that every house on the rim can reach.
void Wheel(Sketch& sketch) {
    Circle(sketch, sketch.HouseCount() - 1, {kSide, kEnd - 1});
    sketch.House({0, 0}, Role::Prize);
}

/// Two streets that meet only at their ends.
void Lanes(Sketch& sketch) {
    sketch.House({0, -kEnd}, Role::Player);
    sketch.House({0, kEnd}, Role::Red);

    const float lean = sketch.Between(-2.5F, 2.5F);
    sketch.Wall({-lean, -10}, {lean, 10});
    sketch.Scatter(Symmetry::Turn);
}

/// Three streets, with a prize half way up the middle one.
void Avenues(Sketch& sketch) {
    sketch.House({0, -kEnd}, Role::Player);
    sketch.House({-kSide + 2, kEnd}, Role::Red);
    sketch.House({kSide - 2, kEnd}, SecondRival(sketch));
    sketch.House({0, 0}, Role::Prize);

    const float length = sketch.Between(6, 10);
    for (const float side : kBothWays) sketch.Fence({side * 5, -length}, {side * 5, length});
    sketch.Scatter(Symmetry::Mirror);
}

/// One house holds the only gap in a wall.
void Gatehouse(Sketch& sketch) {
    const float start = sketch.Between(-8, 8);
    const float slope = sketch.Between(-4, 4);
    sketch.House({start, -kEnd + 1}, Role::Player);
    sketch.House({-start, kEnd - 1}, Role::Red);
    sketch.House({0, 0}, Role::Prize);

    for (const float side : kBothWays) sketch.Wall({side * 3.6F, 0}, {side * kRim, side * slope});
    sketch.Scatter(Symmetry::Turn);
}

/// The player starts in the middle, with rivals at both ends.
void Siege(Sketch& sketch) {
    const float corner = sketch.Between(4, kSide);
    sketch.House({0, 0}, Role::Player);
    sketch.House({corner, kEnd}, Role::Red);
    sketch.House({-corner, -kEnd}, SecondRival(sketch));

    for (const float end : kBothWays) sketch.Wall({end * -2, end * 5}, {end * 5, end * 5});
    sketch.Scatter(Symmetry::Turn);
}

/// The rival sits behind walls with one gate.
void Fortress(Sketch& sketch) {
    const float front = sketch.Between(4, 7);
    sketch.House({0, -kEnd}, Role::Player);
    sketch.House({0, kEnd - 1}, Role::Red);
    sketch.House({0, front}, Role::Prize);

    for (const float side : kBothWays) {
        sketch.Wall({side * 3.6F, front}, {side * 6, front + 4});
        sketch.Wall({side * 6, front + 4}, {side * 6, kEnd + 1});
    }
    sketch.Scatter(Symmetry::Mirror);
}

/// Hamlets between ponds.
void Islands(Sketch& sketch) {
    const float shift = sketch.Between(5, 7.5F);
    sketch.House({-kSide + 1, -kEnd + 1}, Role::Player);
    sketch.House({kSide - 1, kEnd - 1}, Role::Red);

    for (const float end : kBothWays) {
        sketch.Pond({end * shift, end * 7}, {sketch.Between(9, 11), 4.5F}, sketch.Between(-25, 5));
        sketch.Pond({end * -3, end * 14}, {6, 3.5F}, 70);
    }
    sketch.Scatter(Symmetry::Turn);
}

/// Three sides, each in its own field, meet at the village green.
void ThreeFields(Sketch& sketch) {
    const float green = sketch.Between(0, 3);
    sketch.House({0, -kEnd}, Role::Player);
    sketch.House({-kSide + 1, kEnd - 2}, Role::Red);
    sketch.House({kSide - 1, kEnd - 2}, Role::Amber);
    sketch.House({0, green}, Role::Prize);

    sketch.Fence({0, green + 6}, {0, kEnd + 1});
    for (const float side : kBothWays) sketch.Fence({side * 5.5F, green - 3}, {side * kRim, green - 8});
    sketch.Scatter(Symmetry::Mirror);
}

/// One road that winds between two walls.
void Serpent(Sketch& sketch) {
    const float reach = sketch.Between(1, 4);
    const float slope = sketch.Between(-2, 2);
    sketch.House({-kSide + 1, -kEnd + 2}, Role::Player);
    sketch.House({kSide - 1, kEnd - 2}, Role::Red);

    for (const float end : kBothWays) {
        sketch.Wall({end * kRim, end * (6.5F + slope)}, {end * -reach, end * 6});
        sketch.House({end * -9, end * 6});
    }
    sketch.Scatter(Symmetry::Turn);
}

/// Open ground where boulders decide who sees whom.
void Quarry(Sketch& sketch) {
    const float start = sketch.Between(-kSide, kSide);
    sketch.House({start, -kEnd}, Role::Player);
    sketch.House({-start, kEnd}, Role::Red);

    const Vec2 inner(sketch.Between(4, 8), sketch.Between(-2, 2));
    const Vec2 outer(sketch.Between(-5, 3), sketch.Between(8, 10));
    for (const float end : kBothWays) {
        sketch.Rocks(end * inner, sketch.Between(3.5F, 5));
        sketch.Rocks(end * outer, sketch.Between(3, 4));
    }
    sketch.Scatter(Symmetry::Turn);
}

/// A river across the board, with a house on each of its two fords.
void Fords(Sketch& sketch) {
    const float degrees = sketch.Between(15, 40);
    const Vec2 along(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    sketch.House({6, -kEnd + 1}, Role::Player);
    sketch.House({-6, kEnd - 1}, Role::Red);

    sketch.Pond({0, 0}, {14, 4.5F}, degrees);
    for (const float side : kBothWays) sketch.House(side * 10.5F * along, Role::Prize);
    sketch.Scatter(Symmetry::Turn);
}

/// Four yards that open on one crossing.
void Crossroads(Sketch& sketch) {
    sketch.House({-kSide + 1, -kEnd + 1}, Role::Player);
    sketch.House({kSide - 1, kEnd - 1}, Role::Red);
    sketch.House({-kSide + 1, kEnd - 1}, SecondRival(sketch));
    sketch.House({0, 0}, Role::Prize);

    const float gap = sketch.Between(5, 7);
    for (const float side : kBothWays) {
        sketch.Fence({side * gap, 0}, {side * kRim, 0});
        sketch.Wall({0, side * (gap + 2)}, {0, side * (kEnd + 1)});
    }
    sketch.Scatter(Symmetry::Turn);
}

/// The rival lives next door, but the way there leads round the far end of a wall.
void Horseshoe(Sketch& sketch) {
    const float wallEnd = sketch.Between(3, 8);
    sketch.House({-6, -kEnd + 1}, Role::Player);
    sketch.House({6, -kEnd + 1}, Role::Red);
    sketch.House({0, wallEnd + 7}, Role::Prize);

    sketch.Wall({0, -kEnd - 2}, {0, wallEnd});
    sketch.Scatter(Symmetry::Mirror);
}

/// Fences wind about the middle like the sails of a mill.
void Pinwheel(Sketch& sketch) {
    sketch.House({-4, -kEnd}, Role::Player);
    sketch.House({4, kEnd}, Role::Red);
    sketch.House({0, 0}, Role::Prize);

    const float turn = sketch.Between(0, 60);
    for (const float degrees : {0.0F, 90.0F, 180.0F, 270.0F}) {
        sketch.Fence(OnOval({4.5F, 5.5F}, turn + degrees), OnOval({8, 11}, turn + degrees + 30));
    }
    sketch.Scatter(Symmetry::Turn);
}

/// Each side holds two opposite corners, so the fight starts at once and everywhere.
void Feud(Sketch& sketch) {
    const Vec2 corner(sketch.Between(7, kSide), sketch.Between(11, kEnd));
    sketch.House(-corner, Role::Player);
    sketch.House(corner, Role::Player);
    sketch.House({corner.x, -corner.y}, Role::Red);
    sketch.House({-corner.x, corner.y}, SecondRival(sketch));

    sketch.Rocks({0, 0}, sketch.Between(4, 6));
    sketch.Scatter(Symmetry::Turn);
}

/// Two lakes pinch the board to a waist.
void Hourglass(Sketch& sketch) {
    sketch.House({0, -kEnd}, Role::Player);
    sketch.House({-7, kEnd}, Role::Red);
    sketch.House({7, kEnd}, SecondRival(sketch));

    const float waist = sketch.Between(-3, 3);
    for (const float side : kBothWays) sketch.Pond({side * 8.2F, waist}, {9, sketch.Between(6, 8)});
    sketch.Scatter(Symmetry::Mirror);
}

constexpr Layout kLayouts[] = {
    {"ring", 6, 10, Ring},           {"gatehouse", 5, 13, Gatehouse},
    {"quarry", 6, 14, Quarry},       {"three fields", 6, 14, ThreeFields},
    {"lanes", 6, 11, Lanes},         {"siege", 5, 14, Siege},
    {"fords", 6, 14, Fords},         {"horseshoe", 5, 13, Horseshoe},
    {"wheel", 6, 11, Wheel},         {"serpent", 6, 12, Serpent},
    {"feud", 6, 14, Feud},           {"fortress", 5, 13, Fortress},
    {"islands", 6, 12, Islands},     {"crossroads", 7, 14, Crossroads},
    {"hourglass", 6, 13, Hourglass}, {"pinwheel", 7, 13, Pinwheel},
    {"avenues", 8, 14, Avenues},
};

}  // namespace

std::span<const Layout> Layouts() {
    return kLayouts;
}

}  // namespace hearthline
