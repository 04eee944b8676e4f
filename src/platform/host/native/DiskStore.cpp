#include "platform/host/native/DiskStore.h"

#include "platform/storage/WriteQueue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace hearthline {

namespace {

constexpr mode_t kFileMode = 0644;
constexpr size_t kChunkBytes = 16384;

[[noreturn]] void Fail(const std::string& path) {
    throw StorageError(path + ": " + (errno == ELOOP ? "it is a link" : std::strerror(errno)));
}

class OpenFile {
public:
    // Without O_NONBLOCK, a pipe in a file's place would hang the game. The folder may be a link of the user's,
    // but what is in it is the game's own: a link there was planted, and is followed nowhere.
    OpenFile(const std::string& path, int flags)
        : _path(path),
          _descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | ((flags & O_DIRECTORY) != 0 ? 0 : O_NOFOLLOW),
                           kFileMode)) {
        if (_descriptor < 0) Fail(_path);
        // A second name for the file is as much a planted link as a symbolic one: what is written would reach
        // the other file too.
        struct stat status {};
        if ((flags & O_ACCMODE) != O_RDONLY && (fstat(_descriptor, &status) != 0 || status.st_nlink > 1)) {
            close(_descriptor);
            throw StorageError(_path + ": it is a link");
        }
    }

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    /// A device or a pipe in a file's place could be read without end.
    size_t RegularSize() const {
        struct stat status {};
        if (fstat(_descriptor, &status) != 0) Fail(_path);
        if (!S_ISREG(status.st_mode)) throw StorageError(_path + ": it is not a regular file");
        return static_cast<size_t>(status.st_size);
    }

    std::string ReadAll() const {
        if (RegularSize() > FileStore::kMostBytes) throw StorageError(_path + ": it is too large");

        std::string text;
        std::array<char, kChunkBytes> chunk;
        while (const ssize_t count = read(_descriptor, chunk.data(), chunk.size())) {
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) Fail(_path);
            // It may grow while it is read.
            if (text.size() + static_cast<size_t>(count) > FileStore::kMostBytes)
                throw StorageError(_path + ": it is too large");
            text.append(chunk.data(), static_cast<size_t>(count));
        }
        return text;
    }

    void WriteAll(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t count = write(_descriptor, text.data(), text.size());
            if (count >= 0)
                text.remove_prefix(static_cast<size_t>(count));
            else if (errno != EINTR)
                Fail(_path);
        }
    }

    /// Some file systems cannot sync and say so with EINVAL, which is no reason to lose the save.
    void Sync() const {
        if (fsync(_descriptor) != 0 && errno != EINVAL) Fail(_path);
    }

    bool Truncate(size_t size) const { return ftruncate(_descriptor, static_cast<off_t>(size)) == 0; }

private:
    std::string _path;
    int _descriptor;
};

}  // namespace

DiskStore::DiskStore(std::string folder, Durability durability) : durability(durability), _folder(std::move(folder)) {
    writesInBackground = durability == Durability::Synced;
    // A file that reaches the system's limit on its size must fail its write as on a full disk, where the
    // signal's default would end the game.
    std::signal(SIGXFSZ, SIG_IGN);
}

std::optional<size_t> DiskStore::Size(const std::string& name) {
    struct stat status {};
    if (lstat(PathOf(name).c_str(), &status) != 0) return std::nullopt;
    return static_cast<size_t>(status.st_size);
}

std::string DiskStore::Read(const std::string& name) {
    return OpenFile(PathOf(name), O_RDONLY).ReadAll();
}

void DiskStore::Write(const std::string& name, std::string_view text) {
    MakeFolder();
    const std::string draft = name + ".tmp";
    try {
        // Made afresh, since whatever has the draft's name is left over from a process that was cut off, or planted.
        ClearPlace(draft);
        const OpenFile file(PathOf(draft), O_WRONLY | O_CREAT | O_EXCL);
        file.WriteAll(text);
        if (durability == Durability::Synced) file.Sync();
        Rename(draft, name);
    } catch (const StorageError&) {
        unlink(PathOf(draft).c_str());
        throw;
    }
}

void DiskStore::Append(const std::string& name, std::string_view text) {
    MakeFolder();
    // Only a file of the game's own is added to. Whatever else was planted in its place would stop it for good.
    if (HasSecondName(name)) {
        TakeOwnCopy(name);
    } else if (IsBlocked(name)) {
        SetAside(name);
    }
    const OpenFile file(PathOf(name), O_WRONLY | O_CREAT | O_APPEND);
    const size_t sizeBefore = file.RegularSize();
    try {
        file.WriteAll(text);
    } catch (const StorageError&) {
        // What a full disk took of the text would run into the next one. If even this fails, the error is the write's.
        file.Truncate(sizeBefore);
        throw;
    }
}

void DiskStore::Rename(const std::string& name, const std::string& newName) {
    // A link under the new name is replaced itself; its target is never touched.
    if (std::rename(PathOf(name).c_str(), PathOf(newName).c_str()) != 0) {
        // A directory under the new name would refuse every file for good.
        if (errno != EISDIR && errno != ENOTEMPTY && errno != EEXIST) Fail(PathOf(newName));
        SetAside(newName);
        if (std::rename(PathOf(name).c_str(), PathOf(newName).c_str()) != 0) Fail(PathOf(newName));
    }
    if (durability == Durability::Synced) OpenFile(_folder, O_RDONLY | O_DIRECTORY).Sync();
}

void DiskStore::Remove(const std::string& name) {
    if (unlink(PathOf(name).c_str()) != 0 && errno != ENOENT) Fail(PathOf(name));
}

std::optional<size_t> DiskStore::FreeBytes() {
    // What an ordinary user may take, which is less than the disk holds free.
    struct statvfs status {};
    if (statvfs(_folder.c_str(), &status) != 0) return std::nullopt;
    return static_cast<size_t>(status.f_bavail) * status.f_frsize;
}

void DiskStore::ClearPlace(const std::string& name) {
    if (unlink(PathOf(name).c_str()) == 0 || errno == ENOENT) return;
    // A directory is not removed with what it holds, which is none of the game's.
    if (errno != EISDIR && errno != EPERM) Fail(PathOf(name));
    SetAside(name);
}

bool DiskStore::IsBlocked(const std::string& name) const {
    struct stat status {};
    return lstat(PathOf(name).c_str(), &status) == 0 && (!S_ISREG(status.st_mode) || status.st_nlink > 1);
}

bool DiskStore::HasSecondName(const std::string& name) const {
    struct stat status {};
    return lstat(PathOf(name).c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink > 1;
}

void DiskStore::TakeOwnCopy(const std::string& name) {
    try {
        std::string text = Read(name);
        // A line cut short would run into the next one.
        text.erase(text.rfind('\n') + 1);
        Write(name, text);
    } catch (const StorageError&) {
        SetAside(name);
    }
}

void DiskStore::SetAside(const std::string& name) {
    const std::string aside = FreeAsideName(name);
    if (std::rename(PathOf(name).c_str(), PathOf(aside).c_str()) != 0) Fail(PathOf(name));
    WriteQueue::Note(LogLevel::Warning, fmt::format("{} was in the way and was set aside as {}", name, aside));
}

std::string DiskStore::PathOf(const std::string& name) const {
    return _folder + "/" + name;
}

void DiskStore::MakeFolder() const {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error) throw StorageError(_folder + ": " + error.message());
}

}  // namespace hearthline
