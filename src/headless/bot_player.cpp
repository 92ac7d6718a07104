#include "headless/bot_player.h"

#include <cmath>

#include "board/game_manager.h"
#include "core/records/item_node_data.h"
#include "core/records/item_node_group_data.h"
#include "board/node_component.h"
#include "core/game_config.h"
#include "hud/ui_game_manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ui/rect_transform.h"
#include "scenes/hud_content.h"

namespace pelorin {

namespace {

bool IsPlane(const NodeComponent* node) { return node && node->GetPoolId() == PoolEnums::PoolId::BaseItemGrid; }

double Amount(const ItemNodeData& d) { return d.ProfitPerSec * std::pow(1000.0, d.ProfitPerSecUnit); }

// Merging two planes of this level pays when the plane it makes earns more than the two did.
bool MergePays(const GameManager& board, int level) {
    if (level >= GameConfig::_MaxLevelItem || !board._ItemNodeGroupData) return false;
    const ItemNodeData* now = board._ItemNodeGroupData->GetDataItemWithLevel(level);
    const ItemNodeData* next = board._ItemNodeGroupData->GetDataItemWithLevel(level + 1);
    return now && next && next->Level == level + 1 && Amount(*next) > 2 * Amount(*now);
}

}  // namespace

BotPlayer& BotPlayer::Create(Engine& engine) {
    SceneObject* object = engine.CreateObject("BotPlayer");
    engine.DontDestroyOnLoad(object);
    return object->AddComponent<BotPlayer>();
}

void BotPlayer::Update() {
    // A step written now is what the next frame's input sees.
    if (!steps_.empty()) {
        Step step = steps_.front();
        steps_.pop_front();
        GetObject().GetEngine().GetInput().SetPointer(step.down, step.screen);
        if (steps_.empty()) wait_ = ThinkFrames;
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    GameManager* board = GameManager::Instance.Get();
    if (!board || !board->_IsReady || !board->_IsTouchReady) return;
    if (!Decide(*board)) wait_ = ThinkFrames;
}

bool BotPlayer::Decide(GameManager& board) {
    return TapRewardButton(board) || MergePair(board) || RecallForMerge(board) || Launch(board) ||
           UpgradeFleet(board) || Discard(board);
}

bool BotPlayer::TapRewardButton(GameManager& board) {
    const UIGameManager* hud = UIGameManager::Instance.Get();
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
    if (!waiting.plane || !weakest.plane || waiting.plane->GetLevel() < weakest.plane->GetLevel() + 2) return false;
    Tap(weakest.at);
    ++recalls;
    return true;
}

bool BotPlayer::Discard(GameManager& board) {
    // Only when a full board holds back the gift box, and only where the trash is the board's
    // column 3 of the row above it.
    const UIGameManager* hud = UIGameManager::Instance.Get();
    const NodeComponent* trash = board._trashNode.Get();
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
    if (x >= static_cast<int>(board._ItemNode.size()) || y >= static_cast<int>(board._ItemNode[x].size())) return nullptr;
    NodeComponent* node = board._ItemNode[x][y].Get();
    return IsPlane(node) ? node : nullptr;
}


void BotPlayer::Drag(Vector3 from, Vector3 to) {
    steps_.push_back({true, ToScreen(from)});
    for (int i = 1; i <= DragMoves; ++i)
        steps_.push_back({true, ToScreen(Vector3::Lerp(from, to, static_cast<float>(i) / DragMoves))});
    steps_.push_back({false, ToScreen(to)});
}

void BotPlayer::Tap(Vector3 world) { TapScreen(ToScreen(world)); }

void BotPlayer::TapScreen(Vector2 screen) {
    steps_.push_back({true, screen});
    steps_.push_back({false, screen});
}

Vector2 BotPlayer::ToScreen(Vector3 world) {
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreenPoint(world).XY() : world.XY();
}

}  // namespace pelorin
