// The headless bot on a board where a long run used to stall: the first small planes it sent off
// still held their slots and cells, the rest of the board held distinct levels above what the
// boxes bring, and every new box went to the trash.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/game_manager.h"
#include "board/node_component.h"
#include "core/ids/tutorial_enums.h"
#include "game/game_world.h"
#include "headless/bot_player.h"
#include "persistence/player_data.h"

namespace pelorin {
namespace {

using testing::GameWorld;

TEST(BotPlayerOnAStalledBoard, CallsItsWeakFlyersHomeForBetterPlanesAndMakesRoom) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    PlayerData::Level = 37;  // 16 cells, 8 slots; boxes bring levels 13 to 15
    PlayerData::SaveLevel();
    PlayerData::LastLevelUnlocked = 24;
    PlayerData::SaveUnlockItemLevel();
    for (int id = 0; id < PlayerData::TutorialLessonCount; ++id) PlayerData::SaveTutorial(id, true);
    // Column by column, as the run left it: f flies.
    struct Cell {
        int level;
        bool flying;
    };
    const Cell board[4][4] = {{{24, true}, {23, true}, {8, true}, {22, false}},
                              {{21, false}, {20, false}, {19, false}, {18, false}},
                              {{1, true}, {17, false}, {16, false}, {7, true}},
                              {{15, false}, {4, true}, {3, true}, {9, true}}};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            PlayerData::SaveItemStatic(board[x][y].level, x, y);
            PlayerData::SaveItemMoving(board[x][y].flying ? board[x][y].level : -1, x, y);
        }
    game.OpenMainScene();
    GameManager& b = game.Board();
    ASSERT_EQ(b._MaxBaseActive, 8);
    ASSERT_EQ(b._NumberBaseActive, 8);
    BotPlayer& bot = BotPlayer::Create(game.World().GetEngine());
    bot.challengeEveryFrames = 1 << 30;  // stays on the board the whole time

    // Four minutes: the offers after merges and the house ads take their share of the bot's time.
    game.World().StepSeconds(240);

    struct Fleet {
        int lowestFlying = 1000, highestIdle = 0, highest = 0;
    };
    auto look = [&] {
        Fleet f;
        for (int x = 0; x < b._Column; ++x)
            for (int y = 0; y < b._Row; ++y)
                if (NodeComponent* node = game.Node(x, y); node && node->GetPoolId() == PoolEnums::PoolId::BaseItemGrid) {
                    f.highest = std::max(f.highest, node->GetLevel());
                    if (node->IsBusy())
                        f.lowestFlying = std::min(f.lowestFlying, node->GetLevel());
                    else
                        f.highestIdle = std::max(f.highestIdle, node->GetLevel());
                }
        return f;
    };
    // The small flyers made way: the board merged past its best plane.
    EXPECT_GE(bot.recalls, 1);
    EXPECT_GE(bot.merges, 1);
    EXPECT_GT(look().highest, 24);
    // No plane waits long on the board while a flyer two levels below it keeps a slot: within a
    // few seconds of any moment (the bot may be busy with an offer or a video), the fleet is sorted.
    bool sorted = false;
    Fleet f;
    for (int frame = 0; frame < 20 * 60 && !sorted; ++frame) {
        f = look();
        sorted = b._NumberBaseActive < b._MaxBaseActive || f.highestIdle < f.lowestFlying + 2;
        if (!sorted) game.World().Step();
    }
    EXPECT_TRUE(sorted) << "idle " << f.highestIdle << ", flying from " << f.lowestFlying;
}

}  // namespace
}  // namespace pelorin
