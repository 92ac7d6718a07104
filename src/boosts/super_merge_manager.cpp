/*
 * Runs the super-merge offer around one panel. Awake installs an entry whose two callbacks,
 * MergeItemLevel and DisableHud, let callers reach this manager without its header. EnableHud
 * registers the dialog, shows the panel and turns board touch off; DisableHud must follow to
 * release the dialog and turn touch back on.
 */
#include "boosts/super_merge_manager.h"

#include "board/game_manager.h"
#include "boosts/reward_tally.h"
#include "core/entry/super_merge_manager_extension.h"
#include "shell/application_manager.h"

namespace pelorin {

void SuperMergeManager::Awake() {
    Singleton::Awake();
    // A duplicate stops here, so it does not install a second entry over the one the surviving
    // instance holds.
    if (Instance.Get() != this) return;
    entry_ = SuperMergeManagerExtension::Entry::Install(
        {.MergeItemLevel = [this](int level) { MergeItemLevel(level); }, .DisableHud = [this] { DisableHud(); }});
}

void SuperMergeManager::OnDestroy() {
    entry_.Reset();
    Singleton::OnDestroy();
}

void SuperMergeManager::MergeItemLevel(int item_level) {
    static const std::string none;
    if (UISuperMergeManager* ui = mUI_superMergeMgr.Get())
        ui->Show(_ItemNodeImages ? _ItemNodeImages->GetSpriteWithLevel(item_level) : none);
}

void SuperMergeManager::EnableHud() {
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->SetDialog(this);
    if (UISuperMergeManager* ui = mUI_superMergeMgr.Get()) ui->Show("");
    if (GameManager* board = GameManager::InstanceAwake()) board->DisableTouch();
}

void SuperMergeManager::DisableHud() {
    // Called by the board once the super merge is done.
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->UnSetDialog(this);
    UISuperMergeManager* ui = mUI_superMergeMgr.Get();
    // IsShown has to be read before Close hides the root. If the panel's own button has already
    // closed it, nothing is counted.
    if (ui && ui->IsShown()) ++RewardTally::superMerges;
    if (ui) ui->Close();
    if (GameManager* board = GameManager::InstanceAwake()) board->EnableTouch();
}

}  // namespace pelorin
