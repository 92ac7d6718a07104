// What the first drawn frames show: at start-up the loading panel over a complete splash, and the
// main scene, in the frame it comes in, already laid out (its frame is drawn after that step).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "backends/picture.h"
#include "backends/sdl/desktop_host.h"
#include "board/game_manager.h"
#include "board/node_component.h"
#include "core/contains.h"
#include "game/game_world.h"
#include "hud/ui_game_manager.h"
#include "persistence/player_data.h"
#include "scenes/game_scenes.h"
#include "testkit/temp_dir.h"

namespace pelorin {
namespace {

using testing::GameWorld;

TEST(FirstFrame, TheMainSceneIsLaidOutInTheFrameItComesIn) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    PlayerData::SaveItemStatic(2, 1, 1);
    PlayerData::SaveTutorial(static_cast<int>(TutorialEnums::TutorialId::HowToPlayGame), true);
    SceneManager& scenes = game.World().GetEngine().Scenes();
    scenes.LoadScene(GameScenes::SceneInit);
    for (int frame = 0; frame < 600 && scenes.ActiveSceneName() != GameScenes::SceneDev; ++frame) game.World().Step();
    ASSERT_EQ(scenes.ActiveSceneName(), GameScenes::SceneDev);

    GameManager& board = game.Board();
    ASSERT_EQ(board._Column, 2);
    ASSERT_EQ(board._Row, 2);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) {
            NodeComponent* cell = board._GridNode[x][y].Get();
            ASSERT_NE(cell, nullptr) << x << "," << y;
            EXPECT_TRUE(cell->GetObject().ActiveInHierarchy()) << x << "," << y;
        }
    ASSERT_NE(game.Node(1, 1), nullptr) << "the saved plane stands on its cell";
    EXPECT_EQ(game.Hud()._TextExp->text, "0/" + std::to_string(Contains::ExpNeedReach));
    EXPECT_GT(Contains::ExpNeedReach, 0);
    EXPECT_EQ(board._TextBaseActive->text, "0/" + std::to_string(board._MaxBaseActive));
    EXPECT_GT(board._MaxBaseActive, 0);
}

// The first frame of a run is the loading panel starting to fade in. What shows through it is the
// start-up scene's splash, the same picture as the panel's, so the frame is already complete: it
// differs from the fully shown panel only where the progress bar and its label fade in.
TEST(FirstFrame, TheStartUpSplashShowsFromTheFirstFrame) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::TempDir dir{"pelorin-first-frame"};
    GameWorld game;
    HostOptions offscreen;
    offscreen.window = false;
    offscreen.dataDir = PELORIN_DATA_DIR;
    auto host = std::make_unique<DesktopHost>(game.World().GetEngine(), offscreen);
    ASSERT_TRUE(host->Ok()) << host->Error();
    ASSERT_TRUE(game.Boot());
    game.World().GetEngine().Scenes().LoadScene(GameScenes::SceneInit);
    auto shoot = [&](const std::string& name) {
        host->DrawNow();
        std::string path = (dir / name).string(), error;
        EXPECT_TRUE(host->SaveScreenshot(path, error)) << error;
        return Picture(path);
    };
    game.World().Step();
    Picture first = shoot("first.png");
    game.World().Step(20);  // the panel is fully up
    Picture shown = shoot("shown.png");
    ASSERT_TRUE(first.Loaded() && shown.Loaded());

    // Above the progress bar (the title, the plane, the sky and the grass) the two pictures agree.
    int differing = 0, total = 0;
    for (int y = 0; y < 780; y += 2)
        for (int x = 0; x < first.Width(); x += 2) {
            Rgb p = first.At(x, first.Height() - 1 - y), q = shown.At(x, shown.Height() - 1 - y);
            if (std::abs(p.r - q.r) > 30 || std::abs(p.g - q.g) > 30 || std::abs(p.b - q.b) > 30) ++differing;
            ++total;
        }
    EXPECT_LT(static_cast<double>(differing) / total, 0.02);
    if (HasFailure()) dir.Keep();
}

}  // namespace
}  // namespace pelorin
