/*
 * Turns cell indexes into world positions and back, works out how many columns, rows and cells a
 * level uses, and keeps the list of free cells. Size must run before the cells in use are walked
 * or the free list is refilled. The two free lists change together, index by index.
 */
#include "board/board_grid.h"

#include "platform/random.h"

namespace pelorin {

namespace {

// Clamps as the editor's maths does: a range whose bounds are crossed answers its lower bound.
int ClampInt(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace

Vector3 BoardGrid::CellCentre(int xColumn, int yRow) const {
    const Vector3& p = _DefaultPosition;
    float x = p.x + (_WidthOffset + _DistanceOffset) * (xColumn - (_Column - 1) * 0.5f);
    float y = p.y - (_HeightOffset + _DistanceOffset) * (yRow - (_Row - 1) * 0.5f);
    return {x, y, 0};
}

int BoardGrid::IndexX(float xPosition) const {
    float a = (xPosition - _DefaultPosition.x + _WidthOffset * 0.5f) / (_WidthOffset + _DistanceOffset) +
              (_Column - 1) * 0.5f;
    // A plain cast would turn -0.4 into 0 and pick the first column for a point left of the grid.
    // The right side is not capped, so the result still needs IsOutOfGrid.
    return a < 0 ? -1 : static_cast<int>(a);
}

int BoardGrid::IndexY(float yPosition) const {
    // H is not halved: a cell picks touches from its centre up to H above it and down to D below.
    float a = (_DefaultPosition.y - yPosition + _HeightOffset) / (_HeightOffset + _DistanceOffset) +
              (_Row - 1) * 0.5f;
    return a < 0 ? -1 : static_cast<int>(a);
}

bool BoardGrid::IsOutOfGrid(int xColumn, int yRow) const {
    return xColumn < 0 || yRow < 0 || xColumn >= _Column || yRow >= _Row;
}

// Cells are numbered row by row: with 4 columns and 10 cells, (1, 2) is number 9 and the last one
// in, while (2, 2) is number 10 and out.
bool BoardGrid::IsOutOfMaxBase(int xColumn, int yRow) const { return xColumn + yRow * _Column > _MaxNodeActive - 1; }

bool BoardGrid::IsInUse(int xColumn, int yRow) const {
    return !IsOutOfGrid(xColumn, yRow) && xColumn < _MaxColumn && yRow < _MaxRow && !IsOutOfMaxBase(xColumn, yRow);
}

void BoardGrid::Size(int maxItem) {
    _MaxNodeActive = maxItem;
    if (_MaxNodeActive <= 4) {
        _Column = ClampInt(_Column, 2, _MaxColumn);
        _Row = ClampInt(_Column, 2, _MaxRow);
        _MaxNodeActive = 4;
    } else {
        _Column = _MaxColumn;
        // The division rounds down and the next line adds a row for the remainder: 10 cells in 4
        // columns give 2 rows, then 3 if _MaxRow allows, the last holding 2 cells.
        _Row = ClampInt(_Column > 0 ? _MaxNodeActive / _Column : 0, 2, _MaxRow);
        if (_MaxNodeActive - _Row * _Column >= 1) _Row = ClampInt(_Row + 1, 0, _MaxRow);
    }
}

void BoardGrid::AddFree(int xColumn, int yRow) {
    _FreeIndexXColumn.push_back(xColumn);
    _FreeIndexYColumn.push_back(yRow);
}

void BoardGrid::RemoveFree(int xColumn, int yRow) {
    for (std::size_t i = 0; i < _FreeIndexXColumn.size(); ++i) {
        if (_FreeIndexXColumn[i] == xColumn && _FreeIndexYColumn[i] == yRow) {
            _FreeIndexXColumn.erase(_FreeIndexXColumn.begin() + static_cast<std::ptrdiff_t>(i));
            _FreeIndexYColumn.erase(_FreeIndexYColumn.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

bool BoardGrid::IsListedFree(int xColumn, int yRow) const {
    for (std::size_t i = 0; i < _FreeIndexXColumn.size(); ++i)
        if (_FreeIndexXColumn[i] == xColumn && _FreeIndexYColumn[i] == yRow) return true;
    return false;
}

Vector2Int BoardGrid::TakeFree(Random& random) {
    if (_FreeIndexXColumn.empty()) return {-1, -1};
    int count = static_cast<int>(_FreeIndexXColumn.size());
    int i = random.Range(0, count);
    Vector2Int cell{_FreeIndexXColumn[i], _FreeIndexYColumn[i]};
    _FreeIndexXColumn.erase(_FreeIndexXColumn.begin() + i);
    _FreeIndexYColumn.erase(_FreeIndexYColumn.begin() + i);
    return cell;
}

}  // namespace pelorin
