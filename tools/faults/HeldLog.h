#pragma once

#include <deque>
#include <string>

namespace hearthline {

/// Takes the log's lines while it lives, and keeps the last of them. One made within another's life takes its place
/// for that time.
class HeldLog {
public:
    HeldLog();
    ~HeldLog();
    HeldLog(const HeldLog&) = delete;
    HeldLog& operator=(const HeldLog&) = delete;

    /// Whether there has been a warning or an error.
    bool HasComplaint() const { return !_complaints.empty(); }
    /// The last warnings and errors, and then the last other lines.
    std::string LastLines() const;

private:
    void Listen();

    HeldLog* _outer;
    std::deque<std::string> _complaints;
    std::deque<std::string> _news;
};

}  // namespace hearthline
