/*
 * Copies the state of the current challenge run into plain fields once a frame, so the last values
 * can still be read after the run's scene is gone.
 */
#include "headless/challenge_stats.h"

#include <algorithm>

#include "challenge/game_manage.h"
#include "challenge/player_control.h"
#include "platform/engine.h"

namespace pelorin {

ChallengeStats& ChallengeStats::Create(Engine& engine) {
    SceneObject* object = engine.CreateObject("ChallengeStats");
    engine.DontDestroyOnLoad(object);
    return object->AddComponent<ChallengeStats>();
}

void ChallengeStats::LateUpdate() {
    const gameManage* run = GetObject().GetEngine().FindObjectOfType<gameManage>();
    // With no run in the scene the fields keep what the last one left.
    if (!run) return;
    played = true;
    level = run->PlayedLevel();
    switch (run->GetResult()) {
        case gameManage::Result::Win: result = "win"; break;
        case gameManage::Result::Crash: result = "crash"; break;
        default: result = "running"; break;
    }
    // A plane behind the origin counts as 0; without a plane the earlier distance stays.
    if (const playerControl* runner = run->player.Get())
        distance = std::max(0.0, static_cast<double>(runner->GetTransform().Position().z));
}

}  // namespace pelorin
