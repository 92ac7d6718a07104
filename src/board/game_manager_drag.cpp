// The board's touch loop: pick and drag, the merges once their animation ends, flying copies
// coming home, and the board's effects.
#include <cmath>

#include "board/base_plane_component.h"
#include "board/game_manager.h"
#include "board/i_base_plane_moving.h"
#include "board/i_board_hud.h"
#include "board/i_fx_coin.h"
#include "board/i_node_grid.h"
#include "board/i_reward_effects.h"
#include "core/records/item_node_data.h"
#include "core/records/item_node_image.h"
#include "board/node_component.h"
#include "core/entry/message_manager_extension.h"
#include "core/entry/mission_manager_extension.h"
#include "core/entry/super_merge_manager_extension.h"
#include "core/entry/unlock_manager_extension.h"
#include "core/contains.h"
#include "core/durations.h"
#include "core/game_config.h"
#include "localization/application_language.h"
#include "persistence/tutorial_manager_extension.h"
#include "persistence/player_data.h"
#include "platform/log.h"
#include "platform/tween/tween.h"
#include "pools_audio/pool_extension.h"

namespace pelorin {

namespace {

constexpr float kDragThreshold = 0.1f;  // world units the pointer must move before a drag starts

}  // namespace

// ---- Frame steps ---------------------------------------------------------------------------

void GameManager::Update() {
    // Both gates must be open, so a board animation or a covering panel freezes the gesture where
    // it stands. One step runs per frame: a press only picks, and a release goes straight to Drop
    // without a last Drag, so _DragPosition then still holds the previous frame's value.
    if (!_IsReady || !_IsTouchReady) return;
    const Input& input = GetObject().GetEngine().GetInput();
    if (!_IsBeginDrag) {
        if (input.PointerDown()) Pick();
    } else if (input.PointerUp()) {
        Drop();
    } else {
        Drag();
    }
}

// Applies at most one move per Drag, which raises _IsRenderDrag. Subtracting the grab offset keeps
// the plane from jumping to the pointer: grabbed at (2.3, 1.1) while standing at (2, 1), it
// follows a pointer at (3.3, 1.1) to (3, 1).
void GameManager::LateUpdate() {
    if (!_IsReady || !_IsRenderDrag || _IsNodeInBusy) return;
    _SetPosition = _DragPosition - _OffsetPosition;
    if (SceneObject* dragged = _TransformInDrag.Get()) dragged->GetTransform().SetPosition(_SetPosition);
    _IsRenderDrag = false;
}

void GameManager::Pick() {
    TutorialManagerExtension::PostTapAnyWhere(this);
    Vector3 touch = FlatTouch();
    _SetPosition = touch;
    _PreviousIndex = {GetIndexXWithPositionX(touch.x), GetIndexYWithPositionY(touch.y)};
    NodeComponent* node = GetNodeInGrid(_PreviousIndex.x, _PreviousIndex.y);
    // Stored even for an empty cell or the trash, but _IsBeginDrag then stays false, so neither
    // Drag nor Drop follows from this press.
    _NodeComponentInDrag = node;
    if (!node || node == _trashNode.Get()) return;
    _IsBeginDrag = true;
    // A busy plane still begins a gesture, so its release reaches Drop, but it gets no ghost, no
    // outline and no movement.
    _IsNodeInBusy = node->IsBusy();
    _TransformInDrag = &node->GetObject();
    Vector3 at = node->GetPosition();
    _OffsetPosition = {touch.x - at.x, touch.y - at.y, 0};
    if (_IsNodeInBusy) return;
    // A ghost of the plane stays in its cell while it is carried.
    SetEnableNodeIconItem(node->GetLevel(), _PreviousIndex.x, _PreviousIndex.y);
}

void GameManager::Drag() {
    Vector3 touch = ConvertScreenTouchToPosition();
    _DragPosition = {touch.x, touch.y, 0};
    // The distance is measured from the pick point, not from the last frame, so slow movement adds
    // up. An offset of (0.03, 0.04) is 0.05 and moves nothing yet; (0.09, 0.12) is 0.15 and starts
    // the drag. _SetPosition can serve as that origin because LateUpdate overwrites it only once
    // _IsDrag is set.
    if (!_IsDrag) {
        float dx = _SetPosition.x - _DragPosition.x, dy = _SetPosition.y - _DragPosition.y;
        if (std::sqrt(dx * dx + dy * dy) < kDragThreshold) return;
        _IsDrag = true;
        // This stops only the first frame past the threshold. Later frames skip the block and do
        // raise _IsRenderDrag, and it is the busy test in LateUpdate that keeps the plane in
        // place.
        if (_IsNodeInBusy) return;
        NodeComponent* node = _NodeComponentInDrag.Get();
        if (node && node != _trashNode.Get()) EnableOutlineSelected(node->GetId(), node->GetLevel());
    }
    _IsRenderDrag = true;
}

void GameManager::EnableOutlineSelected(int instanceId, int level) {
    // The inner loop ends at the first cell not in use, so the cells in use must run without a gap
    // from y = 0 in each column.
    for (int x = 0; x < _Column; ++x)
        for (int y = 0; IsInUse(x, y); ++y)
            if (INodeGrid* grid = GridAt(x, y)) grid->EnableOutline(instanceId, level);
    _IsEnableOutline = true;
}

void GameManager::DisableOutlineSelected() {
    for (int x = 0; x < _Column; ++x)
        for (int y = 0; IsInUse(x, y); ++y)
            if (INodeGrid* grid = GridAt(x, y)) grid->DisableOutline();
    _IsEnableOutline = false;
}

// ---- Merges --------------------------------------------------------------------------------

void GameManager::MergeDecision() {
    // From level 6 on, with the offer available, a draw of 9 opens the super merge and a draw of
    // 10 merges normally.
    int r = GetObject().GetEngine().GetServices().random.Range(0, 100);
    // With nobody to answer the offer the board would wait for ever: merge normally instead.
    if (r > 9 || PlayerData::Level < 6 || !SuperMergeManagerExtension::IsAvailable())
        NormalMerge();
    else
        OpenSuperMerge();
}

void GameManager::NormalMerge() { FinishMerge(1, true); }

void GameManager::SuperMerge() {
    // FinishMerge clears the dragged node, so a second call ends here and leaves the panel alone.
    if (!_NodeComponentInDrag) return;
    int r = GetObject().GetEngine().GetServices().random.Range(0, 100);
    // A draw of 80 gains two levels, 79 gains one. The merge reward is not offered on top of a
    // super merge.
    FinishMerge(r >= 80 ? 2 : 1, false);
    SuperMergeManagerExtension::DisableHud();
}

void GameManager::FinishMerge(int levelStep, bool mayOfferReward) {
    NodeComponent* dragged = _NodeComponentInDrag.Get();
    if (!dragged) return;
    ReturnToPool(*dragged);
    // Clearing the reference makes the merge run once: a repeated call finds no dragged node and
    // returns above.
    _NodeComponentInDrag.Reset();

    NodeComponent* target = _NodeComponentMerge.Get();
    if (!target) {
        // Without a target no tween will run to reopen the board, so it is reopened here.
        _IsReady = true;
        return;
    }
    Transform& node = target->GetTransform();
    // The merged plane grows from nothing, and the end of that tween sets _IsReady. The callback
    // tests its reference because the board may be gone by then.
    node.SetLocalScale(Vector3::Zero());
    Ref<GameManager> self(this);
    Tween::Scale(node, 1.0f, Durations::DurationScale).SetEase(Ease::OutBack).OnComplete([self] {
        if (GameManager* board = self.Get()) board->_IsReady = true;
    });
    PlaySound(AudioEnums::SoundId::MergeCompleted);

    // Level and exp are read after this call so that they belong to the merged plane: a level 4
    // target with a step of 2 takes the record of level 6.
    target->Init(RecordOfLevel(target->GetLevel() + levelStep));
    int level = target->GetLevel();
    int exp = target->GetExp();
    IBoardHud* hud = IBoardHud::Find();
    Vector3 from = target->GetPosition();
    // Without a HUD the stars end where they start, and the callback is still passed along. It
    // carries exp by value, so later changes to the target do not alter it.
    FxStarsExp(from, hud ? hud->GetPositionHubExp() : from, [self, exp] {
        if (IRewardEffects* effects = IRewardEffects::Find()) effects->SetExp(exp);
        if (GameManager* board = self.Get()) board->PlaySound(AudioEnums::SoundId::Stars);
    });
    // The drop saved the next level already; only a super merge's extra level is news to the store.
    SetFlightNodeInGrid(target->GetIndexX(), target->GetIndexY(), target);
    // For two level 4 planes the drop stored 5, and a step of 2 replaces it with 6.
    if (levelStep != 1) PlayerData::SaveItemStatic(level, target->GetIndexX(), target->GetIndexY());
    if (level > PlayerData::LastLevelUnlocked) SetUnlockHighItem(level);
    FXSunshine(target->GetPosition());
    if (mayOfferReward && GetObject().GetEngine().GetServices().random.Range(0, 100) < 5) OpenMergeReward();
    MissionManagerExtension::PostActionEvent(this, MissionEnums::MissionId::Merge);
    ReportHowToPlay();
}

void GameManager::SetUnlockHighItem(int level) {
    // Set before saving, since the save call takes no level and is given nothing else to go by.
    PlayerData::LastLevelUnlocked = level;
    PlayerData::SaveUnlockItemLevel();
    UnlockManagerExtension::UnlockItemLevel(level);
    UnlockManagerExtension::EnableHud();
}

// ---- Flying copies coming home -------------------------------------------------------------

void GameManager::SetItemBackToNode(int indexX, int indexY, IBasePlaneMoving* basePlaneMoving,
                                    NodeComponent* nodeComponent) {
    // Returning before _IsReady is lowered matters: with no copy, nothing would raise it again.
    if (!basePlaneMoving) return;
    _IsReady = false;
    Ref<GameManager> self(this);
    // The reference lets the arrival notice a copy that vanished during the flight, which the bare
    // interface pointer could not show.
    Ref<Component> copy(dynamic_cast<Component*>(basePlaneMoving));
    Ref<NodeComponent> plane(nodeComponent);
    Vector3 centre = CellCentre(indexX, indexY);
    auto arrive = [self, copy, plane, indexX, indexY] {
        GameManager* board = self.Get();
        if (!board) return;
        board->SetDisableNodeIconBack(indexX, indexY);
        board->SetDisableNodeIconItem(indexX, indexY);
        board->_IsReady = true;
        if (NodeComponent* p = plane.Get()) {
            p->SetEnable();
            p->SetBusy(false);
            // The cell's centre as it is now: the board may have grown while the plane came home.
            p->SetPosition(board->CellCentre(indexX, indexY));
        }
        if (auto* moving = dynamic_cast<IBasePlaneMoving*>(copy.Get())) moving->ReturnToPools();
    };
    // With no component to follow, the arrival runs at once, so the board does not stay locked
    // waiting for a tween.
    if (!copy) {
        arrive();
        return;
    }
    // The copy flies to the picture's place, while the plane is put on the cell's centre. With a
    // centre of (1, 2) and an offset of (0, 0.2), the copy ends at (1, 2.2) and the plane at (1,
    // 2).
    Tween::Move(basePlaneMoving->GetTransform(), centre + _PictureOffset, Durations::DurationMovingMerge)
        .OnComplete(arrive);
}

// Does the steps of the animated arrival within the call, so plain pointers are enough and
// _IsReady is never lowered.
void GameManager::SetItemBackToNodeFlight(int indexX, int indexY, IBasePlaneMoving* basePlaneMoving,
                                          NodeComponent* nodeComponent) {
    if (!basePlaneMoving) return;
    // A move of no duration: the scene is about to be left, so arrive now rather than next frame.
    basePlaneMoving->GetTransform().SetPosition(CellCentre(indexX, indexY) + _PictureOffset);
    SetDisableNodeIconBack(indexX, indexY);
    SetDisableNodeIconItem(indexX, indexY);
    _IsReady = true;
    if (nodeComponent) {
        nodeComponent->SetEnable();
        nodeComponent->SetBusy(false);
        nodeComponent->SetPosition(CellCentre(indexX, indexY));
    }
    // Last, because the copy belongs to its pool afterwards and must not be touched here again.
    basePlaneMoving->ReturnToPools();
}

// ---- Effects -------------------------------------------------------------------------------

void GameManager::ShakeEndLine() { _Effects.ShakeEndLine(); }
void GameManager::ShakeCoins() { _Effects.ShakeCoins(); }
void GameManager::FxExploseGold() { _Effects.FxExploseGold(); }
// Called on the class rather than on _Effects: this effect and those below work from their
// arguments alone, without the scene objects kept in _Effects.
void GameManager::FxDisplayGold(Vector3 position, const std::string& value) { BoardEffects::FxDisplayGold(position, value); }

void GameManager::FxMoveNode(Vector3 position, Transform& tf1, std::function<void()> OnCompleted) {
    BoardEffects::FxMoveNode(position, tf1, std::move(OnCompleted));
}

void GameManager::FxPutNode(Transform& tf1, std::function<void()> OnCompleted) {
    BoardEffects::FxPutNode(tf1, std::move(OnCompleted));
}

void GameManager::FxAppear(Transform& tf, std::function<void()> OnCompleted) {
    BoardEffects::FxAppear(tf, std::move(OnCompleted));
}

void GameManager::FxMergeTwo(Vector3 position, Transform& tf1, Transform& tf2, std::function<void()> OnCompleted) {
    BoardEffects::FxMergeTwo(position, tf1, tf2, std::move(OnCompleted));
}

void GameManager::FxStarsExp(Vector3 start_position, Vector3 end_position, std::function<void()> OnCompleted) {
    BoardEffects::FxStarsExp(start_position, end_position, std::move(OnCompleted));
}

void GameManager::FXSunshine(Vector3 position) { BoardEffects::FXSunshine(position); }

void GameManager::ReturnToPool(NodeComponent& node) {
    // The trash is a fixture of the board, so it is never handed to a pool.
    if (node.GetPoolId() == PoolEnums::PoolId::Trash) return;
    PoolExtension::SetPool(node.GetPoolId(), &node.GetObject());
}

}  // namespace pelorin
