#pragma once
// The mission panel: the daily missions and the normal missions, one row each, with progress,
// rewards and a claim button. Rows and reward cells come from their pools once, when the panel is
// made; every opening refills them from the missions' state in the current language.
#include <string>
#include <vector>

#include "core/entry/entry_point.h"
#include "core/event_dispatcher.h"
#include "core/singleton.h"
#include "missions/mission_items.h"
#include "missions/mission_save.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"
#include "shell/i_dialog.h"

namespace pelorin {

class UIMissionManager : public Singleton<UIMissionManager>, public IDialog {
public:
    // Set in the scene.
    Ref<SceneObject> _TransformHub;
    Ref<SceneObject> _TransformViewDailyMission;
    Ref<SceneObject> _TransformViewNormalMission;
    Ref<Text> _LabelMission;       // title
    Ref<Text> _LabelDailyMission;  // heading of the daily view
    float _RowHeight = 150;        // the views stack their rows from the top

    std::vector<Ref<MissionItems>> _DailyMissionItems;
    std::vector<Ref<MissionItems>> _NormalMissionItems;
    bool IsEnable = false;
    EventCallback HandleRefreshLanguage;

    void InitParameters();
    void InitDailyMission();
    void InitNormalMission();
    // Refills every row: description, progress, rewards, and claim, lock or done.
    void RefreshMissions();
    void EnableHud() override;
    void DisableHud() override;
    void Close();  // the close button
    void Claim(MissionList list, int index);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitMissions(MissionList list);
    void FillRow(MissionList list, int index);
    std::vector<Ref<MissionItems>>& Rows(MissionList list);
    SceneObject* View(MissionList list) const;
    void InstallHooks();
    void OnRefreshLanguage(const std::any&);

    bool built_ = false;
    EntryToken panelOffer_;
    EntryToken entry_;
};

}  // namespace pelorin
