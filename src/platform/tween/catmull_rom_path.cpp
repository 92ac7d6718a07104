#include "platform/tween/catmull_rom_path.h"

#include <algorithm>
#include <cmath>

namespace pelorin {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, bool closed, int subdivisions)
    : points_(std::move(points)), closed_(closed && points_.size() > 2),
      subdivisions_(std::max(1, subdivisions)) {
    for (int i = 0; i < SegmentCount(); ++i) {
        Vector3 p0, p1, p2, p3;
        if (i >= 1 && i + 2 < PointCount()) {  // inside the path: no wrapping or mirroring
            const Vector3* at = points_.data() + (i - 1);
            p0 = at[0], p1 = at[1], p2 = at[2], p3 = at[3];
        } else {
            p0 = Control(i - 1), p1 = Control(i), p2 = Control(i + 1), p3 = Control(i + 2);
        }
        cubics_.push_back({p1 * 2, p2 - p0, p0 * 2 - p1 * 5 + p2 * 4 - p3, p1 * 3 - p0 - p2 * 3 + p3});
    }
    int samples = SegmentCount() * subdivisions_;
    lengths_.reserve(samples + 1);
    speeds_.reserve(samples + 1);
    auto speed = [this](float parameter) {
        Vector3 p, tangent;
        Evaluate(parameter, p, tangent);
        return tangent.Length();
    };
    float step = 1.0f / static_cast<float>(subdivisions_);
    lengths_.push_back(0);
    speeds_.push_back(speed(0));
    for (int i = 1; i <= samples; ++i) {
        float s = static_cast<float>(i) * step;
        float end = speed(s), middle = speed(s - step / 2);
        // Simpson's rule: the arc length, where summing chords would come out short in bends.
        lengths_.push_back(lengths_.back() + step * (speeds_.back() + 4 * middle + end) / 6);
        speeds_.push_back(end);
    }
    slopes_.resize(lengths_.size());
    for (std::size_t k = 1; k < lengths_.size(); ++k) {
        float span = lengths_[k] - lengths_[k - 1];
        auto slope = [&](float v) { return v > 1e-6f ? span / v : step; };
        slopes_[k] = {slope(speeds_[k - 1]), slope(speeds_[k])};
    }
}

int CatmullRomPath::SegmentCount() const {
    int n = PointCount();
    if (n < 2) return 0;
    return closed_ ? n : n - 1;
}

Vector3 CatmullRomPath::Control(int index) const {
    int n = PointCount();
    if (index >= 0 && index < n) return points_[index];
    if (closed_) return points_[((index % n) + n) % n];
    // An open path's ends get mirrored neighbours so the curve leaves and arrives straight.
    if (index < 0) return points_[0] * 2 - points_[1];
    return points_[n - 1] * 2 - points_[n - 2];
}

void CatmullRomPath::Evaluate(float parameter, Vector3& position, Vector3& tangent) const {
    int segments = SegmentCount();
    if (segments == 0) {
        position = points_.empty() ? Vector3{} : points_[0];
        tangent = {};
        return;
    }
    int i = std::clamp(static_cast<int>(std::floor(parameter)), 0, segments - 1);
    float t = parameter - static_cast<float>(i);
    const auto& [a, b, c, d] = cubics_[static_cast<std::size_t>(i)];
    position = (a + b * t + c * (t * t) + d * (t * t * t)) * 0.5f;
    tangent = (b + c * (2 * t) + d * (3 * t * t)) * 0.5f;
}

float CatmullRomPath::ParameterAt(float fraction, std::size_t& hint) const {
    if (closed_)
        fraction -= std::floor(fraction);
    else
        fraction = std::clamp(fraction, 0.0f, 1.0f);
    float total = Length();
    if (total <= 0) return fraction * static_cast<float>(SegmentCount());
    float target = fraction * total;
    // Sample k-1 <= target < k. A tween walks the path a little each frame (a few samples at
    // most, when time runs fast), so one of the samples after the one found last time nearly
    // always holds it; the search is for the rest.
    std::size_t k = 0;
    auto holds = [&](std::size_t at) {
        return at > 0 && at < lengths_.size() && lengths_[at - 1] <= target && target < lengths_[at];
    };
    constexpr std::size_t kNearby = 8;
    std::size_t at = hint;
    while (at < hint + kNearby && !holds(at)) ++at;
    if (at < hint + kNearby) {
        k = at;
    } else {
        auto it = std::upper_bound(lengths_.begin(), lengths_.end(), target);
        if (it == lengths_.end()) return static_cast<float>(SegmentCount());
        k = static_cast<std::size_t>(it - lengths_.begin());
        if (k == 0) return 0;
    }
    hint = k;
    float from = lengths_[k - 1], span = lengths_[k] - from;
    float step = 1.0f / static_cast<float>(subdivisions_);
    float s0 = static_cast<float>(k - 1) * step;
    if (span <= 0) return s0;
    // Cubic Hermite from length to parameter with slopes 1/speed at both samples: the speed
    // along the curve stays even within a sample, not just from one sample to the next.
    float u = (target - from) / span;
    float m0 = slopes_[k].start, m1 = slopes_[k].end;
    float u2 = u * u, u3 = u2 * u;
    float s = (2 * u3 - 3 * u2 + 1) * s0 + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * (s0 + step) +
              (u3 - u2) * m1;
    return std::clamp(s, s0, s0 + step);
}

void CatmullRomPath::Sample(float fraction, Vector3& position, Vector3& tangent, std::size_t& hint) const {
    Evaluate(ParameterAt(fraction, hint), position, tangent);
}

Vector3 CatmullRomPath::PositionAt(float fraction) const {
    Vector3 p, t;
    Sample(fraction, p, t);
    return p;
}

float CatmullRomPath::WaypointFraction(int index) const {
    float total = Length();
    if (total <= 0 || points_.empty()) return 0;
    index = std::clamp(index, 0, PointCount() - 1);
    return lengths_[static_cast<std::size_t>(index) * subdivisions_] / total;
}

}  // namespace pelorin
