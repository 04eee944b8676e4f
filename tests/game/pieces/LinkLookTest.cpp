#include "game/hud/TextBindingFrom3DToCanvas.h"
#include "game/pieces/PathView.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"
#include "support/BoardTest.h"

#include <optional>

namespace hearthline {
namespace {

/// On a phone's screen, in pixels.
constexpr float kLeastVisibleLength = 40;
constexpr int kSamples = 60;

/// The box around one drawn part of a house. It is never smaller than what it holds, so that a link that shows past
/// the boxes shows past the houses themselves.
struct Part {
    const Transform* place;
    Vec3 low{INFINITY};
    Vec3 high{-INFINITY};

    /// Where a ray enters it, when that is nearer than `before`.
    std::optional<float> Entry(const Ray& ray, float before) const {
        const Vec3 origin = place->InverseTransformPoint(ray.origin);
        const Vec3 direction = place->InverseTransformPoint(ray.origin + ray.direction) - origin;
        float enter = 0;
        float leave = before;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(direction[axis]) < 1e-7F) {
                if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
                continue;
            }
            const float a = (low[axis] - origin[axis]) / direction[axis];
            const float b = (high[axis] - origin[axis]) / direction[axis];
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        }
        if (enter > leave) return std::nullopt;
        return enter;
    }
};

std::vector<Part> PartsOf(const HouseView& house) {
    std::vector<Part> parts;
    for (const Ref<MeshRenderer>& renderer : house.Object().GetComponentsInChildren<MeshRenderer>()) {
        const Ref<MeshFilter> filter = renderer->GetComponent<MeshFilter>();
        if (!filter || !filter->mesh) continue;

        Part& part = parts.emplace_back(Part{&renderer->GetTransform()});
        for (const Vertex& vertex : filter->mesh->GetGeometry().vertices) {
            part.low = glm::min(part.low, vertex.position);
            part.high = glm::max(part.high, vertex.position);
        }
    }
    return parts;
}

class LinkLookTest : public BoardTest {
protected:
    /// Whether a point of the ground shows, or shows through, past the two houses at a link's ends.
    static bool Shows(Vec3 ground, const HouseView& from, const HouseView& to, const std::vector<Part>& parts,
                      float seenThrough) {
        const Camera& camera = *Board().mainCamera;
        const Vec3 screen = camera.WorldToScreenPoint(ground);
        const Vec3 eye = camera.Eye();
        const Ray ray{eye, Normalized(ground - eye)};
        const float distance = glm::distance(eye, ground);

        if (CountCovers(from, screen) || CountCovers(to, screen)) return false;
        for (const Part& part : parts) {
            const auto entry = part.Entry(ray, distance - 0.01F);
            if (entry && distance - *entry < seenThrough) return false;
        }
        return true;
    }

    static bool CountCovers(const HouseView& house, Vec3 screen) {
        if (!house.textBindingFrom3DToCanvas) return false;
        const RectTransform& rect = *house.textBindingFrom3DToCanvas->GetRectTransform();
        const Rect local = rect.LocalRect();
        const Vec3 low = rect.TransformPoint(Vec3(local.Min(), 0));
        const Vec3 high = rect.TransformPoint(Vec3(local.Max(), 0));
        return screen.x >= std::min(low.x, high.x) && screen.x <= std::max(low.x, high.x) &&
               screen.y >= std::min(low.y, high.y) && screen.y <= std::max(low.y, high.y);
    }

    /// How long, on the screen, the part of the link between two houses is that neither hides.
    static float VisibleLength(const HouseView& from, const HouseView& to, float seenThrough) {
        const Camera& camera = *Board().mainCamera;
        const Vec3 start = from.GetTransform().Position();
        const Vec3 end = to.GetTransform().Position();
        std::vector<Part> parts = PartsOf(from);
        for (const Part& part : PartsOf(to)) parts.push_back(part);

        float length = 0;
        bool shown = false;
        Vec3 last;
        for (int i = 0; i <= kSamples; ++i) {
            const Vec3 ground = glm::mix(start, end, static_cast<float>(i) / kSamples);
            const Vec3 screen = camera.WorldToScreenPoint(ground);
            const bool shows = Shows(ground, from, to, parts, seenThrough);
            if (shows && shown) length += glm::distance(Vec2(screen), Vec2(last));
            shown = shows;
            last = screen;
        }
        return length;
    }
};

TEST_F(LinkLookTest, EveryLinkOfTheCampaignShowsEnoughOfItselfOnAPhone) {
    host.screenSize = {540, 960};
    ASSERT_TRUE(Board().pathTemplate->throughHouses);
    const float seenThrough = Board().pathTemplate->throughHouses->ShownMaterial()->seenThrough;
    ASSERT_GT(seenThrough, 0);

    for (const Level& level : arena->Campaign()) {
        const int number = static_cast<int>(&level - arena->Campaign().data()) + 1;
        Board().InitData(level);
        Board().EnableHouse(true);
        RunFrames();

        // Both ways of a link run along the same line.
        const std::vector<Ref<HouseView>>& houses = Board().Houses;
        for (std::size_t from = 0; from < houses.size(); ++from) {
            ASSERT_TRUE(houses[from]->textBindingFrom3DToCanvas);
            for (std::size_t to = from + 1; to < houses.size(); ++to) {
                if (!Board().CheckValidAttack(*houses[from], *houses[to])) continue;
                const float visible = VisibleLength(*houses[from], *houses[to], seenThrough);
                EXPECT_GE(visible, kLeastVisibleLength)
                    << visible << " at level " << number << ": " << from << "-" << to;
            }
        }
    }
}

}  // namespace
}  // namespace hearthline
