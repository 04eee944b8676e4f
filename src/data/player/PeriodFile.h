#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace hearthline {

/// The file of a record that lasts for one numbered period, a day or a week, together with the
/// preference that says which period the file belongs to.
class PeriodFile {
public:
    PeriodFile(const char* fileName, const char* markerKey, int period);

    int Period() const { return _period; }
    /// Whether no file of this period exists.
    bool IsNewPeriod() const;

    /// Hands the file to `parse` if it belongs to this period; otherwise puts `newText` in its place.
    void Open(const std::function<void(std::string_view)>& parse, const std::string& newText) const;
    void Write(const std::string& text) const;

private:
    bool IsMarked() const;
    void BeginPeriod(const std::string& text) const;

    const char* _fileName;
    const char* _markerKey;
    int _period;
};

}  // namespace hearthline
