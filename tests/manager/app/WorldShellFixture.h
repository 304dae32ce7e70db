#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "manager/app/ShellFixture.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/graphics2d/PxlPaleta.h"
#include "pxlkit/gui/Window.h"
#include "support/SampleWorld.h"
#include "support/TempDir.h"

// The main window of ShellFixture over a copy of the sample world with its
// fonts and cursors, made once per suite in a working folder of its own, with
// the game's files open for the suite.
class WorldShellFixture : public ShellFixture {
protected:
    static void SetUpTestSuite()
    {
        dir = new TempWorkDir;
        ASSERT_TRUE(sample::CopyWorldWithFonts());
        CPxlFile::InitFiles();
        // A font asked for where there were no fonts stays registered empty:
        // this suite looks each one up again in its own folder.
        PxlFreeFontCursor();
    }
    // The game's palette, loaded at start-up before any picture: the 8-bit
    // pictures (the clubs' badges) take their colours from it.
    void SetUp() override
    {
        ShellFixture::SetUp();
        std::memcpy(savedPalette, CPxlPaleta::GetPaleta(), sizeof savedPalette);
        CPxlWindow::LoadPal("MANAGER", nullptr, false, false);
    }
    void TearDown() override
    {
        ShellFixture::TearDown();
        std::memcpy(CPxlPaleta::GetPaleta(), savedPalette, sizeof savedPalette);
    }
    static void TearDownTestSuite()
    {
        CPxlFile::EndFiles();
        delete dir;
        dir = nullptr;
    }

    static inline TempWorkDir* dir = nullptr;
    TRGBA savedPalette[256] = {};
};
