// Pick, drag and drop through the real pointer: every drop outcome, the saved cells after it, and
// what the board hands to the flight side, the HUD and the tutorial.
#include <gtest/gtest.h>

#include <vector>

#include "board_fixture.h"
#include "core/entry/super_merge_manager_extension.h"
#include "core/entry/unlock_manager_extension.h"
#include "core/entry/action_manager_extension.h"
#include "core/contains.h"

namespace pelorin {
namespace {

using testing::BoardFixture;
using testing::FakePlaneMoving;

struct Plane {
    int x, y, level;
};

enum class Where { Cell, Trash, FlightLine, OffBoard };

struct From {
    int x, y;
};

struct DropCase {
    const char* name;
    std::vector<Plane> planes;  // saved before the start
    From from;                  // the dragged plane's cell
    Where where;
    int toX = 0, toY = 0;       // the cell for Where::Cell
    bool interact = true;       // what the tutorial allows
    float distance = 0;         // when set: how far the pointer moves, no matter the target
    std::vector<Plane> after;   // level in each listed cell afterwards (-1: empty), on board and in the save
    int backward = 1;           // how often the snap-back sound plays
    int flying = 0;
    int tutorialReports = 0;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class DropOutcomes : public ::testing::TestWithParam<DropCase> {};

TEST_P(DropOutcomes, LeaveTheBoardAndTheSaveInAgreement) {
    const DropCase& c = GetParam();
    BoardFixture f;
    for (const Plane& p : c.planes) f.SaveStatic(p.x, p.y, p.level);
    f.Start();
    GameManager& b = f.Board();
    b.OnInteractGame(c.interact);
    NodeComponent* dragged = f.At(c.from.x, c.from.y);
    ASSERT_NE(dragged, nullptr);

    Vector3 from = f.Cell(c.from.x, c.from.y);
    Vector3 to = c.where == Where::Cell         ? f.Cell(c.toX, c.toY)
                 : c.where == Where::Trash      ? BoardFixture::TrashPosition
                 : c.where == Where::FlightLine ? BoardFixture::LinePosition
                                                : Vector3{-3.3f, 0, 0};
    if (c.distance > 0) to = {from.x + c.distance, from.y, 0};
    f.World().Drag(from, to);
    // The store holds the drop's result from the release on, while the animation still runs.
    for (const Plane& p : c.after)
        EXPECT_EQ(f.SavedStatic(p.x, p.y), p.level) << "saved at the release " << p.x << "," << p.y;
    EXPECT_EQ(f.SavedMoving(c.from.x, c.from.y), c.flying ? f.LevelAt(c.from.x, c.from.y) : -1);
    EXPECT_EQ(f.World().Prefs().GetInt("PlayerTotalItemMoving", -1), c.flying);
    f.World().StepSeconds(1.0);

    for (const Plane& p : c.after) {
        EXPECT_EQ(f.LevelAt(p.x, p.y), p.level) << "board cell " << p.x << "," << p.y;
        EXPECT_EQ(f.SavedStatic(p.x, p.y), p.level) << "saved cell " << p.x << "," << p.y;
        // A cell in use is listed free exactly when it is empty.
        EXPECT_EQ(f.IsListedFree(p.x, p.y), p.level == -1) << "free list " << p.x << "," << p.y;
        // A launched plane stays hidden where it was dropped until it is called home.
        if (p.level != -1 && !f.At(p.x, p.y)->IsBusy()) {
            EXPECT_EQ(f.At(p.x, p.y)->GetPosition(), f.Cell(p.x, p.y)) << "placed " << p.x << "," << p.y;
        }
        if (NodeGridComponent* grid = f.GridAt(p.x, p.y)) {
            EXPECT_EQ(grid->_Level, p.level);
            EXPECT_FALSE(grid->_TransformOutlineSelect->ActiveSelf());
            EXPECT_EQ(grid->_SpriteRendererIcon->GetObject().ActiveSelf(), c.flying > 0 && p.x == c.from.x &&
                                                                               p.y == c.from.y);
        }
    }
    EXPECT_EQ(f.SoundCount("backward"), c.backward);
    EXPECT_EQ(static_cast<int>(f.FlyingCopies().size()), c.flying);
    EXPECT_EQ(b._NumberBaseActive, c.flying);
    EXPECT_EQ(f.SavedMoving(c.from.x, c.from.y), c.flying ? f.LevelAt(c.from.x, c.from.y) : -1);
    EXPECT_EQ(f.tutorialReports, c.tutorialReports);
    EXPECT_TRUE(b._IsReady);
    EXPECT_FALSE(b._IsBeginDrag);
}

// Fields left out keep DropCase's defaults: an allowed drop, one snap-back sound, nothing flying.
const DropCase kDropCases[] = {
    {.name = "Merge", .planes = {{0, 0, 3}, {1, 0, 3}}, .from = {0, 0}, .where = Where::Cell, .toX = 1,
     .after = {{0, 0, -1}, {1, 0, 4}}, .backward = 0, .tutorialReports = 1},
    {.name = "HighestLevelSwaps", .planes = {{0, 0, 5}, {1, 0, 5}}, .from = {0, 0}, .where = Where::Cell, .toX = 1,
     .after = {{0, 0, 5}, {1, 0, 5}}},
    {.name = "OtherLevelSwaps", .planes = {{0, 0, 2}, {1, 0, 3}}, .from = {0, 0}, .where = Where::Cell, .toX = 1,
     .after = {{0, 0, 3}, {1, 0, 2}}},
    {.name = "MoveToAnEmptyCell", .planes = {{0, 0, 2}}, .from = {0, 0}, .where = Where::Cell, .toX = 2, .toY = 1,
     .after = {{0, 0, -1}, {2, 1, 2}}},
    {.name = "MoveEvenWhenTheTutorialLocks", .planes = {{0, 0, 2}}, .from = {0, 0}, .where = Where::Cell, .toX = 2,
     .toY = 1, .interact = false, .after = {{0, 0, -1}, {2, 1, 2}}},
    {.name = "LockedMergeMovesBack", .planes = {{0, 0, 3}, {1, 0, 3}}, .from = {0, 0}, .where = Where::Cell,
     .toX = 1, .interact = false, .after = {{0, 0, 3}, {1, 0, 3}}},
    {.name = "Discard", .planes = {{0, 0, 2}}, .from = {0, 0}, .where = Where::Trash, .after = {{0, 0, -1}},
     .backward = 0},
    {.name = "Launch", .planes = {{0, 0, 2}}, .from = {0, 0}, .where = Where::FlightLine, .after = {{0, 0, 2}},
     .backward = 0, .flying = 1, .tutorialReports = 1},
    {.name = "LockedLaunchMovesBack", .planes = {{0, 0, 2}}, .from = {0, 0}, .where = Where::FlightLine,
     .interact = false, .after = {{0, 0, 2}}},
    {.name = "OffTheBoardMovesBack", .planes = {{1, 1, 2}}, .from = {1, 1}, .where = Where::OffBoard,
     .after = {{1, 1, 2}}},
    {.name = "CellNotInUseMovesBack", .planes = {{1, 1, 2}}, .from = {1, 1}, .where = Where::Cell, .toX = 2,
     .toY = 2, .after = {{1, 1, 2}, {1, 2, -1}}},
    {.name = "ShortMoveIsATap", .planes = {{1, 1, 2}}, .from = {1, 1}, .where = Where::Cell, .distance = 0.09f,
     .after = {{1, 1, 2}}},
};

INSTANTIATE_TEST_SUITE_P(Board, DropOutcomes, ::testing::ValuesIn(kDropCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardDrop, MergeGrantsExperienceUnlocksAndFreesTheDraggedCell) {
    BoardFixture f;
    f.SaveStatic(0, 0, 3);
    f.SaveStatic(1, 0, 3);
    PlayerData::LastLevelUnlocked = 3;
    int unlocked = 0, cards = 0;
    EntryToken unlock = UnlockManagerExtension::Entry::Install(
        {.UnlockItemLevel = [&](int level) { unlocked = level; }, .EnableHud = [&] { ++cards; }});
    f.Start();
    NodeComponent* target = f.At(1, 0);
    f.World().Drag(f.Cell(0, 0), f.Cell(1, 0));
    EXPECT_FALSE(f.Board()._IsReady);  // the merge animation runs
    f.World().StepSeconds(1.0);

    EXPECT_EQ(f.At(1, 0), target);  // the target becomes the next level; the dragged plane goes home
    EXPECT_EQ(target->GetLevel(), 4);
    EXPECT_EQ(f.PlaneAt(1, 0)->_RendererItem->sprite, "plane_4");
    EXPECT_EQ(f.Hud()->exp, std::vector<int>{40});
    EXPECT_EQ(f.SoundCount("merge_completed"), 1);
    EXPECT_EQ(f.SoundCount("stars"), 1);
    EXPECT_EQ(PlayerData::LastLevelUnlocked, 4);
    EXPECT_EQ(f.World().Prefs().GetInt("PlayerLevelUnlocked", 0), 4);
    EXPECT_EQ(unlocked, 4);
    EXPECT_EQ(cards, 1);

    // Merging into a level already unlocked opens no card.
    f.Board().SetBaseItemGrid(f.Planes().GetDataItemWithLevel(4), 0, 0);
    f.Board().SetUnFreeIndexGrid(0, 0);
    f.World().StepSeconds(0.5);
    f.DragAndSettle(f.Cell(1, 0), f.Cell(0, 0));
    EXPECT_EQ(f.LevelAt(0, 0), 5);
    EXPECT_EQ(f.LevelAt(1, 0), -1);
    EXPECT_EQ(cards, 2);  // 5 is new
}

TEST(BoardDrop, AQuitDuringTheMergeAnimationFindsTheMergedPlaneSaved) {
    BoardFixture f;
    f.SaveStatic(0, 0, 3);
    f.SaveStatic(1, 0, 3);
    f.Start();
    f.World().Drag(f.Cell(0, 0), f.Cell(1, 0));
    ASSERT_FALSE(f.Board()._IsReady);
    // Every frame of the animation leaves a whole board in the store.
    for (int frame = 0; frame < 10 && !f.Board()._IsReady; ++frame) {
        EXPECT_EQ(f.SavedStatic(1, 0), 4) << "frame " << frame;
        EXPECT_EQ(f.SavedStatic(0, 0), -1) << "frame " << frame;
        f.World().Step();
    }
    ASSERT_FALSE(f.Board()._IsReady);
    Engine& engine = f.World().GetEngine();
    engine.SendApplicationPause(true);
    engine.SendApplicationQuit();
    EXPECT_EQ(f.SavedStatic(1, 0), 4);
    EXPECT_EQ(f.SavedStatic(0, 0), -1);

    // The next start rebuilds the merged plane from the store.
    f.Start();
    EXPECT_EQ(f.LevelAt(1, 0), 4);
    EXPECT_EQ(f.At(0, 0), nullptr);
    EXPECT_TRUE(f.IsListedFree(0, 0));
}

TEST(BoardDrop, ASuperMergesExtraLevelIsSavedWhenItIsGranted) {
    BoardFixture f({.playerLevel = 6});
    f.Start();
    // The drop saved the next level; one super merge in five makes it the one after.
    for (int tries = 0; tries < 100 && f.LevelAt(1, 0) != 3; ++tries) {
        f.PendingMerge();
        f.Board().SuperMerge();
        EXPECT_EQ(f.SavedStatic(1, 0), f.LevelAt(1, 0));
        f.World().StepSeconds(0.6);
    }
    EXPECT_EQ(f.LevelAt(1, 0), 3);
    EXPECT_EQ(f.SavedStatic(1, 0), 3);
}

TEST(BoardDrop, DraggingShowsGhostAndOutlinesOfEqualIdlePlanes) {
    BoardFixture f;
    f.SaveStatic(0, 0, 2);
    f.SaveStatic(1, 0, 2);
    f.SaveStatic(2, 0, 3);
    f.Start();
    f.World().PressAt(f.Cell(0, 0));
    EXPECT_TRUE(f.GridAt(0, 0)->_SpriteRendererIcon->GetObject().ActiveSelf());
    EXPECT_EQ(f.GridAt(0, 0)->_SpriteRendererIcon->sprite, "icon_2");
    EXPECT_EQ(f.boardTouches, 1);
    f.World().MoveTo(f.Cell(0, 0) + Vector3{0.09f, 0, 0});
    EXPECT_FALSE(f.GridAt(1, 0)->_TransformOutlineSelect->ActiveSelf());  // not yet a drag
    f.World().MoveTo(f.Cell(0, 0) + Vector3{0.4f, 0.1f, 0});
    EXPECT_TRUE(f.GridAt(1, 0)->_TransformOutlineSelect->ActiveSelf());
    EXPECT_FALSE(f.GridAt(0, 0)->_TransformOutlineSelect->ActiveSelf());  // its own cell
    EXPECT_FALSE(f.GridAt(2, 0)->_TransformOutlineSelect->ActiveSelf());  // another level
    // The plane keeps its grab offset under the finger.
    EXPECT_TRUE(testing::Near(f.At(0, 0)->GetPosition(), f.Cell(0, 0) + Vector3(0.4f, 0.1f, 0)));
    f.World().Release();
    EXPECT_FALSE(f.GridAt(1, 0)->_TransformOutlineSelect->ActiveSelf());
    f.World().StepSeconds(1.0);
    EXPECT_EQ(f.LevelAt(1, 0), 2);  // dropped on its own cell: back home
    EXPECT_EQ(f.At(0, 0)->GetPosition(), f.Cell(0, 0));
}

TEST(BoardDrop, APointerMovedJustPastTheThresholdDragsAndJustShortOfItTaps) {
    // A flying plane tells the two apart: a tap calls its copy home, a drag does nothing.
    BoardFixture f;
    f.SaveStatic(0, 0, 2);
    f.SaveMoving(0, 0, 2);
    f.SaveStatic(1, 0, 3);
    f.SaveStatic(2, 0, 3);
    f.Start();
    ASSERT_EQ(f.FlyingCopies().size(), 1u);
    Vector3 flying = f.Cell(0, 0);
    f.World().PressAt(flying);
    f.World().MoveTo(flying + Vector3{0.101f, 0, 0});
    f.World().Release();
    f.World().StepSeconds(1.0);
    EXPECT_EQ(f.FlyingCopies().size(), 1u) << "a drag of 0.101 counted as a tap";
    EXPECT_EQ(f.SavedMoving(0, 0), 2);

    f.World().PressAt(flying);
    f.World().MoveTo(flying + Vector3{0, 0.099f, 0});
    f.World().Release();
    f.World().StepSeconds(1.0);
    EXPECT_TRUE(f.FlyingCopies().empty()) << "a move of 0.099 was not a tap";
    EXPECT_EQ(f.SavedMoving(0, 0), -1);

    // An idle plane: past the threshold the drag shows the merge candidates, short of it nothing.
    Vector3 idle = f.Cell(1, 0);
    f.World().PressAt(idle);
    f.World().MoveTo(idle + Vector3{0, -0.099f, 0});
    EXPECT_FALSE(f.GridAt(2, 0)->_TransformOutlineSelect->ActiveSelf());
    f.World().MoveTo(idle + Vector3{0, -0.101f, 0});
    EXPECT_TRUE(f.GridAt(2, 0)->_TransformOutlineSelect->ActiveSelf());
    f.World().Release();
    f.World().StepSeconds(1.0);
    EXPECT_EQ(f.LevelAt(1, 0), 3);
}

TEST(BoardDrop, TouchesAreIgnoredWhileAPanelCoversTheBoardOrAnAnimationRuns) {
    BoardFixture f;
    f.SaveStatic(0, 0, 2);
    f.Start();
    f.Board().DisableTouch();
    f.DragAndSettle(f.Cell(0, 0), f.Cell(1, 1));
    EXPECT_EQ(f.LevelAt(0, 0), 2);
    EXPECT_EQ(f.boardTouches, 0);

    f.Board().EnableTouch();
    f.World().Drag(f.Cell(0, 0), {-3.3f, 0, 0});  // moves back for 0.1 s
    f.World().Drag(f.Cell(0, 0), f.Cell(1, 1), 2);
    f.World().StepSeconds(1.0);
    EXPECT_EQ(f.LevelAt(0, 0), 2);
    EXPECT_EQ(f.LevelAt(1, 1), -1);

    // The tutorial's lock reaches the board through the bus.
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::SetStateInteractGame, false);
    EXPECT_FALSE(f.Board()._IsInteractGame);
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::SetStateInteractGame, true);
    EXPECT_TRUE(f.Board()._IsInteractGame);
}

TEST(BoardDrop, FlightLineWithAllSlotsTakenMovesBack) {
    BoardFixture f;
    f.SaveStatic(0, 0, 1);
    f.SaveStatic(1, 0, 2);
    f.SaveStatic(2, 0, 3);
    f.Start();
    f.DragAndSettle(f.Cell(0, 0), BoardFixture::LinePosition);
    f.DragAndSettle(f.Cell(1, 0), BoardFixture::LinePosition);
    ASSERT_EQ(f.Board()._TextBaseActive->text, "2/2");
    f.DragAndSettle(f.Cell(2, 0), BoardFixture::LinePosition);
    EXPECT_EQ(f.Board()._TextBaseActive->text, "2/2");
    EXPECT_EQ(f.SavedMoving(2, 0), -1);
    EXPECT_EQ(f.At(2, 0)->GetPosition(), f.Cell(2, 0));
    EXPECT_FALSE(f.At(2, 0)->IsBusy());
    EXPECT_EQ(f.SoundCount("backward"), 1);
}

TEST(BoardDrop, LaunchWithoutAFlyingCopyMovesBackWithTwoSnaps) {
    BoardFixture f({.flyingCopies = false});
    f.SaveStatic(0, 0, 2);
    f.Start();
    f.DragAndSettle(f.Cell(0, 0), BoardFixture::LinePosition);
    EXPECT_EQ(f.SoundCount("backward"), 2);
    EXPECT_EQ(f.Board()._NumberBaseActive, 0);
    EXPECT_FALSE(f.At(0, 0)->IsBusy());
    EXPECT_EQ(f.SavedMoving(0, 0), -1);
}

TEST(BoardDrop, LaunchHandsTheCopyItsLevelAndATapCallsItHome) {
    BoardFixture f;
    f.SaveStatic(0, 0, 3);
    f.Start();
    f.DragAndSettle(f.Cell(0, 0), BoardFixture::LinePosition);
    BasePlaneComponent* plane = f.PlaneAt(0, 0);
    ASSERT_EQ(f.FlyingCopies().size(), 1u);
    FakePlaneMoving* copy = f.FlyingCopies()[0];
    EXPECT_EQ(copy->data, plane->_ItemNodeData);
    EXPECT_EQ(copy->sprite, "moving_3");
    EXPECT_EQ(copy->indexPoint, Contains::StartIndexPoint);
    EXPECT_TRUE(plane->IsMinerGold);
    EXPECT_FALSE(plane->_RendererItem->Enabled());
    EXPECT_EQ(plane->GetBasePlaneMoving(), copy);
    EXPECT_TRUE(f.GridAt(0, 0)->_TransformIconBack->ActiveSelf());
    EXPECT_EQ(f.Board()._TextBaseActive->text, "1/2");
    EXPECT_EQ(f.Board()._RendererBaseActive[0]->sprite, "slot_on");

    // A flying plane cannot be dragged: a drag does nothing.
    f.DragAndSettle(f.Cell(0, 0), f.Cell(1, 1));
    EXPECT_EQ(f.PlaneAt(0, 0), plane);
    EXPECT_TRUE(copy->flying);

    // A tap calls the copy home in 0.2 s.
    f.tutorialReports = 0;
    copy->GetTransform().SetPosition({2, -4, 0});
    f.World().Tap(f.Cell(0, 0));
    EXPECT_FALSE(copy->flying);
    EXPECT_EQ(f.Board()._TextBaseActive->text, "0/2");
    EXPECT_EQ(f.SavedMoving(0, 0), -1);
    EXPECT_EQ(f.tutorialReports, 1);
    EXPECT_FALSE(f.Board()._IsReady);
    f.World().StepSeconds(0.25);
    EXPECT_TRUE(f.Board()._IsReady);
    EXPECT_FALSE(copy->GetObject().ActiveSelf());  // back in its pool
    EXPECT_TRUE(testing::Near(copy->GetTransform().Position(), f.Cell(0, 0)));
    EXPECT_FALSE(plane->IsMinerGold);
    EXPECT_TRUE(plane->_RendererItem->Enabled());
    EXPECT_EQ(plane->GetBasePlaneMoving(), nullptr);
    EXPECT_FALSE(f.GridAt(0, 0)->_TransformIconBack->ActiveSelf());
    EXPECT_FALSE(f.GridAt(0, 0)->_SpriteRendererIcon->GetObject().ActiveSelf());
    EXPECT_EQ(f.SavedStatic(0, 0), 3);
}

TEST(BoardDrop, SuperMergeIsOfferedFromLevelSixOnly) {
    for (int playerLevel : {5, 6}) {
        SCOPED_TRACE(playerLevel);
        BoardFixture f({.playerLevel = playerLevel});
        std::vector<int> offers;
        int closed = 0;
        EntryToken superMerge = SuperMergeManagerExtension::Entry::Install(
            {.MergeItemLevel = [&](int level) { offers.push_back(level); }, .DisableHud = [&] { ++closed; }});
        f.SaveStatic(0, 0, 1);
        f.Start();
        GameManager& b = f.Board();
        // Merge level-1 pairs until an offer comes (one in ten from level 6).
        int merges = 0;
        for (; merges < 40 && offers.empty(); ++merges) {
            b.SetBaseItemGrid(f.Planes().GetDataItemWithLevel(1), 1, 0);
            b.SetUnFreeIndexGrid(1, 0);
            f.World().StepSeconds(0.3);
            f.DragAndSettle(f.Cell(1, 0), f.Cell(0, 0));
            if (offers.empty()) {
                ASSERT_EQ(f.LevelAt(0, 0), 2);
                b.SetNodeInGrid(0, 0, nullptr);  // start over with a level-1 plane
                b.SetBaseItemGrid(f.Planes().GetDataItemWithLevel(1), 0, 0);
                f.World().StepSeconds(0.3);
            }
        }
        if (playerLevel == 5) {
            EXPECT_TRUE(offers.empty());
            continue;
        }
        ASSERT_EQ(offers, std::vector<int>{1});
        EXPECT_FALSE(b._IsReady);  // waits for the panel
        EXPECT_EQ(f.LevelAt(0, 0), 1);
        b.SuperMerge();
        f.World().StepSeconds(0.5);
        EXPECT_TRUE(f.LevelAt(0, 0) == 2 || f.LevelAt(0, 0) == 3);
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(b._IsReady);
        b.NormalMerge();  // the panel's close asks again: nothing is left to merge
        EXPECT_TRUE(f.LevelAt(0, 0) == 2 || f.LevelAt(0, 0) == 3);
    }
}

}  // namespace
}  // namespace pelorin

namespace pelorin {
namespace {

// The board grows as a level-up does: its cells move to the new layout's centres.
void GrowBoard(BoardFixture& f, int level) {
    PlayerData::Level = level;
    GameManager& board = f.Board();
    board.InstanceBaseActive();
    board.InstanceBase();
    board.UpdateBaseActiveForEarning();
    board.UpdateFreeList();
}

TEST(BoardGrowth, APlaneOnItsWayHomeLandsOnItsCellsNewCentre) {
    BoardFixture f({.maxRow = 4});
    f.Levels()._LevelProperties.push_back({10, 1000, 16, 4});
    f.SaveStatic(0, 0, 3);
    f.Start();
    f.DragAndSettle(f.Cell(0, 0), BoardFixture::LinePosition);
    ASSERT_EQ(f.FlyingCopies().size(), 1u);
    const Vector3 before = f.Board().CellCentre(0, 0);
    f.World().Tap(f.Cell(0, 0));  // called home: 0.2 s on its way
    f.World().StepSeconds(0.05);
    GrowBoard(f, 10);
    const Vector3 after = f.Board().CellCentre(0, 0);
    ASSERT_FALSE(testing::Near(before, after)) << "the layout must move for this test";
    f.World().StepSeconds(0.5);
    EXPECT_TRUE(testing::Near(f.PlaneAt(0, 0)->GetPosition(), after));
}

TEST(BoardGrowth, AMergeUnderWayEndsOnTheMergedCellsNewCentre) {
    BoardFixture f({.maxRow = 4});
    f.Levels()._LevelProperties.push_back({10, 1000, 16, 4});
    f.SaveStatic(0, 0, 3);
    f.SaveStatic(1, 0, 3);
    f.Start();
    const Vector3 before = f.Board().CellCentre(1, 0);
    f.World().Drag(f.Cell(0, 0), f.Cell(1, 0));
    ASSERT_FALSE(f.Board()._IsReady);  // the planes slide together
    f.World().Step();
    GrowBoard(f, 10);
    const Vector3 after = f.Board().CellCentre(1, 0);
    ASSERT_FALSE(testing::Near(before, after)) << "the layout must move for this test";
    f.World().StepSeconds(1.5);
    ASSERT_EQ(f.LevelAt(1, 0), 4);
    EXPECT_TRUE(testing::Near(f.At(1, 0)->GetPosition(), after));
}

}  // namespace
}  // namespace pelorin
