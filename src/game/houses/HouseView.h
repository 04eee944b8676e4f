#pragma once

#include "framework/pools/EffectEntityView.h"
#include "framework/pools/ViewPool.h"
#include "game/houses/BaseTowerGameView.h"
#include "game/houses/FloorView.h"
#include "game/houses/HumanCreateCommand.h"
#include "game/levels/Level.h"
#include "game/pieces/Lane.h"
#include "game/pieces/PathView.h"
#include "platform/reactive/ReactiveProperty.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hearthline {

class BaseIndexBindingAction;
class BaseToggleBindingAction;
class BoxCollider;
class Camera;
class GameBoard;
class MeshRenderer;
class TextBindingFrom3DToCanvas;

struct IntFloat {
    int intValue = 0;
    float floatValue = 0;
};

/// A house: it grows while it has no link, sends people along those it has, and can be captured.
class HouseView : public BaseTowerGameView {
public:
    static constexpr int kSlots = 3;

    /// One link.
    struct Target {
        Ref<HouseView> House;
        Ref<PathView> Path;
        /// The people sent in a row into a full house of the same enemy, and the seconds to the next person.
        IntFloat DelayAttack;
    };

    bool buttonField = false;
    bool test2 = false;
    bool showDebug = false;
    HouseData houseData;
    /// Which of the board's person templates it sends.
    ReactiveProperty<int> humanId;
    ReactiveProperty<int> color;
    ReactiveProperty<int> quantity;
    ReactiveProperty<int> houseType;
    float baseHeight = 0;
    float floorHeight = 0;
    Ref<MeshRenderer> roof;
    Ref<MeshRenderer> background;
    std::array<std::optional<Target>, kSlots> attacks;
    ViewPool<PathView> PathPool;
    ViewPool<EffectEntityView> ExplodePool;
    Ref<BaseIndexBindingAction> floorBinding;
    Ref<BaseIndexBindingAction> typeBinding;
    /// While this is on, the house stands still.
    Ref<BaseToggleBindingAction> icedBinding;
    Ref<BaseToggleBindingAction> speedUpBinding;
    float aiAttackDelay = 0;
    bool aiAttackStarted = false;
    Vec2 pos2D;
    /// The lowest comes first.
    std::vector<Ref<FloorView>> floorViews;
    std::optional<ViewPool<FloorView>> FloorPool;
    Ref<TextBindingFrom3DToCanvas> textBindingFrom3DToCanvas;
    int maxShadow = 9;
    int Floor = 0;
    bool testCollider = false;
    Ref<BoxCollider> boxCollider;
    float delayAddHuman = 0;
    bool aiAttacked = false;
    bool tes = false;

    void Register() override;
    void OnKernelLoaded() override;
    void OnRent() override;
    void Return() override;
    void DestroyView() override;

    void SetData(const HouseData& record, std::optional<ViewPool<FloorView>> floorPool = std::nullopt);
    /// Puts it among the houses of a finished board. Neither they nor the obstacles move afterwards.
    void JoinBoard(GameBoard& board);
    /// The houses that a straight link can reach, nearest first.
    const std::vector<Ref<HouseView>>& HousesInReach() const { return _inReach; }
    /// Stops the house and removes its links.
    void Clear();

    int CountActiveTarget() const;
    /// How many links the present count allows.
    int MaxAttackTarget() const;
    bool HaveAttackSlotRemain() const { return CountActiveTarget() < MaxAttackTarget(); }
    bool HasTarget(const HouseView& house) const;
    bool TargetContains(const HouseView& house) const { return HasTarget(house); }
    bool IsMaxQuantity() const { return quantity.Value() >= houseData.maxQuantity; }

    /// Tells the player when all that is missing is a slot, unless `withoutMax` leaves that limit out.
    bool IsPossibleToAttack(const HouseView& house, bool withoutMax) const;
    void TryToAttack(HouseView& house);
    void Attack(HouseView& house);
    /// Without a target it empties the slot.
    void SetTarget(Ref<HouseView> target, int slot);

    /// A person arrives. Gives the house to pass it on to, if this one is full.
    Ref<HouseView> OnHit(int damage, int owner);
    void AddHuman();
    HumanCreateCommand GetHumanCreateCommand(HouseView& target);
    /// The people on their way from here to that house.
    std::shared_ptr<Lane> LaneTo(const HouseView& house);

    void SetColor(int owner);
    void CheckBoosterGraphic();
    /// Rents or returns the label.
    void EnableHouse(bool on);
    void UpdateText();
    /// The label for this count. It also drops the links that the house no longer has slots for.
    const std::string& GetText(int value);

    // The enemy's logic. The searches only name a house.
    Ref<HouseView> AiFindAndAttack();
    Ref<HouseView> AiFindAnotherAndAttack() const;
    bool IsSameColorAndFull(const HouseView& house) const;

    // For authors.
    void SetDefaultEnemy1();
    void SetDefaultEnemy2();
    void SetDefaultPlayer();
    void SetDefaultBlank();
    void CopySetting() const;
    void PasteSetting();
    void Reload() { SetData(houseData); }
    void Test();
    void SetCollider();

private:
    bool HasSoundIntervals() const;
    Routine Live();
    void Step(float intervalEachHuman);
    void Send(int slot, float seconds);
    void Grow(float seconds);
    void Capture(int owner);
    Ref<HouseView> FirstTarget() const;
    void ClearTargets();
    void DropTargetsBeyond(int usable);
    void SetQuantity(int count);

    void OnQuantityChanged();
    int FloorsForCount() const;
    float HeightOfFloor(int floor) const;
    void KeepFloors(int count);
    void SetColliderHeight(float height);
    void ReturnLabel();
    void LateUpdate() override;
    /// How far the count goes from over the roof: to the first place on or beside its house where it lies clear.
    Vec2 CountShift(const Camera& camera, Vec2 canvasSize);
    std::size_t CountSetting() const;

    void Decide();
    void ReconsiderLink(int slot);
    Ref<HouseView> NearestNeutral() const;
    Ref<HouseView> NearestAllyInNeed(bool withoutMax) const;
    Ref<HouseView> NearestStranger(bool withoutMax) const;
    template <class Predicate>
    Ref<HouseView> Nearest(bool withoutMax, Predicate qualifies) const;

    void SetDefault(HouseData record);

    Subscription _disposable;
    Ref<GameBoard> _board;
    std::vector<Ref<HouseView>> _inReach;
    std::vector<std::pair<Ref<const HouseView>, std::shared_ptr<Lane>>> _lanes;
    std::string _labelText;
    /// The side of the house that the count was last put on, which it keeps while that stays clear.
    int _countSide = 0;
    Vec2 _countShift;
    /// What the count's side was chosen for: the camera, and how tall each house of the board stands.
    std::size_t _countSetting = 0;

    DESCRIBE(HouseView, BaseTowerGameView, buttonField, test2, showDebug, houseData, humanId, color, quantity,
             houseType, baseHeight, floorHeight, roof, background, floorBinding, typeBinding, icedBinding,
             speedUpBinding, maxShadow, Floor, testCollider, boxCollider, aiAttacked, tes)
    COMMANDS(SetDefaultEnemy1, SetDefaultEnemy2, SetDefaultPlayer, SetDefaultBlank, CopySetting, PasteSetting, Reload,
             Test, SetCollider)
};

}  // namespace hearthline
