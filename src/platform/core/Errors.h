#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hearthline {

/// The base of every error that the program raises on purpose.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ArgumentError : Error {
    using Error::Error;
};

/// A value that a function cannot handle, with the name of the parameter that carried it.
struct ArgumentOutOfRangeError : ArgumentError {
    explicit ArgumentOutOfRangeError(std::string_view parameterName = "", std::string_view message = "");

    std::string parameter;
};

struct DuplicateKeyError : ArgumentError {
    using ArgumentError::ArgumentError;
};

struct KeyNotFoundError : Error {
    using Error::Error;
};

struct IndexOutOfRangeError : Error {
    IndexOutOfRangeError(long long index, std::size_t size);
};

/// A reference or an asset was used while it was empty.
struct EmptyReferenceError : Error {
    using Error::Error;
};

/// A text does not have the form that was asked for.
struct FormatError : Error {
    using Error::Error;
};

struct NotImplementedError : Error {
    using Error::Error;
};

/// A document cannot be read; the message says where in it the trouble lies.
struct DataError : Error {
    using Error::Error;
};

template <class List>
bool HasIndex(const List& list, long long index) {
    return index >= 0 && static_cast<std::size_t>(index) < std::size(list);
}

/// `list[index]` for an index that comes from data.
template <class List>
decltype(auto) At(List& list, long long index) {
    if (!HasIndex(list, index)) throw IndexOutOfRangeError(index, std::size(list));
    return list[static_cast<std::size_t>(index)];
}

/// The size of a list as the `int` that the game counts in.
template <class List>
int SizeOf(const List& list) {
    return static_cast<int>(std::size(list));
}

}  // namespace hearthline
