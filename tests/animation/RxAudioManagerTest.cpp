/*
 * Checks which requests to RxAudioManager reach the sound host, how often, and whether anything
 * can be heard. Some tests count starts by clip name, one listens to the captured samples, and the
 * last covers the script that ties a sound to particle bursts. The two switches are shared state
 * of the manager, so the order of setting a switch and asking for a sound matters.
 */
#include "animation/audio/ParticleSoundScript.h"
#include "animation/audio/RxAudioManager.h"
#include "platform/core/Time.h"
#include "platform/render/drawables/ParticleSystem.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

class RxAudioManagerTest : public RuntimeTest {
protected:
    int Clicks() const { return host.sound.Starts("Sounds/ButtonClick"); }
    // This counts starts of one clip, whichever key asked for it.
    int MusicStarts() const { return host.sound.Starts("Sounds/GamePlay"); }
};

// Since a fresh clip must show exactly one start, two keys that led to the same clip would fail
// here. None is a valid request that starts nothing.
TEST_F(RxAudioManagerTest, EveryKeyHasItsOwnSound) {
    for (const SoundEnum sound : EnumValues<SoundEnum>()) {
        RxAudioManager::Play(sound);
        EXPECT_EQ(host.sound.Starts("Sounds/" + EnumName(sound)), sound == SoundEnum::None ? 0 : 1) << EnumName(sound);
    }
}

TEST_F(RxAudioManagerTest, ARunIsAudibleWithEitherSwitchOnAndSilentWithBothOff) {
    host.sound.capture = true;
    for (const auto& [isSoundOn, isMusicOn] : {std::pair{false, false}, {true, false}, {false, true}}) {
        RxAudioManager::SoundEnableProperty().SetOn(isSoundOn);
        RxAudioManager::MusicEnableProperty().SetOn(isMusicOn);
        // The samples are cleared for every round, so the peak belongs to this pair of switches
        // alone.
        host.sound.samples.clear();

        RxAudioManager::PlayMusic(MusicEnum::GamePlay);
        RxAudioManager::AudioClickButton();
        RunSeconds(1);

        float peak = 0;
        for (const float sample : host.sound.samples) peak = std::max(peak, std::abs(sample));
        // With both off the output must be exactly zero, not merely quiet.
        EXPECT_TRUE(isSoundOn || isMusicOn ? peak > 0.02F : peak == 0) << isSoundOn << isMusicOn << " " << peak;
    }
}

// The switch is off at the request and on when the sound falls due, and the sound is heard, so it
// is read at the end of the delay. A stopped game clock holds the delay back.
TEST_F(RxAudioManagerTest, ADelayedSoundWaitsForGameTimeAndAsksTheSwitchThen) {
    RxAudioManager::SoundEnableProperty().SetOn(false);
    RxAudioManager::Play(SoundEnum::ButtonClick, 0.5F);
    RxAudioManager::SoundEnableProperty().SetOn(true);

    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(Clicks(), 0);
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(RxAudioManagerTest, TheMusicRestartsOnlyForTheSwitchOrAnotherKey) {
    RxAudioManager::PlayMusic(MusicEnum::GamePlay);
    RxAudioManager::PlayMusic(MusicEnum::GamePlay);
    EXPECT_EQ(MusicStarts(), 1);

    RxAudioManager::MusicEnableProperty().SetOn(false);
    EXPECT_EQ(host.sound.Looping(), "");
    RxAudioManager::MusicEnableProperty().SetOn(true);
    RxAudioManager::PlayMusic(MusicEnum::GamePlay);
    // Switching on and asking again for the same key add one start between them, not two.
    EXPECT_EQ(MusicStarts(), 2);

    RxAudioManager::PlayMusic(MusicEnum::Boss);
    EXPECT_TRUE(RxAudioManager::IsBossMusic());
    // The boss key raises the count of the same clip, so the two differ by key and not by sound.
    // That is why IsBossMusic is asked as well.
    EXPECT_EQ(MusicStarts(), 3);
}

TEST_F(RxAudioManagerTest, EachParticleBurstButTheFirstSoundsOnce) {
    auto& particles = Build<ParticleSystem>(R"({"components": {"ParticleSystem": {"burst": 60, "playOnEnable": false},
        "ParticleSoundScript": {"Sound": "ButtonClick"}}})");
    // The counts after the three bursts are 0, 1 and 2. Stopping first makes the next Play a burst
    // of its own.
    for (int burst = 0; burst < 3; ++burst) {
        particles.Stop();
        particles.Play();
        RunSeconds(1.5);
        EXPECT_EQ(Clicks(), burst);
    }

    // Without a particle system the script complains once, not on every frame.
    Make<ParticleSoundScript>();
    RunFrames(3);
    EXPECT_EQ(Logged("Missing ParticleSystem!"), 1);
}

}  // namespace
}  // namespace hearthline
