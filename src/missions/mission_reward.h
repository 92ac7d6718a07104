#pragma once
// One reward cell of a mission row: the reward's icon and amount.
#include <string>

#include "platform/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pelorin {

class MissionReward : public Component {
public:
    Ref<Image> _RewardIcon;
    Ref<Text> _RewardValue;

    MissionReward& SetIcon(const std::string& sprite);
    MissionReward& SetValue(const std::string& text);
    MissionReward& Enable();
    MissionReward& Disable();
};

}  // namespace pelorin
