#include "missions/mission_reward.h"

#include "platform/scene_object.h"

namespace pelorin {

MissionReward& MissionReward::SetIcon(const std::string& sprite) {
    if (Image* icon = _RewardIcon.Get()) {
        icon->sprite = sprite;
        // A kind without an icon shows no picture rather than a missing one.
        icon->GetObject().SetActive(!sprite.empty());
    }
    return *this;
}

MissionReward& MissionReward::SetValue(const std::string& text) {
    if (Text* value = _RewardValue.Get()) value->text = text;
    return *this;
}

MissionReward& MissionReward::Enable() {
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
    return *this;
}

MissionReward& MissionReward::Disable() {
    if (GetObject().ActiveSelf()) GetObject().SetActive(false);
    return *this;
}

}  // namespace pelorin
