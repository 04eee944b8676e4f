#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace hearthline {

class HumanView;

/// The living people on their way from one house to another. It knows how far the foremost of each side
/// can be, so that nearly every head-on test is over without looking at anyone.
class Lane {
public:
    /// Gives the person's column, which the other calls take. `legSeconds` is how long its walk takes.
    int Join(HumanView& human, int owner, float legSeconds);
    void Leave(const HumanView& human, int column);
    void NoteProgress(int column, float progress);

    /// Adds the people of other sides who have come as far as an oncoming person at this progress.
    void CollectOpponents(int owner, float progress, std::vector<Ref<HumanView>>& opponents);

    /// How far to the right of the line between the houses, as the sender sees it, its people are drawn: the middle
    /// of the link's strip.
    float Aside() const { return _aside; }
    /// Moves those on their way with it.
    void SetAside(float aside);

private:
    struct Column {
        int owner = 0;
        /// No one in the column is farther than this.
        float lead = 0;
        std::vector<Ref<HumanView>> people;
        /// While everyone takes as long, no one overtakes anyone, and the column stays in the order of joining, the
        /// foremost first.
        float legSeconds = 0;
        bool isInOrder = true;
    };

    int ColumnOf(int owner);

    std::vector<Column> _columns;
    float _aside = 0;
};

}  // namespace hearthline
