#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace hearthline {

/// A file of the player's that must survive anything. Its previous good text is kept as "<name>.bak", and a text
/// that cannot be read is set aside as "<name>.unreadable", never overwritten. It is only a name, so make one
/// wherever it is needed. Its writes go through the `WriteQueue`, and until they are done it reads as the newest text
/// queued, so that the frame never waits for the disk.
class SavedFile {
public:
    /// Throws for a text that is no good, and must then leave nothing half read behind.
    using Parser = std::function<void(const std::string& text)>;
    /// Told on the frame thread whether the text, or a later one that took its place, was written.
    using Done = std::function<void(bool written)>;

    explicit SavedFile(std::string name) : _name(std::move(name)) {}

    /// Whether a text is queued for the file, or the file or its good copy exists.
    bool HasAnyText() const;

    /// Parses the newest text queued for the file, or else the file, or its good copy if the file is unreadable.
    /// False when none gave anything.
    bool Load(const Parser& parse) const;

    /// A failed write is logged, leaves the old file whole and is reported as not written.
    void Save(std::string text, Done done = {}) const;
    /// Saves a text that makes all earlier ones worthless, so that none of them can come back as the good copy.
    void Replace(std::string text, Done done = {}) const;

private:
    std::string CopyName() const { return _name + ".bak"; }
    bool LoadQueued(const Parser& parse) const;

    std::string _name;
};

}  // namespace hearthline
