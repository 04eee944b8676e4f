/*
 * Keeps notes on started voices and passes their orders to a mixer only while `capture` is on.
 * Counts and volumes are kept by clip name, running loops by voice id. `Advance` turns elapsed
 * time into whole frames and appends their mix to `samples`, so sound is rendered only as far as
 * time is advanced.
 */
#include "platform/host/headless/SoundRecorder.h"

#include "platform/audio/SoundFormat.h"

namespace hearthline {

int SoundRecorder::Starts(const std::string& clipName) const {
    return _clips.contains(clipName) ? _clips.at(clipName).starts : 0;
}

std::string SoundRecorder::Looping() const {
    // The map is sorted by id, so of several loops the one with the highest id is named.
    return _loops.empty() ? "" : _loops.rbegin()->second;
}

float SoundRecorder::VolumeOf(const std::string& clipName) const {
    return _clips.contains(clipName) ? _clips.at(clipName).volume : 0;
}

void SoundRecorder::Start(const Voice& voice) {
    ClipNotes& notes = _clips[voice.clip.name];
    ++notes.starts;
    notes.volume = voice.volume;
    if (voice.loop) _loops[voice.id] = voice.clip.name;
    if (capture) _mixer.Start(voice);
}

void SoundRecorder::SetVolume(int id, float volume) {
    // Only loops can be traced from id to clip, so a one-shot's new volume goes unnoted.
    if (_loops.contains(id)) _clips[_loops[id]].volume = volume;
    // Orders wait for the next mix, and without a capture none comes.
    if (capture) _mixer.SetVolume(id, volume);
}

void SoundRecorder::Stop(int id) {
    _loops.erase(id);
    if (capture) _mixer.Stop(id);
}

void SoundRecorder::Advance(double seconds) {
    if (!capture) return;

    // The fraction of a frame is carried over, so short steps lose no time: two steps worth 735.5
    // frames each mix 735 and then 736.
    _framesDue += seconds * kSampleRate;
    const auto frames = static_cast<size_t>(_framesDue);
    _framesDue -= static_cast<double>(frames);

    const size_t mixed = samples.size();
    samples.resize(mixed + frames * kSoundChannels);
    _mixer.Mix(std::span(samples).subspan(mixed));
}

}  // namespace hearthline
