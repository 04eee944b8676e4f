/*
 * Turns an integer into a formatted text, an entry of a text list or a row of digit sprites. The
 * two text classes look up their labels at each value and pass the index on to `others` even when
 * a label or entry is missing. The digit class leaves its images as they were when the number is
 * negative or a digit has no sprite.
 */
#include "ui/binding/actions/IndexTextActions.h"

#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"
#include "platform/core/Format.h"
#include "ui/SetupChecks.h"
#include "ui/text/TextTargets.h"

#include <algorithm>

namespace hearthline {
namespace {

constexpr int kDecimalBase = 10;

// A run of two or more digits becomes one placeholder and anything else is copied a character at a
// time, so "Level 12 of 5" gives "Level {0} of 5". Longer numbers all share {0}: "10/20" gives
// "{0}/{0}".
std::string WithPlaceholdersForNumbers(std::string_view text) {
    constexpr std::size_t kShortestNumber = 2;

    std::string result;
    while (!text.empty()) {
        const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
        const bool isNumber = digits >= kShortestNumber;
        result += isNumber ? "{0}" : text.substr(0, 1);
        text.remove_prefix(isNumber ? digits : 1);
    }
    return result;
}

}  // namespace

void IndexBindingTextChange::GetFormat() {
    const TextTargets targets = Targets();
    if (!HasTarget(*this, targets.richText || targets.text)) return;
    displayFormat = WithPlaceholdersForNumbers(targets.richText ? targets.richText->text : targets.text->text);
}

void IndexBindingTextChange::OnValueChanged(int index) {
    BaseIndexBindingAction::OnValueChanged(index);

    const TextTargets targets = Targets();
    if (HasTarget(*this, !targets.IsEmpty())) {
        const std::string text = TextFor(index);
        targets.SetText(removeHtmlTag ? WithoutTags(text) : text);
    }
    PassOn(others, index);
}

TextTargets IndexBindingTextChange::Targets() const {
    TextTargets targets = TextTargets::Of(Object());
    if (_text) targets.text = _text;
    if (_richText) targets.richText = _richText;
    if (_myCustomText) targets.customText = _myCustomText;
    return targets;
}

std::string IndexBindingTextChange::TextFor(int index) const {
    // The range is tested before `numberAdd` is applied: with 1 to 5 and an addition of 1, index 5
    // passes and shows as 6.
    if (from != to && (index < from || index > to)) return whenOutOfRange;
    // The sum is made in 64 bits, so it cannot overflow.
    return Format(displayFormat, FormatNumber(std::int64_t{index} + numberAdd, toStringFormat));
}

void IndexBindingTextList::OnValueChanged(int index) {
    BaseIndexBindingAction::OnValueChanged(index);

    const TextTargets targets{_text ? _text : GetComponent<Text>(), _richText ? _richText : GetComponent<RichText>()};
    if (HasTarget(*this, !targets.IsEmpty()) && HasEntry(*this, texts, index)) targets.SetText(texts[index]);
    PassOn(others, index);
}

std::vector<int> ImageNumberText::GetDigits(int number) {
    std::vector<int> digits;
    // 407 yields 7, then 0 and 4 in front of it: {4, 0, 7}.
    for (; number > 0; number /= kDecimalBase) digits.insert(digits.begin(), number % kDecimalBase);
    return digits;
}

void ImageNumberText::OnValueChanged(int index) {
    BaseIndexBindingAction::OnValueChanged(index);

    const int number = SaturatingAdd(index, numberAdd);
    if (!Expect(*this, number >= 0, "A negative number has no digit sprites")) return;

    const std::vector<int> digits = number == 0 ? std::vector{0} : GetDigits(number);
    // The largest digit stands for the rest: 407 needs an entry at 7, and the lower ones then
    // exist too.
    if (!HasEntry(*this, Numbers, *std::max_element(digits.begin(), digits.end()))) return;

    for (int place = 0; place < SizeOf(Imgs); ++place) {
        const Ref<Image>& image = Imgs[place];
        if (!HasTarget(*this, image)) continue;

        image->Object().SetActive(HasIndex(digits, place));
        if (!HasIndex(digits, place)) continue;
        image->sprite = Numbers[digits[place]];
        image->SetNativeSize();
    }
}

}  // namespace hearthline
