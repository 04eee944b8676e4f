/*
 * While the field has the focus, keys edit the text; the label then gets a copy, with a bar as the
 * cursor.
 */
#include "platform/canvas/controls/InputField.h"

#include "platform/canvas/events/PointerRouter.h"
#include "platform/core/Errors.h"
#include "platform/input/Input.h"

namespace hearthline {

void InputField::Update() {
    const bool typing = interactable && PointerRouter::Focused() == &Object();
    if (typing) TakeKeys();
    if (!label) return;

    label->text = text;
    if (typing) label->text += '|';
}

void InputField::TakeKeys() {
    // Backspace goes first, so in a full field it makes room for a character typed in the same
    // frame.
    if (Input::KeyPressed(Key::Backspace) && !text.empty()) text.pop_back();

    const char lowest = digitsOnly ? '0' : ' ';
    const char highest = digitsOnly ? '9' : '~';
    for (const char typed : Input::TypedText()) {
        if (typed >= lowest && typed <= highest && SizeOf(text) < characterLimit) text += typed;
    }
}

}  // namespace hearthline
