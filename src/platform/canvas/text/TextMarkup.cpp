/*
 * Turns UTF-8 text into characters that carry a size and an optional colour. The plain reader
 * gives all of them one style, while the rich reader looks for a tag at each position and lets a
 * `Styler` follow it. Sizes and colours have separate stacks, so their tags may overlap without
 * nesting. Whatever is not a valid tag comes out as ordinary text.
 */
#include "platform/canvas/text/TextMarkup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace hearthline {
namespace {

// Counts both brackets.
constexpr std::size_t kLongestTag = 24;
constexpr int kLargestSize = 1000;

/// The open tags of one kind. Those nested deeper than it holds keep the style around them.
template <class Style>
class OpenTags {
public:
    // The base style sits in slot 0, which no closing tag removes.
    explicit OpenTags(Style base) { _styles[0] = base; }

    const Style& Current() const { return _styles[std::min(_depth, _styles.size() - 1)]; }

    void Open(Style style) {
        // The depth grows even when there is no slot left, so that closing tags still pair up. At
        // depth 9 slot 7 stays in force, and it takes three closings to reach slot 6.
        if (++_depth < _styles.size()) _styles[_depth] = style;
    }

    void Close() {
        if (_depth > 0) --_depth;
    }

private:
    std::array<Style, 8> _styles{};
    std::size_t _depth = 0;
};

// Takes one character off the front of `text`, which must not be empty. Malformed input yields a
// question mark.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0) return U'?';

    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask drops the length bits of the lead byte. For C3 A9 it leaves 3, and 3 << 6 | 0x29
    // gives E9, the letter é.
    char32_t code = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; ++i) {
        // The byte that does not belong stays in `text` and is read as the next character, so a
        // tag after a cut-off sequence still counts.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<std::uint32_t> ReadNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number, base);
    // Refuses an empty string, an overflow and anything after the digits.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

std::optional<float> ReadSize(std::string_view value, float fontSize) {
    const bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);

    const auto number = ReadNumber(value, 10);
    // The limit applies to the number as written, so to percentages as well.
    if (!number || *number == 0 || *number > kLargestSize) return std::nullopt;
    // For a font size of 28, "150%" gives 42, while "40" is taken as it is.
    return static_cast<float>(*number) * (percent ? fontSize / 100 : 1);
}

std::optional<Color> ReadColor(std::string_view value) {
    constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"white", "#FFFFFF"}, {"black", "#000000"},  {"grey", "#B9B2A6"},   {"red", "#F05045"},
        {"green", "#6FF04F"}, {"yellow", "#FFD84F"}, {"orange", "#FFAA22"}, {"blue", "#3195F2"}};
    for (const auto& named : kNamed) {
        // The replacement starts with a hash sign, so no later name can match it.
        if (named.first == value) value = named.second;
    }
    // Six or eight hexadecimal digits after the hash sign, checked before `Color::Parse` sees
    // them.
    const bool wellFormed =
        (value.size() == 7 || value.size() == 9) && value[0] == '#' && ReadNumber(value.substr(1), 16);
    return wellFormed ? std::optional(Color::Parse(value)) : std::nullopt;
}

/// The style in force while a text is read from left to right.
class Styler {
public:
    // Without a colour tag the colour stays empty, which leaves the choice to the label.
    explicit Styler(float fontSize) : _fontSize(fontSize), _sizes(fontSize), _colors(std::nullopt) {}

    StyledCharacter Style(char32_t code) const { return {code, _sizes.Current(), _colors.Current()}; }

    /// Answers false for what is no style tag.
    bool Follow(std::string_view tag) {
        constexpr std::string_view kSize = "size=";
        constexpr std::string_view kColor = "color=";

        // Percentages refer to the label's font size, not to the enclosing tag, so nested ones do
        // not multiply.
        if (tag.starts_with(kSize)) return Open(_sizes, ReadSize(tag.substr(kSize.size()), _fontSize));
        if (tag.starts_with(kColor)) return Open(_colors, ReadColor(tag.substr(kColor.size())));
        if (tag == "/size") return Close(_sizes);
        if (tag == "/color") return Close(_colors);
        return false;
    }

private:
    static bool Open(auto& tags, const auto& style) {
        // A bad value opens nothing and answers false, so the tag shows up as text.
        if (style) tags.Open(*style);
        return style.has_value();
    }

    static bool Close(auto& tags) {
        // A closing tag counts as a tag even when nothing is open, and so stays hidden.
        tags.Close();
        return true;
    }

    float _fontSize;
    OpenTags<float> _sizes;
    OpenTags<std::optional<Color>> _colors;
};

/// What stands between the angle brackets that open `text`, if they do.
std::string_view LeadingTag(std::string_view text) {
    // `text` must not be empty. An empty answer stands for no tag, and also for an empty pair of
    // brackets.
    if (text.front() != '<') return {};

    const auto end = text.substr(0, kLongestTag).find('>');
    return end == std::string_view::npos ? std::string_view() : text.substr(1, end - 1);
}

}  // namespace

void ReadPlainText(std::string_view text, float fontSize, std::vector<StyledCharacter>& characters) {
    characters.clear();
    while (!text.empty()) characters.push_back({TakeCharacter(text), fontSize, std::nullopt});
}

void ReadRichText(std::string_view text, float fontSize, std::vector<StyledCharacter>& characters) {
    characters.clear();
    Styler styler(fontSize);
    while (!text.empty()) {
        const auto tag = LeadingTag(text);
        const bool lineBreak = tag == "br";
        // The line break carries the current size, which sets the height of an otherwise empty
        // line.
        if (lineBreak) characters.push_back(styler.Style(U'\n'));

        if (lineBreak || styler.Follow(tag)) {
            // The tag's view lacks its two brackets, hence the 2.
            text.remove_prefix(tag.size() + 2);
        } else {
            // Only one character is taken, so after a stray bracket the search for tags resumes
            // right behind it.
            characters.push_back(styler.Style(TakeCharacter(text)));
        }
    }
}

}  // namespace hearthline
