/*
 * Checks text shortening to a pixel width, with glyph widths set by hand so that each limit can be
 * worked out on paper. Every case compares the returned string and then measures it with the same
 * font, so a result that matches but is too wide would still fail.
 */
#include <gtest/gtest.h>

#include "pxlkit/graphics2d/FontInfo.h"

namespace {

// Letters 6 pixels wide, a space 4, a dot 2: "..." takes 6.
void Widths(CPxlFontInfo& font)
{
    for (int c = 33; c < 256; ++c)
        font.widths[c] = 6;
    // The space lies below the loop's range and the dot inside it, so the dot's width must be set
    // after the loop.
    font.widths[int{' '}] = 4;
    font.widths[int{'.'}] = 2;
}

TEST(TextFit, AWordCutOrACharacterCutEndsWithDots)
{
    CPxlFontInfo font("widths");
    Widths(font);
    // "System audio output" is 17 * 6 + 2 * 4 = 110 wide, so with dots it needs 116.
    struct Case {
        const char* text;
        int width;
        const char* shown;
    } cases[] = {
        {"Speakers", 48, "Speakers"},                                   // fits to the pixel
        {"System audio output device", 150, "System audio output device"},
        {"System audio output device", 149, "System audio output..."},  // 110 + 6
        {"System audio output device", 116, "System audio output..."},
        {"System audio output device", 115, "System audio..."},
        {"System audio output device", 42, "System..."},
        {"System audio output device", 41, "Syste..."},                 // no word fits: by characters
        {"Headphones", 40, "Headp..."},
        {"Headphones", 6, "..."},
        {"Headphones", 5, ".."},                                        // not even the dots
        {"Headphones", 0, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        const std::string shown = FitTextToWidth(&font, c.text, c.width);
        EXPECT_EQ(shown, c.shown) << c.text << " in " << c.width;
        EXPECT_LE(font.TextWidth(shown.c_str()), c.width) << c.text << " in " << c.width;
    }
    // Without a font nothing can be measured, and the text comes back whole.
    EXPECT_EQ(FitTextToWidth(nullptr, "System audio output device", 10), "System audio output device");
}

} // namespace
