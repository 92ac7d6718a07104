#pragma once
// The merge board: a grid of cells sized by the player level, the trash beside it and the flight
// line with its slot markers. It reads the single pointer every frame to pick, drag and drop
// planes (merge, swap, move, discard, launch), rebuilds the saved board at start, drops gift boxes
// into free cells, and hands over to the reward panels and the challenge mode.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ids/box_enums.h"
#include "board/board_effects.h"
#include "board/board_grid.h"
#include "board/drop_resolver.h"
#include "board/flight_slots.h"
#include "board/vector2_int.h"
#include "core/event_dispatcher.h"
#include "core/singleton.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render/animation_player.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "core/ids/audio_enums.h"

namespace pelorin {

class BasePlaneComponent;
class EquipmentImage;
class IBasePlaneMoving;
class INodeGrid;
class ItemNodeData;
class ItemNodeGroupData;
class ItemNodeImage;
class LevelData;
class NodeComponent;

class GameManager : public Singleton<GameManager> {
public:
    // The parts the board is made of. The fields below that bear their names are theirs, kept on
    // the board under the names the scene, the HUD and the tools know.
    BoardGrid _Grid;
    FlightSlots _Slots;
    BoardEffects _Effects;

    // Set in the scene.
    Template _TransformNode;                 // a cell background, cloned once per cell
    Ref<SceneObject> _TransformStartPosition;  // the board's centre; parent of the cells
    int& _MaxRow = _Grid._MaxRow;
    int& _MaxColumn = _Grid._MaxColumn;
    int rewardTimes = 10;  // multiplier of the merge reward
    float& _DistanceOffset = _Grid._DistanceOffset;  // gap D between cells
    float& _WidthOffset = _Grid._WidthOffset;        // cell width W
    float& _HeightOffset = _Grid._HeightOffset;      // cell height H
    const ItemNodeGroupData* _ItemNodeGroupData = nullptr;
    const ItemNodeImage* _BaseMovingItemImage = nullptr;  // pictures of the flying copies
    Ref<SceneObject> _TransformLine;     // the flight line; parent of the slot markers
    Ref<SceneObject>& _TransformEndLine = _Effects._TransformEndLine;  // where a finished lap pays
    std::string& _SpriteBaseActive = _Slots._SpriteBaseActive;
    std::string& _SpriteBaseDeActive = _Slots._SpriteBaseDeActive;
    Ref<WorldText>& _TextBaseActive = _Slots._TextBaseActive;
    float& _OffsetHeightSpriteBaseActive = _Slots._OffsetHeightSpriteBaseActive;
    float& _OffsetDistanceEachBase = _Slots._OffsetDistanceEachBase;
    float& _HeightLine = _Slots._HeightLine;
    float& _WidthLine = _Slots._WidthLine;
    Ref<AnimationPlayer>& _AnimationEndLine = _Effects._AnimationEndLine;
    Ref<AnimationPlayer>& _AnimationCoin = _Effects._AnimationCoin;
    Ref<ParticleEffect>& _FxExploseGold = _Effects._FxExploseGold;
    Ref<SpriteRenderer>& _EndLineRenderer = _Slots._EndLineRenderer;
    const EquipmentImage*& _EquipmentImage = _Slots._EquipmentImage;
    const LevelData* _LevelData = nullptr;
    Ref<NodeComponent> _trashNode;

    int diamondPayForReward = 10;  // diamond price of the multiplied merge reward
    // Where a cell's pictures are drawn relative to the cell's own position; a flying copy called
    // home lands there, on the picture of the plane it belongs to.
    Vector3 _PictureOffset;

    // Worked at run time.
    Vector3& _DefaultPosition = _Grid._DefaultPosition;
    Vector3 _SetPosition;
    Vector3 _DragPosition;
    Vector3 _OffsetPosition;
    Ref<Camera> _MainCamera;
    bool _IsDrag = false;
    bool _IsBeginDrag = false;
    bool _IsRenderDrag = false;
    bool _IsNodeInBusy = false;
    bool _IsEnableOutline = false;
    bool _IsReady = false;        // false while a board animation runs
    bool _IsTouchReady = false;   // false while a panel covers the board
    bool _IsInteractGame = false; // false while the tutorial forbids merging and launching
    Vector2Int _PreviousIndex;
    Vector2Int _LastIndex;
    Vector2Int _FreeIndex;
    std::vector<std::vector<Ref<NodeComponent>>> _ItemNode;  // [x][y]
    std::vector<std::vector<Ref<NodeComponent>>> _GridNode;  // [x][y]
    std::vector<std::vector<INodeGrid*>> _INodeGrids;         // [x][y], valid while _GridNode lives
    Ref<NodeComponent> _NodeComponentInDrag;
    Ref<NodeComponent> _NodeComponentMerge;
    std::vector<int>& _FreeIndexXColumn = _Grid._FreeIndexXColumn;
    std::vector<int>& _FreeIndexYColumn = _Grid._FreeIndexYColumn;
    Ref<SceneObject> _TransformInDrag;
    Vector3& _PositionLine = _Slots._PositionLine;
    Vector3 _PositionEndLine;
    int& _NumberBaseActive = _Slots._NumberBaseActive;
    int& _MaxBaseActive = _Slots._MaxBaseActive;
    int& _Row = _Grid._Row;
    int& _Column = _Grid._Column;
    int& _MaxNodeActive = _Grid._MaxNodeActive;
    std::vector<Ref<SpriteRenderer>>& _RendererBaseActive = _Slots._RendererBaseActive;
    EventCallback HandleStateInteractGame;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Geometry.
    // The centre of a cell.
    Vector3 CellCentre(int xColumn, int yRow) const { return _Grid.CellCentre(xColumn, yRow); }
    // The same, also kept as the working position `_SetPosition`.
    Vector3 GetPositionWithIndex(int xColumn, int yRow);
    int GetIndexXWithPositionX(float xPosition) const;
    int GetIndexYWithPositionY(float yPosition) const;
    // True when a node standing at `position` shows its picture over the trash's own picture.
    bool IsOverTrash(Vector3 position) const;
    Vector3 ConvertScreenTouchToPosition() const;
    Vector3 GetPositionStartLine() const;
    Vector3 GetPositionEndLine() const;

    // Cells. (3, -1) addresses the trash.
    NodeComponent* GetNodeInGrid(int xColumn, int yRow) const;
    bool IsOutOfGrid(int xColumn, int yRow) const;
    bool IsOutOfMaxBase(int xColumn, int yRow) const;
    bool IsExistsNodeInGrid(int xColumn, int yRow) const;
    // Stores the occupant and saves the cell's level (-1 when emptied).
    void SetNodeInGrid(int xColumn, int yRow, NodeComponent* node);
    // The same without touching the saved board.
    void SetFlightNodeInGrid(int xColumn, int yRow, NodeComponent* node);
    void SetStateInGrid(int xColumn, int yRow, bool isActive);
    void SetEnableNodeIconItem(int level, int xColumn, int yRow);
    void SetDisableNodeIconItem(int xColumn, int yRow);
    void SetEnableNodeIconBack(int xColumn, int yRow);
    void SetDisableNodeIconBack(int xColumn, int yRow);

    // Free cells.
    void InitFreeList();
    void UpdateFreeList();
    void SetFreeIndexGrid(int xColumn, int yRow);
    void SetUnFreeIndexGrid(int xColumn, int yRow);
    bool IsFreeIndexGrid() const;
    // A random free cell, taken off the list; (-1, -1) when there is none.
    Vector2Int GetFreeIndexGrid();

    // Flight slots.
    void InstanceBaseActive();
    void UpdateBaseActiveForEarning();
    void MinusBaseActive();
    bool IsSetItemForMinerGold(Vector3 position) const;

    // Sizes the grid for the player level and places the cells in use.
    void InstanceBase();

    // Queries of the tutorial; Vector::Vector3Null when there is nothing to point at.
    Vector3 GetPositionBusyItemNode() const;
    Vector3 GetPositionFreeItemNode() const;
    std::vector<Vector3> GetRandomFreeToUseItemNode() const;

    // An occupant of a cell in use.
    struct Occupant {
        NodeComponent* node;
        int x, y;
    };
    // Offers `visit` every ordered pair of occupants of equal level in two cells in use, the first
    // walking x then y, the second likewise inside; stops at the first visit that answers true and
    // says whether one did.
    bool FindEqualPair(const std::function<bool(const Occupant& first, const Occupant& second)>& visit) const;

    // Touch gates.
    void EnableTouch() { _IsTouchReady = true; }
    void DisableTouch() { _IsTouchReady = false; }
    void OnInteractGame(bool state) { _IsInteractGame = state; }
    void EnableOutlineSelected(int instanceId, int level);
    void DisableOutlineSelected();

    // Finishing a merge: the super-merge panel calls these too.
    void NormalMerge();
    void SuperMerge();

    // A tap on a plane whose copy flies: the copy comes home, its slot frees, and the cell's saved
    // flight ends, written as a drop writes.
    void RecallCopy(int xColumn, int yRow, IBasePlaneMoving* copy, NodeComponent* plane);
    // Brings a flying copy home to its cell in 0.2 s; the Flight form at once.
    void SetItemBackToNode(int indexX, int indexY, IBasePlaneMoving* basePlaneMoving, NodeComponent* nodeComponent);
    void SetItemBackToNodeFlight(int indexX, int indexY, IBasePlaneMoving* basePlaneMoving,
                                 NodeComponent* nodeComponent);

    // Effects of a finished lap.
    void ShakeEndLine();
    void ShakeCoins();
    void FxExploseGold();
    void FxDisplayGold(Vector3 position, const std::string& value);

    // Animations; each first finishes whatever still runs on its nodes.
    void FxMoveNode(Vector3 position, Transform& tf1, std::function<void()> OnCompleted);
    void FxPutNode(Transform& tf1, std::function<void()> OnCompleted);
    void FxAppear(Transform& tf, std::function<void()> OnCompleted);
    void FxMergeTwo(Vector3 position, Transform& tf1, Transform& tf2, std::function<void()> OnCompleted);
    void FxStarsExp(Vector3 start_position, Vector3 end_position, std::function<void()> OnCompleted);
    void FXSunshine(Vector3 position);

    // Population.
    void LoadBase();
    void LoadBaseMoving();
    void LoadRevenueOffline();
    void SetBaseItemGrid(const ItemNodeData* itemNodeData, int xColumn, int yRow);
    void SetRandomReward();
    void SetRandomTouchBoxReward();
    void SetBoxReward(int item_level);
    void ForceUnlockAllBoxes();

    // Merge reward and super merge.
    void OpenMergeReward();
    void WatchAdsMergeReward();
    void RewardCoinFromAds();
    void RewardCoinFromDiamond();
    void RewardCoinNormal();
    void OpenSuperMerge();
    void WatchAdsForSuperMerge();

    void OpenChallengeMode();

private:
    // Start-up steps.
    void InitConfig();
    void InitNodes();
    void InitGrids();
    void InitBaseActive();
    void RegisterAction();
    void PayChallengeDiamonds();
    void OnStateInteractGame(const std::any& param);

    // Touch loop.
    void Pick();
    void Drag();
    void Drop();

    // The saved keys one drop changes: written together by SaveDrop once the board holds the
    // drop's result, whatever its animation still shows.
    struct DropWrites {
        struct Cell {
            Vector2Int at;
            int level;
        };
        std::vector<Cell> statics;        // "ItemStatic" keys
        std::optional<Cell> moving;       // an "ItemMoving" key, with the slot count
    };
    // Inside the flight line's drop rectangle, free slot or not.
    bool OverFlightLine(Vector3 p) const;
    DropFacts GatherDrop(const NodeComponent& node, const NodeComponent* target) const;
    void CarryOut(DropOutcome outcome, NodeComponent& node, NodeComponent* target, DropWrites& writes);
    // The one place a drop (or a tap that calls a copy home) writes the store: the keys of one
    // gesture, which must agree, go out together here.
    void SaveDrop(const DropWrites& writes);
    void MergeInto(NodeComponent& node, NodeComponent& target, DropWrites& writes);
    void SwapWith(NodeComponent& node, NodeComponent& target, DropWrites& writes);
    void MoveTo(NodeComponent& node, DropWrites& writes);
    void Discard(NodeComponent& node, DropWrites& writes);
    bool Launch(NodeComponent& node, DropWrites& writes);
    void MoveBack(NodeComponent& node);
    // Empties a cell in memory and lists it free; the drop saves it.
    void Vacate(Vector2Int cell, DropWrites& writes);
    void MergeDecision();
    void FinishMerge(int levelStep, bool mayOfferReward);
    void SetUnlockHighItem(int level);

    void DropBox(const ItemNodeData* record, std::optional<BoxEnums::BoxId> icon, bool isShopBox);
    void ReturnToPool(NodeComponent& node);
    bool IsInUse(int xColumn, int yRow) const;
    bool IsInGrid(int xColumn, int yRow) const;
    INodeGrid* GridAt(int xColumn, int yRow) const;
    const ItemNodeData* RecordOfLevel(int level) const;
    void ReadProfit(double& value, int& unit) const;
    void PlaySound(AudioEnums::SoundId soundId) const;
    // The pointer's world position on the board's plane (z = 0).
    Vector3 FlatTouch() const;
    void ReportHowToPlay() const;
};

}  // namespace pelorin
