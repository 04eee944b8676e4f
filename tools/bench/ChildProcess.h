#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace hearthline {

/// Another program, spoken to in lines. Its log is dropped.
class ChildProcess {
public:
    /// The program's path, or a name to look for on the search path, and its arguments.
    explicit ChildProcess(std::vector<std::string> words);
    /// Ends its input, and waits for it to end.
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void WriteLine(const std::string& line) const;
    /// Throws if the program ends first.
    std::string ReadLine() const;
    double ResidentMegabytes() const;

private:
    pid_t _id = 0;
    int _socket = -1;
};

}  // namespace hearthline
