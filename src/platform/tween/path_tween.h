#pragma once
// Runs a transform along a Catmull-Rom path. With a linear ease the speed along the path is
// constant; each loop starts again at the first point.
#include <memory>
#include <vector>

#include "platform/tween/catmull_rom_path.h"
#include "platform/tween/path_options.h"
#include "platform/tween/tween_core.h"

namespace pelorin {

class Transform;

class PathTween : public TweenCore {
public:
    PathTween(Transform& transform, std::vector<Vector3> points, double duration, const PathOptions& options);
    void Apply(float t) override;
    float WaypointFraction(int index) const override { return path_->WaypointFraction(index); }

    const CatmullRomPath& Path() const { return *path_; }

private:
    Transform& transform_;
    std::shared_ptr<const CatmullRomPath> path_;
    std::size_t sampleHint_ = 0;  // this tween's place on the shared path
    PathOptions options_;
    float noseAngle_;  // degrees from +x to the nose
};

}  // namespace pelorin
