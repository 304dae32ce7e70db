#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/HyperControl.h"
#include "support/BlockFont.h"
#include "support/TempDir.h"
#include "tools/world/Fonts.h"

namespace hyper {

inline void WriteFont(const std::string& name) { TempWorkDir::Write("WinFonts/" + name + ".fnt", blockfont::FontFile()); }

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
