#pragma once

#include "platform/reflect/Json.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hearthline {

/// Reads JSON into described objects. Its errors are `DataError`s that give the place in the document.
class JsonReader {
public:
    enum class Form {
        /// Written by the program: unknown members are ignored, and nothing else is loaded.
        Saved,
        /// Written by hand: short forms, assets and references are allowed, and unknown members are not.
        Authored,
    };

    /// Points a reference field at what a text names, or throws.
    using Resolver = std::function<void(const Value& reference, const std::string& text)>;

    /// `place` starts every error message, as in "Scenes/Menu.json: Board/GameBoard".
    JsonReader(Form form, std::string place, Resolver resolver = nullptr);

    void Read(const Json& json, const Value& target);

private:
    void ReadValue(const Json& json, const Value& target);
    void ReadScalar(const Json& json, const Value& target);
    void ReadRecord(const Json& json, const Value& target);
    void ReadFieldsInOrder(const Json& json, const Value& target);
    void ReadList(const Json& json, const Value& target);
    void ReadOptional(const Json& json, const Value& target);
    void ReadReactive(const Json& json, const Value& target);
    void ReadReference(const Json& json, const Value& target);
    void ReadAsset(const Json& json, const Value& target);
    void ReadAt(std::string step, const Json& json, const Value& target);

    Form _form;
    std::string _place;
    Resolver _resolver;
    std::vector<std::string> _steps;
};

/// A `DataError` that already says in which file and where, so that no caller adds to it.
[[noreturn]] void ThrowDataError(std::string_view place, std::string_view message);

}  // namespace hearthline
