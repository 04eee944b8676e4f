/*
 * Reads JSON files, either afresh for each caller, who may then alter the result, or once into a
 * map that keeps it.
 */
#include "platform/scene/Documents.h"

#include "platform/core/Errors.h"
#include "platform/core/Static.h"
#include "platform/reflect/JsonReader.h"
#include "platform/scene/Resources.h"

#include <nlohmann/json.hpp>

#include <map>

namespace hearthline::Documents {
namespace {

Static<std::map<std::string, std::shared_ptr<Json>>> templates;

}  // namespace

std::shared_ptr<Json> Parse(std::string_view text, const std::string& file) {
    try {
        return std::make_shared<Json>(ParseJson(text));
    } catch (const DataError& error) {
        // Thrown again with the file's name, which the parser does not know.
        ThrowDataError(file, error.what());
    }
}

std::shared_ptr<Json> Read(const std::string& file) {
    const std::optional<std::string> text = Resources::ReadFile(file);
    return text ? Parse(*text, file) : nullptr;
}

const Json* FindTemplate(const std::string& file) {
    std::shared_ptr<Json>& document = templates[file];
    // A missing file leaves a null entry, so the next call looks for it again.
    if (!document) document = Read(file);
    return document.get();
}

}  // namespace hearthline::Documents
