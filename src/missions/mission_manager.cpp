/*
 * Keeps a stage number and a progress count for each mission of both lists and moves them on with
 * board events, the player's level and the local day. Init loads the saved states, settles the day
 * and then registers for events. Merges and bonuses add one at once, while own-item events only
 * raise recount_, which LateUpdate turns into a single count of the board. Questions about a stage
 * go through CurrentStage, which pairs the authored list with the state at the same index. Claim
 * moves the state on and saves it before the rewards are paid.
 */
#include "missions/mission_manager.h"

#include <algorithm>
#include <cmath>

#include "board/game_manager.h"
#include "board/node_component.h"
#include "core/entry/mission_manager_extension.h"
#include "localization/application_language.h"
#include "localization/text_format.h"
#include "missions/mission_rewards.h"
#include "persistence/player_data.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/static_reset.h"

namespace pelorin {

namespace {

using MissionId = MissionEnums::MissionId;

// The comma expression runs Register for its effect and yields true, so the registration happens
// once, when this constant is initialised.
const bool resetRegistered = (StaticReset::Register([] { MissionManager::ClaimedThisRun = 0; }), true);

Preferences& Store() { return *Engine::Current().GetServices().preferences; }

}  // namespace

std::string MissionManager::GetDescription(MissionId id, const MissionData::MissionProperty& data) {
    switch (id) {
        case MissionId::OwnItem:
            // The temporary strings live until the end of the full expression, so the views Format
            // receives stay valid while it builds its result.
            return TextFormat::Format(ApplicationLanguage::Text_description_mission_own_item,
                                      {std::to_string(data.QuantityTarget), std::to_string(data.LevelTarget)});
        case MissionId::Merge:
            return TextFormat::Format(ApplicationLanguage::Text_description_mission_merge,
                                      {std::to_string(data.QuantityTarget)});
        case MissionId::GetBonus:
            return TextFormat::Format(ApplicationLanguage::Text_description_mission_get_bonus,
                                      {std::to_string(data.QuantityTarget)});
        default:
            return "";
    }
}

void MissionManager::Awake() {
    (void)resetRegistered;
    Singleton::Awake();
}

void MissionManager::Start() {
    // A second manager in the scene stops here, so that only the one held in Instance loads states
    // and listens for events.
    if (Instance.Get() != this) return;
    Init();
}

// A repeated call returns at once, so the handlers are not registered twice. Load has to come
// before CheckDailyReset, which compares the loaded _Day and indexes _DailyStates, sized by Load.
void MissionManager::Init() {
    if (started_) return;
    started_ = true;
    Load();
    CheckDailyReset();
    RegisterEvent();
    // Starting from the present level keeps the first Update from taking it for a level change;
    // the first count is asked for directly below.
    lastLevel_ = PlayerData::Level;
    recount_ = true;
}

void MissionManager::RegisterEvent() {
    // Each handler holds a Ref and tests it when called, so an event that arrives after the
    // manager is gone does nothing. This one only raises the flag: ten cell changes in one frame
    // still cost one count.
    HandleOwnItem = EventCallback([self = MakeRef(this)](const std::any&) {
        if (MissionManager* m = self.Get()) m->recount_ = true;
    });
    HandleMerge = EventCallback([self = MakeRef(this)](const std::any&) {
        if (MissionManager* m = self.Get()) m->OnUpdateMergeItems();
    });
    HandleGetBonus = EventCallback([self = MakeRef(this)](const std::any&) {
        if (MissionManager* m = self.Get()) m->OnUpdateGetBonus();
    });
    MissionManagerExtension::RegisterActionEvent(this, MissionId::OwnItem, HandleOwnItem);
    MissionManagerExtension::RegisterActionEvent(this, MissionId::Merge, HandleMerge);
    MissionManagerExtension::RegisterActionEvent(this, MissionId::GetBonus, HandleGetBonus);
}

void MissionManager::UnRegisterEvent() {
    MissionManagerExtension::RemoveActionEvent(this, MissionId::OwnItem, HandleOwnItem);
    MissionManagerExtension::RemoveActionEvent(this, MissionId::Merge, HandleMerge);
    MissionManagerExtension::RemoveActionEvent(this, MissionId::GetBonus, HandleGetBonus);
}

void MissionManager::OnDestroy() {
    // A manager that never got through Init registered nothing and has nothing to remove.
    if (started_) UnRegisterEvent();
    Singleton::OnDestroy();
}

// ---- Lists and states ------------------------------------------------------------------------

const std::vector<::pelorin::MissionData>& MissionManager::Missions(MissionList list) const {
    return list == MissionList::Daily ? DailyQuest : MissionData;
}

std::vector<MissionManager::MissionState>& MissionManager::States(MissionList list) {
    return list == MissionList::Daily ? _DailyStates : _NormalStates;
}

const std::vector<MissionManager::MissionState>& MissionManager::States(MissionList list) const {
    return list == MissionList::Daily ? _DailyStates : _NormalStates;
}

void MissionManager::Load() {
    const Preferences& store = Store();
    for (MissionList list : {MissionList::Daily, MissionList::Normal}) {
        auto& states = States(list);
        // There is one state per authored mission, and the saved keys go by the same position.
        // Changing the order of a list therefore hands a saved state to a different mission.
        states.assign(Missions(list).size(), {});
        for (int i = 0; i < Count(list); ++i) {
            // A stage equal to the stage count means that all are claimed, so that is the highest
            // value allowed: a saved 5 becomes 3 when the mission has 3 stages.
            states[i].Stage = std::min(MissionSave::ReadCount(store, MissionSave::StageKey(list, i)),
                                       Missions(list)[i].GetStageCount());
            states[i].Progress = MissionSave::ReadCount(store, MissionSave::ProgressKey(list, i));
        }
    }
    _Day = MissionSave::ReadCount(store, MissionSave::KeyDay);
}

void MissionManager::Save(MissionList list, int index) {
    const MissionState& s = States(list)[index];
    Preferences& store = Store();
    store.SetInt(MissionSave::StageKey(list, index), s.Stage);
    store.SetInt(MissionSave::ProgressKey(list, index), s.Progress);
}

MissionData::MissionProperty MissionManager::GetCurrentStage(MissionList list, int index) const {
    return CurrentStage(list, index);
}

// The fallback is static so that the returned reference outlives the call. Both sizes are tested
// because the states are still empty before Load, when the authored lists may already be filled.
const MissionData::MissionProperty& MissionManager::CurrentStage(MissionList list, int index) const {
    static const MissionData::MissionProperty none{};
    const auto& missions = Missions(list);
    const auto& states = States(list);
    if (index < 0 || index >= static_cast<int>(missions.size()) || index >= static_cast<int>(states.size()))
        return none;
    return missions[index].MissionPropertyAt(states[index].Stage);
}

int MissionManager::GetProgress(MissionList list, int index) const {
    const auto& states = States(list);
    if (index < 0 || index >= static_cast<int>(states.size())) return 0;
    // Stored progress can lie above the target, for example when a target was lowered after
    // saving: 12 toward 10 is given as 10. The inner max keeps a negative target from becoming a
    // negative cap.
    return std::min(states[index].Progress, std::max(CurrentStage(list, index).QuantityTarget, 0));
}

bool MissionManager::IsOffered(MissionList list, int index) const {
    const MissionData::MissionProperty& stage = CurrentStage(list, index);
    return stage.Level >= 0 && PlayerData::Level >= stage.PlayerLevelUnlock;
}

bool MissionManager::IsCompleted(MissionList list, int index) const {
    // Offered, with a target, and the progress (capped at the target) reaching it; the stage is
    // looked up once, as the badge asks this of every mission each frame.
    const MissionData::MissionProperty& stage = CurrentStage(list, index);
    // Without the test on the target, a stage with a target of 0 would count as completed at once,
    // since 0 >= 0 holds.
    if (stage.Level < 0 || PlayerData::Level < stage.PlayerLevelUnlock || stage.QuantityTarget <= 0) return false;
    return std::min(States(list)[index].Progress, stage.QuantityTarget) >= stage.QuantityTarget;
}

bool MissionManager::IsFinished(MissionList list, int index) const { return GetCurrentStage(list, index).Level < 0; }

int MissionManager::GetClaimCount() const {
    int n = 0;
    for (MissionList list : {MissionList::Daily, MissionList::Normal})
        for (int i = 0; i < Count(list); ++i) n += IsCompleted(list, i) ? 1 : 0;
    return n;
}

// ---- Progress --------------------------------------------------------------------------------

void MissionManager::Count(MissionId id) {
    // One event can advance several missions, in both lists. A completed stage is skipped, so
    // merges made while it waits for its claim are not carried over to the next stage.
    for (MissionList list : {MissionList::Daily, MissionList::Normal})
        for (int i = 0; i < Count(list); ++i) {
            if (Missions(list)[i].GetId() != id || !IsOffered(list, i) || IsCompleted(list, i)) continue;
            States(list)[i].Progress = GetProgress(list, i) + 1;
            Save(list, i);
        }
}

void MissionManager::OnUpdateMergeItems() { Count(MissionId::Merge); }

void MissionManager::OnUpdateGetBonus() { Count(MissionId::GetBonus); }

// A cell counts only when its node has exactly this level, so a higher plane does not stand in for
// a lower one. Empty cells and nodes of another pool are passed over.
int MissionManager::CountOwnedPlanes(int level) const {
    const GameManager* board = GameManager::Instance.Get();
    if (!board) return 0;
    int n = 0;
    for (const auto& column : board->_ItemNode)
        for (const auto& cell : column)
            if (const NodeComponent* node = cell.Get();
                node && node->GetPoolId() == PoolEnums::PoolId::BaseItemGrid && node->GetLevel() == level)
                ++n;
    return n;
}

// Own-item progress is set from the count, not added to, so it can fall: with a target of 5,
// owning 3 stores 3, and dropping to 1 stores 1. Owning 7 stores 5, after which the stage is
// completed and skipped here.
void MissionManager::OnUpdateOwnItems() {
    recount_ = false;
    // Without a board (the challenge scene) nothing is owned or lost.
    if (!GameManager::Instance.Get()) return;
    for (MissionList list : {MissionList::Daily, MissionList::Normal})
        for (int i = 0; i < Count(list); ++i) {
            if (Missions(list)[i].GetId() != MissionId::OwnItem || !IsOffered(list, i) || IsCompleted(list, i))
                continue;
            MissionData::MissionProperty stage = GetCurrentStage(list, i);
            int owned = std::min(CountOwnedPlanes(stage.LevelTarget), stage.QuantityTarget);
            // An unchanged count is not written to the preferences again.
            if (owned == States(list)[i].Progress) continue;
            // A reached target stays reached until it is claimed.
            States(list)[i].Progress = owned;
            Save(list, i);
        }
}

// ---- Claims ----------------------------------------------------------------------------------

bool MissionManager::Claim(MissionList list, int index) {
    // This also stops a second claim straight after the first, since progress is back at 0 by
    // then.
    if (!IsCompleted(list, index)) return false;
    // The stage is taken before Stage moves on; looked up later, it would be the next stage and
    // Pay would give the wrong rewards.
    MissionData::MissionProperty stage = GetCurrentStage(list, index);
    std::string reason;
    // This has to be asked while the state is still untouched: Pay reports no failure, and a
    // refusal here leaves the stage completed, to be claimed later.
    if (!MissionRewards::CanPay(stage, reason)) {
        Log::Info("[MissionManager] the claim waits: " + reason);
        return false;
    }
    // The next stage is saved before anything is paid: a claim pays at most once, whatever happens.
    MissionState& s = States(list)[index];
    s.Stage += 1;
    s.Progress = 0;
    Save(list, index);
    ++ClaimedThisRun;
    MissionRewards::Pay(stage, this);
    // The stage just opened may be an own-item one whose planes already stand on the board, so it
    // is counted without waiting for a cell to change.
    recount_ = true;
    return true;
}

// ---- Days ------------------------------------------------------------------------------------

int MissionManager::LocalDay() const {
    const Clock& clock = *GetObject().GetEngine().GetServices().clock;
    double utc = clock.UtcNowSeconds();
    // The offset is added before dividing, so the number changes at local midnight: 23:00 UTC on
    // day 10 is 946800 s, and two hours of offset make 954000 / 86400 = 11.04, day 11. Floor
    // rounds down for negative values too, where a plain cast would round toward zero.
    return static_cast<int>(std::floor((utc + clock.LocalOffsetSeconds(utc)) / 86400.0));
}

// Only a step forward from a known day clears the daily states. With 100 stored, day 101 resets
// them, while day 99 keeps them and stores 99. With no stored day, as on a first run, the loaded
// states stay and today is recorded.
void MissionManager::CheckDailyReset() {
    int today = LocalDay();
    Preferences& store = Store();
    bool known = MissionSave::HasDay(store);
    if (known && today == _Day) return;
    if (known && today > _Day) {
        for (int i = 0; i < Count(MissionList::Daily); ++i) {
            _DailyStates[i] = {};
            Save(MissionList::Daily, i);
        }
        recount_ = true;
    }
    _Day = today;
    store.SetInt(MissionSave::KeyDay, _Day);
}

void MissionManager::Update() {
    if (!started_) return;
    // Asked every frame so that midnight passing during play is noticed; on an unchanged day it
    // returns without writing.
    CheckDailyReset();
    if (PlayerData::Level != lastLevel_) {
        // A new player level may open stages; own-item ones count what is already there.
        lastLevel_ = PlayerData::Level;
        recount_ = true;
    }
}

// After the frame's moves and merges, so a swap half done is never counted.
void MissionManager::LateUpdate() {
    if (recount_) OnUpdateOwnItems();
}

void MissionManager::OnApplicationPause(bool paused) {
    // The day may have changed during the pause. Before Init there are no loaded states to reset,
    // and Init makes the same check itself.
    if (!paused && started_) CheckDailyReset();
}

}  // namespace pelorin
