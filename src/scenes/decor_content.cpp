#include "scenes/decor_content.h"

#include "flight/fx_moving.h"
#include "platform/camera.h"
#include "platform/scene_object.h"
#include "scenes/scene_factory.h"
#include "scenes/scene_layout.h"

namespace pelorin {

namespace {

using L = SceneLayout;

// Patrols between two x positions of its parent's space.
void Patrol(SceneObject& object, float fromX, float toX) {
    auto& patrol = object.AddComponent<FxMoving>();
    patrol._PositionStart = {fromX, 0, 0};
    patrol._PositionEnd = {toX, 0, 0};
}

}  // namespace

void DecorContent::BuildCamera() {
    SceneObject* camera = SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform().SetPosition({0, 0, -10});
    auto& view = camera->AddComponent<Camera>();
    view.orthographic = true;
    view.orthographicSize = L::CameraSize;
    view.backgroundColor = {0.45f, 0.75f, 0.95f, 1};
}

void DecorContent::Build() {
    SceneFactory::SpriteChild("Background", nullptr, {}, "background", {2 * L::ScreenHalfWidth, 2 * L::CameraSize},
                              L::Order::Background);

    // A far plane in the strip of sky above the track. Its picture points right; turned about the
    // vertical axis when it flies back, it points left.
    SceneObject* skyPlane = SceneFactory::Node("SkyPlane", nullptr, {0, 4.02f, 0});
    SceneObject* picture = SceneFactory::Node("Picture", skyPlane);
    picture->GetTransform().SetLocalEulerAngles({0, 0, -90});
    SceneFactory::Sprite(*picture, "ghost", {0.5f, 0.5f}, L::Order::Decoration, {1, 1, 1, 0.6f});
    Patrol(*skyPlane, -3.2f, 3.2f);

    // Along the runway's upper edge lights, above the slot markers' row.
    SceneObject* glint = SceneFactory::Node("RunwayGlint", nullptr, {0, L::RunwayPosition.y + 0.33f, 0});
    SceneFactory::Sprite(*glint, "fx_sparkle", {0.26f, 0.26f}, L::Order::Runway + 1, {1, 1, 1, 0.8f});
    Patrol(*glint, -2.4f, 2.4f);
}

}  // namespace pelorin
