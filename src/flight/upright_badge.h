#pragma once
// The level badge of a plane on the track. The plane's picture turns to face along the path, which
// would turn its number upside down on the way back; so the badge is drawn apart, kept upright and
// at a fixed place on screen beside the plane, whatever way the plane faces.
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace pelorin {

class BasePlaneMoving;
class SpriteRenderer;

class UprightBadge : public Component {
public:
    // Set in the template.
    Ref<BasePlaneMoving> _Plane;
    Ref<SpriteRenderer> _Renderer;
    Vector3 _Offset;  // from the plane's centre, in world units, before the plane's scale

    // "badge_07" for level 7; empty for no level.
    static std::string SpriteForLevel(int level);

    // When the frame is drawn, the plane having moved and turned for it.
    void OnWillRender() override;

private:
    int shownLevel_ = -1;
};

}  // namespace pelorin
