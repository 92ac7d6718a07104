#pragma once
// The rate panel: offers to rate the game; its Rate button shows the platform's rating prompt,
// and choosing to rate there pays the rating reward, once per installation.
#include <string>

#include "core/entry/entry_point.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace pelorin {

class SceneObject;
class Text;

class RateScript : public Component {
public:
    static constexpr const char* PaidKey = "RateRewardPaid";

    Ref<SceneObject> _TransformRatepHud;  // the panel's root
    Ref<Text> _TextTitle, _TextBody, _TextRate, _TextLater;  // refilled when the panel opens
    bool IsEnable = false;
    int rewardDiamond = 50;
    std::string storeUrl = "https://pelorin.example/store";  // setting

    void EnableHub();
    void DisableHub();
    void OpenRateView();
    // The panel's Rate button.
    void ClickOpenRateView();
    // The panel's Later button.
    void ClickLater();
    // The player chose to rate in the prompt.
    void RateCallBack();
    // The prompt allows a request now.
    bool CanRequest() const;

    void Awake() override;
    void OnDestroy() override;

private:
    EntryToken entry_, panel_;
};

}  // namespace pelorin
