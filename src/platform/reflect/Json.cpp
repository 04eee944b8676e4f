#include "platform/reflect/Json.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/reflect/JsonReader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace hearthline {
namespace {

using Kind = Type::Kind;

/// Copying a document recurses, so its depth is limited before the parser builds it.
void CheckDepth(std::string_view text) {
    constexpr int kDeepest = 100;
    int depth = 0;
    bool isInText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char mark = text[at];
        if (mark == '"') isInText = !isInText;
        if (isInText && mark == '\\') ++at;
        if (isInText) continue;
        if (mark == ']' || mark == '}') --depth;
        if ((mark == '[' || mark == '{') && ++depth > kDeepest) throw DataError("the document is nested too deeply");
    }
}

Json SavedForm(const Value& value) {
    const Type& type = value.GetType();
    switch (type.kind) {
        case Kind::Bool: return *value.As<bool>();
        case Kind::Integer:
        case Kind::Enum: return value.ToInteger();
        // Through its text, so that a float keeps its shortest digits; JSON has no infinities.
        case Kind::Real: return TryParseReal(value.ToText()).value_or(0);
        case Kind::Text: return *value.As<std::string>();
        case Kind::Optional: return value.Size() == 0 ? Json() : SavedForm(value.Element(0));
        case Kind::Reactive: return Json::object({{"value", SavedForm(value.Unwrapped())}});
        case Kind::List: {
            Json list = Json::array();
            for (std::size_t i = 0; i < value.Size(); ++i) list.push_back(SavedForm(value.Element(i)));
            return list;
        }
        case Kind::Record: {
            Json record = Json::object();
            for (const Member* member : type.AllMembers()) {
                if (member->address) record[member->name] = SavedForm(value.Get(*member));
            }
            return record;
        }
        default: return nullptr;
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    CheckDepth(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        constexpr std::size_t kLongestMessage = 200;
        const std::string_view message = error.what();
        throw DataError(std::string(message.substr(message.find(' ') + 1, kLongestMessage)));
    }
}

std::string WriteSavedJson(const Value& value) {
    return SavedForm(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReadSavedJson(std::string_view text, const Value& target) {
    JsonReader(JsonReader::Form::Saved, "").Read(ParseJson(text), target);
}

}  // namespace hearthline
