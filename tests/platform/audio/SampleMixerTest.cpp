/*
 * Holds one mix inside the opening of a decoder and gives orders to the mixer meanwhile. The
 * mixing thread and the test meet twice: the latch tells the test that the mix has arrived, and
 * Release lets the mix go on. An ungated mixer then gets the same orders between two mixes, and
 * both must play the same samples.
 */
#include "platform/host/native/SampleMixer.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundFormat.h"
#include "platform/scene/Resources.h"
#include "support/RuntimeTest.h"

#include <chrono>
#include <condition_variable>
#include <latch>
#include <thread>

namespace hearthline {
namespace {

/// A mixer whose decoders open only once the test lets them.
class GatedMixer : public SampleMixer {
public:
    /// Counts down when a mix has reached a decoder.
    std::latch entered{1};
    /// Whether a decoder gave up waiting, which only a test that is stuck lets it do.
    bool gaveUp = false;

    // The flag stays set, so a decoder that comes to the gate after this passes at once.
    void Release() {
        const std::lock_guard lock(_mutex);
        _isReleased = true;
        _released.notify_all();
    }

protected:
    // Reports its arrival before it waits, or the test would never learn of it. The latch starts
    // at 1 and must not be counted below zero, so one GatedMixer may open one decoder at most. If
    // the wait runs out, the sound is opened all the same, so that the thread can still be joined.
    OggStream Open(EncodedSound sound) override {
        constexpr std::chrono::seconds kLongestWait(5);
        entered.count_down();
        std::unique_lock lock(_mutex);
        gaveUp = !_released.wait_for(lock, kLongestWait, [this] { return _isReleased; });
        return SampleMixer::Open(std::move(sound));
    }

private:
    std::mutex _mutex;
    std::condition_variable _released;
    bool _isReleased = false;
};

class SampleMixerTest : public RuntimeTest {
protected:
    static constexpr std::size_t kMixSamples = kSampleRate / 10 * kSoundChannels;

    static const AudioClip& Clip(const std::string& name) { return *Resources::Load<AudioClip>("Sounds/" + name); }

    /// What the mixer plays over a few mixes after these orders.
    static std::vector<float> MixAfter(SampleMixer& mixer, const std::function<void()>& orders) {
        orders();
        std::vector<float> heard(4 * kMixSamples);
        for (std::size_t mixed = 0; mixed < heard.size(); mixed += kMixSamples)
            mixer.Mix(std::span(heard).subspan(mixed, kMixSamples));
        return heard;
    }
};

TEST_F(SampleMixerTest, OrdersReturnWhileAMixIsStuckInTheDecoderAndTakeEffectAtTheNextMix) {
    const AudioClip& music = Clip("GamePlay");
    const AudioClip& effect = Clip("ButtonClick");
    ASSERT_FALSE(music.samples) << "the music streams";
    const auto orders = [&](SampleMixer& mixer) {
        mixer.Start({2, effect, 1, false});
        mixer.SetVolume(1, 0.5F);
        mixer.Stop(1);
    };

    GatedMixer gated;
    gated.Start({1, music, 1, true});
    std::vector<float> stuck(kMixSamples);
    std::thread mixing([&] { gated.Mix(stuck); });
    // Only from here on is the mix sure to be inside the decoder.
    gated.entered.wait();
    orders(gated);
    gated.Release();
    mixing.join();
    // The mixing thread writes gaveUp, so it is read after the join.
    EXPECT_FALSE(gated.gaveUp) << "the orders waited for the mix";

    SampleMixer plain;
    plain.Start({1, music, 1, true});
    std::vector<float> first(kMixSamples);
    plain.Mix(first);
    EXPECT_TRUE(stuck == first);
    EXPECT_TRUE(MixAfter(gated, [] {}) == MixAfter(plain, [&] { orders(plain); }));
}

}  // namespace
}  // namespace hearthline
