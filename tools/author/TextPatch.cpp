/*
 * Changes a JSON text as little as possible to make it say something else. Patch walks the text
 * together with its parsed form and the wanted one: equal parts are copied as they stand,
 * containers that only gained items at their end are patched item by item, and anything else is
 * laid out anew by Layout. ValueTexts finds where the values lie in the text, and its views must
 * point into that text, since Patch computes offsets from them.
 */
#include "author/TextPatch.h"

#include "platform/core/Format.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace hearthline {
namespace {

constexpr std::size_t kLongestLine = 120;
constexpr std::string_view kIndentStep = "  ";

/// The text of each member's or element's value in the text of an object or a list.
std::vector<std::string_view> ValueTexts(std::string_view container) {
    std::vector<std::string_view> values;
    std::size_t start = 1;
    int depth = 0;
    bool isInText = false;
    for (std::size_t at = 0; at < container.size(); ++at) {
        const char mark = container[at];
        if (mark == '"') isInText = !isInText;
        // The character after a backslash is skipped, so an escaped quote does not end the string.
        if (isInText && mark == '\\') ++at;
        if (isInText) continue;
        if (mark == '{' || mark == '[') ++depth;
        // At depth 1 a mark belongs to the container itself. In {"a": 1, "b": [2, 3]} the inner
        // comma is at depth 2, so the values are 1 and [2, 3]. A colon only moves the start past
        // the key.
        if (depth == 1 && std::string_view(",:}]").find(mark) != std::string_view::npos) {
            const std::string_view value = Trim(container.substr(start, at - start));
            if (mark != ':' && !value.empty()) values.push_back(value);
            start = at + 1;
        }
        // Lowered after the test above, so that the container's own closing bracket still ends its
        // last value.
        if (mark == '}' || mark == ']') --depth;
    }
    return values;
}

std::string LabelOf(const Json& container, const Json::const_iterator& item) {
    return container.is_object() ? Json(item.key()).dump() + ": " : "";
}

/// On one line if it fits, otherwise with a line for each item.
std::string Layout(const Json& value, const std::string& indent) {
    if (!value.is_structured() || value.empty()) return value.dump();
    const std::string inner = indent + std::string(kIndentStep);
    std::string flat;
    std::string tall;
    for (auto item = value.begin(); item != value.end(); ++item) {
        const std::string text = LabelOf(value, item) + Layout(*item, inner);
        flat += (flat.empty() ? "" : ", ") + text;
        tall += (tall.empty() ? "\n" : ",\n") + inner + text;
    }
    // An item that is itself laid out over several lines forces its container to be too. With an
    // inner indent of 4, 115 characters fit and 116 do not.
    const bool fits = inner.size() + flat.size() < kLongestLine && flat.find('\n') == std::string::npos;
    const std::string body = fits ? flat : tall + "\n" + indent;
    return value.is_object() ? "{" + body + "}" : "[" + body + "]";
}

/// Whether `wanted` begins with the same keys, or as many elements, as `present` has.
bool Extends(const Json& wanted, const Json& present) {
    if (!present.is_structured() || present.empty()) return false;
    if (wanted.type() != present.type() || wanted.size() < present.size()) return false;
    auto other = wanted.begin();
    for (auto item = present.begin(); item != present.end(); ++item, ++other) {
        // Labels of list elements are empty, so lists differ here only in length. A key added
        // before or between the present ones makes this false.
        if (LabelOf(present, item) != LabelOf(wanted, other)) return false;
    }
    return true;
}

/// The spaces that begin the last line of the text; `otherwise` if it has only one.
std::string LastIndent(std::string_view text, const std::string& otherwise) {
    const std::size_t lineBreak = text.rfind('\n');
    if (lineBreak == std::string_view::npos) return otherwise;
    const std::string_view line = text.substr(lineBreak + 1);
    return std::string(line.substr(0, line.find_first_not_of(' ')));
}

std::string Patch(std::string_view text, const Json& present, const Json& wanted, const std::string& indent) {
    if (present == wanted) return std::string(text);
    const std::vector<std::string_view> values = ValueTexts(text);
    // A key repeated in the text gives more values than the parsed object has members; values
    // could not be paired with items then, so the container is laid out anew.
    if (!Extends(wanted, present) || values.size() != present.size()) return Layout(wanted, indent);

    std::string patched;
    std::string inner = indent;
    std::size_t done = 0;
    auto oldItem = present.begin();
    auto item = wanted.begin();
    for (const std::string_view value : values) {
        // The gap holds the brackets, commas, keys and spaces since the last value, and is copied
        // unchanged.
        const std::string_view gap = text.substr(done, value.data() - text.data() - done);
        inner = LastIndent(gap, inner);
        patched += std::string(gap) + Patch(value, *oldItem++, *item++, inner);
        done += gap.size() + value.size();
    }
    // If no item began a deeper line, additions stay on the same line: [1, 2] becomes [1, 2, 3].
    // Otherwise each gets a line with the indent of the last item.
    const std::string separator = inner == indent ? ", " : ",\n" + inner;
    for (; item != wanted.end(); ++item) patched += separator + LabelOf(wanted, item) + Layout(*item, inner);
    return patched + std::string(text.substr(done));
}

}  // namespace

std::string PatchJsonText(std::string_view text, const Json& wanted) {
    const std::string_view body = Trim(text);
    // Only the trimmed body is replaced, so a line break at the end of the text survives.
    return std::string(text).replace(body.data() - text.data(), body.size(), Patch(body, ParseJson(text), wanted, ""));
}

}  // namespace hearthline
