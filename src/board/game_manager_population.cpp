// Putting planes and boxes on the board: the saved board at start, gift boxes, the merge-reward
// and super-merge hand-overs, and the departure to the challenge mode.
#include "core/entry/ad_placement_manager_extension.h"
#include "board/base_plane_component.h"
#include "board/box_behaviour.h"
#include "board/game_manager.h"
#include "board/i_base_plane_moving.h"
#include "board/i_earning_profit.h"
#include "core/records/item_node_data.h"
#include "core/records/item_node_image.h"
#include "board/node_component.h"
#include "core/entry/merge_reward_manager_extension.h"
#include "core/entry/offline_manager_extension.h"
#include "core/entry/super_merge_manager_extension.h"
#include "shell/application_manager.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"
#include "pools_audio/pool_extension.h"

namespace pelorin {

namespace {

constexpr const char* KeyPlaneNum = "planeNum";
// Preferences are found by their exact text, so this spelling has to stay. Under another key
// OpenChallengeMode would read its default of 1.
constexpr const char* KeyAmmountCar = "AmmountCar";
constexpr const char* SceneBoard = "Scene-Dev";
constexpr const char* SceneChallenge = "challenge";

}  // namespace

// ---- The saved board -----------------------------------------------------------------------

void GameManager::LoadBase() {
    _Grid.ForEachInUse([this](int x, int y) {
        int level = PlayerData::LoadLevelItemStatic(x, y);
        // -1 is what Vacate queues for an emptied cell, so nothing is placed there.
        if (level == -1) return;
        SetBaseItemGrid(RecordOfLevel(level), x, y);
        SetUnFreeIndexGrid(x, y);
    });
}

void GameManager::SetBaseItemGrid(const ItemNodeData* itemNodeData, int xColumn, int yRow) {
    SceneObject* object = PoolExtension::GetPool(PoolEnums::PoolId::BaseItemGrid, true);
    auto* plane = object ? object->GetComponent<BasePlaneComponent>() : nullptr;
    if (!plane) return;
    // Init comes last in the chain, and the plane enters the grid only afterwards, when its index,
    // position and record are already set.
    plane->SetEnable()
        .SetIndex(xColumn, yRow)
        .SetPosition(CellCentre(xColumn, yRow))
        .SetBusy(false)
        .Init(itemNodeData);
    SetNodeInGrid(xColumn, yRow, plane);
    SetStateInGrid(xColumn, yRow, true);
    FxAppear(plane->GetTransform(), nullptr);
}

void GameManager::LoadBaseMoving() {
    // Rows are walked until the first one not in use, which relies on a column's used cells
    // running without a gap from row 0. With rows 0 to 2 in use, the walk ends at row 3.
    for (int x = 0; x < _Column; ++x)
        for (int y = 0; IsInUse(x, y); ++y) {
            if (PlayerData::LoadItemMoving(x, y) == -1) continue;
            // The plane must already stand in the grid, so LoadBase has to run first. A flying key
            // whose cell holds no plane is passed over.
            auto* plane = dynamic_cast<BasePlaneComponent*>(GetNodeInGrid(x, y));
            if (!plane) continue;
            SceneObject* flying = PoolExtension::GetPool(PoolEnums::PoolId::BaseItemMoving, true);
            IBasePlaneMoving* copy = flying ? flying->GetComponent<IBasePlaneMoving>() : nullptr;
            if (!copy) {
                // The pooled object has no flying component, so it goes back. The plane then stays
                // idle in its cell, and its stored flying key is not changed.
                if (flying) PoolExtension::SetPool(PoolEnums::PoolId::BaseItemMoving, flying);
                continue;
            }
            // The count grows by one for each plane that really takes off, rather than being read
            // from the stored total.
            ++_NumberBaseActive;
            UpdateBaseActiveForEarning();
            // The level comes from the plane in the cell; the stored flying level only tells
            // whether the plane was away.
            int level = plane->GetLevel();
            SetEnableNodeIconBack(x, y);
            SetEnableNodeIconItem(level, x, y);
            plane->SetDisable();
            plane->SetBusy(true);
            plane->SetBasePlaneMoving(copy);
            copy->SetItemData(plane->_ItemNodeData,
                              _BaseMovingItemImage ? _BaseMovingItemImage->GetSpriteWithLevel(level) : std::string());
            // Launch passes a fixed marker, but a restored plane passes -1 and joins at a random
            // marker after a random delay, so planes restored together do not all start from one
            // point.
            copy->Register(-1);
        }
}

void GameManager::LoadRevenueOffline() {
    // Runs after the flying planes took off again, so their profit counts.
    if (IEarningProfit* earning = IEarningProfit::Find())
        OfflineManagerExtension::EnableOfflineProfit(earning->ProfitPerSec(), earning->ProfitUnit());
}

// ---- Gift boxes ----------------------------------------------------------------------------

void GameManager::SetRandomReward() {
    // Without an application manager there is no one to pick the level, so the box holds a level 1
    // plane.
    ApplicationManager* app = ApplicationManager::InstanceAwake();
    DropBox(app ? RecordOfLevel(app->GetRandomItemReward()) : RecordOfLevel(1), BoxEnums::BoxId::RewardBox, false);
}

void GameManager::SetRandomTouchBoxReward() {
    ApplicationManager* app = ApplicationManager::InstanceAwake();
    DropBox(app ? RecordOfLevel(app->GetRandomItemTouchBox()) : RecordOfLevel(1), BoxEnums::BoxId::RandomBox,
            false);
}

void GameManager::SetBoxReward(int item_level) {
    // A bought box keeps the picture its pooled object last had.
    DropBox(RecordOfLevel(item_level), std::nullopt, true);
}

void GameManager::DropBox(const ItemNodeData* record, std::optional<BoxEnums::BoxId> icon, bool isShopBox) {
    Vector2Int cell = GetFreeIndexGrid();
    // An index outside the grid means there is no cell to fill. The method leaves before taking
    // anything from the pool.
    if (IsOutOfGrid(cell.x, cell.y)) return;
    SceneObject* object = PoolExtension::GetPool(PoolEnums::PoolId::BaseItemBox, true);
    auto* box = object ? object->GetComponent<BoxBehaviour>() : nullptr;
    if (!box) {
        // No box to drop: the cell stays free.
        if (object) PoolExtension::SetPool(PoolEnums::PoolId::BaseItemBox, object);
        // Hands the cell back to the free ones, so a later box can still land there.
        SetFreeIndexGrid(cell.x, cell.y);
        return;
    }
    box->SetEnable().SetBusy(false).SetIndex(cell.x, cell.y).SetPosition(CellCentre(cell.x, cell.y));
    box->Init(record);
    // Without an icon the box is left with its present picture; the two random gifts always pass
    // one.
    if (icon) box->SetIcon(*icon);
    SetNodeInGrid(cell.x, cell.y, box);
    // Only a bought box switches the cell's state off. A gift box leaves the state as it was.
    if (isShopBox) SetStateInGrid(cell.x, cell.y, false);
}

void GameManager::ForceUnlockAllBoxes() {
    // Each box gets the same TouchBusy call that a tap gives it in Drop. The occupant is read anew
    // for every cell, so a change made by an earlier call is seen.
    for (int x = 0; x < _Column; ++x)
        for (int y = 0; y < _Row; ++y)
            if (NodeComponent* node = GetNodeInGrid(x, y); node && node->GetPoolId() == PoolEnums::PoolId::BaseItemBox)
                node->TouchBusy();
}

// ---- Merge reward and super merge ----------------------------------------------------------

void GameManager::ReadProfit(double& value, int& unit) const {
    // Both results are cleared first, because the callers pass uninitialised variables. With no
    // earning manager in the scene the reward comes out as 0.
    value = 0;
    unit = 0;
    if (const IEarningProfit* earning = IEarningProfit::Find()) {
        value = earning->ProfitPerSec();
        unit = earning->ProfitUnit();
    }
}

void GameManager::OpenMergeReward() {
    double p;
    int u;
    ReadProfit(p, u);
    MergeRewardManagerExtension::MergeReward(p * rewardTimes, u);
}

void GameManager::WatchAdsMergeReward() {
    Ref<GameManager> self(this);
    AdPlacementManagerExtension::ShowRewardedAd("MergeReward", [self] {
        // The reward is paid from the callback, which may run after the board is gone, hence the
        // checked Ref.
        if (GameManager* board = self.Get()) board->RewardCoinFromAds();
    });
}

void GameManager::RewardCoinFromAds() {
    double p;
    int u;
    // The profit is read again at payout, so the sum follows the planes flying now and can differ
    // from what OpenMergeReward passed on.
    ReadProfit(p, u);
    // The ad pays six times the normal reward. With a profit of 20 and rewardTimes at 3 that is
    // 360, against 60 in RewardCoinNormal. The unit is passed on unscaled.
    MergeRewardManagerExtension::UpdateValueReward(p * rewardTimes * 6, u);
    MergeRewardManagerExtension::DisableHud();
}

void GameManager::RewardCoinFromDiamond() {
    // Having exactly the price is enough: at a price of 5, a player with 5 diamonds ends at 0,
    // while one with 4 gets the alert and nothing is taken.
    if (PlayerData::Diamonds < diamondPayForReward) {
        if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->AlertNoDiamond();
        return;
    }
    PlayerData::Diamonds -= diamondPayForReward;
    // The lower balance is stored before the reward is handed out.
    PlayerData::SaveDiamonds();
    double p;
    int u;
    ReadProfit(p, u);
    MergeRewardManagerExtension::UpdateValueReward(p * rewardTimes * 6, u);
    MergeRewardManagerExtension::DisableHud();
}

void GameManager::RewardCoinNormal() {
    double p;
    int u;
    ReadProfit(p, u);
    MergeRewardManagerExtension::UpdateValueReward(p * rewardTimes, u);
}

void GameManager::OpenSuperMerge() {
    // The level comes from the plane last dragged, so this depends on the reference outliving the
    // drop. Once Discard has cleared it, nothing opens.
    if (NodeComponent* dragged = _NodeComponentInDrag.Get())
        SuperMergeManagerExtension::MergeItemLevel(dragged->GetLevel());
}

void GameManager::WatchAdsForSuperMerge() {
    Ref<GameManager> self(this);
    AdPlacementManagerExtension::ShowRewardedAd("SuperMerge", [self] {
        if (GameManager* board = self.Get()) board->SuperMerge();
    });
}

// ---- Challenge mode ------------------------------------------------------------------------

void GameManager::OpenChallengeMode() {
    NodeComponent* trash = _trashNode.Get();
    for (int x = 0; x < _Column; ++x)
        for (int y = 0; IsInUse(x, y); ++y) {
            NodeComponent* node = GetNodeInGrid(x, y);
            // The trash is a fixture of the board and not a pooled plane, so it must not be sent
            // to a pool with the others.
            if (!node || node == trash) continue;
            // Called while the node is still in the grid and active, so it can react before it is
            // taken off the board.
            node->FlightTouchBusy();
            // The saved board is left as it is: the board comes back as it was.
            SetFlightNodeInGrid(x, y, nullptr);
            PoolExtension::SetPool(PoolEnums::PoolId::BaseItemGrid, &node->GetObject());
            SetDisableNodeIconItem(x, y);
        }
    PoolExtension::DisablePoolKeyExtension(PoolEnums::PoolId::BaseItemMoving);
    PoolExtension::DisablePoolKeyExtension(PoolEnums::PoolId::BaseItemGrid);
    Preferences& store = *GetObject().GetEngine().GetServices().preferences;
    // Copies the stored car count to the key for the challenge, with 1 when no count was ever
    // stored.
    store.SetInt(KeyPlaneNum, store.GetInt(KeyAmmountCar, 1));
    PlayerData::HasFlightTime = true;
    // The time played in the challenge is not time away: the away clock starts at nothing and runs
    // only while the game is in the background there. The saved moment is for a process that ends
    // before it comes back.
    PlayerData::AwaySecondsInChallenge = 0.0;
    PlayerData::_LastTimeOnline = Helper::GetUtcTimeString();
    PlayerData::SaveLastTimeOnline();
    PlayerData::SaveExactBalances();
    SceneManager& scenes = GetObject().GetEngine().Scenes();
    // Everything that must survive is stored above this line, before the board's scene is unloaded
    // and the challenge scene is loaded.
    if (scenes.IsLoaded(SceneBoard)) scenes.UnloadScene(SceneBoard);
    scenes.LoadScene(SceneChallenge);
}

}  // namespace pelorin
