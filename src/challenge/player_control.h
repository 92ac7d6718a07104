#pragma once
// The runner: flies forward down the tunnel, speeding up in steps, and rolls about its forward
// axis under the steering so that the plane hanging off the axis swings round the wall. An
// obstacle crashes it, a coin is collected.
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace pelorin {

class gameManage;
class soundResources;

class playerControl : public Component {
public:
    static constexpr float TopSpeed = 34.0f;  // no speed step once this is reached
    static constexpr double CrashDelay = 0.5;  // seconds from a crash to the verdict

    float speed = 12.0f;
    float speedRotate = 160.0f;
    float speedAdd = 2.0f;
    float speedAddDist = 30.0f;
    float distTemp = 0;
    bool slideDO = false;
    bool slideLDO = false;
    bool slideRDO = false;
    int fangxiang = 0;
    Ref<gameManage> gm;
    bool gameOverDO = false;
    float speedRotateTemp = 0;
    float velocity = 0;
    float smoothTime = 0.2f;
    Ref<soundResources> sr;
    bool stopMove = false;

    // The easing time of the roll for a challenge level flown with a plane level.
    static float SmoothTimeFor(int challengeLv, int planeLv);

    void begin(int _challengeLv, int _planeLv);
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void slideL();
    void slideR();
    void slideOff();
    void fireOn() {}
    void fireOff() {}
    void StopMove(bool _stop) { stopMove = _stop; }
    void SetGameOverState(bool _state) { gameOverDO = _state; }
    void gameOver();

    int Crashes() const { return crashes_; }
    int Coins() const { return coins_; }

private:
    Routine CrashSequence();
    void ReadKeys();

    int crashes_ = 0;
    int coins_ = 0;
};

}  // namespace pelorin
