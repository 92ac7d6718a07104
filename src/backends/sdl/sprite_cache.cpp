/*
 * Draws SVG files as textures at the sizes asked for and keeps them while they are in use. Get
 * returns an entry of the exact size, or a near one for the caller to stretch until a new drawing
 * is due; that goes through Make and Rasterize, which tries the disk store first. Turned hangs
 * rotated copies on the entry that owns a texture, and Dot keeps round spots. Uses are stamped
 * with frame_, so EndFrame has to run once after each frame's drawing to move the count, refill
 * the budgets and free what has gone stale.
 */
#include "backends/sdl/sprite_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "backends/sdl/texture_set.h"
#include "platform/log.h"

namespace pelorin {

namespace {

// Ages are counted in frames: 180 is three seconds at 60 frames a second.
constexpr std::int64_t kUnusedFramesKept = 180;
constexpr int kRedrawsPerFrame = 6;   // exact redraws of known sprites per frame, so a burst of resizes does not stall
constexpr int kStillFrames = 2;       // a size held this long is drawn exactly
constexpr int kMaximumSide = 4096;
constexpr int kLargestDot = 256;
// New rotated copies made in a frame before near angles may stand in; kNearTurns is how many steps
// to either side are searched for one.
constexpr int kTurnsPerFrame = 6;
constexpr int kNearTurns = 6;
// Rotated copies and coloured dots go much sooner than upright sprites, as a moving scene makes
// many of them.
constexpr std::int64_t kUnusedTurnsKept = 20;

// The space required before the name keeps "width" from matching inside "stroke-width". An absent
// attribute gives an empty string.
std::string Attribute(const std::string& tag, const char* name) {
    std::regex re(std::string("\\s") + name + "\\s*=\\s*\"([^\"]*)\"");
    std::smatch m;
    return std::regex_search(tag, m, re) ? m[1].str() : std::string();
}

std::string WithoutAttribute(std::string tag, const char* name) {
    std::regex re(std::string("\\s") + name + "\\s*=\\s*\"[^\"]*\"");
    return std::regex_replace(tag, re, "");
}

// The SVG with its root sized to exactly w x h and stretched to fill it, so a sprite shown
// wider than its picture is drawn sharp at that shape.
std::string Resized(const std::string& svg, float naturalW, float naturalH, int w, int h) {
    std::size_t start = svg.find("<svg");
    if (start == std::string::npos) return svg;
    std::size_t end = svg.find('>', start);
    if (end == std::string::npos) return svg;
    // The tag is cut without its closing '>', which comes back with the rest of the text at the
    // end.
    std::string tag = svg.substr(start, end - start);
    bool hasViewBox = !Attribute(tag, "viewBox").empty();
    tag = WithoutAttribute(WithoutAttribute(WithoutAttribute(tag, "width"), "height"), "preserveAspectRatio");
    std::string extra = " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                        "\" preserveAspectRatio=\"none\"";
    // Without a viewBox a new width and height would enlarge the sheet and not the drawing on it;
    // one of the natural size makes the drawing scale along.
    if (!hasViewBox && naturalW > 0 && naturalH > 0)
        extra += " viewBox=\"0 0 " + std::to_string(naturalW) + " " + std::to_string(naturalH) + "\"";
    // Position 4 is just behind "<svg".
    tag.insert(4, extra);
    return svg.substr(0, start) + tag + svg.substr(end);
}

// Reads the leading number, so "24px" gives 24. Zero stands for unknown: empty, unreadable,
// negative and infinite values all end there.
float Number(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    return std::isfinite(v) && v > 0 ? v : 0;
}

// A soft round dot `d` pixels across: solid in the middle, fading at the rim.
SDL_Surface* DotSurface(int d, Uint32 rgb = 0xFFFFFF, float alpha = 1);

SDL_Surface* NewSurface(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

void Fill(SDL_Surface* s, const std::function<Uint32(int, int)>& pixel) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) row[x] = pixel(x, y);
    }
    SDL_UnlockSurface(s);
}

SDL_Surface* DotSurface(int d, Uint32 rgb, float alpha) {
    SDL_Surface* s = NewSurface(d, d);
    if (!s) return nullptr;
    float half = d * 0.5f;
    // In parts of the radius: a dot 64 across has a radius of 32 and a rim of 0.0625, which is 2
    // pixels. At 4 pixels across or less the rim is the whole radius, so the dot fades from its
    // centre.
    float rim = std::min(1.0f, 2.0f / half);  // about two pixels of soft edge, whatever the size
    Fill(s, [&](int x, int y) {
        // Measured from the pixel's middle, as a fraction of the radius.
        float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
        float a = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) / rim, 0.0f, 1.0f) * alpha;
        return (static_cast<Uint32>(a * 255 + 0.5f) << 24) | (rgb & 0x00FFFFFFu);
    });
    return s;
}

// `src` turned clockwise on screen by `degrees`, sampled between pixels with the colours
// weighted by their cover so edges do not darken. Fixed point, with a quick way for the
// inside of the picture, where all four neighbours are solid.
SDL_Surface* TurnSurface(SDL_Surface* src, double degrees) {
    double a = degrees * kPi / 180.0, c = std::cos(a), s = std::sin(a);
    int w = src->w, h = src->h;
    // The box around the turned picture, plus a pixel on each side for the blended edge: 100 x 50
    // turned by 45 degrees needs 106.07, so 107 + 2 = 109 both ways.
    int tw = static_cast<int>(std::ceil(std::abs(w * c) + std::abs(h * s))) + 2;
    int th = static_cast<int>(std::ceil(std::abs(w * s) + std::abs(h * c))) + 2;
    SDL_Surface* out = NewSurface(tw, th);
    if (!out) return nullptr;
    SDL_LockSurface(src);
    SDL_LockSurface(out);
    const int pitch = src->pitch / 4;
    const Uint32* pixels = static_cast<const Uint32*>(src->pixels);
    // Outside the picture counts as clear, which lets the border pixels fade out.
    auto texel = [&](int x, int y) -> Uint32 {
        return x < 0 || y < 0 || x >= w || y >= h ? 0u : pixels[y * pitch + x];
    };
    constexpr double kOne = 65536.0;
    const std::int64_t stepX = std::llround(c * kOne), stepY = std::llround(-s * kOne);
    // Turning goes about the middle of both pictures. The half taken off makes whole source
    // positions fall on pixel centres: at 0 degrees output pixel 1 reads source pixel 0 exactly,
    // behind the one-pixel margin.
    double cx = tw * 0.5, cy = th * 0.5, hx = w * 0.5 - 0.5, hy = h * 0.5 - 0.5;
    for (int y = 0; y < th; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        double dy = y + 0.5 - cy, dx = 0.5 - cx;
        // Source position of this row's first pixel (16.16); it moves by (c, -s) per pixel.
        std::int64_t sx = std::llround((c * dx + s * dy + hx) * kOne), sy = std::llround((-s * dx + c * dy + hy) * kOne);
        for (int x = 0; x < tw; ++x, sx += stepX, sy += stepY) {
            std::int64_t ix = sx >> 16, iy = sy >> 16;  // floor, also below zero
            // Position -1 is let through because its right or lower neighbour is still inside the
            // picture.
            if (ix < -1 || iy < -1 || ix >= w || iy >= h) {
                row[x] = 0;
                continue;
            }
            int x0 = static_cast<int>(ix), y0 = static_cast<int>(iy);
            // The top 8 bits of the fraction: 1.5 is 0x18000, which gives 128.
            Uint32 fx = static_cast<Uint32>(sx >> 8) & 0xFF, fy = static_cast<Uint32>(sy >> 8) & 0xFF;
            Uint32 p0, p1, p2, p3;
            // Reading by pointer needs all four neighbours inside; at the border each one is
            // checked by itself.
            if (x0 >= 0 && y0 >= 0 && x0 + 1 < w && y0 + 1 < h) {
                const Uint32* q = pixels + y0 * pitch + x0;
                p0 = q[0], p1 = q[1], p2 = q[pitch], p3 = q[pitch + 1];
            } else {
                p0 = texel(x0, y0), p1 = texel(x0 + 1, y0), p2 = texel(x0, y0 + 1), p3 = texel(x0 + 1, y0 + 1);
            }
            // Halfway between two pixels of a row, fx 128 and fy 0 give weights 32768, 32768, 0
            // and 0.
            Uint32 w0 = (256 - fx) * (256 - fy), w1 = fx * (256 - fy), w2 = (256 - fx) * fy, w3 = fx * fy;  // sum 65536
            // With four solid neighbours the alpha needs no sum or division. The largest total,
            // 255 * 65536 + 32768, still fits 32 bits.
            if ((p0 & p1 & p2 & p3) >> 24 == 0xFF) {
                auto mix = [&](int shift) {
                    return ((((p0 >> shift) & 0xFF) * w0 + ((p1 >> shift) & 0xFF) * w1 + ((p2 >> shift) & 0xFF) * w2 +
                             ((p3 >> shift) & 0xFF) * w3 + 32768) >> 16) << shift;
                };
                row[x] = 0xFF000000u | mix(16) | mix(8) | mix(0);
                continue;
            }
            if (((p0 | p1 | p2 | p3) >> 24) == 0) {
                row[x] = 0;
                continue;
            }
            // Colours weighted by cover: a0..a3 (8 bit) times the weights (16 bit) fit 32 bits.
            Uint64 c0 = (p0 >> 24) * w0, c1 = (p1 >> 24) * w1, c2 = (p2 >> 24) * w2, c3 = (p3 >> 24) * w3;
            // Halfway between solid red and clear, the sum is 255 * 32768, so alpha rounds to 128.
            // Dividing the red sum by this same figure gives back 255, where a plain average would
            // have darkened it.
            Uint64 sa = c0 + c1 + c2 + c3;  // alpha << 16
            auto mix = [&](int shift) {
                Uint64 v = ((p0 >> shift) & 0xFF) * c0 + ((p1 >> shift) & 0xFF) * c1 + ((p2 >> shift) & 0xFF) * c2 +
                           ((p3 >> shift) & 0xFF) * c3;
                return static_cast<Uint32>((v + sa / 2) / sa) << shift;
            };
            Uint32 alpha = static_cast<Uint32>((sa + 32768) >> 16);
            // The alpha test comes before the mixing, which divides by sa: that is zero when the
            // neighbours with any cover have no weight.
            row[x] = alpha == 0 ? 0u : (alpha << 24) | mix(16) | mix(8) | mix(0);
        }
    }
    SDL_UnlockSurface(out);
    SDL_UnlockSurface(src);
    return out;
}

}  // namespace

SpriteCache::SpriteCache(TextureSet& textures, std::string artDir, std::string diskCacheDir)
    : textures_(textures), artDir_(std::move(artDir)), disk_(std::move(diskCacheDir)) {
    // A single white pixel.
    if (SDL_Surface* s = NewSurface(1, 1)) {
        Fill(s, [](int, int) { return 0xFFFFFFFFu; });
        white_ = textures_.Make(s);
    }
    dot_ = textures_.Make(DotSurface(64), true);
    // Magenta and black squares with a frame: impossible to miss, and never mistaken for art.
    if (SDL_Surface* s = NewSurface(32, 32)) {
        Fill(s, [](int x, int y) {
            // A white frame two pixels wide and both diagonals, over squares of eight pixels.
            if (x < 2 || y < 2 || x > 29 || y > 29 || x == y || x == 31 - y) return 0xFFFFFFFFu;
            return ((x / 8 + y / 8) % 2) ? 0xFFFF00FFu : 0xFF101010u;
        });
        placeholder_ = textures_.Make(s);
    }
}

// Textures are given back through textures_, so the texture set must outlive this cache.
SpriteCache::~SpriteCache() {
    for (auto& [name, list] : entries_)
        for (auto& e : list) Free(*e);
    for (SDL_Texture* t : {white_, dot_, placeholder_})
        if (t) textures_.Destroy(t);
    for (auto& [d, t] : dots_) textures_.Destroy(t);
    for (auto& [k, dot] : coloredDots_) textures_.Destroy(dot.texture);
}

// A file is read once per name; a missing or unusable one is remembered too, so its warning comes
// once.
const SpriteCache::Source& SpriteCache::SourceOf(const std::string& name) {
    if (auto it = sources_.find(name); it != sources_.end()) return it->second;
    Source src;
    std::string file = name;
    // "coin" and "coin.svg" lead to the same file, but are cached apart, as the name itself is the
    // key.
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".svg") != 0) file += ".svg";
    std::string path = (std::filesystem::path(artDir_) / file).string();
    std::ifstream in(path, std::ios::binary);
    if (in) src.svg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (src.svg.find("<svg") == std::string::npos) {
        src.missing = true;
        Log::Warning(in ? "Sprite " + name + " is not an SVG picture: " + path : "Sprite missing: " + path);
    } else {
        std::size_t start = src.svg.find("<svg");
        std::string tag = src.svg.substr(start, src.svg.find('>', start) - start);
        src.size = {Number(Attribute(tag, "width")), Number(Attribute(tag, "height"))};
        // Without a usable width and height the viewBox decides, with spaces or commas: "0 0 64
        // 32" gives 64 x 32. If that fails too, the size stays zero and Resized adds no viewBox.
        if (src.size.x <= 0 || src.size.y <= 0) {
            std::string box = Attribute(tag, "viewBox");
            float x, y, w = 0, h = 0;
            if (std::sscanf(box.c_str(), "%f %f %f %f", &x, &y, &w, &h) == 4 ||
                std::sscanf(box.c_str(), "%f,%f,%f,%f", &x, &y, &w, &h) == 4)
                src.size = {w > 0 ? w : 0, h > 0 ? h : 0};
        }
    }
    return sources_[name] = std::move(src);
}

Vector2 SpriteCache::NaturalSize(const std::string& name) { return name.empty() ? Vector2{} : SourceOf(name).size; }

// Gives a new surface that the caller has to pass on or free, or null on failure.
SDL_Surface* SpriteCache::Rasterize(const std::string& name, int width, int height) {
    const Source& src = SourceOf(name);
    if (src.missing) return nullptr;
    width = std::clamp(width, 1, kMaximumSide);
    height = std::clamp(height, 1, kMaximumSide);
    std::string svg = Resized(src.svg, src.size.x, src.size.y, width, height);
    // The store is asked with the whole resized text and not with the sprite's name.
    if (SDL_Surface* kept = disk_.Load(svg, width, height)) return kept;
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // The stream reads straight from svg without a copy, so that string has to live until the
    // stream is closed. The loader leaves the closing to its caller.
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    // insert tells whether the name is new, so a sprite failing at several sizes is reported once.
    if (!s && reported_.insert(name).second)
        Log::Warning("Sprite " + name + " cannot be drawn: " + IMG_GetError());
    disk_.Store(svg, width, height, s);
    return s;
}

SDL_Texture* SpriteCache::Make(const std::string& name, int width, int height) {
    SDL_Texture* t = textures_.Make(Rasterize(name, width, height));
    if (t) {
        ++rasterized_;
        auto e = std::make_unique<Entry>();
        *e = {name, t, width, height, frame_, nullptr, {}};
        // Entries are held by pointer, so this address stays good when the list in entries_ grows.
        byTexture_[t] = e.get();
        entries_[name].push_back(std::move(e));
    }
    return t;
}

// Releases what the entry holds but leaves it in its list, which the caller clears. The lookup by
// texture must go as well: a later texture could get the same address and be taken for this one.
void SpriteCache::Free(Entry& e) {
    for (auto& [b, turn] : e.turns) textures_.Destroy(turn.texture);
    e.turns.clear();
    if (e.pixels) SDL_FreeSurface(e.pixels);
    e.pixels = nullptr;
    byTexture_.erase(e.texture);
    textures_.Destroy(e.texture);
    e.texture = nullptr;
}

SpriteImage SpriteCache::Get(const std::string& name, int width, int height) {
    if (name.empty()) return {};
    // The same limits as in Rasterize, so the size recorded in an entry is the size really drawn.
    width = std::clamp(width, 1, kMaximumSide);
    height = std::clamp(height, 1, kMaximumSide);
    const Source& src = SourceOf(name);
    if (src.missing) return {placeholder_, 32, 32, true};

    std::vector<std::unique_ptr<Entry>>& list = entries_[name];
    Entry* best = nullptr;
    float bestScore = 1e9f;
    for (auto& owned : list) {
        Entry& e = *owned;
        if (e.width == width && e.height == height) {
            e.lastUsed = frame_;
            return {e.texture, e.width, e.height, false};
        }
        // Logarithms make twice as wide and half as wide equally far: either adds about 0.69. Both
        // sides are summed, and the lowest score is nearest.
        float score = std::abs(std::log(static_cast<float>(e.width) / width)) +
                      std::abs(std::log(static_cast<float>(e.height) / height));
        if (score < bestScore) {
            bestScore = score;
            best = &e;
        }
    }
    // A sprite with no drawing at all is made at once, outside the budget, since nothing could
    // stand in for it.
    bool draw = !best;
    if (best) {
        Pending& p = pending_[name + '#' + std::to_string(width) + 'x' + std::to_string(height)];
        // Counts frames in a row that asked for this size. Several asks within one frame count
        // once, and a skipped frame starts again at 1.
        if (p.lastFrame == frame_ - 1) ++p.frames;
        else if (p.lastFrame != frame_) p.frames = 1;
        p.lastFrame = frame_;
        bool farOff = bestScore > std::log(1.5f);  // stretching that much would blur
        // With a 64 x 64 drawing at hand, 70 x 70 scores 0.18 and waits for its second frame; 80 x
        // 80 scores 0.45, above log(1.5) = 0.41, and is due at once. Both still need room in the
        // frame's budget.
        draw = (p.frames >= kStillFrames || farOff) && budget_ < kRedrawsPerFrame;
        if (draw) ++budget_;
    }
    if (draw) {
        if (SDL_Texture* t = Make(name, width, height)) return {t, width, height, false};
        // If another size exists, a failed redraw falls through to it.
        if (!best) {
            sources_[name].missing = true;  // unreadable: stop trying
            return {placeholder_, 32, 32, true};
        }
    }
    best->lastUsed = frame_;
    return {best->texture, best->width, best->height, false};
}

void SpriteCache::EndFrame() {
    // Moved on first, so something used in the frame just drawn has age 1 in the checks below.
    ++frame_;
    budget_ = turnBudget_ = 0;
    for (auto& [name, list] : entries_)
        std::erase_if(list, [&](const std::unique_ptr<Entry>& e) {
            if (frame_ - e->lastUsed > kUnusedFramesKept) {
                Free(*e);
                return true;
            }
            std::erase_if(e->turns, [&](const auto& kv) {
                if (frame_ - kv.second.lastUsed <= kUnusedTurnsKept) return false;
                textures_.Destroy(kv.second.texture);
                return true;
            });
            // The upright pixels serve only to make rotated copies; once the last copy has gone
            // they are freed, and Turned draws them again if needed.
            if (e->turns.empty() && e->pixels) {
                SDL_FreeSurface(e->pixels);
                e->pixels = nullptr;
            }
            return false;
        });
    // A size left unasked for two frames loses its count.
    std::erase_if(pending_, [&](const auto& kv) { return frame_ - kv.second.lastFrame > 2; });
    std::erase_if(coloredDots_, [&](const auto& kv) {
        if (frame_ - kv.second.lastUsed <= kUnusedTurnsKept) return false;
        if (kv.second.texture) textures_.Destroy(kv.second.texture);
        return true;
    });
}

// White dots are kept by diameter until the cache goes; the clamp bounds their number to 256.
SDL_Texture* SpriteCache::Dot(int diameter) {
    diameter = std::clamp(diameter, 1, kLargestDot);
    if (auto it = dots_.find(diameter); it != dots_.end()) return it->second;
    return dots_[diameter] = textures_.Make(DotSurface(diameter), true);
}

SDL_Texture* SpriteCache::Dot(int diameter, SDL_Color c) {
    diameter = std::clamp(diameter, 1, kLargestDot);
    // Rounds to steps of 8: alpha 100 becomes step 13, drawn as 104, and 255 becomes step 32,
    // which the min below holds at full. Nearby fades thus share one texture.
    int alphaStep = (c.a + 4) / 8;  // 33 steps of fade are plenty for a dot
    // The diameter sits from bit 32 up, the alpha step from bit 24 and the colour in the lower 24
    // bits, so the parts cannot overlap.
    std::uint64_t key = (static_cast<std::uint64_t>(diameter) << 32) | (static_cast<std::uint64_t>(alphaStep) << 24) |
                        (static_cast<std::uint64_t>(c.r) << 16) | (c.g << 8) | c.b;
    ColoredDot& dot = coloredDots_[key];
    // A dot whose texture could not be made stays null and is tried again at the next ask.
    if (!dot.texture) {
        Uint32 rgb = (static_cast<Uint32>(c.r) << 16) | (c.g << 8) | c.b;
        dot.texture = textures_.Make(DotSurface(diameter, rgb, std::min(1.0f, alphaStep * 8 / 255.0f)), true);
    }
    dot.lastUsed = frame_;
    return dot.texture;
}

// Counts upright drawings and their rotated copies; dots and the placeholder are left out.
std::size_t SpriteCache::TextureCount() const {
    std::size_t n = 0;
    for (const auto& [name, list] : entries_)
        for (const auto& e : list) n += 1 + e->turns.size();
    return n;
}

// Takes a texture made for a sprite entry; others, such as a dot or the placeholder, give null and
// leave width and height untouched. The angle is bucket steps of a full circle cut into buckets.
SDL_Texture* SpriteCache::Turned(SDL_Texture* upright, int bucket, int buckets, int& width, int& height) {
    auto it = byTexture_.find(upright);
    if (it == byTexture_.end() || buckets <= 0) return nullptr;
    Entry& e = *it->second;
    // Brings any step into range, also a negative one: -1 of 72 becomes 71.
    bucket = ((bucket % buckets) + buckets) % buckets;
    auto found = e.turns.find(bucket);
    if (found == e.turns.end() && turnBudget_ >= kTurnsPerFrame) {
        // Enough turning this frame (a fast boost turns every plane every frame): a near angle
        // already made stands in.
        // Turning it now still beats having the renderer turn it while copying.
        for (int d = 1; d <= kNearTurns && found == e.turns.end(); ++d) {
            // Goes outwards from the wanted angle: for step 10 it tries 11, 9, 12, 8 and so on, to
            // 16 and 4.
            found = e.turns.find((bucket + d) % buckets);
            if (found == e.turns.end()) found = e.turns.find((bucket - d + buckets) % buckets);
        }
    }
    // Also reached over budget when no near angle exists, so a frame can make more copies than
    // kTurnsPerFrame.
    if (found == e.turns.end()) {
        ++turnBudget_;
        if (!e.pixels) {
            SDL_Surface* s = Rasterize(e.name, e.width, e.height);
            // TurnSurface reads four-byte pixels with alpha in the top byte, so a drawing in
            // another format is converted first.
            e.pixels = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
            if (s) SDL_FreeSurface(s);
            if (!e.pixels) return nullptr;
        }
        // Step 9 of 72 is 45 degrees.
        SDL_Surface* turned = TurnSurface(e.pixels, 360.0 * bucket / buckets);
        SDL_Texture* t = textures_.Make(turned, true);
        if (!t) return nullptr;
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        found = e.turns.emplace(bucket, Turn{t, w, h, frame_}).first;
    }
    found->second.lastUsed = frame_;
    // The entry is stamped as well, because freeing it would take its rotated copies along.
    e.lastUsed = frame_;
    // The size of the rotated picture, margin included, which is not the upright one's.
    width = found->second.width;
    height = found->second.height;
    return found->second.texture;
}

SDL_Texture* SpriteCache::Stretched(SDL_Texture* texture, const SDL_Rect& src, int width, int height) {
    return textures_.Stretched(texture, src, width, height);
}

}  // namespace pelorin
