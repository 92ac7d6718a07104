#pragma once
// Editor content: a colour per plane level (the flying plane's trail).
#include <vector>

#include "platform/math.h"

namespace pelorin {

class ColorData {
public:
    struct ColorProperty {
        int Level = 0;
        ::pelorin::Color Color;
    };

    std::vector<ColorProperty> _ColorProperties;

    // The colour of the first entry with that level; opaque white when there is none.
    ::pelorin::Color GetColor(int level) const;
};

}  // namespace pelorin
