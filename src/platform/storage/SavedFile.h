#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace hearthline {

/// A file of the player's that must survive anything. Its previous good text is kept as "<name>.bak", and a text
/// that cannot be read is set aside as "<name>.unreadable", never overwritten. It is only a name, so make one
/// wherever it is needed.
class SavedFile {
public:
    /// Throws for a text that is no good, and must then leave nothing half read behind.
    using Parser = std::function<void(const std::string& text)>;

    explicit SavedFile(std::string name) : _name(std::move(name)) {}

    /// Whether the file or its good copy exists.
    bool HasAnyText() const;

    /// Parses the file, or its good copy if the file is unreadable. False when neither gave anything.
    bool Load(const Parser& parse) const;

    /// False when the write failed, which is logged and leaves the old file whole.
    bool Save(std::string_view text) const;
    /// Saves a text that makes all earlier ones worthless, so that none of them can come back as the good copy.
    bool Replace(std::string_view text) const;

private:
    std::string CopyName() const { return _name + ".bak"; }

    std::string _name;
};

}  // namespace hearthline
