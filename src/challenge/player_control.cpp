/*
 * Moves the runner each frame and, until a crash, applies speed steps, eased roll and key input in
 * that order. ReadKeys turns key presses and releases into slideL, slideR and slideOff, which only
 * set the direction and flags; the roll itself follows in the next Update. An obstacle trigger
 * starts CrashSequence, whose gameOverDO flag ends steering before the delayed verdict goes to
 * gameManage.
 */
#include "challenge/player_control.h"

#include <algorithm>

#include "challenge/camera_jump.h"
#include "challenge/challenge_fx.h"
#include "challenge/game_manage.h"
#include "challenge/sound_resources.h"
#include "platform/engine.h"
#include "platform/mathf.h"
#include "platform/physics/collider.h"
#include "platform/scene_object.h"

namespace pelorin {

float playerControl::SmoothTimeFor(int challengeLv, int planeLv) {
    // Whole-number division, with the plane level raised to at least 1 so it cannot divide by
    // zero. Levels 7 and 2 give q = 3 and a time of 3.0 s; levels 2 and 5 give q = 0, where the
    // 0.2 s floor takes over.
    int q = challengeLv / std::max(planeLv, 1);
    return std::max(q * 0.2f * 5.0f, 0.2f);
}

void playerControl::begin(int _challengeLv, int _planeLv) {
    if (SceneObject* manager = GetObject().GetEngine().FindWithTag("gameManage")) {
        gm = manager->GetComponent<gameManage>();
        sr = manager->GetComponent<soundResources>();
    }
    smoothTime = SmoothTimeFor(_challengeLv, _planeLv);
    // Puts the first speed step one interval ahead of the current position. Before begin runs
    // distTemp is 0, so a step would come as soon as z is positive.
    distTemp = GetTransform().Position().z + speedAddDist;
}

void playerControl::Update() {
    float dt = Time::deltaTime();
    Transform& t = GetTransform();
    if (!stopMove) t.Translate(t.Forward() * (speed * dt));
    // Movement comes before this return, so after a crash the runner still flies on unless
    // stopMove is set.
    if (gameOverDO) return;
    float z = t.Position().z;
    if (z > distTemp && speed < TopSpeed) {
        speed += speedAdd;
        // Measured from the position reached, not from the old threshold, so at most one step
        // happens per frame. With the defaults, eleven steps of 2 take the speed from 12 to 34.
        distTemp = z + speedAddDist;
    }
    if (slideDO) {
        speedRotateTemp = Mathf::SmoothDamp(speedRotateTemp, speedRotate, velocity, smoothTime, dt);
        float degrees = fangxiang * speedRotateTemp * dt;
        t.SetLocalRotation(t.LocalRotation() * Quaternion::AngleAxis(degrees, Vector3::Forward()));
    }
    ReadKeys();
}

void playerControl::ReadKeys() {
    const Input& in = GetObject().GetEngine().GetInput();
    // Left is tested before right, and presses before releases, so a press wins over a release in
    // the same frame.
    if (in.GetKeyDown(Key::A) || in.GetKeyDown(Key::Left))
        slideL();
    else if (in.GetKeyDown(Key::D) || in.GetKeyDown(Key::Right))
        slideR();
    else if (in.GetKeyUp(Key::D) || in.GetKeyUp(Key::A) || in.GetKeyUp(Key::Left) || in.GetKeyUp(Key::Right))
        slideOff();
}

void playerControl::slideL() {
    // A repeated call for the side already rolling must not restart the easing; a change of side
    // does, building the roll up from zero.
    if (slideLDO) return;
    fangxiang = -1;
    slideDO = true;
    slideLDO = true;
    slideRDO = false;
    speedRotateTemp = 0;
}

void playerControl::slideR() {
    if (slideRDO) return;
    fangxiang = 1;
    slideDO = true;
    slideRDO = true;
    slideLDO = false;
    speedRotateTemp = 0;
}

void playerControl::slideOff() {
    slideDO = false;
    slideLDO = false;
    slideRDO = false;
    speedRotateTemp = 0;
}

void playerControl::OnTriggerEnter(Collider& other) {
    SceneObject& hit = other.GetObject();
    if (hit.CompareTag("zhangai") || hit.CompareTag("zhangaiDestroy")) {
        gameOver();
        if (soundResources* sound = sr.Get()) sound->play("crash");
        if (SceneObject* plane = GetObject().Find("plane")) {
            plane->SetActive(false);
            if (SceneObject* fx = ChallengeFx::Spawn("FX/plane_dead", plane->GetTransform().Position()))
                fx->GetTransform().Translate({0, 0, -0.5f});
        }
    } else if (hit.CompareTag("coin")) {
        // The effect takes its place from the coin, so it is spawned before the coin is destroyed.
        ChallengeFx::Spawn("FX/get_coin", hit.GetTransform().Position());
        Destroy(&hit);
        ++coins_;
        if (soundResources* sound = sr.Get()) sound->play("coin");
    }
}

void playerControl::gameOver() {
    ++crashes_;
    StartRoutine(CrashSequence());
}

Routine playerControl::CrashSequence() {
    gameOverDO = true;
    Engine& engine = GetObject().GetEngine();
    if (SceneObject* rig = engine.FindWithTag("camera"))
        if (SceneObject* view = rig->Find("Main Camera"))
            if (cameraJump* shake = view->GetComponent<cameraJump>()) shake->camera_jump();
    co_await WaitForSeconds{CrashDelay};
    if (SceneObject* manager = engine.FindWithTag("gameManage")) {
        gm = manager->GetComponent<gameManage>();
        if (gameManage* m = gm.Get()) m->gameOver(false);
    }
}

}  // namespace pelorin
