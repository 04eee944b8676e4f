#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace hearthline {

/// One character of a text, with the style that the tags around it gave it.
struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    /// Empty where the label's own colour holds.
    std::optional<Color> color;
};

/// Decodes UTF-8 into `characters`, all of one size. Broken bytes become question marks.
void ReadPlainText(std::string_view text, float fontSize, std::vector<StyledCharacter>& characters);

/// Also follows `<size=40>`, `<size=80%>`, `<color=green>`, `<color=#RRGGBB>`, their closing tags and `<br>`.
/// Anything else between angle brackets is shown as it stands.
void ReadRichText(std::string_view text, float fontSize, std::vector<StyledCharacter>& characters);

}  // namespace hearthline
