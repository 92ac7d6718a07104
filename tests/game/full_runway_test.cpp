// A plane dropped on the flight line with every slot taken comes back to its cell, and the message
// box says why; a drop anywhere else says nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "backends/sdl/desktop_host.h"
#include "board/game_manager.h"
#include "board/node_component.h"
#include "game/game_world.h"
#include "hud/message_manager.h"
#include "localization/application_language.h"
#include "persistence/player_data.h"
#include "testkit/temp_dir.h"

namespace pelorin {
namespace {

using testing::GameWorld;

TEST(FullRunway, ADropOnAFullRunwaySaysSo) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    GameWorld game;
    // Drawn offscreen, so PELORIN_KEEP_SHOTS can keep the picture of the refusal.
    HostOptions offscreen;
    offscreen.window = false;
    offscreen.dataDir = PELORIN_DATA_DIR;
    auto host = std::make_unique<DesktopHost>(game.World().GetEngine(), offscreen);
    ASSERT_TRUE(host->Ok()) << host->Error();
    ASSERT_TRUE(game.Boot());
    PlayerData::SaveItemStatic(1, 0, 0);
    PlayerData::SaveItemStatic(2, 1, 0);
    PlayerData::SaveItemStatic(3, 0, 1);
    game.OpenMainScene();
    GameManager& board = game.Board();
    ASSERT_EQ(board._MaxBaseActive, 2);
    const MessageManager& messages = *MessageManager::Instance.Get();
    const Text& shown = *messages._UiMessageManager->_MessageText.Get();

    for (int x = 0; x < 2; ++x) {
        game.World().Drag(game.CellCentre(x, 0), board._PositionLine);
        game.World().StepSeconds(0.5);
    }
    ASSERT_EQ(board._NumberBaseActive, 2);
    EXPECT_FALSE(messages._IsEnableMessage);

    // Onto another plane's cell: a swap would need play, the drop just snaps back unannounced.
    game.World().Drag(game.CellCentre(0, 1), game.CellCentre(1, 1) + Vector3{0, 3, 0});
    game.World().StepSeconds(0.5);
    EXPECT_FALSE(messages._IsEnableMessage);

    game.World().Drag(game.CellCentre(0, 1), board._PositionLine);
    game.World().Step();
    EXPECT_EQ(board._NumberBaseActive, 2);
    EXPECT_TRUE(messages._IsEnableMessage);
    EXPECT_FALSE(ApplicationLanguage::Text_description_no_more_runway.empty());
    EXPECT_EQ(shown.text, ApplicationLanguage::Text_description_no_more_runway);
    game.World().StepSeconds(0.5);
    if (std::getenv("PELORIN_KEEP_SHOTS")) {
        testing::TempDir dir{"pelorin-full-runway"};
        dir.Keep();
        host->DrawNow();
        std::string error;
        EXPECT_TRUE(host->SaveScreenshot((dir / "runway_full.png").string(), error)) << error;
    }
    ASSERT_NE(game.Node(0, 1), nullptr);
    EXPECT_EQ(game.Node(0, 1)->GetPosition(), game.CellCentre(0, 1)) << "the plane is back on its cell";
}

}  // namespace
}  // namespace pelorin
