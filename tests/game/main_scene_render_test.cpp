// The real main scene drawn as the headless screenshots are (SDL's dummy drivers, the software
// renderer at 720 x 1280): the picture is there, and the HUD bar, the planes on their cells and
// the runway show where the scene puts them, also after a merge made with the pointer.
#include <SDL.h>
#include <gtest/gtest.h>

#include "boosts/unlock_manager.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "backends/picture.h"
#include "backends/sdl/desktop_host.h"
#include "board/game_manager.h"
#include "board/node_component.h"
#include "game/game_world.h"
#include "persistence/player_data.h"
#include "platform/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"
#include "scenes/scene_layout.h"
#include "testkit/temp_dir.h"

namespace pelorin {
namespace {

namespace fs = std::filesystem;
using testing::GameWorld;

const Rgb kRunwayDark{0x47, 0x4d, 0x66};  // the runway's middle grey-blue
const Rgb kBarBlue{0x34, 0x74, 0xe3};     // the lower half of the HUD bar's gradient

struct Placed {
    int level, x, y;
};

// A rectangle of the screen in logical points (y up, as Picture reads them), from a world-space
// centre and size through the main camera. The PNG's row 0 is the top: Picture flips for us.
Rect OnScreen(Vector3 centre, Vector2 size, float inset) {
    const Camera& camera = *Camera::Main();
    Vector3 lo = camera.WorldToScreenPoint({centre.x - size.x / 2, centre.y - size.y / 2, 0});
    Vector3 hi = camera.WorldToScreenPoint({centre.x + size.x / 2, centre.y + size.y / 2, 0});
    return {lo.x + inset, lo.y + inset, hi.x - lo.x - 2 * inset, hi.y - lo.y - 2 * inset};
}

// The drawn cell picture of (x, y), pulled in past its rounded rim.
Rect CellRect(GameManager& board, int x, int y) {
    const SpriteRenderer* base =
        board._GridNode[x][y]->GetObject().Find("Visual/Base")->GetComponent<SpriteRenderer>();
    return OnScreen(base->GetTransform().Position(), base->size, 10);
}

// Share of the pixels of two equal-sized rectangles (in two pictures, or one) that differ by more
// than `tolerance` in some channel.
double Differing(const Picture& a, Rect ra, const Picture& b, Rect rb, int tolerance = 40) {
    int n = 0, total = 0;
    for (int dy = 0; dy < static_cast<int>(ra.height); ++dy)
        for (int dx = 0; dx < static_cast<int>(ra.width); ++dx) {
            Rgb p = a.At(static_cast<int>(ra.x) + dx, static_cast<int>(ra.y) + dy);
            Rgb q = b.At(static_cast<int>(rb.x) + dx, static_cast<int>(rb.y) + dy);
            if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance || std::abs(p.b - q.b) > tolerance) ++n;
            ++total;
        }
    return total ? static_cast<double>(n) / total : 0;
}

double ShareLike(const Picture& p, Rect r, Rgb c, int tolerance) {
    int area = static_cast<int>(r.width) * static_cast<int>(r.height);
    return area ? static_cast<double>(p.CountLike(r, c, tolerance)) / area : 0;
}

class MainSceneRender : public ::testing::Test {
protected:
    void SetUp() override {
        // No display and no sound card: what CI has.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        // Failed runs, or PELORIN_KEEP_SHOTS, keep the pictures to look at.
        if (HasFailure() || std::getenv("PELORIN_KEEP_SHOTS")) dir_.Keep();
    }

    // The game booted as the binary boots it, with an offscreen picture attached the way a
    // headless run with --screenshot attaches it, and `planes` saved on the board.
    struct Game {
        GameWorld world;
        std::unique_ptr<DesktopHost> host;

        explicit Game(const std::vector<Placed>& planes) {
            HostOptions offscreen;
            offscreen.window = false;
            offscreen.dataDir = PELORIN_DATA_DIR;
            host = std::make_unique<DesktopHost>(world.World().GetEngine(), offscreen);
            EXPECT_TRUE(host->Ok()) << host->Error();
            EXPECT_TRUE(world.Boot());
            for (const Placed& p : planes) PlayerData::SaveItemStatic(p.level, p.x, p.y);
            world.OpenMainScene();
        }
        GameManager& Board() { return world.Board(); }
    };

    // Draws what stands now and writes it as a PNG.
    std::string Shoot(Game& game, const std::string& name) {
        game.host->DrawNow();
        std::string path = (dir_ / name).string(), error;
        EXPECT_TRUE(game.host->SaveScreenshot(path, error)) << error;
        return path;
    }

    testing::TempDir dir_{"pelorin-main-scene"};
};

TEST_F(MainSceneRender, ScreenshotShowsTheHudTheBoardAndTheRunway) {
    Game game({{3, 0, 0}});
    game.world.World().StepSeconds(1.0);  // past the planes' appear animation
    GameManager& board = game.Board();
    ASSERT_EQ(board._Column, 2);
    ASSERT_EQ(board._Row, 2);
    ASSERT_NE(game.world.Node(0, 0), nullptr);
    ASSERT_EQ(game.world.Node(1, 1), nullptr);
    const Rect planeCell = CellRect(board, 0, 0);
    const Rect emptyCell = CellRect(board, 1, 1);
    const Rect otherEmptyCell = CellRect(board, 1, 0);
    const Rect bar = game.world.World().GetEngine().FindByName("TopBar")->GetComponent<RectTransform>()->ScreenRect();
    const auto* runway = game.world.World().GetEngine().FindByName("Runway")->GetComponent<SpriteRenderer>();
    const Rect runwayRect = OnScreen(runway->GetTransform().Position(), runway->size, 0);
    const std::string path = Shoot(game, "main_scene.png");

    ASSERT_TRUE(fs::exists(path));
    Picture shot(path);
    ASSERT_TRUE(shot.Loaded());
    ASSERT_EQ(shot.Width(), 720);
    ASSERT_EQ(shot.Height(), 1280);

    // Not blank: a drawn scene has gradients, art and text, not a handful of flat colours.
    std::set<int> colours;
    for (int y = 0; y < shot.Height(); y += 2)
        for (int x = 0; x < shot.Width(); x += 2) {
            Rgb p = shot.At(x, y);
            colours.insert(p.r << 16 | p.g << 8 | p.b);
        }
    EXPECT_GT(colours.size(), 2000u);

    // The HUD bar across the top: its blue in the strip under the counters, above its bottom rim.
    ASSERT_EQ(bar.width, 720);
    ASSERT_EQ(bar.y + bar.height, 1280);
    const Rect barStrip{bar.x + 130, bar.y + bar.height - 116, bar.width - 150, 16};
    EXPECT_GT(ShareLike(shot, barStrip, kBarBlue, 40), 0.9);

    // A cell with a plane on it looks clearly unlike an empty one; two empty cells look alike.
    EXPECT_GT(planeCell.width, 90);
    EXPECT_GT(Differing(shot, planeCell, shot, emptyCell), 0.2);
    EXPECT_LT(Differing(shot, otherEmptyCell, shot, emptyCell), 0.03);

    // The runway: its dark band between the rim and the dashes, on both sides of the slot markers.
    ASSERT_GT(runwayRect.width, 500);
    const float mid = runwayRect.y + runwayRect.height / 2;
    for (float from : {0.08f, 0.72f}) {
        const Rect band{runwayRect.x + runwayRect.width * from, mid + 6, runwayRect.width * 0.2f, 16};
        EXPECT_GT(ShareLike(shot, band, kRunwayDark, 30), 0.7) << "band from " << from;
    }
    // And the grass beside it is not that colour.
    const Rect grass{runwayRect.x + 40, runwayRect.y + runwayRect.height + 30, 100, 20};
    EXPECT_LT(ShareLike(shot, grass, kRunwayDark, 30), 0.1);
}

TEST_F(MainSceneRender, MergedPlaneShowsTheNextLevelsPicture) {
    // What level 2 and level 1 look like in cell (0, 0) when they stand there from the start.
    auto reference = [&](int level, const std::string& name) {
        Game game({{level, 0, 0}});
        game.world.World().StepSeconds(1.5);
        return std::tuple{Shoot(game, name), CellRect(game.Board(), 0, 0)};
    };
    const auto [level2Path, level2Rect] = reference(2, "reference_level2.png");
    const auto [level1Path, level1Rect] = reference(1, "reference_level1.png");

    Game game({{1, 0, 0}, {1, 1, 0}});
    game.world.World().StepSeconds(1.0);
    ASSERT_NE(game.world.Node(1, 0), nullptr);
    game.world.World().Drag(game.world.CellCentre(1, 0), game.world.CellCentre(0, 0));
    game.world.World().StepSeconds(1.5);  // the merge animation and its stars are over
    if (UnlockManager* unlock = UnlockManager::Instance.Get()) unlock->CloseCard();  // the new level's card
    ASSERT_NE(game.world.Node(0, 0), nullptr);
    ASSERT_EQ(game.world.Node(0, 0)->GetLevel(), 2);
    ASSERT_EQ(game.world.Node(1, 0), nullptr);
    const Rect target = CellRect(game.Board(), 0, 0);
    const Rect source = CellRect(game.Board(), 1, 0);
    const Rect empty = CellRect(game.Board(), 1, 1);
    const std::string path = Shoot(game, "after_merge.png");

    Picture shot(path), level2(level2Path), level1(level1Path);
    ASSERT_TRUE(shot.Loaded() && level2.Loaded() && level1.Loaded());
    ASSERT_EQ(target.width, level2Rect.width);
    ASSERT_EQ(target.height, level2Rect.height);
    // The target cell matches level 2's picture, and not level 1's.
    const double toLevel2 = Differing(shot, target, level2, level2Rect);
    const double toLevel1 = Differing(shot, target, level1, level1Rect);
    EXPECT_LT(toLevel2, 0.03);
    EXPECT_GT(toLevel1, 0.1);
    // The dragged plane's cell is empty now: it looks like a cell that never held one.
    EXPECT_LT(Differing(shot, source, shot, empty), 0.03);
}

}  // namespace
}  // namespace pelorin
