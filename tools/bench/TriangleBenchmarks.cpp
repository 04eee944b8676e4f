/*
 * Measures how many triangles one person costs in a drawn crowd, and sets that figure beside the
 * heaviest single mesh. A stage steps the game, an off-screen screen draws each frame twice, and
 * the difference is shared out among the people shown. The figures noted are those of the last
 * frame.
 */
#include "bench/Benchmarks.h"
#include "bench/Figures.h"
#include "bench/Stage.h"
#include "game/pieces/HumanView.h"
#include "platform/render/mesh/Mesh.h"
#include "play/OffscreenScreen.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <tuple>

namespace hearthline::Benchmarks {
namespace {

constexpr int kPeople = 2500;
constexpr double kTrianglesTarget = 250;
constexpr const char* kKinds[] = {"Plain", "Sword", "Shield", "Knight"};

// Three indices make one triangle, so 36 indices count as 12.
std::size_t Triangles(const Mesh& mesh) {
    return mesh.GetGeometry().indices.size() / 3;
}

}  // namespace

void PersonTriangles(benchmark::State& state) {
    Stage stage;
    stage.StartCrowd(kPeople);
    OffscreenScreen screen(stage.ScreenSize());

    // The same frame is drawn with its people and without them, so everything else cancels out.
    std::int64_t withPeople = 0;
    std::int64_t withoutPeople = 0;
    int people = 0;
    while (state.KeepRunning()) {
        stage.Step();
        screen.Draw();
        withPeople = screen.Triangles();

        const std::vector<Ref<HumanView>> shown = Scenes::FindComponents<HumanView>();
        for (const Ref<HumanView>& person : shown) person->Object().SetActive(false);
        screen.Draw();
        withoutPeople = screen.Triangles();
        // The people must be back before the next step, or the game would go on with them switched
        // off and the next search for them could differ.
        for (const Ref<HumanView>& person : shown) person->Object().SetActive(true);
        people = SizeOf(shown);
    }
    Stage::CheckSound();

    std::size_t most = 0;
    const char* mostKind = "";
    for (const char* kind : kKinds) {
        const std::shared_ptr<Mesh> person = Mesh::LoadAsset(fmt::format("Meshes/People/{}", kind));
        // A person's caster is a mesh of its own, so its triangles are added to those of the body.
        const std::size_t triangles = Triangles(*person) + Triangles(person->Caster());
        if (triangles > most) std::tie(most, mostKind) = std::tie(triangles, kind);
    }

    // The lower bound of 1 keeps the division defined when nobody is shown.
    const double perPerson = static_cast<double>(withPeople - withoutPeople) / std::max(people, 1);
    Figures::Note({fmt::format("triangles a person, all passes, in a drawn crowd of {}", people), perPerson, "",
                   kTrianglesTarget});
    Figures::Note(
        {fmt::format("  the most of any kind ({})", mostKind), static_cast<double>(most), "", kTrianglesTarget});
}

}  // namespace hearthline::Benchmarks
