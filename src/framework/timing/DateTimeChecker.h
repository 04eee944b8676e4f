#pragma once

#include <string>
#include <utility>

namespace hearthline {

/// Remembers in the preferences the day on which something was last done, and the day it began.
class DateTimeChecker {
public:
    explicit DateTimeChecker(std::string key) : _key(std::move(key)) {}

    std::string KeyStartDate() const { return _key + "StartDate"; }
    bool Haskey() const;
    /// The epoch day of the last check; 0 before the first.
    int GetLastDate() const;
    bool IsUnChecked() const;
    /// Marks today as done; the first check also sets the start day.
    void Check() const;
    /// Makes yesterday the day of the last check.
    void Back1Day() const;

    void SetStartDate() const;
    void SetStartDate(int day) const;
    /// Keeps a start day that is there already, unless `forced`.
    void SetCurrentAsStartDate(bool forced = false) const;
    int DaysFromStartDate() const;

private:
    std::string _key;
};

}  // namespace hearthline
