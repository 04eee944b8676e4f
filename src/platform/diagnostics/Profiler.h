#pragma once

#include "platform/reactive/Subscription.h"
#include "platform/reflect/Enum.h"

#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

namespace hearthline {

ENUM(ProfilerCategory, Memory, Internal, Render);
ENUM(ProfilerUnit, Bytes, Nanoseconds, Count);

/// Something that the program measures about itself.
struct ProfilerCounter {
    ProfilerCategory category;
    std::string_view name;
    ProfilerUnit unit;
    std::int64_t (*read)();
};

namespace Profiler {

const std::vector<ProfilerCounter>& Counters();

void ReportDrawCalls(int count);

/// Measures its own life as the frame's work.
class FrameTimer {
public:
    FrameTimer() = default;
    ~FrameTimer();
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace Profiler

/// Keeps the latest values of one counter, read once a frame.
class ProfilerRecorder {
public:
    ProfilerRecorder() = default;
    ProfilerRecorder(const ProfilerRecorder&) = delete;
    ProfilerRecorder& operator=(const ProfilerRecorder&) = delete;

    /// A counter that does not exist leaves it without capacity.
    void Start(ProfilerCategory category, std::string_view name, int capacity = 1);
    void Release();

    int Capacity() const { return _capacity; }
    /// Oldest first.
    const std::vector<std::int64_t>& Samples() const { return _samples; }
    std::int64_t LastValue() const { return _samples.empty() ? 0 : _samples.back(); }

private:
    void Record(std::int64_t value);

    int _capacity = 0;
    std::vector<std::int64_t> _samples;
    CompositeSubscription _recording;
};

}  // namespace hearthline
