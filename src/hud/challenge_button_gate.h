#pragma once
// Shows the HUD's challenge button once the game has a challenge scene to go to: leaving the board
// empties it, so the button stays hidden while there is nowhere to leave for.
#include "platform/component.h"

namespace pelorin {

class ChallengeButtonGate : public Component {
public:
    static constexpr const char* ChallengeScene = "challenge";

    void Start() override;
};

}  // namespace pelorin
