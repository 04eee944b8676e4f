/*
 * These helpers build small levels out of plain numbers and drive them through the game's own
 * commands and events. A test makes records with Record and Wall, hands them to Start, and then
 * acts through Send or SendOne and measures positions on the screen.
 */
#include "support/BoardTest.h"

#include "framework/events/SubjectController.h"
#include "game/hud/TextBindingFrom3DToCanvas.h"
#include "platform/canvas/text/Text.h"
#include "platform/render/Camera.h"
#include "ui/layout/DrawnBox.h"

namespace hearthline {

HouseData BoardTest::Record(int owner, float x, float z, int count) {
    constexpr float kNever = 900;

    HouseData house;
    house.position = {x, 0, z};
    house.color = owner;
    house.startQuantity = count;
    house.maxQuantity = 50;
    house.humanSpeed = 5;
    house.attackInterval = 1;
    house.spawnHumanInterval = kNever;
    house.amountAttackByQuantity = {10, 20};
    house.limitAttack = 3;
    house.aiData.delayToAttack = kNever;
    house.aiData.colorChangeDelayAttack = kNever;
    return house;
}

// The wall is the template stretched along x, so a length of 4 gives a scale of 4 / 8 = 0.5.
ImpedimentData BoardTest::Wall(float x, float z, float length) {
    constexpr float kTemplateLength = 8;
    return {0, {x, 0, z}, {length / kTemplateLength, 1, 1}, Quat()};
}

void BoardTest::Start(std::vector<HouseData> houses, std::vector<ImpedimentData> obstacles, int index) {
    arena->Start({std::move(houses), std::move(obstacles)}, index);
}

void BoardTest::Send(GameActionEvent action) {
    SubjectController::OnGameActionEvent().OnNext(action);
}

// The person just made is found as the one with the highest serial. At least one must exist after
// the command, since the result of the search is dereferenced unchecked.
HumanView& BoardTest::SendOne(int from, int to) {
    GameBoard::HumanCreateSubject.OnNext(House(from).GetHumanCreateCommand(House(to)));

    const std::vector<Ref<HumanView>> people = People();
    return **std::max_element(people.begin(), people.end(), [](auto a, auto b) { return a->serial < b->serial; });
}

Vec2 BoardTest::OnScreen(float x, float z) {
    return Board().mainCamera->WorldToScreenPoint({x, 0, z});
}

Rect BoardTest::CountGlyphs(const HouseView& house) {
    Label& text = *house.textBindingFrom3DToCanvas->text;
    // The label's rectangle is wider than its letters, which hang from its top.
    const Rect drawn = DrawnBox(text.Object()).value();
    // The preferred size is in the label's own units, and the ratio of drawn to local size turns
    // it into pixels: 20 units in a 100 unit label drawn 200 pixels wide become 40.
    const Vec2 size = text.PreferredSize() * drawn.Size() / text.GetRectTransform()->LocalRect().Size();
    return {drawn.Center().x - size.x / 2, drawn.Max().y - size.y, size.x, size.y};
}

}  // namespace hearthline
