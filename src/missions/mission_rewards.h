#pragma once
// Pays a mission stage's rewards through the game's own grant paths: diamonds credited and saved
// at once (the flying icons are only the picture), the timed coin multiplier of the reward
// effects, seconds of speed-up into the saved stock, and gift boxes dropped onto free cells.
#include <string>

#include "core/records/mission_data.h"

namespace pelorin {

class Component;

class MissionRewards {
public:
    // Whether every reward of the stage can be paid now. A stage with boxes needs that many free
    // cells: otherwise the player gets the no-room alert. Answers why not in `reason`.
    static bool CanPay(const MissionData::MissionProperty& stage, std::string& reason);
    // Pays them all; call only after CanPay said yes.
    static void Pay(const MissionData::MissionProperty& stage, const Component* anchor);
};

}  // namespace pelorin
