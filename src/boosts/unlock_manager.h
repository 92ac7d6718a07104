#pragma once
// The card of a new highest plane level: its picture, name, speed and earning bars, a share
// button from level 5 when sharing is possible, and the rating prompt on closing after level 7.
#include "boosts/ui_unlock_manager.h"
#include "core/entry/entry_point.h"
#include "core/records/item_node_group_data.h"
#include "core/records/item_node_image.h"
#include "core/records/item_shop_detail.h"
#include "core/singleton.h"
#include "shell/i_dialog.h"

namespace pelorin {

class UnlockManager : public Singleton<UnlockManager>, public IDialog {
public:
    static constexpr const char* PanelName = "unlock";
    static constexpr const char* levelStr = "Level_";
    static constexpr const char* AmmountCarStr = "AmmountCar";
    static constexpr int ShareFromLevel = 5;  // the share button shows above level 4
    static constexpr int RateAfterLevel = 6;  // the rating prompt may come above level 6

    // Set in the scene.
    Ref<UIUnlockManager> _UiUnlockManager;
    const ItemNodeGroupData* _ItemNodeGroup = nullptr;
    const ItemNodeImage* _ItemNodeImages = nullptr;
    const ItemShopDetail* _ItemShopDetail = nullptr;

    void UnlockItemLevel(int item_level);
    void EnableHud() override;
    void DisableHud() override;
    bool IsEnable() const;
    // The card's close button: closes it and, past level 6, may ask for a rating.
    void CloseCard();

    void Awake() override;
    void OnDestroy() override;

private:
    EntryToken entry_;
    EntryToken panel_;
};

}  // namespace pelorin
