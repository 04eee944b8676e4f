#pragma once

#include "framework/events/GameActionEvent.h"
#include "framework/pools/ViewPool.h"
#include "game/board/BaseGameBoard.h"
#include "game/houses/HouseView.h"
#include "game/pieces/HumanView.h"
#include "game/pieces/ImpedimentView.h"
#include "game/pieces/PathView.h"
#include "platform/core/Static.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace hearthline {

class Collider;
class QuantityStatusController;
class TutBase;
class TutorialAdsItem;

/// Owns a level while it is played: it builds it, reads the pointer, and judges links, fights and the outcome.
class GameBoard : public BaseGameBoard {
public:
    /// The values of `tutIndex`. A step's number is also that of its message and of its overlay.
    enum TutorialStep : int {
        kNoTutorial = -1,
        kFirstLink,
        kSecondLink,
        kCutLink,
        kFirstLevelDone,
        kAnyLink,
        kSecondLevelDone
    };

    /// A house sends a person.
    static inline Static<Subject<HumanCreateCommand>> HumanCreateSubject;
    static inline Static<Subject<Ref<PathView>>> OnPathCreated;
    /// The link is still whole when this is published.
    static inline Static<Subject<Ref<PathView>>> OnPathDeleted;
    /// A person is past the middle of its link.
    static inline Static<Subject<Ref<HumanView>>> CheckHumanCollide;

    std::vector<Ref<FloorView>> floorTemplates;
    std::vector<Ref<HouseView>> houseTemplates;
    std::vector<Ref<HumanView>> humanTemplates;
    std::vector<Ref<ImpedimentView>> impedimentTemplates;
    Ref<EffectEntityView> explodeTemplate;
    Ref<PathView> pathTemplate;
    /// The preview of the link being dragged.
    Ref<PathView> path;
    Ref<Camera> mainCamera;
    /// Half the side of the square that a house blocks.
    float houseRadian = 0.25F;
    std::array<Vec2, 4> houseVector;
    std::vector<Ref<TutBase>> tut;
    Ref<QuantityStatusController> statusController;
    std::vector<Ref<HouseView>> Houses;
    std::vector<Ref<ImpedimentView>> impediments;
    /// The level last built.
    Level saved;
    Ref<TutorialAdsItem> tutorialAdsItem;
    int tutIndex = kNoTutorial;
    Ref<Transform> trailTransform;
    Ref<Collider> plane;
    float rayDistance = 200;
    /// How near the pointer a house must be for a drag to snap to it.
    float minNearBy = 5;
    /// Half the width of a link, for the test against obstacles.
    float width = 1;
    float houseBaseSize = 8;
    float houseFloorSize = 0;
    std::vector<Ref<Transform>> RectDipsplay;

    void Register() override;

    void Clear() override;
    void InitData(const Level& level) override;
    Subscription InputHandle() override;
    std::optional<Level> GetCurrentState() override { return std::nullopt; }
    bool Undo() override { return true; }
    /// Also announces the win or the loss.
    bool IsWin() override;
    void TriggerWinFx() override {}
    void StartGameEffect() override {}
    bool CanBuild(const Level& level) const override;

    /// Stills the board at the end of a level, and leaves the houses standing.
    void ClearWin();
    /// Shows or removes the labels of the houses.
    void EnableHouse(bool on);
    void UpdateFill();
    /// The first enemy side of the level; -1 when there is none.
    int GetEnemyIndex() const;
    /// Those on the board, the dying among them.
    int HumanCount() const;
    static void WaveEventHandler(WaveEvent waveEvent);

    // Link geometry. The three checks answer true for a link that is free.
    bool CheckValidAttack(const HouseView& house, const HouseView& other) const;
    bool CheckImpediment(Vec3 from, Vec3 to) const;
    bool CheckHouseBlock(Vec3 from, Vec3 to, Ref<const HouseView> ignore, Ref<const HouseView> ignore2) const;
    /// The part of a link that a swipe can cut.
    static std::pair<Vec2, Vec2> Crop(Vec2 from, Vec2 to);

    // The pointer.
    /// Some popups and dialogs leave the game running; a press on them is still not meant for the board.
    bool IsCovered() const;
    /// Where on the screen, in pixels from the bottom left, a press takes each house: its pick box as seen, grown to
    /// what a finger needs, and where two would overlap, parted. Valid until the next call.
    const std::vector<Rect>& HouseTargets() const;
    /// What the places of the houses' counts depend on: the camera, the screen and every house's storeys. Worked
    /// out once a frame, however many houses ask.
    std::size_t CountSetting() const;
    Ref<HouseView> SelectHouse(Vec2 pointer) const;
    /// The nearest house but the one pressed on, if it is nearer than `minDistance`.
    Ref<HouseView> GetNearbyHouse(float minDistance, Vec3 point) const;
    /// Where a swipe's trail is for a ray that meets the ground at this distance.
    static Vec3 SwipePoint(const Ray& ray, float distanceToGround);
    void TryToCutPath(Vec2 p1, Vec2 p2);

    // The tutorial.
    bool CheckTutValid(const HouseView& house, const HouseView& target) const;
    void StartTut();
    void OnFinishCurrentTut();

private:
    void MakePools();
    void Listen();
    void BuildHouses();
    void BuildImpediments();
    void SendHuman(const HumanCreateCommand& command);
    void OnLinkMade(PathView& link);
    void OnLinkRemoved(const PathView& link);
    Ref<PathView> TwinOf(const PathView& link) const;
    void Fight(HumanView& human);

    bool CrossesImpediment(Vec2 from, Vec2 to) const;

    void HandlePointer();
    void Press(Vec2 pointer, const Ray& ray);
    void BeginDrag(const Ray& ray);
    void BeginSwipe(const Ray& ray);
    void Drag(Vec3 point);
    void Swipe(Vec3 point);
    void Release(const Ray& ray);
    bool IsDragFree(Vec3 to, Ref<HouseView> target) const;
    void Cut(HouseView& house, int slot);
    void EndGesture();
    void ClearTrail() const;

    void ScheduleTutorial();
    void ScheduleBoosterTutorial();
    void ShowMessage(int index, std::function<void()> onConfirmed);
    void ShowTutorialStep();
    void HideTutorial();
    void AbandonTutorial();
    void AnnounceStepAfter(float seconds);
    void KeepForLevel(const Subscription& wait);
    bool IsLink(const HouseView& from, const HouseView& to, int fromIndex, int toIndex) const;

    std::vector<ViewPool<FloorView>> _floorPools;
    std::vector<ViewPool<HouseView>> _housePools;
    std::vector<ViewPool<HumanView>> _humanPools;
    std::vector<ViewPool<ImpedimentView>> _impedimentPools;
    ViewPool<EffectEntityView> _explodePool;
    ViewPool<PathView> _pathPool;

    bool _drag = false;
    bool _swipe = false;
    Ref<HouseView> _mouseOnView;
    /// Where on the screen the pointer was at the last move that was handled.
    Vec2 _mouseDown;
    Vec2 _lastHitPos;
    Vec3 _fromPos;

    CompositeSubscription _tutorialWaits;
    std::uint64_t _humansSent = 0;

    // Kept between calls, so that a frame allocates nothing.
    std::vector<float> _shares;
    mutable std::vector<Rect> _targets;
    mutable std::vector<Vec2> _targetMiddles;
    mutable std::optional<std::pair<std::int64_t, std::size_t>> _countSetting;
    std::vector<Ref<HumanView>> _opponents;

    DESCRIBE(GameBoard, BaseGameBoard, floorTemplates, houseTemplates, humanTemplates, impedimentTemplates,
             explodeTemplate, pathTemplate, path, mainCamera, houseRadian, tut, statusController, tutorialAdsItem,
             trailTransform, plane, rayDistance, minNearBy, width, houseBaseSize, houseFloorSize, RectDipsplay)
};

/// Three houses that an author can keep at hand in a scene.
class GameBoardTest : public Component {
public:
    Ref<HouseView> from;
    Ref<HouseView> target;
    Ref<HouseView> target2;

    DESCRIBE(GameBoardTest, Component, from, target, target2)
};

}  // namespace hearthline
