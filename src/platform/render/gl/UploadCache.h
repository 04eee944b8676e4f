#pragma once

#include "platform/render/Revision.h"

#include <memory>
#include <unordered_map>

namespace hearthline {

/// Keeps one up-to-date `Copy` on the GPU for each piece of content that has been drawn and still exists.
template <class Copy>
class UploadCache {
public:
    template <class Content>
    const Copy& Get(const Content& content) {
        const std::shared_ptr<int>& revision = content.GetRevision().Number();
        Entry& entry = _entries[revision.get()];
        if (entry.uploaded != *revision) {
            entry.revision = revision;
            entry.copy.Upload(content);
            entry.uploaded = *revision;
            ++_uploads;
        }
        return entry.copy;
    }

    /// Since the cache was made.
    int Uploads() const { return _uploads; }

    void DropOrphans() {
        std::erase_if(_entries, [](const auto& item) { return item.second.revision.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<int> revision;
        int uploaded = -1;
        Copy copy;
    };

    std::unordered_map<const int*, Entry> _entries;
    int _uploads = 0;
};

}  // namespace hearthline
