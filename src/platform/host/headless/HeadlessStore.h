#pragma once

#include "platform/host/native/DiskStore.h"

#include <atomic>

namespace hearthline {

/// A data folder whose writes can be made to fail.
class HeadlessStore : public DiskStore {
public:
    /// While set, nothing can be written or renamed, as in a read-only folder.
    std::atomic<bool> failWrites = false;

    /// Without a folder it makes a temporary one, which goes with the store.
    explicit HeadlessStore(const std::string& folder);
    ~HeadlessStore() override;

    void Write(const std::string& name, std::string_view text) override;
    void Append(const std::string& name, std::string_view text) override;
    void Rename(const std::string& name, const std::string& newName) override;

    /// For a process that is about to end without running destructors.
    void RemoveIfTemporary() const;

private:
    void CheckWritable() const;

    bool _isTemporary;
};

}  // namespace hearthline
