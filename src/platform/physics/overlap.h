#pragma once
// World-space shapes of colliders and the tests between them. Touching counts as overlapping.
#include "platform/math.h"
#include "platform/physics/bounds.h"

namespace pelorin {

struct OrientedBox {
    Vector3 center;
    Vector3 axes[3];  // unit axes (the transform's right, up, forward)
    Vector3 half;     // half extents along the axes
    Bounds WorldBounds() const;
};

struct Sphere {
    Vector3 center;
    float radius = 0;
    Bounds WorldBounds() const {
        Vector3 r{radius, radius, radius};
        return {center - r, center + r};
    }
};

namespace Overlap {
bool Test(const Sphere& a, const Sphere& b);
bool Test(const OrientedBox& a, const OrientedBox& b);
bool Test(const Sphere& a, const OrientedBox& b);
inline bool Test(const OrientedBox& a, const Sphere& b) { return Test(b, a); }
}  // namespace Overlap

}  // namespace pelorin
