#include "platform/tween/path_tween.h"

#include <cmath>

#include "platform/scene_object.h"

namespace pelorin {

PathTween::PathTween(Transform& transform, std::vector<Vector3> points, double duration,
                     const PathOptions& options)
    : TweenCore(duration), transform_(transform),
      path_(std::move(points), options.closed, options.subdivisions), options_(options),
      noseAngle_(std::atan2(options.nose.y, options.nose.x) * kRad2Deg) {
    Drive(transform.GetObject());
}

void PathTween::Apply(float t) {
    if (path_.PointCount() == 0) return;
    Vector3 position, tangent;
    path_.Sample(t, position, tangent);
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
