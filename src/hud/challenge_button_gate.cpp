/*
 * Asks the HUD, if there is one, to show its challenge button when the challenge scene is
 * registered.
 */
#include "hud/challenge_button_gate.h"

#include "hud/ui_game_manager.h"
#include "platform/engine.h"

namespace pelorin {

void ChallengeButtonGate::Start() {
    if (!GetObject().GetEngine().Scenes().IsRegistered(ChallengeScene)) return;
    if (UIGameManager* hud = UIGameManager::InstanceAwake()) hud->ShowChallenge();
}

}  // namespace pelorin
