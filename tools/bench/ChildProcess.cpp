/*
 * Starts a program whose standard input and output are both one end of a socket pair, so a single
 * descriptor here carries lines both ways. The constructor spawns it, and WriteLine and ReadLine
 * exchange text with it. The destructor ends its input first and then waits, so it blocks until
 * the program exits.
 */
#include "bench/ChildProcess.h"

#include "platform/core/Errors.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>

namespace hearthline {

ChildProcess::ChildProcess(std::vector<std::string> words) {
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    // The copies that dup2 makes lose the close-on-exec flag, so the child keeps just its standard
    // streams.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) throw Error("no socket can be made");
    _socket = ends[0];

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failure = posix_spawnp(&_id, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // Were this copy left open, ReadLine would wait forever once the program has ended.
    close(ends[1]);

    if (failure == 0) return;
    // The destructor does not run when the constructor throws.
    close(_socket);
    throw Error(words[0] + " cannot be started");
}

ChildProcess::~ChildProcess() {
    shutdown(_socket, SHUT_WR);
    waitpid(_id, nullptr, 0);
    close(_socket);
}

void ChildProcess::WriteLine(const std::string& line) const {
    const std::string text = line + '\n';
    if (send(_socket, text.data(), text.size(), MSG_NOSIGNAL) < 0) throw Error("the program ended before " + line);
}

std::string ChildProcess::ReadLine() const {
    std::string line;
    // Single bytes, so that nothing after the newline is taken from the next call.
    for (char next = 0; read(_socket, &next, 1) == 1; line += next) {
        if (next == '\n') return line;
    }
    throw Error("the program ended without an answer");
}

double ChildProcess::ResidentMegabytes() const {
    constexpr double kBytesPerMegabyte = 1e6;

    long totalPages = 0;
    long residentPages = 0;
    std::ifstream sizes(fmt::format("/proc/{}/statm", _id));
    if (!(sizes >> totalPages >> residentPages)) throw Error("the program's memory cannot be read");
    // At 4096 bytes a page, 25,000 pages give 102.4.
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

}  // namespace hearthline
