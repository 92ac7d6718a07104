/*
 * Scales the logical screen by the smaller of the two ratios and centres it, then takes output
 * pixels back to logical points through the rounded viewport.
 */
#include "backends/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace pelorin {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight, float logicalWidth, float logicalHeight) {
    Letterbox b;
    b.logicalWidth = logicalWidth;
    b.logicalHeight = logicalHeight;
    if (outputWidth <= 0 || outputHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0) {
        // The viewport stays 0 by 0, which ToLogical tests before it divides.
        b.scale = 0;
        return b;
    }
    // An output of 1000 by 1280 for 720 by 1280 points gives scale 1 and x = (1000 - 720) / 2 =
    // 140.
    b.scale = std::min(outputWidth / logicalWidth, outputHeight / logicalHeight);
    // Whole pixels, so the edge of the picture is sharp and the bars are even.
    b.width = std::min(outputWidth, static_cast<int>(std::lround(logicalWidth * b.scale)));
    b.height = std::min(outputHeight, static_cast<int>(std::lround(logicalHeight * b.scale)));
    b.x = (outputWidth - b.width) / 2;
    b.y = (outputHeight - b.height) / 2;
    return b;
}

Vector2 Letterbox::ToLogical(float pixelX, float pixelY) const {
    if (width <= 0 || height <= 0) return {0, 0};
    float lx = (pixelX - x) * logicalWidth / width;
    float ly = logicalHeight - (pixelY - y) * logicalHeight / height;
    // A pixel in the bars lands on the nearest edge.
    return {std::clamp(lx, 0.0f, logicalWidth), std::clamp(ly, 0.0f, logicalHeight)};
}

}  // namespace pelorin
