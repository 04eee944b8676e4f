/*
 * Dresses an image or a label for a language by writing the default item first and then the
 * matching ones over it. Without a match the default therefore stays.
 */
#include "ui/widgets/Localize.h"

#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"
#include "ui/SetupChecks.h"

namespace hearthline {

void LocalizeImage::Apply(SystemLanguage language) const {
    Apply(defaultItem);
    for (const LocalizeItem& item : localizeItems) {
        if (item.language == language) Apply(item);
    }
}

void LocalizeImage::Apply(const LocalizeItem& item) const {
    if (!HasTarget(*this, target)) return;

    item.rectCopy.Apply(*target->GetRectTransform());
    target->sprite = item.sprite;
}

void LocalizeRichText::Apply(SystemLanguage language, int message) const {
    Apply(defaultItem, message);
    for (const LocalizeTextItem& item : localizeItems) {
        if (item.language == language) Apply(item, message);
    }
}

void LocalizeRichText::Apply(const LocalizeTextItem& item, int message) const {
    // Message 0 has a field of its own, hence the 1 added: with two other messages 0, 1 and 2 are
    // valid, and 2 reads `otherMessages[1]`. An item without that message changes nothing.
    if (!HasTarget(*this, target) || !IsInRange(*this, message, SizeOf(item.otherMessages) + 1)) return;

    target->font = item.font;
    item.rectCopy.Apply(*target->GetRectTransform());
    target->fontSize = item.fontSize;
    target->text = message == 0 ? item.message : item.otherMessages[message - 1];
}

}  // namespace hearthline
