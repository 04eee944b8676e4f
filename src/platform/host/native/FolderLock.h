#pragma once

#include "platform/core/Errors.h"

#include <string>

namespace hearthline {

/// Another process plays on the data folder.
struct FolderInUseError : Error {
    using Error::Error;
};

/// Keeps every other game off a data folder for as long as it lives, so that none writes its older saves over
/// those of another. The system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    /// Held, never written: its content means nothing, and a kill that leaves it behind stops no later start.
    static constexpr const char* kFileName = "InUse.lock";

    /// Makes the folder if there is none. Throws a FolderInUseError, which names the folder, while another holds it.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor = -1;
};

}  // namespace hearthline
