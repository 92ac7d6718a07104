#pragma once
// The super merge: sometimes, instead of merging two equal planes, the board offers a video that
// makes the merge a bigger one. Declining merges them normally.
#include "boosts/ui_super_merge_manager.h"
#include "core/entry/entry_point.h"
#include "core/records/item_node_image.h"
#include "core/singleton.h"
#include "shell/i_dialog.h"

namespace pelorin {

class SuperMergeManager : public Singleton<SuperMergeManager>, public IDialog {
public:
    Ref<UISuperMergeManager> mUI_superMergeMgr;   // set in the scene
    const ItemNodeImage* _ItemNodeImages = nullptr;

    void MergeItemLevel(int item_level);
    void EnableHud() override;
    void DisableHud() override;

    void Awake() override;
    void OnDestroy() override;

private:
    EntryToken entry_;
};

}  // namespace pelorin
