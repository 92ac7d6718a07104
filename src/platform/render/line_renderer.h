#pragma once
// A path drawn as a band of even width through points (the flight track). Points are in the
// object's own space unless worldSpace is set; a loop joins the last point back to the first.
// With a dash length above 0 the band is drawn in dashes separated by gaps (world units).
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace pelorin {

class LineRenderer : public Component {
    PELORIN_COMPONENT_KIND(LineRenderer)

    std::vector<Vector3> points;
    bool loop = false;
    bool worldSpace = false;
    float width = 0.1f;  // world units
    Color color = Color::White();
    int sortingOrder = 0;
    float dashLength = 0, gapLength = 0;
};

}  // namespace pelorin
