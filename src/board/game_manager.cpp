#include "board/game_manager.h"

#include <algorithm>
#include <cmath>

#include "core/entry/ad_manager_extension.h"
#include "board/i_board_hud.h"
#include "board/i_node_grid.h"
#include "board/i_reward_effects.h"
#include "core/records/item_node_group_data.h"
#include "core/records/level_data.h"
#include "board/node_component.h"
#include "core/entry/action_manager_extension.h"
#include "core/entry/mission_manager_extension.h"
#include "core/vector.h"
#include "core/records/equipment_image.h"
#include "persistence/tutorial_manager_extension.h"
#include "persistence/player_data.h"
#include "platform/log.h"
#include "platform/tween/tween.h"
#include "pools_audio/sound_manager_extension.h"

namespace pelorin {

namespace {

// Clamps as the editor's maths does: a range whose bounds are crossed answers its lower bound.
int ClampInt(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

constexpr const char* KeyHighestGemScore = "highestGemScore";

}  // namespace

void GameManager::Awake() {
    Singleton::Awake();
    diamondPayForReward = 10;
}

// ---- Start-up ------------------------------------------------------------------------------

void GameManager::Start() {
    InitConfig();
    InitNodes();
    InitGrids();
    InstanceBase();
    InitFreeList();
    InitBaseActive();
    LoadBase();
    LoadBaseMoving();
    LoadRevenueOffline();
    SoundManagerExtension::PlayAudioMusic(this, AudioEnums::MusicId::Background, true, true);
    RegisterAction();
    if (TutorialManagerExtension::IsTutorialCompleted(this, TutorialEnums::TutorialId::HowToPlayGame))
        AdManagerExtension::ExecuteBanner(this);
    else
        TutorialManagerExtension::ExecuteTutorial(this, TutorialEnums::TutorialId::HowToPlayGame);
    if (IBoardHud* hud = IBoardHud::Find()) hud->HideChallengeBtn();
    // What a win left in the store is paid even when the process was ended in between.
    if (PlayerData::HasFlightTime ||
        GetObject().GetEngine().GetServices().preferences->GetInt(KeyHighestGemScore, 0) > 0)
        PayChallengeDiamonds();
}

void GameManager::InitConfig() {
    if (SceneObject* start = _TransformStartPosition.Get()) _DefaultPosition = start->GetTransform().Position();
    _MainCamera = Camera::Main();
    if (SceneObject* line = _TransformLine.Get()) _PositionLine = line->GetTransform().Position();
    if (SceneObject* endLine = _TransformEndLine.Get()) _PositionEndLine = endLine->GetTransform().Position();
    _IsTouchReady = true;
    _IsReady = true;
    _IsInteractGame = true;
}

void GameManager::InitNodes() {
    int columns = std::max(_MaxColumn, 0), rows = std::max(_MaxRow, 0);
    _ItemNode.assign(columns, std::vector<Ref<NodeComponent>>(rows));
    _GridNode.assign(columns, std::vector<Ref<NodeComponent>>(rows));
    _INodeGrids.assign(columns, std::vector<INodeGrid*>(rows, nullptr));
}

void GameManager::InitGrids() {
    Engine& engine = GetObject().GetEngine();
    for (int x = 0; x < static_cast<int>(_GridNode.size()); ++x) {
        for (int y = 0; y < static_cast<int>(_GridNode[x].size()); ++y) {
            SceneObject* cell = engine.Instantiate(_TransformNode, _TransformStartPosition.Get());
            NodeComponent* node = cell ? cell->GetComponent<NodeComponent>() : nullptr;
            INodeGrid* grid = cell ? cell->GetComponent<INodeGrid>() : nullptr;
            if (!node || !grid) {
                Log::Error("The board's cell template has no cell background: the board stays empty");
                continue;
            }
            node->Init(nullptr).SetIndex(x, y).SetPosition(GetPositionWithIndex(x, y)).SetEnable();
            _GridNode[x][y] = node;
            _INodeGrids[x][y] = grid;
            grid->DisableIconBack();
            grid->DisableIconItem();
            grid->Disable();
        }
    }
}

void GameManager::InitBaseActive() {
    _RendererBaseActive.clear();
    _NumberBaseActive = 0;
    InstanceBaseActive();
    UpdateBaseActiveForEarning();
}

void GameManager::RegisterAction() {
    HandleStateInteractGame = EventCallback::Bind<&GameManager::OnStateInteractGame>(this);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::SetStateInteractGame,
                                                HandleStateInteractGame);
}

void GameManager::OnStateInteractGame(const std::any& param) {
    if (const bool* state = std::any_cast<bool>(&param)) OnInteractGame(*state);
}

void GameManager::PayChallengeDiamonds() {
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateEarningCoins);
    Preferences& store = *GetObject().GetEngine().GetServices().preferences;
    int won = static_cast<int>(store.GetInt(KeyHighestGemScore, 0));
    if (won > 0) {
        PlayerData::Diamonds += won;
        PlayerData::SaveDiamonds();
        if (IRewardEffects* effects = IRewardEffects::Find()) {
            IBoardHud* hud = IBoardHud::Find();
            Vector3 counter = hud ? hud->GetPositionHubDiamonds() : Vector3::Zero();
            Ref<GameManager> self(this);
            effects->InstanceFxDiamonds(Vector3::Zero(), counter, won, [self] {
                if (GameManager* board = self.Get())
                    ActionManagerExtension::PostActionEvent(board, ActionEnums::ActionID::RefreshUIDiamonds);
            });
        }
    }
    store.SetInt(KeyHighestGemScore, 0);
    PlayerData::HasFlightTime = false;
}

void GameManager::OnDestroy() {
    PlayerData::SaveTotalTimeMultiRewardCoins();
    PlayerData::SaveTotalTimeFlightMultiRewardCoins();
    Singleton::OnDestroy();
}

void GameManager::OnApplicationPause(bool paused) {
    if (!paused) AdManagerExtension::ExecuteBanner(this);
}

// ---- Geometry ------------------------------------------------------------------------------

Vector3 GameManager::GetPositionWithIndex(int xColumn, int yRow) {
    const Vector3& p = _DefaultPosition;
    float x = p.x + (_WidthOffset + _DistanceOffset) * (xColumn - (_Column - 1) * 0.5f);
    float y = p.y - (_HeightOffset + _DistanceOffset) * (yRow - (_Row - 1) * 0.5f);
    _SetPosition = {x, y, 0};
    return _SetPosition;
}

int GameManager::GetIndexXWithPositionX(float xPosition) const {
    float a = (xPosition - _DefaultPosition.x + _WidthOffset * 0.5f) / (_WidthOffset + _DistanceOffset) +
              (_Column - 1) * 0.5f;
    return a < 0 ? -1 : static_cast<int>(a);
}

int GameManager::GetIndexYWithPositionY(float yPosition) const {
    // H is not halved: a cell picks touches from its centre up to H above it and down to D below.
    float a = (_DefaultPosition.y - yPosition + _HeightOffset) / (_HeightOffset + _DistanceOffset) +
              (_Row - 1) * 0.5f;
    return a < 0 ? -1 : static_cast<int>(a);
}

bool GameManager::IsOverTrash(Vector3 position) const {
    const NodeComponent* trash = _trashNode.Get();
    if (!trash) return false;
    Vector3 picture = position + _PictureOffset;
    Vector3 at = trash->GetTransform().Position();
    return std::abs(picture.x - at.x) <= (_WidthOffset + _DistanceOffset) * 0.5f &&
           std::abs(picture.y - at.y) <= (_HeightOffset + _DistanceOffset) * 0.5f;
}

Vector3 GameManager::ConvertScreenTouchToPosition() const {
    Vector2 screen = GetObject().GetEngine().GetInput().PointerPosition();
    const Camera* camera = _MainCamera.Get();
    if (!camera) return {screen.x, screen.y, 0};
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

Vector3 GameManager::GetPositionStartLine() const {
    const SceneObject* line = _TransformLine.Get();
    return line ? line->GetTransform().Position() : _PositionLine;
}

Vector3 GameManager::GetPositionEndLine() const {
    const SceneObject* endLine = _TransformEndLine.Get();
    return endLine ? endLine->GetTransform().Position() : _PositionEndLine;
}

// ---- Cells ---------------------------------------------------------------------------------

bool GameManager::IsInGrid(int xColumn, int yRow) const {
    return xColumn >= 0 && yRow >= 0 && xColumn < _Column && yRow < _Row &&
           xColumn < static_cast<int>(_ItemNode.size()) && yRow < static_cast<int>(_ItemNode[xColumn].size());
}

bool GameManager::IsInUse(int xColumn, int yRow) const {
    return IsInGrid(xColumn, yRow) && !IsOutOfMaxBase(xColumn, yRow);
}

INodeGrid* GameManager::GridAt(int xColumn, int yRow) const {
    if (!IsInGrid(xColumn, yRow) || !_GridNode[xColumn][yRow]) return nullptr;
    return _INodeGrids[xColumn][yRow];
}

NodeComponent* GameManager::GetNodeInGrid(int xColumn, int yRow) const {
    if (IsInGrid(xColumn, yRow)) return _ItemNode[xColumn][yRow].Get();
    // The trash is addressed as column 3 of the row above the grid.
    if (xColumn == 3 && yRow == -1) return _trashNode.Get();
    return nullptr;
}

bool GameManager::IsOutOfGrid(int xColumn, int yRow) const {
    return xColumn < 0 || yRow < 0 || xColumn >= _Column || yRow >= _Row;
}

bool GameManager::IsOutOfMaxBase(int xColumn, int yRow) const {
    return xColumn + yRow * _Column > _MaxNodeActive - 1;
}

bool GameManager::IsExistsNodeInGrid(int xColumn, int yRow) const {
    return IsInGrid(xColumn, yRow) && _ItemNode[xColumn][yRow];
}

void GameManager::SetFlightNodeInGrid(int xColumn, int yRow, NodeComponent* node) {
    if (xColumn < 0 || yRow < 0 || xColumn >= static_cast<int>(_ItemNode.size()) ||
        yRow >= static_cast<int>(_ItemNode[xColumn].size()))
        return;
    _ItemNode[xColumn][yRow] = node;
    if (!_GridNode[xColumn][yRow]) return;
    if (INodeGrid* grid = _INodeGrids[xColumn][yRow]) {
        if (node)
            grid->SetInfo(node->GetId(), node->GetLevel());
        else
            grid->SetInfo(-1, -1);
    }
}

void GameManager::SetNodeInGrid(int xColumn, int yRow, NodeComponent* node) {
    SetFlightNodeInGrid(xColumn, yRow, node);
    PlayerData::SaveItemStatic(node ? node->GetLevel() : -1, xColumn, yRow);
    // Own-plane missions count the board again.
    MissionManagerExtension::PostActionEvent(this, MissionEnums::MissionId::OwnItem);
}

void GameManager::SetStateInGrid(int xColumn, int yRow, bool isActive) {
    if (INodeGrid* grid = GridAt(xColumn, yRow)) grid->SetState(isActive);
}

void GameManager::SetEnableNodeIconItem(int level, int xColumn, int yRow) {
    if (INodeGrid* grid = GridAt(xColumn, yRow)) grid->EnableIconItem(level);
}

void GameManager::SetDisableNodeIconItem(int xColumn, int yRow) {
    if (INodeGrid* grid = GridAt(xColumn, yRow)) grid->DisableIconItem();
}

void GameManager::SetEnableNodeIconBack(int xColumn, int yRow) {
    if (INodeGrid* grid = GridAt(xColumn, yRow)) grid->EnableIconBack();
}

void GameManager::SetDisableNodeIconBack(int xColumn, int yRow) {
    if (INodeGrid* grid = GridAt(xColumn, yRow)) grid->DisableIconBack();
}

// ---- Free cells ----------------------------------------------------------------------------

void GameManager::InitFreeList() {
    _FreeIndexXColumn.clear();
    _FreeIndexYColumn.clear();
    for (int x = 0; x < _Column; ++x)
        for (int y = 0; IsInUse(x, y); ++y)
            if (!IsExistsNodeInGrid(x, y)) SetFreeIndexGrid(x, y);
}

void GameManager::UpdateFreeList() { InitFreeList(); }

void GameManager::SetFreeIndexGrid(int xColumn, int yRow) {
    _FreeIndexXColumn.push_back(xColumn);
    _FreeIndexYColumn.push_back(yRow);
}

void GameManager::SetUnFreeIndexGrid(int xColumn, int yRow) {
    for (std::size_t i = 0; i < _FreeIndexXColumn.size(); ++i) {
        if (_FreeIndexXColumn[i] == xColumn && _FreeIndexYColumn[i] == yRow) {
            _FreeIndexXColumn.erase(_FreeIndexXColumn.begin() + static_cast<std::ptrdiff_t>(i));
            _FreeIndexYColumn.erase(_FreeIndexYColumn.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

bool GameManager::IsFreeIndexGrid() const { return !_FreeIndexXColumn.empty(); }

Vector2Int GameManager::GetFreeIndexGrid() {
    if (_FreeIndexXColumn.empty()) {
        _FreeIndex = {-1, -1};
        return _FreeIndex;
    }
    int count = static_cast<int>(_FreeIndexXColumn.size());
    int i = GetObject().GetEngine().GetServices().random.Range(0, count);
    _FreeIndex = {_FreeIndexXColumn[i], _FreeIndexYColumn[i]};
    _FreeIndexXColumn.erase(_FreeIndexXColumn.begin() + i);
    _FreeIndexYColumn.erase(_FreeIndexYColumn.begin() + i);
    return _FreeIndex;
}

// ---- Flight slots --------------------------------------------------------------------------

void GameManager::InstanceBaseActive() {
    _MaxBaseActive = _LevelData ? _LevelData->GetMaxItemInPlayWithLevel(PlayerData::Level) : 0;
    while (static_cast<int>(_RendererBaseActive.size()) < _MaxBaseActive) {
        SceneObject* marker = SceneObject::Create("BaseActive", _TransformLine.Get());
        auto& renderer = marker->AddComponent<SpriteRenderer>();
        renderer.sprite = _SpriteBaseDeActive;
        _RendererBaseActive.emplace_back(&renderer);
    }
    float h = _OffsetHeightSpriteBaseActive, d = _OffsetDistanceEachBase;
    int n = static_cast<int>(_RendererBaseActive.size());
    auto slotPosition = [&](int i) { return Vector3{0, (h + d) * i - (n * 0.5f * h + d), 0}; };
    for (int i = 0; i < n; ++i)
        if (SpriteRenderer* marker = _RendererBaseActive[i].Get()) marker->GetTransform().SetLocalPosition(slotPosition(i));
    if (WorldText* text = _TextBaseActive.Get()) text->GetTransform().SetLocalPosition(slotPosition(n));
}

void GameManager::UpdateBaseActiveForEarning() {
    Color tint = _EquipmentImage ? _EquipmentImage->GetColor(EquipmentEnums::AbilityId::IncreaseEarnCoins, 1)
                                 : Color::White();
    int slots = std::min(_MaxBaseActive, static_cast<int>(_RendererBaseActive.size()));
    for (int i = 0; i < slots; ++i) {
        SpriteRenderer* marker = _RendererBaseActive[i].Get();
        if (!marker) continue;
        const std::string& wanted = i < _NumberBaseActive ? _SpriteBaseActive : _SpriteBaseDeActive;
        if (marker->sprite != wanted) {
            Transform& node = marker->GetTransform();
            Tween::Complete(node);
            node.SetLocalScale(Vector3::Zero());
            Tween::Scale(node, 1.0f, 0.25f).SetEase(Ease::OutBack);
        }
        marker->sprite = wanted;
        marker->color = tint;
    }
    if (WorldText* text = _TextBaseActive.Get()) {
        text->text = std::to_string(_NumberBaseActive) + "/" + std::to_string(_MaxBaseActive);
        text->color = tint;
    }
    if (SpriteRenderer* endLine = _EndLineRenderer.Get()) endLine->color = tint;
    PlayerData::SaveTotalItemMoving(_NumberBaseActive);
}

void GameManager::MinusBaseActive() {
    _NumberBaseActive = std::max(_NumberBaseActive - 1, 0);
    UpdateBaseActiveForEarning();
}

bool GameManager::IsSetItemForMinerGold(Vector3 position) const {
    return position.x > _PositionLine.x - _WidthLine / 2 && position.x < _PositionLine.x + _WidthLine / 2 &&
           position.y > _PositionLine.y - _HeightLine / 2 && position.y < _PositionLine.y + _HeightLine / 2 &&
           _NumberBaseActive < _MaxBaseActive;
}

// ---- Level-dependent layout ----------------------------------------------------------------

void GameManager::InstanceBase() {
    _MaxNodeActive = _LevelData ? _LevelData->GetMaxItemWithLevel(PlayerData::Level) : 0;
    if (_MaxNodeActive <= 4) {
        _Column = ClampInt(_Column, 2, _MaxColumn);
        _Row = ClampInt(_Column, 2, _MaxRow);
        _MaxNodeActive = 4;
    } else {
        _Column = _MaxColumn;
        _Row = ClampInt(_Column > 0 ? _MaxNodeActive / _Column : 0, 2, _MaxRow);
        if (_MaxNodeActive - _Row * _Column >= 1) _Row = ClampInt(_Row + 1, 0, _MaxRow);
    }
    for (int x = 0; x < _Column; ++x) {
        for (int y = 0; y < _Row && IsInUse(x, y); ++y) {
            INodeGrid* grid = GridAt(x, y);
            if (grid) grid->Enable();
            Vector3 centre = GetPositionWithIndex(x, y);
            if (NodeComponent* occupant = _ItemNode[x][y].Get()) occupant->SetPosition(centre);
            if (NodeComponent* background = _GridNode[x][y].Get()) background->SetPosition(centre);
        }
    }
}

// ---- Tutorial queries ----------------------------------------------------------------------

Vector3 GameManager::GetPositionBusyItemNode() const {
    for (int x = 0; x < _Column; ++x)
        for (int y = 0; y < _Row; ++y) {
            const NodeComponent* occupant = GetNodeInGrid(x, y);
            const NodeComponent* background = IsInGrid(x, y) ? _GridNode[x][y].Get() : nullptr;
            if (occupant && background && occupant->IsBusy()) return background->GetPosition();
        }
    return Vector::Vector3Null;
}

Vector3 GameManager::GetPositionFreeItemNode() const {
    for (int x = 0; x < _Column; ++x)
        for (int y = 0; y < _Row; ++y)
            if (const NodeComponent* occupant = GetNodeInGrid(x, y); occupant && !occupant->IsBusy())
                return occupant->GetPosition();
    return Vector::Vector3Null;
}

std::vector<Vector3> GameManager::GetRandomFreeToUseItemNode() const {
    for (int x = 0; x < _Column; ++x)
        for (int y = 0; y < _Row; ++y) {
            const NodeComponent* first = GetNodeInGrid(x, y);
            if (!first || first->IsBusy()) continue;
            for (int x2 = 0; x2 < _Column; ++x2)
                for (int y2 = 0; y2 < _Row; ++y2) {
                    const NodeComponent* second = GetNodeInGrid(x2, y2);
                    if (second && !second->IsBusy() && second->GetId() != first->GetId() &&
                        second->GetLevel() == first->GetLevel())
                        return {first->GetPosition(), second->GetPosition()};
                }
        }
    return {};
}

// ---- Helpers -------------------------------------------------------------------------------

const ItemNodeData* GameManager::RecordOfLevel(int level) const {
    return _ItemNodeGroupData ? _ItemNodeGroupData->GetDataItemWithLevel(level) : nullptr;
}

void GameManager::PlaySound(AudioEnums::SoundId soundId) const {
    SoundManagerExtension::PlayAudioSound(this, soundId);
}

}  // namespace pelorin
