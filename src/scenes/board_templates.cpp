/*
 * Makes the recipes from which the board's cells, planes and boxes are cloned. Each function
 * returns a Template: a name and a builder that receives a root object, adds the component that
 * drives it, hangs the pictures on it and stores pointers to them in that component. A builder
 * runs later than the function that made it, so it captures plain pointers to the table records;
 * those records have to outlive the template, while the Tables struct need not.
 */
#include "scenes/board_templates.h"

#include "board/base_plane_component.h"
#include "board/box_behaviour.h"
#include "board/node_grid_component.h"
#include "flight/base_plane_moving.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/scene_factory.h"
#include "scenes/scene_layout.h"
#include "flight/upright_badge.h"

namespace pelorin {

namespace {

using Order = SceneLayout::Order;

// The pictures of anything standing in a cell hang below this child, so they are drawn where the
// cell takes its touches.
SceneObject* Visual(SceneObject& root) { return SceneFactory::Node("Visual", &root, SceneLayout::PickOffset); }

}  // namespace

Template BoardTemplates::Cell(const GameCatalogue::Tables& tables) {
    const ItemNodeImage* icons = tables.planeIcon;
    return {"Cell", [icons](SceneObject& root) {
                auto& cell = root.AddComponent<NodeGridComponent>();
                cell._PoolId = PoolEnums::PoolId::None;
                cell._ItemNodeImage = icons;
                SceneObject* visual = Visual(root);
                float s = SceneLayout::CellSprite;
                SceneFactory::SpriteChild("Base", visual, {}, "cell", {s, s}, Order::Cell);
                // The faint picture of a plane being carried, left in the cell it came from.
                auto& icon = SceneFactory::SpriteChild("Icon", visual, {}, "", {s * 0.85f, s * 0.85f}, Order::CellIcon,
                                                       {1, 1, 1, 0.45f});
                // Icon, away mark and outline start hidden, so a fresh cell shows its base alone.
                // The cell component holds them and can switch them.
                icon.GetObject().SetActive(false);
                auto& away = SceneFactory::SpriteChild("Away", visual, {}, "cell_away", {s, s}, Order::CellAway);
                away.GetObject().SetActive(false);
                // A tenth larger than the cell, so it shows round the edge: for a cell of 1.0 it
                // reaches 0.05 past each side.
                auto& outline = SceneFactory::SpriteChild("Outline", visual, {}, "cell_outline", {s * 1.1f, s * 1.1f},
                                                          Order::CellOutline);
                outline.GetObject().SetActive(false);
                cell._SpriteRendererIcon = &icon;
                cell._TransformIconBack = &away.GetObject();
                cell._TransformOutlineSelect = &outline.GetObject();
            }};
}

Template BoardTemplates::PlaneOnCell(const GameCatalogue::Tables& tables) {
    const ItemNodeImage* pictures = tables.planeOnCell;
    return {"BaseItemGrid", [pictures](SceneObject& root) {
                auto& plane = root.AddComponent<BasePlaneComponent>();
                plane._PoolId = PoolEnums::PoolId::BaseItemGrid;
                plane._ItemNodeImage = pictures;
                float s = SceneLayout::PlaneOnCellSprite;
                // The picture hangs on the offset child while the component sits on the root, so
                // the root can stay at the cell's own position.
                plane._RendererItem = &SceneFactory::SpriteChild("Plane", Visual(root), {}, "", {s, s}, Order::PlaneOnCell);
            }};
}

Template BoardTemplates::Box(const GameCatalogue::Tables& tables) {
    const BoxData* boxes = tables.boxes;
    return {"BaseItemBox", [boxes](SceneObject& root) {
                auto& box = root.AddComponent<BoxBehaviour>();
                box._PoolId = PoolEnums::PoolId::BaseItemBox;
                box._BoxData = boxes;
                float s = SceneLayout::BoxSprite;
                // A shop box keeps the picture it last had; a fresh one shows the shop's.
                box._SpriteBox = &SceneFactory::SpriteChild("Box", Visual(root), {}, "box_epic", {s, s}, Order::Box);
            }};
}

Template BoardTemplates::FlyingPlane(const GameCatalogue::Tables& tables) {
    const ColorData* trailColours = tables.trailColours;
    return {"BaseItemMoving", [trailColours](SceneObject& root) {
                auto& plane = root.AddComponent<BasePlaneMoving>();
                plane._PoolId = PoolEnums::PoolId::BaseItemMoving;
                plane._ColorData = trailColours;
                float s = SceneLayout::FlyingPlaneSprite;
                // Drawn on the root itself, with no Visual child: a flying plane stands in no
                // cell, so it needs no touch offset, and the picture turns with the root.
                plane._RendererItem = &SceneFactory::Sprite(root, "", {s, s}, Order::FlyingPlane);
                // The level number stays upright beside the turning plane.
                SceneObject* badgeNode = SceneFactory::Node("Badge", &root);
                // As a child the badge would turn with the plane; this component gets the plane
                // and the offset it needs to hold the badge level.
                auto& badge = badgeNode->AddComponent<UprightBadge>();
                badge._Plane = &plane;
                badge._Renderer = &SceneFactory::Sprite(*badgeNode, "", {SceneLayout::FlyingBadgeSprite,
                                                                         SceneLayout::FlyingBadgeSprite},
                                                        Order::FlyingBadge);
                badge._Offset = SceneLayout::FlyingBadgeOffset;
                // The speed trail streams from the tail while the speed-up runs.
                SceneObject* tail = SceneFactory::Node("Trail", &root, {0, -s * 0.4f, 0});
                auto& trail = tail->AddComponent<ParticleEffect>();
                trail.burstCount = 0;
                // At 40 particles a second, each living 0.35 seconds, about 14 are alive at once,
                // well under the cap of 40.
                trail.emissionRate = 40;
                trail.lifetime = 0.35f;
                trail.speed = 0.4f;
                trail.size = 0.16f;
                trail.endSizeScale = 0.2f;
                trail.duration = 1;
                trail.looping = true;
                // The trail loops once started, so it must not start by itself; the plane holds it
                // through _FxRunLine to run it.
                trail.playOnEnable = false;
                trail.radius = 0.05f;
                trail.maxParticles = 40;
                plane._FxRunLine = &trail;
            }};
}

}  // namespace pelorin
