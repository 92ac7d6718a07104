/*
 * Plays the game by turning what it reads from the managers into queued pointer steps. Update
 * writes one step into the engine's input per frame and looks for a new action only when the queue
 * and the pause after it have run out. It then goes from whatever covers the game, through open
 * panels, claims and the lesson, down to the board actions, and the first that takes the turn ends
 * the frame. Work that needs several taps is spread over several calls, with the per-visit flags
 * remembering how far it got.
 */
#include "headless/bot_player.h"

#include <cmath>

#include "board/game_manager.h"
#include "core/records/item_node_data.h"
#include "core/records/item_node_group_data.h"
#include "board/node_component.h"
#include "core/game_config.h"
#include "hud/tutorial_manager.h"
#include "headless/boost_bot.h"
#include "hud/ui_game_manager.h"
#include "missions/mission_items.h"
#include "missions/mission_manager.h"
#include "missions/ui_mission_manager.h"
#include "economy/coca_manager.h"
#include "economy/equipment_manager.h"
#include "economy/shop_manager.h"
#include "economy/ui_item_view.h"
#include "economy/ui_other_view.h"
#include "economy/ui_shop_manager.h"
#include "persistence/player_data.h"
#include "platform/scene_object.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/sdk/sdk_stage.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "scenes/hud_content.h"
#include "shell/loading_manager.h"

namespace pelorin {

namespace {

bool IsPlane(const NodeComponent* node) { return node && node->GetPoolId() == PoolEnums::PoolId::BaseItemGrid; }

// Brings a profit and its unit to one number, so that records with different units compare
// correctly: 1.5 with unit 2 is 1.5 * 1000^2 = 1,500,000.
double Amount(const ItemNodeData& d) { return d.ProfitPerSec * std::pow(1000.0, d.ProfitPerSecUnit); }

// Merging two planes of this level pays when the plane it makes earns more than the two did.
bool MergePays(const GameManager& board, int level) {
    if (level >= GameConfig::_MaxLevelItem || !board._ItemNodeGroupData) return false;
    const ItemNodeData* now = board._ItemNodeGroupData->GetDataItemWithLevel(level);
    const ItemNodeData* next = board._ItemNodeGroupData->GetDataItemWithLevel(level + 1);
    // The level is checked again so that a record of another level is not taken for the merge
    // result. The comparison is strict: two planes earning 10 give way to one earning 25, but not
    // to one earning 20.
    return now && next && next->Level == level + 1 && Amount(*next) > 2 * Amount(*now);
}

}  // namespace

// The object outlives scene loads. The boosts' bot has to sit on the same object, because Update
// looks it up there to learn whether it is in a gesture.
BotPlayer& BotPlayer::Create(Engine& engine) {
    SceneObject* object = engine.CreateObject("BotPlayer");
    engine.DontDestroyOnLoad(object);
    object->AddComponent<BoostBot>();
    return object->AddComponent<BotPlayer>();
}

void BotPlayer::Update() {
    // Counted ahead of the early returns, so frames spent in gestures, pauses and panels also
    // bring the next challenge visit closer.
    if (GameManager::Instance.Get()) ++boardFrames_;
    // A step written now is what the next frame's input sees.
    if (!steps_.empty()) {
        Step step = steps_.front();
        steps_.pop_front();
        GetObject().GetEngine().GetInput().SetPointer(step.down, step.screen);
        // The pause starts with the last step, which gives the game ThinkFrames frames to react
        // before its state is read again.
        if (steps_.empty()) wait_ = ThinkFrames;
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    // A player waits for the loading panel to go before touching the board under it.
    if (const LoadingManager* loading = LoadingManager::Instance.Get(); loading && loading->IsLoading()) return;
    // Cards come before the question to the boosts' bot: that bot also counts as busy while it
    // waits for a video, and asking it first would hold up the closing of that video's card.
    if (HandleOverlay()) return;
    if (const BoostBot* boosts = GetObject().GetComponent<BoostBot>(); boosts && boosts->IsBusy()) return;
    if (ShopManager* shop = ShopManager::Instance.Get(); shop && shop->IsOpen()) return InShop();
    if (CocaManager* coca = CocaManager::Instance.Get(); coca && coca->IsOpen()) return InCoca();
    GameManager* board = GameManager::Instance.Get();
    if (!board) return;
    // Stands ahead of the ready checks because a mission panel that is already open must be worked
    // through even while the board takes no touches. For opening the panel the method makes those
    // checks itself.
    if (ClaimMissions(*board)) return;
    if (!board->_IsReady || !board->_IsTouchReady) return;
    if (FollowLesson()) return;
    if (EnterChallenge()) return;
    if (!Decide(*board)) wait_ = ThinkFrames;
}

bool BotPlayer::FollowLesson() {
    const TutorialManager* tutorial = TutorialManager::Instance.Get();
    if (!tutorial || tutorial->_TutorialId != TutorialEnums::TutorialId::HowToPlayGame) return false;
    using Mode = TutorialManager::HandMode;
    if (tutorial->_IsShowingMessage) {
        // Any touch of the board turns a card; up in the sky there is nothing to pick.
        Tap({0, 4.3f, 0});
    } else if (tutorial->_HandMode == Mode::Moving) {
        Drag(tutorial->_HandStart, tutorial->_HandEnd);
        ++lessonMoves;
    } else if (tutorial->_HandMode == Mode::Press || tutorial->_HandMode == Mode::Normal) {
        Tap(tutorial->_HandStart);
        ++lessonMoves;
    } else {
        // The hand shows nothing to do yet. The turn still counts as taken, so no board action
        // slips in, and the hand is looked at again after the pause.
        wait_ = ThinkFrames;
    }
    return true;
}

bool BotPlayer::TapObject(const std::string& name) {
    const SceneObject* object = GetObject().GetEngine().FindByName(name);
    const RectTransform* rect = object && object->ActiveInHierarchy() ? object->GetComponent<RectTransform>() : nullptr;
    if (!rect) return false;
    TapScreen(rect->ScreenRect().Center());
    return true;
}

// Does one tap per call: open the panel, press one claim, or close the panel. The next call reads
// the panel afresh, so rows may change between two claims.
bool BotPlayer::ClaimMissions(const GameManager& board) {
    const MissionManager* missions = MissionManager::Instance.Get();
    const UIMissionManager* panel = UIMissionManager::Instance.Get();
    if (!missions || !panel) return false;
    double now = GetObject().GetEngine().Time();
    if (panel->IsEnable) {
        // The count is compared with the one noted at the last claim tap. With 3 waiting a tap
        // notes 3; if 2 are left next time the claim went through and another row is pressed, but
        // if there are still 3 the bot is stuck and presses no more rows.
        int waiting = missions->GetClaimCount();
        // A claim that did not go through (boxes on a full board) waits for later.
        bool stuck = waiting > 0 && waiting == claimsSeen_;
        for (const auto* rows : {&panel->_DailyMissionItems, &panel->_NormalMissionItems}) {
            for (const auto& ref : *rows) {
                const MissionItems* row = ref.Get();
                const Button* claim = row ? row->_ButtonClaim.Get() : nullptr;
                if (stuck || !claim || !claim->interactable || !claim->GetObject().ActiveInHierarchy()) continue;
                const auto* rect = claim->GetObject().GetComponent<RectTransform>();
                if (!rect) continue;
                claimsSeen_ = waiting;
                TapScreen(rect->ScreenRect().Center());
                ++claimTaps;
                return true;
            }
        }
        // After a stuck claim the panel stays shut for 30 seconds of game time; otherwise the same
        // waiting claim would reopen it at once. Resetting the noted count lets the next visit try
        // its first claim again.
        if (stuck) claimPause_ = now + 30;
        claimsSeen_ = -1;
        if (!TapObject("MissionClose")) return false;
        return true;
    }
    const UIGameManager* hud = UIGameManager::Instance.Get();
    const TutorialManager* tutorial = TutorialManager::Instance.Get();
    bool lesson = tutorial && tutorial->_TutorialId == TutorialEnums::TutorialId::HowToPlayGame;
    // The panel is opened only when the HUD and the board both take input and something is
    // waiting, and not during the lesson, which needs the pointer for itself.
    if (lesson || now < claimPause_ || !hud || !hud->_IsInteractReady || !board._IsReady || !board._IsTouchReady ||
        missions->GetClaimCount() == 0)
        return false;
    return TapObject("Mission");
}

// The order is the priority, since the first action that returns true stops the chain. Merging
// comes before launching so that a pair is not split by sending one of the two off, and throwing a
// plane away is the last resort.
bool BotPlayer::Decide(GameManager& board) {
    return TapRewardButton(board) || MergePair(board) || RecallForMerge(board) || Launch(board) || OpenShop(board) ||
           OpenCoca() || UpgradeFleet(board) || Discard(board);
}

// Returns true while any modal is up, even when there is nothing to press yet, so that no gesture
// meant for the board lands on the card.
bool BotPlayer::HandleOverlay() {
    SdkStage* stage = SdkStage::Find();
    if (!stage || !stage->HasModal()) return false;
    SdkStage::Modal& modal = stage->CurrentModal();
    const SceneObject* root = modal.root.Get();
    // A search that may only match at position 0 is a test for the beginning of the name.
    bool houseAd = root && root->Name().rfind("HouseAd", 0) == 0;
    if (houseAd && !modal.done) return true;  // watching
    // The two kinds of card are answered at opposite ends of their button list: the first button
    // for a house ad that is done, the last one for anything else.
    Button* button = houseAd ? (modal.buttons.empty() ? nullptr : modal.buttons.front().Get())
                             : (modal.buttons.empty() ? nullptr : modal.buttons.back().Get());
    const RectTransform* rect = button && button->GetObject().ActiveInHierarchy()
                                    ? button->GetObject().GetComponent<RectTransform>()
                                    : nullptr;
    if (!rect) return true;
    TapScreen(rect->ScreenRect().Center());
    if (houseAd) ++adsClosed;
    return true;
}

bool BotPlayer::EnterChallenge() {
    // The counter goes back to zero only when the button is really pressed. If the button is
    // hidden when the time is up, the bot presses it the first time it shows after that.
    if (boardFrames_ < challengeEveryFrames) return false;
    const SceneObject* button = GetObject().GetEngine().FindByName(HudContent::ChallengeButton);
    const RectTransform* rect = button && button->ActiveInHierarchy() ? button->GetComponent<RectTransform>() : nullptr;
    if (!rect) return false;
    TapScreen(rect->ScreenRect().Center());
    boardFrames_ = 0;
    ++challenges;
    return true;
}

bool BotPlayer::TapRewardButton(GameManager& board) {
    const UIGameManager* hud = UIGameManager::Instance.Get();
    // A time left above zero means the reward bar is still filling. A free cell is needed as well,
    // so with a full board the gift is left until there is room.
    if (!hud || !hud->_IsReady || hud->_CurrentProcessTimeGetReward > 0 || !board.IsFreeIndexGrid()) return false;
    const SceneObject* button = GetObject().GetEngine().FindByName(HudContent::RewardButton);
    const RectTransform* rect = button && button->ActiveInHierarchy() ? button->GetComponent<RectTransform>() : nullptr;
    if (!rect) return false;
    TapScreen(rect->ScreenRect().Center());
    ++rewardTaps;
    return true;
}

bool BotPlayer::MergePair(GameManager& board) {
    // The first plane of the highest level that has an idle partner, with its last partner.
    const NodeComponent* best = nullptr;
    Vector3 from, to;
    // The callback never returns true; the choice is kept in best instead of the search's result.
    // A higher level replaces it, and at the same level only another partner of the same plane
    // does. If level 4 pairs come as A-B, A-C, B-C, then C is dragged onto A.
    board.FindEqualPair([&](const GameManager::Occupant& a, const GameManager::Occupant& b) {
        if (!IsPlane(a.node) || !IsPlane(b.node) || a.node->IsBusy() || b.node->IsBusy()) return false;
        int level = a.node->GetLevel();
        if (level >= GameConfig::_MaxLevelItem) return false;
        if (best && (level < best->GetLevel() || (level == best->GetLevel() && a.node != best))) return false;
        best = a.node;
        from = board.CellCentre(b.x, b.y);
        to = board.CellCentre(a.x, a.y);
        return false;
    });
    if (!best) return false;
    Drag(from, to);
    ++merges;
    return true;
}

// Only calls the plane home. The merge is left to MergePair on a later turn, once the plane is no
// longer busy.
bool BotPlayer::RecallForMerge(GameManager& board) {
    // A flying plane whose level waits on the board, when the merge pays.
    return board.FindEqualPair([&](const GameManager::Occupant& flying, const GameManager::Occupant& other) {
        if (!IsPlane(flying.node) || !IsPlane(other.node) || !flying.node->IsBusy() ||
            !MergePays(board, flying.node->GetLevel()))
            return false;
        Tap(board.CellCentre(flying.x, flying.y));
        ++recalls;
        return true;
    });
}

bool BotPlayer::Launch(GameManager& board) {
    // With no slot free the turn passes on, in the end to UpgradeFleet, which handles exactly that
    // case.
    if (board._NumberBaseActive >= board._MaxBaseActive) return false;
    Found best = Extreme(board, false, true);
    if (!best.plane) return false;
    Drag(best.at, board._PositionLine);
    ++launches;
    return true;
}

bool BotPlayer::UpgradeFleet(GameManager& board) {
    // Every slot taken while a plane two levels better (four times the profit) waits on the board:
    // the weakest flyer comes home, the better one takes its slot, and the weak one can be merged
    // or thrown away. Without it the first small planes sent off keep their slots and cells for
    // good, and a full board of distinct levels throws every new box away.
    if (board._NumberBaseActive < board._MaxBaseActive) return false;
    Found waiting = Extreme(board, false, true), weakest = Extreme(board, true, false);
    // A level 7 plane waiting replaces a level 5 flyer, a level 6 one does not. Without the gap,
    // planes one level apart would cost a recall and a launch for a small gain.
    if (!waiting.plane || !weakest.plane || waiting.plane->GetLevel() < weakest.plane->GetLevel() + 2) return false;
    // The tap only frees the slot. A later turn finds one slot open and Launch sends the highest
    // idle plane.
    Tap(weakest.at);
    ++recalls;
    return true;
}

bool BotPlayer::Discard(GameManager& board) {
    // Only when a full board holds back the gift box, and only where the trash is the board's
    // column 3 of the row above it.
    if (keepsPlanes) return false;
    const UIGameManager* hud = UIGameManager::Instance.Get();
    const NodeComponent* trash = board._trashNode.Get();
    // While the reward time is still running, or a cell is free, nothing is held back and no plane
    // needs to go. Column 3 exists only from four columns up, hence the check on the width.
    if (!hud || hud->_CurrentProcessTimeGetReward > 0 || board.IsFreeIndexGrid() || !trash || board._Column < 4)
        return false;
    Found worst = Extreme(board, false, false);
    if (!worst.plane) return false;
    Drag(worst.at, trash->GetPosition());
    ++discards;
    return true;
}

BotPlayer::Found BotPlayer::Extreme(const GameManager& board, bool flying, bool highest) {
    Found found;
    // Walks column by column, so among equals the plane with the lowest x wins, then the one with
    // the lowest y. Two idle planes of the top level at (0, 1) and (2, 0) give the one at (0, 1).
    for (int x = 0; x < board._Column; ++x)
        for (int y = 0; y < board._Row; ++y) {
            const NodeComponent* plane = PlaneAt(board, x, y);
            if (!plane || plane->IsBusy() != flying) continue;
            // The first of equals in the walk wins.
            if (found.plane && (highest ? plane->GetLevel() <= found.plane->GetLevel()
                                        : plane->GetLevel() >= found.plane->GetLevel()))
                continue;
            found = {plane, board.CellCentre(x, y)};
        }
    return found;
}

NodeComponent* BotPlayer::PlaneAt(const GameManager& board, int x, int y) {
    if (board.IsOutOfGrid(x, y) || board.IsOutOfMaxBase(x, y)) return nullptr;
    // The grid's vectors are checked besides the board's own limits, because they are indexed
    // directly below and may be shorter than those limits allow.
    if (x >= static_cast<int>(board._ItemNode.size()) || y >= static_cast<int>(board._ItemNode[x].size())) return nullptr;
    NodeComponent* node = board._ItemNode[x][y].Get();
    return IsPlane(node) ? node : nullptr;
}


// Queues 8 steps with DragMoves at 6: the press, moves at 1/6 to 6/6 of the way, and the release.
// The screen points are worked out here, so a camera that moves during the gesture does not shift
// them.
void BotPlayer::Drag(Vector3 from, Vector3 to) {
    steps_.push_back({true, ToScreen(from)});
    for (int i = 1; i <= DragMoves; ++i)
        steps_.push_back({true, ToScreen(Vector3::Lerp(from, to, static_cast<float>(i) / DragMoves))});
    steps_.push_back({false, ToScreen(to)});
}

namespace {

double Plain(double value, int unit) { return value * std::pow(1000.0, unit); }

// The active button of that name (one panel is open at a time).
const Button* ActiveButton(const Engine& engine, const char* name) {
    for (const Button* b : engine.FindObjectsOfType<Button>())
        if (b->GetObject().Name() == name && b->GetObject().ActiveInHierarchy()) return b;
    return nullptr;
}

// An equipment row shown without scrolling whose level is next for sale and affordable.
const UIOtherView* EquipmentToBuy(const UIShopManager& ui) {
    const EquipmentManager* equipment = EquipmentManager::Instance.Get();
    if (!equipment) return nullptr;
    for (const auto& ref : ui._OtherViews) {
        const UIOtherView* row = ref.Get();
        if (row && !equipment->IsBuyCompleted(row->_AbilityId, row->_Level) &&
            equipment->IsUnlockedToBuy(row->_AbilityId, row->_Level) && row->IsAffordable() &&
            row->_CurrencyId != CurrencyEnums::CurrencyId::Diamonds)
            return row;
    }
    return nullptr;
}

}  // namespace

bool BotPlayer::OpenShop(GameManager& board) {
    const UIShopManager* ui = UIShopManager::Instance.Get();
    if (keepsPlanes || !ui || !board.IsFreeIndexGrid() || !board._ItemNodeGroupData) return false;
    // Only the rows the list shows without scrolling.
    const ItemNodeData* best = board._ItemNodeGroupData->GetDataItemWithLevel(PlayerData::LastLevelUnlocked);
    double coins = Plain(PlayerData::Coins, PlayerData::CoinUnit);
    bool affordable = false;
    for (int i = 0; i < ui->_MaxItem && best; ++i) {
        const ItemNodeData* d = board._ItemNodeGroupData->GetDataWithIndex(i);
        if (!d || d->Level > best->BuyFromLevel || d->Level > PlayerData::LastLevelUnlocked ||
            d->CurrencyId != CurrencyEnums::CurrencyId::Cash)
            continue;
        // The price grows with the number already bought: a base of 100 with a discount of 0.1, a
        // coefficient of 1.1 and 2 bought comes to 100 * 0.9 * 1.21 = 108.9.
        double price = Plain(d->Prices, d->PricesUnit) * (1 - ui->_DiscountPercent) *
                       std::pow(d->PricesCoefficient, PlayerData::GetNumberBuyItemProfitCoefficient(d->Level));
        affordable = affordable || price <= coins;
    }
    if (!affordable && !EquipmentToBuy(*ui)) return false;
    // Both flags must be cleared on opening, since InShop relies on them to tell a new visit from
    // one under way.
    boughtInVisit_ = false;
    equippedInVisit_ = false;
    ++shopVisits;
    TapButton("Shop");
    return true;
}

// Called again after each tap while the shop is open, and makes one tap per call: one plane, a
// switch to the other tab and one equipment level there, back to the planes, then close.
void BotPlayer::InShop() {
    const UIShopManager* ui = UIShopManager::Instance.Get();
    const UIItemView* cheapest = nullptr;
    if (ui && !boughtInVisit_)
        for (const auto& ref : ui->_ItemViews) {
            const UIItemView* row = ref.Get();
            const Button* buy = row ? row->_BuyButton.Get() : nullptr;
            if (!buy || !buy->interactable || !row->GetObject().ActiveInHierarchy()) continue;
            if (row->_CurrencyId != CurrencyEnums::CurrencyId::Cash) continue;  // diamonds are kept
            if (!cheapest || Plain(row->_Prices, row->_PriceUnit) < Plain(cheapest->_Prices, cheapest->_PriceUnit))
                cheapest = row;
        }
    if (cheapest && ui->_IsShopItemEnable) {
        boughtInVisit_ = true;
        TapScreen(cheapest->_BuyButton->GetObject().GetComponent<RectTransform>()->ScreenRect().Center());
        return;
    }
    // Set even when no plane was bought, so later calls of this visit skip the search and the
    // visit moves on to equipment or closing.
    boughtInVisit_ = true;
    if (const UIOtherView* row = ui && !equippedInVisit_ ? EquipmentToBuy(*ui) : nullptr) {
        if (ui->_IsShopItemEnable) {
            TapButton("DeActive");  // the other tab's button
            return;
        }
        // Marked before the tap, so a purchase that does not go through is not repeated and the
        // visit still comes to an end.
        equippedInVisit_ = true;
        ++equipmentBought;
        TapScreen(row->_BuyButton->GetObject().GetComponent<RectTransform>()->ScreenRect().Center());
        return;
    }
    if (ui && !ui->_IsShopItemEnable) {
        TapButton("DeActive");  // back to the planes for the next visit
        return;
    }
    TapButton("Close");
}

bool BotPlayer::OpenCoca() {
    if (keepsPlanes || Plain(PlayerData::Coins, PlayerData::CoinUnit) < CocaFromCoins || !CocaManager::Instance.Get())
        return false;
    // Coins that stay piled up after an exchange must not keep the bot at the counter.
    const double now = GetObject().GetEngine().Time();
    if (now < nextCocaVisit_) return false;
    nextCocaVisit_ = now + CocaVisitSeconds;
    exchangedInVisit_ = false;
    TapButton("HubCoca");
    return true;
}

// One exchange at most per visit: the first call may press it, and the next one closes the counter
// whatever came of it.
void BotPlayer::InCoca() {
    const CocaManager* coca = CocaManager::Instance.Get();
    if (!exchangedInVisit_ && coca && coca->IsAffordable() && coca->_ExchangeValue > 0) {
        exchangedInVisit_ = true;
        ++exchanges;
        TapButton("Exchange");
        return;
    }
    TapButton("Close");
}

// Queues nothing when no active button has that name. No gesture then means no new pause, and
// Update looks again on the next frame.
void BotPlayer::TapButton(const char* name) {
    const Button* button = ActiveButton(GetObject().GetEngine(), name);
    const RectTransform* rect = button ? button->GetObject().GetComponent<RectTransform>() : nullptr;
    if (rect) TapScreen(rect->ScreenRect().Center());
}

void BotPlayer::Tap(Vector3 world) { TapScreen(ToScreen(world)); }

// Press and release are separate steps because the input takes one pointer state per frame.
void BotPlayer::TapScreen(Vector2 screen) {
    steps_.push_back({true, screen});
    steps_.push_back({false, screen});
}

Vector2 BotPlayer::ToScreen(Vector3 world) {
    const Camera* camera = Camera::Main();
    // Without a main camera the world position is used as the screen position unchanged.
    return camera ? camera->WorldToScreenPoint(world).XY() : world.XY();
}

}  // namespace pelorin
