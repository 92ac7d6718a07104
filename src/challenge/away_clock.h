#pragma once
// In every challenge scene: keeps the away clock stopped while the challenge plays and running
// while the game is in the background, so that offline earnings pay for time away, not for time
// spent in the challenge. The seconds so far live in PlayerData::AwaySecondsInChallenge; on going
// to the background the saved last-online moment is set back by them, so a process that ends
// there pays them with the rest of the absence when it next starts.
#include "platform/component.h"

namespace pelorin {

class AwayClock : public Component {
public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    bool paused_ = false;
    double pausedAt_ = 0;  // UTC seconds
};

}  // namespace pelorin
