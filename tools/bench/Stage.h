#pragma once

#include "campaign/Arena.h"
#include "game/houses/HouseView.h"
#include "platform/Runtime.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Transform.h"

#include <functional>
#include <optional>
#include <vector>

namespace hearthline {

/// The real game, with the boards that are measured.
class Stage {
public:
    /// What there is at one moment. While it stays the same, nothing is made or removed.
    struct Census {
        std::vector<Ref<Transform>> activeObjects;
        /// The serial number of each living person, and the house that it walks to.
        std::vector<std::pair<std::uint64_t, Ref<HouseView>>> walks;
        int savesWritten = 0;

        bool operator==(const Census&) const = default;
    };

    Stage();
    /// Throws if a callback has failed, as the figures would then be of a broken game.
    static void CheckSound();

    /// The index of the campaign's level that has the most people on the board at once when the bot plays it.
    /// The first call plays them all.
    int BusiestLevel();
    /// The bot plays a level of the campaign to its end; `runFrame` is to call `Step`.
    void PlayLevel(int index, const std::function<void()>& runFrame);

    /// Builds a board that keeps about this many people on their way, and lets it fill. On half of its links they
    /// meet and fight; on the others they walk the whole way.
    void StartCrowd(int people);
    /// Starts a level of the campaign without a tutorial, and leaves it to the houses.
    void StartLevel();
    /// The same board with full houses and no link, on which nothing happens.
    void StartEmptyCrowd();

    void Step();
    void Wait(double seconds);
    static int People();
    Census TakeCensus() const;
    IntVec2 ScreenSize() const { return _host.screenSize; }
    HeadlessStore& Files() { return _host.files; }

private:
    HeadlessHost _host;
    std::optional<Runtime> _runtime;
    std::optional<Arena> _arena;
    int _savesWritten = 0;
};

}  // namespace hearthline
