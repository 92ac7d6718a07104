/*
 * Assembles the tunnel challenge in code: wall and obstacle meshes, templates for tunnel pieces
 * and effects, the runner, the camera rig, the interface and the course builder. Meshes are made
 * once and shared by the objects that draw them. A piece template fills an empty root with the
 * wall and its contents, which hang on spokes turned about the tunnel's axis, so an angle and a z
 * place them. Build registers the effect templates first, then makes the runner and rig, then
 * gameManage, whose fields the interface fills, and last the builder, which points at the piece
 * templates and the manager.
 */
#include "scenes/challenge_scene.h"

#include "platform/sdk/banner_inset.h"

#include <cmath>
#include <functional>
#include <memory>

#include "challenge/audio_manager.h"
#include "challenge/away_clock.h"
#include "challenge/btncontrol.h"
#include "challenge/bullet.h"
#include "challenge/camera_jump.h"
#include "challenge/camera_rotate.h"
#include "challenge/create.h"
#include "challenge/destroy_box.h"
#include "challenge/exist_time.h"
#include "challenge/fx_burst.h"
#include "challenge/game_manage.h"
#include "challenge/player_control.h"
#include "challenge/sound_resources.h"
#include "challenge/zhangai_destroy.h"
#include "core/records/game_catalogue.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/challenge_models.h"
#include "scenes/scene_factory.h"

namespace pelorin {

namespace {

using F = SceneFactory;

constexpr float kR = ChallengeScene::TunnelRadius;
constexpr float kPlaneR = ChallengeScene::PlaneRadius;
// Length of one piece along z. The wall, the end trigger and the builder's spacing take it from
// here, but the z positions inside the pieces are plain numbers that assume 15.
constexpr float kPiece = 15.0f;
constexpr float kCameraBehind = 8.0f;
const Color kClear{0.05f, 0.07f, 0.17f, 1};
const Color kWallA{0.32f, 0.42f, 0.78f}, kWallB{0.2f, 0.27f, 0.55f}, kWallLight{0.45f, 0.72f, 0.95f};
const Color kBlock{0.95f, 0.3f, 0.32f}, kBlockRim{1.0f, 0.85f, 0.3f}, kCrate{0.86f, 0.55f, 0.25f};
const Color kGold{1.0f, 0.82f, 0.2f};

// Zero is a seed like another, so a separate flag tells whether one was set.
std::uint64_t courseSeed = 0;
bool courseSeedSet = false;

using MeshPtr = std::shared_ptr<const Mesh>;

MeshPtr Share(Mesh m) { return std::make_shared<const Mesh>(std::move(m)); }

MeshRenderer& Draw(SceneObject& o, const MeshPtr& mesh, int layer, Color color = Color::White()) {
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = mesh;
    r.drawLayer = layer;
    r.materialColor = color;
    return r;
}

// The tunnel wall: checkered panels in short rings, with a lit strip every quarter turn so the
// roll reads at a glance.
Mesh TunnelMesh() {
    const int sides = 16, rings = 5;
    Mesh ring = Mesh::Tube(kR, kPiece / rings, sides, true, 1);
    Mesh m;
    for (int r = 0; r < rings; ++r) {
        Mesh painted = ring;
        painted.colors.assign(painted.vertices.size(), Color::White());
        for (int s = 0; s < sides; ++s) {
            Color c = (s + r) % 2 ? kWallA : kWallB;
            // Depends on the side alone, not the ring, so sides 0, 4, 8 and 12 are lit in every
            // ring and the strips run on from piece to piece.
            if (s % 4 == 0) c = kWallLight;
            // Counts on Mesh::Tube giving each side four vertices of its own, one side after
            // another: side 3 owns 12 to 15. With another layout the colours would land on the
            // wrong panels.
            for (int k = 0; k < 4; ++k) painted.colors[s * 4 + k] = c;
        }
        m.Append(painted, {0, 0, kPiece * r / rings});
    }
    return m;
}

struct Meshes {
    MeshPtr tunnel, block, blockNarrow, beam, crate, coin, bulletShot, spark;
};

// Built on the first call and kept for the rest of the process. The meshes are const because many
// objects share them; recolour an object through its renderer instead.
const Meshes& Shared() {
    static const Meshes meshes = [] {
        Meshes m;
        m.tunnel = Share(TunnelMesh());
        // The rim is slightly wider and deeper than the body, so it stands proud of the faces. It
        // sits at the +y end, which faces the tunnel's axis once the block hangs at -y.
        auto block = [](float w) {
            Mesh b = Mesh::Box({w, 2.6f, 1.0f});
            b.Append(Mesh::Box({w + 0.1f, 0.25f, 1.1f}, {0, 1.25f, 0}), {}, kBlockRim);
            return b;
        };
        m.block = Share(block(3.0f));
        m.blockNarrow = Share(block(2.3f));
        m.beam = Share(Mesh::Box({0.7f, 2 * kR, 0.7f}));
        m.crate = Share(Mesh::Box({1.3f, 1.3f, 1.3f}));
        m.coin = Share(Mesh::Box({0.55f, 0.55f, 0.14f}));
        m.bulletShot = Share(Mesh::Box({0.14f, 0.14f, 0.7f}));
        m.spark = Share(Mesh::Box({0.14f, 0.14f, 0.14f}));
        return m;
    }();
    return meshes;
}

// A child of `piece` turned `degrees` about the axis; things hung under it at (0, -r, z) sit at
// that angle round the tunnel.
SceneObject* Spoke(SceneObject& piece, float degrees) {
    // Degree 0 is the bottom of the tunnel, where the plane starts, and 180 is the top. The object
    // under the spoke keeps its own rotation free.
    SceneObject* spoke = SceneObject::Create("Spoke", &piece);
    spoke->GetTransform().SetLocalEulerAngles({0, 0, degrees});
    return spoke;
}

// The box is 2.6 high with its centre 2.9 from the axis, so it fills the radii from 4.2 at the
// wall to 1.6. The plane's circle at 2.7 runs through it, so passing it takes another angle.
void Block(SceneObject& piece, float degrees, float z, bool narrow = false) {
    SceneObject* block = SceneObject::Create("Zhangai", Spoke(piece, degrees));
    block->SetTag("zhangai");
    block->GetTransform().SetLocalPosition({0, -(kR - 1.3f), z});
    Draw(*block, narrow ? Shared().blockNarrow : Shared().block, 1, kBlock);
    auto& box = block->AddComponent<BoxCollider>();
    // Repeats the body sizes given in Shared, without the slightly larger rim; change the two
    // together.
    box.size = {narrow ? 2.3f : 3.0f, 2.6f, 1.0f};
}

// Centred on the axis and as long as the tunnel is wide, so it closes the given angle and the
// opposite one at once: a beam at 0 also blocks 180.
void Beam(SceneObject& piece, float degrees, float z) {
    SceneObject* beam = SceneObject::Create("Beam", Spoke(piece, degrees));
    beam->SetTag("zhangai");
    beam->GetTransform().SetLocalPosition({0, 0, z});
    Draw(*beam, Shared().beam, 1, kBlock);
    beam->AddComponent<BoxCollider>().size = {0.7f, 2 * kR, 0.7f};
}

void Crate(SceneObject& piece, float degrees, float z) {
    SceneObject* crate = SceneObject::Create("Crate", Spoke(piece, degrees));
    crate->SetTag("zhangaiDestroy");
    crate->GetTransform().SetLocalPosition({0, -kPlaneR, z});
    Draw(*crate, Shared().crate, 1, kCrate);
    crate->AddComponent<BoxCollider>().size = {1.3f, 1.3f, 1.3f};
    crate->AddComponent<zhangaiDestroy>();
}

void Coin(SceneObject& piece, float degrees, float z) {
    SceneObject* coin = SceneObject::Create("Coin", Spoke(piece, degrees));
    coin->SetTag("coin");
    coin->GetTransform().SetLocalPosition({0, -kPlaneR, z});
    // Stands the square plate on a corner. Half its diagonal is about 0.39, which the 0.4 collider
    // radius below just covers.
    coin->GetTransform().SetLocalEulerAngles({0, 0, 45});
    Draw(*coin, Shared().coin, 1, kGold);
    coin->AddComponent<SphereCollider>().radius = 0.4f;
}

// Slow enough that the plane sees them on their way: a piece is laid well before it arrives.
void Shot(SceneObject& piece, float degrees, float z, float speed) {
    SceneObject* shot = SceneObject::Create("Bullet", Spoke(piece, degrees));
    shot->GetTransform().SetLocalPosition({0, -kPlaneR, z});
    Draw(*shot, Shared().bulletShot, 1, {1.0f, 0.95f, 0.5f});
    auto& c = shot->AddComponent<SphereCollider>();
    c.radius = 0.2f;
    c.isTrigger = true;
    shot->AddComponent<bullet>().speed = speed;
    shot->AddComponent<existTime>().eTime = 14.0f;
}

// A piece of tunnel: the wall, and the trigger the clean-up box meets at its far end.
void Piece(SceneObject& root) {
    root.SetTag("hole");
    Draw(root, Shared().tunnel, 0);
    // Covers z 13 to 15 and lies on the axis, so the clean-up box, also on the axis, meets it
    // whatever the roll.
    auto& end = root.AddComponent<BoxCollider>();
    end.center = {0, 0, kPiece - 1};
    end.size = {1, 1, 2};
}

// The content function is copied into the template, so the caller may pass a temporary. An empty
// one, as for HoleStart, leaves a bare tunnel.
Template PieceTemplate(const std::string& name, std::function<void(SceneObject&)> content) {
    return {name, [content](SceneObject& root) {
                Piece(root);
                if (content) content(root);
            }};
}

// Build hands the builder the addresses of these elements, so the vector must stay static and
// unchanged once made. Each layout leaves an angle open for its whole length, such as 180 in
// HoleGate and 90 in HoleSlalom; a new one needs the same.
const std::vector<Template>& PieceTemplates() {
    static const std::vector<Template> pieces = {
        PieceTemplate("HoleGate", [](SceneObject& p) {
            Block(p, 0, 7.5f);
            for (int i = 0; i < 4; ++i) Coin(p, 180, 4 + i * 2.2f);
        }),
        PieceTemplate("HoleTriple", [](SceneObject& p) {
            // At the plane's circle a half-width of 1.15 takes up about 25 degrees, so each narrow
            // block covers some 50 and leaves gaps of about 70 around 60, 180 and 300. The 3.0
            // width would leave only about 52.
            for (float a : {0.0f, 120.0f, 240.0f}) Block(p, a, 7.5f, true);
            Coin(p, 60, 7.5f);
        }),
        PieceTemplate("HoleSlalom", [](SceneObject& p) {
            Block(p, 0, 3.5f);
            Block(p, 180, 11.0f);
            for (int i = 0; i < 3; ++i) Coin(p, 90, 5 + i * 2.5f);
        }),
        PieceTemplate("HoleBeam", [](SceneObject& p) {
            Beam(p, 0, 7.5f);
            Coin(p, 90, 7.5f);
            Coin(p, 270, 7.5f);
        }),
        PieceTemplate("HoleCrates", [](SceneObject& p) {
            Crate(p, 60, 9);
            Crate(p, 300, 9);
            Shot(p, 60, 1, 1.5f);
            Shot(p, 300, 2, 1.2f);
            for (int i = 0; i < 3; ++i) Coin(p, 180, 5 + i * 2.5f);
        }),
        PieceTemplate("HoleOpen", [](SceneObject& p) {
            for (int i = 0; i < 6; ++i) Coin(p, i * 30.0f, 2 + i * 2.2f);
        }),
    };
    return pieces;
}

// Beyond the finish: an open tunnel with a volley of bullets flying ahead.
const Template& BulletPiece() {
    // Kept out of PieceTemplates because the builder takes it through its own field, holeBullet.
    // The four shots are a quarter turn and 3 units apart.
    static const Template piece = PieceTemplate("HoleBullet", [](SceneObject& p) {
        for (int i = 0; i < 4; ++i) Shot(p, i * 90.0f, 3 + i * 3.0f, 6.0f);
    });
    return piece;
}

Template Burst(const std::string& name, Color a, Color b, int count, float spread, float speed) {
    return {name, [=](SceneObject& root) {
                for (int i = 0; i < count; ++i) {
                    // Spreads the sparks evenly over a sphere: y falls in equal steps from top to
                    // bottom, while each spark turns 0.618 of a circle past the last, so they do
                    // not line up. With five sparks the first has t 0.1, y 0.8 and r 0.6.
                    float t = (i + 0.5f) / count, angle = 2 * kPi * i * 0.618f;
                    // The max keeps rounding from handing the root a negative number.
                    float y = 1 - 2 * t, r = std::sqrt(std::max(0.0f, 1 - y * y));
                    SceneObject* spark = SceneObject::Create("Spark", &root);
                    spark->GetTransform().SetLocalPosition(Vector3{r * std::cos(angle), y, r * std::sin(angle)} * spread);
                    Draw(*spark, Shared().spark, 1, i % 2 ? a : b);
                }
                auto& burst = root.AddComponent<fxBurst>();
                burst.speed = speed;
                // The existTime below gets 0.8, a little more than this, so raise the two
                // together.
                burst.lifetime = 0.7f;
                root.AddComponent<existTime>().eTime = 0.8f;
            }};
}

void RegisterTemplates() {
    Resources& resources = Engine::Current().GetServices().resources;
    resources.AddTemplate(Burst("FX/plane_dead", {1.0f, 0.5f, 0.15f}, {0.35f, 0.33f, 0.4f}, 18, 0.3f, 5));
    resources.AddTemplate(Burst("FX/get_coin", kGold, {1, 1, 0.8f}, 8, 0.15f, 3));
    resources.AddTemplate(Burst("FX/Object_hit", {1, 1, 0.7f}, {1, 0.8f, 0.3f}, 5, 0.1f, 2.5f));
    resources.AddTemplate(Burst("FX/Object_dead", kCrate, {0.5f, 0.3f, 0.15f}, 12, 0.4f, 4));
    ChallengeModels::Register();
}

// The root starts on the tunnel's axis, with the collider and the plane node hanging at the
// plane's radius below it, so rolling the root about z carries both round the wall. The returned
// node has no mesh yet; Build passes it to gameManage as planePoint.
SceneObject* BuildRunner() {
    SceneObject* runner = SceneObject::Create("Player");
    runner->SetTag("player");
    // A run-up in the mouth of the tunnel, to see the first piece coming.
    runner->GetTransform().SetPosition({0, 0, ChallengeScene::StartZ});
    auto& control = runner->AddComponent<playerControl>();
    control.speed = 12;
    control.speedRotate = 420;
    control.speedAdd = 1.5f;
    control.speedAddDist = 30;
    auto& body = runner->AddComponent<SphereCollider>();
    body.isTrigger = true;
    // Must agree with the plane node's position below, or hits would no longer match what is seen.
    body.center = {0, -kPlaneR, 0};
    body.radius = 0.45f;
    SceneObject* plane = SceneObject::Create("plane", runner);
    plane->GetTransform().SetLocalPosition({0, -kPlaneR, 0});
    return plane;
}

void BuildCameraRig() {
    SceneObject* rig = SceneObject::Create("CameraRig");
    rig->SetTag("camera");
    rig->GetTransform().SetPosition({0, 0, ChallengeScene::StartZ - kCameraBehind});
    rig->AddComponent<cameraRotate>();
    SceneObject* view = SceneObject::Create("Main Camera", rig);
    view->SetTag("MainCamera");
    view->GetTransform().SetLocalPosition({0, -0.9f, 0});
    view->GetTransform().SetLocalEulerAngles({8, 0, 0});
    auto& camera = view->AddComponent<Camera>();
    camera.orthographic = false;
    // Wide enough that the plane stays in sight while the rig's roll catches up with it.
    camera.fieldOfView = 66;
    camera.nearClip = 0.3f;
    camera.innerNearClip = kCameraBehind - 1.5f;  // what the plane has passed never fills the view
    // Farther than fogEnd, so geometry is fully fogged before it is cut off.
    camera.farClip = 175;
    camera.backgroundColor = kClear;
    camera.fog = true;
    camera.fogStart = 30;
    camera.fogEnd = 150;
    view->AddComponent<cameraJump>();
    // Pieces meet this well behind the view, once all of them is behind the camera.
    SceneObject* cleaner = SceneObject::Create("DestroyBox", rig);
    // The box reaches from 7 to 5 units behind the rig. For a piece at z 0, whose end trigger
    // begins at 13, they first touch with the rig at 18, three units past the piece's end at 15.
    cleaner->GetTransform().SetLocalPosition({0, 0, -6});
    auto& trigger = cleaner->AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {1, 1, 2};
    cleaner->AddComponent<destroyBox>();
}

// Holds the manager through a Ref rather than a pointer, so a button pressed after the manager is
// gone does nothing.
std::function<void()> Call(gameManage& manager, void (gameManage::*operation)()) {
    Ref<gameManage> ref(&manager);
    return [ref, operation] {
        if (gameManage* m = ref.Get()) (m->*operation)();
    };
}

SceneObject* IconButton(const std::string& name, SceneObject* parent, Vector2 anchor, Vector2 position, float size,
                        const std::string& icon, std::function<void()> onClick) {
    SceneObject* button = F::Element(name, parent, anchor, position, {size, size});
    F::PushButton(*button, "button_round", "button_round_pressed", std::move(onClick));
    SceneObject* picture = F::Element("Icon", button, {0.5f, 0.5f}, {0, 4}, {size * 0.55f, size * 0.55f});
    F::Picture(*picture, icon);
    return button;
}

// Steering needs the moment of release as well as the press, so this uses btncontrol's two events
// instead of PushButton's single click. The x is a fraction of the canvas width.
void SteerButton(const std::string& name, SceneObject* canvas, float x, const std::string& icon, gameManage& manager,
                 void (gameManage::*press)()) {
    SceneObject* button = F::Element(name, canvas, {x, 0}, {0, 150}, {200, 200});
    button->AddComponent<BannerInset>();  // the steering stays clear of the banner strip
    F::Picture(*button, "button_round", true, {1, 1, 1, 0.75f});
    auto& control = button->AddComponent<btncontrol>();
    control.keyDown.AddListener(Call(manager, press));
    control.keyUp.AddListener(Call(manager, &gameManage::slideOff));
    SceneObject* picture = F::Element("Icon", button, {0.5f, 0.5f}, {0, 4}, {110, 110});
    F::Picture(*picture, icon);
}

// Besides building the widgets it stores them in the manager's fields, so gameManage has to exist
// first.
void BuildInterface(gameManage& manager) {
    SceneObject* canvas = SceneObject::Create("ChallengeUI");
    canvas->AddComponent<Canvas>().sortingOrder = 0;

    SceneObject* level = F::Element("LevelText", canvas, {0, 1}, {40, -70}, {300, 60}, {0, 0.5f});
    manager.levelText = &F::Label(*level, "Level 1", 44, Color::White(), TextAnchor::MiddleLeft);

    SceneObject* bar = F::Element("Process", canvas, {0.5f, 1}, {0, -140}, {520, 36});
    F::Picture(*bar, "challenge_progress_bg");
    SceneObject* fill = F::Element("Fill", bar, {0, 0.5f}, {0, 0}, {0, 0}, {0, 0.5f});
    auto* fillRect = fill->GetComponent<RectTransform>();
    // Pinned to the bar's left edge, full height and no width, so the bar starts empty.
    fillRect->SetAnchors({0, 0}, {0, 1});
    fillRect->sizeDelta = {0, 0};
    F::Picture(*fill, "challenge_progress_fill");
    auto& slider = bar->AddComponent<Slider>();
    // A display only: dragging must not change the progress.
    slider.interactable = false;
    slider.fillRect = fillRect;
    manager.process = &slider;
    SceneObject* flag = F::Element("Finish", bar, {1, 0.5f}, {30, 0}, {56, 56});
    F::Picture(*flag, "icon_star");

    SteerButton(ChallengeScene::LeftButton, canvas, 0.2f, "icon_arrow_left", manager, &gameManage::slideL);
    SteerButton(ChallengeScene::RightButton, canvas, 0.8f, "icon_arrow_right", manager, &gameManage::slideR);

    // Pause: the time stops and a small panel offers resume, replay and the board.
    SceneObject* pausePanel = F::Element("PausePanel", canvas, {0.5f, 0.5f}, {0, 0}, {560, 420});
    Ref<SceneObject> pauseRef(pausePanel);
    IconButton("BtnPause", canvas, {1, 1}, {-80, -72}, 104, "icon_pause", [ref = Ref<gameManage>(&manager), pauseRef] {
        gameManage* m = ref.Get();
        // Once a run is over, the pause panel must not open on top of the end panel.
        if (!m || m->isOver) return;
        m->btnPause();
        if (SceneObject* p = pauseRef.Get()) p->SetActive(true);
    });
    F::Picture(*pausePanel, "panel_bg", true);
    SceneObject* pausedTitle = F::Element("Title", pausePanel, {0.5f, 1}, {0, -90}, {480, 80});
    F::Label(*pausedTitle, "II", 64, {0.16f, 0.2f, 0.35f, 1});
    IconButton("BtnResume", pausePanel, {0.5f, 0}, {-150, 130}, 130, "icon_play", [ref = Ref<gameManage>(&manager), pauseRef] {
        if (gameManage* m = ref.Get()) m->btnResume();
        if (SceneObject* p = pauseRef.Get()) p->SetActive(false);
    });
    IconButton("BtnPauseRestart", pausePanel, {0.5f, 0}, {0, 130}, 130, "icon_restart", Call(manager, &gameManage::btnRestart));
    IconButton("BtnPauseMain", pausePanel, {0.5f, 0}, {150, 130}, 130, "icon_home", Call(manager, &gameManage::btnMain));
    // Hidden only once its contents are in place; BtnPause shows it and BtnResume hides it again.
    pausePanel->SetActive(false);

    // The end of a run: verdict, level, the diamonds of a win, replay and the board.
    SceneObject* over = F::Element(ChallengeScene::EndPanel, canvas, {0.5f, 0.5f}, {0, 40}, {600, 560});
    F::Picture(*over, "panel_bg", true);
    SceneObject* result = F::Element("ResultText", over, {0.5f, 1}, {0, -100}, {560, 80});
    manager.resultText = &F::Label(*result, "", 52);
    SceneObject* levelOver = F::Element("LevelTextOver", over, {0.5f, 1}, {0, -180}, {560, 60});
    manager.levelTextOver = &F::Label(*levelOver, "Level 1", 40, {0.16f, 0.2f, 0.35f, 1});
    SceneObject* reward = F::Element("DiamondText", over, {0.5f, 0.5f}, {30, 0}, {300, 80});
    manager.diamondText = &F::Label(*reward, std::string("+").append(std::to_string(gameManage::WinDiamonds)), 56,
                                    {0.16f, 0.2f, 0.35f, 1},
                                    TextAnchor::MiddleLeft);
    SceneObject* diamond = F::Element("Icon", reward, {0, 0.5f}, {-50, 0}, {80, 80});
    F::Picture(*diamond, "icon_diamond");
    IconButton(ChallengeScene::RestartButton, over, {0.5f, 0}, {-160, 120}, 140, "icon_restart",
               Call(manager, &gameManage::btnRestart));
    IconButton(ChallengeScene::HangarButton, over, {0.5f, 0}, {0, 120}, 140, "icon_challenge",
               Call(manager, &gameManage::btnHangar));
    IconButton(ChallengeScene::BackButton, over, {0.5f, 0}, {160, 120}, 140, "icon_home", Call(manager, &gameManage::btnMain));
    manager.gameOverUI = over;
}

}  // namespace

// Call it before Build, which reads the seed once. The value stays for later builds until it is
// set again.
void ChallengeScene::SetCourseSeed(std::uint64_t seed) {
    courseSeed = seed;
    courseSeedSet = true;
}

// Falls back to 1, not 0, until a seed has been set.
std::uint64_t ChallengeScene::CourseSeed() { return courseSeedSet ? courseSeed : 1; }

void ChallengeScene::Build() {
    GameCatalogue::Tables tables = GameCatalogue::GetTables();
    RegisterTemplates();

    SceneObject* planePoint = BuildRunner();
    BuildCameraRig();

    // The mouth behind the start, so the first frames look down a tunnel too.
    static const Template mouth = PieceTemplate("HoleStart", nullptr);
    // Laid at -30 and -15, these cover z -30 to 0, which takes in both the camera rig at -20 and
    // the runner at -12.
    for (float z : {-2 * kPiece, -kPiece}) Engine::Current().Instantiate(mouth, Vector3{0, 0, z});

    // The voice-over player; the first one made stays for the rest of the process.
    if (!AudioManager::Instance) SceneObject::Create("AudioManager")->AddComponent<AudioManager>();

    SceneObject* managerObject = SceneObject::Create("GameManage");
    managerObject->SetTag("gameManage");
    managerObject->AddComponent<soundResources>();
    managerObject->AddComponent<AwayClock>();
    auto& manager = managerObject->AddComponent<gameManage>();
    manager._ItemNodeGroupData = tables.planes;
    manager.planePoint = planePoint;
    BuildInterface(manager);

    SceneObject* course = SceneObject::Create("Create");
    auto& builder = course->AddComponent<create>();
    for (const Template& t : PieceTemplates()) builder.holeObj.push_back(&t);
    builder.holeBullet = &BulletPiece();
    builder.createDistInStart = 165;  // eleven pieces ahead, into the fog
    builder.holeLenght = kPiece;
    builder.mGameMgr = &manager;
    // Each level has its own course, the same every time for the same seed.
    auto level = Engine::Current().GetServices().preferences->GetInt(gameManage::KeyChallengeLv, 1);
    // Multiplying before adding keeps neighbouring seeds from sharing courses: seed 1 at level 3
    // gives 1000006 and seed 2 at level 2 gives 2000008, where a plain sum would make them equal.
    // The arithmetic is unsigned, so large seeds wrap around.
    builder.seed = CourseSeed() * 1000003u + static_cast<std::uint64_t>(level);
}

}  // namespace pelorin
