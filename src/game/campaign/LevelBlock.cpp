/*
 * Fills a row of the level list as it is spawned; row 2 gives its views levels from 40 on.
 */
#include "game/campaign/LevelBlock.h"

#include "platform/canvas/text/Text.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"

namespace hearthline {

void LevelBlock::OnSpawn(int index) {
    RxScrollItem::OnSpawn(index);
    Title->text = Format("LEVEL {0} - {1}", index * Parent->ChildCount + 1, (index + 1) * Parent->ChildCount);

    for (int i = 0; i < SizeOf(Views); ++i) {
        // Set first, as UpdateData looks the progress up by this level.
        Views[i]->Level.Set(index * kLevels + i);
        Views[i]->UpdateData();
    }
}

}  // namespace hearthline
