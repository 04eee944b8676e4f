#include "animation/audio/RxAudioManager.h"
#include "bench/Benchmarks.h"
#include "bench/ChildProcess.h"
#include "bench/Figures.h"
#include "bench/Meters.h"
#include "bench/Stage.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SliceDecoder.h"
#include "platform/core/Errors.h"
#include "platform/host/headless/HeadlessStore.h"
#include "platform/host/native/SampleMixer.h"
#include "platform/scene/Resources.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <valgrind/callgrind.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace hearthline::Benchmarks {
namespace {

constexpr double kStartTarget = 1'000;
/// A phone's WebAssembly may be several times slower than this, and a frame is 16.7 ms.
constexpr double kSliceTarget = 2;
constexpr int kRounds = 10;
constexpr int kLaps = 5;

/// Each count is one dump of the instruction counter, in this order.
enum class Dump : std::uint8_t { Effects = 1, Music };

/// The clips of the game's sound and music tables, loaded as the game loads them and decoded as it has them
/// decoded before they are played.
struct Clips {
    std::vector<Asset<AudioClip>> effects;
    Asset<AudioClip> music;

    Clips() {
        const Ref<RxAudioManager> tables = Resources::LoadTemplate<RxAudioManager>("Templates/AudioManager");
        if (!tables) throw Error("the game has no table of sounds");
        for (const SoundItem& row : tables->SoundDictionary) {
            row.AudioClip->DecodeRest();
            effects.push_back(row.AudioClip);
        }
        music = tables->MusicDictionary.at(0).AudioClip;
    }

    std::vector<Asset<AudioClip>> All() const {
        std::vector<Asset<AudioClip>> all = effects;
        all.push_back(music);
        return all;
    }
};

/// Mixes until every voice has ended, which the desktop does on its sound thread.
void MixAway(SampleMixer& mixer, double seconds) {
    std::vector<float> buffer(static_cast<std::size_t>(kSampleRate * seconds) * kSoundChannels);
    mixer.Mix(buffer);
}

/// Counts what the frame thread spends on a start, and nothing of the mixing.
void CountStart(SampleMixer& mixer, const Voice& voice) {
    CALLGRIND_TOGGLE_COLLECT;
    mixer.Start(voice);
    CALLGRIND_TOGGLE_COLLECT;
}

double Instructions(const std::string& output, Dump dump) {
    const std::string file = fmt::format("{}.{}", output, static_cast<int>(dump));
    std::ifstream text(file);
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with("totals: ")) return std::stod(line.substr(line.find(' ')));
    }
    throw Error("the instruction counter wrote no " + file);
}

/// The least of a few laps, which is the one that other programs on the machine disturbed least.
template <class Work>
double LeastMilliseconds(Work work) {
    double least = std::numeric_limits<double>::infinity();
    for (int lap = 0; lap < kLaps; ++lap) least = std::min(least, Stopwatch(Stopwatch::Clock::Processor).Time(work));
    return least * 1e3;
}

/// The longest slice in which the browser's speaker decodes a long clip, each the least of a few laps.
double LongestSlice(const AudioClip& clip) {
    std::vector<double> slices;
    for (int lap = 0; lap < kLaps; ++lap) {
        SliceDecoder decoder(clip.sound);
        for (std::size_t slice = 0; !decoder.IsDone(); ++slice) {
            const double seconds = Stopwatch(Stopwatch::Clock::Processor).Time([&] {
                benchmark::DoNotOptimize(decoder.Next(SliceDecoder::kSliceFrames).data());
            });
            if (slice == slices.size()) slices.push_back(seconds);
            slices[slice] = std::min(slices[slice], seconds);
        }
    }
    return *std::max_element(slices.begin(), slices.end()) * 1e3;
}

/// What loading the clip decodes, and the browser's speaker then hands to the page.
double DecodingWhole(const AudioClip& clip) {
    return LeastMilliseconds([&] {
        SliceDecoder decoder(clip.sound);
        benchmark::DoNotOptimize(decoder.Next(decoder.Frames()).data());
    });
}

}  // namespace

void CountSoundStarts() {
    const Stage stage;
    const Clips clips;
    SampleMixer mixer;
    int voice = 0;

    CALLGRIND_ZERO_STATS;
    for (int round = 0; round < kRounds; ++round) {
        for (const Asset<AudioClip>& effect : clips.effects) CountStart(mixer, {++voice, *effect, 1, false});
        MixAway(mixer, AudioClip::kLongestDecodedSeconds);
    }
    CALLGRIND_DUMP_STATS;

    for (int round = 0; round < kRounds; ++round) {
        CountStart(mixer, {++voice, *clips.music, 1, true});
        MixAway(mixer, 0.1);
        mixer.Stop(voice);
        MixAway(mixer, 0.1);
    }
    CALLGRIND_DUMP_STATS;
    std::cout << clips.effects.size() * kRounds << std::endl;
}

void SoundStarts(benchmark::State& state) {
    const HeadlessStore folder("");
    const std::string counts = folder.Folder() + "/callgrind.out";
    double effects = 0;
    double music = 0;

    while (state.KeepRunning()) {
        int starts = 0;
        {
            const ChildProcess counter(
                {"valgrind", "--tool=callgrind", "--collect-atstart=no", "--callgrind-out-file=" + counts,
                 std::filesystem::read_symlink("/proc/self/exe"), std::string(kSoundStartsArgument)});
            starts = std::stoi(counter.ReadLine());
        }
        effects = Instructions(counts, Dump::Effects) / starts;
        music = Instructions(counts, Dump::Music) / kRounds;
    }
    Figures::Note({"instructions a sound start costs the frame thread, effects", effects, "", kStartTarget});
    Figures::Note({"  the music's", music, "", kStartTarget});
}

void FirstPlays(benchmark::State& state) {
    const Stage stage;
    const Clips clips;
    double longestSlice = 0;
    double effects = 0;
    double music = 0;

    while (state.KeepRunning()) {
        effects = 0;
        for (const Asset<AudioClip>& clip : clips.All()) {
            if (clip->samples) {
                effects += DecodingWhole(*clip);
            } else {
                longestSlice = std::max(longestSlice, LongestSlice(*clip));
            }
        }
        music = DecodingWhole(*clips.music);
    }
    // The browser's speaker decodes slices until half a millisecond of the frame has gone, so a frame is held for
    // that and at most one slice more.
    Figures::Note(
        {"the longest slice that decoding for the browser takes, natively", longestSlice, "ms", kSliceTarget, 2});
    Figures::Note({"  decoding all the effects whole, as loading them did", effects, "ms", {}, 1});
    Figures::Note(
        {fmt::format("  the first play of the music ({:.0f} s) as it was, decoding it whole", clips.music->seconds),
         music,
         "ms",
         {},
         1});
}

}  // namespace hearthline::Benchmarks
