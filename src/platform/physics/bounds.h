/*
 * Measures, grows and compares boxes whose faces count as inside, so two boxes sharing only a face
 * intersect. Start a box with At and widen it with Encapsulate, which never shrinks it: whatever
 * corners it began with stay covered.
 */
#pragma once
// An axis-aligned box, min and max corners.
#include <algorithm>

#include "platform/math.h"

namespace pelorin {

struct Bounds {
    Vector3 min, max;

    constexpr Vector3 Center() const { return (min + max) * 0.5f; }
    constexpr Vector3 Size() const { return max - min; }
    constexpr bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    constexpr bool Contains(Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
               p.z <= max.z;
    }
    void Encapsulate(Vector3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    static constexpr Bounds At(Vector3 p) { return {p, p}; }
};

}  // namespace pelorin
