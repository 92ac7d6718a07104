/*
 * Builds the hangar, where plane models are browsed on a round stand. Build sets up the language,
 * the clock and the models, then the camera and stand, then the point that holds the shown plane
 * and the gameManage_main component that runs the screen. That manager is filled with three
 * parallel lists, one entry per model, and last of all BuildInterface gives it pointers to the
 * texts it works with. Control flows back through the buttons, most of which call a manager
 * operation through a checked reference.
 */
#include "scenes/hangar_scene.h"

#include "localization/application_language.h"

#include <cmath>
#include <functional>
#include <memory>

#include "challenge/add_money_input.h"
#include "challenge/away_clock.h"
#include "challenge/game_manage_main.h"
#include "challenge/turntable.h"
#include "core/records/game_catalogue.h"
#include "core/records/item_node_group_data.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "scenes/challenge_models.h"
#include "scenes/free_flight_scene.h"
#include "scenes/scene_factory.h"

namespace pelorin {

namespace {

using F = SceneFactory;

const Color kSky{0.09f, 0.12f, 0.26f, 1};
const Color kInk{0.16f, 0.2f, 0.35f, 1};
const Color kGold{1.0f, 0.82f, 0.2f, 1};

// A round stand: a short cylinder with a lighter top and a rim.
Mesh Stand(float radius, float height, int sides = 40) {
    Mesh m;
    // The tube's z becomes the height and is lowered by the full height, so a point at z = height
    // ends at y 0, level with the discs below. Normals get the same swap without the shift,
    // because they are directions.
    Mesh side = Mesh::Tube(radius, height, sides, false);
    for (Vector3& v : side.vertices) v = {v.x, v.z - height, v.y};
    for (Vector3& n : side.normals) n = {n.x, n.z, n.y};
    m.Append(side, {}, Color{0.3f, 0.36f, 0.62f});
    // The first disc is the full rim at y 0. The second, at 80 percent of the radius, is raised by
    // 0.002, because two discs in the same plane would flicker through each other. The comparison
    // counts as 0 or 1 in the product: for a radius of 2 the discs are 2.0 at height 0 and 1.6 at
    // 0.002.
    for (float r : {radius, radius * 0.8f}) {
        Mesh top;
        top.vertices.push_back({0, 0.002f * (r < radius), 0});
        top.normals.push_back({0, 1, 0});
        // The loop includes i = sides, which repeats the first rim point at the full circle. With
        // 40 sides that makes 41 rim points after the centre at index 0, so the last triangle can
        // use index 41 without wrapping round.
        for (int i = 0; i <= sides; ++i) {
            float a = 2 * kPi * i / sides;
            top.vertices.push_back({r * std::cos(a), 0.002f * (r < radius), r * std::sin(a)});
            top.normals.push_back({0, 1, 0});
        }
        // The order centre, next, current makes the cross product of the edges from the centre
        // point up, in agreement with the normals.
        for (int i = 1; i <= sides; ++i)
            for (int t : {0, i + 1, i}) top.triangles.push_back(t);
        m.Append(top, {}, r < radius ? Color{0.55f, 0.66f, 0.95f} : Color{0.42f, 0.5f, 0.82f});
    }
    return m;
}

// Binds a button to a manager operation. The closure keeps a Ref instead of the bare pointer and
// asks it at each press, so a press after the manager is gone does nothing.
std::function<void()> Call(gameManage_main& manager, void (gameManage_main::*operation)()) {
    Ref<gameManage_main> ref(&manager);
    return [ref, operation] {
        if (gameManage_main* m = ref.Get()) (m->*operation)();
    };
}

// The icon takes 55 percent of the button, 66 on a button of 120, and sits 4 above the centre.
SceneObject* IconButton(const char* name, SceneObject* parent, Vector2 anchor, Vector2 position, float size,
                        const char* icon, std::function<void()> onClick) {
    SceneObject* button = F::Element(name, parent, anchor, position, {size, size});
    F::PushButton(*button, "button_round", "button_round_pressed", std::move(onClick));
    SceneObject* picture = F::Element("Icon", button, {0.5f, 0.5f}, {0, 4}, {size * 0.55f, size * 0.55f});
    F::Picture(*picture, icon);
    return button;
}

void BuildView() {
    SceneObject* view = SceneObject::Create("Main Camera");
    view->SetTag("MainCamera");
    view->GetTransform().SetPosition({0, 3.6f, -7.8f});
    view->GetTransform().SetEulerAngles({29, 0, 0});
    auto& camera = view->AddComponent<Camera>();
    camera.orthographic = false;
    camera.fieldOfView = 42;
    camera.nearClip = 0.3f;
    camera.farClip = 60;
    camera.backgroundColor = kSky;

    SceneObject* stand = SceneObject::Create("Stand");
    // The stand's top is at local y 0 and so lies at -0.55 in the world. That is 0.6 below the
    // plane point Build places at 0.05, which leaves room for a model's lower parts.
    stand->GetTransform().SetPosition({0, -0.55f, 0});
    auto& renderer = stand->AddComponent<MeshRenderer>();
    renderer.mesh = std::make_shared<const Mesh>(Stand(2.0f, 0.3f));
    renderer.drawLayer = 0;
}

// The manager must exist before this runs, since the buttons bind to it and its text pointers are
// set here. The labels belong to the canvas objects; the manager only points at them.
void BuildInterface(gameManage_main& manager) {
    SceneObject* canvas = SceneObject::Create("HangarUI");
    canvas->AddComponent<Canvas>().sortingOrder = 0;

    SceneObject* title = F::Element("Title", canvas, {0.5f, 1}, {0, -80}, {400, 80});
    manager.titleText = &F::Label(*title, ApplicationLanguage::Text_label_hangar, 50, Color::White());
    IconButton(HangarScene::HomeButton, canvas, {0, 1}, {80, -80}, 104, "icon_home",
               Call(manager, &gameManage_main::btnMain));

    SceneObject* coins = F::Element("Coins", canvas, {1, 1}, {-120, -190}, {190, 64});
    F::Picture(*coins, "hud_counter");
    SceneObject* coinIcon = F::Element("Icon", coins, {0, 0.5f}, {10, 0}, {64, 64});
    F::Picture(*coinIcon, "icon_coin");
    SceneObject* coinLabel = F::Element("CoinText", coins, {0.5f, 0.5f}, {24, 0}, {130, 60});
    manager.coinText = &F::Label(*coinLabel, "0", 36, Color::White());

    SceneObject* name = F::Element("NameText", canvas, {0.5f, 0}, {0, 390}, {640, 80});
    manager.nameText = &F::Label(*name, "", 58, Color::White());
    SceneObject* level = F::Element("LevelText", canvas, {0.5f, 0}, {0, 330}, {400, 56});
    manager.levelText = &F::Label(*level, "Level 1", 40, kGold);

    IconButton(HangarScene::PreviousButton, canvas, {0, 0.5f}, {80, 40}, 120, "icon_arrow_left",
               Call(manager, &gameManage_main::btnPrevious));
    IconButton(HangarScene::NextButton, canvas, {1, 0.5f}, {-80, 40}, 120, "icon_arrow_right",
               Call(manager, &gameManage_main::btnNext));

    SceneObject* play = F::Element(HangarScene::PlayButton, canvas, {0.5f, 0}, {0, 130}, {380, 130});
    F::PushButton(*play, "button_wide", "button_wide_pressed", Call(manager, &gameManage_main::btnPlay));
    SceneObject* caption = F::Element("Caption", play, {0.5f, 0.5f}, {0, 6}, {340, 100});
    manager.btnPlayText = &F::Label(*caption, gameManage_main::CaptionStart, 54, Color::White());

    // Free flight of the aerobatic model, to try the keys.
    SceneObject* fly = F::Element(HangarScene::FlyButton, canvas, {1, 0}, {-80, 195}, {110, 110});
    F::PushButton(*fly, "button_round", "button_round_pressed",
                  [] { Engine::Current().Scenes().LoadScene(FreeFlightScene::Name); });
    SceneObject* flyIcon = F::Element("Icon", fly, {0.5f, 0.5f}, {0, 4}, {60, 60});
    F::Picture(*flyIcon, "icon_play");

    // What a model not yet owned asks for: the board's plane level that unlocks it.
    SceneObject* pieces = F::Element("PieceText", canvas, {0.5f, 0}, {0, 265}, {420, 56});
    manager.pieceText = &F::Label(*pieces, "", 36, Color::White());
    SceneObject* lock = F::Element("Lock", pieces, {0, 0.5f}, {20, 0}, {48, 48});
    F::Picture(*lock, "icon_lock");
    // With its pivot on the left edge the hint starts at 60, clear of the lock that ends at 44,
    // and ends at 340. The right-aligned number then has the last 80 of the parent's 420 to
    // itself.
    SceneObject* hint = F::Element("Hint", pieces, {0, 0.5f}, {60, 0}, {280, 56}, {0, 0.5f});
    manager.hintText =
        &F::Label(*hint, ApplicationLanguage::Text_label_merge_to_level, 32, {0.8f, 0.85f, 1, 1}, TextAnchor::MiddleLeft);
    // The number sits right of its caption.
    manager.pieceText->alignment = TextAnchor::MiddleRight;
}

}  // namespace

void HangarScene::Build() {
    // The texts of the player's language, also when a run starts here (`--open hangar`).
    SceneObject::Create("ApplicationLanguage")->AddComponent<ApplicationLanguage>();
    SceneObject::Create("AwayClock")->AddComponent<AwayClock>();
    // The models are registered before the loop below asks the resources for their templates by
    // name.
    ChallengeModels::Register();
    GameCatalogue::Tables tables = GameCatalogue::GetTables();
    BuildView();

    SceneObject* point = SceneObject::Create("PlanePoint");
    point->GetTransform().SetPosition({0, 0.05f, 0});
    // A plane hung under this point is shown a quarter larger, and it turns with the point that
    // carries the turntable.
    point->GetTransform().SetLocalScale({1.25f, 1.25f, 1.25f});
    point->AddComponent<turntable>();

    SceneObject* managerObject = SceneObject::Create("GameManageMain");
    auto& manager = managerObject->AddComponent<gameManage_main>();
    managerObject->AddComponent<addMoneyInput>();
    manager.planePoint = point;
    const Resources& resources = Engine::Current().GetServices().resources;
    // Levels count from 1 and the lists from 0, so level 3 is at index 2 in all three. Each pass
    // has to push exactly one entry to each list, or a plane would appear with another one's name
    // or required level.
    for (int level = 1; level <= ChallengeModels::Count; ++level) {
        manager.plane.push_back(resources.LoadTemplate(ChallengeModels::TemplateName(level)));
        manager.pieceCount.push_back(level);
        // A missing table or record gives an empty name instead of skipping the entry, which keeps
        // the lists equally long.
        const ItemNodeData* record = tables.planes ? tables.planes->GetDataWithIndex(level - 1) : nullptr;
        manager.planeNames.push_back(record ? record->Name : "");
    }
    BuildInterface(manager);
}

}  // namespace pelorin
