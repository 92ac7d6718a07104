#pragma once
// One mission row of the mission panel: icon, description, progress bar with "current/target",
// the reward cells, and at its end the claim button, the level the stage opens at, or the mark
// of a mission whose every stage is claimed.
#include <functional>
#include <string>
#include <vector>

#include "core/records/mission_data.h"
#include "missions/mission_reward.h"
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pelorin {

class MissionItems : public Component {
public:
    Ref<Image> _ProcessMission;
    Ref<Text> _ValueMission;
    Ref<Image> _MissionIcon;
    Ref<Text> _DescriptionMission;
    Ref<SceneObject> _TransformReward;
    std::vector<Ref<MissionReward>> _MissionRewards;
    // The row's end: one of these is shown.
    Ref<Button> _ButtonClaim;
    Ref<Text> _LabelClaim;
    Ref<Text> _TextLock;
    Ref<Text> _TextDone;

    float _RewardCellWidth = 96;  // cells stand side by side from the container's left
    std::function<void()> OnClaim;  // set by the panel

    MissionItems& SetDescription(const std::string& text);
    MissionItems& SetIcon(const std::string& sprite);
    // Bar at current/target (0 for a target of 0) and the text "current/target".
    MissionItems& SetProcess(int current, int target);
    // One shown cell per reward, "Value" as a plain whole number; spare cells hidden.
    MissionItems& SetReward(const MissionData::MissionProperty& stage);
    MissionItems& Enable();
    MissionItems& Disable();
    // The stage opens at a later player level: its text in place of the claim button.
    MissionItems& Lock(const std::string& text);
    MissionItems& Unlock();
    // The claim button, pressable when the stage's target is reached.
    MissionItems& SetClaimable(bool claimable, const std::string& label);
    MissionItems& SetDone(const std::string& text);

    void Claim();
};

}  // namespace pelorin
