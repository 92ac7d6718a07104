#pragma once
// The board's grid as numbers: the cell size and gap, the centre the cells are laid out around,
// how many columns, rows and cells the player level uses, and the list of free cells. It knows
// no scene objects, so it can be worked and checked on its own; the board places its nodes with
// what it answers.
#include <vector>

#include "board/vector2_int.h"
#include "platform/math.h"

namespace pelorin {

class Random;

class BoardGrid {
public:
    // Set in the scene.
    int _MaxRow = 0;             // capacity: cell objects made at start
    int _MaxColumn = 0;
    float _DistanceOffset = 0;   // gap D between cells
    float _WidthOffset = 0;      // cell width W
    float _HeightOffset = 0;     // cell height H
    // The world position of the board's centre, read at start-up.
    Vector3 _DefaultPosition;

    // In use at the player level.
    int _Row = 0;
    int _Column = 0;
    int _MaxNodeActive = 0;
    // The free cells: element i of both lists is one cell.
    std::vector<int> _FreeIndexXColumn;
    std::vector<int> _FreeIndexYColumn;

    // The centre of a cell in world units.
    Vector3 CellCentre(int xColumn, int yRow) const;
    // The cell a world point picks (-1 left of or above the grid).
    int IndexX(float xPosition) const;
    int IndexY(float yPosition) const;
    Vector2Int IndexOf(Vector3 position) const { return {IndexX(position.x), IndexY(position.y)}; }

    bool IsOutOfGrid(int xColumn, int yRow) const;
    bool IsOutOfMaxBase(int xColumn, int yRow) const;
    // Inside the columns and rows in use, inside the capacity, and among the cells in use.
    bool IsInUse(int xColumn, int yRow) const;

    // Columns, rows and cells in use for a level that allows `maxItem` cells.
    void Size(int maxItem);

    // Every cell in use, x then y: the order of restores and of the free list.
    template <typename Visit>
    void ForEachInUse(Visit visit) const {
        for (int x = 0; x < _Column; ++x)
            for (int y = 0; IsInUse(x, y); ++y) visit(x, y);
    }

    // Free cells.
    template <typename IsEmpty>
    void RefillFree(IsEmpty isEmpty) {
        _FreeIndexXColumn.clear();
        _FreeIndexYColumn.clear();
        ForEachInUse([&](int x, int y) {
            if (isEmpty(x, y)) AddFree(x, y);
        });
    }
    // Appends without looking for the cell already listed.
    void AddFree(int xColumn, int yRow);
    // Takes the first listing of the cell off, if any.
    void RemoveFree(int xColumn, int yRow);
    bool HasFree() const { return !_FreeIndexXColumn.empty(); }
    bool IsListedFree(int xColumn, int yRow) const;
    // A free cell drawn uniformly and taken off the list; (-1, -1) when there is none.
    Vector2Int TakeFree(Random& random);
};

}  // namespace pelorin
