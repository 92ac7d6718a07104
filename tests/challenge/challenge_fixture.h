/*
 * Registers a function that builds the challenge scene under the name "challenge", so tests enter
 * a run through the engine's own scene loading. Each load creates new objects and points the four
 * refs at them, while the plane records, the model templates and the board counter belong to the
 * fixture and last across loads. Call Load() before the accessors, which dereference those refs.
 * Loading "Scene-Dev" builds nothing and just counts, which lets a test see that a run went back
 * there.
 */
#pragma once
// A small challenge scene: the run manager with its labels, bar and end panel, the runner with
// its plane child, the camera rig with its shaking camera, and three plane records.
#include <memory>

#include "challenge/camera_jump.h"
#include "challenge/camera_rotate.h"
#include "challenge/game_manage.h"
#include "challenge/player_control.h"
#include "challenge/sound_resources.h"
#include "core/records/item_node_group_data.h"
#include "platform/engine.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "testkit/test_world.h"

namespace pelorin::testing {

// The scene callbacks capture this and the manager points at records_, so the fixture must not be
// copied or moved.
class ChallengeFixture {
public:
    ChallengeFixture() {
        for (int level = 1; level <= 3; ++level) {
            ItemNodeData d;
            d.Level = level;
            // Has to match the template names registered below, "model_1" to "model_3".
            d.challengeModel = "model_" + std::to_string(level);
            d.modelScale = {0.5f, 0.5f, 0.5f};
            // The offset differs by level (0.1, 0.2, 0.3), so a test can tell which record was
            // applied.
            d.posOffset = {0, 0.1f * level, 0};
            records_._ItemNodeDatas.push_back(d);
        }
        for (int level = 1; level <= 3; ++level)
            world_.GetEngine().GetServices().resources.AddTemplate({"model_" + std::to_string(level), nullptr});
        world_.GetEngine().Scenes().Register("challenge", [this] { Build(); });
        world_.GetEngine().Scenes().Register("Scene-Dev", [this] { ++boardLoads; });
    }

    void Load() {
        world_.GetEngine().Scenes().LoadScene("challenge");
        world_.Step();
    }

    TestWorld& World() { return world_; }
    gameManage& Manager() { return *manager_.Get(); }
    playerControl& Runner() { return *runner_.Get(); }
    SceneObject* Plane() { return runner_.Get()->GetObject().Find("plane"); }
    cameraJump& Shake() { return *shake_.Get(); }
    SceneObject& Rig() { return *rig_.Get(); }
    // Moves the runner along the course while keeping its x and y.
    void SetZ(float z) {
        Vector3 p = Runner().GetTransform().Position();
        Runner().GetTransform().SetPosition({p.x, p.y, z});
    }

    int boardLoads = 0;

private:
    void Build() {
        SceneObject* m = SceneObject::Create("GameManage");
        m->SetTag("gameManage");
        m->AddComponent<soundResources>();
        auto& gm = m->AddComponent<gameManage>();
        gm._ItemNodeGroupData = &records_;
        auto label = [](const char* name) { return &SceneObject::Create(name)->AddComponent<Text>(); };
        gm.levelText = label("Level");
        SceneObject* panel = SceneObject::Create("Over");
        gm.gameOverUI = panel;
        gm.resultText = &SceneObject::Create("Result", panel)->AddComponent<Text>();
        gm.levelTextOver = &SceneObject::Create("LevelOver", panel)->AddComponent<Text>();
        gm.diamondText = &SceneObject::Create("Diamonds", panel)->AddComponent<Text>();
        gm.process = &SceneObject::Create("Bar")->AddComponent<Slider>();

        SceneObject* runner = SceneObject::Create("Player");
        runner->SetTag("player");
        auto& pc = runner->AddComponent<playerControl>();
        pc.speed = 10;
        pc.speedAdd = 2;
        pc.speedAddDist = 20;
        SceneObject* plane = SceneObject::Create("plane", runner);
        // The plane hangs 2.7 below the runner, so rolling the runner swings it round on that
        // radius.
        plane->GetTransform().SetLocalPosition({0, -2.7f, 0});
        gm.planePoint = plane;

        SceneObject* rig = SceneObject::Create("Rig");
        rig->SetTag("camera");
        rig->GetTransform().SetPosition({0, 0, -6});
        rig->AddComponent<cameraRotate>();
        // The rotating and the shaking component sit on separate objects. The view starts at (0,
        // -1, -6) in the world, the rig's position plus its own offset.
        SceneObject* view = SceneObject::Create("Main Camera", rig);
        view->GetTransform().SetLocalPosition({0, -1, 0});
        shake_ = &view->AddComponent<cameraJump>();
        manager_ = &gm;
        runner_ = &pc;
        rig_ = rig;
    }

    TestWorld world_;
    ItemNodeGroupData records_;
    Ref<gameManage> manager_;
    Ref<playerControl> runner_;
    Ref<cameraJump> shake_;
    Ref<SceneObject> rig_;
};

}  // namespace pelorin::testing
