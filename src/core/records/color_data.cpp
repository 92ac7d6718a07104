/*
 * Finds a level's colour by walking the entries in their order.
 */
#include "core/records/color_data.h"

namespace pelorin {

Color ColorData::GetColor(int level) const {
    for (const auto& p : _ColorProperties)
        if (p.Level == level) return p.Color;
    return Color::White();
}

}  // namespace pelorin
