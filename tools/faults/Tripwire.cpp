/*
 * Ends the process by a kernel timer or at a counted file change. InFileChange sets a countdown
 * that the write and rename wrappers share; the call that finds it at zero carries out some, all
 * or none of its change and then raises SIGKILL.
 */
#include "faults/Tripwire.h"

#include "platform/core/Errors.h"

#include <unistd.h>

#include <cmath>
#include <csignal>
#include <ctime>

namespace {

/// Negative while no wire is laid.
int changesLeft = -1;
std::uint64_t tripChance = 0;

bool Trips() {
    // With 2 laid, two calls pass and the third trips. The first test keeps a negative count from
    // falling further.
    return changesLeft >= 0 && changesLeft-- == 0;
}

}  // namespace

// The linker sends the program's calls to the wrappers, and gives them these names.
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" {

ssize_t __real_write(int descriptor, const void* bytes, size_t count);
int __real_rename(const char* name, const char* newName);

ssize_t __wrap_write(int descriptor, const void* bytes, size_t count) {
    if (!Trips()) return __real_write(descriptor, bytes, count);

    // The remainder runs from 0 to count: for 10 bytes and a chance of 25, 25 % 11 writes 3.
    __real_write(descriptor, bytes, tripChance % (count + 1));
    return raise(SIGKILL);
}

int __wrap_rename(const char* name, const char* newName) {
    if (!Trips()) return __real_rename(name, newName);

    if (tripChance % 2 == 0) __real_rename(name, newName);
    return raise(SIGKILL);
}
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

namespace hearthline::Tripwire {

namespace {

void KillAfter(clockid_t clock, double seconds) {
    constexpr long kNanoseconds = 1'000'000'000;
    // A timer set to zero is disarmed, so the extra nanosecond lets a delay of 0 still kill.
    const long due = 1 + std::lround(seconds * kNanoseconds);

    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const itimerspec once{.it_value = {due / kNanoseconds, due % kNanoseconds}};

    timer_t timer{};
    if (timer_create(clock, &event, &timer) != 0 || timer_settime(timer, 0, &once, nullptr) != 0) {
        throw Error("cannot set a timer");
    }
}

}  // namespace

void AfterComputing(double seconds) {
    KillAfter(CLOCK_PROCESS_CPUTIME_ID, seconds);
}

void AfterWaiting(double seconds) {
    KillAfter(CLOCK_MONOTONIC, seconds);
}

void InFileChange(int changesBefore, std::uint64_t chance) {
    changesLeft = changesBefore;
    tripChance = chance;
}

}  // namespace hearthline::Tripwire
