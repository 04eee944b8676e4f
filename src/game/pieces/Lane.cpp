#include "game/pieces/Lane.h"

#include "game/pieces/HumanView.h"

#include <algorithm>

namespace hearthline {

void Lane::Join(HumanView& human, int owner) {
    ColumnOf(owner).people.emplace_back(human);
}

void Lane::Leave(const HumanView& human, int owner) {
    auto& people = ColumnOf(owner).people;
    const auto place = std::find_if(people.begin(), people.end(),
                                    [&](const Ref<HumanView>& other) { return other.Identity() == human.Identity(); });
    if (place != people.end()) people.erase(place);
}

void Lane::NoteProgress(int owner, float progress) {
    float& lead = ColumnOf(owner).lead;
    lead = std::max(lead, progress);
}

void Lane::CollectOpponents(int owner, float progress, std::vector<Ref<HumanView>>& opponents) {
    for (Column& column : _columns) {
        if (column.owner == owner || progress + column.lead < 1) continue;

        // The bound may stem from someone who has left since, so this look at everyone also renews it.
        column.lead = 0;
        for (const Ref<HumanView>& other : column.people) {
            const float walked = other->Progress();
            column.lead = std::max(column.lead, walked);
            if (progress + walked >= 1) opponents.push_back(other);
        }
    }
}

Lane::Column& Lane::ColumnOf(int owner) {
    for (Column& column : _columns) {
        if (column.owner == owner) return column;
    }
    return _columns.emplace_back(Column{owner, 0, {}});
}

}  // namespace hearthline
