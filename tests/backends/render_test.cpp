/*
 * Builds small scenes, draws them through an offscreen host and checks the saved picture at places
 * worked out from the layout. Shoot steps the world, draws and writes a PNG, which Picture reads
 * back with y counted upwards. Most checks allow a tolerance and stay a few points inside an edge,
 * so smoothed borders do not matter; the test of partial redraws asks for equal pixels instead.
 * The mesh tests do without the fixture and make their own world with a perspective camera.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "backends/sdl/band_workers.h"
#include "backends/sdl/desktop_host.h"
#include "backends/sdl/render_system.h"
#include "backends/sdl/sprite_cache.h"
#include "backends/sdl/text_renderer.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group_opacity.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "testkit/temp_dir.h"
#include "testkit/test_world.h"
#include "backends/picture.h"

namespace pelorin {
namespace {

// As bytes this is (51, 102, 204). Every channel is above zero, so a colour check for exactly 0
// cannot be met by bare sky.
const Color kSky{0.2f, 0.4f, 0.8f, 1};

// With both anchors and the pivot at the lower left, r is read as position and size from the
// parent's lower-left corner. A box inside a panel is therefore placed relative to that panel, not
// the screen.
RectTransform& Box(SceneObject* parent, const char* name, Rect r) {
    auto& rt = RectTransform::Of(*SceneObject::Create(name, parent));
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.sizeDelta = {r.width, r.height};
    rt.SetAnchoredPosition({r.x, r.y});
    return rt;
}

// Pixels that differ between two pictures of the same size (-1: not both read, or sizes differ).
int Unlike(const std::string& a, const std::string& b) {
    // The sizes are asked for only once both pictures are known to be loaded, since Width and
    // Height read the surface unchecked.
    Picture pa(a), pb(b);
    if (!pa.Loaded() || !pb.Loaded() || pa.Width() != pb.Width() || pa.Height() != pb.Height()) return -1;
    int n = 0;
    for (int y = 0; y < pa.Height(); ++y)
        for (int x = 0; x < pa.Width(); ++x) {
            Rgb p = pa.At(x, y), q = pb.At(x, y);
            // No tolerance: one step in one channel makes the pixel count.
            n += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    return n;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Camera& cam = world_.EnsureCamera(6.4f);  // 12.8 units high: 100 logical points per unit
        cam.backgroundColor = kSky;
    }
    void TearDown() override {
        // Failed runs, or PELORIN_KEEP_SHOTS, keep the pictures to look at.
        if (::testing::Test::HasFailure() || std::getenv("PELORIN_KEEP_SHOTS")) dir_.Keep();
    }
    // Runs a frame, draws it offscreen and reads it back.
    std::string Shoot(DesktopHost& host, const char* name) {
        // The step comes first so that changes and presses made by the test have taken effect when
        // the frame is drawn. The path is returned even when saving fails; the failure is recorded
        // here, and callers stop on Loaded() before touching pixels.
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

    // Declared in the fixture, so it outlives a host made in a test's body, which works on this
    // world's engine.
    testing::TestWorld world_;
    testing::TempDir dir_{"pelorin-render"};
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
    // 360 + 2 * 100 and 640 + 3 * 100 put the centre at (560, 940). The check below looks at
    // 515..605 x 895..985, five points inside each edge.
    missing.GetTransform().SetPosition({2, 3, 0});  // logical 510..610 x 890..990

    // Interface: a half-filled red bar, a hidden (group alpha 0) green block, texts.
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto& bar = Box(canvas, "Bar", {100, 100, 200, 50}).GetObject().AddComponent<Image>();
    bar.color = {1, 0, 0, 1};
    bar.fillMethod = ImageFill::Horizontal;
    // The bar spans 100..300, so the fill must end at x = 200. The checks take 104..196 and
    // 204..296, four points clear of that border and of the ends.
    bar.fillAmount = 0.5f;
    SceneObject* hidden = &Box(canvas, "Hidden", {400, 100, 100, 50}).GetObject();
    hidden->AddComponent<Image>().color = {0, 1, 0, 1};
    hidden->AddComponent<GroupOpacity>().alpha = 0;
    const char* labels[] = {"Merge planes", "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7", "\xe9\xa3\x9e\xe6\x9c\xba"};
    for (int i = 0; i < 3; ++i) {
        // Boxes 80 high at steps of 90 (300, 390, 480) leave 10 points between the labels, so the
        // ink of one is not counted for the next.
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
    // The tolerance of 2 only absorbs rounding; faint drawing here would fail.
    EXPECT_EQ(pic.CountUnlike({0, 1200, 720, 80}, sky, 2), 0) << "an empty stretch shows the camera's colour";
    EXPECT_GT(pic.CountUnlike({160, 840, 200, 200}, sky), 200 * 200 / 8) << "the plane is drawn";
    EXPECT_GT(pic.CountLike({515, 895, 90, 90}, {255, 0, 255}, 30), 90 * 90 / 5) << "the placeholder is magenta";
    EXPECT_EQ(pic.CountLike({104, 104, 92, 42}, {255, 0, 0}, 3), 92 * 42) << "the filled half is red";
    EXPECT_EQ(pic.CountLike({204, 104, 92, 42}, sky, 2), 92 * 42) << "the unfilled half is not drawn";
    EXPECT_EQ(pic.CountUnlike({400, 100, 100, 50}, sky, 2), 0) << "a group at alpha 0 hides its block";
    // Three more draws of the same scene, so a report made once per draw would be counted four
    // times.
    for (int i = 0; i < 3; ++i) host.DrawNow();
    EXPECT_EQ(world_.Logs().Count("Sprite missing: " + std::string(PELORIN_DATA_DIR) + "/art/no_such_sprite.svg"), 1)
        << "a missing sprite is reported once";
    for (int i = 0; i < 3; ++i) {
        // The higher tolerance leaves out the faint edges of the letters and counts clear ink
        // only.
        int ink = pic.CountUnlike({60, 300.0f + i * 90, 600, 80}, sky, 60);
        EXPECT_GT(ink, 150) << labels[i] << " shows";
        EXPECT_EQ(pic.CountUnlike({0, 300.0f + i * 90, 60, 80}, sky, 2), 0) << labels[i] << " stays in its box";
    }
}


// A band thread that cannot start is reported, and the frame is cut into the bands that did:
// every row is still drawn, down to the caller drawing alone.
TEST_F(RenderTest, ABandThreadThatCannotStartLeavesNoRowUndrawn) {
    // The scene is made once, and the host of each case draws it in turn.
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Box(canvas, "Column", {300, 0, 120, 1280}).GetObject().AddComponent<Image>().color = {1, 0, 0, 1};
    struct Case {
        int failFrom, failTo;  // the starts (counted from 1) that fail
        const char* bandsLine;
    };
    // Four bands need three threads, as the caller draws one band itself. With start 2 failing,
    // two threads and the caller make 3 bands; with starts 1 to 3 failing, the caller is left with
    // 1.
    for (Case c : {Case{2, 2, "Renderer: bands in use: 3 of 4"}, Case{1, 3, "Renderer: bands in use: 1 of 4"}}) {
        SCOPED_TRACE(c.bandsLine);
        int starts = 0;
        // This must be set before the host is made: the count of starts is checked as soon as the
        // host exists, before a frame is drawn.
        world_.GetEngine().System<SdlRenderSystem>().SetBandThreadStarter(
            [&starts, c](int (*main)(void*), const char* name, void* data) -> SDL_Thread* {
                ++starts;
                if (starts >= c.failFrom && starts <= c.failTo) {
                    // The text set here is what the log line must repeat.
                    SDL_SetError("no thread for you");
                    return nullptr;
                }
                return BandWorkers::StartSdlThread(main, name, data);
            });
        // Cleared so that the counts below belong to this case alone.
        world_.Logs().Clear();
        HostOptions options = Offscreen();
        options.bands = 4;
        DesktopHost host(world_.GetEngine(), options);
        ASSERT_TRUE(host.Ok()) << host.Error();
        EXPECT_EQ(starts, 3);
        EXPECT_EQ(world_.Logs().Count("Renderer: cannot start a band thread: no thread for you"),
                  c.failTo - c.failFrom + 1);
        EXPECT_TRUE(world_.Logs().Contains(c.bandsLine));

        Picture pic(Shoot(host, "bands.png"));
        ASSERT_TRUE(pic.Loaded());
        // The column is as high as the screen and so crosses every band; a band left undrawn would
        // break the exact count.
        EXPECT_EQ(pic.CountLike({300, 0, 120, 1280}, {255, 0, 0}, 3), 120 * 1280) << "the column runs top to bottom";
        EXPECT_EQ(pic.CountLike({0, 0, 300, 1280}, Bytes(kSky), 2), 300 * 1280) << "and the sky beside it";
    }
}

TEST_F(RenderTest, ButtonsShowPressedAndDisabledLooks) {
    DesktopHost host(world_.GetEngine(), Offscreen());
    ASSERT_TRUE(host.Ok()) << host.Error();
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Button* buttons[3];
    for (int i = 0; i < 3; ++i) {
        SceneObject* o = &Box(canvas, "Button", {60.0f + i * 220, 600, 160, 80}).GetObject();
        o->AddComponent<Image>().color = {1, 0, 0, 1};
        buttons[i] = &o->AddComponent<Button>();
    }
    buttons[2]->interactable = false;
    // The middle button spans 280..440 x 600..680, and this is its centre. The press comes before
    // Shoot, whose step hands it to the button.
    world_.PressScreen({60 + 220 + 80, 640});  // held down on the middle one
    Picture pic(Shoot(host, "buttons.png"));
    ASSERT_TRUE(pic.Loaded());
    // The centres of the three buttons, 220 points apart.
    Rgb normal = pic.At(140, 640), pressed = pic.At(360, 640), disabled = pic.At(580, 640);
    EXPECT_EQ(normal.r, 255);
    EXPECT_EQ(normal.g, 0);
    // The upper bound shows a clear change from 255, the lower one below keeps pressed apart from
    // the dim look of a disabled button.
    EXPECT_LT(pressed.r, 225) << "pressed is darker";
    EXPECT_GT(pressed.r, 150);
    EXPECT_EQ(pressed.g, 0);
    EXPECT_LT(disabled.r, 140) << "disabled is dim";
    // The colour set has no green at all, so green here can only come from the disabled look.
    EXPECT_GT(disabled.g, 20) << "and greyed";
}

TEST_F(RenderTest, RadialAndVerticalFillsShowOnlyTheirPart) {
    DesktopHost host(world_.GetEngine(), Offscreen());
    ASSERT_TRUE(host.Ok()) << host.Error();
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto& timer = Box(canvas, "Timer", {100, 700, 200, 200}).GetObject().AddComponent<Image>();
    timer.fillMethod = ImageFill::Radial;
    timer.fillOrigin = 2;  // from the top, clockwise: a quarter is the upper-right
    // The box is centred on (200, 800), so the quarter shown is 200..300 x 800..900. The checks
    // keep 10 points away from its edges.
    timer.fillAmount = 0.25f;
    auto& bar = Box(canvas, "Bar", {400, 700, 100, 200}).GetObject().AddComponent<Image>();
    bar.fillMethod = ImageFill::Vertical;
    // 0.3 of 200 points is 60, so the fill ends at y = 760. The checks stop at 756 and start again
    // at 764.
    bar.fillAmount = 0.3f;
    Picture pic(Shoot(host, "fills.png"));
    ASSERT_TRUE(pic.Loaded());
    Rgb white{255, 255, 255}, sky = Bytes(kSky);
    EXPECT_EQ(pic.CountLike({210, 810, 80, 80}, white, 3), 80 * 80) << "upper right";
    EXPECT_EQ(pic.CountLike({110, 810, 80, 80}, sky, 3), 80 * 80) << "upper left";
    EXPECT_EQ(pic.CountLike({110, 710, 180, 80}, sky, 3), 180 * 80) << "lower half";
    EXPECT_EQ(pic.CountLike({404, 704, 92, 52}, white, 3), 92 * 52) << "the bar's lowest 30 %";
    EXPECT_EQ(pic.CountLike({404, 764, 92, 132}, sky, 3), 92 * 132);
}

TEST_F(RenderTest, WorldDrawsByOrderThenNearestOnTop) {
    DesktopHost host(world_.GetEngine(), Offscreen());
    ASSERT_TRUE(host.Ok()) << host.Error();
    auto tile = [](Vector3 at, Color c, int order) {
        auto& s = SceneObject::Create("Tile")->AddComponent<SpriteRenderer>();
        s.sprite = "cell";
        s.color = c;
        s.sortingOrder = order;
        s.size = {2, 2};
        s.GetTransform().SetPosition(at);
    };
    // Both tiles of a pair share one place on the screen, so the colour at its centre tells which
    // was drawn last.
    tile({-2, 0, 0}, {1, 0, 0, 1}, 1);  // red over green: a higher order, though made first
    tile({-2, 0, 0}, {0, 1, 0, 1}, 0);
    tile({2, 0, 0}, {1, 0, 0, 1}, 0);   // same order: the nearer one (lower z) on top
    tile({2, 0, -1}, {0, 1, 0, 1}, 0);
    Picture pic(Shoot(host, "order.png"));
    ASSERT_TRUE(pic.Loaded());
    // x = -2 and x = 2 land at 160 and 560, both at half height.
    Rgb left = pic.At(160, 640), right = pic.At(560, 640);
    EXPECT_GT(left.r, 100);
    // Exactly zero: the sky and the green tile both have green in them, so this holds only if the
    // red tile covers both.
    EXPECT_EQ(left.g, 0);
    EXPECT_GT(right.g, 100);
    EXPECT_EQ(right.r, 0);
}

// A world text with an outline is ringed in the outline's colour, so a yellow amount stays
// readable on bright grass as on a dark runway; without one nothing dark is drawn.
TEST_F(RenderTest, AnOutlinedWorldTextIsRingedInItsOutlineColour) {
    Camera::Main()->backgroundColor = {0.45f, 0.85f, 0.3f, 1};  // bright grass
    DesktopHost host(world_.GetEngine(), Offscreen());
    ASSERT_TRUE(host.Ok()) << host.Error();
    auto& plain = SceneObject::Create("Plain")->AddComponent<WorldText>();
    plain.GetTransform().SetPosition({-2, 2, 0});
    auto& ringed = SceneObject::Create("Ringed")->AddComponent<WorldText>();
    ringed.GetTransform().SetPosition({-2, -2, 0});
    for (WorldText* t : {&plain, &ringed}) {
        // Everything but the outline and the place is the same for both, so a difference in dark
        // pixels comes from the outline.
        t->text = "+26";
        t->size = 1;
        t->color = {1, 0.85f, 0.2f, 1};
        t->anchor = TextAnchor::LowerLeft;
    }
    ringed.outline = 0.08f;
    ringed.outlineColor = {0.25f, 0.15f, 0.05f, 1};
    Picture pic(Shoot(host, "outline.png"));
    ASSERT_TRUE(pic.Loaded());
    // The outline colour as bytes: 0.25, 0.15 and 0.05 of 255, rounded.
    const Rgb dark{64, 38, 13};
    // Each text sits above and right of its origin: logical (160, 840) and (160, 440).
    EXPECT_EQ(pic.CountLike({150, 830, 260, 120}, dark, 40), 0);
    // The rectangle starts 10 points left of and below the text's origin, so the part of the ring
    // that spills over it is counted too.
    const int ring = pic.CountLike({150, 430, 260, 120}, dark, 40);
    const int fill = pic.CountLike({150, 430, 260, 120}, {255, 217, 51}, 40);
    EXPECT_GT(fill, 300) << "the amount itself is still drawn";
    EXPECT_GT(ring, fill / 2) << "and a dark ring goes all round it";
}

TEST_F(RenderTest, WorldTextsPathsAndParticlesAreDrawnWhereTheyAre) {
    DesktopHost host(world_.GetEngine(), Offscreen());
    ASSERT_TRUE(host.Ok()) << host.Error();
    auto& text = SceneObject::Create("Coins")->AddComponent<WorldText>();
    text.text = "+88";
    text.size = 1;
    text.anchor = TextAnchor::LowerLeft;  // the text sits above and right of (0, 0): logical (360, 640)
    auto& path = SceneObject::Create("Track")->AddComponent<LineRenderer>();
    // y = -4 lands at logical 240, and a width of 0.2 units is 20 points, so the path covers
    // 230..250 from x = 60 to 660. The checks look at 237..243 for the path and at 252..262 for
    // clear sky above it.
    path.points = {{-3, -4, 0}, {3, -4, 0}};
    path.width = 0.2f;
    path.color = {0, 1, 0, 1};
    world_.GetEngine().Build([] {  // the settings are in place when the effect starts playing
        auto& fx = SceneObject::Create("Burst")->AddComponent<ParticleEffect>();
        fx.GetTransform().SetPosition({2, -2, 0});
        fx.startColor = {1, 1, 0, 1};
        // With no speed and a long life the particles stay where they started, within 20 points of
        // (560, 440). Each is 40 points wide, so they pile up over the point checked.
        fx.speed = 0;
        fx.size = 0.4f;
        fx.radius = 0.2f;
        fx.lifetime = 10;
        fx.burstCount = 30;
    });
    Picture pic(Shoot(host, "world.png"));
    ASSERT_TRUE(pic.Loaded());
    Rgb sky = Bytes(kSky);
    EXPECT_GT(pic.CountUnlike({360, 640, 200, 100}, sky, 60), 300) << "text above right of its origin";
    // This rectangle ends at (355, 635), five points short of the origin.
    EXPECT_EQ(pic.CountUnlike({200, 520, 155, 115}, sky, 2), 0) << "nothing below left of it";
    EXPECT_EQ(pic.CountLike({100, 237, 520, 6}, {0, 255, 0}, 3), 520 * 6) << "the path, 20 points wide";
    EXPECT_EQ(pic.CountLike({100, 252, 520, 10}, sky, 2), 520 * 10);
    Rgb dot = pic.At(560, 440);
    EXPECT_GT(dot.r, 200);
    EXPECT_GT(dot.g, 200);
    EXPECT_LT(dot.b, 120) << "yellow particles";
}

TEST_F(RenderTest, TurnedSpritesTurnTheWayTheirTransformDoes) {
    DesktopHost host(world_.GetEngine(), Offscreen());
    ASSERT_TRUE(host.Ok()) << host.Error();
    // Both signs are tried, since a turn in the wrong direction gives the mirror image.
    for (float degrees : {30.0f, -30.0f}) {
        auto& strip = SceneObject::Create("Strip")->AddComponent<SpriteRenderer>();
        strip.sprite = "end_line";  // a long thin strip
        strip.size = {4.8f, 0.48f};
        strip.GetTransform().SetEulerAngles({0, 0, degrees});  // counter-clockwise for positive angles
        Picture pic(Shoot(host, "turned.png"));
        ASSERT_TRUE(pic.Loaded());
        Rgb sky = Bytes(kSky);
        // The strip is 480 points long, so 150 points from the centre is well inside either half.
        // For 30 degrees the point is about (130, 75) from the centre.
        float c = std::cos(degrees * kDeg2Rad) * 150, s = std::sin(degrees * kDeg2Rad) * 150;
        // A 10 x 10 square round the point, so more than 50 unlike pixels means over half of it is
        // covered.
        auto around = [&](float x, float y) { return pic.CountUnlike({360 + x - 5, 640 + y - 5, 10, 10}, sky, 30); };
        EXPECT_GT(around(c, s), 50) << degrees << " degrees: along the turned strip";
        EXPECT_GT(around(-c, -s), 50) << degrees << " degrees: and its other end";
        EXPECT_EQ(around(c, -s), 0) << degrees << " degrees: not the mirror image";
        // Gone before the next angle, because this strip would lie just where the next one's
        // mirror image must be empty.
        Destroy(&strip.GetObject());
    }
}

TEST_F(RenderTest, RotatedInterfaceElementTurnsAboutItsPivot) {
    DesktopHost host(world_.GetEngine(), Offscreen());
    ASSERT_TRUE(host.Ok()) << host.Error();
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto& rt = RectTransform::Of(*SceneObject::Create("Wheel", canvas));
    rt.sizeDelta = {200, 200};  // centred on the screen, pivot in the middle
    rt.GetObject().AddComponent<Image>();
    rt.GetTransform().SetLocalEulerAngles({0, 0, 45});
    Picture pic(Shoot(host, "rotated.png"));
    ASSERT_TRUE(pic.Loaded());
    Rgb white{255, 255, 255}, sky = Bytes(kSky);
    // Half the diagonal of a 200-point square is about 141, so the corner reaches x = 501. At x =
    // 495 the square is still about 6 points high on each side of the middle, which covers the 4
    // checked.
    EXPECT_EQ(pic.CountLike({360 + 120, 636, 15, 8}, white, 3), 15 * 8) << "a corner swung out to the right";
    // Inside the square before the turn, which reached 100 points each way. Turned, it covers only
    // points whose two distances from the centre add up to at most 141, and here they come to 160
    // or more.
    EXPECT_EQ(pic.CountLike({360 + 80, 640 + 80, 15, 15}, sky, 3), 15 * 15) << "where the corner was";
}

TEST_F(RenderTest, UnchangedLabelsAndStillSpritesAreNotDrawnAgainEachFrame) {
    DesktopHost host(world_.GetEngine(), Offscreen());
    ASSERT_TRUE(host.Ok()) << host.Error();
    auto* render = world_.GetEngine().FindSystem<SdlRenderSystem>();
    ASSERT_TRUE(render);
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto& label = Box(canvas, "Label", {100, 100, 500, 80}).GetObject().AddComponent<Text>();
    label.text = "Coins 1200";
    auto& plane = SceneObject::Create("Plane")->AddComponent<SpriteRenderer>();
    plane.sprite = "plane_01";
    // Steps and draws without saving a picture, as only the counters matter here.
    auto frame = [&] {
        world_.Step();
        host.DrawNow();
    };
    for (int i = 0; i < 10; ++i) {
        // Only the alpha changes over these ten frames, so one texture has to serve them all.
        label.color = {1, 1, 1, 1 - i / 10.0f};  // a fade is applied when drawing
        frame();
    }
    EXPECT_EQ(render->Texts()->TexturesMade(), 1);
    label.text = "Coins 1201";
    frame();
    EXPECT_EQ(render->Texts()->TexturesMade(), 2);

    // The count so far is taken away below, so pictures made while the label was tested do not
    // matter.
    int before = render->Sprites()->Rasterized();
    for (int i = 0; i < 30; ++i) {  // a plane growing, as a merge animation makes it
        // Thirty sizes from 1 to 1.29; one picture for each would break the limit of 8 below.
        plane.GetTransform().SetLocalScale(Vector3::One() * (1 + i * 0.01f));
        frame();
    }
    EXPECT_LE(render->Sprites()->Rasterized() - before, 8) << "sizes in motion reuse the nearest picture";
    int moving = render->Sprites()->Rasterized();
    // The first still frames may go on with the nearest picture. Over all four, exactly one new
    // picture is allowed.
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(render->Sprites()->Rasterized(), moving + 1) << "a size held still is drawn exactly, once";
}

TEST_F(RenderTest, RedrawingOnlyWhatChangedDrawsEveryFrameAsAWholeRedrawDoes) {
    DesktopHost host(world_.GetEngine(), Offscreen());
    ASSERT_TRUE(host.Ok()) << host.Error();
    auto* render = world_.GetEngine().FindSystem<SdlRenderSystem>();
    // The name serves as both the object's name and the sprite to load.
    auto sprite = [](const char* name, Vector3 at, Vector2 size, int order) -> SpriteRenderer& {
        auto& s = SceneObject::Create(name)->AddComponent<SpriteRenderer>();
        s.sprite = name;
        s.size = size;
        s.sortingOrder = order;
        s.GetTransform().SetPosition(at);
        return s;
    };
    // 7.2 x 12.8 units is the whole 720 x 1280 screen, so a change to this sprite touches every
    // pixel.
    SpriteRenderer& background = sprite("background", {0, 0, 0}, {7.2f, 12.8f}, -100);
    std::vector<SpriteRenderer*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(&sprite("cell", {-2.0f + i * 1.3f, -2, 0}, {1.2f, 1.2f}, 0));
    // Low in the pile, under the planes' round: kept with the backdrop while it stays the same.
    auto& sign = SceneObject::Create("Sign")->AddComponent<WorldText>();
    sign.text = "Hangar 1";
    sign.sortingOrder = -50;
    sign.GetTransform().SetPosition({0, 3, 0});
    SpriteRenderer& flyer = sprite("plane_02", {-3, 2, 0}, {1, 1}, 5);
    std::vector<SpriteRenderer*> circling;
    for (int i = 0; i < 3; ++i) circling.push_back(&sprite("plane_05", {0, 3, 0}, {0.8f, 0.8f}, 6 + i));
    // A child of the first circling plane, so its particles start from a moving place while older
    // ones are still fading out.
    auto& trail = SceneObject::Create("Trail", &circling[0]->GetObject())->AddComponent<ParticleEffect>();
    trail.emissionRate = 40;
    trail.lifetime = 0.4f;
    trail.speed = 0.3f;
    trail.size = 0.12f;
    trail.looping = true;
    trail.Play();
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Box(canvas, "Bar", {0, 1180, 720, 100}).GetObject().AddComponent<Image>().sprite = "hud_top_bar";
    auto& coins = Box(canvas, "Coins", {40, 1190, 300, 70}).GetObject().AddComponent<Text>();
    coins.text = "1200";
    Image& progress = Box(canvas, "Progress", {380, 1200, 300, 40}).GetObject().AddComponent<Image>();
    progress.sprite = "hud_exp_bar_fill";
    progress.fillMethod = ImageFill::Horizontal;
    Image& timer = Box(canvas, "Timer", {560, 40, 140, 140}).GetObject().AddComponent<Image>();
    timer.color = {0, 0, 0, 0.5f};
    timer.fillMethod = ImageFill::Radial;  // a fan of triangles
    RectTransform& panel = Box(canvas, "Panel", {60, 300, 600, 700});
    panel.GetObject().AddComponent<Image>().color = {0.1f, 0.1f, 0.2f, 0.9f};
    auto& fade = panel.GetObject().AddComponent<GroupOpacity>();
    RectTransform& knob = Box(&panel.GetObject(), "Knob", {20, 20, 120, 120});
    knob.GetObject().AddComponent<Image>().sprite = "button_round";
    // Stretched well past its own size: copied from a picture stretched once.
    Box(&panel.GetObject(), "Badge", {300, 400, 260, 90}).GetObject().AddComponent<Image>().sprite = "hud_counter";
    // It starts closed, so that opening it adds ops in the middle of the run.
    panel.GetObject().SetActive(false);
    // Opaque, over part of the planes' round: what flies under it does not show.
    Box(canvas, "Cover", {0, 880, 330, 140}).GetObject().AddComponent<Image>().color = {0.3f, 0.3f, 0.3f, 1};
    Screen& screen = world_.GetEngine().GetServices().screen;

    int partial = 0, kept = 0;
    double redrawn = 0;
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (std::size_t i = 0; i < circling.size(); ++i) {  // flying round, turning as they go
            // 2.1 radians is about a third of a turn, which spreads the three planes round the
            // ellipse. It spans 140..580 x 820..1060, so they pass under the opaque cover and out
            // again.
            float t = frame * 0.08f + i * 2.1f;
            circling[i]->GetTransform().SetPosition({2.2f * std::cos(t), 3 + 1.2f * std::sin(t), 0});
            circling[i]->GetTransform().SetEulerAngles({0, 0, t * kRad2Deg});
        }
        if (frame % 4 == 0) flyer.GetTransform().SetPosition({-3 + frame * 0.1f, 2, 0});  // moves now and then
        if (frame % 5 == 0) coins.text = std::to_string(1200 + frame * 7);  // a new label, the old one freed
        progress.fillAmount = 0.2f + 0.01f * frame;
        timer.fillAmount = 0.05f + 0.016f * frame;
        if (frame == 8) panel.GetObject().SetActive(true);                               // opens
        // Alpha goes from 1/8 at frame 8 to 1 at frame 15, a new value each frame.
        if (frame >= 8 && frame < 16) fade.alpha = (frame - 7) / 8.0f;                     // fades in
        // From x = 20 at frame 16 to x = 230 at frame 23; both the place left and the place
        // entered must be redrawn.
        if (frame >= 16 && frame < 24) knob.SetAnchoredPosition({20.0f + (frame - 16) * 30, 20});  // slides
        // The bottom layers change under ops above that stay as they were: a cell goes and comes
        // back, a label low down is made anew (its texture freed, the new one often at its address).
        if (frame == 12) cells[1]->GetObject().SetActive(false);
        if (frame == 20) cells[1]->GetObject().SetActive(true);
        if (frame == 33 || frame == 36) sign.text = "Hangar " + std::to_string(frame);
        if (frame == 26) background.color = {0.8f, 0.9f, 1, 1};  // the bottom layer itself changes
        if (frame == 30) panel.GetObject().SetActive(false);      // closes
        if (frame == 40) screen.width = 800;                      // bars above and below
        if (frame == 50) screen.width = 720;
        world_.Step();
        host.DrawNow();
        // Read before the whole redraw below, so these figures describe the frame as DrawNow drew
        // it.
        partial += !render->DrewWhole();
        redrawn += render->Changes().Fraction();
        kept += render->Changes().KeptOps() > 0;
        std::string changes = (dir_ / "changes.png").string(), whole = (dir_ / "whole.png").string(), error;
        ASSERT_TRUE(host.SaveScreenshot(changes, error)) << error;
        // The world is not stepped between the two pictures, so they show one state and differ
        // only in how it was drawn.
        render->RedrawWhole();
        ASSERT_TRUE(host.SaveScreenshot(whole, error)) << error;
        // This stops at the first bad frame. Both files are written again each frame, so the pair
        // kept after a failure is the one that differs.
        ASSERT_EQ(Unlike(changes, whole), 0) << "pixels where redrawing the changes differs from a whole redraw";
    }
    // Out of 60 frames, so at most ten may be drawn whole.
    EXPECT_GE(partial, 50) << "all but the first frame and those after a new letterbox redraw changes only";
    // The mean share of the screen redrawn, over all 60 frames.
    EXPECT_LT(redrawn / 60, 0.6);
    EXPECT_GE(kept, 40) << "most frames start from the kept bottom layers";
}

TEST(RenderMeshes, PerspectiveCameraShowsMeshesInFrontOnly) {
    testing::TestWorld world;
    SceneObject* camObj = SceneObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    auto& cam = camObj->AddComponent<Camera>();
    cam.orthographic = false;
    cam.backgroundColor = {0, 0, 0, 1};
    auto box = [](Vector3 at, Color c) {
        auto& m = SceneObject::Create("Box")->AddComponent<MeshRenderer>();
        m.SetMesh(Mesh::Box({1, 1, 1}));
        m.materialColor = c;
        m.GetTransform().SetPosition(at);
    };
    box({0, 0, 5}, {1, 0, 0, 1});
    box({0, 0, -5}, {0, 1, 0, 1});  // behind the camera
    // It spans x from 0.7 to 1.7 and so leaves the middle to the red box: seen from the camera its
    // near side starts at about 0.7 / 4.5 = 0.16, while the red front ends at 0.5 / 4.5 = 0.11.
    box({1.2f, 0, 4}, {0, 0, 1, 1});  // nearer, to the right
    HostOptions o;
    o.window = false;
    o.dataDir = PELORIN_DATA_DIR;
    DesktopHost host(world.GetEngine(), o);
    ASSERT_TRUE(host.Ok()) << host.Error();
    world.Step();
    host.DrawNow();
    testing::TempDir dir("pelorin-mesh");
    std::string path = (dir / "mesh.png").string();
    std::string error;
    ASSERT_TRUE(host.SaveScreenshot(path, error)) << error;
    Picture pic(path);
    ASSERT_TRUE(pic.Loaded());
    Rgb centre = pic.At(360, 640);
    EXPECT_GT(centre.r, 80) << "the red box ahead, shaded";
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(pic.CountLike({0, 0, 720, 1280}, {0, 255, 0}, 80), 0) << "nothing from behind the camera";
    // Shading darkens the box, hence the wide tolerance: blue from 55 up counts. The black
    // background and the red box have too little blue to be taken for it.
    EXPECT_GT(pic.CountLike({0, 0, 720, 1280}, {0, 0, 255}, 200), 1000) << "the blue box is drawn";
}

// A tunnel seen from inside, with an obstacle by its floor: one long wall triangle's centre lies
// nearer than the obstacle, so sorting by depth alone would paint the wall over it.
// The colour where the obstacle's centre shows.
Rgb TunnelShot(bool fog, Vector3 obstacle, int obstacleLayer) {
    testing::TestWorld world;
    SceneObject* camObj = SceneObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    auto& cam = camObj->AddComponent<Camera>();
    cam.orthographic = false;
    // Blue is in neither the wall nor the obstacle, so blue at the obstacle's place can be told
    // from both.
    cam.backgroundColor = {0, 0, 1, 1};
    cam.fog = fog;
    cam.fogStart = 5;
    cam.fogEnd = 45;
    auto& wall = SceneObject::Create("Tube")->AddComponent<MeshRenderer>();
    wall.SetMesh(Mesh::Tube(4, 60, 8, true, 1));
    wall.materialColor = {0, 1, 0, 1};
    wall.drawLayer = 0;
    auto& box = SceneObject::Create("Obstacle")->AddComponent<MeshRenderer>();
    box.SetMesh(Mesh::Box({1, 1, 1}));
    box.materialColor = {1, 0, 0, 1};
    box.drawLayer = obstacleLayer;
    box.GetTransform().SetPosition(obstacle);
    HostOptions o;
    o.window = false;
    o.dataDir = PELORIN_DATA_DIR;
    DesktopHost host(world.GetEngine(), o);
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(host.Ok()) << host.Error();
    world.Step();
    host.DrawNow();
    testing::TempDir dir("pelorin-tunnel");
    std::string path = (dir / "tunnel.png").string();
    std::string error;
    EXPECT_TRUE(host.SaveScreenshot(path, error)) << error;
    Picture pic(path);
    EXPECT_TRUE(pic.Loaded());
    Vector3 at = cam.WorldToScreenPoint(obstacle);
    // The screen point has y upwards, as At expects. Without a picture the result is -1 in each
    // channel, which no real pixel has, so the callers' checks fail.
    return pic.Loaded() ? pic.At(static_cast<int>(at.x), static_cast<int>(at.y)) : Rgb{-1, -1, -1};
}

// Halfway down, close to the edge of a wall face where the face's nearer triangle lies.
const Vector3 kByTheWall{3 * std::cos(263.25f * kDeg2Rad), 3 * std::sin(263.25f * kDeg2Rad), 30};

TEST(RenderMeshes, WallsDrawFirstSoNothingInsideHidesBehindThem) {
    // The obstacle's centre is 3 from the axis and its half side is 0.5, so it stands near the
    // wall without reaching it.
    Rgb layered = TunnelShot(false, kByTheWall, 1);
    EXPECT_GT(layered.r, 80) << "the obstacle shows in front of the wall";
    EXPECT_EQ(layered.g, 0);
    // The same scene with both in layer 0 shows that the wall really would cover the obstacle
    // here; otherwise the check above would prove nothing about layers.
    Rgb flat = TunnelShot(false, kByTheWall, 0);
    EXPECT_EQ(flat.r, 0) << "in one layer the long wall face is painted over it";
}

TEST(RenderMeshes, FogFadesFarTrianglesToTheClearColour) {
    // The fog runs from 5 to 45. The first box has its front at 3.5, before the fog; the second at
    // 43.5, which is 38.5 of the 40 units into it.
    Rgb a = TunnelShot(true, {0, 0, 4}, 1), b = TunnelShot(true, {0, 0, 44}, 1);
    EXPECT_GT(a.r, 80) << "before the fog starts the obstacle keeps its colour";
    EXPECT_LT(a.b, 10);
    EXPECT_LT(b.r, 40) << "near the fog's end it is almost the clear colour";
    // The blue comes from the clear colour, so the box has faded into it and not merely turned
    // dark.
    EXPECT_GT(b.b, 200);
}

}  // namespace
}  // namespace pelorin
