/*
 * Finds which parts of a frame differ from the last one, so that only those need drawing. Update
 * gives each op an id that it keeps while it stays the same, lists the ids per tile, and marks the
 * tiles whose list differs from last time. Marked tiles are joined into rectangles, and each
 * rectangle gets the ops that show in it. The steps hand data on through member vectors, so their
 * order matters. PlanKept then corrects the work counted per row, which Split uses to cut the
 * frame into bands of like cost.
 */
#include "backends/sdl/changed_region.h"

#include <algorithm>

namespace pelorin {

namespace {

// Edges are half-open: a rect ending at x 16 and one starting at x 16 share no pixel and do not
// meet.
bool Meets(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Tested once before a frame's ids are handed out, so the gap from here up to 2^32 has to hold one
// frame's new ids. Ids start at 1 because AssignIds reads 0 as no match yet.
constexpr std::uint32_t kLastId = 0xF0000000u;  // ids start again from here (after days of play)

}  // namespace

void ChangedRegion::Reset() {
    known_ = false;
    last_.Clear();
    lastPictures_.clear();
    lastIds_.clear();
    lastByDigest_.clear();
    lastTiles_ = {};
    keptOps_ = 0;
    keptIds_.clear();
    keptFresh_.clear();
}

void ChangedRegion::SetKeeping(bool on) {
    if (on == keeping_) return;
    keeping_ = on;
    keptOps_ = 0;
    keptIds_.clear();
    keptFresh_.clear();
}

void ChangedRegion::Update(const FrameOps& ops, const std::vector<std::uint64_t>& pictures, int width, int height,
                           const SDL_Rect& area, bool whole) {
    // Tiles of another size or area cannot be compared, and ids restarting at 1 could equal old
    // ids of other ops, so the history goes first.
    if (width != width_ || height != height_ || !SDL_RectEquals(&area, &area_) || nextId_ >= kLastId) {
        Reset();
        nextId_ = 1;
        width_ = std::max(0, width);
        height_ = std::max(0, height);
        area_ = area;
    }
    whole_ = whole || !known_;
    AssignIds(ops, pictures);
    BuildTiles(ops);
    MarkChanged(whole_);
    WidenForInexactOps(ops);
    GatherRects();
    CoverInexactOps(ops);
    ListOps(ops);
    // Must run before the copies below: it still compares ids_ with the last frame's lastIds_.
    PlanKept(ops);

    // This frame is the next one's last.
    last_ = ops;
    lastPictures_ = pictures;
    lastIds_ = ids_;
    lastByDigest_.clear();
    for (std::uint32_t i = 0; i < ids_.size(); ++i) lastByDigest_.emplace(digests_[i], i);
    std::swap(lastTiles_, tiles_);
    known_ = true;
}

void ChangedRegion::AssignIds(const FrameOps& ops, const std::vector<std::uint64_t>& pictures) {
    const std::size_t n = ops.Size();
    ids_.assign(n, 0);
    digests_.resize(n);
    reach_.resize(n);
    SDL_Rect frame{0, 0, width_, height_};
    if (!SDL_IntersectRect(&area_, &frame, &frame)) frame = {0, 0, 0, 0};
    frame_ = frame;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t picture = i < pictures.size() ? pictures[i] : 0;
        digests_[i] = ops.Digest(i) ^ (picture * 0x9E3779B97F4A7C15ull);
        // Equal digests only suggest a match; the picture and SameOp decide, so a collision alone
        // cannot pass a changed op as unchanged. Equal ops may share one id, which does no harm:
        // an id tells what is drawn, not which op draws it.
        auto [from, to] = lastByDigest_.equal_range(digests_[i]);
        for (auto it = from; it != to && !ids_[i]; ++it)
            if (lastPictures_[it->second] == picture && ops.SameOp(i, last_, it->second)) ids_[i] = lastIds_[it->second];
        if (!ids_[i]) ids_[i] = nextId_++;
        SDL_Rect reach = ops.Reach(i);
        if (!SDL_IntersectRect(&reach, &frame, &reach_[i])) reach_[i] = {0, 0, 0, 0};
    }
}

void ChangedRegion::PlanKept(const FrameOps& ops) {
    keptIn_.assign(rects_.size(), 0);
    refresh_.assign(rects_.size(), 0);
    const std::size_t count = static_cast<std::size_t>(tiles_.columns) * tiles_.rows;
    if (whole_ || !keeping_) {  // drawn whole: the kept picture was not drawn with it
        keptOps_ = 0;
        keptIds_.clear();
        keptFresh_.assign(count, 0);
        return;
    }
    // The kept ops must be the very ops kept before; else the ops that stayed as they were since
    // the last frame, from the bottom, are kept from now on (none that clipping changes: where
    // they are cut must not matter).
    const bool same = keptOps_ > 0 && keptOps_ <= ids_.size() && keptFresh_.size() == count &&
                      std::equal(keptIds_.begin(), keptIds_.end(), ids_.begin());
    // A kept run does not grow while it still matches: ids {5,6,7,8} followed by {5,6,7,9} keep 5,
    // 6 and 7 if clipping changes none of them, and it stays those three until one changes or a
    // frame is drawn whole.
    if (!same) {
        std::uint32_t stable = 0;
        while (stable < ids_.size() && stable < lastIds_.size() && ids_[stable] == lastIds_[stable] &&
               ops.ClipExact(stable))
            ++stable;
        keptOps_ = stable;
        keptIds_.assign(ids_.begin(), ids_.begin() + stable);
        keptFresh_.assign(count, 0);
    }
    if (keptOps_ == 0) return;
    int c0, r0, c1, r1;
    for (std::size_t k = 0; k < rects_.size(); ++k) {
        const std::uint32_t* list = OpsOf(k);
        // The list is in drawing order, so kept ops come first: list {1,4,7} with keptOps_ 5 gives
        // below 2.
        const std::size_t below = static_cast<std::size_t>(std::lower_bound(list, list + OpCount(k), keptOps_) - list);
        if (below == 0 || !TileRange(rects_[k], c0, r0, c1, r1)) continue;  // covered above the kept ops
        keptIn_[k] = static_cast<std::uint32_t>(below);
        // Tiles whose ops start above the kept ones need none of them (nor are they drawn right
        // there when the kept picture is drawn: the ops that would cover them are not kept).
        bool stale = false;
        for (int y = r0; y <= r1 && !stale; ++y)
            for (int x = c0; x <= c1; ++x) {
                const std::size_t t = static_cast<std::size_t>(y) * tiles_.columns + x;
                if (from_[t] < keptOps_ && !keptFresh_[t]) stale = true;
            }
        if (!stale) {
            // Not drawn but copied: the rows' work is the copy's (about a tenth of a blended one's).
            for (std::size_t j = 0; j < below; ++j) {
                SDL_Rect part;
                if (!SDL_IntersectRect(&reach_[list[j]], &rects_[k], &part)) continue;
                for (int y = part.y; y < part.y + part.h; ++y) rowWork_[y] -= static_cast<float>(part.w) + 8;
            }
            const SDL_Rect& r = rects_[k];
            for (int y = r.y; y < r.y + r.h; ++y) rowWork_[y] += 0.1f * static_cast<float>(r.w);
            continue;
        }
        // The kept ops are to be drawn anew in this rectangle, so its row work stays uncut. Tiles
        // it holds only in part are not marked fresh, since the rest of them may still be old.
        refresh_[k] = 1;
        for (int y = r0; y <= r1; ++y)
            for (int x = c0; x <= c1; ++x) {
                const std::size_t t = static_cast<std::size_t>(y) * tiles_.columns + x;
                SDL_Rect tile{x * kTile, y * kTile, kTile, kTile};
                SDL_IntersectRect(&tile, &frame_, &tile);
                if (from_[t] < keptOps_ && Holds(rects_[k], tile)) keptFresh_[t] = 1;  // drawn all of it
            }
    }
}

// Returns the first row of each part, or nothing when the frame is to be drawn in one piece: an op
// that is not exact under clipping would change at a band's edge.
std::vector<int> ChangedRegion::Split(int parts) const {
    std::vector<int> first;
    if (inexact_ || parts <= 1 || height_ <= 0) return first;
    float total = 0;
    for (float w : rowWork_) total += w;
    first.push_back(0);
    float sum = 0;
    int y = 0;
    for (int part = 1; part < parts; ++part) {
        // The row that would reach the goal opens the next part: rows of work 10, 10, 10, 10, 40
        // in 2 parts have a goal of 40, the loop stops at y 3 with sum 30, and the result is
        // {0,3}.
        const float goal = total * part / parts;
        while (y < height_ - 1 && sum + rowWork_[y] < goal) sum += rowWork_[y++];
        first.push_back(std::max(first.back() + 1, y));
    }
    return first;
}

// Bounds are inclusive, hence the -1: x 0 with w kTile ends in column 0, with w kTile + 1 in
// column 1. The rects passed in are already clipped to the frame, so the divisions see no negative
// values.
bool ChangedRegion::TileRange(const SDL_Rect& r, int& c0, int& r0, int& c1, int& r1) const {
    if (r.w <= 0 || r.h <= 0) return false;
    c0 = r.x / kTile;
    r0 = r.y / kTile;
    c1 = (r.x + r.w - 1) / kTile;
    r1 = (r.y + r.h - 1) / kTile;
    return true;
}

void ChangedRegion::BuildTiles(const FrameOps& ops) {
    Tiles& t = tiles_;
    t.columns = (width_ + kTile - 1) / kTile;
    t.rows = (height_ + kTile - 1) / kTile;
    const std::size_t count = static_cast<std::size_t>(t.columns) * t.rows;
    // What is under an op that sets a whole tile cannot show there: the tile's ops start from
    // the last such op (a panel held still over planes moving keeps its pixels).
    from_.assign(count, 0);
    int c0, r0, c1, r1;
    for (std::uint32_t i = 0; i < ops.Size(); ++i) {
        SDL_Rect cover = ops.Cover(i), in;
        if (!SDL_IntersectRect(&cover, &reach_[i], &in) || !TileRange(in, c0, r0, c1, r1)) continue;
        for (int y = r0; y <= r1; ++y)
            for (int x = c0; x <= c1; ++x) {
                // An edge tile may hang over the frame, so only its visible part has to be
                // covered. Ops come in drawing order, so the last covering one wins.
                SDL_Rect tile{x * kTile, y * kTile, kTile, kTile};
                SDL_IntersectRect(&tile, &frame_, &tile);
                if (Holds(cover, tile)) from_[static_cast<std::size_t>(y) * t.columns + x] = i;
            }
    }
    // Counts go one slot ahead so that the running sum turns them into starts: tiles with 2, 0 and
    // 3 ops give {0,2,2,5}. The second pass writes through the copy in at, which leaves start
    // intact.
    t.start.assign(count + 1, 0);
    for (std::uint32_t i = 0; i < ops.Size(); ++i)
        if (TileRange(reach_[i], c0, r0, c1, r1))
            for (int y = r0; y <= r1; ++y)
                for (int x = c0; x <= c1; ++x) {
                    const std::size_t k = static_cast<std::size_t>(y) * t.columns + x;
                    t.start[k + 1] += i >= from_[k];
                }
    for (std::size_t k = 0; k < count; ++k) t.start[k + 1] += t.start[k];
    t.ids.resize(t.start[count]);
    t.ops.resize(t.start[count]);
    std::vector<std::uint32_t> at(t.start.begin(), t.start.end() - 1);
    for (std::uint32_t i = 0; i < ops.Size(); ++i)
        if (TileRange(reach_[i], c0, r0, c1, r1))
            for (int y = r0; y <= r1; ++y)
                for (int x = c0; x <= c1; ++x) {
                    const std::size_t k = static_cast<std::size_t>(y) * t.columns + x;
                    if (i >= from_[k]) {
                        t.ops[at[k]] = i;
                        t.ids[at[k]++] = ids_[i];
                    }
                }
}

void ChangedRegion::MarkChanged(bool whole) {
    const Tiles &now = tiles_, &was = lastTiles_;
    const std::size_t count = static_cast<std::size_t>(now.columns) * now.rows;
    changed_.assign(count, 1);
    if (whole || was.columns != now.columns || was.rows != now.rows) return;
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t a = now.start[k], n = now.start[k + 1] - a, b = was.start[k];
        // Order counts too: {4,5} against {5,4} is a change. Sizes are compared first, which keeps
        // std::equal inside was.ids.
        changed_[k] = n != was.start[k + 1] - b || !std::equal(now.ids.begin() + a, now.ids.begin() + a + n,
                                                                 was.ids.begin() + b);
    }
}

void ChangedRegion::WidenForInexactOps(const FrameOps& ops) {
    const int columns = tiles_.columns;
    int c0, r0, c1, r1;
    // Widening one op can leave another partly marked, so passes repeat until none is. Marks are
    // only added, so this ends.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < ops.Size(); ++i) {
            if (ops.ClipExact(i) || !TileRange(reach_[i], c0, r0, c1, r1)) continue;
            bool any = false, all = true;
            for (int y = r0; y <= r1; ++y)
                for (int x = c0; x <= c1; ++x) {
                    const bool c = changed_[static_cast<std::size_t>(y) * columns + x];
                    any |= c;
                    all &= c;
                }
            // An op that clipping would change is redrawn in all its tiles or in none.
            if (!any || all) continue;
            for (int y = r0; y <= r1; ++y)
                for (int x = c0; x <= c1; ++x) changed_[static_cast<std::size_t>(y) * columns + x] = 1;
            again = true;
        }
    }
}

void ChangedRegion::GatherRects() {
    // Runs of changed tiles along each row, stacked while the rows below have the same run.
    struct Run {
        int c0, c1, r0, r1;
    };
    std::vector<Run> open, next, done;
    const int columns = tiles_.columns;
    for (int y = 0; y < tiles_.rows; ++y) {
        next.clear();
        for (int x = 0; x < columns;) {
            if (!changed_[static_cast<std::size_t>(y) * columns + x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end + 1 < columns && changed_[static_cast<std::size_t>(y) * columns + end + 1]) ++end;
            // Both ends must match a run that reached the row before: columns 2-4 marked in rows 0
            // and 1, then 2-5 in row 2, give one rectangle for rows 0-1 and a new one from row 2.
            auto same = std::find_if(open.begin(), open.end(), [&](const Run& r) { return r.c0 == x && r.c1 == end; });
            if (same != open.end()) {
                next.push_back({x, end, same->r0, y});
                open.erase(same);
            } else {
                next.push_back({x, end, y, y});
            }
            x = end + 1;
        }
        done.insert(done.end(), open.begin(), open.end());
        std::swap(open, next);
    }
    done.insert(done.end(), open.begin(), open.end());
    rects_.clear();
    for (const Run& r : done) {
        const int x0 = r.c0 * kTile, y0 = r.r0 * kTile;
        const int x1 = std::min(width_, (r.c1 + 1) * kTile), y1 = std::min(height_, (r.r1 + 1) * kTile);
        const SDL_Rect tiles{x0, y0, x1 - x0, y1 - y0};
        SDL_Rect inside;
        if (SDL_IntersectRect(&tiles, &area_, &inside)) rects_.push_back(inside);
    }
}

void ChangedRegion::CoverInexactOps(const FrameOps& ops) {
    // Each op not exact under clipping must lie wholly inside every rectangle it reaches into.
    std::vector<std::size_t> meets;
    // Each join lowers the number of rectangles or grows one within the frame, so the loop ends.
    // It starts over each time because the joined rectangle may now cut an op that passed before.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < ops.Size() && !again; ++i) {
            const SDL_Rect& reach = reach_[i];
            if (ops.ClipExact(i) || reach.w <= 0 || reach.h <= 0) continue;
            meets.clear();
            for (std::size_t k = 0; k < rects_.size(); ++k)
                if (Meets(rects_[k], reach)) meets.push_back(k);
            if (meets.empty() || (meets.size() == 1 && Holds(rects_[meets[0]], reach))) continue;
            SDL_Rect joined = reach;
            for (std::size_t k : meets) joined = Union(joined, rects_[k]);
            // Erased from the back, so the indexes still to come stay valid.
            for (auto k = meets.rbegin(); k != meets.rend(); ++k) rects_.erase(rects_.begin() + static_cast<long>(*k));
            rects_.push_back(joined);
            again = true;
        }
    }
}

void ChangedRegion::ListOps(const FrameOps& ops) {
    opsStart_.assign(1, 0);
    opsIn_.clear();
    rowWork_.assign(height_, 0);
    inexact_ = false;
    // Holds the last rectangle each op was listed for, so an op over many tiles is listed once per
    // rectangle with no clearing in between. The start value matches no rectangle.
    seen_.assign(ops.Size(), static_cast<std::uint32_t>(-1));
    double area = 0;
    int c0, r0, c1, r1;
    for (std::uint32_t k = 0; k < rects_.size(); ++k) {
        const SDL_Rect& r = rects_[k];
        // The ops that show in the rectangle's tiles, in drawing order.
        candidates_.clear();
        if (TileRange(r, c0, r0, c1, r1))
            for (int y = r0; y <= r1; ++y)
                for (int x = c0; x <= c1; ++x) {
                    const std::size_t t = static_cast<std::size_t>(y) * tiles_.columns + x;
                    for (std::uint32_t j = tiles_.start[t]; j < tiles_.start[t + 1]; ++j)
                        if (seen_[tiles_.ops[j]] != k) {
                            seen_[tiles_.ops[j]] = k;
                            candidates_.push_back(tiles_.ops[j]);
                        }
                }
        std::sort(candidates_.begin(), candidates_.end());
        std::size_t first = 0;  // the last op setting all of the rectangle hides those before it
        // With candidates {2,5,9} and 5 covering r, first becomes 1 and only 5 and 9 go on to the
        // list.
        for (std::size_t j = 0; j < candidates_.size(); ++j)
            if (Holds(ops.Cover(candidates_[j]), r)) first = j;
        for (std::size_t j = first; j < candidates_.size(); ++j) {
            const std::uint32_t i = candidates_[j];
            SDL_Rect part;
            if (!SDL_IntersectRect(&reach_[i], &r, &part)) continue;
            opsIn_.push_back(i);
            inexact_ |= !ops.ClipExact(i);
            // An estimate of cost: an op 24 wide here adds 32 to each row it touches. PlanKept
            // takes the same amount off again when the kept picture is copied instead.
            for (int y = part.y; y < part.y + part.h; ++y) rowWork_[y] += static_cast<float>(part.w) + 8;
        }
        opsStart_.push_back(static_cast<std::uint32_t>(opsIn_.size()));
        area += static_cast<double>(r.w) * r.h;
    }
    const double all = static_cast<double>(width_) * height_;
    // A frame with no pixels gives 0 instead of a division by zero.
    fraction_ = all > 0 ? area / all : 0;
}

}  // namespace pelorin
