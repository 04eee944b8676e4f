#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace hearthline {

class MyCustomText;
class RichText;
class Text;

/// The labels of one object, of whichever kinds it has.
struct TextTargets {
    Ref<Text> text;
    Ref<RichText> richText;
    Ref<MyCustomText> customText;

    static TextTargets Of(const SceneObject& object);

    bool IsEmpty() const { return !text && !richText && !customText; }
    /// Writes to each of them.
    void SetText(const std::string& value) const;
};

/// The text without anything from a "<" to the nearest ">" on the same line.
std::string WithoutTags(std::string_view text);

}  // namespace hearthline
