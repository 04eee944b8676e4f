#pragma once

#include "game/grid/ListHelpers.h"
#include "game/grid/PointExtension.h"

#include <optional>
#include <type_traits>
#include <vector>

/// Cells, slices and conversions of grids. A flat list and a grid correspond row by row.
namespace hearthline::MyArrayExtensions {

template <class T>
bool Contains(const Grid<T>& grid, int x, int y) {
    return grid.Contains(x, y);
}

template <class T>
bool Contains(const Grid<T>& grid, Point point) {
    return grid.Contains(point.Col, point.Row);
}

template <class T>
bool OutOfRange(const Grid<T>& grid, Point point) {
    return !Contains(grid, point);
}

template <class T>
T GetAtPoint(const Grid<T>& grid, Point point) {
    if (!std::is_same_v<T, bool> && OutOfRange(grid, point)) Log::Error("{} out of array", point.toString());
    return grid(point.Col, point.Row);
}

template <class T>
void SetAtPoint(Grid<T>& grid, Point point, const T& value) {
    grid(point.Col, point.Row) = value;
}

template <class T>
void SetAtPoints(Grid<T>& grid, const std::vector<Point>& points, const T& value) {
    for (const Point point : points) SetAtPoint(grid, point, value);
}

/// Sets `width` cells of a row, from the point to the right.
template <class T>
void SetAtPoints(Grid<T>& grid, Point point, int width, const T& value) {
    for (int i = 0; i < width; ++i) SetAtPoint(grid, point.Clone(i, 0), value);
}

/// The cells on the line through a point, in the direction of `step`.
template <class T>
std::vector<T> GetLine(const Grid<T>& grid, Point through, Point step) {
    Point cell = through;
    while (Contains(grid, through) && Contains(grid, cell - step)) cell = cell - step;
    std::vector<T> line{GetAtPoint(grid, cell)};
    for (cell = cell + step; Contains(grid, cell); cell = cell + step) line.push_back(GetAtPoint(grid, cell));
    return line;
}

template <class T>
std::vector<T> GetCol(const Grid<T>& grid, int col) {
    return grid.Rows() == 0 ? std::vector<T>() : GetLine(grid, {col, 0}, Point::Top());
}

template <class T>
std::vector<T> GetRow(const Grid<T>& grid, int row) {
    return grid.Columns() == 0 ? std::vector<T>() : GetLine(grid, {0, row}, Point::Right());
}

template <class T>
std::vector<T> GetDiagonal1(const Grid<T>& grid, Point point) {
    return GetLine(grid, point, Point::TopRight());
}

template <class T>
std::vector<T> GetDiagonal2(const Grid<T>& grid, Point point) {
    return GetLine(grid, point, Point::BottomRight());
}

template <class T>
std::vector<std::vector<T>> GetCols(const Grid<T>& grid) {
    std::vector<std::vector<T>> columns;
    for (int col = 0; col < grid.Columns(); ++col) columns.push_back(GetCol(grid, col));
    return columns;
}

template <class T>
std::vector<std::vector<T>> GetRows(const Grid<T>& grid) {
    std::vector<std::vector<T>> rows;
    for (int row = 0; row < grid.Rows(); ++row) rows.push_back(GetRow(grid, row));
    return rows;
}

/// The elements at `cellAt(0)` to `cellAt(count - 1)` that lie in the grid and are flagged in `check`.
template <class T, class CellAt>
std::vector<T> GetChecked(const Grid<T>& grid, const Grid<bool>& check, int count, CellAt cellAt) {
    std::vector<T> elements;
    for (int i = 0; i < count; ++i) {
        const Point cell = cellAt(i);
        if (Contains(grid, cell) && GetAtPoint(check, cell)) elements.push_back(GetAtPoint(grid, cell));
    }
    return elements;
}

/// A column of a hexagonal grid that leans to the right.
template <class T>
std::vector<T> GetHexaCol1(const Grid<T>& grid, const Grid<bool>& check, int col) {
    return GetChecked(grid, check, grid.Rows(), [&](int row) { return Point(col + row / 2 - grid.Rows() / 4, row); });
}

/// A column of a hexagonal grid that leans to the left.
template <class T>
std::vector<T> GetHexaCol2(const Grid<T>& grid, const Grid<bool>& check, int col) {
    return GetChecked(grid, check, grid.Rows(),
                      [&](int row) { return Point(col + grid.Rows() / 4 - (row + 1) / 2, row); });
}

template <class T>
std::vector<T> GetHexaRow(const Grid<T>& grid, const Grid<bool>& check, int row) {
    return GetChecked(grid, check, grid.Columns(), [&](int col) { return Point(col, row); });
}

/// Visits the columns in a random order, and the rows of each in one random order.
template <class T, class Action>
void MyRandomForeach(Grid<T>& grid, Action action) {
    const std::vector<int> columns = QuorlExtensions::ShuffledIndexList(grid.Columns());
    const std::vector<int> rows = QuorlExtensions::ShuffledIndexList(grid.Rows());
    for (const int col : columns) {
        for (const int row : rows) action(grid(col, row));
    }
}

template <class T, class Predicate = Point::AnyElement>
std::vector<Point> MyPoints(const Grid<T>& grid, Predicate predicate = {}) {
    std::vector<Point> points;
    for (int col = 0; col < grid.Columns(); ++col) {
        for (int row = 0; row < grid.Rows(); ++row) {
            if (predicate(grid(col, row))) points.emplace_back(col, row);
        }
    }
    return points;
}

template <class T>
Grid<T> MyClone(const Grid<T>& grid) {
    return grid;
}

template <class T, class Function>
auto Select(const Grid<T>& grid, Function function) {
    Grid<std::invoke_result_t<Function, const T&>> selected(grid.Columns(), grid.Rows());
    std::transform(grid.begin(), grid.end(), selected.begin(), function);
    return selected;
}

/// For cells that can be empty, such as optionals and references.
template <class T, class Function, class Result>
Grid<Result> Select(const Grid<T>& grid, Function function, const Result& whenEmpty) {
    return Select(grid, [&](const T& cell) -> Result { return cell ? function(cell) : whenEmpty; });
}

/// Empties every cell that satisfies the predicate.
template <class T, class Predicate>
void Remove(Grid<T>& grid, Predicate predicate) {
    std::replace_if(grid.begin(), grid.end(), predicate, T());
}

/// Sets a whole column and a whole row; a negative index leaves that one out.
template <class T>
void Populate(Grid<T>& grid, int col, int row, const T& value) {
    for (int i = 0; col >= 0 && i < grid.Rows(); ++i) grid(col, i) = value;
    if (row >= 0) SetAtPoints(grid, {0, row}, grid.Columns(), value);
}

/// Flags of the same size, none set.
template <class T>
Grid<bool> ToBool(const Grid<T>& grid) {
    return {grid.Columns(), grid.Rows()};
}

template <class T>
std::vector<T> To1DArray(const Grid<T>& grid) {
    std::vector<T> flat;
    for (const std::vector<T>& row : GetRows(grid)) flat.insert(flat.end(), row.begin(), row.end());
    return flat;
}

/// Throws if the last row is incomplete.
template <class T>
Grid<T> To2DArray(const std::vector<T>& list, int columns) {
    if (columns <= 0) throw ArgumentOutOfRangeError("columns");
    if (SizeOf(list) % columns != 0)
        Log::Error("Array size is not valid - Must be mutiple of {} :{}", columns, list.size());
    Grid<T> grid(columns, SizeOf(list) / columns);
    for (int i = 0; i < SizeOf(list); ++i) grid(i % columns, i / columns) = list[i];
    return grid;
}

template <class T>
std::optional<Grid<T>> To2D(const std::vector<T>& list, int columns, int rows) {
    if (std::cmp_not_equal(list.size(), std::int64_t{columns} * rows)) {
        Log::Error("Length of array is not equal {0} != {1} * {2}", list.size(), columns, rows);
        return std::nullopt;
    }
    return list.empty() ? Grid<T>(columns, rows) : To2DArray(list, columns);
}

Grid<int> ToInt(const Grid<bool>& flags, int setValue, int defaultValue);
/// The points as flags in their bounding box.
Grid<bool> ToFillMap(const std::vector<Point>& points);

// A mini map is laid on a map with its cell (0, 0) at `start`. Both hold flags, or counts.

/// Whether any of it lies outside the map, or a filled cell on a cell that is not empty.
template <class T>
bool ConflictWith(const Grid<T>& map, const Grid<T>& miniMap, Point start) {
    return MyAny(MyPoints(miniMap), [&](Point cell) {
        return OutOfRange(map, start + cell) ||
               (GetAtPoint(miniMap, cell) > T() && GetAtPoint(map, start + cell) != T());
    });
}

/// Places it cell by cell and stops at the first that does not fit, keeping those before.
template <class T>
bool AddMap(Grid<T>& map, const Grid<T>& miniMap, Point start) {
    for (const Point cell : MyPoints(miniMap)) {
        if (OutOfRange(map, start + cell)) return false;
        const T value = GetAtPoint(miniMap, cell);
        if (value <= T()) continue;
        if (GetAtPoint(map, start + cell) > T()) return false;
        SetAtPoint(map, start + cell, value);
    }
    return true;
}

/// Places all of it or nothing.
template <class T>
bool Merge(Grid<T>& map, const Grid<T>& miniMap, Point start) {
    return !ConflictWith(map, miniMap, start) && AddMap(map, miniMap, start);
}

}  // namespace hearthline::MyArrayExtensions
