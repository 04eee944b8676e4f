#pragma once

#include "platform/reactive/Subject.h"
#include "platform/reflect/Describe.h"
#include "platform/reflect/Enum.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hearthline {

/// The key of a map: a number, or the value of an enumeration.
struct DictionaryKey {
    template <class T>
    requires std::is_same_v<T, int> || std::is_enum_v<T> DictionaryKey(T key) : number(static_cast<int>(key)) {}

    int number;
};

/// A map that is saved as two parallel lists.
class ISerializableDictionary {
public:
    std::vector<int> Keys;
    /// Emits the key after a write.
    Subject<int> OnChanged;

    virtual ~ISerializableDictionary() = default;

    /// Forgets the cached positions; the entries stay.
    virtual void ClearDict() = 0;
    virtual bool Exist(DictionaryKey key) const;

    DESCRIBE_RECORD(ISerializableDictionary, Keys)
};

/// A saved map to values of type `T`, which gives `DefaultValue` for a key that it does not hold.
template <class T, class Default = T>
class SerializableDictionary final : public ISerializableDictionary {
public:
    Default DefaultValue = Default();
    std::vector<T> Items;

    void ClearDict() override { _positions.clear(); }
    bool Exist(DictionaryKey key) const override;

    T Get(DictionaryKey key) const;
    /// Only the integer map stays silent when the value is the stored one.
    void Set(DictionaryKey key, T value);
    /// Adds to a counter, which stops at the ends of its range.
    void Add(DictionaryKey key, int amount) requires std::is_same_v<T, int>;

    /// The same entries, without the default value.
    SerializableDictionary Clone() const;
    /// Drops the keys without an item and the items without a key, which a damaged file may hold.
    void KeepPairedEntries();
    /// Throws `DataError` naming the field when either list is longer than there are values of `Key`, which only a
    /// damaged file holds.
    template <NamedEnum Key>
    void CheckKeysOf(std::string_view field) const {
        CheckSize(field, EnumTableOf<Key>().Entries().size());
    }
    /// The same for a map that may hold at most `most` entries.
    void CheckSize(std::string_view field, std::size_t most) const;

private:
    void ReportStaleCache() const;

    mutable std::map<int, std::size_t> _positions;

    DESCRIBE(SerializableDictionary, ISerializableDictionary, DefaultValue, Items)
};

using IntegerSerializableDictionary = SerializableDictionary<int>;
using LongSerializableDictionary = SerializableDictionary<std::int64_t>;
using BooleanSerializableDictionary = SerializableDictionary<bool>;
using FloatSerializableDictionary = SerializableDictionary<float>;
using DoubleSerializableDictionary = SerializableDictionary<double, std::int64_t>;

}  // namespace hearthline
