// The settings panel, and the HUD and the fan-page buttons on an Arabic device, drawn as the
// headless screenshots are (SDL's dummy drivers, the software renderer at 720 x 1280), compared
// with reference pictures kept in
// tests/game/reference/. PELORIN_WRITE_REFERENCES=1 writes the references afresh (look at them
// before committing); failed runs keep their pictures in the temporary folder named in the log.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "backends/picture.h"
#include "backends/sdl/desktop_host.h"
#include "game/game_world.h"
#include "platform/ui/rect_transform.h"
#include "scenes/game_scenes.h"
#include "shell/loading_manager.h"
#include "shell/panel_directory.h"

namespace pelorin {
namespace {

namespace fs = std::filesystem;
using testing::GameWorld;

const fs::path kReferences = fs::path(PELORIN_SOURCE_TESTS) / "game" / "reference";

class PanelRender : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir_ = fs::temp_directory_path() / ("pelorin-panels-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(dir_, ec);
        else std::cerr << "pictures kept in " << dir_ << "\n";
    }

    // The game on a fresh save, booted on a device set to `device`, drawn offscreen; with
    // `openMainScene` false it stays in the first frames of the start-up, the loading panel up.
    struct Game {
        GameWorld world;
        std::unique_ptr<DesktopHost> host;
        explicit Game(const std::string& device, bool openMainScene = true) {
            world.World().App().language = device;
            HostOptions offscreen;
            offscreen.window = false;
            offscreen.dataDir = PELORIN_DATA_DIR;
            host = std::make_unique<DesktopHost>(world.World().GetEngine(), offscreen);
            EXPECT_TRUE(host->Ok()) << host->Error();
            EXPECT_TRUE(world.Boot());
            if (!openMainScene) {
                world.World().GetEngine().Scenes().LoadScene(GameScenes::SceneInit);
                world.World().Step(20);  // faded in, the main scene still loading behind it
                return;
            }
            world.OpenMainScene();
            world.World().Step(30);
        }
    };

    // The screen rectangle (logical points, y up) of a named element.
    static Rect RectOf(Game& game, const std::string& name) {
        return game.world.World().GetEngine().FindByName(name)->GetComponent<RectTransform>()->ScreenRect();
    }

    // Shoots the scene, cuts `area` out and compares it with the reference of that name: the share
    // of pixels that differ clearly must stay small (fonts and anti-aliasing may move an edge).
    void CompareWithReference(Game& game, Rect area, const std::string& name) {
        game.host->DrawNow();
        const std::string full = (dir_ / ("full_" + name)).string();
        std::string error;
        ASSERT_TRUE(game.host->SaveScreenshot(full, error)) << error;
        const std::string cut = (dir_ / name).string();
        ASSERT_TRUE(Cut(full, area, cut));
        const fs::path reference = kReferences / name;
        if (std::getenv("PELORIN_WRITE_REFERENCES")) fs::copy_file(cut, reference, fs::copy_options::overwrite_existing);
        Picture got(cut), want(reference.string());
        ASSERT_TRUE(want.Loaded()) << "no reference picture " << reference;
        ASSERT_EQ(got.Width(), want.Width());
        ASSERT_EQ(got.Height(), want.Height());
        int differing = 0;
        for (int y = 0; y < got.Height(); ++y)
            for (int x = 0; x < got.Width(); ++x) {
                Rgb p = got.At(x, y), q = want.At(x, y);
                if (std::abs(p.r - q.r) > 48 || std::abs(p.g - q.g) > 48 || std::abs(p.b - q.b) > 48) ++differing;
            }
        EXPECT_LT(static_cast<double>(differing) / (got.Width() * got.Height()), 0.001) << differing << " pixels differ";
    }

    // Writes `area` of the PNG at `from` (y up, as the game places things) to `to`.
    static bool Cut(const std::string& from, Rect area, const std::string& to) {
        SDL_Surface* full = IMG_Load(from.c_str());
        if (!full) return false;
        SDL_Rect src{static_cast<int>(area.x), full->h - static_cast<int>(area.y + area.height), static_cast<int>(area.width),
                     static_cast<int>(area.height)};
        SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, src.w, src.h, 24, SDL_PIXELFORMAT_RGB24);
        bool ok = part && SDL_BlitSurface(full, &src, part, nullptr) == 0 && IMG_SavePNG(part, to.c_str()) == 0;
        if (part) SDL_FreeSurface(part);
        SDL_FreeSurface(full);
        return ok;
    }

    fs::path dir_;
};

TEST_F(PanelRender, SettingsPanelMatchesItsReference) {
    Game game("English");
    ASSERT_TRUE(PanelDirectory::Open("settings"));
    game.world.World().Step(2);
    CompareWithReference(game, RectOf(game, "Sheet"), "settings_panel.png");
}

TEST_F(PanelRender, LoadingPanelShowsTheNameThePlaneAndTheProgress) {
    Game game("Japanese", false);
    ASSERT_TRUE(LoadingManager::Instance->IsLoading());
    const Rect panel = RectOf(game, "Panel");
    CompareWithReference(game, {panel.x + 60, panel.y + 250, panel.width - 120, 810},
                         "loading_panel.png");
}

// The HUD's captions follow the player's language (English on a fresh save), whatever the device.
TEST_F(PanelRender, ArabicHudMatchesItsReference) {
    Game game("Arabic");
    CompareWithReference(game, RectOf(game, "BottomRow"), "arabic_hud_bottom_row.png");
}

// Labels of the device-language table are shaped right to left on an Arabic device.
TEST_F(PanelRender, ArabicFanPageButtonsMatchTheirReference) {
    Game game("Arabic");
    ASSERT_TRUE(PanelDirectory::Open("settings"));
    game.world.World().Step(2);
    const Rect left = RectOf(game, "TwitterFanpage"), right = RectOf(game, "FacebookFanpage");
    CompareWithReference(game, {left.x, left.y, right.x + right.width - left.x, left.height}, "arabic_fan_pages.png");
}

}  // namespace
}  // namespace pelorin
