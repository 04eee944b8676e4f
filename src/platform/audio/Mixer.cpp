/*
 * Passes orders for voices on to the host's sound output, and limits how many one-shots sound
 * together. One-shots are tracked by time alone: those whose end has passed leave the list when
 * the next one is asked for.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundOutput.h"
#include "platform/core/Errors.h"
#include "platform/core/Static.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"

#include <algorithm>
#include <vector>

namespace hearthline::Mixer {

namespace {

struct OneShot {
    int voice = 0;
    EncodedSound sound;
    double start = 0;
    double end = 0;
};

Static<std::vector<OneShot>> oneShots;
Static<int> lastVoice;

bool IsBusy(const AudioClip& clip, double now) {
    int playing = 0;
    for (const OneShot& shot : oneShots) {
        // Clips are the same here if they share one bytes object; clips without bytes count as the
        // same too.
        if (shot.sound != clip.sound) continue;
        // After a start at 1.00 s, one at 1.05 s is refused, while one at 1.10 s gets past this
        // check.
        if (now - shot.start < kMinRepeatSeconds) return true;
        ++playing;
    }
    return playing >= kMaxOneShotsOfAClip;
}

// Needs a list that is not empty, since it erases the element it finds.
void StopNearestItsEnd() {
    const auto endsSooner = [](const OneShot& a, const OneShot& b) { return a.end < b.end; };
    const auto nearest = std::min_element(oneShots.begin(), oneShots.end(), endsSooner);
    Stop(nearest->voice);
    oneShots.erase(nearest);
}

}  // namespace

void PlayOneShot(AudioClip& clip, float volume) {
    const double now = Time::RealNow();
    std::erase_if(oneShots, [now](const OneShot& shot) { return shot.end <= now; });
    if (IsBusy(clip, now)) return;

    if (SizeOf(oneShots) >= kMaxOneShots) StopNearestItsEnd();
    // A clip shorter than the repeat time stays listed for that long, or the check for close
    // repeats would miss it.
    oneShots.push_back({Start(clip, volume, false), clip.sound, now, now + std::max(clip.seconds, kMinRepeatSeconds)});
}

int Start(AudioClip& clip, float volume, bool loop) {
    clip.DecodeRest();
    Host::Current().Sound().Start({++lastVoice, clip, std::clamp(volume, 0.0F, 1.0F), loop});
    return lastVoice;
}

void SetVolume(int voice, float volume) {
    Host::Current().Sound().SetVolume(voice, std::clamp(volume, 0.0F, 1.0F));
}

void Stop(int voice) {
    Host::Current().Sound().Stop(voice);
}

}  // namespace hearthline::Mixer
