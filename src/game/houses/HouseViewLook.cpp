#include "game/houses/HouseView.h"

#include "data/databases/GamePlaySettings.h"
#include "framework/kernel/GameKernel.h"
#include "game/board/GameBoard.h"
#include "game/houses/Owner.h"
#include "game/hud/TextBindingFrom3DToCanvas.h"
#include "platform/canvas/text/Text.h"
#include "platform/core/Static.h"
#include "platform/core/Time.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFraming.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"
#include "platform/render/picking/Colliders.h"
#include "ui/binding/BaseIndexBindingAction.h"
#include "ui/binding/BaseToggleBindingAction.h"
#include "ui/screens/ScreenRoot.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>

namespace hearthline {
namespace {

/// A taller pick volume would hide the house behind from the pointer.
constexpr int kMostPickedFloors = 4;

/// A booster's look comes on only for those it affects, but stays on whoever has it until the booster ends.
void ShowBooster(const Ref<BaseToggleBindingAction>& look, bool isRunning, bool isAffected) {
    if (look && (!isRunning || isAffected)) look->OnChanged(isRunning);
}

void AppendDots(std::string& text, int usable, int used) {
    text += "\n<size=50>";
    for (int dot = 0; dot < usable; ++dot) {
        if (dot > 0) text += ' ';
        text += dot < used ? "<color=green>•</color>" : "•";
    }
    text += "</size>";
}

/// Between a count moved aside and what it is moved from, in canvas units.
constexpr float kCountGap = 4;
/// A house drawn narrower than this, in canvas units, has its count shrunk in proportion, to no less than the least.
constexpr float kWidthForWholeCount = 90;
constexpr float kLeastCountScale = 0.7F;
/// The obstacle's index of a pond.
constexpr int kPond = 2;
/// The points of an obstacle that a count must keep off lie this far apart, in board units.
constexpr float kObstacleStep = 1;

/// A rectangle of the canvas, in its units from the bottom left.
struct Area {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};

    void Hold(Vec2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    Vec2 Middle() const { return (low + high) / 2.0F; }
    bool Holds(Vec2 point) const { return glm::all(glm::greaterThan(point, low) && glm::lessThan(point, high)); }
    float Overlap(const Area& other) const {
        const Vec2 across = glm::max(glm::min(high, other.high) - glm::max(low, other.low), Vec2(0));
        return across.x * across.y;
    }
    Area Moved(Vec2 by) const { return {low + by, high + by}; }
};

Vec2 OnCanvas(const Camera& camera, Vec3 world, Vec2 canvasSize) {
    return Vec2(camera.WorldToViewportPoint(world)) * canvasSize;
}

/// The box around a mesh in its own space, which is kept while the mesh is unchanged.
struct MeshBounds {
    std::weak_ptr<int> mesh;
    int revision = 0;
    Vec3 low;
    Vec3 high;
};

Static<std::vector<MeshBounds>> meshBounds;

std::pair<Vec3, Vec3> Bounds(const Mesh& mesh) {
    const std::shared_ptr<int>& identity = mesh.GetRevision().Number();
    std::erase_if(meshBounds, [](const MeshBounds& known) { return known.mesh.expired(); });
    for (const MeshBounds& known : meshBounds) {
        if (known.mesh.lock() == identity && known.revision == *identity) return {known.low, known.high};
    }

    MeshBounds& bounds = meshBounds.emplace_back(MeshBounds{
        identity, *identity, Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())});
    for (const Vertex& vertex : mesh.GetGeometry().vertices) {
        bounds.low = glm::min(bounds.low, vertex.position);
        bounds.high = glm::max(bounds.high, vertex.position);
    }
    return {bounds.low, bounds.high};
}

/// The house's storeys and roof on the canvas.
Area Body(const HouseView& house, const Camera& camera, Vec2 canvasSize) {
    Vec3 low = house.boxCollider->center - house.boxCollider->size / 2.0F;
    Vec3 high = house.boxCollider->center + house.boxCollider->size / 2.0F;
    const Transform& roof = house.roof->GetTransform();
    if (const Ref<MeshFilter> filter = house.roof->GetComponent<MeshFilter>(); filter && filter->mesh) {
        const auto [roofLow, roofHigh] = Bounds(*filter->mesh);
        low = glm::min(low, roof.LocalPosition() + roofLow);
        high = glm::max(high, roof.LocalPosition() + roofHigh);
    }
    Area body;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
        body.Hold(OnCanvas(camera, house.GetTransform().TransformPoint(local), canvasSize));
    }
    return body;
}

/// What the count's label covers, about the point that it is pinned to.
Area TextArea(const TextBindingFrom3DToCanvas& label) {
    const RectTransform& rect = *label.text->GetRectTransform();
    const Vec2 outer(label.GetTransform().LocalScale());
    const Vec2 scale = Vec2(label.text->GetTransform().LocalScale()) * outer;
    const Rect local = rect.LocalRect();
    return {rect.AnchoredPosition() * outer + local.Min() * scale,
            rect.AnchoredPosition() * outer + local.Max() * scale};
}

/// Where the count of another house lies now.
Area CountArea(const TextBindingFrom3DToCanvas& label, Vec2 canvasSize) {
    return TextArea(label).Moved(label.GetRectTransform()->AnchoredPosition() + canvasSize / 2.0F);
}

/// Points over every obstacle of the board, on the canvas.
std::vector<Vec2> ObstaclePoints(const GameBoard& board, const Camera& camera, Vec2 canvasSize) {
    std::vector<Vec2> points;
    for (const Ref<ImpedimentView>& obstacle : board.impediments) {
        // A count shows as well over water as over grass.
        if (obstacle->id == kPond) continue;
        for (const Ref<MeshRenderer>& part : obstacle->Object().GetComponentsInChildren<MeshRenderer>()) {
            const Ref<MeshFilter> filter = part->GetComponent<MeshFilter>();
            if (!part->Object().IsActive() || !filter || !filter->mesh) continue;

            const auto [low, high] = Bounds(*filter->mesh);
            const Vec3 scale = part->GetTransform().WorldScale();
            const Vec3 step = kObstacleStep / glm::max(glm::abs(scale), Vec3(0.01F));
            for (float x = low.x; x <= high.x + step.x / 2; x += step.x) {
                for (float z = low.z; z <= high.z + step.z / 2; z += step.z) {
                    for (const float y : {low.y, high.y}) {
                        const Vec3 world =
                            part->GetTransform().TransformPoint({std::min(x, high.x), y, std::min(z, high.z)});
                        points.push_back(OnCanvas(camera, world, canvasSize));
                    }
                }
            }
        }
    }
    return points;
}

/// The houses and the obstacles that every count of a board is placed among, on the canvas. A change of storeys
/// places all the counts again, so they are worked out once a frame rather than once a count.
struct Surroundings {
    std::int64_t frame = -1;
    Vec2 canvasSize{0};
    /// The houses that the bodies are of, so that a board built anew within the frame is measured anew.
    std::vector<Ref<HouseView>> houses;
    std::vector<Area> bodies;
    std::vector<Vec2> obstacles;
};

Static<Surroundings> surroundings;

const Surroundings& SurroundingsOf(const GameBoard& board, const Camera& camera, Vec2 canvasSize) {
    Surroundings& known = surroundings;
    if (known.frame == Time::Frame() && known.canvasSize == canvasSize && known.houses == board.Houses) return known;
    known.houses = board.Houses;
    known.frame = Time::Frame();
    known.canvasSize = canvasSize;
    known.bodies.clear();
    for (const Ref<HouseView>& house : board.Houses) known.bodies.push_back(Body(*house, camera, canvasSize));
    known.obstacles = ObstaclePoints(board, camera, canvasSize);
    return known;
}

}  // namespace

void HouseView::SetColor(int owner) {
    background->material = At(GamePlaySettings().houseMaterials, owner);
    roof->material = At(GamePlaySettings().roofMaterials, owner);
}

void HouseView::CheckBoosterGraphic() {
    const bool isActive = Object().IsActive();
    ShowBooster(icedBinding, Kernel().icing.Value(), isActive && Owner::IsEnemy(color.Value()));
    ShowBooster(speedUpBinding, Kernel().speedUp.Value(), isActive && color.Value() == Owner::kPlayer);
}

void HouseView::EnableHouse(bool on) {
    ReturnLabel();
    if (!on) return;

    textBindingFrom3DToCanvas = ScreenRoot()->RentText();
    // A label rented anew takes its size and side from this house.
    _countSetting = 0;
    UpdateText();
}

void HouseView::ReturnLabel() {
    if (const auto label = std::exchange(textBindingFrom3DToCanvas, nullptr)) label->Return();
}

void HouseView::UpdateText() {
    if (!textBindingFrom3DToCanvas) return;

    const Ref<Camera> camera = _board ? _board->mainCamera : Camera::Main();
    textBindingFrom3DToCanvas->SetText(GetText(quantity.Value()));
    textBindingFrom3DToCanvas->UpdatePos(*camera, roof->GetTransform().Position(), hearthline::ScreenRoot::CanvasSize(),
                                         _countShift);
}

void HouseView::LateUpdate() {
    // The side is chosen again only when what it depends on changes, and once a new board stands whole.
    if (!textBindingFrom3DToCanvas || !_board || !_board->mainCamera) return;
    const std::size_t setting = CountSetting();
    if (setting == _countSetting) return;

    _countSetting = setting;
    const Camera& camera = *_board->mainCamera;
    const Vec2 canvasSize = hearthline::ScreenRoot::CanvasSize();
    // On a board drawn small the count shrinks with the houses, so that it still finds room beside them.
    const float width = Body(*this, camera, canvasSize).high.x - Body(*this, camera, canvasSize).low.x;
    const float scale = std::clamp(width / kWidthForWholeCount, kLeastCountScale, 1.0F);
    textBindingFrom3DToCanvas->GetTransform().SetLocalScale(Vec3(scale, scale, 1));
    textBindingFrom3DToCanvas->UpdatePos(camera, roof->GetTransform().Position(), canvasSize, Vec2(0));
    _countShift = CountShift(camera, canvasSize);
    textBindingFrom3DToCanvas->UpdatePos(camera, roof->GetTransform().Position(), canvasSize, _countShift);
}

std::size_t HouseView::CountSetting() const {
    return _board->CountSetting();
}

Vec2 HouseView::CountShift(const Camera& camera, Vec2 canvasSize) {
    const Area over = CountArea(*textBindingFrom3DToCanvas, canvasSize);
    const Area body = Body(*this, camera, canvasSize);
    // Over the roof, as it was pinned; then on the house itself, which leaves no doubt whose it is; then beside the
    // house, and last below it.
    const std::array<Vec2, 5> shifts = {
        Vec2(0),
        body.Middle() - over.Middle(),
        Vec2(body.high.x + kCountGap - over.low.x, body.Middle().y - over.Middle().y),
        Vec2(body.low.x - kCountGap - over.high.x, body.Middle().y - over.Middle().y),
        Vec2(body.Middle().x - over.Middle().x, body.low.y - kCountGap - over.high.y),
    };

    const Surroundings& around = SurroundingsOf(*_board, camera, canvasSize);
    std::vector<Area> others;
    for (std::size_t index = 0; index < _board->Houses.size(); ++index) {
        const Ref<HouseView>& house = _board->Houses[index];
        if (house == this) continue;
        others.push_back(around.bodies[index]);
        if (house->textBindingFrom3DToCanvas)
            others.push_back(CountArea(*house->textBindingFrom3DToCanvas, canvasSize));
    }
    const std::vector<Vec2>& obstacles = around.obstacles;
    // What lies beyond the board's margins is the HUD's.
    Area screen{Vec2(0), canvasSize};
    if (const Ref<CameraFraming> framing = camera.GetComponent<CameraFraming>()) {
        const Rect room = framing->Room();
        const Vec2 perPixel = canvasSize / Vec2(Screen::Size());
        screen = {room.Min() * perPixel, room.Max() * perPixel};
    }
    // How much of the others a place covers, and how many points of the obstacles; none where it leaves the room.
    const auto crowding = [&](Vec2 shift) -> std::optional<std::pair<float, int>> {
        const Area area = over.Moved(shift);
        if (!screen.Holds(area.low) || !screen.Holds(area.high)) return std::nullopt;
        float covered = 0;
        for (const Area& other : others) covered += area.Overlap(other);
        return std::pair(covered, static_cast<int>(std::count_if(obstacles.begin(), obstacles.end(),
                                                                 [&](Vec2 point) { return area.Holds(point); })));
    };

    std::optional<std::pair<float, int>> least = crowding(shifts[_countSide]);
    if (least == std::pair(0.0F, 0)) return shifts[_countSide];
    // Else the first clear place in that order, or where it covers least; over the roof if none is in the room.
    int best = 0;
    least = std::nullopt;
    for (int side = 0; side < SizeOf(shifts); ++side) {
        const std::optional<std::pair<float, int>> crowded = crowding(shifts[side]);
        if (!crowded || (least && *crowded >= *least)) continue;
        least = crowded;
        best = side;
    }
    _countSide = best;
    return shifts[best];
}

const std::string& HouseView::GetText(int value) {
    const int usable = MaxAttackTarget();
    DropTargetsBeyond(usable);

    const bool isFull = color.Value() != Owner::kNeutral && value >= houseData.maxQuantity;
    _labelText.clear();
    _labelText += isFull ? "∞" : std::to_string(value);
    if (usable > 0) AppendDots(_labelText, usable, CountActiveTarget());
    return _labelText;
}

void HouseView::OnQuantityChanged() {
    Floor = FloorsForCount();
    if (FloorPool) KeepFloors(Floor);

    roof->GetTransform().SetLocalPosition({0, HeightOfFloor(Floor), 0});
    SetColliderHeight(baseHeight + HeightOfFloor(std::min(Floor, kMostPickedFloors)));
    if (floorBinding) floorBinding->OnChanged(std::min({Floor, maxShadow - 1, SizeOf(floorViews)}));
    UpdateText();
}

int HouseView::FloorsForCount() const {
    const int perFloor = std::max(GamePlaySettings().gameSetting.humanEachFloor, 1);
    return quantity.Value() > 0 ? (quantity.Value() - 1) / perFloor + 1 : 0;
}

float HouseView::HeightOfFloor(int floor) const {
    return baseHeight + floorHeight * static_cast<float>(floor);
}

void HouseView::KeepFloors(int count) {
    while (SizeOf(floorViews) > count) {
        if (floorViews.back()) floorViews.back()->Return();
        floorViews.pop_back();
    }

    while (SizeOf(floorViews) < count) {
        FloorView& floor = FloorPool->Rent(GetTransform());
        floor.GetTransform().SetLocalPosition({0, HeightOfFloor(SizeOf(floorViews)), 0});
        floor.GetTransform().SetLocalRotation(Quat());
        floorViews.emplace_back(floor);
    }
}

void HouseView::SetColliderHeight(float height) {
    boxCollider->size.y = height;
    boxCollider->center.y = height / 2;
}

}  // namespace hearthline
