/*
 * Computes box bounds and decides whether spheres and oriented boxes meet. The box tests project
 * onto axes, so they need unit axes and half extents of zero or more.
 */
#include "platform/physics/overlap.h"

#include <algorithm>
#include <cmath>

namespace pelorin {

Bounds OrientedBox::WorldBounds() const {
    Vector3 e;
    for (int i = 0; i < 3; ++i) {
        Vector3 a = axes[i] * (i == 0 ? half.x : i == 1 ? half.y : half.z);
        // Sums each axis's reach: a box with halves of 1 turned 45 degrees about z reaches 0.707 +
        // 0.707 = 1.414 along x.
        e += Vector3{std::abs(a.x), std::abs(a.y), std::abs(a.z)};
    }
    return {center - e, center + e};
}

namespace Overlap {

bool Test(const Sphere& a, const Sphere& b) {
    float r = a.radius + b.radius;
    return (a.center - b.center).SqrLength() <= r * r;
}

bool Test(const Sphere& s, const OrientedBox& b) {
    // The box's closest point to the sphere's centre.
    Vector3 d = s.center - b.center;
    const float h[3] = {b.half.x, b.half.y, b.half.z};
    Vector3 closest = b.center;
    for (int i = 0; i < 3; ++i) {
        // Clamping stops at the box's surface: with a half extent of 1 and the sphere 3 away along
        // that axis, t is 1 and the remaining gap 2.
        float t = std::clamp(Vector3::Dot(d, b.axes[i]), -h[i], h[i]);
        closest += b.axes[i] * t;
    }
    return (s.center - closest).SqrLength() <= s.radius * s.radius;
}

bool Test(const OrientedBox& a, const OrientedBox& b) {
    // Separating axes: three face normals of each box and their nine cross products.
    const float ha[3] = {a.half.x, a.half.y, a.half.z}, hb[3] = {b.half.x, b.half.y, b.half.z};
    float r[3][3], ar[3][3];
    constexpr float kEpsilon = 1e-6f;  // keeps near-parallel edge axes from reading as separating
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The axes of b expressed in a's frame; the tests below work from these products
            // alone.
            r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            ar[i][j] = std::abs(r[i][j]) + kEpsilon;
        }
    Vector3 d = b.center - a.center;
    float t[3] = {Vector3::Dot(d, a.axes[0]), Vector3::Dot(d, a.axes[1]), Vector3::Dot(d, a.axes[2])};
    for (int i = 0; i < 3; ++i) {
        float rb = hb[0] * ar[i][0] + hb[1] * ar[i][1] + hb[2] * ar[i][2];
        if (std::abs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ha[0] * ar[0][j] + ha[1] * ar[1][j] + ha[2] * ar[2][j];
        // Turns the offset, held in a's frame, into its length along b's axis j.
        float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(tj) > ra + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The cross product is perpendicular to a's axis i and b's axis j, so only the other
            // two extents of each box contribute.
            float ra = ha[i1] * ar[i2][j] + ha[i2] * ar[i1][j];
            float rb = hb[j1] * ar[i][j2] + hb[j2] * ar[i][j1];
            float tl = std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (tl > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace Overlap

}  // namespace pelorin
