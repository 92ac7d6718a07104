/*
 * Converts an element's place into a world position on the z = 0 plane when it sits under a canvas
 * and a main camera exists.
 */
#include "hud/hub_position.h"

#include "platform/camera.h"
#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace pelorin {

Vector3 HubPosition::WorldPositionOf(const SceneObject* object) {
    if (!object) return Vector3::Zero();
    const auto* rect = object->GetComponent<RectTransform>();
    if (rect && object->GetComponentInParent<Canvas>()) {
        if (const Camera* camera = Camera::Main()) {
            Vector2 centre = rect->ScreenRect().Center();
            Vector3 world = camera->ScreenToWorldPoint({centre.x, centre.y, 0});
            return {world.x, world.y, 0};
        }
    }
    // Reached without a rect, a canvas or a main camera; this position keeps its own z.
    return object->GetTransform().Position();
}

}  // namespace pelorin
