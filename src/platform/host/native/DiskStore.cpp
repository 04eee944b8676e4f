#include "platform/host/native/DiskStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace hearthline {

namespace {

constexpr mode_t kFileMode = 0644;
constexpr size_t kChunkBytes = 16384;

[[noreturn]] void Fail(const std::string& path) {
    throw StorageError(path + ": " + std::strerror(errno));
}

class OpenFile {
public:
    // Without O_NONBLOCK, a pipe in a file's place would hang the game.
    OpenFile(const std::string& path, int flags)
        : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kFileMode)) {
        if (_descriptor < 0) Fail(_path);
    }

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() const {
        std::string text;
        std::array<char, kChunkBytes> chunk;
        while (const ssize_t count = read(_descriptor, chunk.data(), chunk.size())) {
            if (count > 0)
                text.append(chunk.data(), static_cast<size_t>(count));
            else if (errno != EINTR)
                Fail(_path);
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

private:
    std::string _path;
    int _descriptor;
};

}  // namespace

DiskStore::DiskStore(std::string folder, Durability durability) : _folder(std::move(folder)), _durability(durability) {}

std::optional<size_t> DiskStore::Size(const std::string& name) {
    struct stat status {};
    if (stat(PathOf(name).c_str(), &status) != 0) return std::nullopt;
    return static_cast<size_t>(status.st_size);
}

std::string DiskStore::Read(const std::string& name) {
    return OpenFile(PathOf(name), O_RDONLY).ReadAll();
}

void DiskStore::Write(const std::string& name, std::string_view text) {
    MakeFolder();
    const std::string draft = name + ".tmp";
    try {
        const OpenFile file(PathOf(draft), O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(text);
        if (_durability == Durability::Synced) file.Sync();
        Rename(draft, name);
    } catch (const StorageError&) {
        unlink(PathOf(draft).c_str());
        throw;
    }
}

void DiskStore::Append(const std::string& name, std::string_view text) {
    MakeFolder();
    const size_t sizeBefore = Size(name).value_or(0);
    const OpenFile file(PathOf(name), O_WRONLY | O_CREAT | O_APPEND);
    try {
        file.WriteAll(text);
    } catch (const StorageError&) {
        // What a full disk took of the text would run into the next one.
        std::error_code ignored;
        std::filesystem::resize_file(PathOf(name), sizeBefore, ignored);
        throw;
    }
}

void DiskStore::Rename(const std::string& name, const std::string& newName) {
    if (std::rename(PathOf(name).c_str(), PathOf(newName).c_str()) != 0) Fail(PathOf(newName));
    if (_durability == Durability::Synced) OpenFile(_folder, O_RDONLY | O_DIRECTORY).Sync();
}

void DiskStore::Remove(const std::string& name) {
    if (unlink(PathOf(name).c_str()) != 0 && errno != ENOENT) Fail(PathOf(name));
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
