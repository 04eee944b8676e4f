#pragma once

#include "platform/diagnostics/ImmediateGui.h"
#include "platform/diagnostics/Profiler.h"

#include <string>

namespace hearthline {

namespace GetAvailableProfilerStats {

/// Lists every counter in the log and in the file "AvailableStats.txt".
void EnumerateProfilerStats();

}  // namespace GetAvailableProfilerStats

/// Shows the frame time, the memory in use and the draw calls.
class ProfilerController : public ImmediateGui {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void OnGui() override;

    std::string statsText;
    ProfilerRecorder systemMemoryRecorder;
    ProfilerRecorder gcMemoryRecorder;
    ProfilerRecorder mainThreadTimeRecorder;
    ProfilerRecorder drawCallsCountRecorder;

    DESCRIBE(ProfilerController, ImmediateGui)
};

}  // namespace hearthline
