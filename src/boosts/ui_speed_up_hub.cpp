/*
 * Keeps the HUD badge in step with the boost. While enabled, it listens to the manager for on/off
 * changes and for new time texts, and swaps the boost button for the remaining time accordingly.
 */
#include "boosts/ui_speed_up_hub.h"

#include "boosts/speed_up_manager.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"

namespace pelorin {

void UISpeedUpHub::OnEnable() {
    // Held in members because OnDisable must hand back the same shared pointers; the lambdas
    // capture this, so they must not stay registered beyond its life.
    HandleStateSpeedUpHub = std::make_shared<std::function<void(bool)>>([this](bool on) { OnStateSpeedUpHub(on); });
    HandleStateSpeedUpTime = std::make_shared<std::function<void(const std::string&)>>(
        [this](const std::string& text) { OnUpdateTimeSpeedUpHub(text); });
    if (SpeedUpManager* manager = SpeedUpManager::InstanceAwake()) {
        manager->RegisterSpeedUpHub(HandleStateSpeedUpHub);
        manager->RegisterSpeedUpTime(HandleStateSpeedUpTime);
    }
    // Draws the present state at once instead of waiting for the next notification.
    OnStateSpeedUpHub(SpeedUpManager::IsEnableSpeedUp());
    OnUpdateTimeSpeedUpHub(Helper::ConvertToTime(PlayerData::TotalTimeSpeedUp));
}

void UISpeedUpHub::OnDisable() {
    if (SpeedUpManager* manager = SpeedUpManager::Instance.Get()) {
        manager->UnRegisterSpeedUpHub(HandleStateSpeedUpHub);
        manager->UnRegisterSpeedUpTime(HandleStateSpeedUpTime);
    }
}

void UISpeedUpHub::OnStateSpeedUpHub(bool on) {
    if (SceneObject* time = _TransformTimeProcess.Get()) time->SetActive(on);
    if (SceneObject* icon = _TransformSpeedUpIcon.Get()) icon->SetActive(!on);
}

void UISpeedUpHub::OnUpdateTimeSpeedUpHub(const std::string& text) {
    if (Text* label = _TextProcessTimeOnHud.Get()) label->text = text;
}

}  // namespace pelorin
