// The board's drop: the facts of the release, the outcome they resolve to, and the step that
// carries it out. Every saved key a drop changes is written in one place, SaveDrop.
#include <algorithm>
#include <cmath>

#include "board/base_plane_component.h"
#include "board/game_manager.h"
#include "core/entry/message_manager_extension.h"
#include "localization/application_language.h"
#include "board/i_base_plane_moving.h"
#include "core/records/item_node_data.h"
#include "core/records/item_node_image.h"
#include "board/node_component.h"
#include "core/contains.h"
#include "core/game_config.h"
#include "persistence/tutorial_manager_extension.h"
#include "persistence/player_data.h"
#include "platform/log.h"
#include "pools_audio/pool_extension.h"

namespace pelorin {

// ---- Drop ----------------------------------------------------------------------------------

void GameManager::Drop() {
    _IsBeginDrag = false;
    if (_IsEnableOutline) DisableOutlineSelected();
    NodeComponent* node = _NodeComponentInDrag.Get();

    // A release without a drag counts as a tap. The busy node answers it itself, and no outcome is
    // resolved or saved.
    if (!_IsDrag && node && _IsNodeInBusy) {
        node->TouchBusy();
        ReportHowToPlay();
        return;
    }
    // A busy node cannot be moved, so its drag ends here. The flag is cleared first, or the next
    // plain tap would still be taken for a drag.
    if (_IsDrag && _IsNodeInBusy) {
        _IsDrag = false;
        return;
    }
    _IsDrag = false;

    Vector3 touch = FlatTouch();
    _SetPosition = touch - _OffsetPosition;
    _LastIndex = _Grid.IndexOf(_SetPosition);
    // On a board of fewer than four columns, column 3 lies right of where the trash is drawn: a
    // plane let go over the trash's picture is a discard too.
    if (!GetNodeInGrid(_LastIndex.x, _LastIndex.y) && IsOverTrash(_SetPosition)) _LastIndex = {3, -1};
    NodeComponent* target = GetNodeInGrid(_LastIndex.x, _LastIndex.y);
    _NodeComponentMerge = target;
    if (!node) return;

    // GatherDrop and the steps behind CarryOut read _SetPosition and _LastIndex, so both must be
    // final before this line, including the redirect to the trash cell.
    DropPlan plan = ResolveDrop(GatherDrop(*node, target));
    DropWrites writes;
    CarryOut(plan.outcome, *node, target, writes);
    // A swap can have a second step for the dragged plane, which by now holds its new cell. The
    // target is null here, so afterSwap must be neither Merge nor Swap: both dereference it.
    if (plan.outcome == DropOutcome::Swap) CarryOut(plan.afterSwap, *node, nullptr, writes);
    SaveDrop(writes);
}

bool GameManager::OverFlightLine(Vector3 p) const {
    // The sizes are full extents around the centre, and the edges are excluded. With
    // _PositionLine.x at 1 and _WidthLine at 4, x must lie strictly between -1 and 3.
    return std::abs(p.x - _PositionLine.x) < _WidthLine / 2 && std::abs(p.y - _PositionLine.y) < _HeightLine / 2;
}

DropFacts GameManager::GatherDrop(const NodeComponent& node, const NodeComponent* target) const {
    auto describe = [this](const NodeComponent& n) {
        // The trash is recognised by its address, not by its pool or its cell.
        return DropNode{n.GetId(), n.GetLevel(), n.IsBusy(), &n == _trashNode.Get()};
    };
    DropFacts facts;
    facts.dragged = describe(node);
    if (target) facts.target = describe(*target);
    facts.interact = _IsInteractGame;
    facts.maxLevel = GameConfig::_MaxLevelItem;
    // True only for a cell the board uses that holds no node. A release outside the used cells
    // leaves it false.
    facts.emptyCellInUse = !target && IsInUse(_LastIndex.x, _LastIndex.y);
    facts.onFlightLine = IsSetItemForMinerGold(_SetPosition);
    // The first test uses the release point; this one uses the centre of the cell the drag started
    // from.
    facts.onFlightLineAfterSwap = IsSetItemForMinerGold(CellCentre(_PreviousIndex.x, _PreviousIndex.y));
    return facts;
}

void GameManager::CarryOut(DropOutcome outcome, NodeComponent& node, NodeComponent* target, DropWrites& writes) {
    // Merge, Swap, Discard and a successful Launch return from inside the switch and so skip the
    // sound after it. Move and Back break out to reach it.
    switch (outcome) {
        case DropOutcome::Merge:
            MergeInto(node, *target, writes);
            return;
        case DropOutcome::Swap:
            SwapWith(node, *target, writes);
            return;
        case DropOutcome::Discard:
            Discard(node, writes);
            return;
        case DropOutcome::Move:
            MoveTo(node, writes);
            break;
        case DropOutcome::Launch:
            // Launch returns false before it touches the count, the plane or the writes, so
            // sending the plane home has nothing to undo.
            if (Launch(node, writes)) return;
            // No flying copy to send: the plane goes home instead.
            PlaySound(AudioEnums::SoundId::Backward);
            MoveBack(node);
            break;
        case DropOutcome::Back:
            // Dropped on a runway with every slot taken: say why it comes back.
            if (_IsInteractGame && _NumberBaseActive >= _MaxBaseActive && OverFlightLine(_SetPosition))
                MessageManagerExtension::ShowMessage(this, ApplicationLanguage::Text_description_no_more_runway);
            MoveBack(node);
            break;
    }
    PlaySound(AudioEnums::SoundId::Backward);
}

void GameManager::RecallCopy(int xColumn, int yRow, IBasePlaneMoving* copy, NodeComponent* plane) {
    SetItemBackToNode(xColumn, yRow, copy, plane);
    // Lowered before SaveDrop, which stores this count next to the cell's key. The floor keeps it
    // from going negative: 1 becomes 0, and 0 stays 0.
    _NumberBaseActive = std::max(_NumberBaseActive - 1, 0);
    _Slots.Show();
    DropWrites writes;
    writes.moving = DropWrites::Cell{{xColumn, yRow}, -1};
    SaveDrop(writes);
}

void GameManager::SaveDrop(const DropWrites& writes) {
    // One commit: a kill between the cell keys and the flying keys must not leave half a drop.
    auto together = PlayerData::Together();
    // Entries are written in the order they were queued, so when a cell appears twice its later
    // level is the one written last.
    for (const DropWrites::Cell& cell : writes.statics) PlayerData::SaveItemStatic(cell.level, cell.at.x, cell.at.y);
    // Set only by a launch or a recall, the two steps that change the number of flying planes; the
    // total is therefore stored together with the cell's flying key.
    if (writes.moving) {
        PlayerData::SaveTotalItemMoving(_NumberBaseActive);
        PlayerData::SaveItemMoving(writes.moving->level, writes.moving->at.x, writes.moving->at.y);
    }
}

void GameManager::Vacate(Vector2Int cell, DropWrites& writes) {
    SetFlightNodeInGrid(cell.x, cell.y, nullptr);
    SetFreeIndexGrid(cell.x, cell.y);
    // LoadBase reads -1 as an empty cell. The entry is only queued here and reaches the store in
    // SaveDrop.
    writes.statics.push_back({cell, -1});
}

void GameManager::MergeInto(NodeComponent& node, NodeComponent& target, DropWrites& writes) {
    const Vector2Int previous = _PreviousIndex, last = _LastIndex;
    Vacate(previous, writes);
    // The merge's result is saved with the drop: the animation is only its picture, and a quit
    // before it ends must find the merged plane in the store.
    const ItemNodeData* merged = RecordOfLevel(target.GetLevel() + 1);
    // A target of level 4 looks up the record for level 5 and queues that record's level. If there
    // is no such record, the cell is queued as -1, empty.
    writes.statics.push_back({last, merged ? merged->Level : -1});
    _IsReady = false;
    // The callback runs when the effect ends, and the board may be gone by then, so it holds a Ref
    // and checks it rather than using a raw pointer.
    Ref<GameManager> self(this);
    FxMergeTwo(CellCentre(last.x, last.y), target.GetTransform(), node.GetTransform(), [self] {
        if (GameManager* board = self.Get()) board->MergeDecision();
    });
    SetDisableNodeIconItem(previous.x, previous.y);
}

void GameManager::SwapWith(NodeComponent& node, NodeComponent& target, DropWrites& writes) {
    const Vector2Int previous = _PreviousIndex, last = _LastIndex;
    _IsReady = false;
    // Both cells change hands in the grid at once, although the target's picture is still to slide
    // over. Neither cell is ever free in between.
    SetFlightNodeInGrid(previous.x, previous.y, &target);
    SetUnFreeIndexGrid(previous.x, previous.y);
    SetFlightNodeInGrid(last.x, last.y, &node);
    SetUnFreeIndexGrid(last.x, last.y);
    writes.statics.push_back({previous, target.GetLevel()});
    writes.statics.push_back({last, node.GetLevel()});
    // The dragged plane takes its new index immediately, because a following Launch or MoveBack
    // finds the plane's cell through that index. The target gets its own index only when its slide
    // ends.
    node.SetIndex(last.x, last.y).SetPosition(CellCentre(last.x, last.y));
    Ref<GameManager> self(this);
    Ref<NodeComponent> swapped(&target);
    FxMoveNode(CellCentre(previous.x, previous.y), target.GetTransform(), [self, swapped, previous] {
        GameManager* board = self.Get();
        NodeComponent* moved = swapped.Get();
        if (!board) return;
        if (moved) {
            moved->SetIndex(previous.x, previous.y).SetPosition(board->CellCentre(previous.x, previous.y));
            board->SetFlightNodeInGrid(previous.x, previous.y, moved);  // saved with the drop
        }
        // Set even when the swapped plane no longer exists; otherwise the board would stay not
        // ready.
        board->_IsReady = true;
    });
    SetDisableNodeIconItem(previous.x, previous.y);
    SetDisableNodeIconItem(last.x, last.y);
}

void GameManager::Discard(NodeComponent& node, DropWrites& writes) {
    const Vector2Int previous = _PreviousIndex;
    Log::Info("touch trash!!!!!!!!!!!!!!!");
    PlaySound(AudioEnums::SoundId::BoxOpen);
    // The cell is emptied before the plane goes to its pool, so the grid does not keep pointing at
    // a pooled object.
    Vacate(previous, writes);
    ReturnToPool(node);
    SetDisableNodeIconItem(previous.x, previous.y);
    // The dragged reference is dropped too, since OpenSuperMerge and the next Drop would otherwise
    // find the pooled plane through it.
    _NodeComponentInDrag.Reset();
}

void GameManager::MoveTo(NodeComponent& node, DropWrites& writes) {
    const Vector2Int previous = _PreviousIndex, last = _LastIndex;
    // Vacating comes before occupying. If both were cell {1, 2} with a level 3 plane, -1 and then
    // 3 would be queued, and the cell would end up taken.
    Vacate(previous, writes);
    node.SetIndex(last.x, last.y).SetPosition(CellCentre(last.x, last.y));
    FxPutNode(node.GetTransform(), nullptr);
    SetFlightNodeInGrid(last.x, last.y, &node);
    SetUnFreeIndexGrid(last.x, last.y);
    writes.statics.push_back({last, node.GetLevel()});
    SetDisableNodeIconItem(previous.x, previous.y);
}

void GameManager::MoveBack(NodeComponent& node) {
    _IsReady = false;
    // The ghost icon sits in the cell where the drag began, which after a swap is not the cell the
    // plane returns to.
    SetDisableNodeIconItem(_PreviousIndex.x, _PreviousIndex.y);
    // After a swap the dragged plane's own cell is the one it was dropped on.
    int x = node.GetIndexX(), y = node.GetIndexY();
    Ref<GameManager> self(this);
    Ref<NodeComponent> moved(&node);
    FxMoveNode(CellCentre(x, y), node.GetTransform(), [self, moved, x, y] {
        GameManager* board = self.Get();
        if (!board) return;
        // Restored before the plane is looked at, so a plane that vanished during the slide cannot
        // leave the board not ready.
        board->_IsReady = true;
        if (NodeComponent* n = moved.Get()) n->SetPosition(board->CellCentre(x, y));
    });
}

bool GameManager::Launch(NodeComponent& node, DropWrites& writes) {
    SceneObject* flying = PoolExtension::GetPool(PoolEnums::PoolId::BaseItemMoving, true);
    IBasePlaneMoving* copy = flying ? flying->GetComponent<IBasePlaneMoving>() : nullptr;
    auto* plane = dynamic_cast<BasePlaneComponent*>(&node);
    if (!copy || !plane) {
        if (flying && !copy) PoolExtension::SetPool(PoolEnums::PoolId::BaseItemMoving, flying);
        return false;
    }
    // The plane's own cell: the one it was picked from, or after a swap the one it now holds.
    const Vector2Int cell{plane->GetIndexX(), plane->GetIndexY()};
    // Raised before the slots are redrawn and before SaveDrop stores it as the new total.
    ++_NumberBaseActive;
    _Slots.Show();
    SetEnableNodeIconBack(cell.x, cell.y);
    plane->SetDisable();
    // The plane keeps its grid cell while its copy flies. Being busy, it can be tapped but no
    // longer dragged.
    plane->SetBusy(true);
    plane->SetBasePlaneMoving(copy);
    int level = plane->GetLevel();
    // The level and picture are bound before Register, because the copy starts earning as soon as
    // it joins the track.
    copy->SetItemData(plane->_ItemNodeData,
                      _BaseMovingItemImage ? _BaseMovingItemImage->GetSpriteWithLevel(level) : std::string());
    copy->Register(Contains::StartIndexPoint);
    if (SceneObject* firework = PoolExtension::GetPool(PoolEnums::PoolId::FxExplose_Firework, false)) {
        firework->GetTransform().SetPosition(_PositionLine);
        firework->SetActive(true);
    }
    // No static entry is queued for the launch: the cell still owns the plane, so LoadBase can put
    // it back and LoadBaseMoving can send it off again.
    writes.moving = DropWrites::Cell{cell, level};
    ReportHowToPlay();
    return true;
}

}  // namespace pelorin
