// The drop's outcome from the facts alone, for every rule of the release.
#include <gtest/gtest.h>

#include "board/drop_resolver.h"

namespace pelorin {
namespace {

// Passed as maxLevel by every row: two planes of level 3 merge, while two of level 5 have no level
// to grow into and swap.
constexpr int Max = 5;

struct ResolveCase {
    const char* name;
    DropFacts facts;
    DropOutcome outcome;
    // Compared only for rows that expect a Swap, so other rows can leave it out; a swap row that
    // leaves it out expects Back.
    DropOutcome afterSwap = DropOutcome::Back;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ResolveCase; without it a failing row would print as raw bytes.
void PrintTo(const ResolveCase& c, std::ostream* os) { *os << c.name; }

// The id tells the dragged plane's own cell from another plane of equal level: Plane(1, 3) dropped
// on Plane(1, 3) goes back, on Plane(2, 3) it merges.
DropNode Plane(int id, int level, bool busy = false) { return {.id = id, .level = level, .busy = busy}; }
const DropNode Trash{.id = 99, .level = -1, .trash = true};

class ResolveDropCases : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveDropCases, Outcome) {
    const ResolveCase& c = GetParam();
    DropPlan plan = ResolveDrop(c.facts);
    EXPECT_EQ(plan.outcome, c.outcome);
    // A row without a swap states no expectation for afterSwap, so checking it there would test a
    // value nobody chose.
    if (c.outcome == DropOutcome::Swap) {
        EXPECT_EQ(plan.afterSwap, c.afterSwap);
    }
}

// Each row names only the facts its rule needs; the rest keep the defaults of DropFacts. The
// Locked rows repeat an unlocked row with interact off, which turns merge, trash and launch into
// Back but leaves the move to an empty cell.
const ResolveCase kCases[] = {
    {"EqualLevelsMerge", {.dragged = Plane(1, 3), .target = Plane(2, 3), .maxLevel = Max}, DropOutcome::Merge},
    {"HighestLevelSwaps", {.dragged = Plane(1, Max), .target = Plane(2, Max), .maxLevel = Max}, DropOutcome::Swap},
    {"OtherLevelSwaps", {.dragged = Plane(1, 2), .target = Plane(2, 3), .maxLevel = Max}, DropOutcome::Swap},
    {"SwapOntoTheLineLaunches",
     {.dragged = Plane(1, 2), .target = Plane(2, 3), .maxLevel = Max, .onFlightLineAfterSwap = true},
     DropOutcome::Swap,
     DropOutcome::Launch},
    {"TrashDiscards", {.dragged = Plane(1, 2), .target = Trash, .maxLevel = Max}, DropOutcome::Discard},
    {"EmptyCellMoves", {.dragged = Plane(1, 2), .maxLevel = Max, .emptyCellInUse = true}, DropOutcome::Move},
    {"LockedEmptyCellStillMoves",
     {.dragged = Plane(1, 2), .interact = false, .maxLevel = Max, .emptyCellInUse = true},
     DropOutcome::Move},
    {"LockedMergeGoesBack",
     {.dragged = Plane(1, 3), .target = Plane(2, 3), .interact = false, .maxLevel = Max},
     DropOutcome::Back},
    {"LockedTrashGoesBack", {.dragged = Plane(1, 2), .target = Trash, .interact = false, .maxLevel = Max},
     DropOutcome::Back},
    {"BusyTargetGoesBack", {.dragged = Plane(1, 3), .target = Plane(2, 3, true), .maxLevel = Max}, DropOutcome::Back},
    {"OwnCellGoesBack", {.dragged = Plane(1, 3), .target = Plane(1, 3), .maxLevel = Max}, DropOutcome::Back},
    {"OwnCellOnTheLineLaunches",
     {.dragged = Plane(1, 3), .target = Plane(1, 3), .maxLevel = Max, .onFlightLine = true},
     DropOutcome::Launch},
    {"FlightLineLaunches", {.dragged = Plane(1, 2), .maxLevel = Max, .onFlightLine = true}, DropOutcome::Launch},
    {"LockedFlightLineGoesBack",
     {.dragged = Plane(1, 2), .interact = false, .maxLevel = Max, .onFlightLine = true},
     DropOutcome::Back},
    {"NowhereGoesBack", {.dragged = Plane(1, 2), .maxLevel = Max}, DropOutcome::Back},
};

// The row's name becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Board, ResolveDropCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelorin
