#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "backends/sdl/desktop_host.h"
#include "backends/sdl/render_system.h"
#include "backends/sdl/sprite_cache.h"
#include "backends/sdl/text_renderer.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group_opacity.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

namespace fs = std::filesystem;

const Color kSky{0.2f, 0.4f, 0.8f, 1};

struct Rgb {
    int r, g, b;
};

// A PNG read back, in its own pixel rows (y down).
class Picture {
public:
    explicit Picture(const std::string& path) {
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (raw) {
            s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture() {
        if (s_) SDL_FreeSurface(s_);
    }
    bool Loaded() const { return s_ != nullptr; }
    int Width() const { return s_->w; }
    int Height() const { return s_->h; }
    // At a logical point (y up), as the game places things.
    Rgb At(int x, int yUp) const {
        int y = s_->h - 1 - yUp;
        const Uint8* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 3;
        return {p[0], p[1], p[2]};
    }
    // Pixels in a logical rectangle that differ from `c` by more than `tolerance` in any channel.
    int CountUnlike(Rect r, Rgb c, int tolerance = 24) const {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < r.y + r.height; ++y)
            for (int x = static_cast<int>(r.x); x < r.x + r.width; ++x) {
                Rgb p = At(x, y);
                if (std::abs(p.r - c.r) > tolerance || std::abs(p.g - c.g) > tolerance || std::abs(p.b - c.b) > tolerance)
                    ++n;
            }
        return n;
    }
    int CountLike(Rect r, Rgb c, int tolerance = 24) const {
        return static_cast<int>(r.width) * static_cast<int>(r.height) - CountUnlike(r, c, tolerance);
    }

private:
    SDL_Surface* s_ = nullptr;
};

Rgb Bytes(Color c) {
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

RectTransform& Box(SceneObject* parent, const char* name, Rect r) {
    auto& rt = RectTransform::Of(*SceneObject::Create(name, parent));
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.sizeDelta = {r.width, r.height};
    rt.SetAnchoredPosition({r.x, r.y});
    return rt;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("pelorin-render-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        Camera& cam = world_.EnsureCamera(6.4f);  // 12.8 units high: 100 logical points per unit
        cam.backgroundColor = kSky;
    }
    void TearDown() override {
        std::error_code ec;
        // Failed runs, or PELORIN_KEEP_SHOTS, keep the pictures to look at.
        if (!::testing::Test::HasFailure() && !std::getenv("PELORIN_KEEP_SHOTS")) fs::remove_all(dir_, ec);
    }
    // Runs a frame, draws it offscreen and reads it back.
    std::string Shoot(DesktopHost& host, const char* name) {
        world_.Step();
        host.DrawNow();
        std::string path = (dir_ / name).string(), error;
        EXPECT_TRUE(host.SaveScreenshot(path, error)) << error;
        return path;
    }
    HostOptions Offscreen() {
        HostOptions o;
        o.window = false;
        o.dataDir = PELORIN_DATA_DIR;
        return o;
    }

    testing::TestWorld world_;
    fs::path dir_;
};

TEST_F(RenderTest, SceneOfSpritesFillsAndTextsLandsWhereItIsPlaced) {
    DesktopHost host(world_.GetEngine(), Offscreen());
    ASSERT_TRUE(host.Ok()) << host.Error();

    // World: (0, 0) is the screen's centre, 100 points per unit.
    auto& plane = SceneObject::Create("Plane")->AddComponent<SpriteRenderer>();
    plane.sprite = "plane_05";
    plane.size = {2, 2};
    plane.GetTransform().SetPosition({-2, 3, 0});  // logical 160..360 x 840..1040
    auto& missing = SceneObject::Create("Nowhere")->AddComponent<SpriteRenderer>();
    missing.sprite = "no_such_sprite";
    missing.GetTransform().SetPosition({2, 3, 0});  // logical 510..610 x 890..990

    // Interface: a half-filled red bar, a hidden (group alpha 0) green block, texts.
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto& bar = Box(canvas, "Bar", {100, 100, 200, 50}).GetObject().AddComponent<Image>();
    bar.color = {1, 0, 0, 1};
    bar.fillMethod = ImageFill::Horizontal;
    bar.fillAmount = 0.5f;
    SceneObject* hidden = &Box(canvas, "Hidden", {400, 100, 100, 50}).GetObject();
    hidden->AddComponent<Image>().color = {0, 1, 0, 1};
    hidden->AddComponent<GroupOpacity>().alpha = 0;
    const char* labels[] = {"Merge planes", "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7", "\xe9\xa3\x9e\xe6\x9c\xba"};
    for (int i = 0; i < 3; ++i) {
        SceneObject* o = &Box(canvas, "Label", {60, 300.0f + i * 90, 600, 80}).GetObject();
        auto& t = o->AddComponent<Text>();
        t.text = labels[i];
        t.fontSize = 48;
        t.color = {1, 1, 1, 1};
    }

    Picture pic(Shoot(host, "scene.png"));
    ASSERT_TRUE(pic.Loaded());
    EXPECT_EQ(pic.Width(), 720);
    EXPECT_EQ(pic.Height(), 1280);
    Rgb sky = Bytes(kSky);
    EXPECT_EQ(pic.CountUnlike({0, 1200, 720, 80}, sky, 2), 0) << "an empty stretch shows the camera's colour";
    EXPECT_GT(pic.CountUnlike({160, 840, 200, 200}, sky), 200 * 200 / 8) << "the plane is drawn";
    EXPECT_GT(pic.CountLike({515, 895, 90, 90}, {255, 0, 255}, 30), 90 * 90 / 5) << "the placeholder is magenta";
    EXPECT_EQ(pic.CountLike({104, 104, 92, 42}, {255, 0, 0}, 3), 92 * 42) << "the filled half is red";
    EXPECT_EQ(pic.CountLike({204, 104, 92, 42}, sky, 2), 92 * 42) << "the unfilled half is not drawn";
    EXPECT_EQ(pic.CountUnlike({400, 100, 100, 50}, sky, 2), 0) << "a group at alpha 0 hides its block";
    for (int i = 0; i < 3; ++i) {
        int ink = pic.CountUnlike({60, 300.0f + i * 90, 600, 80}, sky, 60);
        EXPECT_GT(ink, 150) << labels[i] << " shows";
        EXPECT_EQ(pic.CountUnlike({0, 300.0f + i * 90, 60, 80}, sky, 2), 0) << labels[i] << " stays in its box";
    }
}

}  // namespace
}  // namespace pelorin
