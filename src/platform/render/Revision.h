#pragma once

#include <memory>

namespace hearthline {

/// Identifies some content and counts its changes, so that an uploaded copy can tell when it is stale or orphaned.
class Revision {
public:
    Revision() = default;
    ~Revision() = default;

    /// A copy of the content is new content.
    Revision(const Revision&) {}

    Revision& operator=(const Revision&) {
        Advance();
        return *this;
    }

    void Advance() { ++*_number; }

    /// The count of changes; its address is the identity, and it expires with the content.
    const std::shared_ptr<int>& Number() const { return _number; }

private:
    std::shared_ptr<int> _number = std::make_shared<int>(0);
};

}  // namespace hearthline
