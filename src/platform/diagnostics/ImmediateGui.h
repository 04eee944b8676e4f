#pragma once

#include <string_view>
#include <vector>
#include "platform/canvas/Alignment.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace hearthline {

class Canvas;

struct GuiStyle {
    Alignment alignment = Alignment::TopLeft;
    /// In pixels.
    float fontSize = 16;
    Color color = kWhite;
};

/// A developer's overlay that says anew in each frame what it shows. Areas are in screen pixels from
/// the top left. Its widgets are copies of "Templates/Debug/Gui*", and its rectangle must fill a canvas.
class ImmediateGui : public Component {
public:
    void OnDisable() override;

protected:
    virtual void OnGui() = 0;

    void DrawLabel(Rect area, std::string_view text, const GuiStyle& style);
    /// Wrapped text on a dark ground, moved up by `scroll` pixels; gives how far it can be scrolled.
    float DrawTextArea(Rect area, std::string_view text, const GuiStyle& style, float scroll = 0);
    /// Whether the button drawn in this place has been clicked since the last frame.
    bool DrawButton(Rect area, std::string_view text);

private:
    /// The widgets of one kind, which are used again in the same order in each frame.
    struct Widgets {
        const char* templatePath;
        std::vector<Ref<SceneObject>> made = {};
        std::size_t used = 0;
    };

    void LateUpdate() override;
    void BeginPass();
    void HideUnused();
    SceneObject& Place(Widgets& widgets, Rect area);
    Canvas& OwnCanvas() const;

    Widgets _labels{"Templates/Debug/GuiLabel"};
    Widgets _textAreas{"Templates/Debug/GuiTextArea"};
    Widgets _buttons{"Templates/Debug/GuiButton"};
    Ref<SceneObject> _clicked;

    DESCRIBE(ImmediateGui, Component)
};

}  // namespace hearthline
