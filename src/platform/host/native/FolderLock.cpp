#include "platform/host/native/FolderLock.h"

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace hearthline {

namespace {

constexpr mode_t kFileMode = 0644;

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw StorageError(folder + ": " + error.message());

    // Opened only to be locked, which needs no right to write it, and never through a link that was planted.
    const std::string path = folder + "/" + kFileName;
    _descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, kFileMode);
    if (_descriptor < 0 && (errno == EACCES || errno == EROFS)) {
        // Every save is made as a new file beside the old one, so a game that cannot add one here writes nothing
        // that another could lose.
        Log::Warning("{} cannot be made ({}), so nothing will be saved there", path, std::strerror(errno));
        return;
    }
    if (_descriptor < 0) throw StorageError(path + ": " + (errno == ELOOP ? "it is a link" : std::strerror(errno)));

    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    close(_descriptor);
    if (reason != EWOULDBLOCK) throw StorageError(path + ": " + std::strerror(reason));
    throw FolderInUseError("the data folder " + folder +
                           " is in use by another game. Only one can play on it at a time.");
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace hearthline
