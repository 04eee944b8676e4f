#include "app/classes/Classes.h"
#include "bench/Benchmarks.h"
#include "bench/ChildProcess.h"
#include "bench/Figures.h"
#include "bench/Meters.h"
#include "platform/Runtime.h"
#include "platform/host/desktop/DesktopHost.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scenes.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace hearthline::Benchmarks {
namespace {

constexpr double kStartTarget = 300;
constexpr double kMemoryTarget = 60;
/// Over the second half of the levels, when every pool has seen the whole campaign.
constexpr double kMemoryGrowthTarget = 1;

bool Shows(const ChildProcess& game, std::string_view field, std::string_view value) {
    game.WriteLine("state");
    return game.ReadLine().find(fmt::format(R"("{}":"{}")", field, value)) != std::string::npos;
}

/// Taps a popup's button, and declines to rate the game if that is asked next.
void LeavePopup(const ChildProcess& game, const std::string& button) {
    game.WriteLine("tap " + button);
    game.WriteLine("wait 2");
    if (!Shows(game, "popup", "RateUsPopup")) return;

    game.WriteLine("tap btn_close");
    game.WriteLine("wait 2");
}

void Say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

/// The time of each step of the starts measured, from the process's start to its first picture.
struct StartSteps {
    Stopwatch starts{Stopwatch::Clock::Wall};
    Stopwatch openings{Stopwatch::Clock::Wall};
    Stopwatch loadings{Stopwatch::Clock::Wall};
    Stopwatch drawings{Stopwatch::Clock::Wall};
};

/// The graphics driver keeps the programs that it has compiled in this folder, which is empty at a player's first
/// start.
double TimeStart(StartSteps& steps, const std::string& shaderCache) {
    setenv("MESA_SHADER_CACHE_DIR", shaderCache.c_str(), 1);
    const HeadlessStore data("");
    std::optional<ChildProcess> game;
    return steps.starts.Time([&] {
        steps.openings.Time([&] {
            game.emplace(std::vector<std::string>{"/proc/self/exe", std::string(kFirstFrameArgument), data.Folder()});
            game->ReadLine();
        });
        steps.loadings.Time([&] { game->ReadLine(); });
        steps.drawings.Time([&] { game->ReadLine(); });
    });
}

/// Has the bot play the level, again if it loses, and goes on to the next.
void WinLevel(const ChildProcess& game) {
    constexpr int kMostTries = 10;

    for (int tries = 0; tries < kMostTries; ++tries) {
        game.WriteLine("autoplay 900");
        const bool isWon = Shows(game, "popup", "WinPopup");
        LeavePopup(game, isWon ? "btn_NextGame" : "btn_Retry");
        if (isWon) return;
    }
    throw Error("the bot cannot win a level");
}

}  // namespace

void DrawFirstFrame(const char* dataFolder) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    AddAllClasses();
    DesktopHost host({"", {540, 960}, dataFolder, BuildAssetFolders()});
    Say("opened");

    Runtime runtime(host);
    Scenes::Load("Intro");
    runtime.Step(0);
    Say("stepped");

    Renderer renderer;
    renderer.Draw(host.screenSize.x, host.screenSize.y);
    // Drawing is only sure to be over once its result is read.
    renderer.ReadPixels();
    Say("drawn");
}

void Start(benchmark::State& state) {
    StartSteps first;
    StartSteps again;
    const HeadlessStore warmCache("");
    StartSteps warming;
    TimeStart(warming, warmCache.Folder());

    while (state.KeepRunning()) {
        const HeadlessStore emptyCache("");
        state.SetIterationTime(TimeStart(first, emptyCache.Folder()));
        TimeStart(again, warmCache.Folder());
    }
    unsetenv("MESA_SHADER_CACHE_DIR");

    Figures::Note({"process start to the first drawn frame, with an empty shader cache",
                   first.starts.MedianMilliseconds(), "ms", kStartTarget});
    Figures::Note(
        {"  loading the libraries, opening the window and the sound", first.openings.MedianMilliseconds(), "ms"});
    Figures::Note({"  loading the intro and running its first frame", first.loadings.MedianMilliseconds(), "ms"});
    Figures::Note(
        {"  drawing it, with the shaders, meshes and pictures that takes", first.drawings.MedianMilliseconds(), "ms"});
    Figures::Note({"process start to the first drawn frame, with a warm shader cache",
                   again.starts.MedianMilliseconds(), "ms", kStartTarget});
}

void Memory(benchmark::State& state) {
    const ChildProcess game({HEARTHLINE_PLAY, "-"});
    std::vector<double> sizes;

    while (state.KeepRunning()) {
        WinLevel(game);
        sizes.push_back(game.ResidentMegabytes());
    }

    const int half = SizeOf(sizes) / 2;
    Figures::Note({fmt::format("resident memory of hearthline-play over {} levels, at the most", sizes.size()),
                   *std::max_element(sizes.begin(), sizes.end()), "MB", kMemoryTarget, 1});
    Figures::Note({"  after the first level", sizes.front(), "MB", {}, 1});
    Figures::Note(
        {fmt::format("  growth over the last {}", half), sizes.back() - At(sizes, half), "MB", kMemoryGrowthTarget, 2});
}

}  // namespace hearthline::Benchmarks
