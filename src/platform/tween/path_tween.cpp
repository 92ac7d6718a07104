#include "platform/tween/path_tween.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "platform/scene_object.h"

namespace pelorin {

namespace {

// Planes fly the same few laps over and over, each lap a new tween: the paths last built are
// kept, so a lap already flown does not measure its curve again. A path is a pure function of
// its points and settings, so a kept one is the same as a new one.
std::shared_ptr<const CatmullRomPath> SharedPath(std::vector<Vector3> points, bool closed, int subdivisions) {
    struct Kept {
        std::vector<Vector3> points;
        bool closed;
        int subdivisions;
        std::shared_ptr<const CatmullRomPath> path;
    };
    static std::mutex guard;
    static std::vector<Kept> kept;  // most recently used last
    std::lock_guard lock(guard);
    constexpr std::size_t kMaxKept = 32;
    auto same = [&](const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; };
    for (std::size_t i = kept.size(); i-- > 0;) {
        Kept& k = kept[i];
        if (k.closed != closed || k.subdivisions != subdivisions || k.points.size() != points.size() ||
            !std::equal(points.begin(), points.end(), k.points.begin(), same))
            continue;
        auto path = k.path;
        std::rotate(kept.begin() + static_cast<std::ptrdiff_t>(i), kept.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                    kept.end());
        return path;
    }
    auto path = std::make_shared<const CatmullRomPath>(points, closed, subdivisions);
    if (kept.size() == kMaxKept) kept.erase(kept.begin());
    kept.push_back({std::move(points), closed, subdivisions, path});
    return path;
}

}  // namespace

PathTween::PathTween(Transform& transform, std::vector<Vector3> points, double duration,
                     const PathOptions& options)
    : TweenCore(duration), transform_(transform),
      path_(SharedPath(std::move(points), options.closed, options.subdivisions)), options_(options),
      noseAngle_(std::atan2(options.nose.y, options.nose.x) * kRad2Deg) {
    Drive(transform.GetObject());
}

void PathTween::Apply(float t) {
    if (path_->PointCount() == 0) return;
    Vector3 position, tangent;
    path_->Sample(t, position, tangent, sampleHint_);
    if (options_.local)
        transform_.SetLocalPosition(position);
    else
        transform_.SetPosition(position);
    if (!options_.orientToPath || tangent.x * tangent.x + tangent.y * tangent.y < 1e-12f) return;
    float heading = std::atan2(tangent.y, tangent.x) * kRad2Deg;
    Quaternion q = Quaternion::AngleAxis(heading - noseAngle_, Vector3::Forward());
    if (options_.local)
        transform_.SetLocalRotation(q);
    else
        transform_.SetRotation(q);
}

}  // namespace pelorin
