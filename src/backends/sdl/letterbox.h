#pragma once
// Fits the portrait logical screen into a window of any size, keeping its shape; the bars left
// over stay black. Maps between window pixels (origin top-left, y down) and logical screen
// points (origin lower-left, y up).
#include "platform/math.h"

namespace pelorin {

struct Letterbox {
    int x = 0, y = 0;           // the viewport's top-left corner in output pixels
    int width = 0, height = 0;  // the viewport in output pixels
    float scale = 1;            // output pixels per logical point (for sizes; mapping uses the
                                // whole-pixel viewport, so its edges land exactly)
    float logicalWidth = 720, logicalHeight = 1280;

    static Letterbox Fit(int outputWidth, int outputHeight, float logicalWidth = 720, float logicalHeight = 1280);

    // Output pixel -> logical point, clamped to the logical screen.
    Vector2 ToLogical(float pixelX, float pixelY) const;
    // Logical point (y up) -> output pixel (y down).
    Vector2 ToPixel(Vector2 logical) const {
        return {x + logical.x * width / logicalWidth, y + (logicalHeight - logical.y) * height / logicalHeight};
    }
};

}  // namespace pelorin
