#include "game/hud/TextBindingFrom3DToCanvas.h"
#include "game/pieces/PathView.h"
#include "platform/host/desktop/GlWindow.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "support/BoardTest.h"

#include <cstring>

namespace hearthline {
namespace {

/// A phone upright.
constexpr IntVec2 kScreen{540, 960};
/// Less than this, summed over red, green and blue, is the same colour.
constexpr int kLeastChange = 30;
/// Links drawn in one frame keep this many pixels apart, so that each pixel that changes belongs to the nearest.
constexpr float kApart = 40;
/// Two links from one house part at an angle of more than 60 degrees: their strips meet only under it.
constexpr float kMostParting = 0.5F;
/// Of a link's pixels, this many at least show on the open ground, outside its houses and their counts: some 25 pixels
/// of its length, where a link hidden but for a stub under its count shows 300.
constexpr int kLeastSeen = 600;
/// And where a house stands in front of it, it shows through the house.
constexpr int kLeastSeenThrough = 200;

/// Pixels on the screen, counted from its bottom left as the canvas counts them.
struct Box {
    Vec2 low;
    Vec2 high;

    bool Holds(Vec2 pixel) const {
        return glm::all(glm::greaterThanEqual(pixel, low) && glm::lessThanEqual(pixel, high));
    }
};

/// A straight line between two points of the screen.
struct Segment {
    Vec2 a;
    Vec2 b;

    float DistanceTo(Vec2 point) const {
        const Vec2 along = b - a;
        const float length = glm::dot(along, along);
        const float t = length > 0 ? std::clamp(glm::dot(point - a, along) / length, 0.0F, 1.0F) : 0;
        return glm::distance(point, a + t * along);
    }

    float DistanceTo(const Segment& other) const {
        const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
            const Vec2 u = to - from;
            const Vec2 v = point - from;
            return u.x * v.y - u.y * v.x;
        };
        const bool crosses =
            side(a, b, other.a) * side(a, b, other.b) < 0 && side(other.a, other.b, a) * side(other.a, other.b, b) < 0;
        if (crosses) return 0;
        return std::min({DistanceTo(other.a), DistanceTo(other.b), other.DistanceTo(a), other.DistanceTo(b)});
    }
};

/// A link between two houses of the board, and where it lies on the screen.
struct Drawn {
    std::size_t from;
    std::size_t to;
    Segment onScreen;
};

bool Differs(const Pixel& a, const Pixel& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) >= kLeastChange;
}

/// Of the pixels that differ between the pictures, lie outside every box and are not among those `besides` changes,
/// how many are nearest to each link.
std::vector<int> Changed(const Texture& before, const Texture& after, const std::vector<Drawn>& links,
                         const std::vector<Box>& boxes, const Texture* besides = nullptr) {
    // Most of a picture is as it was, and whole runs of it are passed over at once.
    constexpr int kRun = 16;
    const Pixel* was = before.Pixels().data();
    const Pixel* is = after.Pixels().data();
    std::vector<int> changed(links.size());
    for (int at = 0; at < before.Width() * before.Height(); ++at) {
        if (at % kRun == 0 && std::memcmp(was + at, is + at, sizeof(Pixel) * kRun) == 0) {
            at += kRun - 1;
            continue;
        }
        if (!Differs(was[at], is[at])) continue;
        if (besides && Differs(was[at], besides->Pixels()[at])) continue;
        const Vec2 pixel(at % before.Width(), at / before.Width());
        if (std::any_of(boxes.begin(), boxes.end(), [&](const Box& box) { return box.Holds(pixel); })) continue;

        std::size_t nearest = 0;
        for (std::size_t i = 1; i < links.size(); ++i) {
            if (links[i].onScreen.DistanceTo(pixel) < links[nearest].onScreen.DistanceTo(pixel)) nearest = i;
        }
        if (links[nearest].onScreen.DistanceTo(pixel) < kApart / 2) ++changed[nearest];
    }
    return changed;
}

/// Draws the boards of the campaign as a phone shows them, with each link that the game allows.
class LinkLookTest : public BoardTest {
protected:
    LinkLookTest() { host.screenSize = kScreen; }

    Texture Draw() {
        renderer.Draw(kScreen.x, kScreen.y);
        return renderer.ReadPixels();
    }

    /// The links that the game allows, a few to a frame, so that on the screen each keeps away from the others but
    /// for a house that it may share with some, from which they part widely. A house makes one of a frame's links
    /// at most, since it may have but one slot.
    static std::vector<std::vector<Drawn>> Frames() {
        const Camera& camera = *Board().mainCamera;
        const std::vector<Ref<HouseView>>& houses = Board().Houses;
        const auto onScreen = [&](std::size_t house) {
            return Vec2(camera.WorldToScreenPoint(houses[house]->GetTransform().Position()));
        };
        const auto fits = [](const Drawn& link, const std::vector<Drawn>& frame) {
            return std::all_of(frame.begin(), frame.end(),
                               [&](const Drawn& other) { return other.from != link.from && Apart(link, other); });
        };

        std::vector<std::vector<Drawn>> frames;
        for (std::size_t a = 0; a < houses.size(); ++a) {
            for (std::size_t b = a + 1; b < houses.size(); ++b) {
                if (!Board().CheckValidAttack(*houses[a], *houses[b])) continue;
                const Drawn forth{a, b, {onScreen(a), onScreen(b)}};
                const Drawn back{b, a, {onScreen(b), onScreen(a)}};
                bool placed = false;
                for (std::vector<Drawn>& frame : frames) {
                    for (const Drawn& link : {forth, back}) {
                        if (placed || !fits(link, frame)) continue;
                        frame.push_back(link);
                        placed = true;
                    }
                }
                if (!placed) frames.push_back({forth});
            }
        }
        return frames;
    }

    static bool Apart(const Drawn& a, const Drawn& b) {
        for (const std::size_t shared : {a.from, a.to}) {
            if (shared != b.from && shared != b.to) continue;
            const Vec2 middle = shared == a.from ? a.onScreen.a : a.onScreen.b;
            const Vec2 one = glm::normalize((shared == a.from ? a.onScreen.b : a.onScreen.a) - middle);
            const Vec2 other = glm::normalize((shared == b.from ? b.onScreen.b : b.onScreen.a) - middle);
            return glm::dot(one, other) < kMostParting;
        }
        return a.onScreen.DistanceTo(b.onScreen) >= kApart;
    }

    /// Links them as their owners would, and as the player would a pair of neutral houses.
    static std::vector<Ref<PathView>> Link(const std::vector<Drawn>& frame) {
        std::vector<Ref<PathView>> links;
        for (const Drawn& drawn : frame) {
            HouseView& from = House(static_cast<int>(drawn.from));
            const int other = OwnerOf(static_cast<int>(drawn.to));
            const int owner = from.color.Value() != kNeutral ? from.color.Value() : other != kNeutral ? other : kPlayer;
            from.SetTarget(House(static_cast<int>(drawn.to)), 0);
            links.push_back(from.attacks[0]->Path);
            links.back()->SetColor(owner, false);
        }
        return links;
    }

    static void Unlink(const std::vector<Drawn>& frame) {
        for (const Drawn& drawn : frame) House(static_cast<int>(drawn.from)).SetTarget(nullptr, 0);
    }

    /// Either the link as it shows on open ground, or only the faint strip of it that shows through houses.
    static void ShowOnly(const PathView& link, bool seenThrough) {
        for (const Ref<MeshRenderer>& part : {link.meshRenderer, link.bullEyeFrom, link.bullEyeTo})
            part->SetEnabled(!seenThrough);
        link.throughHouses->SetEnabled(seenThrough);
    }

    GlWindow window{"", kScreen, GlWindow::Kind::Offscreen};
    Renderer renderer;
};

TEST_F(LinkLookTest, EveryLinkOfTheCampaignShowsEnoughOfItselfOnAPhone) {
    ASSERT_TRUE(Board().pathTemplate->throughHouses);
    for (const Level& level : arena->Campaign()) {
        const int number = static_cast<int>(&level - arena->Campaign().data()) + 1;
        Board().InitData(level);
        Board().EnableHouse(true);
        RunFrames();

        std::vector<Box> counts;
        for (const Ref<HouseView>& house : Board().Houses) {
            const Rect glyphs = CountGlyphs(*house);
            counts.push_back({glyphs.Min(), glyphs.Max()});
        }
        const Texture bare = Draw();

        // No frame runs while links are up, so nobody walks them.
        const std::vector<std::vector<Drawn>> frames = Frames();
        for (const std::vector<Drawn>& frame : frames) {
            const std::vector<Ref<PathView>> links = Link(frame);
            for (const Ref<PathView>& link : links) ShowOnly(*link, false);
            const Texture open = Draw();
            const std::vector<int> seen = Changed(bare, open, frame, counts);

            // How a link shows through a house is the same for every link, so one frame of each board shows it.
            std::vector<int> seenThrough(frame.size(), kLeastSeenThrough);
            if (&frame == &frames.front()) {
                for (const Ref<PathView>& link : links) ShowOnly(*link, true);
                seenThrough = Changed(bare, Draw(), frame, {}, &open);
            }
            for (const Ref<PathView>& link : links) ShowOnly(*link, false);
            Unlink(frame);

            for (std::size_t i = 0; i < frame.size(); ++i) {
                SCOPED_TRACE(testing::Message()
                             << "level " << number << ", houses " << frame[i].from << " and " << frame[i].to);
                EXPECT_GE(seen[i], kLeastSeen);
                EXPECT_GE(seenThrough[i], kLeastSeenThrough);
            }
        }
    }
}

}  // namespace
}  // namespace hearthline
