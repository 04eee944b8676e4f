/*
 * Plays clips through the running game and examines the samples that reach the host. Capture is
 * switched on before any test body runs, and each frame run adds to host.sound.samples, which the
 * tests empty when they want to look at a new stretch. The checks cover loudness under many
 * voices, the opening of decoders, exact sample values and the seam of a loop.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/OggStream.h"
#include "platform/audio/SoundFormat.h"
#include "platform/scene/Resources.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

class MixerTest : public RuntimeTest {
protected:
    MixerTest() { host.sound.capture = true; }

    static AudioClip& Clip(const std::string& name) { return *Resources::Load<AudioClip>("Sounds/" + name); }

    /// The loudest sample since the last look.
    float TakePeak() {
        // The exchange leaves the recording empty, so the next peak covers only what is played
        // from here on.
        float peak = 0;
        for (const float sample : std::exchange(host.sound.samples, {})) peak = std::max(peak, std::abs(sample));
        return peak;
    }
};

TEST_F(MixerTest, AHundredArrivalsAFrameAreHardlyLouderThanOne) {
    Mixer::PlayOneShot(Clip("OnHouseAttackedByHuman"), 1);
    RunSeconds(1);
    const float single = TakePeak();
    EXPECT_GT(single, 0.02);

    // That is 6,000 starts in 60 frames, yet the peak must stay below twice that of a single one.
    for (int frame = 0; frame < 60; ++frame) {
        for (int i = 0; i < 100; ++i) Mixer::PlayOneShot(Clip("OnHouseAttackedByHuman"), 1);
        RunFrames();
    }
    EXPECT_LT(TakePeak(), 2 * single);
}

TEST_F(MixerTest, StartingAnEffectOpensNoDecoder) {
    // The clips are loaded before the count is read, so whatever loading opens is not held against
    // Start.
    const std::vector<AudioClip*> effects = {&Clip("ButtonClick"), &Clip("PopupShow"), &Clip("GameOver")};
    const std::int64_t openings = OggStream::Openings();
    for (int round = 0; round < 5; ++round) {
        for (AudioClip* effect : effects) Mixer::Start(*effect, 1, false);
        RunFrames(6);
    }
    EXPECT_EQ(OggStream::Openings() - openings, 0);
    EXPECT_GT(TakePeak(), 0.02);
}

TEST_F(MixerTest, AStartedClipPlaysTheSamplesOfItsFile) {
    // At half volume nothing reaches the limiter, so every sample is exactly half of the file's.
    constexpr float kVolume = 0.5F;
    const struct {
        const char* clip;
        bool loop;
        double seconds;
    } cases[] = {{"PopupShow", false, 1.5}, {"ButtonClick", true, 0.5}, {"GamePlay", true, 2}};

    for (const auto& [name, loop, seconds] : cases) {
        SCOPED_TRACE(name);
        AudioClip& clip = Clip(name);
        OggStream file(clip.sound);
        std::vector<float> decoded(file.Frames() * kSoundChannels);
        // Read tells how many samples it gave, and the rest of the buffer is cut off so that no
        // padding counts as sound.
        decoded.resize(file.Read(decoded));
        ASSERT_FALSE(decoded.empty());

        host.sound.samples.clear();
        const int voice = Mixer::Start(clip, kVolume, loop);
        RunSeconds(seconds);
        const std::vector<float> heard = std::exchange(host.sound.samples, {});
        Mixer::Stop(voice);
        RunSeconds(0.1);

        // Without a least length, a recording that came out empty would pass the loop below.
        ASSERT_GE(heard.size(), std::min(decoded.size() * 2, static_cast<std::size_t>(seconds * kSampleRate)));
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            const bool isSounding = loop || i < decoded.size();
            const float expected = isSounding ? decoded[i % decoded.size()] * kVolume : 0;
            // Only the first wrong sample is reported, since a shift by one would otherwise give a
            // message for nearly every sample.
            if (heard[i] != expected && wrong++ == 0) ADD_FAILURE() << "sample " << i << " is " << heard[i];
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(MixerTest, TheMusicLoopsWithoutAGapOrAClick) {
    AudioClip& music = Clip("GamePlay");
    ASSERT_GE(music.seconds, 30);
    Mixer::Start(music, 1, true);
    RunSeconds(music.seconds + 1);

    const std::vector<float>& samples = host.sound.samples;
    const auto largestStep = [&](std::size_t from, std::size_t to) {
        float step = 0;
        for (std::size_t i = from; i < to; ++i)
            step = std::max(step, std::abs(samples[i] - samples[i - kSoundChannels]));
        return step;
    };
    // The index where the second pass begins. Steps are taken between samples of the same channel,
    // and the step across the seam may be no larger than those in the half second after it. The
    // tail before the seam must move at all, or silence there would hide a gap.
    const std::size_t seam = std::lround(music.seconds * kSampleRate) * kSoundChannels;
    const std::size_t halfSecond = kSampleRate / 2 * kSoundChannels;
    EXPECT_GT(largestStep(seam - 200, seam - 8), 0);
    EXPECT_LE(largestStep(seam - 4, seam + 4), largestStep(seam + 8, seam + halfSecond));
    EXPECT_LT(TakePeak(), 0.99);
}

}  // namespace
}  // namespace hearthline
