#pragma once
// Application-wide services: the shared data tables and the settings derived from them, frame
// rate and input settings, the texts of scaled amounts, the four standard alerts, and the dialog
// stack (at most one panel open at a time). Saves the last-online time, and both balances exactly,
// when the application goes away.
#include <memory>
#include <string>

#include "core/records/random_reward.h"
#include "core/records/reward_icon.h"
#include "core/records/item_node_group_data.h"
#include "core/records/level_data.h"
#include "core/singleton.h"
#include "core/text_builder.h"
#include "shell/i_dialog.h"
#include "core/unit.h"

namespace pelorin {

class ApplicationManager : public Singleton<ApplicationManager> {
public:
    // Data tables, set by the scene.
    const LevelData* _LevelData = nullptr;
    const ItemNodeGroupData* _ItemNodeGroupData = nullptr;
    const Unit* _Unit = nullptr;
    const RandomReward* _RandomReward = nullptr;
    const RandomReward* _RandomTouchBox = nullptr;
    const RewardIcon* _RewardIcon = nullptr;

    bool IsDialogEnable = false;
    IDialog* _IDialog = nullptr;  // the open dialog; read it through CurrentDialog()

    // Caches of the balance texts.
    double _CoinsUpdate = 0;
    int _CoinsUnit = 0;
    std::string _CoinsText = "0";
    double _CocaUpdate = 0;
    int _CocaUnit = 0;
    std::string _CocaText = "0";

    bool _IsUpdate = false;  // the clean-up routine runs while true

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void InitConfig();
    void LoadLevelParameter();

    // Opening a dialog closes the one that was open first.
    void SetDialog(IDialog* iDialog);
    // Forgets `dialog` when it is the open one; in every case no dialog counts as open any more.
    void UnSetDialog(IDialog* dialog);
    // The open dialog, or null (also once its object has been destroyed).
    IDialog* CurrentDialog() const;

    void AlertNoAdsAvailable();
    void AlertNoDiamond();
    void AlertNoMorePark();
    void AlertWheelLuckTimes();

    const std::string& GetIconReward(RewardEnums::RewardId id) const;
    int GetRandomItemReward() const;
    int GetRandomItemTouchBox() const;

    // The integer in decimal, then the unit's suffix.
    std::string AppendFromUnit(int value, int unit);
    // The value rounded to a whole number (halves to even), then the suffix.
    std::string AppendFromUnit(float value, int unit);
    // Three decimals when `_needFloat` and the unit is above 0, else a whole number; then the suffix.
    std::string AppendFromUnit(double value, int unit, bool _needFloat);
    // Rebuilt only when the value has moved by 0.001 or more, or the unit changed.
    const std::string& GetPlayerCoinsText(double value, int unit);
    // Rebuilt only when the whole part of the value or the unit changed.
    const std::string& GetPlayerCocaText(double value, int unit);

private:
    const std::string& Suffix(int unit) const;
    void Build(double value, int unit, bool _needFloat);
    Routine CleanUpMemory();

    TextBuilder builder_{32};
    std::weak_ptr<const void> dialogLife_;  // empty when the dialog is no engine object
    bool dialogTracked_ = false;
};

}  // namespace pelorin
