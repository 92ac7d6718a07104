/*
 * Polls the claim count each frame and touches the label and the badge only when the count differs
 * from the one last shown.
 */
#include "missions/mission_badge.h"

#include "missions/mission_manager.h"

namespace pelorin {

void MissionBadge::Update() {
    const MissionManager* missions = MissionManager::Instance.Get();
    int count = missions ? missions->GetClaimCount() : 0;
    // _Shown starts at -1, so the first Update writes even a count of 0.
    if (count == _Shown) return;
    _Shown = count;
    if (Text* text = _TextCount.Get()) text->text = std::to_string(count);
    if (SceneObject* badge = _TransformBadge.Get(); badge && badge->ActiveSelf() != (count > 0))
        badge->SetActive(count > 0);
}

}  // namespace pelorin
