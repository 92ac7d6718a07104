/*
 * Ties the board's numbers to the scene: at start it reads the anchors, builds a background for
 * each cell of the capacity, opens the part the player level allows and then loads the planes.
 * Index arithmetic and the free list are left to _Grid, the flight line's markers to _Slots.
 * _ItemNode holds what stands in a cell, _GridNode its background and _INodeGrids the background's
 * interface, all addressed as [x][y]. SetFlightNodeInGrid changes an occupant and SetNodeInGrid
 * also saves it; neither touches the free list, which callers must keep in step.
 */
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

constexpr const char* KeyHighestGemScore = "highestGemScore";

}  // namespace

void GameManager::Awake() {
    Singleton::Awake();
    diamondPayForReward = 10;
}

// ---- Start-up ------------------------------------------------------------------------------

void GameManager::Start() {
    // Each step builds on earlier ones: the anchors give the centre for placing cells, InitNodes
    // sizes the arrays that InitGrids fills, and InstanceBase fixes which cells are in use before
    // the free list walks them.
    InitConfig();
    InitNodes();
    InitGrids();
    InstanceBase();
    // _ItemNode is still empty here, so each cell in use is listed as free before the saved planes
    // are loaded.
    InitFreeList();
    InitBaseActive();
    LoadBase();
    LoadBaseMoving();
    LoadRevenueOffline();
    SoundManagerExtension::PlayAudioMusic(this, AudioEnums::MusicId::Background, true, true);
    RegisterAction();
    // The banner and the first lesson exclude each other: a player who has neither finished nor
    // deferred the lesson gets the tutorial instead of the banner.
    if (TutorialManagerExtension::IsTutorialCompleted(this, TutorialEnums::TutorialId::HowToPlayGame) ||
        PlayerData::DeferFirstLesson)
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
    // The copy is what GetPositionStartLine answers when the scene object is no longer there; the
    // end line is kept for the same reason.
    if (SceneObject* line = _TransformLine.Get()) _PositionLine = line->GetTransform().Position();
    if (SceneObject* endLine = _TransformEndLine.Get()) _PositionEndLine = endLine->GetTransform().Position();
    _IsTouchReady = true;
    _IsReady = true;
    _IsInteractGame = true;
}

void GameManager::InitNodes() {
    // A negative capacity counts as none; passed on as it is, it would become a huge unsigned size
    // in assign.
    int columns = std::max(_MaxColumn, 0), rows = std::max(_MaxRow, 0);
    // Sized by the capacity and not by the level, so opening more cells later needs no resizing
    // and keeps the entries in place.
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
                // The entry stays null, and GridAt then answers null for this cell, so the setters
                // that go through it do nothing.
                Log::Error("The board's cell template has no cell background: the board stays empty");
                continue;
            }
            // This place is provisional: the columns and rows for the level are only worked out in
            // InstanceBase, which positions the cells in use again.
            node->Init(nullptr).SetIndex(x, y).SetPosition(CellCentre(x, y)).SetEnable();
            _GridNode[x][y] = node;
            _INodeGrids[x][y] = grid;
            // Backgrounds start blank and switched off; InstanceBase enables those the level
            // allows, and the rest of the capacity stays hidden.
            grid->DisableIconBack();
            grid->DisableIconItem();
            grid->Disable();
        }
    }
}

void GameManager::InitBaseActive() {
    // Lay only adds missing markers, so clearing the list makes it build the whole column anew.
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
    // The pointer form of any_cast gives null for another type, so an event that carries no bool,
    // even an int 1, is ignored.
    if (const bool* state = std::any_cast<bool>(&param)) OnInteractGame(*state);
}

void GameManager::PayChallengeDiamonds() {
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateEarningCoins);
    Preferences& store = *GetObject().GetEngine().GetServices().preferences;
    // The stored number is the payment itself: 12 in the store adds 12 diamonds.
    int won = static_cast<int>(store.GetInt(KeyHighestGemScore, 0));
    if (won > 0) {
        PlayerData::Diamonds += won;
        PlayerData::SaveDiamonds();
        if (IRewardEffects* effects = IRewardEffects::Find()) {
            IBoardHud* hud = IBoardHud::Find();
            Vector3 counter = hud ? hud->GetPositionHubDiamonds() : Vector3::Zero();
            // The flight may outlast the board, so the callback holds a Ref and posts nothing once
            // the board is gone.
            Ref<GameManager> self(this);
            effects->InstanceFxDiamonds(Vector3::Zero(), counter, won, [self] {
                if (GameManager* board = self.Get())
                    ActionManagerExtension::PostActionEvent(board, ActionEnums::ActionID::RefreshUIDiamonds);
            });
        }
    }
    // Cleared only after the diamonds are saved, so that a process ended in between does not lose
    // them. Resetting both values also makes the check in Start fail next time, which keeps a win
    // from being paid again.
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
    // The centre is also kept in _SetPosition, so asking for a position changes which centre the
    // board worked out last.
    _SetPosition = CellCentre(xColumn, yRow);
    return _SetPosition;
}

int GameManager::GetIndexXWithPositionX(float xPosition) const { return _Grid.IndexX(xPosition); }

int GameManager::GetIndexYWithPositionY(float yPosition) const { return _Grid.IndexY(yPosition); }

bool GameManager::IsOverTrash(Vector3 position) const {
    const NodeComponent* trash = _trashNode.Get();
    if (!trash) return false;
    // The picture is drawn away from the touch point by this offset, and what counts is whether
    // the picture covers the trash.
    Vector3 picture = position + _PictureOffset;
    Vector3 at = trash->GetTransform().Position();
    // The reach is half a cell step each way, borders included: a width of 1 with a gap of 0.2
    // accepts up to 0.6 on either side.
    return std::abs(picture.x - at.x) <= (_WidthOffset + _DistanceOffset) * 0.5f &&
           std::abs(picture.y - at.y) <= (_HeightOffset + _DistanceOffset) * 0.5f;
}

Vector3 GameManager::ConvertScreenTouchToPosition() const {
    Vector2 screen = GetObject().GetEngine().GetInput().PointerPosition();
    const Camera* camera = _MainCamera.Get();
    // Without a camera the raw screen coordinates are returned, in pixels and not in world units.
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
    // The grid test comes first because it rejects negative indexes before xColumn is used to look
    // into _ItemNode.
    return !_Grid.IsOutOfGrid(xColumn, yRow) && xColumn < static_cast<int>(_ItemNode.size()) &&
           yRow < static_cast<int>(_ItemNode[xColumn].size());
}

bool GameManager::IsInUse(int xColumn, int yRow) const {
    return IsInGrid(xColumn, yRow) && !IsOutOfMaxBase(xColumn, yRow);
}

INodeGrid* GameManager::GridAt(int xColumn, int yRow) const {
    // _INodeGrids holds plain pointers that cannot tell whether their cell still exists, so the
    // Ref to the same cell's background is checked before one is handed out.
    if (!IsInGrid(xColumn, yRow) || !_GridNode[xColumn][yRow]) return nullptr;
    return _INodeGrids[xColumn][yRow];
}

NodeComponent* GameManager::GetNodeInGrid(int xColumn, int yRow) const {
    if (IsInGrid(xColumn, yRow)) return _ItemNode[xColumn][yRow].Get();
    // The trash is addressed as column 3 of the row above the grid.
    if (xColumn == 3 && yRow == -1) return _trashNode.Get();
    return nullptr;
}

bool GameManager::IsOutOfGrid(int xColumn, int yRow) const { return _Grid.IsOutOfGrid(xColumn, yRow); }

bool GameManager::IsOutOfMaxBase(int xColumn, int yRow) const { return _Grid.IsOutOfMaxBase(xColumn, yRow); }

bool GameManager::IsExistsNodeInGrid(int xColumn, int yRow) const {
    return IsInGrid(xColumn, yRow) && _ItemNode[xColumn][yRow];
}

void GameManager::SetFlightNodeInGrid(int xColumn, int yRow, NodeComponent* node) {
    // Checked against the arrays and not the level's columns and rows, so a cell of the capacity
    // that is not in use can be written too.
    if (xColumn < 0 || yRow < 0 || xColumn >= static_cast<int>(_ItemNode.size()) ||
        yRow >= static_cast<int>(_ItemNode[xColumn].size()))
        return;
    // The occupant is recorded before the background is looked at, so a cell without a background
    // still knows what stands in it.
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
    // The call below handles the scene side only; the save and the mission event are what this
    // method adds. An empty cell is saved as level -1.
    SetFlightNodeInGrid(xColumn, yRow, node);
    PlayerData::SaveItemStatic(node ? node->GetLevel() : -1, xColumn, yRow);
    // Own-plane missions count the board again.
    MissionManagerExtension::PostActionEvent(this, MissionEnums::MissionId::OwnItem);
}

void GameManager::SetStateInGrid(int xColumn, int yRow, bool isActive) {
    // Like the four setters after it, this does nothing for a cell outside the grid or without a
    // background.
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
    // The refill clears the old list first, so it can be repeated whenever the cells or their
    // occupants have changed.
    _Grid.RefillFree([this](int x, int y) { return !IsExistsNodeInGrid(x, y); });
}

void GameManager::UpdateFreeList() { InitFreeList(); }

void GameManager::SetFreeIndexGrid(int xColumn, int yRow) { _Grid.AddFree(xColumn, yRow); }

void GameManager::SetUnFreeIndexGrid(int xColumn, int yRow) { _Grid.RemoveFree(xColumn, yRow); }

bool GameManager::IsFreeIndexGrid() const { return _Grid.HasFree(); }

Vector2Int GameManager::GetFreeIndexGrid() {
    // The cell is already off the list when it is returned; a caller that does not fill it must
    // give it back with SetFreeIndexGrid. (-1, -1) means the board is full.
    _FreeIndex = _Grid.TakeFree(GetObject().GetEngine().GetServices().random);
    return _FreeIndex;
}

// ---- Flight slots --------------------------------------------------------------------------

void GameManager::InstanceBaseActive() {
    _Slots.Lay(_LevelData ? _LevelData->GetMaxItemInPlayWithLevel(PlayerData::Level) : 0, _TransformLine.Get());
}

void GameManager::UpdateBaseActiveForEarning() {
    _Slots.Show();
    // Show only paints, so the number of flying planes is saved here, on each change that goes
    // through this method.
    PlayerData::SaveTotalItemMoving(_NumberBaseActive);
}

void GameManager::MinusBaseActive() {
    // Stops at zero, so a surplus call cannot make the count negative and let the line accept more
    // planes than it has slots.
    _NumberBaseActive = std::max(_NumberBaseActive - 1, 0);
    UpdateBaseActiveForEarning();
}

bool GameManager::IsSetItemForMinerGold(Vector3 position) const { return _Slots.Accepts(position); }

// ---- Level-dependent layout ----------------------------------------------------------------

void GameManager::InstanceBase() {
    // Without level data 0 is passed, which Size raises to its minimum of four cells.
    _Grid.Size(_LevelData ? _LevelData->GetMaxItemWithLevel(PlayerData::Level) : 0);
    for (int x = 0; x < _Column; ++x) {
        // Cell numbers grow down a column, so the first cell not in use ends it: the ones below
        // are out as well.
        for (int y = 0; y < _Row && IsInUse(x, y); ++y) {
            INodeGrid* grid = GridAt(x, y);
            if (grid) grid->Enable();
            Vector3 centre = CellCentre(x, y);
            // Occupants move too, because a new column count shifts the existing centres: going
            // from 2 to 3 columns takes column 0 from -0.5 to -1 step. For a box this starts its
            // fall again.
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
            // The background's position is given because a busy occupant may be flying or falling,
            // away from its cell. Vector3Null tells the caller that none was found.
            if (occupant && background && occupant->IsBusy()) return background->GetPosition();
        }
    return Vector::Vector3Null;
}

Vector3 GameManager::GetPositionFreeItemNode() const {
    // Free here means a plane that is not busy, not an empty cell; the first one in column order
    // is taken.
    for (int x = 0; x < _Column; ++x)
        for (int y = 0; y < _Row; ++y)
            if (const NodeComponent* occupant = GetNodeInGrid(x, y); occupant && !occupant->IsBusy())
                return occupant->GetPosition();
    return Vector::Vector3Null;
}

std::vector<Vector3> GameManager::GetRandomFreeToUseItemNode() const {
    std::vector<Vector3> pair;
    FindEqualPair([&](const Occupant& first, const Occupant& second) {
        // FindEqualPair compares levels only, so busy nodes and nodes that share an id are turned
        // down here. Returning false makes the search go on; if no pair passes, the vector stays
        // empty.
        if (first.node->IsBusy() || second.node->IsBusy() || first.node->GetId() == second.node->GetId()) return false;
        pair = {first.node->GetPosition(), second.node->GetPosition()};
        return true;
    });
    return pair;
}

bool GameManager::FindEqualPair(const std::function<bool(const Occupant&, const Occupant&)>& visit) const {
    std::vector<Occupant> occupants;
    for (int x = 0; x < _Column; ++x)
        for (int y = 0; y < _Row; ++y)
            if (IsInUse(x, y) && _ItemNode[x][y]) occupants.push_back({_ItemNode[x][y].Get(), x, y});
    // Pairs are offered in both orders, so a visitor may treat first and second differently. With
    // levels 2, 3 and 2 it sees the first with the third, then the third with the first, unless it
    // accepts sooner.
    for (const Occupant& first : occupants)
        for (const Occupant& second : occupants)
            if (&first != &second && first.node->GetLevel() == second.node->GetLevel() && visit(first, second))
                return true;
    return false;
}

// ---- Helpers -------------------------------------------------------------------------------

const ItemNodeData* GameManager::RecordOfLevel(int level) const {
    return _ItemNodeGroupData ? _ItemNodeGroupData->GetDataItemWithLevel(level) : nullptr;
}

Vector3 GameManager::FlatTouch() const {
    Vector3 touch = ConvertScreenTouchToPosition();
    // The camera's depth is dropped, since cell centres lie at z = 0.
    return {touch.x, touch.y, 0};
}

void GameManager::ReportHowToPlay() const {
    TutorialManagerExtension::PostCompletedTutorial(this, TutorialEnums::TutorialId::HowToPlayGame);
}

void GameManager::PlaySound(AudioEnums::SoundId soundId) const {
    SoundManagerExtension::PlayAudioSound(this, soundId);
}

}  // namespace pelorin
