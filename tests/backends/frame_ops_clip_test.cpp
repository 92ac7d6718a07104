/*
 * Plays recorded drawing ops on two software renderers, each with its own 240 x 240 surface, and
 * counts the pixels where the surfaces differ. One texture set is built over both renderers, and
 * the index handed to Play beside a renderer is that renderer's place in the set's list. The tests
 * compare a whole draw with a clipped one, direct blending on a surface's pixels with SDL's own,
 * and the life of a stretched picture with the frames that use it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backends/sdl/frame_ops.h"
#include "backends/sdl/texture_set.h"

namespace pelorin {
namespace {

// Redrawing only what changed rests on this: an op said to be exact under clipping draws, inside
// any clip rectangle, the very pixels it draws unclipped. Checked against SDL's software renderer
// itself, for each kind of op the painters write.
class FrameOpsClip : public ::testing::Test {
protected:
    // Each clip rectangle in the tests must lie inside this square, since the comparison indexes
    // the pixels without checking bounds.
    static constexpr int kSize = 240;
    void SetUp() override {
        for (auto*& s : screens_) {
            s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
            ASSERT_TRUE(s);
        }
        renderers_ = {SDL_CreateSoftwareRenderer(screens_[0]), SDL_CreateSoftwareRenderer(screens_[1])};
        ASSERT_TRUE(renderers_[0] && renderers_[1]);
        textures_ = std::make_unique<TextureSet>(renderers_);
        SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 23, 17, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* px = static_cast<Uint32*>(art->pixels);
        // The multiplier scatters the colours, so neighbouring pixels differ and a shift of one
        // pixel shows. The bit set by the mask keeps every alpha at 64 or more: pixel 0 is black
        // at alpha 64.
        for (int i = 0; i < 23 * 17; ++i) px[i] = (static_cast<Uint32>(i) * 2654435761u) | 0x40000000u;  // see-through
        picture_ = textures_->Make(art);
        ASSERT_TRUE(picture_);
    }
    void TearDown() override {
        // The textures go first, because destroying a renderer frees the textures made with it.
        // The surfaces go last, as the renderers draw into them. Null checks matter because
        // TearDown also runs after SetUp has stopped halfway.
        textures_.reset();
        for (SDL_Renderer* r : renderers_)
            if (r) SDL_DestroyRenderer(r);
        for (SDL_Surface* s : screens_)
            if (s) SDL_FreeSurface(s);
    }
    // Pixels inside `clip` that differ between `ops` drawn whole (renderer 0) and clipped (1).
    int Unlike(const FrameOps& ops, const SDL_Rect& clip) {
        // Both start from one colour, so a pixel no op touches counts as equal.
        for (int i = 0; i < 2; ++i) {
            SDL_SetRenderDrawColor(renderers_[i], 10, 20, 30, 255);
            SDL_RenderClear(renderers_[i]);
        }
        ops.Play(renderers_[0], 0, {0, 0, kSize, kSize}, *textures_);
        ops.Play(renderers_[1], 1, clip, *textures_);
        int n = 0;
        // Only the clip is compared, as outside it renderer 1 has drawn nothing. A row holds
        // exactly kSize 32-bit pixels, so y * kSize + x finds one without the pitch.
        for (int y = clip.y; y < clip.y + clip.h; ++y)
            for (int x = clip.x; x < clip.x + clip.w; ++x)
                n += static_cast<Uint32*>(screens_[0]->pixels)[y * kSize + x] !=
                     static_cast<Uint32*>(screens_[1]->pixels)[y * kSize + x];
        return n;
    }

    SDL_Surface* screens_[2] = {nullptr, nullptr};
    std::vector<SDL_Renderer*> renderers_;
    std::unique_ptr<TextureSet> textures_;
    SDL_Texture* picture_ = nullptr;
};

TEST_F(FrameOpsClip, OpsSaidToBeExactDrawTheSameInsideAnyClip) {
    const SDL_Rect src{2, 3, 15, 11};
    const SDL_Color tint{200, 180, 255, 190};
    struct Case {
        std::string name;
        std::function<void(FrameOps&)> write;
        bool exact;
    };
    std::vector<SDL_Vertex> triangle = {{{30, 40}, {255, 255, 255, 200}, {0, 0}},
                                        {{210, 70}, {255, 200, 255, 255}, {1, 0}},
                                        {{90, 220}, {255, 255, 100, 255}, {0.5f, 1}}};
    std::vector<SDL_Vertex> quad = {{{30, 40}, {255, 255, 255, 255}, {0, 0}},
                                    {{200, 40}, {255, 255, 255, 255}, {1, 0}},
                                    {{200, 160}, {255, 255, 255, 255}, {1, 1}},
                                    {{30, 160}, {255, 255, 255, 255}, {0, 1}}};
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    const std::vector<Case> cases = {
        {"opaque fill", [](FrameOps& o) { o.Fill({17, 23, 150, 130}, {200, 40, 40, 255}); }, true},
        {"blended fill", [](FrameOps& o) { o.Fill({17, 23, 150, 130}, {200, 40, 40, 120}, true); }, true},
        {"copy at its own size, tinted", [&](FrameOps& o) { o.Copy(picture_, src, {41, 57, 15, 11}, 0, 0, tint); },
         true},
        {"turned and stretched copy", [&](FrameOps& o) { o.Copy(picture_, src, {30, 40, 170, 120}, 17, 0, tint); },
         true},
        {"flipped and stretched copy",
         [&](FrameOps& o) { o.Copy(picture_, src, {30, 40, 170, 120}, 0, SDL_FLIP_HORIZONTAL, tint); }, true},
        {"flat triangle", [&](FrameOps& o) { o.Triangles(nullptr, triangle.data(), 3, nullptr, 0); }, true},
        {"textured triangles", [&](FrameOps& o) { o.Triangles(picture_, triangle.data(), 3, nullptr, 0); }, true},
        {"stretched copy", [&](FrameOps& o) { o.Copy(picture_, src, {30, 40, 170, 120}, 0, 0, tint); }, false},
        {"textured upright rectangle", [&](FrameOps& o) { o.Triangles(picture_, quad.data(), 4, kQuad, 6); }, false},
    };
    const std::vector<SDL_Rect> clips = {{0, 0, 60, 60},    {37, 51, 33, 47}, {100, 90, 16, 16},
                                         {5, 120, 230, 9},  {150, 20, 9, 200}, {64, 64, 96, 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each case, so op 0 is the op under test.
        FrameOps ops;
        c.write(ops);
        ASSERT_EQ(ops.ClipExact(0), c.exact);
        // Summed over the clips: an exact op must match in all of them, while an inexact one needs
        // to differ in just one.
        int unlike = 0;
        for (const SDL_Rect& clip : clips) unlike += Unlike(ops, clip);
        if (c.exact)
            EXPECT_EQ(unlike, 0);
        else
            EXPECT_GT(unlike, 0) << "it shifts when clipped (else it could be called exact)";
    }
}

TEST_F(FrameOpsClip, CopiesAndFillsBlendedOnThePixelsDirectlyMatchSdl) {
    // Renderer 0 blends the plain copies and see-through fills itself, renderer 1 leaves all to
    // SDL; pictures overhanging the frame or their texture, and ops SDL still draws between them.
    FrameOps ops;
    ops.Fill({0, 0, kSize, kSize}, {10, 20, 30, 255});
    const SDL_Rect all{0, 0, 23, 17};
    // The first hangs over the top left with 16 x 12 pixels showing, the second over the bottom
    // right with 10 x 6. The fourth ends at x = -7 and must draw nothing. The third and fifth
    // overlap, so the order of blending counts.
    for (SDL_FRect at : std::vector<SDL_FRect>{{-7, -5, 23, 17}, {kSize - 10, kSize - 6, 23, 17}, {50, 60, 23, 17},
                                               {-30, 100, 23, 17}, {60, 70, 23, 17}})
        ops.Copy(picture_, all, at, 0, 0, {255, 255, 255, 255});
    // Columns 15 to 29 are asked of a picture 23 wide and rows 10 to 20 of one 17 high, so only 8
    // x 7 pixels exist.
    ops.Copy(picture_, {15, 10, 15, 11}, {100, 30, 15, 11}, 0, 0, {255, 255, 255, 255});  // past its texture
    ops.Copy(picture_, all, {55, 62, 23, 17}, 0, 0, {200, 180, 255, 190});                 // tinted: SDL's
    ops.Fill({-20, 40, 130, 90}, {200, 40, 40, 120}, true);
    // Alpha 1 is the weakest fill that can still change a pixel, so rounding decides the result.
    ops.Fill({150, 150, 200, 200}, {0, 0, 0, 1}, true);
    ops.Copy(picture_, all, {52, 64, 23, 17}, 0, 0, {255, 255, 255, 255});
    SDL_Texture* stretched = textures_->Stretched(picture_, {2, 3, 15, 11}, 170, 120);  // pixels read back
    ASSERT_TRUE(stretched && textures_->PixelsOf(stretched));
    ops.Copy(stretched, {0, 0, 170, 120}, {80, 110, 170, 120}, 0, 0, {255, 255, 255, 255});
    const std::vector<SDL_Rect> clips = {{0, 0, kSize, kSize}, {37, 51, 33, 47}, {5, 120, 230, 9}, {64, 64, 96, 96}};
    for (const SDL_Rect& clip : clips) {
        SCOPED_TRACE(std::to_string(clip.x) + "," + std::to_string(clip.y));
        // This grey differs from the ops' own first fill, so a pixel written outside the clip
        // stands out against it.
        for (int i = 0; i < 2; ++i) {
            SDL_SetRenderDrawColor(renderers_[i], 90, 90, 90, 255);
            SDL_RenderClear(renderers_[i]);
        }
        // Handing over the surface lets Play blend on its pixels; the call for renderer 1 leaves
        // it out.
        ops.Play(renderers_[0], 0, clip, *textures_, screens_[0]);
        ops.Play(renderers_[1], 1, clip, *textures_);
        int unlike = 0;
        // The whole frame is compared, not just the clip, to catch writes beyond its edges.
        for (int i = 0; i < kSize * kSize; ++i)
            unlike += static_cast<Uint32*>(screens_[0]->pixels)[i] != static_cast<Uint32*>(screens_[1]->pixels)[i];
        EXPECT_EQ(unlike, 0);
    }
}

TEST_F(FrameOpsClip, AStretchedPictureIsCopiedExactlyAndFreedWhenUnused) {
    SDL_Texture* stretched = textures_->Stretched(picture_, {2, 3, 15, 11}, 170, 120);
    ASSERT_TRUE(stretched);
    EXPECT_EQ(textures_->Stretched(picture_, {2, 3, 15, 11}, 170, 120), stretched) << "made once";
    FrameOps ops;
    // Drawn at its own 170 x 120 size, so nothing is scaled here and the op counts as exact,
    // unlike a stretched copy straight from the picture.
    ops.Copy(stretched, {0, 0, 170, 120}, {30, 40, 170, 120}, 0, 0, {200, 180, 255, 190});
    ASSERT_TRUE(ops.ClipExact(0));
    EXPECT_EQ(Unlike(ops, {37, 51, 33, 47}) + Unlike(ops, {5, 120, 230, 9}), 0);

    const std::size_t live = textures_->Live();
    textures_->EndFrame();  // used in this frame: kept
    EXPECT_EQ(textures_->Live(), live);
    textures_->EndFrame();  // not used in that one: freed
    EXPECT_EQ(textures_->Live(), live - 1);
    // The freed pointer serves only as a key to look up; 0 means the set no longer knows it.
    EXPECT_EQ(textures_->PictureOf(stretched), 0u);

    // The earlier stretched copy is gone, so a new one is made to see it freed along with its
    // picture.
    textures_->Stretched(picture_, {0, 0, 23, 17}, 60, 60);
    textures_->Destroy(picture_);
    EXPECT_EQ(textures_->Live(), 0u) << "a picture's stretched copies go with it";
}

}  // namespace
}  // namespace pelorin
