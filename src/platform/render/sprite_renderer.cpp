/*
 * Compares two sprites for back-to-front drawing; each key counts only when the one before ties,
 * and the instance id settles what is left.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/scene_object.h"

namespace pelorin {

bool SpriteRenderer::DrawsBefore(const SpriteRenderer& a, const SpriteRenderer& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    float za = a.GetTransform().Position().z, zb = b.GetTransform().Position().z;
    if (za != zb) return za > zb;  // the camera looks along +z
    return a.GetInstanceId() < b.GetInstanceId();
}

}  // namespace pelorin
