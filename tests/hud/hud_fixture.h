/*
 * Builds a small main scene in code, so that HUD and board tests run on known numbers without the
 * real scene. The constructor fills the unit, level and plane tables; BuildScene then creates the
 * managers, the pools, the HUD and, if asked, the board, and hands them pointers to those tables.
 * Saved state such as preferences has to be set between the two, because the scene picks it up as
 * it starts. Tests then drive the scene through world_ and read results from the component
 * pointers kept here.
 */
#pragma once
// The main scene's HUD with what it reaches: the event bus, the clock, the application manager
// with a small level table, the pools of boxes, planes and reward icons, a 4 x 3 board, earning,
// and the reward effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/box_behaviour.h"
#include "board/base_plane_component.h"
#include "board/game_manager.h"
#include "core/records/item_node_group_data.h"
#include "core/records/level_data.h"
#include "board/node_grid_component.h"
#include "core/action_event_dispatcher.h"
#include "core/time_manager.h"
#include "flight/earning_manager.h"
#include "hud/game_action_manager.h"
#include "hud/ui_game_manager.h"
#include "shell/application_manager.h"
#include "persistence/player_data.h"
#include "core/unit.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "pools_audio/pool_manager.h"
#include "pools_audio/pool_register.h"
#include "testkit/test_world.h"

namespace pelorin::testing {

// Base for HUD and board tests. The constructor creates no scene, so a derived test must call
// BuildScene before it touches the component pointers.
class HudFixture : public ::testing::Test {
protected:
    using PoolId = PoolEnums::PoolId;

    HudFixture() {
        units_._UnitProperties = {{0, "K"}, {1, "M"}};
        // Level 1: 4 cells, 2 slots; level 2: 8 cells, 3 slots; level 3 is the last.
        levels_._LevelProperties = {{1, 100, 4, 2}, {2, 200, 8, 3}, {3, 0, 10, 3}};
        // Round numbers keep expected values easy to work out: profit per second equals the level
        // and a lap takes 4 seconds, so a level 2 plane earns 2 x 4 = 8 per lap.
        for (int level = 1; level <= 5; ++level) {
            ItemNodeData d;
            d.Level = level;
            d.PerCircleTime = 4;
            d.ProfitPerSec = static_cast<float>(level);
            d.Exp = level * 10;
            planes_._ItemNodeDatas.push_back(d);
        }
    }

    // Builds the scene; tests set the player's state before.
    void BuildScene(bool withBoard = true) {
        world_.EnsureCamera();
        // The whole scene is put together inside one Build callback, with the tables and
        // references assigned right after each component is added. A new component that needs a
        // reference should get it in here too.
        world_.GetEngine().Build([&] {
            SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher>();
            SceneObject::Create("Clock")->AddComponent<TimeManager>();
            app_ = &SceneObject::Create("App")->AddComponent<ApplicationManager>();
            // These are pointers to the fixture's own tables, not copies, so a test that edits a
            // table changes what the manager sees.
            app_->_Unit = &units_;
            app_->_LevelData = &levels_;
            app_->_ItemNodeGroupData = &planes_;
            SceneObject::Create("Pools")->AddComponent<PoolManager>();
            auto& pools = SceneObject::Create("PoolRegister")->AddComponent<PoolRegister>();
            pools.poolData = {{PoolId::BaseItemBox, BoxTemplate(), 4, true},
                              {PoolId::BaseItemGrid, PlaneTemplate(), 4, true},
                              {PoolId::FxItem_Diamond, Plain("Diamond"), 10, false},
                              {PoolId::FxItem_Coins, Plain("Coin"), 10, true},
                              {PoolId::FxExplose_Firework, Plain("Firework"), 10, true}};
            earning_ = &SceneObject::Create("Earning")->AddComponent<EarningManager>();
            effects_ = &SceneObject::Create("Effects")->AddComponent<GameActionManager>();
            BuildHud();
            // Without the board, board_ stays null, and BoxesOnBoard must not be called.
            if (withBoard) BuildBoard();
        });
    }

    // A template is a name and a function that fills a new root object. This one adds just a
    // sprite, which is enough for effects whose look is not tested.
    static Template Plain(const std::string& name) {
        return {name, [](SceneObject& root) { root.AddComponent<SpriteRenderer>(); }};
    }
    static Template BoxTemplate() {
        return {"Box", [](SceneObject& root) {
                    auto& box = root.AddComponent<BoxBehaviour>();
                    // The pool id is what tells a box from a plane on the board; BoxesOnBoard
                    // counts by it.
                    box._PoolId = PoolId::BaseItemBox;
                    box._SpriteBox = &root.AddComponent<SpriteRenderer>();
                }};
    }
    static Template PlaneTemplate() {
        return {"Plane", [](SceneObject& root) {
                    auto& plane = root.AddComponent<BasePlaneComponent>();
                    plane._PoolId = PoolId::BaseItemGrid;
                    plane._RendererItem = &root.AddComponent<SpriteRenderer>();
                }};
    }
    static Template CellTemplate() {
        return {"Cell", [](SceneObject& root) {
                    auto& cell = root.AddComponent<NodeGridComponent>();
                    // The icon and the two marker objects are children of the cell, so they move
                    // with it when the board places it.
                    cell._SpriteRendererIcon = &SceneObject::Create("Icon", &root)->AddComponent<SpriteRenderer>();
                    cell._TransformIconBack = SceneObject::Create("Away", &root);
                    cell._TransformOutlineSelect = SceneObject::Create("Outline", &root);
                }};
    }

    void BuildHud() {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        // A null parent means the canvas itself. The RectTransform is made before the Text is
        // added, so the text has a rectangle on the canvas from the start.
        auto text = [&](const std::string& name, SceneObject* parent) {
            SceneObject* o = SceneObject::Create(name, parent ? parent : canvas);
            RectTransform::Of(*o);
            return &o->AddComponent<Text>();
        };
        auto image = [&](const std::string& name) {
            SceneObject* o = SceneObject::Create(name, canvas);
            RectTransform::Of(*o);
            auto& i = o->AddComponent<Image>();
            // The bars show progress by how much of their width is filled, so the fill direction
            // is set here for both.
            i.fillMethod = ImageFill::Horizontal;
            return &i;
        };
        // The hubs come first because some of the texts below are created as their children.
        SceneObject* hubCoin = SceneObject::Create("HubCoin", canvas);
        SceneObject* hubLevel = SceneObject::Create("HubLevel", canvas);
        // This root is outside the canvas: the coin and profit texts on the board are WorldText,
        // placed in the scene and not on the screen.
        SceneObject* board = SceneObject::Create("BoardTexts");
        hud_ = &SceneObject::Create("Hud")->AddComponent<UIGameManager>();
        hud_->_TextDiamonds = text("Diamonds", nullptr);
        // Diamonds and coca have no separate hub object here; the text's own object serves as the
        // hub.
        hud_->_TransformHubDiamonds = &hud_->_TextDiamonds->GetObject();
        hud_->_TextCoca = text("Coca", nullptr);
        hud_->_TransformHubCoca = &hud_->_TextCoca->GetObject();
        hud_->_TextLevel = text("Level", hubLevel);
        hud_->_TextCoinsHub = text("CoinsHub", hubCoin);
        hud_->_TextExp = text("Exp", hubLevel);
        hud_->_Text_Challenge = text("ChallengeCaption", nullptr);
        hud_->text_challengeLv = text("ChallengeLevel", nullptr);
        hud_->_TextCoins = &SceneObject::Create("Coins", board)->AddComponent<WorldText>();
        hud_->_TextProfitPerSec = &SceneObject::Create("Profit", board)->AddComponent<WorldText>();
        hud_->_ImageProcessTimeGetReward = image("RewardBar");
        hud_->_LevelProcess = image("ExpBar");
        hud_->_TransformHubCoin = hubCoin;
        hud_->_TransformHubLevel = hubLevel;
        hud_->ChallengeBtn = SceneObject::Create("ChallengeButton", canvas);
        // Starts hidden, so a test that finds it active knows that something switched it on.
        hud_->ChallengeBtn->SetActive(false);
    }

    void BuildBoard() {
        SceneObject* centre = SceneObject::Create("Board");
        SceneObject* line = SceneObject::Create("FlightLine");
        // The flight line lies below the board at y = -4 and the end line above it at y = 4. Tests
        // drag planes to the first and expect coin texts at the second, so moving either breaks
        // their coordinates.
        line->GetTransform().SetPosition({0, -4, 0});
        SceneObject* endLine = SceneObject::Create("EndLine");
        endLine->GetTransform().SetPosition({0, 4, 0});
        board_ = &SceneObject::Create("GameManager")->AddComponent<GameManager>();
        board_->_TransformNode = CellTemplate();
        board_->_TransformStartPosition = centre;
        // Upper limits, 4 x 3 = 12 cells. The level table opens fewer at the start: level 1 has 4
        // cells.
        board_->_MaxColumn = 4;
        board_->_MaxRow = 3;
        board_->_WidthOffset = 1;
        board_->_HeightOffset = 1;
        board_->_DistanceOffset = 0.2f;
        board_->_ItemNodeGroupData = &planes_;
        board_->_LevelData = &levels_;
        board_->_TransformLine = line;
        board_->_TransformEndLine = endLine;
        board_->_SpriteBaseActive = "slot_on";
        board_->_SpriteBaseDeActive = "slot_off";
        board_->_OffsetHeightSpriteBaseActive = 0.3f;
        board_->_OffsetDistanceEachBase = 0.1f;
        board_->_WidthLine = 4;
        board_->_HeightLine = 1;
    }

    // Walks the board's current size, not its maximum, and skips empty cells and planes. It needs
    // a scene built with the board.
    int BoxesOnBoard() const {
        int boxes = 0;
        for (int x = 0; x < board_->_Column; ++x)
            for (int y = 0; y < board_->_Row; ++y)
                if (NodeComponent* n = board_->GetNodeInGrid(x, y); n && n->GetPoolId() == PoolId::BaseItemBox)
                    ++boxes;
        return boxes;
    }

    TestWorld world_;
    Unit units_;
    LevelData levels_;
    ItemNodeGroupData planes_;
    // Null until BuildScene runs. The objects belong to the scene and the fixture never deletes
    // them.
    ApplicationManager* app_ = nullptr;
    EarningManager* earning_ = nullptr;
    GameActionManager* effects_ = nullptr;
    UIGameManager* hud_ = nullptr;
    GameManager* board_ = nullptr;
};

}  // namespace pelorin::testing
