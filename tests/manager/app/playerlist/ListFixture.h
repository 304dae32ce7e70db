#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "manager/app/WindowPaint.h"
#include "manager/app/WorldShellFixture.h"
#include "manager/database/Team.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "support/SuiteTables.h"

// The game's main window over the sample world, loaded once per suite with
// its pictures and fonts, and a dialog to put the widgets in.
class ListFixture : public WithWorldTables<WorldShellFixture> {
protected:
    void SetUp() override
    {
        WorldShellFixture::SetUp();
        dialog.Create(main, CRectangulo(0, 0, 800, 600), "", 0, 0, CColor(0u), CColor(0u));
    }
    void TearDown() override
    {
        CPxlWindow::captureWindow = nullptr;
        dialog.Close();
        WorldShellFixture::TearDown();
    }

    // Time runs a millisecond at a time, as the modal loop steps the timers.
    static void Run(uint32_t ms)
    {
        for (uint32_t i = 0; i < ms; ++i) {
            plat::AdvanceVirtualClock(1);
            CPxlWindow::StepTimers();
        }
    }
    // The window painted alone on a white surface of its size.
    static void Paint(CPxlWindow& w, CPxlDrawContext& ctx) { PaintAlone(w, ctx); }
    static uint32_t Pixel(CPxlDrawContext& ctx, int x, int y) { return PixelAt(ctx, x, y); }
    // Whether any pixel of the box has the colour.
    static bool HasColour(CPxlDrawContext& ctx, const CRectangulo& box, uint32_t colour)
    {
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (Pixel(ctx, x, y) == colour)
                    return true;
        return false;
    }
    // A club with a starting eleven in its current tactic.
    static CTeam& Club() { return *gTeamTable.FindById(301); }

    CPxlDialog dialog;
};
