/*
 * Sorts a release into one outcome by trying the target first, then an empty cell, then the flight
 * line, and falling back to a return.
 */
#include "board/drop_resolver.h"

namespace pelorin {

namespace {

DropOutcome LaunchOrBack(bool onFlightLine, bool interact) {
    return onFlightLine && interact ? DropOutcome::Launch : DropOutcome::Back;
}

}  // namespace

DropPlan ResolveDrop(const DropFacts& facts) {
    const DropNode& node = facts.dragged;
    if (facts.target && !facts.target->busy && facts.interact) {
        const DropNode& target = *facts.target;
        // Two different level 5 planes merge while maxLevel is above 5; at maxLevel 5 this test
        // fails and they swap.
        if (!target.trash && target.level < facts.maxLevel && target.level == node.level && target.id != node.id)
            return {DropOutcome::Merge};
        if (!target.trash && target.id != node.id)
            return {DropOutcome::Swap, LaunchOrBack(facts.onFlightLineAfterSwap, facts.interact)};
        if (target.trash) return {DropOutcome::Discard};
        // Let go over itself: on as if nothing stood there.
    }
    if (facts.emptyCellInUse) return {DropOutcome::Move};
    return {LaunchOrBack(facts.onFlightLine, facts.interact)};
}

}  // namespace pelorin
