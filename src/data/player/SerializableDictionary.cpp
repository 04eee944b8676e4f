/*
 * Looks up, changes and repairs a map stored as two parallel lists, where the entry at one
 * position of Keys belongs to the same position of Items. _positions caches where a key was found;
 * Get and Set call Exist first, which fills that cache, and then index through it. The lists are
 * public, so code that removes or reorders entries directly has to call ClearDict, or cached
 * positions point at the wrong items.
 */
#include "data/player/SerializableDictionary.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

#include <fmt/core.h>

#include <algorithm>

namespace hearthline {

bool ISerializableDictionary::Exist(DictionaryKey key) const {
    return std::find(Keys.begin(), Keys.end(), key.number) != Keys.end();
}

template <class T, class Default>
bool SerializableDictionary<T, Default>::Exist(DictionaryKey key) const {
    if (std::is_same_v<T, int> && _positions.size() > Items.size()) ReportStaleCache();
    if (_positions.contains(key.number)) return true;

    // A cache miss falls back to a linear scan, in which the first of duplicate keys wins: with
    // Keys 4, 7, 4 the key 4 resolves to position 0.
    const auto place = std::find(Keys.begin(), Keys.end(), key.number);
    if (place == Keys.end()) return false;
    _positions[key.number] = place - Keys.begin();
    return true;
}

template <class T, class Default>
T SerializableDictionary<T, Default>::Get(DictionaryKey key) const {
    if (!Exist(key)) return static_cast<T>(DefaultValue);
    return At(Items, _positions[key.number]);
}

template <class T, class Default>
void SerializableDictionary<T, Default>::Set(DictionaryKey key, T value) {
    if (Exist(key)) {
        // auto&& binds to a plain reference as well as to the proxy through which
        // std::vector<bool> exposes an element.
        auto&& item = At(Items, _positions[key.number]);
        if (std::is_same_v<T, int> && item == value) return;
        item = value;
    } else {
        // Read before the push, when the size equals the new entry's position: with two keys
        // stored, the third gets position 2.
        _positions[key.number] = Keys.size();
        Keys.push_back(key.number);
        Items.push_back(value);
    }
    OnChanged.OnNext(key.number);
}

template <class T, class Default>
void SerializableDictionary<T, Default>::Add(DictionaryKey key, int amount) requires std::is_same_v<T, int> {
    // A missing key counts from DefaultValue, and a sum equal to the stored value emits nothing,
    // because Set returns early.
    Set(key, SaturatingAdd(Get(key), amount));
}

template <class T, class Default>
SerializableDictionary<T, Default> SerializableDictionary<T, Default>::Clone() const {
    // The copy starts with an empty cache, which Exist refills on demand.
    SerializableDictionary copy;
    copy.Keys = Keys;
    copy.Items = Items;
    return copy;
}

template <class T, class Default>
void SerializableDictionary<T, Default>::KeepPairedEntries() {
    // With 5 keys and 3 items the first 3 of each stay; positions 3 and 4 may still be cached, so
    // the cache has to go as well.
    const std::size_t pairs = std::min(Keys.size(), Items.size());
    Keys.resize(pairs);
    Items.resize(pairs);
    ClearDict();
}

template <class T, class Default>
void SerializableDictionary<T, Default>::CheckSize(std::string_view field, std::size_t most) const {
    const std::size_t longest = std::max(Keys.size(), Items.size());
    if (longest > most) throw DataError(fmt::format("{}: {} entries, more than its {} keys", field, longest, most));
}

template <class T, class Default>
void SerializableDictionary<T, Default>::ReportStaleCache() const {
    Log::Error("What the fuck 2");
    for (const T item : Items) Log::Info("Item{0}", item);
    for (const int key : Keys) Log::Info("Key{0}", key);
    for (const auto& [key, position] : _positions) Log::Info("{0}/{1}", key, position);
}

// The member templates are defined in this source file, so a map of another value type needs its
// own line here to link.
template class SerializableDictionary<int>;
template class SerializableDictionary<std::int64_t>;
template class SerializableDictionary<bool>;
template class SerializableDictionary<float>;
template class SerializableDictionary<double, std::int64_t>;

}  // namespace hearthline
