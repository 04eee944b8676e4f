/*
 * Turns wishes such as "link these two houses" into pointer strokes on the screen. Places on the
 * board are projected through the main camera, and candidate swipes are tested against the game's
 * own picking and trail geometry before one is made. Every gesture ends in `Stroke`, which feeds
 * the host's input queue and runs a frame after each change.
 */
#include "bot/Finger.h"

#include "framework/helpers/Vectors.h"
#include "game/board/GameBoard.h"
#include "game/board/Segments.h"
#include "game/houses/Owner.h"
#include "platform/canvas/events/PointerRouter.h"
#include "platform/host/Host.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"

#include <array>
#include <span>

namespace hearthline {
namespace {

constexpr int kMovesPerStroke = 3;
/// How far a swipe may reach to either side of the link, on the board. The longer ones get out from behind a tall
/// house.
constexpr std::array kSwipeReaches = {0.6F, 2.0F, 4.0F, 6.0F};
constexpr float kHighestGrip = 12;
constexpr float kGripStep = 0.5F;
constexpr float kMiddle = 0.5F;
constexpr std::array kPlacesToCut = {kMiddle, 0.42F, 0.58F, 0.34F, 0.66F, 0.26F, 0.74F};

/// The two ends of a swipe on the screen.
struct Swipe {
    Vec2 from;
    Vec2 to;
};

Vec2 OnScreen(const GameBoard& board, Vec2 place) {
    return board.mainCamera->WorldToScreenPoint({place.x, 0, place.y});
}

// Solves origin.y + t * direction.y = 0 for t: from a height of 10 with a direction.y of -0.5 the
// ground is 20 away. The ray must not run level with the ground.
float DistanceToGround(const Ray& ray) {
    return -ray.origin.y / ray.direction.y;
}

Vec2 GroundUnder(const GameBoard& board, Vec2 pointer) {
    const Ray ray = board.mainCamera->ScreenPointToRay(pointer);
    return QuorlExtensions::CopyXZ(ray.PointAt(DistanceToGround(ray)));
}

Vec2 TrailUnder(const GameBoard& board, Vec2 pointer) {
    const Ray ray = board.mainCamera->ScreenPointToRay(pointer);
    return QuorlExtensions::CopyXZ(GameBoard::SwipePoint(ray, DistanceToGround(ray)));
}

/// It is the trail that cuts, and that floats a little nearer the camera than the ground under the pointer.
Vec2 PointerForTrailAt(const GameBoard& board, Vec2 place) {
    // Aims off by as much as the trail misses: if the trail for x = 4 lands at 4.2, the pointer
    // goes to where x = 3.8 is. This takes the miss to be about the same at both places.
    return OnScreen(board, place + place - TrailUnder(board, OnScreen(board, place)));
}

Swipe SwipeAcross(const GameBoard& board, const HouseView& from, const HouseView& to, float share, float reach) {
    const Vec2 along = Normalized(to.pos2D - from.pos2D);
    // A quarter turn of the link's direction, so (1, 0) becomes (0, 1). The swipe reaches this far
    // to both sides, and a reach of 0.6 makes it 1.2 long.
    const Vec2 aside = Vec2(-along.y, along.x) * reach;
    const Vec2 crossing = Lerp(from.pos2D, to.pos2D, share);
    return {PointerForTrailAt(board, crossing + aside), PointerForTrailAt(board, crossing - aside)};
}

bool Cuts(const GameBoard& board, const Swipe& swipe, const HouseView& from, const HouseView& to) {
    const auto [start, end] = GameBoard::Crop(from.pos2D, to.pos2D);
    // The trail has two parts to test: the jump from the ground under the press to the trail's
    // height, and the stroke itself. Either may cross the link.
    const Vec2 liftOff = TrailUnder(board, swipe.from);
    return AreVectorIntersecting(GroundUnder(board, swipe.from), liftOff, start, end) ||
           AreVectorIntersecting(liftOff, TrailUnder(board, swipe.to), start, end);
}

/// The number of links that the swipe cuts; none if it fails to cut the one that it is meant for.
std::optional<int> Toll(const GameBoard& board, const Swipe& swipe, const HouseView& from, const HouseView& to) {
    const Ref<HouseView> pressed = board.SelectHouse(swipe.from);
    // A press on a house of the player's would begin a drag instead of a swipe, so such a start is
    // ruled out.
    const bool wouldDrag = pressed && pressed->color.Value() == Owner::kPlayer;
    if (wouldDrag || !Cuts(board, swipe, from, to)) return std::nullopt;

    int toll = 0;
    for (const Ref<HouseView>& house : board.Houses) {
        if (house->color.Value() != Owner::kPlayer) continue;
        // The link that is meant counts as well if it exists, so a swipe that spares all the
        // others has a toll of 1.
        for (const auto& link : house->attacks) toll += link && Cuts(board, swipe, *house, *link->House) ? 1 : 0;
    }
    return toll;
}

std::optional<Swipe> BestSwipeWithin(const GameBoard& board, const HouseView& from, const HouseView& to,
                                     std::span<const float> shares, float reach) {
    std::optional<Swipe> best;
    int lowest = 0;

    for (const float share : shares) {
        const Swipe across = SwipeAcross(board, from, to, share, reach);
        // Both directions are tried because only the starting point decides whether the press
        // lands on a house.
        for (const Swipe& swipe : {across, Swipe{across.to, across.from}}) {
            const std::optional<int> toll = Toll(board, swipe, from, to);
            // An equal toll does not replace the earlier find, so places listed first win ties;
            // for `kPlacesToCut` that is the middle, then places ever farther from it.
            if (!toll || (best && *toll >= lowest)) continue;
            best = swipe;
            lowest = *toll;
        }
    }
    return best;
}

Swipe BestSwipe(const GameBoard& board, const HouseView& from, const HouseView& to, std::span<const float> shares) {
    // The shortest reach with any usable swipe wins, even if a longer one would spare more links.
    for (const float reach : kSwipeReaches) {
        if (const std::optional<Swipe> swipe = BestSwipeWithin(board, from, to, shares, reach)) return *swipe;
    }
    // No swipe passed the tests, so this one is made unchecked and may leave the link standing.
    return SwipeAcross(board, from, to, kMiddle, kSwipeReaches.front());
}

/// The lowest point of the screen above the house's ground storey at which no house in front hides it.
Vec2 GripOn(const GameBoard& board, const HouseView& house) {
    const auto pointAt = [&](float height) {
        return board.mainCamera->WorldToScreenPoint(house.GetTransform().Position() + kUp * height);
    };

    for (float height = house.baseHeight; height < kHighestGrip; height += kGripStep) {
        if (board.SelectHouse(pointAt(height)) == &house) return pointAt(height);
    }
    // Hidden at every height that was tried, the house is gripped at its base height all the same.
    return pointAt(house.baseHeight);
}

}  // namespace

void Finger::Stroke(Vec2 from, Vec2 to) const {
    InputQueue& input = Host::Current().input;
    input.Press(from);
    RunFrame();

    // A tap has equal ends and skips the moves, so it takes two frames. A drag takes five: the
    // press, moves to 1/3, 2/3 and the full way, and the release.
    for (int move = 1; move <= kMovesPerStroke && from != to; ++move) {
        input.Move(Lerp(from, to, static_cast<float>(move) / kMovesPerStroke));
        RunFrame();
    }

    input.Release();
    RunFrame();
}

bool Finger::TryTap(const Component& element) const {
    SceneObject& object = element.Object();
    if (!PointerRouter::IsShown(object)) return false;

    const Vec2 middle = PointerRouter::ScreenCenterOf(object);
    // Anything else that would take the click at this point makes the tap fail before a frame is
    // run.
    if (PointerRouter::ClickTargetAt(middle) != &object) return false;

    Stroke(middle, middle);
    return true;
}

bool Finger::TryTap(std::string_view objectName) const {
    const Ref<SceneObject> object = Scenes::Find(objectName, Inactive::Skip);
    return object && TryTap(object->GetTransform());
}

void Finger::Drag(const GameBoard& board, int from, int to) const {
    // Both houses are looked up before the stroke begins, so a bad index throws with the pointer
    // still up.
    Stroke(GripOn(board, *At(board.Houses, from)), OnScreen(board, At(board.Houses, to)->pos2D));
}

void Finger::Cut(const GameBoard& board, int from, int to) const {
    // The one-element span allows no place but the middle; the reach may still grow.
    const Swipe swipe = BestSwipe(board, *At(board.Houses, from), *At(board.Houses, to), {&kMiddle, 1});
    Stroke(swipe.from, swipe.to);
}

void Finger::CutWithCare(const GameBoard& board, int from, int to) const {
    const Swipe swipe = BestSwipe(board, *At(board.Houses, from), *At(board.Houses, to), kPlacesToCut);
    Stroke(swipe.from, swipe.to);
}

}  // namespace hearthline
