#include "platform/reflect/Json.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/reflect/JsonReader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>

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

    /// Keyed with a seed of this process's, so that nobody can prepare keys that all land in one run of slots.
    static std::uint32_t HashOf(std::string_view name) {
        static const std::uint64_t seed = (std::uint64_t{std::random_device()()} << 32) | std::random_device()();
        std::uint64_t hash = Mix(seed ^ name.size());
        for (std::size_t at = 0; at < name.size(); at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, name.data() + at, std::min(sizeof word, name.size() - at));
            hash = Mix(hash ^ word);
        }
        return static_cast<std::uint32_t>(hash >> 32);
    }

    static std::uint64_t Mix(std::uint64_t value) {
        value = (value ^ (value >> 31)) * 0x7fb5d329728ea185ULL;
        value = (value ^ (value >> 27)) * 0x81dadef4bc2dd44dULL;
        return value ^ (value >> 33);
    }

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
    return SavedForm(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReadSavedJson(std::string_view text, const Value& target) {
    JsonReader(JsonReader::Form::Saved, "").Read(ParseJson(text), target);
}

}  // namespace hearthline
