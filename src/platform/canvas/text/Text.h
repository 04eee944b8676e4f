#pragma once

#include "platform/canvas/Alignment.h"
#include "platform/canvas/graphics/Graphic.h"
#include "platform/canvas/text/Font.h"
#include "platform/canvas/text/TextLayout.h"

#include <string>
#include <vector>

namespace hearthline {

/// What all labels share. A label notices changes of its fields by itself, and is laid out only after one.
class Label : public Graphic {
public:
    std::string text;
    Asset<Font> font;
    float fontSize = 28;
    Alignment alignment = Alignment::Center;
    float lineSpacing = 1;
    bool wrap = false;
    bool shrinkToFit = true;
    /// These three are shares of the font size: how much the strokes swell, the outline's width, and how far a
    /// copy of the outline drops below the text.
    float weight = 0.01F;
    float outline = 0;
    float shadow = 0;
    Color outlineColor = kBlack;

    /// The text as it is set in a room of this size.
    const TextLayout& LayoutIn(Vec2 size);

    void Paint(Painter& painter, const Rect& area) override;
    Vec2 PreferredSize() override;

private:
    /// A layout with everything that it was made from.
    struct Setting {
        std::string text;
        const Font* font = nullptr;
        float fontSize = 0;
        TextFrame frame;
        TextLayout layout;
    };

    virtual bool ReadsTags() const { return true; }
    const Font& FontInUse() const;
    /// Letters move apart as they swell.
    float Tracking() const { return weight; }
    const TextLayout& Refresh(Setting& setting, const TextFrame& frame);

    std::vector<StyledCharacter> _characters;
    Setting _shown;
    Setting _measured;

    DESCRIBE(Label, Graphic, text, font, fontSize, alignment, lineSpacing, wrap, shrinkToFit, weight, outline, shadow,
             outlineColor)
};

/// A label that shows its text as it stands.
class Text : public Label {
    bool ReadsTags() const override { return false; }

    DESCRIBE(Text, Label)
};

/// A label that follows size and colour tags; see `ReadRichText`.
class RichText : public Label {
    DESCRIBE(RichText, Label)
};

/// A rich label centred on an object of the 3D scene, in the object's x-y plane and in world units. It is drawn
/// over the scene and under every canvas.
class WorldText : public Label {
public:
    WorldText();

    /// Those that are being shown.
    static const std::vector<Ref<WorldText>>& Shown();

    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(WorldText, Label)
};

}  // namespace hearthline
