/*
 * Turns a configured default into the text form in which remote values are kept, choosing the
 * field by its data type, and loads JSON assets for the defaults that use them.
 */
#include "services/remote/RemoteConfigDefault.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/scene/Resources.h"

namespace hearthline {

std::shared_ptr<JsonText> JsonText::LoadAsset(const std::string& path) {
    // The path comes without its extension; a file that can't be read gives a null pointer.
    std::optional<std::string> text = Resources::ReadFile(path + ".json");
    return text ? std::make_shared<JsonText>(JsonText{std::move(*text)}) : nullptr;
}

std::string RemoteConfigDefault::ToText() const {
    switch (dataType) {
        case DataType::String: return defaultString;
        case DataType::Int: return std::to_string(defaultInt);
        case DataType::Float: return FormatNumber(defaultFloat);
        case DataType::Boolean: return defaultBoolean ? "true" : "false";
        case DataType::Json: return jsonTextAsset->text;
    }
    // Reached only when dataType holds a number outside the enumerators.
    throw ArgumentOutOfRangeError("dataType");
}

}  // namespace hearthline
