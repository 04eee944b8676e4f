/*
 * Gives a host its default local time and random seed, taken from the system's clock and random
 * device.
 */
#include "platform/host/Host.h"

#include <chrono>
#include <ctime>
#include <random>

namespace hearthline {

DateTime Host::LocalNow() const {
    using Clock = std::chrono::system_clock;
    const Clock::time_point now = Clock::now();
    const std::time_t wholeSeconds = Clock::to_time_t(now);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);

    // The whole seconds serve only to find the zone's offset, 3600 at UTC+1; the fraction comes
    // from here.
    const double sinceEpoch = std::chrono::duration<double>(now.time_since_epoch()).count();
    return DateTime::Epoch().AddSeconds(sinceEpoch + static_cast<double>(local.tm_gmtoff));
}

std::uint64_t Host::RandomSeed() const {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace hearthline
