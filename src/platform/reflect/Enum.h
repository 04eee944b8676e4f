#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` whose values have names at run time. Values are plain decimals:
///
///     ENUM(SoundEnum, None, ButtonClick, BoardFinish = 102);
#define ENUM(Name, ...) HEARTHLINE_ENUM(inline, Name, int, __VA_ARGS__)
/// The same with another underlying type.
#define SIZED_ENUM(Name, Underlying, ...) HEARTHLINE_ENUM(inline, Name, Underlying, __VA_ARGS__)
/// The same inside a class.
#define NESTED_ENUM(Name, ...) HEARTHLINE_ENUM(friend, Name, int, __VA_ARGS__)

#define HEARTHLINE_ENUM(linkage, Name, Underlying, ...)          \
    enum class Name : Underlying { __VA_ARGS__ };                \
    [[maybe_unused]] linkage const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                     \
    }                                                            \
    static_assert(true)

namespace hearthline {

/// The names and numbers of one enumeration, in declaration order.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value = 0;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Entry>& Entries() const { return _entries; }
    bool Contains(int value) const;
    /// The name of a value, or its number where it has none.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumDeclaration(value);
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(EnumDeclaration(E()));
    return table;
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
    return EnumTableOf<E>().Contains(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace hearthline
