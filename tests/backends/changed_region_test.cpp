/*
 * Builds frames as lists of draw operations, feeds them one after another to a ChangedRegion and
 * asks which rectangles it would redraw. Each Update is judged against the frames given before it,
 * so the order of the calls is part of every test. The checks probe single points or bounds
 * instead of exact rectangles, which leaves the region free to pad or merge them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "backends/sdl/changed_region.h"
#include "backends/sdl/frame_ops.h"

namespace pelorin {
namespace {

// Textures stand in by address only: nothing is drawn here.
SDL_Texture* const kPlane = reinterpret_cast<SDL_Texture*>(0x1000);
SDL_Texture* const kPanel = reinterpret_cast<SDL_Texture*>(0x2000);
constexpr SDL_Color kWhite{255, 255, 255, 255};
const SDL_Rect kFrame{0, 0, 320, 480};

// The two lists run in parallel: picture i belongs to operation i. Whoever adds to ops directly
// must push a picture number as well.
struct Frame {
    FrameOps ops;
    std::vector<std::uint64_t> pictures;
    void Fill() {
        ops.Fill(kFrame, {10, 20, 30, 255});
        // A fill has no texture, so it gets 0 as its picture number.
        pictures.push_back(0);
    }
    void Copy(SDL_Texture* t, std::uint64_t picture, SDL_Rect src, SDL_FRect dst, double angle = 0) {
        ops.Copy(t, src, dst, angle, SDL_FLIP_NONE, kWhite);
        pictures.push_back(picture);
    }
};

void Update(ChangedRegion& region, const Frame& f, SDL_Rect area = kFrame) {
    region.Update(f.ops, f.pictures, kFrame.w, kFrame.h, area, false);
}

// The right and bottom edges are outside, as in SDL: a rectangle with x 50 and w 40 holds 50 to
// 89.
bool Covered(const ChangedRegion& region, int x, int y) {
    for (std::size_t i = 0; i < region.Count(); ++i) {
        const SDL_Rect& r = region.Rect(i);
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
    }
    return false;
}

// A plane at `x` over the backdrop, with its picture number.
Frame PlaneAt(float x, std::uint64_t picture = 1) {
    // Operation 0 is the backdrop and operation 1 the plane, which covers rows 100 to 139.
    Frame f;
    f.Fill();
    f.Copy(kPlane, picture, {0, 0, 40, 40}, {x, 100, 40, 40});
    return f;
}

TEST(ChangedRegion, OnlyWhatMovedCameOrChangedPictureIsRedrawn) {
    ChangedRegion region;
    Update(region, PlaneAt(50));
    EXPECT_TRUE(region.Whole()) << "the first frame";
    Update(region, PlaneAt(50));
    EXPECT_FALSE(region.Whole());
    EXPECT_EQ(region.Count(), 0u) << "nothing changed";

    // The plane goes from columns 50-89 to 200-239, so 60 and 210 lie inside its two places and
    // 130 in the gap.
    Update(region, PlaneAt(200));
    EXPECT_TRUE(Covered(region, 60, 110)) << "where it was";
    EXPECT_TRUE(Covered(region, 210, 110)) << "where it is";
    EXPECT_FALSE(Covered(region, 130, 110)) << "between the two";
    EXPECT_FALSE(Covered(region, 10, 400));
    // Two squares of 40 x 40 are 3200 of 153600 pixels, about 2 percent, so the limit leaves room
    // for padding but not for a redraw of the whole row band.
    EXPECT_LT(region.Fraction(), 0.1);
    for (std::size_t i = 0; i < region.Count(); ++i) {
        // Guards the read of the first operation on the next line.
        ASSERT_GE(region.OpCount(i), 1u);
        EXPECT_EQ(region.OpsOf(i)[0], 0u) << "each rectangle is drawn from the backdrop up";
    }

    // The same address, another picture (a texture freed and one made where it was).
    Update(region, PlaneAt(200, 2));
    EXPECT_TRUE(Covered(region, 210, 110));

    // With the plane's operation missing from the new list, its last place has to come from the
    // frame before.
    Frame gone;
    gone.Fill();
    Update(region, gone);
    EXPECT_TRUE(Covered(region, 210, 110)) << "an op that left";
}

TEST(ChangedRegion, AStretchedCopyTouchedByAChangeIsRedrawnWholeInOneRectangle) {
    // A panel stretched from a small picture over most of the frame, a plane moving under it.
    auto frame = [](float x) {
        Frame f;
        f.Fill();
        f.Copy(kPlane, 1, {0, 0, 40, 40}, {x, 100, 40, 40});
        f.Copy(kPanel, 3, {0, 0, 8, 8}, {20, 60, 280, 300});
        return f;
    };
    ChangedRegion region;
    Update(region, frame(50));
    Update(region, frame(60));
    ASSERT_GE(region.Count(), 1u);
    bool held = false;
    for (std::size_t i = 0; i < region.Count(); ++i) {
        const SDL_Rect& r = region.Rect(i);
        // The panel spans 20 to 300 across and 60 to 360 down, so these bounds ask for two pixels
        // more on each side. All four must hold for the same rectangle; several that cover the
        // panel between them do not count.
        held |= r.x <= 18 && r.y <= 58 && r.x + r.w >= 302 && r.y + r.h >= 362;
    }
    EXPECT_TRUE(held) << "one rectangle holds all of the stretched copy";

    // A copy at its own size, turned or not, is cut by clipping without harm.
    Frame still;
    // Operation 1 is turned by 30 degrees but keeps its 40 x 40 size, while operation 2 stretches
    // 8 x 8 to 280 x 300. Size, not angle, decides here.
    still.Fill();
    still.Copy(kPlane, 1, {0, 0, 40, 40}, {50, 100, 40, 40}, 30);
    still.Copy(kPanel, 3, {0, 0, 8, 8}, {20, 60, 280, 300});
    EXPECT_TRUE(still.ops.ClipExact(0));
    EXPECT_TRUE(still.ops.ClipExact(1));
    EXPECT_FALSE(still.ops.ClipExact(2));
}

TEST(ChangedRegion, WhatMovesUnderAnOpaqueCoverChangesNothing) {
    auto frame = [](float x, Uint8 coverAlpha) {
        Frame f = PlaneAt(x);
        // The cover takes rows 64 to 191 over the full width and so hides the plane's rows 100 to
        // 139 wherever it moves.
        f.ops.Fill({0, 64, 320, 128}, {90, 90, 90, coverAlpha}, true);  // over the plane's row
        f.pictures.push_back(0);
        return f;
    };
    ChangedRegion region;
    Update(region, frame(50, 255));
    Update(region, frame(200, 255));
    EXPECT_EQ(region.Count(), 0u) << "hidden wholly";
    // The cover's alpha changes together with the plane's place, and the point probed lies within
    // the plane at 100.
    Update(region, frame(100, 200));  // the cover turns see-through: the plane shows again
    EXPECT_TRUE(Covered(region, 110, 110));
    Update(region, frame(150, 200));
    EXPECT_TRUE(Covered(region, 160, 110));
}

TEST(ChangedRegion, BottomOpsThatStayAreKeptAndDrawnAgainOnlyWhereStale) {
    // The backdrop and a panel stay; a plane moves over them.
    auto frame = [](float x, std::uint64_t panelPicture) {
        Frame f;
        f.Fill();
        f.Copy(kPanel, panelPicture, {0, 0, 200, 100}, {20, 80, 200, 100});
        f.Copy(kPlane, 1, {0, 0, 40, 40}, {x, 100, 40, 40});
        return f;
    };
    // Rectangle holding (x, y), or -1.
    auto at = [](const ChangedRegion& region, int x, int y) {
        for (std::size_t i = 0; i < region.Count(); ++i) {
            const SDL_Rect& r = region.Rect(i);
            // Returned as a signed number so that -1 can mean none; the callers check for it
            // before using it as an index.
            if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return static_cast<int>(i);
        }
        return -1;
    };
    ChangedRegion region;
    region.SetKeeping(true);
    Update(region, frame(50, 3));
    EXPECT_EQ(region.KeptOps(), 0u) << "drawn whole: nothing kept yet";
    Update(region, frame(100, 3));
    ASSERT_EQ(region.KeptOps(), 2u) << "the backdrop and the panel stayed";
    int now = at(region, 110, 110);
    ASSERT_GE(now, 0);
    EXPECT_EQ(region.KeptIn(now), 2u);
    EXPECT_TRUE(region.RefreshKept(now)) << "first used there";

    // The plane leaves 100 for 250, so one rectangle is needed where it was and another where it
    // is. The first was refreshed in the frame before; the second is used for the first time.
    Update(region, frame(250, 3));
    int was = at(region, 110, 110), is = at(region, 260, 110);
    ASSERT_GE(was, 0);
    ASSERT_GE(is, 0);
    EXPECT_EQ(region.KeptOps(), 2u);
    ASSERT_NE(was, is);
    EXPECT_FALSE(region.RefreshKept(was)) << "drawn there in the frame before";
    EXPECT_TRUE(region.RefreshKept(is));

    // The panel's texture freed and another made at its address: the panel is no longer kept.
    Update(region, frame(200, 4));
    // Only the backdrop is left: the kept operations are counted from the bottom up, and the panel
    // above it has changed.
    EXPECT_EQ(region.KeptOps(), 1u);
    EXPECT_GT(region.Count(), 0u);
    // A different set of kept operations makes the old kept picture stale, so each rectangle that
    // uses it must ask for a refresh.
    for (std::size_t i = 0; i < region.Count(); ++i) EXPECT_TRUE(!region.KeptIn(i) || region.RefreshKept(i));
    Update(region, frame(220, 4));
    EXPECT_EQ(region.KeptOps(), 1u) << "what is kept stays as long as it is the same";

    region.SetKeeping(false);
    Update(region, frame(240, 4));
    EXPECT_EQ(region.KeptOps(), 0u);
    for (std::size_t i = 0; i < region.Count(); ++i) EXPECT_EQ(region.KeptIn(i), 0u);
}

TEST(ChangedRegion, ANewSizeOrLetterboxDrawsTheFrameWhole) {
    ChangedRegion region;
    Update(region, PlaneAt(50));
    Update(region, PlaneAt(50));
    EXPECT_FALSE(region.Whole());
    region.SetKeeping(true);
    Update(region, PlaneAt(60));
    EXPECT_GT(region.KeptOps(), 0u);
    // The frame's size stays 320 x 480; the changed area alone must force the whole redraw.
    Update(region, PlaneAt(50), {0, 40, 320, 400});
    EXPECT_TRUE(region.Whole());
    EXPECT_EQ(region.KeptOps(), 0u) << "the kept picture is of the old letterbox";
    // The same frame and area again show that the new letterbox has been remembered.
    Update(region, PlaneAt(50), {0, 40, 320, 400});
    EXPECT_FALSE(region.Whole());
    EXPECT_EQ(region.Count(), 0u);
}

}  // namespace
}  // namespace pelorin
