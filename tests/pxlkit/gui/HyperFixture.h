#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/HyperControl.h"
#include "support/TempDir.h"
#include "tools/world/Fonts.h"

namespace hyper {

// A bitmap font file of the codes 32 to 255, 10 rows high with ascent 8;
// every glyph a solid block of its width. Widths: space 4, 'a' 10, 'c' 14,
// 'W' 20, every other 6.
inline std::string FontFile() {
    constexpr int kHeight = 10, kFirst = 32, kCount = 224;
    std::vector<int> widths(kCount, 6);
    widths[' ' - kFirst] = 4;
    widths['a' - kFirst] = 10;
    widths['c' - kFirst] = 14;
    widths['W' - kFirst] = 20;
    std::string b(118, '\0');
    auto put16 = [&](size_t at, uint32_t v) {
        b[at] = static_cast<char>(v & 0xFF);
        b[at + 1] = static_cast<char>(v >> 8);
    };
    put16(0, 0x200);
    put16(0x4A, 8);
    put16(0x58, kHeight);
    b[0x5F] = static_cast<char>(kFirst);
    b[0x60] = static_cast<char>(255);
    const uint32_t bits = 118 + 4 * kCount;
    put16(0x71, bits);
    std::string table, glyphs;
    uint32_t at = bits;
    for (int w : widths) {
        table += static_cast<char>(w);
        table += '\0';
        table += static_cast<char>(at & 0xFF);
        table += static_cast<char>(at >> 8);
        const size_t n = static_cast<size_t>(kHeight * ((w + 7) / 8));
        glyphs.append(n, static_cast<char>(0xFF));
        at += static_cast<uint32_t>(n);
    }
    return b + table + glyphs;
}

inline void WriteFont(const std::string& name) { TempWorkDir::Write("WinFonts/" + name + ".fnt", FontFile()); }

inline void WriteCursors() {
    const std::vector<uint8_t> cur = world::CursorFile();
    for (const char* name : world::kCursorNames)
        TempWorkDir::Write(std::string("Cursores/") + name + ".cur", std::string(cur.begin(), cur.end()));
}

inline void ResetStatics() {
    CPxlHyperControl::paren = nullptr;
    CPxlHyperControl::mouseLinkBase.clear();
    CPxlHyperControl::pictureLinkBase.clear();
    CPxlHyperControl::imageBase.clear();
    CPxlHyperControl::bodyBase.clear();
    CPxlHyperControl::mouseLinkBaseSet = CPxlHyperControl::pictureLinkBaseSet = false;
    CPxlHyperControl::imageBaseSet = CPxlHyperControl::bodyBaseSet = false;
}

} // namespace hyper

// The fallback font "avenil10" in a fresh working folder.
class FontFolder : public testing::Test {
protected:
    void SetUp() override {
        CPxlFile::InitFiles();
        hyper::WriteFont("avenil10");
    }
    void TearDown() override {
        PxlFreeFontCursor();
        CPxlFile::EndFiles();
    }
    TempWorkDir dir;
};

// A hypertext control of 400 x 200 (scroll bar included) in the main window,
// on the fallback font, with the cursors registered.
class HyperFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        CPxlFile::InitFiles();
        hyper::WriteFont("avenil10");
        hyper::WriteCursors();
        PxlInitFontCursor();
        hyper::ResetStatics();
    }
    void TearDown() override {
        for (CPxlHyperControl* c : made) delete c;
        made.clear();
        hyper::ResetStatics();
        PxlFreeFontCursor();
        WindowFixture::TearDown();
        CPxlFile::EndFiles();
    }
    CPxlHyperControl& Make(const CRectangulo& r = CRectangulo(0, 0, 400, 200)) {
        auto* c = new CPxlHyperControl;
        made.push_back(c);
        EXPECT_EQ(c->Create(main, r, "", 0, 7, CColor(0u), CColor(0xFFFFFFu), false, false), 1);
        return *c;
    }
    // The block's text of a document read from memory.
    std::string Read(const char* html) {
        CPxlHyperControl& c = Make();
        EXPECT_TRUE(c.SetHTML(html, true, ""));
        return c.Block().Text();
    }

    TempWorkDir dir;
    std::vector<CPxlHyperControl*> made;
};
