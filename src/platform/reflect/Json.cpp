#include "platform/reflect/Json.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/reflect/JsonReader.h"
#include "platform/reflect/KeyHash.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace hearthline {
namespace {

using Kind = Type::Kind;

thread_local KeySearchCost keySearchCost;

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

/// The places of an object's keys, found by their hashes.
class KeyIndex {
public:
    using Members = Json::object_t::Container;

    /// Where `name` is among the members, if it is.
    std::optional<std::size_t> Find(const Members& members, std::string_view name) const {
        if (_slots.empty()) {
            for (std::size_t i = 0; i < members.size(); ++i) {
                ++keySearchCost.probes;
                if (IsSame(members[i].first, name)) return i;
            }
            return std::nullopt;
        }
        const std::uint32_t hash = HashOf(name);
        for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
            const Slot& slot = Visit(at);
            if (slot.placeAfter == 0) return std::nullopt;
            if (slot.hash == hash && IsSame(members[slot.placeAfter - 1].first, name)) return slot.placeAfter - 1;
        }
    }

    /// Notes that the last of the members is new.
    void Add(const Members& members) {
        if (members.size() <= kScannedKeys) return;
        if (members.size() * 2 <= _slots.size()) return Put(members.back().first, members.size() - 1);

        // Half the slots stay free, so that a search soon meets one.
        _slots.assign(std::max(kFirstSlots, _slots.size() * 2), Slot());
        for (std::size_t i = 0; i < members.size(); ++i) Put(members[i].first, i);
    }

private:
    /// A scan is quicker than the index for the few keys that most objects have.
    static constexpr std::size_t kScannedKeys = 8;
    static constexpr std::size_t kFirstSlots = 32;

    /// Small, since an object may have a million keys.
    struct Slot {
        std::uint32_t hash = 0;
        /// 0 for a free slot.
        std::uint32_t placeAfter = 0;
    };

    /// The upper half, since the lower one picks the slot.
    static std::uint32_t HashOf(std::string_view name) { return static_cast<std::uint32_t>(KeyHash::Wide(name) >> 32); }

    static bool IsSame(std::string_view one, std::string_view other) {
        ++keySearchCost.comparisons;
        return one == other;
    }

    const Slot& Visit(std::size_t at) const {
        ++keySearchCost.probes;
        return _slots[at];
    }

    std::size_t Mask() const { return _slots.size() - 1; }

    void Put(std::string_view name, std::size_t place) {
        const std::uint32_t hash = HashOf(name);
        std::size_t at = hash & Mask();
        while (Visit(at).placeAfter != 0) at = (at + 1) & Mask();
        _slots[at] = {hash, static_cast<std::uint32_t>(place + 1)};
    }

    std::vector<Slot> _slots;
};

/// Builds the document as the parser reads it. The object type finds a key by a scan, so a parse that used it would
/// cost time in proportion to the square of an object's keys; here each open object has an index beside it.
class DocumentBuilder {
public:
    Json TakeDocument() { return std::move(_document); }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string& /*text*/) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }

    bool start_object(std::size_t /*size*/) {
        _open.push_back({Place(Json::value_t::object), {}});
        return true;
    }

    /// A repeated key keeps its first place and takes the last value.
    bool key(std::string& name) {
        OpenValue& object = _open.back();
        auto& members = static_cast<KeyIndex::Members&>(object.value->get_ref<Json::object_t&>());
        if (const auto found = object.keys.Find(members, name)) {
            _member = &members[*found].second;
            return true;
        }
        _member = &members.emplace_back(std::move(name), nullptr).second;
        object.keys.Add(members);
        return true;
    }

    bool end_object() {
        _open.pop_back();
        return true;
    }

    bool start_array(std::size_t /*size*/) {
        _open.push_back({Place(Json::value_t::array), {}});
        return true;
    }

    bool end_array() {
        _open.pop_back();
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t /*at*/, const std::string& /*token*/, const Exception& error) {
        throw error;
    }

private:
    struct OpenValue {
        /// Stays put until it closes, since nothing is added to its container meanwhile.
        Json* value;
        KeyIndex keys;
    };

    template <class Item>
    bool Add(Item&& item) {
        Place(std::forward<Item>(item));
        return true;
    }

    template <class Item>
    Json* Place(Item&& item) {
        if (_open.empty()) {
            _document = Json(std::forward<Item>(item));
            return &_document;
        }
        Json& open = *_open.back().value;
        if (open.is_array()) return &open.emplace_back(std::forward<Item>(item));
        *_member = Json(std::forward<Item>(item));
        return _member;
    }

    Json _document;
    std::vector<OpenValue> _open;
    Json* _member = nullptr;
};

/// Writes the saved form straight into text, which costs a small part of what building a document to write would.
class SavedWriter {
public:
    std::string Take() { return std::move(_text); }

    void Write(const Value& value) {
        const Type& type = value.GetType();
        switch (type.kind) {
            case Kind::Bool: _text += *value.As<bool>() ? "true" : "false"; return;
            case Kind::Integer:
            case Kind::Enum: return WriteInteger(value.ToInteger());
            // Through its text, so that a float keeps its shortest digits; JSON has no infinities.
            case Kind::Real: _text += Json(TryParseReal(value.ToText()).value_or(0)).dump(); return;
            case Kind::Text: return WriteText(*value.As<std::string>());
            case Kind::Optional: return value.Size() == 0 ? WriteNull() : Write(value.Element(0));
            case Kind::Reactive:
                _text += R"({"value":)";
                Write(value.Unwrapped());
                _text += '}';
                return;
            case Kind::List: return WriteList(value);
            case Kind::Record: return WriteRecord(value);
            default: return WriteNull();
        }
    }

private:
    void WriteNull() { _text += "null"; }

    /// In place, since a record may hold thousands of numbers.
    void WriteInteger(std::int64_t number) {
        constexpr std::size_t kLongest = std::numeric_limits<std::int64_t>::digits10 + 2;
        const std::size_t at = _text.size();
        _text.resize(at + kLongest);
        const char* end = std::to_chars(_text.data() + at, _text.data() + at + kLongest, number).ptr;
        _text.resize(static_cast<std::size_t>(end - _text.data()));
    }

    /// Most texts need no escapes; the rest are written as the document writes them, bad UTF-8 replaced.
    void WriteText(const std::string& text) {
        const auto isPlain = [](char letter) {
            return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\';
        };
        if (!std::all_of(text.begin(), text.end(), isPlain)) {
            _text += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
        _text += '"';
        _text += text;
        _text += '"';
    }

    void WriteList(const Value& list) {
        const Type& type = list.GetType();
        const Type& element = type.element();
        const std::size_t size = list.Size();
        _text += '[';
        for (std::size_t i = 0; i < size; ++i) {
            if (i > 0) _text.push_back(',');
            // A list of numbers, such as the stars of every level, is read without a value for each.
            if ((element.kind == Kind::Integer || element.kind == Kind::Enum) && type.at) {
                WriteInteger(element.getInteger(type.at(list.Data(), i)));
            } else {
                Write(list.Element(i));
            }
        }
        _text += ']';
    }

    void WriteRecord(const Value& record) {
        _text += '{';
        bool isFirst = true;
        for (const Member* member : record.GetType().AllMembers()) {
            if (!member->address) continue;
            if (!std::exchange(isFirst, false)) _text += ',';
            WriteText(member->name);
            _text += ':';
            Write(record.Get(*member));
        }
        _text += '}';
    }

    std::string _text;
};

}  // namespace

Json ParseJson(std::string_view text) {
    CheckDepth(text);
    try {
        DocumentBuilder builder;
        Json::sax_parse(text, &builder);
        return builder.TakeDocument();
    } catch (const Json::exception& error) {
        constexpr std::size_t kLongestMessage = 200;
        const std::string_view message = error.what();
        throw DataError(std::string(message.substr(message.find(' ') + 1, kLongestMessage)));
    }
}

KeySearchCost KeySearchCosts() {
    return keySearchCost;
}

std::string WriteSavedJson(const Value& value) {
    SavedWriter writer;
    writer.Write(value);
    return writer.Take();
}

void ReadSavedJson(std::string_view text, const Value& target) {
    JsonReader(JsonReader::Form::Saved, "").Read(ParseJson(text), target);
}

}  // namespace hearthline
