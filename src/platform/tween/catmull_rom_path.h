#pragma once
// A Catmull-Rom spline through a list of points, open or closed (the last point joins the first),
// sampled `subdivisions` times per segment so that a fraction of its length maps to a point: a
// tween that moves linearly along it keeps a constant speed.
#include <cstddef>
#include <vector>

#include "platform/math.h"

namespace pelorin {

class CatmullRomPath {
public:
    CatmullRomPath() = default;
    CatmullRomPath(std::vector<Vector3> points, bool closed, int subdivisions);

    bool IsClosed() const { return closed_; }
    int PointCount() const { return static_cast<int>(points_.size()); }
    int SegmentCount() const;
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

    // Position and direction of travel at `fraction` of the length; a closed path wraps the
    // fraction round, an open one clamps it to 0..1. The tangent is not normalised. `hint` is
    // where the caller's last sample was found: one walker per hint keeps the search short when
    // several share a path (the answer does not depend on it).
    void Sample(float fraction, Vector3& position, Vector3& tangent, std::size_t& hint) const;
    void Sample(float fraction, Vector3& position, Vector3& tangent) const {
        Sample(fraction, position, tangent, lastSample_);
    }
    Vector3 PositionAt(float fraction) const;
    // The fraction of the length at which the path passes point `index` (clamped to the points).
    float WaypointFraction(int index) const;

private:
    Vector3 Control(int index) const;
    float ParameterAt(float fraction, std::size_t& hint) const;  // in segments: 1.5 is the middle of segment 1
    void Evaluate(float parameter, Vector3& position, Vector3& tangent) const;

    std::vector<Vector3> points_;
    bool closed_ = false;
    int subdivisions_ = 1;
    // Per segment, the cubic's coefficients (worked out from its four control points once, as
    // every sample would).
    struct Cubic {
        Vector3 a, b, c, d;
    };
    std::vector<Cubic> cubics_;
    // Per sample, one per subdivision: the arc length from the start, and the curve's speed
    // (length per unit of parameter), which shapes the inverse between samples; and the inverse's
    // slopes at both ends of the sample ending there.
    std::vector<float> lengths_, speeds_;
    struct Slopes {
        float start = 0, end = 0;
    };
    std::vector<Slopes> slopes_;
    mutable std::size_t lastSample_ = 0;  // the hint of callers that bring none
};

}  // namespace pelorin
