// The board's touch loop: pick, drag and drop, the merges, and the animations and effects of the
// board.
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
constexpr float kMergeSpread = 1.0f;    // how far the two planes part before they meet

Vector3 Flat(Vector3 v) { return {v.x, v.y, 0}; }

// Inside the flight line's drop rectangle, free slot or not.
bool OverFlightLine(const GameManager& board, Vector3 p) {
    return std::abs(p.x - board._PositionLine.x) < board._WidthLine / 2 &&
           std::abs(p.y - board._PositionLine.y) < board._HeightLine / 2;
}

void ReportHowToPlay(const Component* anchor) {
    TutorialManagerExtension::PostCompletedTutorial(anchor, TutorialEnums::TutorialId::HowToPlayGame);
}

}  // namespace

// ---- Frame steps ---------------------------------------------------------------------------

void GameManager::Update() {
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

void GameManager::LateUpdate() {
    if (!_IsReady || !_IsRenderDrag || _IsNodeInBusy) return;
    _SetPosition = _DragPosition - _OffsetPosition;
    if (SceneObject* dragged = _TransformInDrag.Get()) dragged->GetTransform().SetPosition(_SetPosition);
    _IsRenderDrag = false;
}

void GameManager::Pick() {
    TutorialManagerExtension::PostTapAnyWhere(this);
    Vector3 touch = Flat(ConvertScreenTouchToPosition());
    _SetPosition = touch;
    _PreviousIndex = {GetIndexXWithPositionX(touch.x), GetIndexYWithPositionY(touch.y)};
    NodeComponent* node = GetNodeInGrid(_PreviousIndex.x, _PreviousIndex.y);
    _NodeComponentInDrag = node;
    if (!node || node == _trashNode.Get()) return;
    _IsBeginDrag = true;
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
    if (!_IsDrag) {
        float dx = _SetPosition.x - _DragPosition.x, dy = _SetPosition.y - _DragPosition.y;
        if (std::sqrt(dx * dx + dy * dy) < kDragThreshold) return;
        _IsDrag = true;
        if (_IsNodeInBusy) return;
        NodeComponent* node = _NodeComponentInDrag.Get();
        if (node && node != _trashNode.Get()) EnableOutlineSelected(node->GetId(), node->GetLevel());
    }
    _IsRenderDrag = true;
}

void GameManager::EnableOutlineSelected(int instanceId, int level) {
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

// ---- Drop ----------------------------------------------------------------------------------

void GameManager::Drop() {
    _IsBeginDrag = false;
    if (_IsEnableOutline) DisableOutlineSelected();
    NodeComponent* node = _NodeComponentInDrag.Get();
    NodeComponent* trash = _trashNode.Get();

    if (!_IsDrag && node && _IsNodeInBusy) {
        node->TouchBusy();
        ReportHowToPlay(this);
        return;
    }
    if (_IsDrag && _IsNodeInBusy) {
        _IsDrag = false;
        return;
    }
    _IsDrag = false;

    Vector3 touch = Flat(ConvertScreenTouchToPosition());
    _SetPosition = touch - _OffsetPosition;
    _LastIndex = {GetIndexXWithPositionX(_SetPosition.x), GetIndexYWithPositionY(_SetPosition.y)};
    // On a board of fewer than four columns, column 3 lies right of where the trash is drawn: a
    // plane let go over the trash's picture is a discard too.
    if (!GetNodeInGrid(_LastIndex.x, _LastIndex.y) && IsOverTrash(_SetPosition)) _LastIndex = {3, -1};
    NodeComponent* target = GetNodeInGrid(_LastIndex.x, _LastIndex.y);
    _NodeComponentMerge = target;
    const Vector2Int previous = _PreviousIndex, last = _LastIndex;

    if (node && target && !target->IsBusy() && _IsInteractGame) {
        if (target != trash && target->GetLevel() < GameConfig::_MaxLevelItem &&
            target->GetLevel() == node->GetLevel() && target->GetId() != node->GetId()) {
            SetNodeInGrid(previous.x, previous.y, nullptr);
            SetFreeIndexGrid(previous.x, previous.y);
            _IsReady = false;
            Ref<GameManager> self(this);
            FxMergeTwo(GetPositionWithIndex(last.x, last.y), target->GetTransform(), node->GetTransform(), [self] {
                if (GameManager* board = self.Get()) board->MergeDecision();
            });
            SetDisableNodeIconItem(previous.x, previous.y);
            return;
        }
        if (target != trash && target->GetId() != node->GetId()) {
            _IsReady = false;
            SetNodeInGrid(previous.x, previous.y, target);
            SetUnFreeIndexGrid(previous.x, previous.y);
            SetNodeInGrid(last.x, last.y, node);
            SetUnFreeIndexGrid(last.x, last.y);
            node->SetIndex(last.x, last.y).SetPosition(GetPositionWithIndex(last.x, last.y));
            Ref<GameManager> self(this);
            Ref<NodeComponent> swapped(target);
            FxMoveNode(GetPositionWithIndex(previous.x, previous.y), target->GetTransform(), [self, swapped, previous] {
                GameManager* board = self.Get();
                NodeComponent* moved = swapped.Get();
                if (!board) return;
                if (moved) {
                    moved->SetIndex(previous.x, previous.y)
                        .SetPosition(board->GetPositionWithIndex(previous.x, previous.y));
                    board->SetNodeInGrid(previous.x, previous.y, moved);
                }
                board->_IsReady = true;
            });
            SetDisableNodeIconItem(previous.x, previous.y);
            SetDisableNodeIconItem(last.x, last.y);
        } else if (target == trash) {
            Log::Info("touch trash!!!!!!!!!!!!!!!");
            PlaySound(AudioEnums::SoundId::BoxOpen);
            SetNodeInGrid(previous.x, previous.y, nullptr);
            SetFreeIndexGrid(previous.x, previous.y);
            ReturnToPool(*node);
            SetDisableNodeIconItem(previous.x, previous.y);
            _NodeComponentInDrag.Reset();
            node = nullptr;
        }
    }

    if (!node || node == trash) return;

    bool emptyCellInUse = !IsOutOfGrid(last.x, last.y) && !IsOutOfMaxBase(last.x, last.y) &&
                          !IsExistsNodeInGrid(last.x, last.y);
    if (!emptyCellInUse) {
        if (IsSetItemForMinerGold(_SetPosition) && _IsInteractGame) {
            SceneObject* flying = PoolExtension::GetPool(PoolEnums::PoolId::BaseItemMoving, true);
            IBasePlaneMoving* copy = flying ? flying->GetComponent<IBasePlaneMoving>() : nullptr;
            auto* plane = dynamic_cast<BasePlaneComponent*>(node);
            if (copy && plane) {
                Launch(*plane, *copy);
                return;
            }
            if (flying && !copy) PoolExtension::SetPool(PoolEnums::PoolId::BaseItemMoving, flying);
            PlaySound(AudioEnums::SoundId::Backward);
        } else if (_IsInteractGame && _NumberBaseActive >= _MaxBaseActive && OverFlightLine(*this, _SetPosition)) {
            MessageManagerExtension::ShowMessage(this, ApplicationLanguage::Text_description_no_more_runway);
        }
        MoveBack(*node);
    } else {
        SetNodeInGrid(previous.x, previous.y, nullptr);
        SetFreeIndexGrid(previous.x, previous.y);
        node->SetIndex(last.x, last.y).SetPosition(GetPositionWithIndex(last.x, last.y));
        FxPutNode(node->GetTransform(), nullptr);
        SetNodeInGrid(last.x, last.y, node);
        SetUnFreeIndexGrid(last.x, last.y);
        SetDisableNodeIconItem(previous.x, previous.y);
    }
    PlaySound(AudioEnums::SoundId::Backward);
}

void GameManager::MoveBack(NodeComponent& node) {
    _IsReady = false;
    SetDisableNodeIconItem(_PreviousIndex.x, _PreviousIndex.y);
    // After a swap the dragged plane's own cell is the one it was dropped on.
    int x = node.GetIndexX(), y = node.GetIndexY();
    Ref<GameManager> self(this);
    Ref<NodeComponent> moved(&node);
    FxMoveNode(GetPositionWithIndex(x, y), node.GetTransform(), [self, moved, x, y] {
        GameManager* board = self.Get();
        if (!board) return;
        board->_IsReady = true;
        if (NodeComponent* n = moved.Get()) n->SetPosition(board->GetPositionWithIndex(x, y));
    });
}

void GameManager::Launch(BasePlaneComponent& plane, IBasePlaneMoving& copy) {
    const Vector2Int cell = _PreviousIndex;
    ++_NumberBaseActive;
    UpdateBaseActiveForEarning();
    SetEnableNodeIconBack(cell.x, cell.y);
    plane.SetDisable();
    plane.SetBusy(true);
    plane.SetBasePlaneMoving(&copy);
    int level = plane.GetLevel();
    copy.SetItemData(plane._ItemNodeData,
                     _BaseMovingItemImage ? _BaseMovingItemImage->GetSpriteWithLevel(level) : std::string());
    copy.Register(Contains::StartIndexPoint);
    if (SceneObject* firework = PoolExtension::GetPool(PoolEnums::PoolId::FxExplose_Firework, false)) {
        firework->GetTransform().SetPosition(_PositionLine);
        firework->SetActive(true);
    }
    PlayerData::SaveItemMoving(level, cell.x, cell.y);
    ReportHowToPlay(this);
}

// ---- Merges --------------------------------------------------------------------------------

void GameManager::MergeDecision() {
    int r = GetObject().GetEngine().GetServices().random.Range(0, 100);
    // With nobody to answer the offer the board would wait for ever: merge normally instead.
    if (r > 9 || PlayerData::Level < 6 || !SuperMergeManagerExtension::IsAvailable())
        NormalMerge();
    else
        OpenSuperMerge();
}

void GameManager::NormalMerge() { FinishMerge(1, true); }

void GameManager::SuperMerge() {
    if (!_NodeComponentInDrag) return;
    int r = GetObject().GetEngine().GetServices().random.Range(0, 100);
    FinishMerge(r >= 80 ? 2 : 1, false);
    SuperMergeManagerExtension::DisableHud();
}

void GameManager::FinishMerge(int levelStep, bool mayOfferReward) {
    NodeComponent* dragged = _NodeComponentInDrag.Get();
    if (!dragged) return;
    ReturnToPool(*dragged);
    _NodeComponentInDrag.Reset();

    NodeComponent* target = _NodeComponentMerge.Get();
    if (!target) {
        _IsReady = true;
        return;
    }
    Transform& node = target->GetTransform();
    node.SetLocalScale(Vector3::Zero());
    Ref<GameManager> self(this);
    Tween::Scale(node, 1.0f, Durations::DurationScale).SetEase(Ease::OutBack).OnComplete([self] {
        if (GameManager* board = self.Get()) board->_IsReady = true;
    });
    PlaySound(AudioEnums::SoundId::MergeCompleted);

    target->Init(RecordOfLevel(target->GetLevel() + levelStep));
    int level = target->GetLevel();
    int exp = target->GetExp();
    IBoardHud* hud = IBoardHud::Find();
    Vector3 from = target->GetPosition();
    FxStarsExp(from, hud ? hud->GetPositionHubExp() : from, [self, exp] {
        if (IRewardEffects* effects = IRewardEffects::Find()) effects->SetExp(exp);
        if (GameManager* board = self.Get()) board->PlaySound(AudioEnums::SoundId::Stars);
    });
    SetNodeInGrid(target->GetIndexX(), target->GetIndexY(), target);
    if (level > PlayerData::LastLevelUnlocked) SetUnlockHighItem(level);
    FXSunshine(target->GetPosition());
    if (mayOfferReward && GetObject().GetEngine().GetServices().random.Range(0, 100) < 5) OpenMergeReward();
    MissionManagerExtension::PostActionEvent(this, MissionEnums::MissionId::Merge);
    ReportHowToPlay(this);
}

void GameManager::SetUnlockHighItem(int level) {
    PlayerData::LastLevelUnlocked = level;
    PlayerData::SaveUnlockItemLevel();
    UnlockManagerExtension::UnlockItemLevel(level);
    UnlockManagerExtension::EnableHud();
}

// ---- Flying copies coming home -------------------------------------------------------------

void GameManager::SetItemBackToNode(int indexX, int indexY, IBasePlaneMoving* basePlaneMoving,
                                    NodeComponent* nodeComponent) {
    if (!basePlaneMoving) return;
    _IsReady = false;
    Ref<GameManager> self(this);
    Ref<Component> copy(dynamic_cast<Component*>(basePlaneMoving));
    Ref<NodeComponent> plane(nodeComponent);
    Vector3 centre = GetPositionWithIndex(indexX, indexY);
    auto arrive = [self, copy, plane, indexX, indexY, centre] {
        GameManager* board = self.Get();
        if (!board) return;
        board->SetDisableNodeIconBack(indexX, indexY);
        board->SetDisableNodeIconItem(indexX, indexY);
        board->_IsReady = true;
        if (NodeComponent* p = plane.Get()) {
            p->SetEnable();
            p->SetBusy(false);
            p->SetPosition(centre);
        }
        if (auto* moving = dynamic_cast<IBasePlaneMoving*>(copy.Get())) moving->ReturnToPools();
    };
    if (!copy) {
        arrive();
        return;
    }
    Tween::Move(basePlaneMoving->GetTransform(), centre + _PictureOffset, Durations::DurationMovingMerge)
        .OnComplete(arrive);
}

void GameManager::SetItemBackToNodeFlight(int indexX, int indexY, IBasePlaneMoving* basePlaneMoving,
                                          NodeComponent* nodeComponent) {
    if (!basePlaneMoving) return;
    // A move of no duration: the scene is about to be left, so arrive now rather than next frame.
    basePlaneMoving->GetTransform().SetPosition(GetPositionWithIndex(indexX, indexY) + _PictureOffset);
    SetDisableNodeIconBack(indexX, indexY);
    SetDisableNodeIconItem(indexX, indexY);
    _IsReady = true;
    if (nodeComponent) {
        nodeComponent->SetEnable();
        nodeComponent->SetBusy(false);
        nodeComponent->SetPosition(GetPositionWithIndex(indexX, indexY));
    }
    basePlaneMoving->ReturnToPools();
}

// ---- Lap effects ---------------------------------------------------------------------------

void GameManager::ShakeEndLine() {
    SceneObject* endLine = _TransformEndLine.Get();
    if (!endLine) return;
    if (AnimationPlayer* animation = _AnimationEndLine.Get()) {
        if (animation->IsPlaying()) animation->Stop();
        animation->Play();
        return;
    }
    Transform& node = endLine->GetTransform();
    node.SetLocalScale(Vector3::One());
    Tween::Kill(node);
    Tween::ShakeScale(node, Durations::DurationShakeScale, Contains::ShakeScale, 10, 90, true);
}

void GameManager::ShakeCoins() {
    if (AnimationPlayer* animation = _AnimationCoin.Get()) {
        animation->Stop();
        animation->Play();
    }
}

void GameManager::FxExploseGold() {
    if (ParticleEffect* burst = _FxExploseGold.Get()) burst->Play();
}

void GameManager::FxDisplayGold(Vector3 position, const std::string& value) {
    SceneObject* text = PoolExtension::GetPool(PoolEnums::PoolId::FxRaiseGold, true);
    if (!text) return;
    if (IFxCoin* coin = text->GetComponent<IFxCoin>()) coin->Enable(position, value);
}

// ---- Animations ----------------------------------------------------------------------------

void GameManager::FxMoveNode(Vector3 position, Transform& tf1, std::function<void()> OnCompleted) {
    Tween::Complete(tf1);
    auto move = Tween::Move(tf1, position, Durations::DurationMoving);
    if (OnCompleted) move.OnComplete(std::move(OnCompleted));
}

void GameManager::FxPutNode(Transform& tf1, std::function<void()> OnCompleted) {
    Tween::Complete(tf1);
    tf1.SetLocalScale(Vector3::One() * 1.3f);
    auto scale = Tween::Scale(tf1, 1.0f, 0.25f).SetEase(Ease::OutBack);
    if (OnCompleted) scale.OnComplete(std::move(OnCompleted));
}

void GameManager::FxAppear(Transform& tf, std::function<void()> OnCompleted) {
    Tween::Complete(tf);
    tf.SetLocalScale(Vector3::Zero());
    auto scale = Tween::Scale(tf, 1.0f, 0.25f).SetEase(Ease::OutBack);
    if (OnCompleted) scale.OnComplete(std::move(OnCompleted));
}

void GameManager::FxMergeTwo(Vector3 position, Transform& tf1, Transform& tf2, std::function<void()> OnCompleted) {
    Tween::Complete(tf1);
    Tween::Complete(tf2);
    tf1.SetPosition(position);
    tf2.SetPosition(position);
    float d = Durations::DurationMovingMerge;
    Transform* first = &tf1;
    Transform* second = &tf2;
    Tween::MoveX(tf1, position.x - kMergeSpread, d).OnComplete([first, x = position.x, d] {
        Tween::MoveX(*first, x, d);
    });
    Tween::MoveX(tf2, position.x + kMergeSpread, d).OnComplete([second, x = position.x, d, OnCompleted] {
        auto back = Tween::MoveX(*second, x, d);
        if (OnCompleted) back.OnComplete(OnCompleted);
    });
}

void GameManager::FxStarsExp(Vector3 start_position, Vector3 end_position, std::function<void()> OnCompleted) {
    SceneObject* stars = PoolExtension::GetPool(PoolEnums::PoolId::FxStarExp, false);
    if (!stars) {
        if (OnCompleted) OnCompleted();
        return;
    }
    stars->GetTransform().SetPosition(start_position);
    stars->SetActive(true);
    Ref<SceneObject> effect(stars);
    Tween::Move(stars->GetTransform(), end_position, Durations::DurationMovingUpFx)
        .OnComplete([effect, end_position, OnCompleted] {
            if (OnCompleted) OnCompleted();
            if (SceneObject* e = effect.Get()) PoolExtension::SetPool(PoolEnums::PoolId::FxStarExp, e);
            if (IRewardEffects* effects = IRewardEffects::Find()) effects->InstanceFxFireWork(end_position);
        });
}

void GameManager::FXSunshine(Vector3 position) {
    SceneObject* sunshine = PoolExtension::GetPool(PoolEnums::PoolId::FxSunshine, false);
    if (!sunshine) return;
    sunshine->GetTransform().SetPosition(position);
    sunshine->SetActive(true);
}

void GameManager::ReturnToPool(NodeComponent& node) {
    if (node.GetPoolId() == PoolEnums::PoolId::Trash) return;
    PoolExtension::SetPool(node.GetPoolId(), &node.GetObject());
}

}  // namespace pelorin
