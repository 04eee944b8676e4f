/*
 * Takes text through a fixed chain: format, then upper case, then removal of tags, then the label.
 * Upper case therefore also changes the words of the format itself, so "Lv {0}" with 5 becomes "LV
 * 5".
 */
#include "ui/text/BindingToStringTextChange.h"

#include "platform/canvas/text/Text.h"
#include "platform/core/Format.h"
#include "ui/SetupChecks.h"
#include "ui/text/TextTargets.h"

#include <cctype>

namespace hearthline {

std::string BindingToStringTextChange::FormatText(const std::string& text1, const std::string& text2) {
    constexpr std::string_view kBareText = "{0}";
    const bool hasPlaceholder = DisplayFormat.find(kBareText) != std::string::npos;
    // An empty format is replaced without a report, as the test stops before `Expect`. The search
    // is for exactly "{0}", so a format with only "{1}" is refused. The replacement is stored in
    // the field and stays for later calls.
    if (DisplayFormat.empty() || !Expect(*this, hasPlaceholder, "DisplayFormat is not valid"))
        DisplayFormat = kBareText;

    std::string text = Format(DisplayFormat, text1, text2);
    if (!UpperCase) return text;
    // The cast to `unsigned char` is needed because `toupper` is undefined for negative values,
    // which a plain `char` may hold. It works byte by byte, so it does not handle letters of
    // several bytes.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

std::string BindingToStringTextChange::GetText(const std::string& text) const {
    return RemoveHtmlTag ? WithoutTags(text) : text;
}

void BindingToStringTextChange::SetText(const std::string& text) {
    Ref<Label> label = GetComponent<RichText>();
    // A `RichText` wins if the object has both kinds of label.
    if (!label) label = GetComponent<Text>();
    if (Expect(*this, static_cast<bool>(label), "not found text")) label->text = text;
}

}  // namespace hearthline
