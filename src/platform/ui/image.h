#pragma once
// A picture filling its rectangle, optionally only in part: bars (horizontal, vertical) and
// round timers (radial). The sprite is a name the backend resolves (data/art/<name>.svg).
#include <string>

#include "platform/ui/graphic.h"

namespace pelorin {

enum class ImageFill { None, Horizontal, Vertical, Radial };

class Image : public Graphic {
    PELORIN_COMPONENT_KIND(Image)

    std::string sprite;
    ImageFill fillMethod = ImageFill::None;
    float fillAmount = 1;  // read through Fill(), which keeps it in 0..1
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;  // radial only
    bool preserveAspect = false;

    float Fill() const;
    // The part of `full` drawn by a horizontal or vertical fill; all of it otherwise.
    Rect FilledRect(Rect full) const;
    // The drawn sector of a radial fill: a start angle (degrees counter-clockwise from the
    // right, y up) and a signed sweep (negative clockwise).
    struct Sector {
        float startDegrees = 0, sweepDegrees = 360;
    };
    Sector RadialSector() const;
};

}  // namespace pelorin
