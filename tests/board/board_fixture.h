/*
 * BoardFixture sets up a playable board for tests and lets them drive it and read back what
 * happened. Its constructor fills the record tables, sets the static game values and registers a
 * scene builder, but no scene object exists until Start loads the scene. Saved cells, and changes
 * to the records that the board's start must see, therefore go in before Start, and Board, Cell
 * and the grid readers are used after it. Tests then drag, tap or run an action inside a frame,
 * and compare three sources: the live grid, the saved cells in PlayerData, and the calls recorded
 * by the fakes and the audio output.
 */
#pragma once
// A small main scene around the board: cells of 1 x 1 with a gap of 0.2 centred on the origin, a
// trash above the grid, the flight line below it, pools for planes, boxes and flying copies, a
// recording sound manager and stand-ins for the flight side and the HUD. Planes are given as saved
// cells before the start, so they arrive through the board's own restore.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/base_plane_component.h"
#include "board/box_behaviour.h"
#include "core/records/box_data.h"
#include "board/game_manager.h"
#include "board/i_base_plane_moving.h"
#include "board/i_board_hud.h"
#include "board/i_earning_profit.h"
#include "board/i_reward_effects.h"
#include "core/records/item_node_group_data.h"
#include "core/records/item_node_image.h"
#include "core/records/level_data.h"
#include "board/node_grid_component.h"
#include "core/action_event_dispatcher.h"
#include "core/game_config.h"
#include "core/records/equipment_image.h"
#include "persistence/tutorial_manager_extension.h"
#include "persistence/player_data.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "pools_audio/pool_extension.h"
#include "pools_audio/pool_manager.h"
#include "pools_audio/pool_register.h"
#include "pools_audio/sound_manager.h"
#include "pools_audio/sound_register.h"
#include "testkit/test_world.h"

namespace pelorin::testing {

// A flying copy that records what the board asks of it.
class FakePlaneMoving : public Component, public IBasePlaneMoving {
public:
    const ItemNodeData* data = nullptr;
    std::string sprite;
    bool flying = false;
    // Keeps -100 until the first Register, so a copy that was never sent along the line can be
    // told from one registered at index 0.
    int indexPoint = -100;
    // Counts up and is not reset by UnRegister, so a second registration of the same copy shows as
    // 2.
    int registrations = 0;

    void SetItemData(const ItemNodeData* itemNodeData, const std::string& spriteIcon) override {
        data = itemNodeData;
        sprite = spriteIcon;
    }
    void Register(int index) override {
        flying = true;
        indexPoint = index;
        ++registrations;
    }
    // Clears only the flag. The data, sprite and index of the last flight stay readable, so check
    // flying before taking them as current.
    void UnRegister() override { flying = false; }
    // The qualified call reaches the component's own transform; an unqualified one would call this
    // override again without end.
    Transform& GetTransform() const override { return Component::GetTransform(); }
    // Uses the pool id under which BuildScene registers CopyTemplate, so the copy goes back to the
    // pool it came from.
    void ReturnToPools() override { PoolExtension::SetPool(PoolEnums::PoolId::BaseItemMoving, &GetObject()); }
};

// The HUD and the reward effects, recording the experience and fly-ins the board asks for.
class FakeHud : public Component, public IBoardHud, public IRewardEffects {
public:
    static constexpr Vector3 ExpPosition{-3, 6, 0};
    static constexpr Vector3 DiamondPosition{3, 6, 0};
    std::vector<int> exp;
    std::vector<int> diamondFlights;
    int challengeLabels = 0;

    Vector3 GetPositionHubExp() override { return ExpPosition; }
    Vector3 GetPositionHubDiamonds() override { return DiamondPosition; }
    void HideChallengeBtn() override { ++challengeLabels; }
    void SetExp(int e) override { exp.push_back(e); }
    void InstanceFxFireWork(Vector3) override {}
    // Runs the callback before returning, so whatever the board does after a fly-in has happened
    // by the end of the same call, with no frames to wait for. An empty callback is skipped.
    void InstanceFxDiamonds(Vector3, Vector3, int quantity, std::function<void()> done) override {
        diamondFlights.push_back(quantity);
        if (done) done();
    }
};

// Returns fixed numbers that BuildScene copies from the options, so a test knows the income the
// board reads.
class FakeEarning : public Component, public IEarningProfit {
public:
    double profit = 0;
    int unit = 0;
    double ProfitPerSec() const override { return profit; }
    int ProfitUnit() const override { return unit; }
};

// The player level is used in the fixture's constructor; the other options are read when the scene
// is built.
struct BoardOptions {
    int maxColumn = 4;
    int maxRow = 5;
    int playerLevel = 1;
    bool flyingCopies = true;  // the flying-plane pool can hand out copies
    bool hud = true;           // a HUD and reward effects are in the scene
    double profitPerSec = -1;  // from 0 on: an earning manager with this profit
    // Has an effect only when profitPerSec is 0 or more, as no earning component is created
    // otherwise.
    int profitUnit = 0;
};

// Runs a function once from a frame's updates, as a button handler would.
class RunInFrame : public Component {
public:
    std::function<void()> action;
    void Update() override {
        // The exchange empties the field before the call, so the function runs once however many
        // updates follow, and a new action set from inside it is kept for a later update.
        if (auto run = std::exchange(action, nullptr)) run();
    }
};

// Positions that went through the screen and back agree to rounding.
inline ::testing::AssertionResult Near(Vector3 a, Vector3 b, float eps = 1e-4f) {
    // Each axis is compared on its own and the limit counts as near: with the default, 0.00005 off
    // passes and 0.001 off fails. A NaN coordinate makes its comparison false and so fails.
    if (std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps && std::abs(a.z - b.z) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

// The tutorial callbacks and the scene builder hold this fixture's address, and scene objects
// point at its record members, so it has to stay in place and must not be copied or moved while in
// use.
class BoardFixture {
public:
    // BuildScene gives the board the same three values that Cell calculates with, so changing one
    // here changes both. Neighbouring centres lie W + D = 1.2 apart.
    static constexpr float W = 1.0f, H = 1.0f, D = 0.2f;
    static constexpr int MaxPlaneLevel = 5;
    // On a board of four columns this x is the centre of the last one: 1.2 * (3 - 1.5) = 1.8.
    static constexpr Vector3 TrashPosition{1.8f, 3.0f, 0};
    static constexpr Vector3 LinePosition{0, -4.5f, 0};
    static constexpr Vector3 EndLinePosition{0, 4.5f, 0};

    using Options = BoardOptions;

    explicit BoardFixture(Options options = {}) : options_(options) {
        // output_ borrows the recorder from the world's audio system; SoundCount later reads its
        // calls.
        output_ = &world_.GetEngine().System<AudioSystem>().UseOutput<RecordingAudioOutput>();
        // Gives every level distinct values and one sprite name per image set, so a test can tell
        // both the level and the set from a name. Level 3 has Exp 30, profit 3 and the sprites
        // plane_3, icon_3 and moving_3.
        for (int level = 1; level <= MaxPlaneLevel; ++level) {
            ItemNodeData record;
            record.Name = "Plane " + std::to_string(level);
            record.Level = level;
            record.Exp = level * 10;
            record.PerCircleTime = 10;
            record.ProfitPerSec = static_cast<float>(level);
            planes_._ItemNodeDatas.push_back(record);
            boardImages_._Item.push_back({level, "plane_" + std::to_string(level)});
            iconImages_._Item.push_back({level, "icon_" + std::to_string(level)});
            movingImages_._Item.push_back({level, "moving_" + std::to_string(level)});
        }
        // Level 1: a 4 x 3 board with 10 cells in use and 2 slots; level 2 adds two cells and a slot.
        levels_._LevelProperties = {{1, 100, 10, 2}, {2, 200, 12, 3}, {6, 600, 12, 3}};
        boxes_._BoxProperties = {{BoxEnums::BoxId::RandomBox, "box_random"},
                                 {BoxEnums::BoxId::RewardBox, "box_reward"},
                                 {BoxEnums::BoxId::ShopBox, "box_shop"}};
        equipment_._Equipment = {{EquipmentEnums::AbilityId::IncreaseEarnCoins, 1, "", Color(1, 0.5f, 0.25f, 1)}};
        // Static fields outlive a fixture, so these are written in every constructor and a value
        // left by an earlier test does not carry over.
        GameConfig::_MaxLevelItem = MaxPlaneLevel;
        PlayerData::Level = options.playerLevel;
        tutorial_ = TutorialManagerExtension::Entry::Install(
            {.PostCompletedTutorial =
                 [this](TutorialEnums::TutorialId id) {
                     // Other tutorial ids are let through without being counted.
                     if (id == TutorialEnums::TutorialId::HowToPlayGame) ++tutorialReports;
                 },
             .PostTapAnyWhere = [this] { ++boardTouches; }});
        world_.GetEngine().Scenes().Register("Scene-Dev", [this] { BuildScene(); });
    }

    TestWorld& World() { return world_; }
    // Dereferences the instance without a check, so call it only once Start has created the
    // GameManager.
    GameManager& Board() { return *GameManager::Instance.Get(); }
    // Gives the table the scene points at, not a copy, so edits reach the board's own record
    // pointer.
    LevelData& Levels() { return levels_; }
    ItemNodeGroupData& Planes() { return planes_; }

    // Saved cells, read by the board when it starts.
    void SaveStatic(int x, int y, int level) { PlayerData::SaveItemStatic(level, x, y); }
    // The store takes the level first and then the cell, the reverse of the order used here.
    void SaveMoving(int x, int y, int level) { PlayerData::SaveItemMoving(level, x, y); }
    // Reads the store, not the grid. The two can differ: after PendingMerge cell (1, 0) is saved
    // as level 2 while LevelAt(1, 0) reads the plane still standing there.
    int SavedStatic(int x, int y) { return PlayerData::LoadLevelItemStatic(x, y); }
    int SavedMoving(int x, int y) { return PlayerData::LoadItemMoving(x, y); }

    // Loads the scene and runs the board's start step.
    void Start() {
        world_.GetEngine().Scenes().LoadScene("Scene-Dev");
        world_.Step();
    }

    // The centre of a cell, worked out independently of the board.
    Vector3 Cell(int x, int y) const {
        const GameManager& b = *GameManager::Instance.Get();
        // Row 0 is at the top, hence the minus sign. With 4 columns and 3 rows, cell (0, 0) is at
        // x = 1.2 * (0 - 1.5) = -1.8 and y = -1.2 * (0 - 1) = 1.2. The board's current size is
        // used, so ask again after the board has grown.
        return {(W + D) * (x - (b._Column - 1) * 0.5f), -(H + D) * (y - (b._Row - 1) * 0.5f), 0};
    }
    NodeComponent* At(int x, int y) { return Board().GetNodeInGrid(x, y); }
    int LevelAt(int x, int y) {
        NodeComponent* n = At(x, y);
        // An empty cell reads as -1, which no plane level made here uses.
        return n ? n->GetLevel() : -1;
    }
    // Null means either an empty cell or a node that is not a plane, such as a box.
    BasePlaneComponent* PlaneAt(int x, int y) { return dynamic_cast<BasePlaneComponent*>(At(x, y)); }
    NodeGridComponent* GridAt(int x, int y) {
        // This is the background cell, not the node lying on it. The column comes first and there
        // is no bounds check.
        return dynamic_cast<NodeGridComponent*>(Board()._GridNode[x][y].Get());
    }
    bool IsListedFree(int x, int y) {
        const GameManager& b = Board();
        // The two lists are parallel: entry i of both together names one cell. With columns {0, 2}
        // and rows {1, 3}, (0, 1) and (2, 3) are free but (0, 3) is not.
        for (std::size_t i = 0; i < b._FreeIndexXColumn.size(); ++i)
            if (b._FreeIndexXColumn[i] == x && b._FreeIndexYColumn[i] == y) return true;
        return false;
    }

    // Two level-1 planes in (0, 0) and (1, 0), left as a drop of the first onto the second leaves
    // them while the merge animates: the first cell emptied, the store holding the next level.
    void PendingMerge() {
        GameManager& b = Board();
        for (int x : {0, 1}) {
            if (NodeComponent* old = At(x, 0)) {
                // Whatever already lies in the cell goes back to its own pool and leaves the grid
                // first, so the new plane does not share the cell with it.
                PoolExtension::SetPool(old->GetPoolId(), &old->GetObject());
                b.SetNodeInGrid(x, 0, nullptr);
            }
            b.SetBaseItemGrid(planes_.GetDataItemWithLevel(1), x, 0);
        }
        // Both planes must be looked up before (0, 0) is emptied below, since At(0, 0) gives null
        // from then on. The dragged plane then stays reachable through this field alone, not
        // through the grid.
        b._NodeComponentInDrag = At(0, 0);
        b._NodeComponentMerge = At(1, 0);
        b.SetNodeInGrid(0, 0, nullptr);
        SaveStatic(1, 0, 2);
    }

    // A drag as the player makes it, then time for the board's animations.
    void DragAndSettle(Vector3 from, Vector3 to) {
        world_.Drag(from, to);
        world_.StepSeconds(1.0);
    }
    // Runs `action` inside the next frame (scene changes it asks for happen at the frame's end).
    void InFrame(std::function<void()> action) {
        SceneObject* o = SceneObject::Create("RunInFrame");
        // The action may load a scene. The helper has to survive that, as it is destroyed by hand
        // after the step.
        o->GetEngine().DontDestroyOnLoad(o);
        o->AddComponent<RunInFrame>().action = std::move(action);
        world_.Step();
        Destroy(o);
    }
    void TapAndSettle(Vector3 at) {
        world_.Tap(at);
        world_.StepSeconds(1.0);
    }

    int SoundCount(const std::string& clip) const {
        // Counts one-shot plays since the fixture was made, by the clip names mapped in
        // BuildScene, such as merge_completed. Nothing here clears the list, so compare the counts
        // before and after an action.
        return static_cast<int>(std::count_if(output_->calls.begin(), output_->calls.end(), [&](const auto& c) {
            return c.kind == RecordingAudioOutput::Kind::PlayOneShot && c.clip == clip;
        }));
    }
    // Copies in use (taken from their pool) that fly.
    std::vector<FakePlaneMoving*> FlyingCopies() {
        std::vector<FakePlaneMoving*> out;
        // Copies waiting in the pool may be found as well, so the flag decides which ones count.
        for (auto* c : world_.GetEngine().FindObjectsOfType<FakePlaneMoving>())
            if (c->flying) out.push_back(c);
        return out;
    }
    FakeHud* Hud() { return world_.GetEngine().FindObjectOfType<FakeHud>(); }

    int tutorialReports = 0;
    int boardTouches = 0;

private:
    // Runs when the scene loads. The GameManager comes last because it is given pointers to the
    // line, text and trash created before it.
    void BuildScene() {
        SceneObject* cameraObject = SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<Camera>().orthographicSize = 6.4f;

        SceneObject::Create("ActionEventDispatcher")->AddComponent<ActionEventDispatcher>();
        SceneObject::Create("PoolManager")->AddComponent<PoolManager>();
        auto& sounds = SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
        (void)sounds;
        auto& clips = SceneObject::Create("SoundRegister")->AddComponent<SoundRegister>();
        clips.soundItems = {{AudioEnums::SoundId::Backward, "backward"},
                            {AudioEnums::SoundId::BoxOpen, "box_open"},
                            {AudioEnums::SoundId::MergeCompleted, "merge_completed"},
                            {AudioEnums::SoundId::Stars, "stars"}};
        if (options_.hud) SceneObject::Create("HUD")->AddComponent<FakeHud>();
        // A profit of 0 still creates the component, so a manager that earns nothing and a scene
        // with no manager are separate cases.
        if (options_.profitPerSec >= 0) {
            auto& earning = SceneObject::Create("Earning")->AddComponent<FakeEarning>();
            earning.profit = options_.profitPerSec;
            earning.unit = options_.profitUnit;
        }

        auto& pools = SceneObject::Create("PoolRegister")->AddComponent<PoolRegister>();
        // The plane and box ids here match the _PoolId their templates set, which is what lets a
        // node be returned through GetPoolId, as PendingMerge does.
        pools.poolData.push_back({PoolEnums::PoolId::BaseItemGrid, PlaneTemplate(), 4, true});
        pools.poolData.push_back({PoolEnums::PoolId::BaseItemBox, BoxTemplate(), 2, true});
        // With flyingCopies off the pool is still registered, but with a count of 0 and the flag
        // false, so the board meets a known pool that has nothing to give.
        pools.poolData.push_back({PoolEnums::PoolId::BaseItemMoving, CopyTemplate(), options_.flyingCopies ? 2 : 0,
                                  options_.flyingCopies});
        pools.poolData.push_back({PoolEnums::PoolId::FxStarExp, Template{"Stars", [](SceneObject&) {}}, 1, true});

        SceneObject* board = SceneObject::Create("Board");
        SceneObject* line = SceneObject::Create("FlightLine");
        line->GetTransform().SetPosition(LinePosition);
        SceneObject* endLine = SceneObject::Create("EndLine");
        endLine->GetTransform().SetPosition(EndLinePosition);
        auto& text = SceneObject::Create("SlotText", line)->AddComponent<WorldText>();
        SceneObject* trashObject = SceneObject::Create("Trash");
        trashObject->GetTransform().SetPosition(TrashPosition);
        auto& trash = trashObject->AddComponent<NodeComponent>();
        // The trash is a plain node marked by this id; no pool is registered for it.
        trash._PoolId = PoolEnums::PoolId::Trash;

        auto& g = SceneObject::Create("GameManager")->AddComponent<GameManager>();
        g._TransformNode = CellTemplate();
        g._TransformStartPosition = board;
        g._MaxColumn = options_.maxColumn;
        g._MaxRow = options_.maxRow;
        g._DistanceOffset = D;
        g._WidthOffset = W;
        g._HeightOffset = H;
        // The manager gets the address of the fixture's own records, so changes made through
        // Planes() are seen without building the scene again.
        g._ItemNodeGroupData = &planes_;
        g._BaseMovingItemImage = &movingImages_;
        g._TransformLine = line;
        g._TransformEndLine = endLine;
        g._SpriteBaseActive = "slot_on";
        g._SpriteBaseDeActive = "slot_off";
        g._TextBaseActive = &text;
        g._OffsetHeightSpriteBaseActive = 0.5f;
        g._OffsetDistanceEachBase = 0.1f;
        g._HeightLine = 1.0f;
        g._WidthLine = 4.0f;
        g._EquipmentImage = &equipment_;
        g._LevelData = &levels_;
        g._trashNode = &trash;
    }

    Template CellTemplate() {
        return {"Cell", [this](SceneObject& root) {
                    auto& icon = SceneObject::Create("Icon", &root)->AddComponent<SpriteRenderer>();
                    auto& cell = root.AddComponent<NodeGridComponent>();
                    cell._ItemNodeImage = &iconImages_;
                    cell._SpriteRendererIcon = &icon;
                    cell._TransformIconBack = SceneObject::Create("Back", &root);
                    cell._TransformOutlineSelect = SceneObject::Create("Outline", &root);
                    // Starts hidden, so an active outline in a test means the board switched it
                    // on.
                    cell._TransformOutlineSelect->SetActive(false);
                }};
    }
    Template PlaneTemplate() {
        return {"Plane", [this](SceneObject& root) {
                    auto& renderer = root.AddComponent<SpriteRenderer>();
                    auto& plane = root.AddComponent<BasePlaneComponent>();
                    plane._PoolId = PoolEnums::PoolId::BaseItemGrid;
                    plane._ItemNodeImage = &boardImages_;
                    plane._RendererItem = &renderer;
                }};
    }
    Template BoxTemplate() {
        return {"Box", [this](SceneObject& root) {
                    auto& renderer = root.AddComponent<SpriteRenderer>();
                    auto& box = root.AddComponent<BoxBehaviour>();
                    box._PoolId = PoolEnums::PoolId::BaseItemBox;
                    box._SpriteBox = &renderer;
                    box._BoxData = &boxes_;
                }};
    }
    // Static because a flying copy needs none of the fixture's records, unlike the other
    // templates.
    static Template CopyTemplate() {
        return {"FlyingPlane", [](SceneObject& root) { root.AddComponent<FakePlaneMoving>(); }};
    }

    // The records outlive the world, whose objects point at them until the end.
    Options options_;
    ItemNodeGroupData planes_;
    ItemNodeImage boardImages_, iconImages_, movingImages_;
    LevelData levels_;
    BoxData boxes_;
    EquipmentImage equipment_;
    // Members are destroyed in reverse order, so standing below the records makes the world go
    // first. Keep new records above this line.
    TestWorld world_;
    RecordingAudioOutput* output_ = nullptr;
    // Declared last and so destroyed first, while the world and the records still exist.
    EntryToken tutorial_;  // the tutorial stand-in, counting into the fields above
};

}  // namespace pelorin::testing
