#pragma once
// The missions: the daily and the normal list as authored, their texts, and their progress. The
// board posts Merge on every merge and OwnItem whenever a cell changes, the bonus posts GetBonus
// on every collection. A stage is offered from its player level on, completes at its target, and
// waits for the player to claim it; the claim pays once and opens the next stage. Daily missions
// start again at the player's local midnight. Everything is saved the moment it changes
// (mission_save.h has the keys).
#include <string>
#include <vector>

#include "core/event_dispatcher.h"
#include "core/records/mission_data.h"
#include "core/records/mission_icon.h"
#include "core/singleton.h"
#include "missions/mission_save.h"

namespace pelorin {

class MissionManager : public Singleton<MissionManager> {
public:
    // Set in the scene, in display order.
    std::vector<::pelorin::MissionData> DailyQuest;
    std::vector<::pelorin::MissionData> MissionData;
    const ::pelorin::MissionIcon* MissionIcon = nullptr;

    struct MissionState {
        int Stage = 0;     // past the last stage once all are claimed
        int Progress = 0;  // toward the current stage's target
    };
    std::vector<MissionState> _DailyStates;
    std::vector<MissionState> _NormalStates;
    int _Day = 0;  // the local day the daily states belong to

    // Claims paid since the process started (all scenes), for the run summary.
    static inline int ClaimedThisRun = 0;

    EventCallback HandleOwnItem, HandleMerge, HandleGetBonus;

    // The mission's text in the current language: own-item with the count and the plane level,
    // merge and get-bonus with the count; the empty text for anything else.
    static std::string GetDescription(MissionEnums::MissionId id, const MissionData::MissionProperty& data);

    void Init();
    void RegisterEvent();
    void UnRegisterEvent();
    // Counts the planes of each own-item stage's level, on the board and flying.
    void OnUpdateOwnItems();
    void OnUpdateMergeItems();
    void OnUpdateGetBonus();

    const std::vector<::pelorin::MissionData>& Missions(MissionList list) const;
    int Count(MissionList list) const { return static_cast<int>(Missions(list).size()); }
    // The current stage, or a stage of Level -1 once every stage has been claimed.
    MissionData::MissionProperty GetCurrentStage(MissionList list, int index) const;
    // The same without a copy, for the checks made every frame.
    const MissionData::MissionProperty& CurrentStage(MissionList list, int index) const;
    int GetProgress(MissionList list, int index) const;
    bool IsOffered(MissionList list, int index) const;   // unlocked by the player level
    bool IsCompleted(MissionList list, int index) const; // target reached, waiting for its claim
    bool IsFinished(MissionList list, int index) const;  // every stage claimed
    int GetClaimCount() const;

    // Pays a completed stage once and opens the next; false (nothing paid) when it cannot be
    // claimed now, such as for boxes on a full board.
    bool Claim(MissionList list, int index);

    // Starts the daily missions again when the player's local day has changed since they began.
    // A stored day later than today (the clock was set back) counts as today.
    void CheckDailyReset();
    // The player's local day now: days since 1970-01-01 in local time.
    int LocalDay() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    std::vector<MissionState>& States(MissionList list);
    const std::vector<MissionState>& States(MissionList list) const;
    void Load();
    void Save(MissionList list, int index);
    void Count(MissionEnums::MissionId id);
    int CountOwnedPlanes(int level) const;

    bool started_ = false;
    bool recount_ = false;
    int lastLevel_ = -1;
};

}  // namespace pelorin
