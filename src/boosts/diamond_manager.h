#pragma once
// The diamond panel as a dialog, and the wait of its free offer: after a watched video the offer
// is locked for 120 seconds, counted from the saved moment of that video.
#include "boosts/ui_diamond_manager.h"
#include "core/entry/entry_point.h"
#include "core/singleton.h"
#include "shell/i_dialog.h"

namespace pelorin {

class DiamondManager : public Singleton<DiamondManager>, public IDialog {
public:
    static constexpr const char* PanelName = "diamonds";

    Ref<UIDiamondManager> _UiDiamondManager;  // set in the scene
    int _TimeForWaiting = 0;     // whole seconds until the free offer is back
    bool IsUpdate = false;       // the once-a-second loop runs
    bool _IsReadyUpdate = false; // a countdown runs
    bool IsEnable = false;       // the panel is open

    void EnableHud() override;
    void DisableHud() override;
    void RefreshTime();
    // Whole seconds until the free offer is back, from the saved moment of the last video.
    static int SecondsToWait();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    Routine UpdateTime();

    EntryToken entry_;
    EntryToken panel_;
};

}  // namespace pelorin
