/*
 * Works out how much of the link between two houses can be seen on the screen. The constructor
 * measures each house of a drawn board once, as offsets from where it stands. CoversOf adds those
 * offsets to another place and projects them, so a house can be tried elsewhere without drawing
 * the board again. Shown takes two such results and subtracts what their boxes hide. The view only
 * points to the camera, which therefore has to outlive it.
 */
#include "campaign/PhoneView.h"

#include "game/board/GameBoard.h"
#include "game/hud/TextBindingFrom3DToCanvas.h"
#include "platform/render/Camera.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"

#include <algorithm>
#include <array>

namespace hearthline {
namespace {

// Compared with the height in the mesh's own units, before the renderer's transform scales it.
constexpr float kFlat = 0.05F;

Vec3 OnBoard(Vec2 place) {
    return {place.x, 0, place.y};
}

/// The share of the way from `from` to `to` that lies in the box, as where it enters and where it leaves.
std::pair<float, float> SpanIn(Vec2 low, Vec2 high, Vec2 from, Vec2 to) {
    float enter = 0;
    float leave = 1;
    // Each axis narrows the span to where the line is between the box's two sides. From (0,0) to
    // (10,0), a box from (2,-1) to (4,1) gives 0.2 and 0.4 on x and no limit on y, so the result
    // is {0.2, 0.4}.
    for (int axis = 0; axis < 2; ++axis) {
        const float run = to[axis] - from[axis];
        // A line along the other axis would divide by almost zero. It is either outside for its
        // whole length or not limited by this axis.
        if (std::abs(run) < 1e-6F) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return {0, 0};
            continue;
        }
        const float a = (low[axis] - from[axis]) / run;
        const float b = (high[axis] - from[axis]) / run;
        // When the line runs towards lower values, a is the far side and b the near one, hence the
        // min and max.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter < leave ? std::pair{enter, leave} : std::pair{0.0F, 0.0F};
}

}  // namespace

PhoneView::PhoneView(const GameBoard& board) : _camera(board.mainCamera.Get()) {
    for (const Ref<HouseView>& view : board.Houses) {
        House& house = _houses.emplace_back();
        const Vec3 place = view->GetTransform().Position();
        for (const Ref<MeshRenderer>& renderer : view->Object().GetComponentsInChildren<MeshRenderer>()) {
            const Ref<MeshFilter> filter = renderer->GetComponent<MeshFilter>();
            if (!filter || !filter->mesh || !renderer->IsEnabled()) continue;
            Vec3 low{INFINITY};
            Vec3 high{-INFINITY};
            for (const Vertex& vertex : filter->mesh->GetGeometry().vertices) {
                low = glm::min(low, vertex.position);
                high = glm::max(high, vertex.position);
            }
            // What lies flat on the ground, such as the glow under a house, hides no link.
            if (high.y - low.y < kFlat) continue;
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the number choose the sides: corner 5 takes high x, low y and
                // high z.
                const Vec3 local{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
                house.corners.push_back(renderer->GetTransform().TransformPoint(local) - place);
            }
        }

        house.roof = view->roof->GetTransform().Position() - place;
        const RectTransform& rect = *view->textBindingFrom3DToCanvas->GetRectTransform();
        const Rect local = rect.LocalRect();
        const Vec2 roof = OnScreen(place + house.roof);
        for (const Vec2& corner : {local.Min(), local.Max()}) {
            // The count is kept in pixels from the projected roof. It follows the roof when the
            // house moves, but keeps its size.
            const Vec2 onScreen = Vec2(rect.TransformPoint(Vec3(corner, 0))) - roof;
            house.count.low = glm::min(house.count.low, onScreen);
            house.count.high = glm::max(house.count.high, onScreen);
        }
    }
}

Vec2 PhoneView::OnScreen(Vec3 world) const {
    return Vec2(_camera->WorldToScreenPoint(world));
}

PhoneView::Covers PhoneView::CoversOf(std::size_t index, Vec2 place) const {
    const House& house = _houses.at(index);
    Covers covers{OnScreen(OnBoard(place)), {}, {}};
    for (const Vec3& corner : house.corners) {
        const Vec2 onScreen = OnScreen(OnBoard(place) + corner);
        covers.model.low = glm::min(covers.model.low, onScreen);
        covers.model.high = glm::max(covers.model.high, onScreen);
    }
    const Vec2 roof = OnScreen(OnBoard(place) + house.roof);
    covers.count = {roof + house.count.low, roof + house.count.high};
    return covers;
}

float PhoneView::Shown(const Covers& from, const Covers& to) {
    std::array<std::pair<float, float>, 4> hidden;
    std::size_t next = 0;
    for (const Covers* house : {&from, &to}) {
        for (const Box* box : {&house->model, &house->count})
            hidden[next++] = SpanIn(box->low, box->high, from.middle, to.middle);
    }
    // Sorted by where they begin, the hidden spans can be swept once. With {0, 0.2}, {0.1, 0.3},
    // {0.8, 1} and an empty one, only the stretch from 0.3 to 0.8 shows, which is 100 pixels of a
    // link of 200.
    std::sort(hidden.begin(), hidden.end());

    float shown = 0;
    float reached = 0;
    for (const auto& [enter, leave] : hidden) {
        if (leave <= enter) continue;
        shown += std::max(0.0F, enter - reached);
        // A span that lies inside an earlier, longer one must not pull the mark back, or hidden
        // ground would count as shown.
        reached = std::max(reached, leave);
    }
    shown += std::max(0.0F, 1 - reached);
    return shown * glm::distance(from.middle, to.middle);
}

}  // namespace hearthline
