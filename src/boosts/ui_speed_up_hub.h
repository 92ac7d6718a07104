#pragma once
// The HUD's speed-up badge: the boost button while no boost runs, the seconds left while one does.
#include <string>

#include "boosts/ui_speed_up_manager.h"
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"

namespace pelorin {

class UISpeedUpHub : public Component {
public:
    // Set in the scene.
    Ref<SceneObject> _TransformTimeProcess;  // the remaining-time display
    Ref<SceneObject> _TransformSpeedUpIcon;  // the boost button
    Ref<Text> _TextProcessTimeOnHud;

    UISpeedUpManager::StateListener HandleStateSpeedUpHub;
    UISpeedUpManager::TimeListener HandleStateSpeedUpTime;

    void OnStateSpeedUpHub(bool on);
    void OnUpdateTimeSpeedUpHub(const std::string& text);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pelorin
