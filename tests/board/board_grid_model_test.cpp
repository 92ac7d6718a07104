// The grid worked on its own, without a scene: the worked numbers of the layout, picking at the
// edges of a cell, sizing, and the free list.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "board/board_grid.h"
#include "platform/random.h"

namespace pelorin {
namespace {

BoardGrid Grid(int maxColumn, int maxRow, int maxItem) {
    BoardGrid g;
    g._MaxColumn = maxColumn;
    g._MaxRow = maxRow;
    g._WidthOffset = 1;
    g._HeightOffset = 1;
    g._DistanceOffset = 0.2f;
    g.Size(maxItem);
    return g;
}

TEST(BoardGridModel, CentresAndPicksAroundAnOffsetOrigin) {
    BoardGrid g = Grid(4, 5, 10);  // 4 x 3
    g._DefaultPosition = {0.5f, -1, 0};
    Vector3 c = g.CellCentre(0, 0);
    EXPECT_FLOAT_EQ(c.x, 0.5f - 1.8f);
    EXPECT_FLOAT_EQ(c.y, -1 + 1.2f);
    EXPECT_FLOAT_EQ(g.CellCentre(3, 2).x, 0.5f + 1.8f);
    EXPECT_FLOAT_EQ(g.CellCentre(3, 2).y, -1 - 1.2f);
    // Every centre picks its own cell.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y) {
            Vector2Int at = g.IndexOf(g.CellCentre(x, y));
            EXPECT_EQ(at, (Vector2Int{x, y})) << x << "," << y;
        }
    // Left of the grid and above it picks -1.
    EXPECT_EQ(g.IndexX(c.x - 0.55f), -1);
    EXPECT_EQ(g.IndexY(c.y + 1.1f), -1);
}

TEST(BoardGridModel, SizingAndCellsInUse) {
    struct Case {
        int maxColumn, maxRow, maxItem, column, row, inUse;
    };
    for (Case c : {Case{4, 5, 10, 4, 3, 10}, Case{4, 5, 3, 2, 2, 4}, Case{4, 5, 8, 4, 2, 8}, Case{4, 5, 30, 4, 5, 20},
                   Case{5, 6, 11, 5, 3, 11}}) {
        SCOPED_TRACE(::testing::Message() << c.maxColumn << "x" << c.maxRow << " with " << c.maxItem);
        BoardGrid g = Grid(c.maxColumn, c.maxRow, c.maxItem);
        EXPECT_EQ(g._Column, c.column);
        EXPECT_EQ(g._Row, c.row);
        int inUse = 0;
        g.ForEachInUse([&](int x, int y) {
            ++inUse;
            EXPECT_FALSE(g.IsOutOfGrid(x, y));
            EXPECT_FALSE(g.IsOutOfMaxBase(x, y));
        });
        EXPECT_EQ(inUse, c.inUse);
    }
    // Rows fill first: on a 10-cell 4 x 3 board the last row holds two cells in use.
    BoardGrid g = Grid(4, 5, 10);
    EXPECT_TRUE(g.IsInUse(1, 2));
    EXPECT_FALSE(g.IsInUse(2, 2));
    EXPECT_FALSE(g.IsInUse(0, 3));
    EXPECT_FALSE(g.IsInUse(-1, 0));
}

TEST(BoardGridModel, FreeListIsFilledInOrderAndHandsOutEachCellOnce) {
    BoardGrid g = Grid(4, 5, 10);
    g.RefillFree([](int x, int y) { return !(x == 0 && y == 1); });  // (0, 1) is taken
    ASSERT_EQ(g._FreeIndexXColumn.size(), 9u);
    EXPECT_EQ(std::make_pair(g._FreeIndexXColumn[0], g._FreeIndexYColumn[0]), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(g._FreeIndexXColumn[1], g._FreeIndexYColumn[1]), std::make_pair(0, 2));
    EXPECT_FALSE(g.IsListedFree(0, 1));

    g.RemoveFree(3, 1);
    g.RemoveFree(3, 1);  // not listed any more: nothing happens
    EXPECT_EQ(g._FreeIndexXColumn.size(), 8u);

    Random random(7);
    std::set<std::pair<int, int>> handed;
    while (g.HasFree()) {
        Vector2Int cell = g.TakeFree(random);
        EXPECT_TRUE(handed.insert({cell.x, cell.y}).second) << "twice: " << cell.x << "," << cell.y;
        EXPECT_FALSE(g.IsListedFree(cell.x, cell.y));
    }
    EXPECT_EQ(handed.size(), 8u);
    EXPECT_EQ(g.TakeFree(random), (Vector2Int{-1, -1}));
    // Freed again, a cell comes back.
    g.AddFree(2, 0);
    EXPECT_EQ(g.TakeFree(random), (Vector2Int{2, 0}));
}

}  // namespace
}  // namespace pelorin
