#include "flight/upright_badge.h"

#include <cstdio>
#include <cstring>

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

void UprightBadge::LateUpdate() {
    const BasePlaneMoving* plane = _Plane.Get();
    SpriteRenderer* renderer = _Renderer.Get();
    if (!plane || !renderer) return;
    // A pooled copy is bound to another level each time it takes off.
    int level = plane->_ItemNodeData ? plane->_ItemNodeData->Level : 0;
    if (level != shownLevel_) {
        renderer->sprite = SpriteForLevel(level);
        shownLevel_ = level;
    }
    const Transform& body = plane->GetTransform();
    Transform& badge = GetTransform();
    const Transform* parent = badge.Parent();
    auto same = [](const Quaternion& a, const Quaternion& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    if (!parent || parent != turnedUnder_ || !same(parent->Rotation(), parentTurn_) ||
        !same(badge.LocalRotation(), ownTurn_)) {
        badge.SetRotation(Quaternion::Identity());
        turnedUnder_ = parent;
        if (parent) parentTurn_ = parent->Rotation();
        ownTurn_ = badge.LocalRotation();
    }
    badge.SetPosition(body.Position() + _Offset * body.LocalScale().x);
}

}  // namespace pelorin
