#pragma once

#include "platform/storage/FileStore.h"

namespace hearthline {

/// Whether a written file must outlast a power cut or only the process.
enum class Durability { Synced, Cached };

/// Keeps the player's files in a folder, which is made at the first write.
class DiskStore : public FileStore {
public:
    /// A synced store writes in the background.
    DiskStore(std::string folder, Durability durability);

    Durability durability;

    const std::string& Folder() const { return _folder; }

    std::optional<size_t> Size(const std::string& name) override;
    std::string Read(const std::string& name) override;
    void Write(const std::string& name, std::string_view text) override;
    void Append(const std::string& name, std::string_view text) override;
    void Rename(const std::string& name, const std::string& newName) override;
    void Remove(const std::string& name) override;
    std::optional<size_t> FreeBytes() override;

private:
    std::string PathOf(const std::string& name) const;
    /// Removes what has the name, or sets it aside if it cannot be removed.
    void ClearPlace(const std::string& name);
    /// Whether something other than a file of the game's own, with no other name, stands under the name.
    bool IsBlocked(const std::string& name) const;
    /// Whether a regular file under the name has another one too, as a snapshot of the folder made of hard links
    /// gives each file.
    bool HasSecondName(const std::string& name) const;
    /// Puts the whole lines of such a file into one of its own under the name, which leaves the other name's as it
    /// was; what cannot be copied is set aside.
    void TakeOwnCopy(const std::string& name);
    void SetAside(const std::string& name);
    void MakeFolder() const;

    std::string _folder;
};

}  // namespace hearthline
