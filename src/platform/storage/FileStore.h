#pragma once

#include "platform/core/Errors.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hearthline {

/// A file could not be read or changed.
struct StorageError : Error {
    using Error::Error;
};

/// Where a host keeps the player's files; an operation that fails throws a StorageError.
class FileStore {
public:
    /// No file of the game's comes near this, and a larger one is not worth running out of memory for.
    static constexpr size_t kMostBytes = size_t{8} << 20U;

    /// Whether its writes are slow enough to keep them away from the frame thread.
    bool writesInBackground = false;

    virtual ~FileStore() = default;

    /// Empty when there is no such file.
    virtual std::optional<size_t> Size(const std::string& name) = 0;
    /// Throws for a file of more than `kMostBytes`.
    virtual std::string Read(const std::string& name) = 0;
    /// Leaves either the whole new text or the whole old one, whatever happens meanwhile.
    virtual void Write(const std::string& name, std::string_view text) = 0;
    virtual void Append(const std::string& name, std::string_view text) = 0;
    virtual void Rename(const std::string& name, const std::string& newName) = 0;
    virtual void Remove(const std::string& name) = 0;
    /// The room left for the files; empty when the store cannot tell.
    virtual std::optional<size_t> FreeBytes() { return std::nullopt; }

    /// A damaged file comes back at every start, so only the newest of what was set aside in its place are kept.
    static constexpr int kMostAside = 3;

    /// Where a damaged file, or whatever else stands in a file's place, is set aside: "<name>.unreadable", then
    /// "<name>.unreadable2" and on, the oldest first.
    static std::string AsideName(const std::string& name, int number) {
        return name + ".unreadable" + (number > 1 ? std::to_string(number) : "");
    }

    /// Makes room for one more set-aside copy and gives its name. Once `kMostAside` are taken, the oldest are removed
    /// and the rest move up, so that the new one comes last.
    std::string FreeAsideName(const std::string& name);

private:
    /// How many of the names are taken, from the first on.
    int CountAside(const std::string& name);
    /// Removes all before the newest `kept` and moves those to the front.
    void KeepNewestAside(const std::string& name, int taken, int kept);
};

}  // namespace hearthline
