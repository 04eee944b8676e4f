/*
 * Wraps a disk store so that its writes can fail, take time or run out of room on demand. A write
 * first checks whether writing is allowed, then takes its room from the budget, and gives it back
 * if the disk reports an error. The budget is guarded by a mutex and the other two switches are
 * atomic, so they can be changed while another thread writes.
 */
#include "platform/host/headless/HeadlessStore.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace hearthline {

namespace {

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "hearthline-XXXXXX";
    // The six X are replaced in place by mkdtemp, so afterwards `path` names the folder that was
    // made.
    if (!mkdtemp(path.data())) throw StorageError("cannot make the folder " + path);
    return path;
}

}  // namespace

HeadlessStore::HeadlessStore(const std::string& folder)
    : DiskStore(folder.empty() ? MakeTemporaryFolder() : folder, Durability::Cached), _isTemporary(folder.empty()) {}

HeadlessStore::~HeadlessStore() {
    RemoveIfTemporary();
}

void HeadlessStore::Write(const std::string& name, std::string_view text) {
    CheckWritable();
    // The draft is made beside the old file, which gives its room back only once it is replaced.
    const size_t oldSize = Size(name).value_or(0);
    // With 100 bytes free, replacing 30 bytes by 50 goes down to 50 and ends at 80. A text of 110
    // bytes fails here, although the old file's room would have been enough to make up for it.
    TakeRoom(text.size());
    Sync();
    try {
        DiskStore::Write(name, text);
    } catch (const StorageError&) {
        GiveRoom(text.size());
        throw;
    }
    GiveRoom(oldSize);
}

void HeadlessStore::Append(const std::string& name, std::string_view text) {
    CheckWritable();
    // This stands outside the try block: if it throws, nothing was taken and nothing may be given
    // back.
    TakeRoom(text.size());
    try {
        DiskStore::Append(name, text);
    } catch (const StorageError&) {
        GiveRoom(text.size());
        throw;
    }
}

void HeadlessStore::Rename(const std::string& name, const std::string& newName) {
    CheckWritable();
    Sync();
    DiskStore::Rename(name, newName);
}

std::optional<size_t> HeadlessStore::FreeBytes() {
    {
        const std::lock_guard lock(_roomMutex);
        // Returned under the lock as a copy; the inner block ends the lock before the disk is
        // asked.
        if (_freeBytes) return _freeBytes;
    }
    return DiskStore::FreeBytes();
}

void HeadlessStore::SetFreeBytes(std::optional<size_t> bytes) {
    const std::lock_guard lock(_roomMutex);
    _freeBytes = bytes;
}

void HeadlessStore::RemoveIfTemporary() const {
    std::error_code ignored;
    // Errors go into `ignored` because the destructor calls this and must not throw.
    if (_isTemporary) std::filesystem::remove_all(Folder(), ignored);
}

void HeadlessStore::CheckWritable() const {
    if (failWrites) throw StorageError("the folder takes no writes");
}

void HeadlessStore::Sync() const {
    constexpr auto kStep = std::chrono::milliseconds(1);
    const auto start = std::chrono::steady_clock::now();
    // The limit is read again after each short sleep, so lowering it ends the wait. At 0 there is
    // no sleep at all.
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < syncSeconds) {
        std::this_thread::sleep_for(kStep);
    }
}

void HeadlessStore::TakeRoom(size_t bytes) {
    const std::lock_guard lock(_roomMutex);
    if (!_freeBytes) return;
    // Checked before subtracting, as the unsigned count would wrap around below zero. A text that
    // fits exactly is accepted.
    if (bytes > *_freeBytes) throw StorageError("No space left on device");
    *_freeBytes -= bytes;
}

void HeadlessStore::GiveRoom(size_t bytes) {
    const std::lock_guard lock(_roomMutex);
    if (_freeBytes) *_freeBytes += bytes;
}

}  // namespace hearthline
