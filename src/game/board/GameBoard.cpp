/*
 * Builds a level from pooled pieces and, while it is played, pairs links, settles fights, adds up
 * the owners' shares and decides the outcome. Register has to come first, since it makes the pools
 * that building and sending people rent from. InitData then copies the level to `saved` and builds
 * from that copy. From there the subjects subscribed to in Listen drive the board, and `Houses` is
 * the shared list behind the win test and the shares.
 */
#include "game/board/GameBoard.h"

#include "animation/audio/RxAudioManager.h"
#include "data/databases/GamePlaySettings.h"
#include "framework/events/SubjectController.h"
#include "framework/kernel/GameKernel.h"
#include "game/board/QuantityStatusController.h"
#include "game/houses/Owner.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace hearthline {

void GameBoard::Register() {
    BaseGameBoard::Register();

    const float r = houseRadian;
    // The corners run round the square, because CheckHouseBlock joins each to the next to get the
    // sides. They are worked out once, so a later change of `houseRadian` does not reach them.
    houseVector = {Vec2(-r, -r), Vec2(-r, r), Vec2(r, r), Vec2(r, -r)};
    MakePools();
    Listen();

    // While the intro is still on show, the main camera may be the intro's.
    if (!mainCamera) mainCamera = Camera::Main();
    HideTutorial();
}

void GameBoard::MakePools() {
    // Without a parent a piece would join the newest scene, which may be the kernel's, about to be unloaded.
    const Ref<Transform> container = GetTransform();

    _floorPools = ViewPoolExtensions::CreatePools(floorTemplates, container);
    _housePools = ViewPoolExtensions::CreatePools(houseTemplates, container);
    _humanPools = ViewPoolExtensions::CreatePools(humanTemplates, container);
    _impedimentPools = ViewPoolExtensions::CreatePools(impedimentTemplates, container);
    _pathPool = ViewPoolExtensions::CreatePool(pathTemplate, container);
    _explodePool = ViewPoolExtensions::CreatePool(explodeTemplate, container);
}

// The handlers capture a bare `this`, and the subjects declared by this class are static, so each
// subscription is tied to the board's own life. One that outlived it would call into a destroyed
// board.
void GameBoard::Listen() {
    DisposeWith(HumanCreateSubject.Subscribe([this](const HumanCreateCommand& command) { SendHuman(command); }), *this);
    DisposeWith(SubjectController::OnWaveEvent().Subscribe(&WaveEventHandler), *this);
    DisposeWith(SubjectController::CheckWin().Subscribe([this] { CheckWin(); }), *this);
    DisposeWith(OnPathDeleted.Subscribe([this](Ref<PathView> link) { OnLinkRemoved(*link); }), *this);
    DisposeWith(OnPathCreated.Subscribe([this](Ref<PathView> link) { OnLinkMade(*link); }), *this);
    DisposeWith(CheckHumanCollide.Subscribe([this](Ref<HumanView> human) { Fight(*human); }), *this);
}

void GameBoard::Clear() {
    ViewPoolExtensions::ReturnAll(_humanPools);
    ViewPoolExtensions::ReturnAll(_impedimentPools);
    // The houses go first and take their own floors and links with them.
    ViewPoolExtensions::ReturnAll(_housePools);
    ViewPoolExtensions::ReturnAll(_floorPools);
    _pathPool.ReturnAll();
    Houses.clear();
    impediments.clear();

    EndGesture();
    AbandonTutorial();
    // These switches belong to the kernel, not the board, so without a reset the next level would
    // start with whatever the last one left on.
    Kernel().speedUp.Set(false);
    Kernel().icing.Set(false);
    Kernel().disableInput.Set(false);
}

// The builders read `saved`, so it is set before they run. Houses join the board in a second pass,
// when the whole list is already filled.
void GameBoard::InitData(const Level& level) {
    Clear();
    saved = level;

    BuildHouses();
    BuildImpediments();
    for (const Ref<HouseView>& house : Houses) house->JoinBoard(*this);

    ScheduleTutorial();
    UpdateFill();
}

void GameBoard::BuildHouses() {
    for (const HouseData& record : saved.houses) {
        HouseView& house = At(_housePools, record.id).Rent();
        house.PathPool = _pathPool;
        house.ExplodePool = _explodePool;
        house.Object().SetName("house" + std::to_string(Houses.size()));
        house.SetData(record, At(_floorPools, record.id));
        Houses.emplace_back(house);
    }
}

void GameBoard::BuildImpediments() {
    for (const ImpedimentData& record : saved.impediment) {
        ImpedimentView& impediment = At(_impedimentPools, record.index).Rent();
        impediment.Object().SetName("impediment " + std::to_string(impediments.size()));
        impediment.SetData2(record);
        impediments.emplace_back(impediment);
    }
}

// False means either a loss or a level still undecided; only the published event tells them apart.
// Neutral houses count against a win: with two player houses and one neutral, nothing is
// published. A board without houses counts as lost, since `none_of` holds for an empty list.
bool GameBoard::IsWin() {
    const auto isPlayers = [](const Ref<HouseView>& house) { return house->color.Value() == Owner::kPlayer; };

    if (std::none_of(Houses.begin(), Houses.end(), isPlayers)) {
        Log::Error("Lose");
        SubjectController::OnGameActionEvent().OnNext(GameActionEvent::ForceLose);
        return false;
    }
    if (!std::all_of(Houses.begin(), Houses.end(), isPlayers)) return false;

    Log::Error("Win");
    SubjectController::OnGameActionEvent().OnNext(GameActionEvent::ForceWin);
    return true;
}

void GameBoard::ClearWin() {
    EndGesture();
    AbandonTutorial();
    for (const Ref<HouseView>& house : Houses) house->Clear();
    ViewPoolExtensions::ReturnAll(_humanPools);
}

void GameBoard::EnableHouse(bool on) {
    for (const Ref<HouseView>& house : Houses) house->EnableHouse(on);
}

// Hands the controller running totals, not separate shares. Sums of 0, 10, 30, 0 become 0, 10, 40,
// 40 and then 0, 0.25, 1, 1, so an owner's own share is the step up from the entry before. When
// nobody but neutral holds people, every entry is 0, which avoids dividing by zero.
void GameBoard::UpdateFill() {
    if (!statusController) return;

    _shares.assign(BaseTowerGameView::GamePlaySettings().pathColors.size(), 0);
    for (const Ref<HouseView>& house : Houses) {
        const int owner = house->color.Value();
        if (owner > Owner::kNeutral) At(_shares, owner) += static_cast<float>(house->quantity.Value());
    }

    std::partial_sum(_shares.begin(), _shares.end(), _shares.begin());
    const float total = _shares.empty() ? 0 : _shares.back();
    for (float& share : _shares) share = total > 0 ? share / total : 0;
    statusController->UpdateFill(_shares);
}

// Reads the level as it was built, not the live houses, so the answer stays the same when houses
// change hands.
int GameBoard::GetEnemyIndex() const {
    for (const HouseData& house : saved.houses) {
        if (Owner::IsEnemy(house.color)) return house.color;
    }

    Log::Error("not enemy");
    return -1;
}

int GameBoard::HumanCount() const {
    int count = 0;
    for (const ViewPool<HumanView>& pool : _humanPools) count += pool.ActiveCount();
    return count;
}

void GameBoard::WaveEventHandler(WaveEvent waveEvent) {
    if (waveEvent < WaveEvent::WaveStarted || waveEvent > WaveEvent::AllWavesCleared) {
        throw ArgumentOutOfRangeError("waveEvent");
    }
}

void GameBoard::SendHuman(const HumanCreateCommand& command) {
    HumanView& human = At(_humanPools, command.humanId).Rent();
    // Numbered before Setup, from 1 upwards. Clear does not restart the count, and Fight relies on
    // it to order people from the same pool.
    human.serial = ++_humansSent;
    human.Setup(command);
}

// Two links that join the same houses in opposite directions are twins, and both are redrawn when
// the second appears. A link without a twin is left as it is.
void GameBoard::OnLinkMade(PathView& link) {
    const Ref<PathView> twin = TwinOf(link);
    if (!twin) return;

    twin->Redraw(true);
    link.Redraw(true);
}

void GameBoard::OnLinkRemoved(const PathView& link) {
    // The search needs both ends of the removed link, so this relies on the event being published
    // before they are reset.
    if (const Ref<PathView> twin = TwinOf(link)) twin->Redraw(false);
}

Ref<PathView> GameBoard::TwinOf(const PathView& link) const {
    for (const Ref<PathView>& other : _pathPool.ActiveItems()) {
        if (other->ToHouse == link.FromHouse && other->FromHouse == link.ToHouse) return other;
    }
    return nullptr;
}

// Each meeting costs both sides one hit: against three opponents `human` takes three and each of
// them one. Serials are unique, so the sort leaves no ties and the order does not depend on how
// the opponents were collected.
void GameBoard::Fight(HumanView& human) {
    _opponents.clear();
    human.CollectOpponents(_opponents);

    // Pool by pool, and within a pool in the order of sending.
    std::sort(_opponents.begin(), _opponents.end(), [](const Ref<HumanView>& a, const Ref<HumanView>& b) {
        return std::tie(a->Data->humanId, a->serial) < std::tie(b->Data->humanId, b->serial);
    });

    for (const Ref<HumanView>& opponent : _opponents) {
        RxAudioManager::Play(SoundEnum::OnHumanCollide);
        human.OnHit();
        opponent->OnHit();
    }
}

}  // namespace hearthline
