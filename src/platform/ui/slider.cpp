/*
 * Stores the clamped value and puts the fill's right anchor there, so 0.25 is a quarter of the way
 * across its parent.
 */
#include "platform/ui/slider.h"

#include <algorithm>

namespace pelorin {

void Slider::SetValue(float value) {
    value_ = value >= 0 ? std::min(value, 1.0f) : 0.0f;
    ApplyFill();
}

void Slider::ApplyFill() {
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = value_;
    }
}

}  // namespace pelorin
