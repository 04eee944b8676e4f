/*
 * Redraws an overlay in each LateUpdate from pooled widgets. BeginPass sets the used counts to
 * zero, the draw calls in OnGui take widgets from the pools in order through Place, and HideUnused
 * deactivates the rest. A widget is known only by its position in that order, so a button must
 * come up at the same position in the next pass to receive its click.
 */
#include "platform/diagnostics/ImmediateGui.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/text/Text.h"
#include "platform/scene/Resources.h"

namespace hearthline {
namespace {

Label& Write(const SceneObject& widget, std::string_view text) {
    Label& label = *widget.GetComponentInChildren<Label>();
    label.text = text;
    return label;
}

void Apply(const GuiStyle& style, Label& label, float pixelsPerUnit) {
    label.alignment = style.alignment;
    label.fontSize = style.fontSize / pixelsPerUnit;
    label.color = style.color;
}

}  // namespace

void ImmediateGui::OnDisable() {
    // With the counts at zero, HideUnused hides the whole pool.
    BeginPass();
    HideUnused();
}

void ImmediateGui::DrawLabel(Rect area, std::string_view text, const GuiStyle& style) {
    Apply(style, Write(Place(_labels, area), text), OwnCanvas().PixelsPerUnit());
}

float ImmediateGui::DrawTextArea(Rect area, std::string_view text, const GuiStyle& style, float scroll) {
    const float pixelsPerUnit = OwnCanvas().PixelsPerUnit();
    Label& label = Write(Place(_textAreas, area), text);
    Apply(style, label, pixelsPerUnit);

    const Ref<RectTransform> page = label.GetRectTransform();
    // At 2 pixels per unit, 450 units of text on a 300-unit page overhang by 300 pixels; a scroll
    // of 400 is then held to 300 and moves the page 150 units. Text and style must be set before
    // this measurement.
    const float overhang = std::max((label.PreferredSize().y - page->Size().y) * pixelsPerUnit, 0.0F);
    page->SetAnchoredPosition({0, std::clamp(scroll, 0.0F, overhang) / pixelsPerUnit});
    return overhang;
}

bool ImmediateGui::DrawButton(Rect area, std::string_view text) {
    // Must be read before Place, which adds the widget; afterwards a new button could not be told
    // apart and would get no click handler.
    const bool isNew = _buttons.used == _buttons.made.size();
    SceneObject& widget = Place(_buttons, area);
    if (isNew) widget.GetComponent<Button>()->OnClick([this, &widget] { _clicked = widget; }).AddTo(*this);

    Write(widget, text);
    return _clicked == &widget;
}

void ImmediateGui::LateUpdate() {
    BeginPass();
    OnGui();
    HideUnused();
    // Cleared after OnGui, so that a click counts in one pass only.
    _clicked = nullptr;
}

void ImmediateGui::BeginPass() {
    for (Widgets* widgets : {&_labels, &_textAreas, &_buttons}) widgets->used = 0;
}

void ImmediateGui::HideUnused() {
    for (const Widgets* widgets : {&_labels, &_textAreas, &_buttons}) {
        for (std::size_t i = widgets->used; i < widgets->made.size(); ++i) widgets->made[i]->SetActive(false);
    }
}

SceneObject& ImmediateGui::Place(Widgets& widgets, Rect area) {
    if (widgets.used == widgets.made.size()) {
        widgets.made.emplace_back(Instantiate(Resources::LoadTemplate(widgets.templatePath), GetTransform()));
    }
    SceneObject& widget = *widgets.made[widgets.used++];
    widget.SetActive(true);

    const float pixelsPerUnit = OwnCanvas().PixelsPerUnit();
    // The area's y grows downwards, the anchored position's upwards.
    widget.GetRectTransform()->SetAnchoredPosition(Vec2(area.x, -area.y) / pixelsPerUnit);
    widget.GetRectTransform()->SetSizeDelta(area.Size() / pixelsPerUnit);
    return widget;
}

Canvas& ImmediateGui::OwnCanvas() const {
    return *Object().GetComponentInParent<Canvas>();
}

}  // namespace hearthline
