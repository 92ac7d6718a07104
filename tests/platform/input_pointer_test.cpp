// The pointer and keys as the game reads them each frame, and the orthographic camera that turns
// screen points into board points.
#include <gtest/gtest.h>

#include <string>

#include "testkit/test_world.h"

namespace pelorin {
namespace {

// One frame's reading as three letters: D(own) H(eld) U(p), '-' when false.
std::string PointerState(const Input& in) {
    // The std::string around the first letter makes each + a string concatenation; two bare
    // literals cannot be added in C++.
    return std::string(in.PointerDown() ? "D" : "-") + (in.PointerHeld() ? "H" : "-") + (in.PointerUp() ? "U" : "-");
}
std::string KeyState(const Input& in, Key k) {
    return std::string(in.GetKeyDown(k) ? "D" : "-") + (in.GetKey(k) ? "H" : "-") + (in.GetKeyUp(k) ? "U" : "-");
}

// Runs each script of raw changes against an Input of its own and compares the three flags after
// every frame.
TEST(InputPointer, PressHoldRelease) {
    // Each step: the raw changes before the frame ('p' press, 'r' release, '.' nothing), then
    // what the frame reads.
    struct Case {
        const char* name;
        // One pair per frame: the raw changes as letters, then the expected flags as PointerState
        // spells them.
        std::vector<std::pair<std::string, std::string>> frames;
    };
    // The tap "pr" is already over when its frame begins, yet that frame reads "DH-" and the up
    // waits for the next one, which has no raw change at all. In "rp" the pointer ends pressed, so
    // the frame shows a new press and the release between is not reported as an up.
    const Case cases[] = {
        {"press, hold, release", {{"p", "DH-"}, {".", "-H-"}, {".", "-H-"}, {"r", "--U"}, {".", "---"}}},
        {"tap between two frames", {{"pr", "DH-"}, {".", "--U"}, {".", "---"}}},
        {"release and press again between frames", {{"p", "DH-"}, {"rp", "DH-"}, {"r", "--U"}}},
        {"repeated press is no new press", {{"p", "DH-"}, {"p", "-H-"}, {"r", "--U"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input in;
        int frame = 0;
        for (auto& [raw, expected] : c.frames) {
            // All letters of a step go in before the single BeginFrame below, so "pr" and "rp" put
            // two changes into one frame.
            for (char ch : raw) {
                if (ch == 'p') in.SetPointer(true, {1, 2});
                if (ch == 'r') in.SetPointer(false, {1, 2});
            }
            in.BeginFrame();
            EXPECT_EQ(PointerState(in), expected) << "frame " << frame++;
        }
    }
}

// Two positions arrive before the frame, (10, 20) with the press and then (30, 40). The frame
// reads the later one, and until then the position stays at its starting (0, 0).
TEST(InputPointer, PositionIsSampledAtTheFrame) {
    Input in;
    in.SetPointer(true, {10, 20});
    in.SetPointerPosition({30, 40});
    EXPECT_EQ(in.PointerPosition(), (Vector2{0, 0})) << "not before the frame reads it";
    in.BeginFrame();
    EXPECT_EQ(in.PointerPosition(), (Vector2{30, 40}));
}

// Keys follow the same frame rules as the pointer, and one key's state does not leak into another:
// A stays "---" while Space is down.
TEST(InputKeys, DownHeldUpAndTapsBetweenFrames) {
    Input in;
    in.SetKey(Key::Space, true);
    in.BeginFrame();
    EXPECT_EQ(KeyState(in, Key::Space), "DH-");
    EXPECT_EQ(KeyState(in, Key::A), "---");
    in.BeginFrame();
    EXPECT_EQ(KeyState(in, Key::Space), "-H-");
    in.SetKey(Key::Space, false);
    in.BeginFrame();
    EXPECT_EQ(KeyState(in, Key::Space), "--U");
    in.BeginFrame();
    EXPECT_EQ(KeyState(in, Key::Space), "---");
    // A key pressed and released between frames is still seen.
    in.SetKey(Key::Escape, true);
    // Nothing changes between the two frames that follow, so the up in the second one can come
    // only from the tap that Input remembered.
    in.SetKey(Key::Escape, false);
    in.BeginFrame();
    EXPECT_EQ(KeyState(in, Key::Escape), "DH-");
    in.BeginFrame();
    EXPECT_EQ(KeyState(in, Key::Escape), "--U");
    // Letting everything go (the window lost focus) releases held keys and the pointer.
    in.SetKey(Key::Left, true);
    in.SetPointer(true, {0, 0});
    // This frame turns both presses into held state, so that ReleaseAll has something to let go
    // of.
    in.BeginFrame();
    in.ReleaseAll();
    // The ups appear only once the next frame begins, just as with single releases.
    in.BeginFrame();
    EXPECT_EQ(KeyState(in, Key::Left), "--U");
    EXPECT_EQ(PointerState(in), "--U");
}

// BeginFrame is not called here; Step has to do it. Were the input sampled twice in one Step, the
// press would already have aged to held and PointerDown would be false after the first.
TEST(InputPointer, TheFrameLoopSamplesInputOncePerFrame) {
    testing::TestWorld w;
    Input& in = w.GetEngine().GetInput();
    in.SetPointer(true, {100, 100});
    EXPECT_FALSE(in.PointerDown());
    w.Step();
    EXPECT_TRUE(in.PointerDown());
    w.Step();
    EXPECT_FALSE(in.PointerDown());
    EXPECT_TRUE(in.PointerHeld());
}

TEST(CameraOrthographic, ScreenAndWorldPointsMatch) {
    testing::TestWorld w;
    Screen& screen = w.GetEngine().GetServices().screen;
    screen.width = 720;
    screen.height = 1280;
    // The height of 12.8 units covers 1280 pixels, so one pixel is 0.01 units and the 720 pixels
    // of width cover 7.2 units, from -3.6 to 3.6.
    Camera& cam = w.EnsureCamera(6.4f);  // at (0, 0, -10), 12.8 units tall
    EXPECT_EQ(Camera::Main(), &cam);
    // A screen point in pixels, counted from the lower-left corner, and the point it meets on the
    // plane z = 0.
    struct Case {
        Vector2 screen;
        Vector2 world;
    };
    // The last case, traced: (540 - 360) * 0.01 = 1.8 and (320 - 640) * 0.01 = -3.2.
    const Case cases[] = {
        {{360, 640}, {0, 0}},        // centre
        {{0, 0}, {-3.6f, -6.4f}},    // lower-left corner
        {{720, 1280}, {3.6f, 6.4f}}, // upper-right corner
        {{360, 1280}, {0, 6.4f}},
        {{540, 320}, {1.8f, -3.2f}},
    };
    for (const Case& c : cases) {
        // The third value is the distance in front of the camera; 10 from a camera at z = -10
        // lands on z = 0.
        Vector3 world = cam.ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
        EXPECT_NEAR(world.x, c.world.x, 1e-4);
        EXPECT_NEAR(world.y, c.world.y, 1e-4);
        EXPECT_NEAR(world.z, 0, 1e-4);
        Vector3 back = cam.WorldToScreenPoint({c.world.x, c.world.y, 0});
        // The tolerance is in pixels here: 1e-4 units at 100 pixels per unit make 1e-2.
        EXPECT_NEAR(back.x, c.screen.x, 1e-2);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2);
    }
    // A moved camera shifts the world under the same screen point.
    cam.GetTransform().SetPosition({2, 1, -10});
    // The middle pixel shows the camera's own x and y, now (2, 1).
    Vector3 centre = cam.ScreenToWorldPoint({360, 640, 10});
    EXPECT_NEAR(centre.x, 2, 1e-5);
    EXPECT_NEAR(centre.y, 1, 1e-5);
}

// The tag decides over creation order, but only while that camera is enabled; otherwise the choice
// falls back to an active one without the tag.
TEST(CameraOrthographic, MainPrefersTheTaggedActiveCamera) {
    testing::TestWorld w;
    Camera& untagged = SceneObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &untagged) << "with no tagged camera, the first active one";
    SceneObject* mainObject = SceneObject::Create("Main");
    mainObject->SetTag("MainCamera");
    Camera& tagged = mainObject->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &tagged);
    // Only the component is switched off; its object keeps the tag, so the tag alone must not be
    // enough.
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &untagged);
}

// Taps and drags are given in world points, while the game reads screen points. The catcher turns
// what it reads back into world points, so both conversions have to agree.
TEST(TestWorldPointer, TapAtAWorldPointArrivesThere) {
    testing::TestWorld w;
    w.EnsureCamera();
    // Notes the world point of each press and counts the releases, from inside Update as game code
    // would.
    struct Catcher : Component {
        std::vector<Vector3> downs;
        int ups = 0;
        void Update() override {
            Input& in = GetObject().GetEngine().GetInput();
            if (in.PointerDown()) {
                Vector2 s = in.PointerPosition();
                // The distance 10 puts the point on the plane z = 0 when the camera stands at z =
                // -10.
                downs.push_back(Camera::Main()->ScreenToWorldPoint({s.x, s.y, 10}));
            }
            if (in.PointerUp()) ++ups;
        }
    };
    auto& catcher = SceneObject::Create("catcher")->AddComponent<Catcher>();
    w.Step();
    w.Tap({1.5f, -2.0f, 0});
    // A drag presses at its start, so the second point noted is (0, 0) and not the end (2, 2).
    w.Drag({0, 0, 0}, {2, 2, 0});
    // Stops the test here if a press was lost, since the lines below index both entries.
    ASSERT_EQ(catcher.downs.size(), 2u);
    EXPECT_NEAR(catcher.downs[0].x, 1.5f, 1e-3);
    EXPECT_NEAR(catcher.downs[0].y, -2.0f, 1e-3);
    EXPECT_NEAR(catcher.downs[1].x, 0, 1e-3);
    EXPECT_EQ(catcher.ups, 2);
}

}  // namespace
}  // namespace pelorin
