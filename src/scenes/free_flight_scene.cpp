/*
 * Builds the keyboard flying scene from code: a clock object, a perspective camera, one aircraft
 * made of boxes and a small canvas. Build runs the three builders one after another, and none of
 * them takes a result from another. BuildModel makes each moving part its own object under the
 * aircraft's root and hands the pointers to EdgePlaneControl, the component that works on them
 * once the scene runs. The only way out offered on the canvas is the back button, which loads the
 * hangar scene.
 */
#include "scenes/free_flight_scene.h"

#include <functional>
#include <memory>

#include "challenge/away_clock.h"
#include "challenge/edge_plane_control.h"
#include "challenge/game_manage.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "scenes/challenge_models.h"
#include "scenes/scene_factory.h"

namespace pelorin {

namespace {

using F = SceneFactory;
using MeshPtr = std::shared_ptr<const Mesh>;

const Color kSky{0.42f, 0.68f, 0.95f, 1};
const Color kBody{1.0f, 0.36f, 0.3f}, kWing{1.0f, 0.84f, 0.25f}, kTrim{0.95f, 0.95f, 1.0f}, kGlass{0.35f, 0.8f, 1.0f};

// Takes the mesh by value, so a temporary is moved in while a named mesh is copied. Behind the
// const pointer nobody can change it, which lets several pieces draw from one mesh.
MeshPtr Share(Mesh m) { return std::make_shared<const Mesh>(std::move(m)); }

SceneObject* Piece(const char* name, SceneObject* parent, const MeshPtr& mesh, Vector3 at,
                  Quaternion turn = Quaternion::Identity()) {
    SceneObject* part = SceneObject::Create(name, parent);
    part->GetTransform().SetLocalPosition(at);
    part->GetTransform().SetLocalRotation(turn);
    // Without a mesh the part is a bare node that only carries a transform.
    if (mesh) {
        auto& r = part->AddComponent<MeshRenderer>();
        r.mesh = mesh;
        r.drawLayer = 1;
    }
    return part;
}

// A control surface hinged at its leading edge: the mesh hangs behind the pivot.
MeshPtr Flap(Vector3 size, Color c) {
    Mesh m;
    // The box is centred half its depth behind the origin: at a depth of 0.2 it runs from z 0 to
    // -0.2, so turning the part swings the rear edge and leaves the front edge in place.
    m.Append(Mesh::Box(size, {0, 0, -size.z / 2}), {}, c);
    return Share(m);
}

// A trail of puffs growing and thinning out behind the tail.
MeshPtr SmokeTrail() {
    Mesh m;
    // Puff 0 is 0.16 wide at the pivot with shade 0.97; puff 13 is 0.81 wide, 5.85 behind it, with
    // shade 0.71. The remainders shift the puffs by -0.03, 0 or 0.03 sideways and lift every
    // second one by 0.02, so the trail is not a straight row.
    for (int i = 0; i < 14; ++i) {
        float s = 0.16f + 0.05f * i;
        float shade = 0.97f - 0.02f * i;
        m.Append(Mesh::Box({s, s, s}, {0.03f * (i % 3 - 1), 0.02f * (i % 2), -0.45f * i}), {}, Color{shade, shade, shade});
    }
    return Share(m);
}

// The nose points along +z and the tail along -z. Every piece is placed in the root's local space,
// so the root's starting tilt, and any later turn of it, carries them all along.
void BuildModel() {
    SceneObject* root = SceneObject::Create("Edge");
    root->GetTransform().SetPosition({0, 0.3f, 0});
    root->GetTransform().SetEulerAngles({-8, 240, 20});
    auto& control = root->AddComponent<EdgePlaneControl>();
    control.plane = root;

    // The boxes that never move on their own go into one mesh, so the whole airframe is a single
    // part with one renderer.
    Mesh body;
    body.Append(Mesh::Box({0.36f, 0.4f, 1.9f}, {0, 0, 0.1f}), {}, kBody);
    body.Append(Mesh::Box({0.26f, 0.28f, 0.5f}, {0, 0.02f, 1.2f}), {}, kBody);
    body.Append(Mesh::Box({0.24f, 0.2f, 0.45f}, {0, 0.28f, 0.35f}), {}, kGlass);
    body.Append(Mesh::Box({2.6f, 0.07f, 0.55f}, {0, -0.05f, 0.5f}), {}, kWing);
    body.Append(Mesh::Box({0.9f, 0.05f, 0.3f}, {0, 0.05f, -0.78f}), {}, kWing);
    body.Append(Mesh::Box({0.05f, 0.45f, 0.3f}, {0, 0.3f, -0.78f}), {}, kBody);
    body.Append(Mesh::Box({2.62f, 0.08f, 0.06f}, {0, -0.05f, 0.2f}), {}, kTrim);
    Piece("Body", root, Share(body), {});

    // Left and right share a mesh, since their deflection lives in each part's own transform. The
    // hinges lie on the rear edges of the fixed surfaces: the tailplane ends at -0.78 - 0.15 =
    // -0.93, and the wing at 0.225, just behind its hinges at 0.22.
    MeshPtr aileron = Flap({0.9f, 0.05f, 0.2f}, kTrim), elevator = Flap({0.42f, 0.05f, 0.18f}, kTrim);
    control.WingFR = Piece("WingFR", root, aileron, {-0.75f, -0.05f, 0.22f});
    control.WingFL = Piece("WingFL", root, aileron, {0.75f, -0.05f, 0.22f});
    control.WingBR = Piece("WingBR", root, elevator, {-0.24f, 0.05f, -0.93f});
    control.WingBL = Piece("WingBL", root, elevator, {0.24f, 0.05f, -0.93f});
    control.tail = Piece("tail", root, Flap({0.05f, 0.42f, 0.2f}, kTrim), {0, 0.3f, -0.93f});

    // The propeller spins about its own y, which the part turns to the nose.
    const Quaternion toNose = Quaternion::AngleAxis(90, {1, 0, 0});
    // A quarter turn about x takes the part's y axis to +z. Both propellers stand at the same
    // spot, 0.02 ahead of the nose box that ends at 1.45, so just one of them may be active at a
    // time.
    control.propOff = Piece("propOff", root, Share(ChallengeModels::StillProp()), {0, 0.02f, 1.47f}, toNose);
    control.propOn = Piece("propOn", root, Share(ChallengeModels::BlurredProp()), {0, 0.02f, 1.47f}, toNose);
    control.propOff->SetActive(false);

    // The show starts with the smoke on; S switches it.
    control.smoke = Piece("smoke", root, SmokeTrail(), {0, 0, -1.2f});
    // The smoke piece was left active above, and this flag has to agree with it from the start.
    control.smokeIsOn = true;
}

void BuildView() {
    SceneObject* view = SceneObject::Create("Main Camera");
    view->SetTag("MainCamera");
    view->GetTransform().SetPosition({0, 1.6f, -7.5f});
    // Looking down by 10 degrees from a height of 1.6, the view's centre line drops about 1.32
    // over the 7.5 to the aircraft and meets it near its height of 0.3.
    view->GetTransform().SetEulerAngles({10, 0, 0});
    auto& camera = view->AddComponent<Camera>();
    camera.orthographic = false;
    camera.fieldOfView = 44;
    camera.nearClip = 0.3f;
    camera.farClip = 80;
    camera.backgroundColor = kSky;
}

void BuildInterface() {
    SceneObject* canvas = SceneObject::Create("FreeFlightUI");
    canvas->AddComponent<Canvas>().sortingOrder = 0;
    SceneObject* title = F::Element("Title", canvas, {0.5f, 1}, {0, -80}, {440, 80});
    F::Label(*title, "FREE FLIGHT", 50, Color::White());
    // Offsets count from the anchor to the element's centre: the button spans 28 to 132 from the
    // left edge and equally far down from the top.
    SceneObject* back = F::Element(FreeFlightScene::BackButton, canvas, {0, 1}, {80, -80}, {104, 104});
    F::PushButton(*back, "button_round", "button_round_pressed",
                  [] { Engine::Current().Scenes().LoadScene(gameManage::SceneHangar); });
    SceneObject* icon = F::Element("Icon", back, {0.5f, 0.5f}, {0, 4}, {57, 57});
    F::Picture(*icon, "icon_arrow_left");
    SceneObject* hint = F::Element("Hint", canvas, {0.5f, 0}, {0, 150}, {680, 120});
    F::Label(*hint, "Arrows and A / D: turn\nS: smoke on / off", 36, Color::White());
}

}  // namespace

void FreeFlightScene::Build() {
    SceneObject::Create("AwayClock")->AddComponent<AwayClock>();
    BuildView();
    BuildModel();
    BuildInterface();
}

}  // namespace pelorin
