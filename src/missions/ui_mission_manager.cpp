/*
 * Shows two lists of mission rows and hands claims on to MissionManager. Awake installs the ways
 * to open the panel, and Start or the first opening, whichever comes first, builds the rows from
 * the pool. Opening, claiming and a language change while open all refill the rows through
 * FillRow, which asks MissionManager for stage and progress afresh, so the panel keeps no mission
 * state of its own. EnableHud and DisableHud mirror each other in dialog, touch and hub, and must
 * stay matched.
 */
#include "missions/ui_mission_manager.h"

#include "board/game_manager.h"
#include "core/entry/action_manager_extension.h"
#include "core/entry/ui_game_manager_extension.h"
#include "core/entry/ui_mission_manager_extension.h"
#include "localization/application_language.h"
#include "localization/text_format.h"
#include "missions/mission_manager.h"
#include "platform/ui/rect_transform.h"
#include "pools_audio/pool_extension.h"
#include "pools_audio/sound_manager_extension.h"
#include "shell/application_manager.h"
#include "shell/panel_directory.h"

namespace pelorin {

namespace {
constexpr const char* PanelName = "missions";
}

void UIMissionManager::Awake() {
    Singleton::Awake();
    if (Instance.Get() == this) InstallHooks();
}

// The one place the panel's entry points are installed.
void UIMissionManager::InstallHooks() {
    // The callback holds a Ref and looks the panel up when called, so a call that comes after the
    // panel is gone does nothing.
    entry_ = UIMissionManagerExtension::Entry::Install({.EnableHud = [self = MakeRef(this)] {
        if (UIMissionManager* panel = self.Get()) panel->EnableHud();
    }});
    panelOffer_ = PanelDirectory::Offer(PanelName, [self = MakeRef(this)] {
        if (UIMissionManager* panel = self.Get()) panel->EnableHud();
    });
}

void UIMissionManager::Start() {
    // A second copy of the panel neither builds rows nor listens, just as Awake gives it no hooks.
    if (Instance.Get() != this) return;
    InitParameters();
    // The handler is kept in a field because OnDestroy has to pass the same one to take it off
    // again.
    HandleRefreshLanguage = EventCallback::Bind<&UIMissionManager::OnRefreshLanguage>(this);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::RefreshLanguage, HandleRefreshLanguage);
}

void UIMissionManager::OnDestroy() {
    if (Instance.Get() == this) {
        entry_.Reset();
        panelOffer_.Reset();
        ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::RefreshLanguage, HandleRefreshLanguage);
        // A panel destroyed while open never reaches DisableHud, so its dialog is withdrawn here.
        if (IsEnable)
            if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->UnSetDialog(this);
    }
    Singleton::OnDestroy();
}

void UIMissionManager::InitParameters() {
    // Start and EnableHud both come through here; the flag keeps the second call from clearing
    // rows that are already placed.
    if (built_) return;
    built_ = true;
    _DailyMissionItems.clear();
    _NormalMissionItems.clear();
    InitDailyMission();
    InitNormalMission();
}

void UIMissionManager::InitDailyMission() { InitMissions(MissionList::Daily); }

void UIMissionManager::InitNormalMission() { InitMissions(MissionList::Normal); }

std::vector<Ref<MissionItems>>& UIMissionManager::Rows(MissionList list) {
    return list == MissionList::Daily ? _DailyMissionItems : _NormalMissionItems;
}

SceneObject* UIMissionManager::View(MissionList list) const {
    return (list == MissionList::Daily ? _TransformViewDailyMission : _TransformViewNormalMission).Get();
}

void UIMissionManager::InitMissions(MissionList list) {
    MissionManager* missions = MissionManager::InstanceAwake();
    SceneObject* view = View(list);
    if (!missions || !view) return;
    auto& rows = Rows(list);
    // The row count is both the loop's progress and the next index. When the pool gives no usable
    // row the loop stops, and the list is shorter than the missions.
    while (static_cast<int>(rows.size()) < missions->Count(list)) {
        SceneObject* object = PoolExtension::GetPool(PoolEnums::PoolId::Mission_Layout, false);
        MissionItems* row = object ? object->GetComponent<MissionItems>() : nullptr;
        if (!row) break;
        object->GetTransform().SetParent(&view->GetTransform(), false);
        object->GetTransform().SetLocalPosition(Vector3::Zero());
        object->GetTransform().SetLocalScale(Vector3::One());
        RectTransform& rect = RectTransform::Of(*object);
        // Anchors and pivot sit at the top centre, so the offset counts down from the view's top
        // edge: at a height of 150 the third row (index 2) lies at -300.
        rect.SetAnchors({0.5f, 1}, {0.5f, 1});
        rect.pivot = {0.5f, 1};
        rect.SetAnchoredPosition({0, -_RowHeight * static_cast<float>(rows.size())});
        int index = static_cast<int>(rows.size());
        // List and index are captured by value, which ties the button to this place in the list;
        // rows must not be reordered afterwards.
        row->OnClaim = [self = MakeRef(this), list, index] {
            if (UIMissionManager* panel = self.Get()) panel->Claim(list, index);
        };
        rows.emplace_back(row);
    }
    // All rows are hidden first, and FillRow then enables those that have something to show.
    for (auto& row : rows)
        if (MissionItems* r = row.Get()) r->Disable();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) FillRow(list, i);
}

void UIMissionManager::FillRow(MissionList list, int index) {
    MissionManager* missions = MissionManager::InstanceAwake();
    auto& rows = Rows(list);
    // Only the row count is tested, so this relies on the mission list being at least as long as
    // the rows built from it.
    if (!missions || index >= static_cast<int>(rows.size())) return;
    MissionItems* row = rows[index].Get();
    if (!row) return;
    const auto& mission = missions->Missions(list)[index];
    // A mission without a first stage is not shown at all.
    if (mission.GetMissionProperty(0).Level < 0) {
        row->Disable();
        return;
    }
    MissionData::MissionProperty stage = missions->GetCurrentStage(list, index);
    if (stage.Level < 0) {
        // Every stage claimed: the last one stays on show, full, marked done.
        stage = mission.GetMissionProperty(mission.GetStageCount() - 1);
        // The target is passed as progress too, so a last stage with target 20 shows 20 of 20
        // whatever progress is stored.
        row->SetDescription(MissionManager::GetDescription(mission.GetId(), stage))
            .SetProcess(stage.QuantityTarget, stage.QuantityTarget)
            .SetReward(stage)
            .SetDone(ApplicationLanguage::Text_label_mission_done);
    } else {
        row->SetDescription(MissionManager::GetDescription(mission.GetId(), stage))
            .SetProcess(missions->GetProgress(list, index), stage.QuantityTarget)
            .SetReward(stage);
        // Rows are refilled in place, so one that was locked at the last refill has to be unlocked
        // explicitly before its claim button is set.
        if (missions->IsOffered(list, index))
            row->Unlock().SetClaimable(missions->IsCompleted(list, index), ApplicationLanguage::Text_label_claim);
        else
            row->Lock(TextFormat::Format(ApplicationLanguage::Text_description_mission_unlock,
                                         {std::to_string(stage.PlayerLevelUnlock)}));
    }
    std::string icon = missions->MissionIcon ? missions->MissionIcon->GetIcon(mission.GetId()) : std::string();
    // The row is enabled last, when its texts and icon are already in place.
    row->SetIcon(icon).Enable();
}

void UIMissionManager::RefreshMissions() {
    if (Text* title = _LabelMission.Get()) title->text = ApplicationLanguage::Text_label_mission;
    if (Text* daily = _LabelDailyMission.Get()) daily->text = ApplicationLanguage::Text_label_daily_mission;
    for (MissionList list : {MissionList::Daily, MissionList::Normal})
        for (int i = 0; i < static_cast<int>(Rows(list).size()); ++i) FillRow(list, i);
}

void UIMissionManager::OnRefreshLanguage(const std::any&) {
    // A closed panel can skip this, since EnableHud refills the rows on the next opening.
    if (IsEnable) RefreshMissions();
}

void UIMissionManager::EnableHud() {
    InitParameters();
    // The day is checked before the rows are filled; the other way round, an opening after
    // midnight would still show yesterday's daily missions.
    if (MissionManager* missions = MissionManager::InstanceAwake()) missions->CheckDailyReset();
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->SetDialog(this);
    if (SceneObject* hub = _TransformHub.Get()) hub->SetActive(true);
    RefreshMissions();
    if (GameManager* board = GameManager::InstanceAwake()) board->DisableTouch();
    UIGameManagerExtension::EnableHubCoins();
    IsEnable = true;
}

void UIMissionManager::Close() {
    // The tap sound belongs to the button alone; code that calls DisableHud directly closes the
    // panel silently.
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    DisableHud();
}

void UIMissionManager::DisableHud() {
    if (SceneObject* hub = _TransformHub.Get()) hub->SetActive(false);
    if (GameManager* board = GameManager::InstanceAwake()) board->EnableTouch();
    UIGameManagerExtension::EnableHubLevel();
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->UnSetDialog(this);
    IsEnable = false;
}

void UIMissionManager::Claim(MissionList list, int index) {
    MissionManager* missions = MissionManager::InstanceAwake();
    if (!missions) return;
    missions->Claim(list, index);
    // The whole panel is refilled, whether or not the claim went through, so the rows show what
    // MissionManager now holds.
    RefreshMissions();
}

}  // namespace pelorin
