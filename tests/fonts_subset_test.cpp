// The shipped fonts are the DejaVu fonts cut down to the characters the game can show: every
// kept character draws exactly as the full font (Debian's fonts-dejavu-core) draws it, at the
// sizes the game uses, with its kerning and hinting, and the line metrics the text layout
// reads are the same.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kFullFonts = "/usr/share/fonts/truetype/dejavu";

// UTF-8 of one code point.
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The texts to draw: Latin-1 in lines of 16, the game's own labels, kerning pairs, the kept
// punctuation, and bytes that are not UTF-8 (drawn as U+FFFD).
std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (char32_t row = 0x20; row < 0x100; row += 16) {
        if (row >= 0x80 && row < 0xA0) continue;
        std::string line;
        for (char32_t c = row; c < row + 16; ++c)
            if (c != 0x7F) line += Utf8(c);
        texts.push_back(line);
    }
    texts.insert(texts.end(), {"0123456789", "100%", "37%", "3 + 7", "_ _", "2019 2020 2021",
                               "AVATAR WAVE Tea To Yo LT P. F, Wo", "fi fl ffi", "expand all",
                               "Inspector (F1)", "Ünïcødé naïve façade Ærø"});
    texts.push_back(Utf8(0x2013) + Utf8(0x2014) + Utf8(0x2018) + Utf8(0x2019) + Utf8(0x201C) + Utf8(0x201D) +
                    Utf8(0x2022) + Utf8(0x2026) + Utf8(0x20AC) + Utf8(0x2122));
    texts.push_back("bad \xff\xfe bytes");
    return texts;
}

class FontsSubset : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }
};

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    std::size_t row = static_cast<std::size_t>(a->w) * a->format->BytesPerPixel;
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                        static_cast<const char*>(b->pixels) + y * b->pitch, row) != 0)
            return false;
    }
    return true;
}

TEST_P(FontsSubset, DrawsEveryKeptCharacterAsTheFullFont) {
    std::string name = GetParam();
    fs::path full = fs::path(kFullFonts) / name, shipped = fs::path(TIDY_ASSETS) / "fonts" / name;
    ASSERT_TRUE(fs::exists(full)) << full << " is missing: the fonts-dejavu-core package holds it";
    // Sizes the labels, buttons and the inspector use on small and large screens, and the
    // reference size the layout measures with.
    for (int points : {9, 13, 18, 27, 40, 64, 100, 150}) {
        TTF_Font* a = TTF_OpenFont(full.c_str(), points);
        TTF_Font* b = TTF_OpenFont(shipped.c_str(), points);
        ASSERT_TRUE(a && b) << name << " at " << points << ": " << TTF_GetError();
        EXPECT_EQ(TTF_FontHeight(a), TTF_FontHeight(b)) << name << " at " << points;
        EXPECT_EQ(TTF_FontAscent(a), TTF_FontAscent(b)) << name << " at " << points;
        EXPECT_EQ(TTF_FontLineSkip(a), TTF_FontLineSkip(b)) << name << " at " << points;
        for (const std::string& text : Texts()) {
            SDL_Surface* sa = TTF_RenderUTF8_Blended(a, text.c_str(), SDL_Color{255, 255, 255, 255});
            SDL_Surface* sb = TTF_RenderUTF8_Blended(b, text.c_str(), SDL_Color{255, 255, 255, 255});
            ASSERT_TRUE(sa && sb) << TTF_GetError();
            EXPECT_TRUE(SamePixels(sa, sb)) << name << " at " << points << " points draws \"" << text
                                            << "\" otherwise than the full font (" << sa->w << "x" << sa->h
                                            << " against " << sb->w << "x" << sb->h << ")";
            SDL_FreeSurface(sa);
            SDL_FreeSurface(sb);
        }
        TTF_CloseFont(a);
        TTF_CloseFont(b);
    }
}

// Every character the game's texts and the GUI's font atlas use is in the font, not drawn as a box.
TEST_P(FontsSubset, HoldsLatin1AndTheKeptPunctuation) {
    fs::path shipped = fs::path(TIDY_ASSETS) / "fonts" / GetParam();
    TTF_Font* f = TTF_OpenFont(shipped.c_str(), 20);
    ASSERT_TRUE(f) << shipped << ": " << TTF_GetError();
    std::vector<char32_t> kept;
    for (char32_t c = 0x20; c < 0x100; ++c)
        if (c < 0x7F || c >= 0xA0) kept.push_back(c);
    kept.insert(kept.end(), {0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2022, 0x2026, 0x20AC,
                             0x2122, 0xFFFD});
    for (char32_t c : kept) EXPECT_TRUE(TTF_GlyphIsProvided32(f, c)) << GetParam() << " lacks U+" << std::hex << static_cast<unsigned>(c);
    TTF_CloseFont(f);
}

INSTANTIATE_TEST_SUITE_P(Shipped, FontsSubset, ::testing::Values("DejaVuSans.ttf", "DejaVuSans-Bold.ttf"));

}  // namespace
