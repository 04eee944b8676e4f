#pragma once

#include "platform/host/native/SampleMixer.h"

#include <map>

namespace hearthline {

/// Stands in for a loudspeaker: it notes what is played and, when asked to, keeps the mixed samples.
class SoundRecorder : public SoundOutput {
public:
    /// Set it before the sounds start; they are then mixed into `samples` as the frames pass.
    bool capture = false;
    std::vector<float> samples;

    /// How many times a clip such as "Sounds/ButtonClick" has been started.
    int Starts(const std::string& clipName) const;
    /// The name of the clip that is looping; empty when none is.
    std::string Looping() const;
    /// The volume at which the clip was last started or to which its loop was last set.
    float VolumeOf(const std::string& clipName) const;

    void Start(const Voice& voice) override;
    void SetVolume(int id, float volume) override;
    void Stop(int id) override;

    void Advance(double seconds);

private:
    struct ClipNotes {
        int starts = 0;
        float volume = 0;
    };

    std::map<std::string, ClipNotes> _clips;
    std::map<int, std::string> _loops;
    SampleMixer _mixer;
    double _framesDue = 0;
};

}  // namespace hearthline
