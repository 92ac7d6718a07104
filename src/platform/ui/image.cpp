/*
 * Works out which part of an image is drawn: a rectangle for bars, a sector for radial fills.
 */
#include "platform/ui/image.h"

#include <algorithm>

namespace pelorin {

float Image::Fill() const { return fillAmount >= 0 ? std::min(fillAmount, 1.0f) : 0.0f; }  // NaN reads 0

Rect Image::FilledRect(Rect full) const {
    float f = Fill();
    switch (fillMethod) {
        case ImageFill::Horizontal: {
            // Origin 1 pins the bar to the right edge: x 10, width 200 and fill 0.25 give x 160,
            // width 50.
            float w = full.width * f;
            return {fillOrigin == 1 ? full.x + full.width - w : full.x, full.y, w, full.height};
        }
        case ImageFill::Vertical: {
            float h = full.height * f;
            return {full.x, fillOrigin == 1 ? full.y + full.height - h : full.y, full.width, h};
        }
        default:
            return full;
    }
}

Image::Sector Image::RadialSector() const {
    if (fillMethod != ImageFill::Radial) return {};
    static constexpr float kStart[4] = {270, 0, 90, 180};
    float sweep = 360 * Fill();
    // Clamping the origin keeps the index inside the table. Origin 2, clockwise, fill 0.25 gives
    // start 90, sweep -90.
    return {kStart[std::clamp(fillOrigin, 0, 3)], fillClockwise ? -sweep : sweep};
}

}  // namespace pelorin
