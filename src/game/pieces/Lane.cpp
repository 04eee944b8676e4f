/*
 * Keeps a column of people per owner and finds those who have met an oncoming person. Each side
 * measures progress from its own end, so two people meet once their shares add up to 1.
 * `NoteProgress` only raises a column's bound; a search that gets past it sets it anew.
 */
#include "game/pieces/Lane.h"

#include "game/pieces/HumanView.h"

#include <algorithm>
#include <utility>

namespace hearthline {

int Lane::Join(HumanView& human, int owner, float legSeconds) {
    const int column = ColumnOf(owner);
    Column& joined = _columns[column];
    if (joined.people.empty()) joined.isInOrder = true;
    if (joined.people.empty()) joined.legSeconds = legSeconds;
    // One different leg time ends the order until the column empties, as someone could then
    // overtake.
    joined.isInOrder = joined.isInOrder && joined.legSeconds == legSeconds;
    joined.people.emplace_back(human);
    return column;
}

// `lead` stays as it is: too high a bound costs a look but misses no one.
void Lane::Leave(const HumanView& human, int column) {
    auto& people = At(_columns, column).people;
    const auto place = std::find_if(people.begin(), people.end(),
                                    [&](const Ref<HumanView>& other) { return other.Identity() == human.Identity(); });
    if (place != people.end()) people.erase(place);
}

void Lane::NoteProgress(int column, float progress) {
    float& lead = _columns[column].lead;
    lead = std::max(lead, progress);
}

void Lane::CollectOpponents(int owner, float progress, std::vector<Ref<HumanView>>& opponents) {
    for (Column& column : _columns) {
        // At progress 0.3 against a lead of 0.6 the sum is 0.9, and no one here is looked at.
        if (column.owner == owner || progress + column.lead < 1) continue;

        // The bound may stem from someone who has left since, so this look also renews it. In order, those who have
        // come far enough are the first few.
        column.lead = column.isInOrder && !column.people.empty() ? column.people.front()->Progress() : 0;
        for (const Ref<HumanView>& other : column.people) {
            const float walked = other->Progress();
            if (column.isInOrder && progress + walked < 1) break;
            column.lead = std::max(column.lead, walked);
            if (progress + walked >= 1) opponents.push_back(other);
        }
    }
}

void Lane::SetAside(float aside) {
    // `MoveAside` is relative, so only the difference from the former value is passed on.
    const float change = aside - std::exchange(_aside, aside);
    if (change == 0) return;

    for (const Column& column : _columns) {
        for (const Ref<HumanView>& person : column.people) {
            if (person) person->MoveAside(change);
        }
    }
}

// Columns are never removed, so an index given out by `Join` stays valid.
int Lane::ColumnOf(int owner) {
    for (int column = 0; column < SizeOf(_columns); ++column) {
        if (_columns[column].owner == owner) return column;
    }
    _columns.push_back(Column{owner, 0, {}});
    return SizeOf(_columns) - 1;
}

}  // namespace hearthline
