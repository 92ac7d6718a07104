#pragma once
// The shop's dialog: opens and closes the panel through the dialog stack, switches the board's
// touch and the HUD's counter, and asks for an interstitial when it closes.
#include "core/entry/entry_point.h"
#include "core/singleton.h"
#include "platform/ref.h"
#include "shell/i_dialog.h"

namespace pelorin {

class UIShopManager;

class ShopManager : public Singleton<ShopManager>, public IDialog {
public:
    Ref<UIShopManager> _UiShopManager;
    // Planes bought in this process, across scene loads (the headless summary counts them).
    static inline int BoughtThisRun = 0;

    void EnableShop();
    void EnableHud() override;
    void DisableShop();
    void DisableHud() override;
    void RefreshItemView();
    void RefreshOtherView();
    void RefreshInteractItemView();
    bool IsOpen() const;

    void Awake() override;

private:
    void ShowAdsOnClose();
    EntryToken entry_;
    EntryToken panel_;
    EntryToken equipmentPanel_;  // the shop on its equipment tab
};

}  // namespace pelorin
