#pragma once

#include "platform/core/Ref.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace hearthline {

/// A shared resource such as a sprite, a material or a database, which a document names by its
/// path. It throws `EmptyReferenceError` if it is used while empty.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(std::shared_ptr<T> data) : _data(std::move(data)) {}

    /// An asset made in code.
    template <class... Arguments>
    static Asset Make(Arguments&&... arguments) {
        return std::make_shared<T>(std::forward<Arguments>(arguments)...);
    }

    T* Get() const { return _data.get(); }
    const std::shared_ptr<T>& Shared() const { return _data; }

    T& operator*() const {
        if (!_data) ThrowEmptyReference(typeid(T));
        return *_data;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<T> _data;
};

}  // namespace hearthline
