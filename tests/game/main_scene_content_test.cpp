// What the main scene is made of: every picture and clip it names exists, every pool it uses is
// filled with the right objects, and its layout works for a finger on the largest board.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "board/base_plane_component.h"
#include "board/box_behaviour.h"
#include "board/game_manager.h"
#include "core/records/item_node_group_data.h"
#include "board/node_component.h"
#include "flight/base_plane_moving.h"
#include "flight/fx_coin.h"
#include "flight/game_moving_manager.h"
#include "game/game_world.h"
#include "persistence/player_data.h"
#include "platform/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "pools_audio/pool_component.h"
#include "pools_audio/pool_extension.h"
#include "pools_audio/sound_manager.h"
#include "headless/bot_player.h"
#include "core/records/game_catalogue.h"
#include "flight/upright_badge.h"

namespace pelorin {
namespace {

using testing::GameWorld;
using PoolId = PoolEnums::PoolId;

constexpr float kHalfWidth = 3.6f, kHalfHeight = 6.4f;

bool OnScreen(Vector3 p) { return p.x >= -kHalfWidth && p.x <= kHalfWidth && p.y >= -kHalfHeight && p.y <= kHalfHeight; }

// Every picture shown now exists in the art folder and stands on the screen.
void ExpectVisibleThingsMakeSense(Engine& engine, const std::string& when) {
    SCOPED_TRACE(when);
    engine.PrepareToDraw();  // as the frame would be drawn now
    const Resources& resources = engine.GetServices().resources;
    auto exists = [&](const std::string& sprite) { return !sprite.empty() && resources.Exists("art/" + sprite + ".svg"); };
    const Rect screen{0, 0, 720, 1280};
    for (const auto& object : engine.Objects()) {
        if (object->IsDestroyed()) continue;
        // Idle pooled objects and hidden markers too: whatever they name must be there.
        if (!object->ActiveInHierarchy()) {
            for (auto* sprite : object->GetComponents<SpriteRenderer>())
                EXPECT_TRUE(sprite->sprite.empty() || exists(sprite->sprite)) << object->Name() << ": " << sprite->sprite;
            continue;
        }
        const Vector3 at = object->GetTransform().Position();
        if (const auto* sprite = object->GetComponent<SpriteRenderer>(); sprite && sprite->Enabled()) {
            EXPECT_TRUE(exists(sprite->sprite)) << object->Name() << " shows \"" << sprite->sprite << "\"";
            // A flying plane may start its fall or its flight a little off screen.
            if (!object->GetComponentInParent<BoxBehaviour>()) {
                EXPECT_TRUE(OnScreen(at)) << object->Name() << " at " << at.x << ", " << at.y;
            }
        }
        if (const auto* text = object->GetComponent<WorldText>(); text && text->Enabled()) {
            EXPECT_TRUE(OnScreen(at)) << object->Name() << " at " << at.x << ", " << at.y;
        }
        if (const auto* image = object->GetComponent<Image>(); image && image->Enabled()) {
            EXPECT_TRUE(exists(image->sprite)) << object->Name() << " shows \"" << image->sprite << "\"";
            Rect r = image->GetRectTransform()->ScreenRect();
            EXPECT_TRUE(screen.Contains({r.x, r.y}) && screen.Contains({r.x + r.width, r.y + r.height}))
                << object->Name() << " at " << r.x << ", " << r.y << " size " << r.width << " x " << r.height;
        }
    }
}

TEST(MainSceneContent, PicturesAndClipsExistWhilePlaying) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    BotPlayer::Create(game.World().GetEngine());
    game.OpenMainScene();
    Engine& engine = game.World().GetEngine();
    ExpectVisibleThingsMakeSense(engine, "at start");
    // Boxes, merges, flights, coins and fireworks: every effect shows up at some point.
    for (int second = 1; second <= 40; ++second) {
        game.World().Step(60);
        if (second % 5 == 0) ExpectVisibleThingsMakeSense(engine, "after " + std::to_string(second) + " s of play");
    }

    const Resources& resources = engine.GetServices().resources;
    const SoundManager& sound = *SoundManager::Instance.Get();
    for (int id = 1; id <= static_cast<int>(AudioEnums::SoundId::LuckyRewardAppear); ++id) {
        auto it = sound._SoundDictionary.find(id);
        ASSERT_NE(it, sound._SoundDictionary.end()) << "no clip for sound " << id;
        for (const std::string& clip : it->second) EXPECT_TRUE(resources.Exists(clip + ".wav")) << clip;
    }
    for (int id : {1, 2}) {
        auto it = sound._MusicDictionary.find(id);
        ASSERT_NE(it, sound._MusicDictionary.end()) << "no clip for music " << id;
        for (const std::string& clip : it->second) EXPECT_TRUE(resources.Exists(clip + ".wav")) << clip;
    }
}

TEST(MainSceneContent, AFlyingPlaneTurnsWithTheTrackButItsLevelBadgeStaysUpright) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    PlayerData::SaveItemStatic(6, 0, 0);
    PlayerData::SaveItemMoving(6, 0, 0);
    game.OpenMainScene();
    std::vector<UprightBadge*> badges;
    for (UprightBadge* b : game.World().GetEngine().FindObjectsOfType<UprightBadge>())
        if (b->GetObject().ActiveInHierarchy()) badges.push_back(b);
    ASSERT_EQ(badges.size(), 1u);
    const UprightBadge& badge = *badges[0];
    const Transform& plane = badge._Plane->GetTransform();
    bool turnedRound = false;
    Engine& engine = game.World().GetEngine();
    for (int frame = 0; frame < 60 * 20; frame += 7) {
        game.World().Step(7);
        engine.PrepareToDraw();  // the badge is set right for the picture, as it is drawn
        EXPECT_EQ(badge._Renderer->sprite, "badge_06");
        // The plane faces down the right side of the track at some point; a 6 must not read 9.
        turnedRound = turnedRound || plane.Up().y < -0.9f;
        Vector3 up = badge.GetTransform().Up();
        EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "frame " << frame;
        Vector3 offset = badge.GetTransform().Position() - plane.Position();
        EXPECT_LT(offset.x, 0) << "the badge stays left of the plane";
        EXPECT_GT(offset.y, 0) << "and above it";
    }
    EXPECT_TRUE(turnedRound);

    // A pooled copy flies for another plane next time: its badge follows the level it is bound to.
    BasePlaneMoving& copy = *badge._Plane.Get();
    copy.SetItemData(GameCatalogue::GetTables().planes->GetDataItemWithLevel(3), "plane_fly_03");
    game.World().Step();
    engine.PrepareToDraw();
    EXPECT_EQ(badge._Renderer->sprite, "badge_03");
}

// The pool a pooled object goes back to, as its own components say.
PoolId HomePool(const SceneObject& o) {
    if (auto* n = o.GetComponent<NodeComponent>()) return n->_PoolId;
    if (auto* m = o.GetComponent<BasePlaneMoving>()) return m->_PoolId;
    if (auto* c = o.GetComponent<FXCoin>()) return c->_PoolId;
    if (auto* p = o.GetComponent<PoolComponent>()) return p->poolID;
    return PoolId::None;  // given back by whoever took it
}

TEST(MainSceneContent, EveryPoolGivesItsOwnObjects) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    game.OpenMainScene();
    struct Case {
        PoolId pool;
        bool (*kind)(const SceneObject&);
        bool returnsItself;
    };
    const Case cases[] = {
        {PoolId::BaseItemGrid, [](const SceneObject& o) { return o.GetComponent<BasePlaneComponent>() != nullptr; }, true},
        {PoolId::BaseItemBox, [](const SceneObject& o) { return o.GetComponent<BoxBehaviour>() != nullptr; }, true},
        {PoolId::BaseItemMoving, [](const SceneObject& o) { return o.GetComponent<BasePlaneMoving>() != nullptr; }, true},
        {PoolId::FxRaiseGold, [](const SceneObject& o) { return o.GetComponent<FXCoin>() != nullptr; }, true},
        {PoolId::FxExplose_Firework, [](const SceneObject& o) { return o.GetComponent<PoolComponent>() != nullptr; }, true},
        {PoolId::FxSunshine, [](const SceneObject& o) { return o.GetComponent<PoolComponent>() != nullptr; }, true},
        {PoolId::FxStarExp, [](const SceneObject& o) { return o.GetComponentInChildren<SpriteRenderer>(true) != nullptr; }, false},
        {PoolId::FxItem_Diamond, [](const SceneObject& o) { return o.GetComponentInChildren<SpriteRenderer>(true) != nullptr; }, false},
        {PoolId::FxItem_Coins, [](const SceneObject& o) { return o.GetComponentInChildren<SpriteRenderer>(true) != nullptr; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PoolEnums::GetPoolKey(c.pool));
        SceneObject* taken = PoolExtension::GetPool(c.pool, false);
        ASSERT_NE(taken, nullptr);
        EXPECT_FALSE(taken->ActiveSelf());
        EXPECT_TRUE(c.kind(*taken));
        EXPECT_EQ(HomePool(*taken), c.returnsItself ? c.pool : PoolId::None);
        PoolExtension::SetPool(c.pool, taken);
    }
}

TEST(MainSceneContent, LayoutOfTheLargestBoardSuitsAFinger) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    PlayerData::Level = 40;
    PlayerData::SaveLevel();
    game.OpenMainScene();
    GameManager& board = game.Board();
    ASSERT_EQ(board._Column, 4);
    ASSERT_EQ(board._Row, 4);
    ASSERT_EQ(board._MaxNodeActive, 16);
    ASSERT_EQ(board._MaxBaseActive, 8);
    auto indices = [&](Vector3 p) { return std::pair{board.GetIndexXWithPositionX(p.x), board.GetIndexYWithPositionY(p.y)}; };
    // The corners of a drawn picture, pulled in by a hair.
    auto corners = [](const SpriteRenderer& s) {
        Vector3 c = s.GetTransform().Position();
        float hw = s.size.x * 0.5f - 0.01f, hh = s.size.y * 0.5f - 0.01f;
        return std::array<Vector3, 4>{{{c.x - hw, c.y - hh, 0}, {c.x + hw, c.y - hh, 0}, {c.x + hw, c.y + hh, 0}, {c.x - hw, c.y + hh, 0}}};
    };

    // A finger anywhere on a drawn cell picks that cell, and every cell is on screen.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            SCOPED_TRACE("cell " + std::to_string(x) + ", " + std::to_string(y));
            const SpriteRenderer* base = board._GridNode[x][y]->GetObject().Find("Visual/Base")->GetComponent<SpriteRenderer>();
            for (Vector3 p : corners(*base)) {
                EXPECT_EQ(indices(p), std::pair(x, y));
                EXPECT_TRUE(OnScreen(p));
            }
        }
    // The drawn trash is the cell the board calls (3, -1).
    for (Vector3 p : corners(*board._trashNode->GetObject().GetComponent<SpriteRenderer>()))
        EXPECT_EQ(board.GetNodeInGrid(indices(p).first, indices(p).second), board._trashNode.Get());

    // The flight line's drop area lies off the grid, covers the runway and holds the slot markers.
    const Vector3 line = board._PositionLine;
    float hw = board._WidthLine * 0.5f - 0.01f, hh = board._HeightLine * 0.5f - 0.01f;
    for (Vector3 p : {Vector3{line.x - hw, line.y + hh, 0}, Vector3{line.x + hw, line.y + hh, 0}, Vector3{line.x, line.y + hh, 0}}) {
        auto [x, y] = indices(p);
        EXPECT_TRUE(board.IsOutOfGrid(x, y) && board.GetNodeInGrid(x, y) == nullptr) << p.x << ", " << p.y;
    }
    const auto* runway = game.World().GetEngine().FindByName("Runway")->GetComponent<SpriteRenderer>();
    EXPECT_TRUE(board.IsSetItemForMinerGold(runway->GetTransform().Position()));
    ASSERT_EQ(board._RendererBaseActive.size(), 8u);
    for (const auto& marker : board._RendererBaseActive) {
        Vector3 p = marker->GetTransform().Position();
        EXPECT_TRUE(board.IsSetItemForMinerGold(p)) << p.x << ", " << p.y;
        EXPECT_NEAR(p.y, line.y, 1e-4);
    }

    // Every lap ends on the end line; the track runs on screen and around the cells, never on them.
    const GameMovingManager& track = *GameMovingManager::Instance.Get();
    ASSERT_FALSE(track._PositionPath.empty());
    EXPECT_EQ(track._PositionPath.front(), board.GetPositionEndLine());
    for (Vector3 p : track._PositionPath) {
        EXPECT_TRUE(OnScreen(p));
        auto [x, y] = indices(p);
        EXPECT_TRUE(board.IsOutOfGrid(x, y)) << p.x << ", " << p.y;
    }

    // A press on a HUD button never picks up a plane (above column 3 lies the trash, which a
    // press does not pick).
    const Camera& camera = *Camera::Main();
    for (Button* button : game.World().GetEngine().FindObjectsOfType<Button>()) {
        Rect r = button->GetObject().GetComponent<RectTransform>()->ScreenRect();
        for (Vector2 s : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y}, Vector2{r.x, r.y + r.height},
                          Vector2{r.x + r.width, r.y + r.height}, r.Center()}) {
            auto [x, y] = indices(camera.ScreenToWorldPoint({s.x, s.y, 0}));
            EXPECT_TRUE(board.IsOutOfGrid(x, y)) << button->GetObject().Name();
            const NodeComponent* node = board.GetNodeInGrid(x, y);
            EXPECT_TRUE(node == nullptr || node == board._trashNode.Get()) << button->GetObject().Name();
        }
    }
}

}  // namespace
}  // namespace pelorin
