/*
 * Works just before drawing: it picks the sprite for the plane's level, then sets the badge's
 * rotation to identity and its position from the plane's centre.
 */
#include "flight/upright_badge.h"

#include <cstdio>

#include "core/records/item_node_data.h"
#include "flight/base_plane_moving.h"
#include "platform/render/sprite_renderer.h"
#include "platform/transform.h"

namespace pelorin {

std::string UprightBadge::SpriteForLevel(int level) {
    if (level <= 0) return "";
    char name[24];
    std::snprintf(name, sizeof name, "badge_%02d", level);
    return name;
}

void UprightBadge::OnWillRender() {
    const BasePlaneMoving* plane = _Plane.Get();
    SpriteRenderer* renderer = _Renderer.Get();
    if (!plane || !renderer) return;
    // A pooled copy is bound to another level each time it takes off.
    int level = plane->_ItemNodeData ? plane->_ItemNodeData->Level : 0;
    // The start value of -1 matches no level from 0 up, so the first draw sets the sprite.
    if (level != shownLevel_) {
        renderer->sprite = SpriteForLevel(level);
        shownLevel_ = level;
    }
    const Transform& body = plane->GetTransform();
    Transform& badge = GetTransform();
    badge.SetRotation(Quaternion::Identity());
    // The offset grows with the plane: 0.5 at a scale of 1.3 becomes 0.65.
    badge.SetPosition(body.Position() + _Offset * body.LocalScale().x);
}

}  // namespace pelorin
