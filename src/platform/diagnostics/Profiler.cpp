/*
 * Offers a fixed table of counters, each with a plain function that reads its current value.
 * FrameTimer and ReportDrawCalls store the values behind two of them, while the memory counters
 * measure afresh on each read. A recorder looks its counter up by category and name, then samples
 * it through a per-frame subscription.
 */
#include "platform/diagnostics/Profiler.h"

#include "platform/core/Errors.h"
#include "platform/core/Static.h"
#include "platform/reactive/Timers.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace hearthline {
namespace {

Static<std::int64_t> frameNanoseconds;
Static<std::int64_t> drawCalls;

/// What the allocator has taken from the system.
std::int64_t ReservedBytes() {
#ifdef __GLIBC__
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.arena + heap.hblkhd);
#else
    return static_cast<std::int64_t>(mallinfo().arena);
#endif
}

/// The resident size, where the system tells it.
std::int64_t UsedBytes() {
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    // The first two fields of statm are page counts, so 5000 resident pages of 4096 bytes give
    // 20480000. If the file cannot be read, the count stays 0 and the allocator's figure is used.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages > 0 ? residentPages * sysconf(_SC_PAGESIZE) : ReservedBytes();
}

}  // namespace

const std::vector<ProfilerCounter>& Profiler::Counters() {
    static const std::vector<ProfilerCounter> counters = {
        {ProfilerCategory::Memory, "System Used Memory", ProfilerUnit::Bytes, UsedBytes},
        {ProfilerCategory::Memory, "GC Reserved Memory", ProfilerUnit::Bytes, ReservedBytes},
        {ProfilerCategory::Internal, "Main Thread", ProfilerUnit::Nanoseconds, [] { return frameNanoseconds.Value(); }},
        {ProfilerCategory::Render, "Draw Calls Count", ProfilerUnit::Count, [] { return drawCalls.Value(); }},
    };
    return counters;
}

void Profiler::ReportDrawCalls(int count) {
    drawCalls = count;
}

Profiler::FrameTimer::~FrameTimer() {
    // Stored only when the timer ends, so a read during a frame gives the time of the last
    // finished one.
    frameNanoseconds = std::chrono::nanoseconds(std::chrono::steady_clock::now() - _start).count();
}

void ProfilerRecorder::Start(ProfilerCategory category, std::string_view name, int capacity) {
    // Ends the earlier recording first, so a restart never mixes the samples of two counters, and
    // an unknown name leaves the capacity at 0.
    Release();
    for (const ProfilerCounter& counter : Profiler::Counters()) {
        if (counter.category != category || counter.name != name) continue;

        _capacity = capacity;
        Timers::EveryFrame().Subscribe([this, read = counter.read] { Record(read()); }).AddTo(_recording);
    }
}

void ProfilerRecorder::Release() {
    _recording.Clear();
    _samples.clear();
    _capacity = 0;
}

void ProfilerRecorder::Record(std::int64_t value) {
    _samples.push_back(value);
    // With capacity 3, adding 4 to the samples 1, 2, 3 leaves 2, 3, 4.
    if (SizeOf(_samples) > _capacity) _samples.erase(_samples.begin());
}

}  // namespace hearthline
