#pragma once
// How a path tween runs its target along its points.
#include "platform/math.h"

namespace pelorin {

struct PathOptions {
    bool closed = false;   // the last point joins the first
    int subdivisions = 10;  // samples per segment for the constant-speed table
    // Turn the target within the screen plane (about z) so that `nose`, an axis of its own,
    // points along the motion. The planes' art has its nose up (+y).
    bool orientToPath = false;
    Vector2 nose{0, 1};
    bool local = false;  // the points are in the parent's space
};

}  // namespace pelorin
