#pragma once
// What a drop does, decided from the board's state alone: the board gathers the facts of the
// release, this answers the outcome, and the board carries it out (its animations, pools and
// saved keys). Plain values only, so every rule can be checked without a scene.
#include <optional>

namespace pelorin {

enum class DropOutcome {
    Merge,    // onto an idle plane of the same level: the target becomes the next level
    Swap,     // onto an idle plane of another level (or of the highest level): the two trade cells
    Move,     // onto an empty cell in use
    Discard,  // onto the trash
    Launch,   // onto the flight line with a free slot
    Back,     // anywhere else: the plane returns to its cell
};

struct DropNode {
    int id = 0;
    int level = 0;
    bool busy = false;   // flying, or a box
    bool trash = false;
};

struct DropFacts {
    DropNode dragged;
    std::optional<DropNode> target = std::nullopt;  // what stands where it was let go (the trash too)
    bool interact = true;            // the tutorial allows merging, swapping, discarding, launching
    int maxLevel = 0;                // no merge from this level on
    bool emptyCellInUse = false;     // it was let go over an empty cell in use
    // The flight line has a free slot and its rectangle holds the release point, or, after a swap,
    // the centre of the cell the plane came from (the last centre the board worked out).
    bool onFlightLine = false;
    bool onFlightLineAfterSwap = false;
};

struct DropPlan {
    DropOutcome outcome = DropOutcome::Back;
    // After a swap the plane stands in the cell it was let go on, and goes on from there: back
    // (a snap that changes nothing) or, where the line overlaps the cells, a launch.
    DropOutcome afterSwap = DropOutcome::Back;
};

DropPlan ResolveDrop(const DropFacts& facts);

}  // namespace pelorin
