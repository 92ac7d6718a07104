// The board's model: geometry and picking, sizing per player level, the free-cell list and the
// flight slots.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "board/locked_cells.h"
#include "board_fixture.h"
#include "core/vector.h"

namespace pelorin {
namespace {

using testing::BoardFixture;

TEST(BoardGrid, CellCentresAndPickingFollowTheWorkedNumbers) {
    BoardFixture f;  // W = H = 1, D = 0.2, player level 1: 4 columns x 3 rows
    f.Start();
    GameManager& b = f.Board();
    ASSERT_EQ(b._Column, 4);
    ASSERT_EQ(b._Row, 3);

    Vector3 c00 = b.GetPositionWithIndex(0, 0);
    EXPECT_FLOAT_EQ(c00.x, -1.8f);
    EXPECT_FLOAT_EQ(c00.y, 1.2f);
    EXPECT_EQ(b._SetPosition, c00);  // the call leaves its result as the working position

    struct Pick {
        float position;
        int index;
    };
    for (Pick p : {Pick{-2.25f, 0}, Pick{-2.35f, -1}, Pick{-1.3f, 0}, Pick{-1.1f, 1}})
        EXPECT_EQ(b.GetIndexXWithPositionX(p.position), p.index) << "x " << p.position;
    // A cell picks from H above its centre down to D below it.
    for (Pick p : {Pick{2.1f, 0}, Pick{2.3f, -1}, Pick{1.05f, 0}, Pick{0.95f, 1}})
        EXPECT_EQ(b.GetIndexYWithPositionY(p.position), p.index) << "y " << p.position;

    // Every cell background stands on its centre.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y)
            if (!b.IsOutOfMaxBase(x, y)) {
                EXPECT_EQ(f.GridAt(x, y)->GetPosition(), f.Cell(x, y));
            }
}

TEST(BoardGrid, TrashIsColumnThreeOfTheRowAboveEvenOnANarrowBoard) {
    BoardFixture f;
    f.Levels()._LevelProperties = {{1, 100, 3, 1}};  // 2 x 2
    f.SaveStatic(0, 0, 2);
    f.Start();
    GameManager& b = f.Board();
    ASSERT_EQ(b._Column, 2);
    EXPECT_EQ(b.GetNodeInGrid(3, -1), b._trashNode.Get());
    EXPECT_EQ(b.GetNodeInGrid(3, 0), nullptr);
    EXPECT_EQ(b.GetNodeInGrid(-1, -1), nullptr);

    // (3.0, 2.5) picks column 3 of row -1 on two columns: a plane dropped there is discarded.
    Vector3 trashPick{3.0f, 2.5f, 0};
    ASSERT_EQ(b.GetIndexXWithPositionX(trashPick.x), 3);
    ASSERT_EQ(b.GetIndexYWithPositionY(trashPick.y), -1);
    f.DragAndSettle(f.Cell(0, 0), trashPick);
    EXPECT_EQ(f.At(0, 0), nullptr);
    EXPECT_EQ(f.SavedStatic(0, 0), -1);
    EXPECT_TRUE(f.World().Logs().Contains("touch trash!!!!!!!!!!!!!!!"));
}

TEST(BoardGrid, APlaneLetGoOverTheDrawnTrashIsDiscardedOnANarrowBoard) {
    BoardFixture f;
    f.Levels()._LevelProperties = {{1, 100, 3, 1}};  // 2 x 2
    f.SaveStatic(0, 0, 2);
    f.SaveStatic(1, 0, 3);
    f.Start();
    GameManager& b = f.Board();
    // Where the trash stands, column 3 is not: the pick alone would find no node there.
    Vector3 trash = BoardFixture::TrashPosition;
    ASSERT_EQ(b.GetNodeInGrid(b.GetIndexXWithPositionX(trash.x), b.GetIndexYWithPositionY(trash.y)), nullptr);
    f.DragAndSettle(f.Cell(0, 0), trash);
    EXPECT_EQ(f.At(0, 0), nullptr);
    EXPECT_EQ(f.SavedStatic(0, 0), -1);
    // Beside the trash and off the board, the plane goes back to its cell.
    f.DragAndSettle(f.Cell(1, 0), trash + Vector3{-1.5f, 0, 0});
    EXPECT_NE(f.At(1, 0), nullptr);
    EXPECT_EQ(f.SavedStatic(1, 0), 3);
}

TEST(BoardGrid, SizingPerLevel) {
    struct Case {
        int maxColumn, maxRow, maxItem;
        int column, row, cellsInUse;
    };
    const Case cases[] = {
        // few cells: a 2 x 2 board
        {.maxColumn = 4, .maxRow = 5, .maxItem = 3, .column = 2, .row = 2, .cellsInUse = 4},
        // a remainder adds a partial row
        {.maxColumn = 4, .maxRow = 5, .maxItem = 10, .column = 4, .row = 3, .cellsInUse = 10},
        // exact rows: no extra row
        {.maxColumn = 4, .maxRow = 5, .maxItem = 8, .column = 4, .row = 2, .cellsInUse = 8},
        // more than the capacity: all of it
        {.maxColumn = 4, .maxRow = 5, .maxItem = 30, .column = 4, .row = 5, .cellsInUse = 20},
        {.maxColumn = 3, .maxRow = 3, .maxItem = 1, .column = 2, .row = 2, .cellsInUse = 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.maxColumn << "x" << c.maxRow << " with " << c.maxItem);
        BoardFixture f({.maxColumn = c.maxColumn, .maxRow = c.maxRow});
        f.Levels()._LevelProperties = {{1, 100, c.maxItem, 2}};
        f.Start();
        GameManager& b = f.Board();
        EXPECT_EQ(b._Column, c.column);
        EXPECT_EQ(b._Row, c.row);
        int inUse = 0, shown = 0;
        for (int x = 0; x < c.maxColumn; ++x)
            for (int y = 0; y < c.maxRow; ++y) {
                bool used = !b.IsOutOfGrid(x, y) && !b.IsOutOfMaxBase(x, y);
                inUse += used;
                bool visible = f.GridAt(x, y)->GetObject().ActiveSelf();
                shown += visible;
                EXPECT_EQ(visible, used) << "cell " << x << "," << y;
            }
        EXPECT_EQ(inUse, c.cellsInUse);
        EXPECT_EQ(shown, c.cellsInUse);
        EXPECT_EQ(static_cast<int>(b._FreeIndexXColumn.size()), c.cellsInUse);  // an empty board is all free
    }
    // The 10-cell board leaves (2, 2) and (3, 2) out of use.
    BoardFixture f;
    f.Start();
    EXPECT_FALSE(f.Board().IsOutOfMaxBase(1, 2));
    EXPECT_TRUE(f.Board().IsOutOfMaxBase(2, 2));
    EXPECT_TRUE(f.Board().IsOutOfMaxBase(3, 2));
}

TEST(BoardGrid, FreeCellList) {
    BoardFixture f;
    f.SaveStatic(0, 0, 1);
    f.SaveStatic(2, 1, 3);
    f.Start();
    GameManager& b = f.Board();
    EXPECT_FALSE(f.IsListedFree(0, 0));
    EXPECT_FALSE(f.IsListedFree(2, 1));
    EXPECT_TRUE(f.IsListedFree(1, 2));
    EXPECT_FALSE(f.IsListedFree(2, 2));  // not in use
    // Walked column by column.
    EXPECT_EQ(std::make_pair(b._FreeIndexXColumn[0], b._FreeIndexYColumn[0]), std::make_pair(0, 1));

    // Drawing takes every free cell exactly once, then answers (-1, -1).
    std::set<std::pair<int, int>> drawn;
    while (b.IsFreeIndexGrid()) {
        Vector2Int cell = b.GetFreeIndexGrid();
        EXPECT_EQ(b._FreeIndex, cell);
        EXPECT_TRUE(drawn.insert({cell.x, cell.y}).second) << "drawn twice: " << cell.x << "," << cell.y;
    }
    EXPECT_EQ(drawn.size(), 8u);
    EXPECT_EQ(b.GetFreeIndexGrid(), (Vector2Int{-1, -1}));

    // Freeing appends without checks; taking off removes only the first equal pair.
    b.SetFreeIndexGrid(1, 1);
    b.SetFreeIndexGrid(1, 1);
    b.SetUnFreeIndexGrid(1, 1);
    EXPECT_TRUE(f.IsListedFree(1, 1));
    b.SetUnFreeIndexGrid(1, 1);
    b.SetUnFreeIndexGrid(1, 1);
    EXPECT_FALSE(b.IsFreeIndexGrid());

    b.UpdateFreeList();
    EXPECT_EQ(b._FreeIndexXColumn.size(), 8u);
}

TEST(BoardGrid, FlightSlotsAndTheirMarkers) {
    BoardFixture f;
    f.Start();
    GameManager& b = f.Board();
    ASSERT_EQ(b._MaxBaseActive, 2);
    ASSERT_EQ(b._RendererBaseActive.size(), 2u);
    // Marker i at (h + d) i - (n h / 2 + d) with h = 0.5, d = 0.1, n = 2; the counter where a third would be.
    EXPECT_FLOAT_EQ(b._RendererBaseActive[0]->GetTransform().LocalPosition().y, -0.6f);
    EXPECT_FLOAT_EQ(b._RendererBaseActive[1]->GetTransform().LocalPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(b._TextBaseActive->GetTransform().LocalPosition().y, 0.6f);
    EXPECT_EQ(b._TextBaseActive->text, "0/2");
    Color tint(1, 0.5f, 0.25f, 1);  // the equipment colour of earning level 1
    EXPECT_EQ(b._TextBaseActive->color, tint);
    EXPECT_EQ(b._RendererBaseActive[0]->color, tint);

    // The drop rectangle is open: its edges do not count, and a full line takes nothing.
    Vector3 line = BoardFixture::LinePosition;
    EXPECT_TRUE(b.IsSetItemForMinerGold(line));
    EXPECT_TRUE(b.IsSetItemForMinerGold({line.x + 1.99f, line.y + 0.49f, 0}));
    EXPECT_FALSE(b.IsSetItemForMinerGold({line.x + 2.0f, line.y, 0}));
    EXPECT_FALSE(b.IsSetItemForMinerGold({line.x, line.y - 0.5f, 0}));
    b._NumberBaseActive = 2;
    EXPECT_FALSE(b.IsSetItemForMinerGold(line));

    b.UpdateBaseActiveForEarning();
    EXPECT_EQ(b._RendererBaseActive[1]->sprite, "slot_on");
    EXPECT_EQ(f.World().Prefs().GetInt("PlayerTotalItemMoving", -1), 2);
    b.MinusBaseActive();
    b.MinusBaseActive();
    b.MinusBaseActive();
    EXPECT_EQ(b._NumberBaseActive, 0);
    EXPECT_EQ(b._TextBaseActive->text, "0/2");
    EXPECT_EQ(b._RendererBaseActive[0]->sprite, "slot_off");
}

TEST(BoardGrid, LevelUpGrowsTheBoardAndTheSlots) {
    BoardFixture f;
    f.SaveStatic(3, 1, 2);
    f.Start();
    GameManager& b = f.Board();
    b.SetBoxReward(4);  // still falling when the board grows
    f.World().Step(3);

    // The level-up step of the reward effects, in its order.
    PlayerData::Level = 2;
    b.InstanceBaseActive();
    b.InstanceBase();
    b.UpdateBaseActiveForEarning();
    b.UpdateFreeList();

    EXPECT_EQ(b._MaxNodeActive, 12);
    EXPECT_EQ(b._Row, 3);
    EXPECT_TRUE(f.GridAt(3, 2)->GetObject().ActiveSelf());
    EXPECT_TRUE(f.IsListedFree(3, 2));
    EXPECT_EQ(b._RendererBaseActive.size(), 3u);
    EXPECT_EQ(b._RendererBaseActive[2]->sprite, "slot_off");
    EXPECT_EQ(b._TextBaseActive->text, "0/3");
    EXPECT_EQ(f.At(3, 1)->GetPosition(), f.Cell(3, 1));

    // The moved box falls again from above its cell and opens where it lands.
    Vector2Int boxCell = b._FreeIndex;
    auto* box = dynamic_cast<BoxBehaviour*>(f.At(boxCell.x, boxCell.y));
    ASSERT_NE(box, nullptr);
    EXPECT_GT(box->GetPosition().y, f.Cell(boxCell.x, boxCell.y).y + 2.5f);
    f.World().StepSeconds(0.5);
    EXPECT_EQ(f.PlaneAt(boxCell.x, boxCell.y)->GetLevel(), 4);
    EXPECT_EQ(f.PlaneAt(boxCell.x, boxCell.y)->GetPosition(), f.Cell(boxCell.x, boxCell.y));
}

TEST(BoardGrid, LockedTilesStandWhereTheLastRowWillGrow) {
    BoardFixture f;  // 10 cells of 4 x 3: (2, 2) and (3, 2) are not in use yet
    f.Start();
    GameManager& b = f.Board();
    b._PictureOffset = {0.1f, 0.4f, 0};
    auto& locked = SceneObject::Create("LockedCells")->AddComponent<LockedCells>();
    for (int i = 0; i < 3; ++i) {
        auto& tile = SceneObject::Create("Locked", &locked.GetObject())->AddComponent<SpriteRenderer>();
        tile.GetObject().SetActive(false);
        locked._Tiles.emplace_back(&tile);
    }
    f.World().Step();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(locked._Tiles[i]->GetObject().ActiveSelf());
        EXPECT_TRUE(testing::Near(locked._Tiles[i]->GetTransform().Position(), f.Cell(2 + i, 2) + b._PictureOffset));
    }
    EXPECT_FALSE(locked._Tiles[2]->GetObject().ActiveSelf());

    // Grown to 12 cells, the last row is whole.
    PlayerData::Level = 2;
    b.InstanceBase();
    f.World().Step();
    for (const auto& tile : locked._Tiles) EXPECT_FALSE(tile->GetObject().ActiveSelf());
}

TEST(BoardGrid, TutorialQueries) {
    BoardFixture f;
    f.Start();
    GameManager& b = f.Board();
    EXPECT_EQ(b.GetPositionFreeItemNode(), Vector::Vector3Null);
    EXPECT_EQ(b.GetPositionBusyItemNode(), Vector::Vector3Null);
    EXPECT_TRUE(b.GetRandomFreeToUseItemNode().empty());

    b.SetBaseItemGrid(f.Planes().GetDataItemWithLevel(2), 1, 0);
    b.SetBaseItemGrid(f.Planes().GetDataItemWithLevel(3), 0, 1);
    b.SetBaseItemGrid(f.Planes().GetDataItemWithLevel(2), 2, 1);
    f.World().StepSeconds(0.5);
    EXPECT_EQ(b.GetPositionFreeItemNode(), f.Cell(0, 1));  // x first, then y
    auto pair = b.GetRandomFreeToUseItemNode();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0], f.Cell(1, 0));
    EXPECT_EQ(pair[1], f.Cell(2, 1));

    b.SetBoxReward(1);
    Vector2Int boxCell = b._FreeIndex;
    EXPECT_EQ(b.GetPositionBusyItemNode(), f.Cell(boxCell.x, boxCell.y));
}

}  // namespace
}  // namespace pelorin
