#pragma once
// The head-up display of the board scene: balances, level and experience, coins per second, the
// get-reward button and its bar, the panel buttons and the challenge button. Its counters are the
// targets of the flying reward effects.
#include <any>
#include <string>

#include "board/i_board_hud.h"
#include "core/entry/entry_point.h"
#include "core/event_dispatcher.h"
#include "core/singleton.h"
#include "flight/earning_display.h"
#include "platform/render/world_text.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pelorin {

class UIGameManager : public Singleton<UIGameManager>, public IEarningDisplay, public IBoardHud {
public:
    static constexpr float MaxTimeGetReward = 8.0f;
    static inline const std::string ChallengeLevelKey = "ChallengeLv";

    // Set in the scene.
    Ref<Text> _TextDiamonds;
    Ref<Text> _TextCoca;
    Ref<Text> _TextLevel;
    Ref<Text> _TextCoinsHub;             // coin balance above open panels
    Ref<WorldText> _TextCoins;           // coin balance on the board
    Ref<WorldText> _TextProfitPerSec;
    Ref<Image> _ImageProcessTimeGetReward;
    Ref<Image> _LevelProcess;            // experience bar
    Ref<SceneObject> _TransformHubCoin;  // coin-mode group
    Ref<SceneObject> _TransformHubLevel; // level-mode group
    Ref<SceneObject> _TransformHubDiamonds;
    Ref<SceneObject> _TransformHubCoca;
    Ref<Text> _TextExp;
    Ref<Text> _Text_Challenge;
    Ref<SceneObject> ChallengeBtn;
    Ref<Text> text_challengeLv;

    float _CurrentProcessTimeGetReward = 0;  // seconds until the get-reward bar is full
    float _MaxTimeGetReward = 0;
    bool _IsReady = false;
    bool _IsEnableHubCoins = false;
    bool _IsInteractReady = true;

    Callback<> HandleOnUpdateTime;
    EventCallback HandleOnRefreshCoins;
    EventCallback HandleOnRefreshCoca;
    EventCallback HandleOnRefreshDiamonds;
    EventCallback HandleStateInteractUi;
    EventCallback HandleStateRefreshLanguage;

    // Displays; callers pass IsAnimation false and the text changes at once.
    void UpdateTextCoins(bool IsAnimation) override;
    void UpdateTextDiamonds(bool IsAnimation);
    void UpdateTextCoca(bool IsAnimation);
    void UpdateTextLevel();
    void UpdateTextExp();
    void UpdateTextProfitPerSec() override;
    void UpdateProcessTime();

    // Top bar: a coin counter above open panels, the level otherwise.
    void EnableHubCoins();
    void EnableHubLevel();

    Vector3 GetPositionHubDiamonds() override;
    Vector3 GetPositionHubCoca() const;
    Vector3 GetPositionHubExp() override;
    Vector3 GetPositionHubCoins() const;
    Vector3 GetPositionTouchBox() const;

    // Buttons.
    void GetReward();
    void OpenShop();
    void OpenSpeedUp();
    void OpenTradeCoca();
    void OpenDiamondsShop();
    void OpenWheelLucky();
    void OpenSettings();
    void OpenMission();
    void ShowChallenge();
    void HideChallengeBtn() override;

    void OnRefreshCoins(const std::any& param);
    void OnRefreshCoca(const std::any& param);
    void OnRefreshDiamonds(const std::any& param);
    void OnStateInteractUi(const std::any& param);
    void OnRefreshInteractUi(bool state);
    void OnRefreshLanguage(const std::any& param);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    EntryToken hubEntry_;
    void OnUpdateTime();
    // The panel buttons answer only while the tutorial allows it.
    bool PressPanelButton();
};

}  // namespace pelorin
