/*
 * A FileStore over a map from name to content, which is public so that its owner can clear it
 * between uses.
 */
#pragma once

#include "platform/storage/FileStore.h"

#include <map>

namespace hearthline {

/// Files that never reach a disk.
class MemoryStore : public FileStore {
public:
    std::map<std::string, std::string> texts;

    std::optional<size_t> Size(const std::string& name) override {
        const auto found = texts.find(name);
        return found == texts.end() ? std::nullopt : std::optional(found->second.size());
    }

    std::string Read(const std::string& name) override {
        // Checked first, because the subscript below would otherwise create an empty file.
        if (!texts.contains(name)) throw StorageError("there is no such file");
        return texts[name];
    }

    void Rename(const std::string& name, const std::string& newName) override {
        // Reading comes first, so a missing source throws before the target is touched.
        Write(newName, Read(name));
        Remove(name);
    }

    void Write(const std::string& name, std::string_view text) override { texts[name] = text; }
    // The subscript makes an absent file empty, so appending also creates it.
    void Append(const std::string& name, std::string_view text) override { texts[name] += text; }
    void Remove(const std::string& name) override { texts.erase(name); }
};

}  // namespace hearthline
