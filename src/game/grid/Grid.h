#pragma once

#include "platform/core/Errors.h"

#include <algorithm>
#include <vector>

namespace hearthline {

/// A rectangle of cells indexed by column and row, row 0 at the bottom. It is walked column by
/// column, and a cell outside it throws `IndexOutOfRangeError`.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int columns, int rows, const T& value = T())
        : _columns(std::max(columns, 0)), _rows(std::max(rows, 0)), _cells(std::size_t{1} * _columns * _rows, value) {}

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    bool Contains(int col, int row) const { return col >= 0 && col < _columns && row >= 0 && row < _rows; }

    decltype(auto) operator()(int col, int row) { return _cells[IndexOf(col, row)]; }
    decltype(auto) operator()(int col, int row) const { return _cells[IndexOf(col, row)]; }

    auto begin() { return _cells.begin(); }
    auto end() { return _cells.end(); }
    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }

    bool operator==(const Grid&) const = default;

private:
    std::size_t IndexOf(int col, int row) const {
        if (col < 0 || col >= _columns) throw IndexOutOfRangeError(col, _columns);
        if (row < 0 || row >= _rows) throw IndexOutOfRangeError(row, _rows);
        return static_cast<std::size_t>(col) * _rows + row;
    }

    int _columns = 0;
    int _rows = 0;
    std::vector<T> _cells;
};

}  // namespace hearthline
