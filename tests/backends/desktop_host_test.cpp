/*
 * Drives the desktop host with hand-made SDL events and short runs of frames, and checks what
 * reaches the game and what the window shows. Most events go straight to HandleEvent, while window
 * resizes and the close request travel through SDL's own queue. Pointer and key checks follow a
 * world step, whereas pause callbacks are checked straight after the event. The letterbox
 * arithmetic and a host without a window are tested on their own, outside the fixture.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "backends/sdl/desktop_host.h"
#include "backends/picture.h"
#include "backends/sdl/letterbox.h"
#include "backends/sdl/render_system.h"
#include "backends/sdl/screenshot.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "testkit/temp_dir.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

namespace fs = std::filesystem;

TEST(Letterbox, FitsThePortraitScreenAndMapsPointsBothWays) {
    struct Case {
        int w, h;
        Letterbox expected;  // x, y, width, height, scale
    };
    // The screen is 720 x 1280. For 1920 x 1080 the scale is 1080 / 1280 = 0.84375, the width
    // 607.5 rounds to 608 and the left bar is (1920 - 608) / 2 = 656. For 1000 x 3000 the height
    // 1777.8 rounds to 1778 and the bar is 611. An empty window must give zeros throughout.
    const Case cases[] = {
        {720, 1280, {0, 0, 720, 1280, 1.0f}},
        {540, 960, {0, 0, 540, 960, 0.75f}},
        {1920, 1080, {656, 0, 608, 1080, 0.84375f}},  // landscape: bars left and right
        {1000, 3000, {0, 611, 1000, 1778, 1000 / 720.0f}},  // tall: bars above and below
        {0, 0, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Letterbox b = Letterbox::Fit(c.w, c.h);
        EXPECT_EQ(b.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(b.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(b.width, c.expected.width) << c.w << "x" << c.h;
        EXPECT_EQ(b.height, c.expected.height) << c.w << "x" << c.h;
        EXPECT_NEAR(b.scale, c.expected.scale, 1e-5f) << c.w << "x" << c.h;
    }
    Letterbox wide = Letterbox::Fit(1920, 1080);
    // Pixel 960 is 304 into a picture 608 wide, exactly half of 720. Dividing 304 by the scale
    // would give 360.3 and miss the tolerance, so the mapping has to use the rounded width.
    Vector2 centre = wide.ToLogical(960, 540);
    EXPECT_NEAR(centre.x, 360, 0.01f);
    EXPECT_NEAR(centre.y, 640, 0.01f);
    Vector2 topLeft = wide.ToLogical(656, 0);
    EXPECT_NEAR(topLeft.x, 0, 0.01f);
    EXPECT_NEAR(topLeft.y, 1280, 0.01f);
    Vector2 inTheBar = wide.ToLogical(10, 1079);  // clamped to the screen's edge
    EXPECT_NEAR(inTheBar.x, 0, 0.01f);
    EXPECT_NEAR(inTheBar.y, 1280 - 1079 * 1280 / 1080.0f, 0.01f);
    // One pixel is about 1.18 logical points here, so the round trip holds within 0.01 only if
    // ToPixel keeps its fractions.
    Vector2 back = wide.ToPixel({100, 200});
    Vector2 again = wide.ToLogical(back.x, back.y);
    EXPECT_NEAR(again.x, 100, 0.01f);
    EXPECT_NEAR(again.y, 200, 0.01f);
}

// Records each pause and resume in order; seen must be set before the first one arrives, since it
// is used unchecked.
class PauseProbe : public Component {
public:
    std::vector<bool>* seen = nullptr;
    void OnApplicationPause(bool paused) override { seen->push_back(paused); }
};

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// SDL_Event is a union, so motion and button events need their own members filled. A value of
// SDL_TOUCH_MOUSEID in which marks a mouse event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}

// Finger positions are fractions of the window from 0 to 1, not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

// A real window on SDL's dummy video driver (tests set SDL_VIDEODRIVER=dummy).
class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostOptions o;
        o.dataDir = PELORIN_DATA_DIR;
        o.screenshotDir = shots_.string();
        host_ = std::make_unique<DesktopHost>(world_.GetEngine(), o);
        // A fatal failure here keeps the test body from running with a host that did not start.
        ASSERT_TRUE(host_->Ok()) << host_->Error();
        SceneObject::Create("Probe")->AddComponent<PauseProbe>().seen = &pauses_;
    }
    // The host goes first, while the engine it was given, the pause list and the temporary folder
    // still exist.
    void TearDown() override { host_.reset(); }
    Input& In() { return world_.GetEngine().GetInput(); }

    testing::TestWorld world_;
    std::unique_ptr<DesktopHost> host_;
    std::vector<bool> pauses_;
    testing::TempDir temp_{"pelorin-shots"};
    // Must stay below temp_, since members are initialised in the order of their declaration.
    fs::path shots_ = temp_ / "shots";  // made by the host's first picture
};

TEST_F(DesktopHostTest, MouseAndFirstFingerAreThePointerInLogicalScreenPoints) {
    // In logical points this is 270 * 720 / 540 = 360 across and 1280 - 480 * 1280 / 960 = 640 up.
    host_->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480));  // the middle of 540 x 960
    world_.Step();
    EXPECT_TRUE(In().PointerDown());
    EXPECT_NEAR(In().PointerPosition().x, 360, 0.5f);
    EXPECT_NEAR(In().PointerPosition().y, 640, 0.5f);
    host_->HandleEvent(Mouse(SDL_MOUSEMOTION, 0, 0));
    host_->HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 0, 0));
    world_.Step();
    EXPECT_TRUE(In().PointerUp());
    EXPECT_NEAR(In().PointerPosition().x, 0, 0.5f);
    EXPECT_NEAR(In().PointerPosition().y, 1280, 0.5f) << "window y runs down, the game's y up";

    // A quarter down the window is 320 of 1280 logical points from the top, hence y = 960. Had the
    // mouse copy or the second finger counted, the position would differ.
    host_->HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    host_->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));  // SDL's copy: ignored
    host_->HandleEvent(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));                  // a second finger: ignored
    world_.Step();
    EXPECT_TRUE(In().PointerDown());
    EXPECT_NEAR(In().PointerPosition().x, 360, 0.5f);
    EXPECT_NEAR(In().PointerPosition().y, 960, 0.5f);
    host_->HandleEvent(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    world_.Step();
    EXPECT_TRUE(In().PointerHeld()) << "only the first finger's lift ends the press";
    host_->HandleEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    world_.Step();
    EXPECT_TRUE(In().PointerUp());

    host_->HandleEvent(KeyDown(SDLK_SPACE));
    world_.Step();
    EXPECT_TRUE(In().GetKeyDown(Key::Space));
}

TEST_F(DesktopHostTest, AResizedWindowKeepsThePictureInItsMiddle) {
    // The height stays 960, so the picture keeps its 540 x 960 size and gains a bar of 230 pixels
    // on each side.
    SDL_SetWindowSize(host_->Window(), 1000, 960);  // wider: bars left and right
    // Takes the size event from SDL's queue, so that the following frame is laid out for the new
    // window.
    host_->PumpEvents();
    host_->Run({}, 1);
    float x = 0, y = 0;
    host_->WindowToLogical(500, 480, x, y);
    EXPECT_NEAR(x, 360, 1);
    EXPECT_NEAR(y, 640, 1);
    host_->WindowToLogical(230, 0, x, y);  // the picture's top-left corner: (1000 - 540) / 2
    EXPECT_NEAR(x, 0, 1);
    EXPECT_NEAR(y, 1280, 1);
    host_->HandleEvent(KeyDown(SDLK_F12));
    host_->Run({}, 1);
    for (const auto& f : fs::directory_iterator(shots_)) {
        SDL_Surface* s = IMG_Load(f.path().c_str());
        ASSERT_TRUE(s);
        EXPECT_EQ(s->w, 540) << "the screenshot leaves the bars out";
        EXPECT_EQ(s->h, 960);
        SDL_FreeSurface(s);
    }
}

TEST_F(DesktopHostTest, TheWindowShowsEachFrameAsDrawnThroughMovesALostDeviceAndAResize) {
    world_.EnsureCamera(6.4f).backgroundColor = {0.2f, 0.4f, 0.8f, 1};
    auto& plane = SceneObject::Create("Plane")->AddComponent<SpriteRenderer>();
    plane.sprite = "plane_01";
    auto* render = world_.GetEngine().FindSystem<SdlRenderSystem>();
    ASSERT_TRUE(render);
    // What the window shows, read back from its renderer, against the picture drawn.
    auto unlike = [&] {
        // Limits the window's picture to the part between the bars, which is all that
        // SaveScreenshot writes, so both files have the same size.
        const Letterbox& box = render->LastLetterbox();
        SDL_Rect area{box.x, box.y, box.width, box.height};
        std::string shown = (temp_ / "shown.png").string(), drawn = (temp_ / "drawn.png").string(), error;
        EXPECT_TRUE(Screenshot::Save(host_->Renderer(), &area, shown, error)) << error;
        EXPECT_TRUE(host_->SaveScreenshot(drawn, error)) << error;
        Picture a(shown), b(drawn);
        // A failed load or unequal sizes give -1, which can never pass for zero differing pixels.
        if (!a.Loaded() || !b.Loaded() || a.Width() != b.Width() || a.Height() != b.Height()) return -1;
        int n = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x) {
                Rgb p = a.At(x, y), q = b.At(x, y);
                // Counts a pixel once, however many of its channels differ.
                n += p.r != q.r || p.g != q.g || p.b != q.b;
            }
        return n;
    };
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        plane.GetTransform().SetPosition({-2.0f + frame * 0.7f, frame * 0.3f, 0});
        host_->Run({}, 1);
        EXPECT_EQ(unlike(), 0);
        // The first frame has nothing before it to compare with, so it may be drawn whole.
        if (frame > 0) {
            EXPECT_FALSE(render->DrewWhole()) << "only the plane's moves are drawn and sent";
        }
    }
    plane.GetTransform().SetPosition({2, 2, 0});
    // The window misses this frame's changes, so the next one shown must bring them along with its
    // own.
    host_->DrawNow();  // two frames drawn before the next is shown
    host_->Run({}, 1);
    EXPECT_EQ(unlike(), 0) << "after a frame drawn but not shown";
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    host_->HandleEvent(reset);  // the window's texture is gone
    host_->Run({}, 1);
    EXPECT_EQ(unlike(), 0) << "after a lost device";
    reset.type = SDL_RENDER_TARGETS_RESET;
    host_->HandleEvent(reset);
    // The move gives the frame after the reset something new to draw as well as what was lost.
    plane.GetTransform().SetPosition({1, -1, 0});
    host_->Run({}, 1);
    EXPECT_EQ(unlike(), 0) << "after lost render targets";

    SDL_SetWindowSize(host_->Window(), 1000, 960);  // bars left and right
    host_->PumpEvents();
    host_->Run({}, 1);
    // A second frame follows the first at the new size, so the comparison also covers what comes
    // after the resize itself.
    host_->Run({}, 1);
    EXPECT_EQ(render->LastLetterbox().x, 230);
    EXPECT_EQ(unlike(), 0) << "after a resize";
    // Reads the file that the last call of unlike wrote: the width stays 540 in a window of 1000.
    Picture shot((temp_ / "drawn.png").string());
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(shot.Width(), 540);
}

TEST_F(DesktopHostTest, F11TogglesFullscreen) {
    auto fullscreen = [&] { return (SDL_GetWindowFlags(host_->Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
    ASSERT_FALSE(fullscreen());
    host_->HandleEvent(KeyDown(SDLK_F11));
    // Checked without running a frame, so the key event itself must switch the window.
    EXPECT_TRUE(fullscreen());
    host_->HandleEvent(KeyDown(SDLK_F11));
    EXPECT_FALSE(fullscreen());
}

TEST_F(DesktopHostTest, FocusAndMinimisingPauseOnceAndResumeOnce) {
    host_->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    world_.Step();
    host_->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(pauses_, (std::vector<bool>{true}));
    world_.Step();
    EXPECT_FALSE(In().PointerHeld()) << "a press does not stay stuck down across a pause";
    // Two reasons to pause now overlap. The second adds no callback, and regaining focus removes
    // just one of them, so the game resumes when the window is restored.
    host_->HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    host_->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(pauses_, (std::vector<bool>{true})) << "still minimised";
    host_->HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(pauses_, (std::vector<bool>{true, false}));
    EXPECT_FALSE(host_->Paused());
}

TEST_F(DesktopHostTest, LoopRunsFramesAndEndsOnCloseOrQuit) {
    std::int64_t before = world_.GetEngine().FrameCount();
    EXPECT_EQ(host_->Run({}, 3), DesktopHost::Ended::Frames);
    EXPECT_EQ(world_.GetEngine().FrameCount(), before + 3);
    EXPECT_GE(host_->FirstFrameSeconds(), 0);

    int asked = 0;
    // The question comes before each frame: the first answer is no and lets one frame run, the
    // second ends the loop. That makes before + 4.
    EXPECT_EQ(host_->Run([&] { return ++asked == 2; }), DesktopHost::Ended::Stopped);
    EXPECT_EQ(world_.GetEngine().FrameCount(), before + 4);

    // A paused game runs no frames.
    host_->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // Turns spent paused count towards the limit of 3 though the engine's frame count stands
    // still; otherwise this call would not return.
    EXPECT_EQ(host_->Run({}, 3), DesktopHost::Ended::Frames);
    EXPECT_EQ(world_.GetEngine().FrameCount(), before + 4);
    host_->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));

    // The quit takes effect after one more frame, hence before + 5 and not + 4.
    world_.App().Quit();
    EXPECT_EQ(host_->Run({}, 100), DesktopHost::Ended::Quit);
    EXPECT_EQ(world_.GetEngine().FrameCount(), before + 5);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The close request is taken from the queue before a frame runs, so the count stays where it
    // was.
    SDL_PushEvent(&quit);
    EXPECT_EQ(host_->Run({}, 100), DesktopHost::Ended::Closed);
    EXPECT_EQ(world_.GetEngine().FrameCount(), before + 5);
}

// One turn at a time, as the browser calls it: a paused game runs no frame, and the first frame
// after the pause counts one frame's time, not the time spent away.
TEST_F(DesktopHostTest, OneTurnRunsAFrameUnlessPausedOrStopped) {
    Engine& engine = world_.GetEngine();
    std::int64_t before = engine.FrameCount();
    EXPECT_EQ(host_->RunOnce(), DesktopHost::Turn::Ran);
    EXPECT_EQ(host_->RunOnce([] { return true; }), DesktopHost::Turn::Stopped);
    host_->HandleEvent(WindowEvent(SDL_WINDOWEVENT_HIDDEN));
    EXPECT_EQ(host_->RunOnce(), DesktopHost::Turn::Paused);
    // Of the three turns so far just the first ran a frame; the stopped and the paused one added
    // none.
    EXPECT_EQ(engine.FrameCount(), before + 1);
    host_->HandleEvent(WindowEvent(SDL_WINDOWEVENT_SHOWN));
    EXPECT_EQ(host_->RunOnce(), DesktopHost::Turn::Ran);
    EXPECT_DOUBLE_EQ(engine.UnscaledDeltaTime(), 1.0 / 60);
    world_.App().Quit();
    EXPECT_EQ(host_->RunOnce(), DesktopHost::Turn::Quit);
    // The turn that reports Quit still runs its frame: one before the pause, one after it and this
    // one make three.
    EXPECT_EQ(engine.FrameCount(), before + 3);
}

TEST_F(DesktopHostTest, F12SavesThePictureIntoTheScreenshotFolder) {
    host_->HandleEvent(KeyDown(SDLK_F12));
    host_->Run({}, 1);
    std::vector<fs::path> files;
    // The folder is not made beforehand, so without a saved picture the iterator throws and the
    // test fails.
    for (const auto& f : fs::directory_iterator(shots_)) files.push_back(f.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".png");
    SDL_Surface* s = IMG_Load(files[0].c_str());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 540);
    EXPECT_EQ(s->h, 960);
    SDL_FreeSurface(s);
}

TEST(DesktopHost, OffscreenPictureNeedsNoVideoDriver) {
    testing::TestWorld world;
    HostOptions o;
    // Without a window the host has to draw offscreen, and the check below shows that SDL's video
    // part was never started for it. That state belongs to the whole process, so hosts of earlier
    // tests must have shut it down.
    o.window = false;
    o.dataDir = PELORIN_DATA_DIR;
    DesktopHost host(world.GetEngine(), o);
    ASSERT_TRUE(host.Ok()) << host.Error();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    std::string error;
    // No folder can be made under /proc, so on Linux the save must fail, and the caller has to get
    // a reason with it.
    EXPECT_FALSE(host.SaveScreenshot("/proc/no/such/dir/shot.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace pelorin
