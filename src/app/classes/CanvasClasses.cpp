/*
 * Registers the canvas types, from the canvas itself through graphics and controls to layout.
 * Material and Texture are included but have no entry in these lists.
 */
#include "app/classes/Classes.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/Dropdown.h"
#include "platform/canvas/controls/InputField.h"
#include "platform/canvas/controls/ScrollArea.h"
#include "platform/canvas/controls/Toggle.h"
#include "platform/canvas/graphics/Confetti.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/RawImage.h"
#include "platform/canvas/layout/Fitters.h"
#include "platform/canvas/layout/LayoutGroup.h"
#include "platform/canvas/text/Text.h"
#include "platform/reflect/TypeOf.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace hearthline {

void AddCanvasClasses() {
    // PointerRaycaster and ClipMask have no include of their own name, so removing a canvas header
    // can break this line.
    AddClasses<Canvas, PointerRaycaster, CanvasGroup, ClipMask>();
    AddClasses<Image, RawImage, Confetti, Text, RichText, WorldText>();
    AddClasses<Button, Toggle, InputField, Dropdown, ScrollArea>();
    // The layout headers are shared too: Fitters.h and LayoutGroup.h, with no include for each
    // single type.
    AddClasses<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, AspectRatioFitter, SafeArea, CoverScaler>();
}

}  // namespace hearthline
