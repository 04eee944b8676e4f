#include "platform/storage/SavedFile.h"

#include "platform/core/Log.h"
#include "platform/core/Static.h"
#include "platform/storage/Storage.h"

#include <set>

namespace hearthline {

namespace {

/// Files found unreadable that could not be moved out of the way yet.
Static<std::set<std::string>> awaitingSetAside;

std::string AsideName(const std::string& name, int number) {
    return name + ".unreadable" + (number > 1 ? std::to_string(number) : "");
}

/// Whether the name may now be written to.
bool SetAsideIfUnreadable(const std::string& name) {
    if (awaitingSetAside.count(name) == 0) return true;

    int number = 1;
    while (Storage::Exists(AsideName(name, number))) ++number;
    if (Storage::Exists(name) && !Storage::Rename(name, AsideName(name, number))) return false;

    Log::Warning("{} was set aside as {}", name, AsideName(name, number));
    awaitingSetAside.erase(name);
    return true;
}

/// The file's text if the parser took it.
std::optional<std::string> ParseOrSetAside(const std::string& name, const SavedFile::Parser& parse) {
    if (!Storage::Exists(name)) return std::nullopt;

    if (std::optional<std::string> text = Storage::Read(name)) {
        try {
            parse(*text);
            return text;
        } catch (const std::exception& error) {
            Log::Error("Cannot read {}: {}", name, error.what());
        }
    }
    awaitingSetAside.insert(name);
    SetAsideIfUnreadable(name);
    return std::nullopt;
}

bool WriteSparingUnreadable(const std::string& name, std::string_view text) {
    return SetAsideIfUnreadable(name) && Storage::Write(name, text);
}

}  // namespace

bool SavedFile::HasAnyText() const {
    return Storage::Exists(_name) || Storage::Exists(CopyName());
}

bool SavedFile::Load(const Parser& parse) const {
    // A file that is simply gone was deleted on purpose; one that was set aside still waits for its good copy.
    if (!Storage::Exists(_name) && !Storage::Exists(AsideName(_name, 1))) return false;
    if (ParseOrSetAside(_name, parse)) return true;

    const std::optional<std::string> copy = ParseOrSetAside(CopyName(), parse);
    if (!copy) return false;

    Log::Warning("{} is restored from its previous good copy", _name);
    WriteSparingUnreadable(_name, *copy);
    return true;
}

bool SavedFile::Save(std::string_view text) const {
    if (!SetAsideIfUnreadable(_name)) return false;

    const std::optional<std::string> previous = Storage::Read(_name);
    if (!Storage::Write(_name, text)) return false;

    const std::string_view copy = previous ? std::string_view(*previous) : text;
    if (Storage::Read(CopyName()) != copy) WriteSparingUnreadable(CopyName(), copy);
    return true;
}

bool SavedFile::Replace(std::string_view text) const {
    return WriteSparingUnreadable(CopyName(), text) && WriteSparingUnreadable(_name, text);
}

}  // namespace hearthline
