/*
 * Checks label text in two stages. The first tests pass decoded text to TextRuns::Split, with
 * made-up coverage rules or the installed fonts, and look at each run's letters and font, in
 * places also its direction, script and screen order. The fixture tests then use TextRenderer over
 * a software renderer to check line breaks, Arabic joining and the reuse of images. Width limits
 * are measured with the same renderer, so no pixel widths are written down.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl/font_library.h"
#include "backends/sdl/text_renderer.h"
#include "backends/sdl/text_runs.h"
#include "backends/sdl/texture_set.h"
#include "backends/sdl/utf8.h"

namespace pelorin {
namespace {

// Two made-up fonts: 0 has Latin, Cyrillic and Arabic; 1 has only ideographs and kana (and no
// ASCII, like the fallback face the game ships with).
bool FakeHas(int font, char32_t c) { return font == 0 ? c < 0x2E80 : c >= 0x2E80; }

// The text is UTF-8 here, while a run holds code points, so runs are encoded again before they are
// compared.
struct Expected {
    std::string text;
    int font;
    bool rtl;
    std::string script;
};

TEST(TextRuns, SplitsByFontAndPlacesRightToLeftStretchesInScreenOrder) {
    struct Case {
        std::string name, text;
        std::vector<Expected> runs;  // left to right on screen
    };
    // Letters are stored in reading order, and a right-to-left run is expected to keep them so;
    // only the runs as a whole are put in screen order.
    const std::string hello = "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7";  // marhaba
    const std::string greeting = hello + " \xd8\xa8\xd9\x83";                    // marhaba bika
    // In the last case the line reads Arabic, 123, abc from the right, so the list starts with
    // "abc" and ends with the Arabic. The space between "123" and "abc" is a run of its own
    // because it follows the line's direction, though its script is Latn. A change of script alone
    // does not split: "Level" and the Cyrillic word share font and direction, and come out as one
    // Cyrl run.
    const Case cases[] = {
        {"plain Latin", "Merge planes", {{.text = "Merge planes", .font = 0, .rtl = false, .script = "Latn"}}},
        {"Cyrillic stays with the Latin face", "Level \xd0\x9c\xd0\xb8\xd1\x80",
         {{.text = "Level \xd0\x9c\xd0\xb8\xd1\x80", .font = 0, .rtl = false, .script = "Cyrl"}}},
        {"ideographs take the fallback face; the space goes back to the first", "\xe9\xa3\x9e\xe6\x9c\xba 12",
         {{.text = "\xe9\xa3\x9e\xe6\x9c\xba", .font = 1, .rtl = false, .script = "Hani"},
          {.text = " 12", .font = 0, .rtl = false, .script = "Latn"}}},
        {"full-width punctuation stays with its ideographs", "\xe4\xbd\xa0\xe5\xa5\xbd\xef\xbc\x81",
         {{.text = "\xe4\xbd\xa0\xe5\xa5\xbd\xef\xbc\x81", .font = 1, .rtl = false, .script = "Hani"}}},
        {"Arabic alone is one right-to-left run", hello, {{.text = hello, .font = 0, .rtl = true, .script = "Arab"}}},
        {"Arabic words inside a Latin line keep their place", "Hi " + greeting + "!",
         {{.text = "Hi ", .font = 0, .rtl = false, .script = "Latn"},
          {.text = greeting, .font = 0, .rtl = true, .script = "Arab"},
          {.text = "!", .font = 0, .rtl = false, .script = "Latn"}}},
        {"a right-to-left line puts its first word rightmost, numbers read left to right", hello + " 123 abc",
         {{.text = "abc", .font = 0, .rtl = false, .script = "Latn"},
          {.text = " ", .font = 0, .rtl = true, .script = "Latn"},
          {.text = "123", .font = 0, .rtl = false, .script = "Latn"},
          {.text = hello + " ", .font = 0, .rtl = true, .script = "Arab"}}},
    };
    for (const Case& c : cases) {
        auto got = TextRuns::Split(Utf8::Decode(c.text), 2, FakeHas);
        // Stops the test on a wrong count, since the loop below indexes the expected runs by the
        // actual size.
        ASSERT_EQ(got.size(), c.runs.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(Utf8::Encode(got[i].text), c.runs[i].text) << c.name << ", run " << i;
            EXPECT_EQ(got[i].font, c.runs[i].font) << c.name << ", run " << i;
            EXPECT_EQ(got[i].rightToLeft, c.runs[i].rtl) << c.name << ", run " << i;
            EXPECT_EQ(got[i].script, c.runs[i].script) << c.name << ", run " << i;
        }
    }
}

TEST(TextRuns, BrokenUtf8AndUncoveredLettersStillGiveRuns) {
    // A cut-off sequence reads as a replacement character; a letter no font has goes to the first.
    auto runs = TextRuns::Split(Utf8::Decode("ab\xe9\xa3"), 2, [](int f, char32_t c) { return f == 0 && c < 0x80; });
    ASSERT_EQ(runs.size(), 1u);
    // The two bytes left of a three-byte sequence become one replacement character, not one each.
    EXPECT_EQ(runs[0].text, (std::u32string{U'a', U'b', 0xFFFD}));
    EXPECT_EQ(runs[0].font, 0);
    // Empty text gives no runs at all, rather than one empty run.
    EXPECT_TRUE(TextRuns::Split(U"", 2, FakeHas).empty());
}

// The fonts on this machine: every letter of a six-language label lands in a face that has it.
TEST(TextRuns, InstalledFontsCoverEveryLanguageOfTheGame) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.Ready()) << "install fonts-dejavu-core and fonts-droid-fallback";
    // A run's font is a position in this chain, not a font id, so it goes through chain[...]
    // before HasGlyph is asked.
    std::vector<int> chain = fonts.ChainFor("default");
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(fonts.ChainFor("Bold")[0], FontLibrary::kSansBold);
    const char* labels[] = {
        "Merge planes! 1234",
        "Fusionne les avions : \xc3\xa9l\xc3\xa8ve",
        "Flugzeuge verschmelzen \xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f",
        "\xd0\x9e\xd0\xb1\xd1\x8a\xd0\xb5\xd0\xb4\xd0\xb8\xd0\xbd\xd1\x8f\xd0\xb9",
        "\xe5\x90\x88\xe5\xb9\xb6\xe9\xa3\x9e\xe6\x9c\xba 12",
        "\xe9\xa3\x9b\xe8\xa1\x8c\xe6\xa9\x9f\xe3\x82\x92\xe5\x90\x88\xe4\xbd\x93\xe3\x81\x99\xe3\x82\x8b",
        "\xd8\xa7\xd8\xaf\xd9\x85\xd8\xac \xd8\xa7\xd9\x84\xd8\xb7\xd8\xa7\xd8\xa6\xd8\xb1\xd8\xa7\xd8\xaa 5",
    };
    for (const char* label : labels) {
        auto runs = TextRuns::Split(Utf8::Decode(label), static_cast<int>(chain.size()),
                                    [&](int f, char32_t c) { return fonts.HasGlyph(chain[f], c); });
        for (const TextRun& r : runs)
            for (char32_t c : r.text)
                EXPECT_TRUE(fonts.HasGlyph(chain[r.font], c)) << label << ": U+" << std::hex << static_cast<int>(c);
    }
    // If the fallback covered ASCII, ideographs followed by digits could stay in one face, and the
    // labels above would prove less about splitting.
    EXPECT_FALSE(fonts.HasGlyph(FontLibrary::kFallback, U'A')) << "the fallback face has no ASCII, so runs matter";
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        // Draws into surface_ in memory, so no window is needed, but the surface has to outlive
        // the renderer.
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_TRUE(renderer_);
        textures_ = std::make_unique<TextureSet>(std::vector<SDL_Renderer*>{renderer_});
        texts_ = std::make_unique<TextRenderer>(*textures_, fonts_);
    }
    void TearDown() override {
        // The order is the reverse of SetUp. SDL_DestroyRenderer also frees the renderer's
        // textures, so their owners must go first; left to the destructors, they would be released
        // after the renderer was gone.
        texts_.reset();
        textures_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    int Width(const std::string& text, int size) {
        TextImage m;
        // The third style value is the width limit, and 0 means none, so this measures the text on
        // one line.
        SDL_Surface* s = texts_->RenderSurface(text, {"default", size, 0, 0}, &m);
        if (s) SDL_FreeSurface(s);
        return m.width;
    }

    // Declared before texts_, which is built with it, so the fonts are destroyed last.
    FontLibrary fonts_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextureSet> textures_;
    std::unique_ptr<TextRenderer> texts_;
};

TEST_F(TextLayoutTest, BreaksLinesAtSpacesOrBetweenIdeographsAndCutsOverlongWords) {
    int twoWords = Width("one two", 20);
    ASSERT_GT(twoWords, 0);
    // If "one two" measured 70, the limit here would be 72 and the next one 68: the pair just
    // fits, then just fails. The space at a break is dropped from both lines.
    EXPECT_EQ(texts_->BreakLines("one two three", {"default", 20, twoWords + 2, 0}),
              (std::vector<std::string>{"one two", "three"}));
    EXPECT_EQ(texts_->BreakLines("one two three", {"default", 20, twoWords - 2, 0}),
              (std::vector<std::string>{"one", "two", "three"}));
    // Without a width limit a newline still breaks the line.
    EXPECT_EQ(texts_->BreakLines("one two\nthree", {"default", 20, 0, 0}),
              (std::vector<std::string>{"one two", "three"}));
    // Six ideographs against room for three give two lines of three, with no space to break at.
    int threeIdeographs = Width("\xe9\xa3\x9e\xe6\x9c\xba\xe9\xa3\x9e", 20);
    auto cjk = texts_->BreakLines("\xe9\xa3\x9e\xe6\x9c\xba\xe9\xa3\x9e\xe6\x9c\xba\xe9\xa3\x9e\xe6\x9c\xba",
                                  {"default", 20, threeIdeographs + 1, 0});
    EXPECT_EQ(cjk, (std::vector<std::string>{"\xe9\xa3\x9e\xe6\x9c\xba\xe9\xa3\x9e", "\xe6\x9c\xba\xe9\xa3\x9e\xe6\x9c\xba"}));
    // The limit is one pixel over the first ten letters, so the eleventh no longer fits. Joining
    // the pieces shows that cutting neither loses a letter nor adds a hyphen.
    auto cut = texts_->BreakLines("abcdefghijklmnopqrstuvwxyz", {"default", 20, Width("abcdefghij", 20) + 1, 0});
    ASSERT_GE(cut.size(), 2u);
    std::string joined;
    for (const auto& l : cut) joined += l;
    EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(cut[0], "abcdefghij");
}

TEST_F(TextLayoutTest, ArabicIsJoinedNotDrawnLetterByLetter) {
    // Joined letters take less room than the same letters in their separate forms.
    const std::string word = "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7";
    int sumOfLetters = 0;
    for (const char* letter : {"\xd9\x85", "\xd8\xb1", "\xd8\xad", "\xd8\xa8", "\xd8\xa7"}) sumOfLetters += Width(letter, 40);
    // Without shaping the letters would not join, and the width comparison would say nothing.
    ASSERT_TRUE(fonts_.CanShape());
    EXPECT_LT(Width(word, 40), sumOfLetters);
}

TEST_F(TextLayoutTest, UnchangedLabelComesFromTheCacheUntilUnused) {
    TextStyle style{"default", 24, 0, 0};
    const TextImage* a = texts_->Get("Coins: 120", style);
    ASSERT_TRUE(a && a->texture);
    // The same address, not just an equal image, shows that the cached entry was returned.
    EXPECT_EQ(texts_->Get("Coins: 120", style), a);
    EXPECT_EQ(texts_->TexturesMade(), 1);
    texts_->Get("Coins: 121", style);
    texts_->Get("Coins: 120", {"default", 25, 0, 0});
    // One texture each for "Coins: 120" at 24, "Coins: 121" at 24 and "Coins: 120" at 25, so both
    // text and size tell entries apart.
    EXPECT_EQ(texts_->TexturesMade(), 3);
    EXPECT_EQ(texts_->Get("", style), nullptr);
    // Only "Coins: 121" is asked for in these frames, so the other two entries age out. The
    // pointer a must not be used after this.
    for (int frame = 0; frame < 200; ++frame) {
        texts_->Get("Coins: 121", style);
        texts_->EndFrame();
    }
    EXPECT_EQ(texts_->Cached(), 1u) << "labels not drawn for a while are let go";
    // Still three: the label in use was never made again, and the empty text made no texture.
    EXPECT_EQ(texts_->TexturesMade(), 3);
}

}  // namespace
}  // namespace pelorin
