/*
 * Reaches files by name through the store that fits the calling thread: the one its queued work
 * was given, or else the host's. Reads and changes turn a `StorageError` into a log line and an
 * empty or false result, so callers check the result instead of catching.
 */
#include "platform/storage/Storage.h"

#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/WriteQueue.h"

namespace hearthline::Storage {

namespace {

// Work on the writer's thread thus uses the store it was submitted with, and does not ask the host
// from there.
FileStore& Files() {
    FileStore* atWork = WriteQueue::StoreAtWork();
    return atWork ? *atWork : Host::Current().Files();
}

template <class Operation>
bool Attempt(std::string_view verb, const std::string& name, Operation operation) {
    try {
        operation();
        return true;
    } catch (const StorageError& error) {
        // Goes through the queue's `Note`, since on the writer's thread the line must be held for
        // the frame thread to log.
        WriteQueue::Note(LogLevel::Error, fmt::format("Cannot {} {}: {}", verb, name, error.what()));
        return false;
    }
}

}  // namespace

bool Exists(const std::string& name) {
    return Files().Size(name).has_value();
}

size_t Size(const std::string& name) {
    return Files().Size(name).value_or(0);
}

std::optional<std::string> Read(const std::string& name) {
    const std::optional<size_t> size = Files().Size(name);
    if (!size) return std::nullopt;

    std::optional<std::string> text;
    Attempt("read", name, [&] {
        // Checked before reading, so that an oversized file is not brought into memory. `Attempt`
        // catches the throw and the result stays empty.
        if (*size > FileStore::kMostBytes) throw StorageError("it is too large");
        text = Files().Read(name);
    });
    return text;
}

bool Write(const std::string& name, std::string_view text) {
    return Attempt("write", name, [&] { Files().Write(name, text); });
}

bool Append(const std::string& name, std::string_view text) {
    return Attempt("write", name, [&] { Files().Append(name, text); });
}

bool Rename(const std::string& name, const std::string& newName) {
    return Attempt("rename", name, [&] { Files().Rename(name, newName); });
}

bool Remove(const std::string& name) {
    return Attempt("remove", name, [&] { Files().Remove(name); });
}

std::string FreeAsideName(const std::string& name) {
    return Files().FreeAsideName(name);
}

std::optional<size_t> FreeBytes() {
    return Files().FreeBytes();
}

}  // namespace hearthline::Storage
