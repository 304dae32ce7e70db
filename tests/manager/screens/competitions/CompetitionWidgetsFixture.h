#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/club/HumanClub.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Team.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "support/SuiteTables.h"

// The main window over the sample world with its team table, and a framed
// results screen (920) to host the competition widgets.
class CompetitionWidgetsFixture : public WithWorldTables<ScreenFrameFixture> {
protected:
    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        host = new FramedScreen(920);
        ASSERT_TRUE(host->Setup(main, nullptr, 0));
    }
    void TearDown() override
    {
        CPxlWindow::captureWindow = nullptr;
        delete host;
        // Badges live on the test's device: none may outlive it.
        for (uint32_t i = 0; i < gTeamTable.count; ++i)
            gTeamTable.records[i].FreeBadges();
        ScreenFrameFixture::TearDown();
    }

    // The n-th club of the sample world.
    static CTeam& Club(uint32_t n) { return gTeamTable.records[n]; }
    static uint16_t ClubId(uint32_t n) { return static_cast<uint16_t>(Club(n).id); }

    static CMatchRecord Match(uint16_t home, uint16_t away, int homeGoals, int awayGoals, bool played)
    {
        CMatchRecord m;
        m.homeTeam = home;
        m.awayTeam = away;
        m.homeGoals = static_cast<uint8_t>(homeGoals);
        m.awayGoals = static_cast<uint8_t>(awayGoals);
        m.played = played;
        return m;
    }

    // The window painted alone on a surface of its size.
    static uint32_t PaintChecksum(CPxlWindow& w)
    {
        CPxlDrawContext ctx;
        EXPECT_TRUE(ctx.Create(w.Width(), w.Height(), PxlGetDepth(), 0, kNoColorKey));
        ctx.FillRect(CRectangulo(0, 0, w.Width(), w.Height()), CColor(40, 60, 90));
        w.PaintWindow(ctx);
        uint32_t sum = 0;
        for (int y = 0; y < w.Height(); ++y)
            for (int x = 0; x < w.Width(); ++x)
                sum = sum * 31 + (ctx.GetPixel(x, y) & 0xFFFFFF);
        return sum;
    }

    // Makes a club human-managed while it lives.
    struct HumanManaged {
        explicit HumanManaged(CTeam& t) : team(t), club(t) { team.humanClub = &club; }
        ~HumanManaged() { team.humanClub = nullptr; }
        CTeam& team;
        CHumanClub club;
    };

    FramedScreen* host = nullptr;
};
