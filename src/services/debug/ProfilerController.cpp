/*
 * Records a few profiler counters while the component is enabled and shows them as text. OnEnable
 * starts the recorders and also lists the available counters, Update rebuilds the text from the
 * recorders, and OnGui draws the text as it stands. OnDisable releases each recorder that OnEnable
 * started, so the two must be kept in step.
 */
#include "services/debug/ProfilerController.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "services/debug/FileManager.h"

#include <algorithm>
#include <numeric>

namespace hearthline {
namespace {

constexpr int kFrameSamples = 15;
constexpr double kMillisecondsPerNanosecond = 1e-6;
// 1 << 20 is 1,048,576, so 268,435,456 bytes are shown as 256 MB.
constexpr std::int64_t kBytesPerMegabyte = 1 << 20;
constexpr Rect kArea{10, 30, 250, 65};
constexpr GuiStyle kStyle{.fontSize = 12};

struct StatInfo {
    std::string Cat;
    std::string Name;
    std::string Unit;

    // Compares names only within the same category, so sorting keeps the counters of a category
    // together.
    bool operator<(const StatInfo& other) const { return Cat != other.Cat ? Cat < other.Cat : Name < other.Name; }
};

double Average(const ProfilerRecorder& recorder) {
    // A recorder without capacity gives 0 instead of a division by zero.
    if (recorder.Capacity() == 0) return 0;
    // The start value 0.0 makes the sum a double; with a plain 0 it would be cut to an int after
    // each sample.
    return std::accumulate(recorder.Samples().begin(), recorder.Samples().end(), 0.0) / recorder.Capacity();
}

}  // namespace

void GetAvailableProfilerStats::EnumerateProfilerStats() {
    std::vector<StatInfo> stats;
    for (const ProfilerCounter& counter : Profiler::Counters()) {
        stats.push_back({EnumName(counter.category), std::string(counter.name), EnumName(counter.unit)});
    }
    std::sort(stats.begin(), stats.end());

    std::string text = "Available stats:\n";
    for (const StatInfo& stat : stats) text += Format("{0}\t\t - {1}\t\t - {2}\n", stat.Cat, stat.Name, stat.Unit);

    FileManager::WriteToFile("AvailableStats.txt", text);
    Log::Info(text);
}

void ProfilerController::OnEnable() {
    systemMemoryRecorder.Start(ProfilerCategory::Memory, "System Used Memory");
    gcMemoryRecorder.Start(ProfilerCategory::Memory, "GC Reserved Memory");
    // This recorder gets room for several samples because its average is shown; the others are
    // read through their last value.
    mainThreadTimeRecorder.Start(ProfilerCategory::Internal, "Main Thread", kFrameSamples);
    drawCallsCountRecorder.Start(ProfilerCategory::Render, "Draw Calls Count");
    GetAvailableProfilerStats::EnumerateProfilerStats();
}

void ProfilerController::OnDisable() {
    ImmediateGui::OnDisable();
    systemMemoryRecorder.Release();
    gcMemoryRecorder.Release();
    mainThreadTimeRecorder.Release();
    drawCallsCountRecorder.Release();
}

void ProfilerController::Update() {
    // The samples are in nanoseconds: 16,600,000 * 1e-6 gives 16.6 ms.
    statsText = Format("Frame Time: {0:F1} ms\n", Average(mainThreadTimeRecorder) * kMillisecondsPerNanosecond);
    statsText += Format("GC Memory: {0} MB\n", gcMemoryRecorder.LastValue() / kBytesPerMegabyte);
    statsText += Format("System Memory: {0} MB\n", systemMemoryRecorder.LastValue() / kBytesPerMegabyte);
    statsText += Format("Draw Calls: {0}", drawCallsCountRecorder.LastValue());
}

void ProfilerController::OnGui() {
    DrawTextArea(kArea, statsText, kStyle);
}

}  // namespace hearthline
