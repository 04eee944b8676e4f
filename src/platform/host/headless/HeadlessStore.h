#pragma once

#include "platform/host/native/DiskStore.h"

#include <atomic>
#include <mutex>

namespace hearthline {

/// A data folder whose writes can be made to fail, to take their time or to run out of room.
class HeadlessStore : public DiskStore {
public:
    /// While set, nothing can be written or renamed, as in a read-only folder.
    std::atomic<bool> failWrites = false;
    /// How long each sync takes, as on a slow disk: the file's at a write, the folder's at a renaming. A sync under
    /// way ends as soon as this is lowered.
    std::atomic<double> syncSeconds = 0;

    /// Without a folder it makes a temporary one, which goes with the store.
    explicit HeadlessStore(const std::string& folder);
    ~HeadlessStore() override;

    void Write(const std::string& name, std::string_view text) override;
    void Append(const std::string& name, std::string_view text) override;
    void Rename(const std::string& name, const std::string& newName) override;
    std::optional<size_t> FreeBytes() override;

    /// Leaves the disk only this much room, which the writes then take; empty for the room the disk really has.
    void SetFreeBytes(std::optional<size_t> bytes);

    /// For a process that is about to end without running destructors.
    void RemoveIfTemporary() const;

private:
    void CheckWritable() const;
    void Sync() const;
    /// Takes the room for `bytes` more, or fails as a full disk does.
    void TakeRoom(size_t bytes);
    void GiveRoom(size_t bytes);

    bool _isTemporary;
    std::mutex _roomMutex;
    std::optional<size_t> _freeBytes;
};

}  // namespace hearthline
