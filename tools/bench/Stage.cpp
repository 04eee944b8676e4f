/*
 * Sets up a game without a window for the benchmarks to measure, and drives it frame by frame. A
 * stage is built with its runtime and arena, then a level or an artificial crowd is started on it,
 * and Step or Wait moves it on. The crowd's sending interval is computed so that a wanted number
 * of people is present once the flow is steady. A census taken before and after a run shows what
 * changed in between.
 */
#include "bench/Stage.h"

#include "animation/audio/RxAudioManager.h"
#include "app/classes/Classes.h"
#include "bot/GameProbe.h"
#include "data/player/DataEvents.h"
#include "data/player/PlayerDataController.h"
#include "framework/events/EventAggregator.h"
#include "game/board/GameBoard.h"
#include "game/houses/Owner.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "play/PlaySession.h"

namespace hearthline {
namespace {

/// A place in the campaign that has no tutorial.
constexpr int kPlainLevel = 10;

// Even, so that fights and peaceful rows are equally many, as the interval in CrowdLevel assumes.
constexpr int kRows = 12;
constexpr float kRowGap = 3;
constexpr float kLinkLength = 20;
constexpr float kWalkingSpeed = 4;
constexpr float kSecondsToCross = kLinkLength / kWalkingSpeed;
constexpr float kSecondsDying = 1;

HouseData CrowdHouse(int owner, Vec3 position, float secondsBetweenPeople) {
    constexpr int kFullHouse = 40;

    HouseData house;
    house.position = position;
    house.color = owner;
    // The player's houses send faster the fuller they are.
    house.startQuantity = owner == Owner::kPlayer ? 0 : kFullHouse;
    house.maxQuantity = kFullHouse;
    house.humanSpeed = kWalkingSpeed;
    house.attackInterval = secondsBetweenPeople;
    house.spawnHumanInterval = 1;
    house.limitAttack = 1;
    house.aiData.notAttack = true;
    return house;
}

/// Rows of two houses: in turn two enemies, and two of the player's.
Level CrowdLevel(int people) {
    // Fighters meet halfway, so each is there for 2.5 seconds of walking and 1 of dying.
    constexpr float kSecondsOfAFighter = kSecondsToCross / 2 + kSecondsDying;
    // People present are the rate of sending times the time each stays. A fighting row has two
    // senders at 3.5 seconds and a peaceful one a single sender at 5, together 12 per pair of rows
    // and 72 for six pairs. For 720 people the interval is thus 0.1 seconds.
    const float interval = (2 * kSecondsOfAFighter + kSecondsToCross) * kRows / 2 / static_cast<float>(people);

    Level level;
    for (int row = 0; row < kRows; ++row) {
        const bool isFight = row % 2 == 0;
        // Centres the rows on zero: the first lies at -16.5 and the last at 16.5.
        const float z = (static_cast<float>(row) - (kRows - 1) / 2.0F) * kRowGap;
        level.houses.push_back(
            CrowdHouse(isFight ? Owner::kFirstEnemy : Owner::kPlayer, {-kLinkLength / 2, 0, z}, interval));
        // Left before right in every row, because StartCrowd finds them at 2 * row and 2 * row +
        // 1.
        level.houses.push_back(
            CrowdHouse(isFight ? Owner::kSecondEnemy : Owner::kPlayer, {kLinkLength / 2, 0, z}, interval));
    }
    return level;
}

}  // namespace

Stage::Stage() {
    AddAllClasses();
    _runtime.emplace(_host);
    Log::SetSink([](LogLevel, std::string_view) {});
    _arena.emplace();
    // The intro decodes the sounds behind its loading bar, which the stage goes without; a first fight in a measured
    // frame would otherwise decode its sound there.
    for (const SoundItem& row : RxAudioManager::Instance().SoundDictionary) row.AudioClip->DecodeRest();
    PlayerDataController::EventAggregator().GetEvent<PlayerDataChangedEvent>().Subscribe([this] { ++_savesWritten; });
}

void Stage::CheckSound() {
    if (ReportedExceptionCount() > 0) throw Error("a callback failed during the measurement");
}

int Stage::BusiestLevel() {
    // Found once per process by playing the whole campaign, so the first call is slow and leaves
    // the last level on the arena. Pairs compare people first, so of two equally crowded levels
    // the later wins.
    static const int busiest = [this] {
        std::pair<int, int> peopleAndLevel;
        for (int index = 0; index < SizeOf(_arena->Campaign()); ++index) {
            PlayLevel(index, [&] {
                Step();
                peopleAndLevel = std::max(peopleAndLevel, {People(), index});
            });
        }
        return peopleAndLevel.second;
    }();
    return busiest;
}

// Callers call Step inside runFrame, which lets them time or inspect each frame the bot plays.
void Stage::PlayLevel(int index, const std::function<void()>& runFrame) {
    _arena->Start(At(_arena->Campaign(), index), index);
    Bot(Finger(runFrame), {}).Play(Arena::kTimeLimit);
}

void Stage::StartCrowd(int people) {
    const GameBoard& board = _arena->Start(CrowdLevel(people), kPlainLevel);
    for (int row = 0; row < kRows; ++row) {
        HouseView& left = *At(board.Houses, 2 * row);
        HouseView& right = *At(board.Houses, 2 * row + 1);
        left.Attack(right);
        // Only enemies attack back. A peaceful row sends one way, as the interval counts on.
        if (left.color.Value() != right.color.Value()) right.Attack(left);
    }

    // Twice the crossing time, so the first walkers have arrived or died and the crowd has
    // levelled off.
    Wait(2 * kSecondsToCross);
}

void Stage::StartLevel() {
    _arena->Start(At(_arena->Campaign(), kPlainLevel), kPlainLevel);
}

void Stage::StartEmptyCrowd() {
    Level level = CrowdLevel(kRows);
    // No house is told to attack here, so the interval from CrowdLevel goes unused; its argument
    // only has to be above zero.
    for (HouseData& house : level.houses) house.startQuantity = house.maxQuantity;
    _arena->Start(level, kPlainLevel);
}

void Stage::Wait(double seconds) {
    // Runs whole frames, so it may overshoot by part of one, and runs none for zero seconds.
    const double end = Time::RealNow() + seconds;
    while (Time::RealNow() < end) Step();
}

void Stage::Step() {
    _runtime->Step(PlaySession::kFrame);
}

int Stage::People() {
    return GameProbe::Board()->HumanCount();
}

Stage::Census Stage::TakeCensus() const {
    Census census{Scenes::FindComponents<Transform>(), {}, _savesWritten};
    for (const Ref<HumanView>& person : Scenes::FindComponents<HumanView>()) {
        // The dead are left out, so walks can be shorter than the list of people found.
        if (!person->IsDead) census.walks.emplace_back(person->serial, person->Data->to);
    }
    return census;
}

}  // namespace hearthline
