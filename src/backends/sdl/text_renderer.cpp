/*
 * Turns UTF-8 text into cached textures. Get looks a label up by its text and style, and on a miss
 * RenderSurface breaks it into lines, splits each line into runs by font, measures them and merges
 * their glyphs into one surface. Measuring and drawing go through the same runs and the same
 * Prepare step, so widths match what is drawn. EndFrame advances the frame counter by which unused
 * entries age out.
 */
#include "backends/sdl/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "backends/sdl/font_library.h"
#include "backends/sdl/texture_set.h"
#include "backends/sdl/utf8.h"

namespace pelorin {

namespace {

constexpr std::int64_t kUnusedFramesKept = 120;
// Reaching this count drops what the current frame has not used; labels used in this frame stay,
// so the cache can grow past it.
constexpr std::size_t kMaximumCached = 512;

bool IsSpace(char32_t c) { return c == ' ' || c == 0x3000 || c == 0xA0; }

// Ideographs and kana may break anywhere; other scripts break at spaces.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

std::u32string TrimRight(std::u32string s) {
    while (!s.empty() && IsSpace(s.back())) s.pop_back();
    return s;
}

std::u32string TrimLeft(std::u32string s) {
    std::size_t i = 0;
    while (i < s.size() && IsSpace(s[i])) ++i;
    return s.substr(i);
}

// Words with their trailing spaces, and single ideographs.
std::vector<std::u32string> Tokens(const std::u32string& p) {
    // A token ends where a non-space follows a space or touches a character that breaks anywhere.
    // "ab  cd" gives "ab  " and "cd"; a Latin letter followed by two ideographs gives three
    // tokens. Joined in order, the tokens restore the paragraph.
    std::vector<std::u32string> out;
    std::u32string cur;
    for (std::size_t i = 0; i < p.size(); ++i) {
        char32_t c = p[i];
        if (!cur.empty() && !IsSpace(c) && (IsSpace(cur.back()) || BreaksAnywhere(c) || BreaksAnywhere(cur.back()))) {
            out.push_back(cur);
            cur.clear();
        }
        cur.push_back(c);
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Direction and script are settings of the font object, which other runs share, so this must come
// before each measuring and each drawing of a run.
void Prepare(TTF_Font* font, const TextRun& run) {
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, run.script);
}

// The ink colour with the glyph coverage as alpha, merged so touching runs do not cut each other.
void MergeAlpha(SDL_Surface* src, SDL_Surface* dst, int dx, int dy, Uint32 ink) {
    SDL_Surface* s = src->format->format == SDL_PIXELFORMAT_ARGB8888
                         ? src
                         : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        int ty = dy + y;
        if (ty < 0 || ty >= dst->h) continue;
        auto* srow = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        auto* drow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < s->w; ++x) {
            int tx = dx + x;
            if (tx < 0 || tx >= dst->w) continue;
            Uint32 a = srow[x] >> 24;
            // The stronger coverage wins instead of being added or blended: 90 over 200 leaves
            // 200. `ink` must arrive with its top byte clear, or it would spoil the alpha.
            if (a > (drow[tx] >> 24)) drow[tx] = (a << 24) | ink;
        }
    }
    SDL_UnlockSurface(s);
    if (s != src) SDL_FreeSurface(s);
}

}  // namespace

TextRenderer::TextRenderer(TextureSet& textures, FontLibrary& fonts) : textures_(textures), fonts_(fonts) {}

// Textures are given back through textures_, so the TextureSet must outlive this object.
TextRenderer::~TextRenderer() {
    for (auto& [key, e] : cache_)
        if (e.image.texture) textures_.Destroy(e.image.texture);
}

std::vector<TextRun> TextRenderer::Runs(const std::u32string& line, const std::vector<int>& chain) {
    return TextRuns::Split(line, static_cast<int>(chain.size()),
                           [&](int f, char32_t c) { return fonts_.HasGlyph(chain[f], c); });
}

// `run.font` is an index into `chain`, not a font id. A font that cannot be opened or measured
// gives width 0, and RenderSurface then skips the run.
int TextRenderer::RunWidth(const TextRun& run, const std::vector<int>& chain, int size) {
    TTF_Font* font = fonts_.Get(chain[run.font], size);
    if (!font) return 0;
    Prepare(font, run);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, Utf8::Encode(run.text).c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextRenderer::LineWidth(const std::u32string& line, const std::vector<int>& chain, int size) {
    int w = 0;
    for (const TextRun& r : Runs(line, chain)) w += RunWidth(r, chain, size);
    return w;
}

std::vector<std::u32string> TextRenderer::Lines(const std::string& text, const std::vector<int>& chain, int size,
                                                int wrapWidth) {
    std::u32string all = Utf8::Decode(text);
    // Starts with one paragraph, so text without a newline yields a line and each newline adds
    // another, even an empty one. Control characters other than newline and tab, carriage return
    // included, are dropped.
    std::vector<std::u32string> paragraphs(1);
    for (char32_t c : all) {
        if (c == '\n') {
            paragraphs.emplace_back();
        } else if (c == '\t') {
            paragraphs.back().push_back(' ');
        } else if (c >= 0x20 && c != 0x7F) {
            paragraphs.back().push_back(c);
        }
    }
    std::vector<std::u32string> lines;
    for (const std::u32string& p : paragraphs) {
        if (wrapWidth <= 0 || LineWidth(p, chain, size) <= wrapWidth) {
            lines.push_back(p);
            continue;
        }
        std::u32string line;
        // Trailing spaces are left out of the measurement, so a space at the end of a line does
        // not push its word to the next one.
        auto fits = [&](const std::u32string& s) { return LineWidth(TrimRight(s), chain, size) <= wrapWidth; };
        for (const std::u32string& token : Tokens(p)) {
            // An empty line takes its token even when that is too wide; the second check then
            // sends it to the cutting loop below. With room for five equally wide letters, "hello
            // worlds" first gives "hello", then "worlds" is cut into "world" and "s", and later
            // tokens continue after the "s".
            if (line.empty() || fits(line + token)) {
                line += token;
                if (fits(line)) continue;
            } else {
                lines.push_back(TrimRight(line));
                line = TrimLeft(token);
                if (fits(line)) continue;
            }
            // One word wider than the box: cut it where it overflows.
            std::u32string word = line;
            line.clear();
            for (char32_t c : word) {
                // A line gets at least one character before it may be cut, so a box narrower than
                // a single glyph still ends, with one character per line.
                if (!line.empty() && !fits(line + c)) {
                    lines.push_back(TrimRight(line));
                    line.clear();
                }
                line.push_back(c);
            }
        }
        lines.push_back(TrimRight(line));
    }
    return lines;
}

std::vector<std::string> TextRenderer::BreakLines(const std::string& text, const TextStyle& style) {
    std::vector<std::string> out;
    std::vector<int> chain = fonts_.ChainFor(style.font);
    if (chain.empty()) return out;
    for (const auto& l : Lines(text, chain, std::max(1, style.pixelSize), style.wrapWidth)) out.push_back(Utf8::Encode(l));
    return out;
}

// Lays out every line first, because the surface size and the alignment need the widest line, and
// draws in a second pass. Returns null for empty text, no usable font or nothing with a width;
// `metrics` is filled only on success, with the texture left null for Get to set. The caller frees
// the surface.
SDL_Surface* TextRenderer::RenderSurface(const std::string& text, const TextStyle& style, TextImage* metrics) {
    std::vector<int> chain = fonts_.ChainFor(style.font);
    if (chain.empty() || text.empty()) return nullptr;
    int size = std::clamp(style.pixelSize, 1, 1000);
    std::vector<std::u32string> lines = Lines(text, chain, size, style.wrapWidth);

    struct LaidRun {
        TextRun run;
        int width = 0;
    };
    std::vector<std::vector<LaidRun>> laid;
    std::vector<int> widths;
    std::vector<bool> used(chain.size(), false);
    int width = 0;
    for (const std::u32string& line : lines) {
        std::vector<LaidRun> row;
        int w = 0;
        for (TextRun& r : Runs(line, chain)) {
            int rw = RunWidth(r, chain, size);
            used[r.font] = true;
            w += rw;
            row.push_back({std::move(r), rw});
        }
        laid.push_back(std::move(row));
        widths.push_back(w);
        width = std::max(width, w);
    }
    // Line metrics from the faces the label uses, so a Latin label is not spaced for ideographs.
    int ascent = 0, descent = 0;
    for (std::size_t f = 0; f < chain.size(); ++f) {
        if (!used[f]) continue;
        if (TTF_Font* font = fonts_.Get(chain[f], size)) {
            ascent = std::max(ascent, TTF_FontAscent(font));
            descent = std::max(descent, -TTF_FontDescent(font));
        }
    }
    if (ascent + descent <= 0)
        if (TTF_Font* font = fonts_.Get(chain[0], size)) {
            ascent = TTF_FontAscent(font);
            descent = -TTF_FontDescent(font);
        }
    int lineHeight = std::max(1, ascent + descent);
    int height = lineHeight * static_cast<int>(lines.size());
    if (width <= 0 || height <= 0) return nullptr;

    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    const Uint32 ink = style.ink & 0x00FFFFFFu;
    SDL_FillRect(block, nullptr, ink);  // transparent ink: no dark fringe when filtered
    SDL_LockSurface(block);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < laid.size(); ++i) {
        // Negative aligns left, positive right and zero centres within the widest line: a 60 pixel
        // line in a 100 pixel block starts at 0, 40 or 20.
        int x = style.align < 0 ? 0 : style.align > 0 ? width - widths[i] : (width - widths[i]) / 2;
        int top = static_cast<int>(i) * lineHeight;
        for (const LaidRun& lr : laid[i]) {
            TTF_Font* font = fonts_.Get(chain[lr.run.font], size);
            if (font && lr.width > 0) {
                Prepare(font, lr.run);
                // The white is only a carrier, since MergeAlpha takes the alpha and puts in the
                // ink colour itself.
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, Utf8::Encode(lr.run.text).c_str(), white)) {
                    // Faces with different ascents share one baseline: when the line's ascent is
                    // 18 and this font's is 15, its run starts 3 pixels lower.
                    MergeAlpha(s, block, x, top + ascent - TTF_FontAscent(font), ink);
                    SDL_FreeSurface(s);
                }
            }
            x += lr.width;
        }
    }
    SDL_UnlockSurface(block);
    if (metrics) *metrics = {nullptr, width, height, lineHeight, static_cast<int>(lines.size())};
    return block;
}

// The result points into the cache, so it is good only until its entry is evicted; asking again
// each frame keeps the entry alive.
const TextImage* TextRenderer::Get(const std::string& text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    std::string key = text;
    key += '\x1f';
    // Separators keep neighbouring numbers apart; without them size 12 with wrap 3 would read like
    // size 1 with wrap 23.
    key += style.font + '\x1f' + std::to_string(style.pixelSize) + '\x1f' + std::to_string(style.wrapWidth) + '\x1f' +
           std::to_string(style.align) + '\x1f' + std::to_string(style.ink);
    // Failed labels are kept too, with no texture, so they return null at once instead of being
    // laid out again on each call.
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.image.texture ? &it->second.image : nullptr;
    }
    if (cache_.size() >= kMaximumCached) Evict(0);
    Entry e;
    e.lastUsed = frame_;
    if (SDL_Surface* s = RenderSurface(text, style, &e.image)) {
        e.image.texture = textures_.Make(s, true);
        if (e.image.texture) ++texturesMade_;
    }
    auto& stored = cache_[key] = e;
    return stored.image.texture ? &stored.image : nullptr;
}

int TextRenderer::QuantizeSize(float pixels) {
    // Written as a negation so that NaN also ends up as 1.
    if (!(pixels > 1)) return 1;
    if (pixels <= 20) return static_cast<int>(std::lround(pixels));
    // Above 20, sizes go up to the next step of 8 percent, so a growing label needs few textures:
    // 30 and 31 both take step 6, 20 * 1.08^6 = 31.7, and become 32. The small subtraction keeps a
    // size already on a step from being lifted to the next by rounding error.
    float steps = std::ceil(std::log(pixels / 20.0f) / std::log(1.08f) - 1e-4f);
    return std::min(1000, static_cast<int>(std::lround(20.0f * std::pow(1.08f, steps))));
}

void TextRenderer::EndFrame() {
    ++frame_;
    Evict(kUnusedFramesKept);
}

void TextRenderer::Evict(std::int64_t unusedFrames) {
    for (auto it = cache_.begin(); it != cache_.end();) {
        // The limit is exclusive: with 120, an entry last used in frame 10 goes once frame_ is
        // 131, and with 0 anything used in the current frame survives.
        if (frame_ - it->second.lastUsed > unusedFrames) {
            if (it->second.image.texture) textures_.Destroy(it->second.image.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace pelorin
