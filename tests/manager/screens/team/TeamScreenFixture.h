#pragma once
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "tools/world/Load.h"

// The sample world's English club, managed by a human, on the frame of the
// game's main window; each test starts from the world as generated.
class TeamScreens : public ScreenFrameFixture {
protected:
    static constexpr uint32_t kClub = 301;
    static constexpr uint32_t kOther = 302;

    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        script::UnplugAll();
        world::LoadTables();
        LoadSharedPictures();
        gCurrentDate = CGameDate(4, 9, 1999);
        gHumanManagers.Resize(1);
        gHumanManagers.entries.items[0].teamId = kClub;
        team = gTeamTable.FindById(kClub);
        ASSERT_NE(team, nullptr);
        team->SetHumanManaged(0);
        optListDisplay = 1;
    }
    void TearDown() override
    {
        delete screen;
        screen = nullptr;
        gCurrentMatch = nullptr;
        gCurrentCompetition = nullptr;
        delete competition;
        competition = nullptr;
        RestoreSquad();
        team->SetHumanManaged(kComputerManaged);
        gHumanManagers.Clear();
        FreeSharedPictures();
        world::FreeTables();
        ScreenFrameFixture::TearDown();
    }

    // Today's league match of the club, at home or away.
    void MatchToday(bool home = true)
    {
        gCurrentCompetition = nullptr;
        delete competition;
        competition = CreateCompetition(1003);
        ASSERT_NE(competition, nullptr);
        gCurrentCompetition = competition;
        match.homeTeam = static_cast<uint16_t>(home ? kClub : kOther);
        match.awayTeam = static_cast<uint16_t>(home ? kOther : kClub);
        gCurrentMatch = &match;
    }

    void RestoreSquad()
    {
        if (savedSquad.empty())
            return;
        team->squad.RemoveAll();
        for (size_t i = 0; i < savedSquad.size(); ++i) {
            team->squad.Add(savedSquad[i]);
            savedSquad[i]->lineupSlot = savedSlots[i];
        }
        savedSquad.clear();
        savedSlots.clear();
    }

    // A squad of n players in slots 1 to n: the club's own in slot order,
    // then players borrowed from the other club.
    void SquadOf(int n)
    {
        RestoreSquad();
        for (int i = 0; i < team->squad.count; ++i) {
            savedSquad.push_back(team->squad.items[i]);
            savedSlots.push_back(team->squad.items[i]->lineupSlot);
        }
        std::vector<CPlayer*> players;
        for (uint8_t slot = 1; slot <= team->squad.count; ++slot)
            players.push_back(team->FindPlayerBySlot(slot));
        const CTeam* other = gTeamTable.FindById(kOther);
        for (int i = 0; static_cast<int>(players.size()) < n && i < other->squad.count; ++i)
            players.push_back(other->squad.items[i]);
        ASSERT_GE(static_cast<int>(players.size()), n);
        team->squad.RemoveAll();
        for (int i = 0; i < n; ++i) {
            players[i]->lineupSlot = static_cast<uint8_t>(i + 1);
            players[i]->secondSlot = static_cast<uint8_t>(i + 1);
            team->squad.Add(players[i]);
        }
    }

    CPlayer* Slot(uint8_t slot) const { return team->FindPlayerBySlot(slot); }

    // The screen of the id as the factory builds it for the club.
    template <class Screen>
    Screen& Open(uint32_t id, uint32_t param = 0)
    {
        delete screen;
        screen = nullptr;
        ScreenCreator create = FindScreenCreator(id);
        EXPECT_NE(create, nullptr);
        auto* made = dynamic_cast<Screen*>(create());
        EXPECT_NE(made, nullptr);
        screen = made;
        EXPECT_TRUE(made->Setup(main, team, param));
        made->OnShow();
        return *made;
    }

    // The texts of a message box.
    static std::string BoxText(CPxlWindow& box)
    {
        std::string text;
        for (CPxlWindow* w = box.FirstChild(); w; w = w->NextWnd())
            if (w->GetWndType() != kWndButton)
                text += w->GetText();
        for (char& c : text)
            if (c == '\n')
                c = ' ';
        return text;
    }
    // A script step that notes the box shown and answers it with Enter.
    std::function<void(CPxlWindow&)> Answer()
    {
        return [this](CPxlWindow& box) {
            boxes.push_back(BoxText(box));
            box.PxlEvChar(13, 1);
        };
    }
    // A script step that clicks a control of the screen.
    static std::function<void(CPxlWindow&)> Press(CPxlWindow& control)
    {
        return [&control](CPxlWindow&) { ClickMiddle(control); };
    }

    // The screen reached from the manager menu through the tab (0 TRAINER,
    // 1 FINANCES), with the step on it; true when it was reached.
    template <class Screen>
    bool FromTheMenu(int tab, const std::function<void(Screen&)>& onScreen)
    {
        return ScreenFrameFixture::FromTheMenu<Screen>(team, tab, onScreen);
    }

    // Under a tactic pitch the screen's background shows a pitch: grass
    // with the halfway line down the widget's middle and the touch lines at
    // its edges, in a dark frame just outside it.
    static void ExpectPitchUnder(CManagerScreen& s, const CPxlWindow& pitch)
    {
        const CRectangulo r = pitch.AbsRect();
        const auto at = [&](int x, int y) {
            const uint32_t v = s.background.GetPixel(r.left + x, r.top - 52 + y);
            return std::array<int, 3>{static_cast<int>(v >> 16 & 0xFF), static_cast<int>(v >> 8 & 0xFF),
                                      static_cast<int>(v & 0xFF)};
        };
        const auto grass = [](std::array<int, 3> c) { return c[1] > 90 && c[1] > c[0] + 30 && c[1] > c[2] + 30; };
        const auto line = [](std::array<int, 3> c) { return c[0] > 180 && c[1] > 180 && c[2] > 180; };
        const int w = pitch.Width(), h = pitch.Height();
        for (const CPunto p : {CPunto(60, 40), CPunto(200, 130), CPunto(w / 2 - 20, 20)})
            EXPECT_TRUE(grass(at(p.x, p.y))) << "grass at " << p.x << "," << p.y;
        for (const CPunto p : {CPunto(w / 2, 12), CPunto(w / 2, h - 12), CPunto(2, h / 2 + 40), CPunto(60, h - 3)})
            EXPECT_TRUE(line(at(p.x, p.y))) << "a line at " << p.x << "," << p.y;
        EXPECT_FALSE(grass(at(-2, h / 2)));
        EXPECT_FALSE(grass(at(w / 2, h + 1)));
    }

    CTeam* team = nullptr;
    CManagerScreen* screen = nullptr;
    CCompetition* competition = nullptr;
    CMatchRecord match;
    std::vector<std::string> boxes;
    std::vector<CPlayer*> savedSquad;
    std::vector<uint8_t> savedSlots;
};
