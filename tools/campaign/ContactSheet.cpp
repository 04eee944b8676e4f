/*
 * Draws levels as one SVG picture, a grid of boards numbered from 1. Each board is put together
 * around its own origin and then moved to its cell, with links at the bottom, obstacles over them
 * and houses on top. SVG counts y downwards, so the y of a place and the z of a house are negated
 * as they are written.
 */
#include "campaign/Writers.h"

#include "platform/core/Errors.h"

#include <fmt/core.h>
#include <array>

namespace hearthline {
namespace {

constexpr int kColumns = 10;
constexpr Vec2 kCell{29, 42};
constexpr float kPixelsPerUnit = 7;

// Looked up by the owner's number, as the next two are by obstacle index and house kind, so the
// order of the entries matters.
constexpr std::array kOwnerColors = {"#b9b2a6", "#2f8cf5", "#d22f35", "#ffc226"};
constexpr std::array kObstacleColors = {"#6f6a66", "#9a6532", "#6cc4e8", "#8d8b90"};
constexpr std::array kKindMarks = {"", "sword", "shield", "both"};

std::string DrawLinks(const Survey& survey, const std::vector<Vec2>& places) {
    std::string path;
    for (std::size_t a = 0; a < places.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            if (survey.Look(places, a, b) != Survey::Sight::Free) continue;
            path += fmt::format("M{} {}L{} {}", places[a].x, -places[a].y, places[b].x, -places[b].y);
        }
    }
    return fmt::format(R"(<path d="{}" stroke="#fff" stroke-width="0.15"/>)", path);
}

std::string DrawObstacle(const Outline& outline, int index) {
    std::string points;
    for (const Vec2& point : outline) points += fmt::format("{},{} ", point.x, -point.y);
    return fmt::format(R"(<polygon points="{}" fill="{}"/>)", points, At(kObstacleColors, index));
}

std::string DrawHouse(const HouseData& house) {
    // The first piece needs its own delimiter: it holds a bracket followed by a quote, which would
    // end a plain raw string.
    return fmt::format(
        R"svg(<g transform="translate({} {})"><rect x="-1.6" y="-1.6" width="3.2" height="3.2" fill="{}"/>)svg"
        R"(<text y="0.8">{}</text><text y="3.2" font-size="1.7">{}</text></g>)",
        house.position.x, -house.position.z, At(kOwnerColors, house.color), house.startQuantity,
        At(kKindMarks, house.houseType));
}

std::string DrawBoard(const Level& level, int index, const std::vector<Outline>& shapes) {
    const Survey survey(shapes, level.impediment);
    std::string drawing = fmt::format(R"(<rect x="-14" y="-19" width="28" height="39" fill="#b5d98a"/>)"
                                      R"(<text y="-19.4">{}</text>)",
                                      index + 1);

    drawing += DrawLinks(survey, Survey::PlacesOf(level));
    for (std::size_t i = 0; i < level.impediment.size(); ++i) {
        // Relies on the survey keeping its outlines in the order of the level's obstacles.
        drawing += DrawObstacle(survey.Outlines()[i], level.impediment[i].index);
    }
    for (const HouseData& house : level.houses) drawing += DrawHouse(house);

    // Index 23 is column 3 of row 2, so its middle is (3.5 * 29, 2.5 * 42) = (101.5, 105).
    const Vec2 middle = (Vec2(index % kColumns, index / kColumns) + 0.5F) * kCell;
    // The ground runs from -19 to 20, so one unit further down it ends at the cell's lower edge
    // and leaves 3 units above for the number.
    return fmt::format("<g transform=\"translate({} {})\">{}</g>\n", middle.x, middle.y + 1, drawing);
}

}  // namespace

std::string ContactSheet(const std::vector<Level>& levels, const std::vector<Outline>& shapes) {
    std::string boards;
    for (int index = 0; index < SizeOf(levels); ++index) boards += DrawBoard(levels[index], index, shapes);

    // Rounds the rows up: 23 levels need (23 + 9) / 10 = 3.
    const Vec2 size = Vec2(kColumns, (SizeOf(levels) + kColumns - 1) / kColumns) * kCell;
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}" )"
                       R"(font-family="sans-serif" font-size="2.2" text-anchor="middle">)"
                       R"(<rect width="100%" height="100%" fill="#fff"/>{}</svg>)",
                       size.x * kPixelsPerUnit, size.y * kPixelsPerUnit, size.x, size.y, boards);
}

}  // namespace hearthline
