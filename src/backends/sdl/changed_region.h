#pragma once
// What of a software frame must be drawn again: the frame is cut into tiles, and a tile is
// changed when the ops that touch it, in order, are not the very ops that touched it in the
// last frame (same picture, rectangles, angle, flip and colour) — an op that moved, changed,
// came or went changes every tile it touches then or now. The changed tiles are gathered into
// rectangles, and each is drawn again from scratch with just the ops that reach it, clipped to
// it; the rest of the frame keeps its pixels. An op that SDL does not draw exactly the same
// when clipped (a scaled or turned copy) widens its rectangle to all of it, so what is drawn
// is the same, byte for byte, as drawing the whole frame.
//
// The bottom ops that stay the same from frame to frame (the backdrop and what lies on it) are
// kept drawn in a picture of their own: a rectangle then starts from those kept pixels and
// replays only the ops above them. The kept picture is brought up to date a rectangle at a time,
// wherever it is out of date (first drawn, or those ops changed), before it is used there.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "backends/sdl/frame_ops.h"

namespace pelorin {

class ChangedRegion {
public:
    static constexpr int kTile = 16;  // pixels a side

    // Compares `ops` with the frame last given. `pictures[i]`: what op i's texture holds, the same
    // number only for the same picture (so a texture freed and another made at its address are
    // told apart); 0 for none. The frame is `width` x `height` pixels, the picture (inside the
    // letterbox bars) `area` of it: nothing is drawn outside that. `whole`: draw everything.
    void Update(const FrameOps& ops, const std::vector<std::uint64_t>& pictures, int width, int height,
                const SDL_Rect& area, bool whole);
    // Forgets the last frame: the next one is drawn whole.
    void Reset();

    std::size_t Count() const { return rects_.size(); }
    const SDL_Rect& Rect(std::size_t i) const { return rects_[i]; }
    // The ops to replay in rectangle `i`, in drawing order.
    const std::uint32_t* OpsOf(std::size_t i) const { return opsIn_.data() + opsStart_[i]; }
    std::size_t OpCount(std::size_t i) const { return opsStart_[i + 1] - opsStart_[i]; }
    // The share of the frame's pixels drawn again this time (rectangles that overlap count twice).
    double Fraction() const { return fraction_; }
    // Where to cut the rows into `parts` bands of about equal work: the first row of each. Null
    // when the bands must be cut as for the whole frame (an op drawn in them is not exact under
    // clipping, so where it is cut must not change).
    std::vector<int> Split(int parts) const;
    // Whether this frame is to be drawn whole, bars and all (the first, or the size changed).
    bool Whole() const { return whole_; }

    // Whether the caller keeps the bottom ops' picture (from the next Update on; off forgets it).
    void SetKeeping(bool on);
    // How many of the frame's first ops the kept picture holds (0: none is kept).
    std::uint32_t KeptOps() const { return keptOps_; }
    // In rectangle `i`: how many of its ops (from the start of OpsOf) are kept ones, drawn by
    // copying the kept picture; 0 when it is drawn from scratch.
    std::size_t KeptIn(std::size_t i) const { return keptIn_[i]; }
    // Whether the kept picture must first be drawn again in rectangle `i`, with its kept ops.
    bool RefreshKept(std::size_t i) const { return refresh_[i] != 0; }

private:
    struct Tiles {
        int columns = 0, rows = 0;
        std::vector<std::uint32_t> start;  // tile t's ops are ids[start[t]] up to ids[start[t + 1]]
        std::vector<std::uint32_t> ids;
        std::vector<std::uint32_t> ops;  // the ops themselves, beside their ids
    };
    void AssignIds(const FrameOps& ops, const std::vector<std::uint64_t>& pictures);
    void BuildTiles(const FrameOps& ops);
    void MarkChanged(bool whole);
    void WidenForInexactOps(const FrameOps& ops);
    void GatherRects();
    void CoverInexactOps(const FrameOps& ops);
    void ListOps(const FrameOps& ops);
    bool TileRange(const SDL_Rect& r, int& c0, int& r0, int& c1, int& r1) const;
    void PlanKept(const FrameOps& ops);

    int width_ = 0, height_ = 0;
    SDL_Rect area_{};
    SDL_Rect frame_{};  // the part of the frame drawn: the area, inside the frame
    bool whole_ = true;
    bool known_ = false;  // a last frame to compare with

    // The last frame's ops, their pictures and ids, found again by digest.
    FrameOps last_;
    std::vector<std::uint64_t> lastPictures_;
    std::vector<std::uint32_t> lastIds_;
    std::unordered_multimap<std::uint64_t, std::uint32_t> lastByDigest_;
    std::uint32_t nextId_ = 1;

    // This frame's: an id per op, equal to a last-frame op's only when it draws the same.
    std::vector<std::uint32_t> ids_;
    std::vector<std::uint64_t> digests_;
    std::vector<SDL_Rect> reach_;  // clipped to the frame
    Tiles tiles_, lastTiles_;
    std::vector<std::uint8_t> changed_;
    std::vector<std::uint32_t> from_;  // per tile: the first op that can show in it
    std::vector<SDL_Rect> rects_;
    std::vector<std::uint32_t> opsStart_, opsIn_;
    std::vector<std::uint32_t> seen_, candidates_;  // gathering each rectangle's ops
    std::vector<float> rowWork_;  // about how much drawing each row of the rectangles takes
    bool inexact_ = false;        // an op not exact under clipping is drawn in them
    double fraction_ = 1;

    // The kept picture: ops 0 .. keptOps_ - 1 (their ids keptIds_), up to date in the tiles marked.
    bool keeping_ = false;
    std::uint32_t keptOps_ = 0;
    std::vector<std::uint32_t> keptIds_;
    std::vector<std::uint8_t> keptFresh_;  // per tile
    std::vector<std::uint32_t> keptIn_;    // per rectangle
    std::vector<std::uint8_t> refresh_;    // per rectangle
};

}  // namespace pelorin
