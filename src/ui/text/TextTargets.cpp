/*
 * Collects an object's labels so that one call writes to whichever exist, and strips tags from
 * text.
 */
#include "ui/text/TextTargets.h"

#include "platform/canvas/text/Text.h"
#include "ui/text/MyCustomText.h"

namespace hearthline {

TextTargets TextTargets::Of(const SceneObject& object) {
    return {object.GetComponent<Text>(), object.GetComponent<RichText>(), object.GetComponent<MyCustomText>()};
}

void TextTargets::SetText(const std::string& value) const {
    if (text) text->text = value;
    if (richText) richText->text = value;
    if (customText) customText->SetText(value);
}

std::string WithoutTags(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t end = text[i] == '<' ? text.find_first_of(">\n", i) : std::string_view::npos;
        // "a<b>c" gives "ac". A "<" that meets a line break or the end of the text before a ">" is
        // kept as an ordinary character, as in "1 < 2".
        if (end != std::string_view::npos && text[end] == '>') {
            i = end;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace hearthline
