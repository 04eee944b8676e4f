#include "platform/storage/SavedFile.h"

#include "platform/core/Log.h"
#include "platform/core/Static.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Storage.h"
#include "platform/storage/WriteQueue.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace hearthline {

namespace {

/// Files found unreadable that could not be moved out of the way yet. Loading finds them, and the writer's thread
/// sets them aside.
Static<std::set<std::string>> awaitingSetAside;
std::mutex awaitingMutex;

using SharedText = std::shared_ptr<const std::string>;

/// The newest text queued for each file whose writes are not done yet, which a read takes instead of waiting for
/// the disk. Only the frame thread sees it.
struct QueuedText {
    SharedText text;
    int submission = 0;
};
Static<std::map<std::string, QueuedText>> queuedTexts;
Static<int> submissions;

/// A write of the whole text, which the file holds from now on as far as the frame thread can tell.
void SubmitText(const std::string& name, WriteQueue::Merging merging, const SharedText& text,
                std::function<bool()> work, SavedFile::Done done) {
    const int submission = ++submissions;
    queuedTexts[name] = {text, submission};
    WriteQueue::Submit(name, merging, std::move(work), [name, submission, done = std::move(done)](bool written) {
        // A later text may be queued already, or may have taken this one's place.
        const auto queued = queuedTexts.find(name);
        if (queued != queuedTexts.end() && queued->second.submission == submission) queuedTexts.erase(queued);
        if (done) done(written);
    });
}

const std::string* QueuedTextOf(const std::string& name) {
    const auto queued = queuedTexts.find(name);
    return queued == queuedTexts.end() ? nullptr : queued->second.text.get();
}

bool IsAwaitingSetAside(const std::string& name) {
    const std::lock_guard lock(awaitingMutex);
    return awaitingSetAside.count(name) > 0;
}

void MarkForSettingAside(const std::string& name, bool isMarked) {
    const std::lock_guard lock(awaitingMutex);
    if (isMarked) {
        awaitingSetAside.insert(name);
    } else {
        awaitingSetAside.erase(name);
    }
}

/// Whether the name may now be written to.
bool SetAsideIfUnreadable(const std::string& name) {
    if (!IsAwaitingSetAside(name)) return true;

    if (Storage::Exists(name)) {
        const std::string aside = Storage::FreeAsideName(name);
        if (!Storage::Rename(name, aside)) return false;
        WriteQueue::Note(LogLevel::Warning, fmt::format("{} was set aside as {}", name, aside));
    }
    MarkForSettingAside(name, false);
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
    MarkForSettingAside(name, true);
    WriteQueue::Submit(name, WriteQueue::Merging::Never, [name] { return SetAsideIfUnreadable(name); });
    return std::nullopt;
}

bool WriteSparingUnreadable(const std::string& name, std::string_view text) {
    return SetAsideIfUnreadable(name) && Storage::Write(name, text);
}

/// The previous text becomes the good copy.
bool SaveNow(const std::string& name, const std::string& copyName, std::string_view text) {
    if (!SetAsideIfUnreadable(name)) return false;

    const std::optional<std::string> previous = Storage::Read(name);
    if (!Storage::Write(name, text)) return false;

    const std::string_view copy = previous ? std::string_view(*previous) : text;
    if (Storage::Read(copyName) != copy) WriteSparingUnreadable(copyName, copy);
    return true;
}

}  // namespace

bool SavedFile::HasAnyText() const {
    return QueuedTextOf(_name) || Storage::Exists(_name) || Storage::Exists(CopyName());
}

bool SavedFile::Load(const Parser& parse) const {
    if (LoadQueued(parse)) return true;
    // A file that is simply gone was deleted on purpose; one that was set aside still waits for its good copy.
    if (!Storage::Exists(_name) && !Storage::Exists(FileStore::AsideName(_name, 1))) return false;
    if (ParseOrSetAside(_name, parse)) return true;

    const std::optional<std::string> copy = ParseOrSetAside(CopyName(), parse);
    if (!copy) return false;

    Log::Warning("{} is restored from its previous good copy", _name);
    const auto text = std::make_shared<const std::string>(*copy);
    SubmitText(_name, WriteQueue::Merging::Never, text,
               [name = _name, text] { return WriteSparingUnreadable(name, *text); }, {});
    return true;
}

bool SavedFile::LoadQueued(const Parser& parse) const {
    const std::string* text = QueuedTextOf(_name);
    if (!text) return false;

    try {
        parse(*text);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Cannot read the text queued for {}: {}", _name, error.what());
        return false;
    }
}

void SavedFile::Save(std::string text, Done done) const {
    const auto shared = std::make_shared<const std::string>(std::move(text));
    SubmitText(
        _name, WriteQueue::Merging::LastWins, shared,
        [name = _name, copyName = CopyName(), shared] { return SaveNow(name, copyName, *shared); }, std::move(done));
}

void SavedFile::Replace(std::string text, Done done) const {
    const auto shared = std::make_shared<const std::string>(std::move(text));
    // Never merged with a save, which would make the text that it replaces the good copy.
    SubmitText(
        _name, WriteQueue::Merging::Never, shared,
        [name = _name, copyName = CopyName(), shared] {
            return WriteSparingUnreadable(copyName, *shared) && WriteSparingUnreadable(name, *shared);
        },
        std::move(done));
}

}  // namespace hearthline
