#include "platform/host/headless/HeadlessStore.h"

#include <cstdlib>
#include <filesystem>

namespace hearthline {

namespace {

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "hearthline-XXXXXX";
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
    DiskStore::Write(name, text);
}

void HeadlessStore::Append(const std::string& name, std::string_view text) {
    CheckWritable();
    DiskStore::Append(name, text);
}

void HeadlessStore::Rename(const std::string& name, const std::string& newName) {
    CheckWritable();
    DiskStore::Rename(name, newName);
}

void HeadlessStore::RemoveIfTemporary() const {
    std::error_code ignored;
    if (_isTemporary) std::filesystem::remove_all(Folder(), ignored);
}

void HeadlessStore::CheckWritable() const {
    if (failWrites) throw StorageError("the folder takes no writes");
}

}  // namespace hearthline
