/*
 * Decides whether a straight link between two points is free, by testing it on the ground plane
 * against the outlines of impediments and the squares that houses block. Impediments are tested
 * over the link's full width, houses against its middle line only. Nothing here changes the board,
 * so a drag can ask again at every move.
 */
#include "game/board/GameBoard.h"

#include "data/databases/GamePlaySettings.h"
#include "framework/helpers/Rotations.h"
#include "framework/helpers/Vectors.h"
#include "game/board/Segments.h"

namespace hearthline {

using QuorlExtensions::CopyXZ;

bool GameBoard::CheckValidAttack(const HouseView& house, const HouseView& other) const {
    const Vec3 from = house.GetTransform().Position();
    const Vec3 to = other.GetTransform().Position();
    return CheckImpediment(from, to) && CheckHouseBlock(from, to, house, other);
}

bool GameBoard::CheckImpediment(Vec3 from, Vec3 to) const {
    const Vec2 start = CopyXZ(from);
    const Vec2 end = CopyXZ(to);
    const Vec2 aside = QuorlExtensions::GetRotateQuaternion(start, end) * Vec3(0, width, 0);

    // Both edges and the middle line are tested, so an obstacle narrower than the link is still
    // met if it reaches one of the three. With a `width` of 1 the edges lie 2 apart.
    return !CrossesImpediment(start + aside, end + aside) && !CrossesImpediment(start - aside, end - aside) &&
           !CrossesImpediment(start, end);
}

bool GameBoard::CrossesImpediment(Vec2 from, Vec2 to) const {
    for (const Ref<ImpedimentView>& impediment : impediments) {
        const std::vector<Vec2>& outline = impediment->Positions;
        // Only neighbouring points are joined, so the last is not linked back to the first. An
        // outline of fewer than two points blocks nothing.
        for (std::size_t i = 1; i < outline.size(); ++i) {
            if (AreVectorIntersecting(from, to, outline[i - 1], outline[i])) return true;
        }
    }
    return false;
}

bool GameBoard::CheckHouseBlock(Vec3 from, Vec3 to, Ref<const HouseView> ignore, Ref<const HouseView> ignore2) const {
    for (const Ref<HouseView>& house : Houses) {
        // The ends of a link lie inside their own houses' squares, which would otherwise block it.
        // `ignore2` is null while a drag has not snapped to a house, and then only the first is
        // skipped.
        if (house == ignore || house == ignore2) continue;

        for (std::size_t i = 0; i < houseVector.size(); ++i) {
            const Vec2 corner = house->pos2D + houseVector[i];
            // The remainder closes the square: after corner 3 comes corner 0.
            const Vec2 next = house->pos2D + houseVector[(i + 1) % houseVector.size()];
            if (AreVectorIntersecting(CopyXZ(from), CopyXZ(to), corner, next)) return false;
        }
    }
    return true;
}

// Both ends move inwards by the same length, so with a crop of 1 a link from 0 to 10 can be cut
// between 1 and 9.
std::pair<Vec2, Vec2> GameBoard::Crop(Vec2 from, Vec2 to) {
    const float crop = BaseTowerGameView::GamePlaySettings().houseCropCutting;
    return {MoveTowards(from, to, crop), MoveTowards(to, from, crop)};
}

}  // namespace hearthline
