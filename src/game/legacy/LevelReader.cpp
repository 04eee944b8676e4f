/*
 * Turns the text of a brick map into a LegacyLevel. getLevel splits off the two layers, ReadLayer
 * makes a grid of each, and create pairs code with value cell by cell, looking the code up in a
 * table for shape, special and value. An Error raised on the way leaves getLevel as DataError, the
 * type that LevelLoader catches to add the file name. Star3 is left at 0 for the caller to set.
 */
#include "game/legacy/LevelReader.h"

#include "game/grid/GridHelpers.h"
#include "platform/core/Format.h"
#include "platform/scene/Resources.h"

namespace hearthline {
namespace {

/// The brick that a code stands for.
struct BrickKind {
    int code;
    int mask;
    int special;
    int valueFactor = 1;
    int valueBonus = 0;
};

// A brick's value is the layer's number times the factor plus the bonus: a 7 under code 2 gives
// 14, under code 9 it gives 57.
constexpr std::array<BrickKind, 16> kBrickKinds{{
    {1, 15, 0},
    {2, 15, 0, 2},
    {3, 9, 0},
    {4, 12, 0},
    {5, 6, 0},
    {6, 3, 0},
    {7, 15, 1},
    {8, 15, 2},
    {9, 15, 4, 1, 50},
    {10, 15, 3},
    {18, 15, 5},
    {19, 15, 6},
    {20, 15, 7},
    {21, 0, 9},
    {22, 15, 2, 1, 50},
    {24, 0, 8},
}};

Grid<int> ReadLayer(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string_view piece : Split(text, ',')) numbers.push_back(ParseInt(piece));
    // Checked before the grid is built: 20 numbers would be two rows of 9 with 2 left over.
    if (numbers.size() % kBrickColumns != 0) {
        Log::Error("Array size is not valid - Must be mutiple of {} :{}", kBrickColumns, numbers.size());
        throw FormatError("its last row is incomplete");
    }
    Grid<int> layer = MyArrayExtensions::To2DArray(numbers, kBrickColumns);
    for (int col = 0; col < layer.Columns(); ++col) {
        // Turns the file's top-first rows over, so that row 0 is the lowest; of 5 rows, 0 swaps
        // with 4, 1 with 3, and 2 stays.
        for (int row = 0; row < layer.Rows() / 2; ++row) std::swap(layer(col, row), layer(col, layer.Rows() - 1 - row));
    }
    return layer;
}

}  // namespace

LegacyLevel LevelReader::getLevel(std::string_view text) {
    try {
        // Because "-" parts the layers, no number in a map can be negative.
        const std::vector<std::string_view> layers = Split(text, '-');
        if (layers.size() < 2) throw FormatError("it has no value layer");
        const Grid<int> codes = ReadLayer(layers[0]);
        return create(codes, ReadLayer(layers[1]));
    } catch (const Error& error) {
        throw DataError(fmt::format("The brick map is malformed: {}", error.what()));
    }
}

LegacyLevel LevelReader::create(const Grid<int>& codes, const Grid<int>& values) {
    if (codes.Columns() != values.Columns() || codes.Rows() != values.Rows()) {
        throw ArgumentError("its layers differ in size");
    }
    LegacyLevel result;
    result.Col = codes.Columns();
    result.Row = values.Rows();
    for (const Point cell : MyArrayExtensions::MyPoints(codes, [](int code) { return code > 0; })) {
        const int code = codes(cell.Col, cell.Row);
        const auto isOfCode = [code](const BrickKind& kind) { return kind.code == code; };
        const auto* kind = std::find_if(kBrickKinds.begin(), kBrickKinds.end(), isOfCode);
        if (kind == kBrickKinds.end()) {
            Log::Error("{}not handle {}", level + 1, code);
            // An unknown code costs only its own brick; the rest of the map still loads.
            continue;
        }
        // Worked out in double, since doubling a large int could overflow.
        const double value = static_cast<double>(values(cell.Col, cell.Row)) * kind->valueFactor + kind->valueBonus;
        result.Bricks.push_back({cell + Point::Top(), kind->mask, TruncateToInt(value), kind->special});
    }
    return result;
}

Asset<LevelGroup> LevelReader::Test() const {
    constexpr int kMostMaps = 2000;
    Asset<LevelGroup> group = Resources::Load<LevelGroup>("LevelGroup");
    group->Levels2.clear();
    group->ListLevel.clear();
    // The counter is the static that create logs, so the log names the map being read.
    for (level = 0; level < kMostMaps; ++level) {
        const std::optional<std::string> text = Resources::ReadFile(fmt::format("{}/mapdata{}.txt", folder, level + 1));
        if (!text) break;
        group->Levels2.push_back(getLevel(*text));
        group->ListLevel.push_back({level});
    }
    return group;
}

}  // namespace hearthline
