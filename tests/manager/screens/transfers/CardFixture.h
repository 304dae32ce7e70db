#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/HumanManager.h"
#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "support/SuiteTables.h"
#include "tools/world/Load.h"

// A league whose table, foreigners and signing limit a test sets.
class CardLeague : public CTestCompetition {
public:
    explicit CardLeague(uint32_t id) : CTestCompetition(id, "League") {}
    int GetTeamPosition(uint16_t) override { return position; }
    bool IsForeignNationality(uint16_t country) const override { return country == foreignCountry; }
    int GetNonEuSigningLimit() const override { return limit; }
    const char* GetNonEuSigningMessage() const override { return "Too many foreigners."; }

    int position = -1;
    uint16_t foreignCountry = 0xFFFF;
    int limit = 99;
};

// The sample world's club 301 in a manager's hands, its league a test league
// of twenty clubs; the screens come from the factory as the turn builds them.
class CardFixture : public WithMessageTemplates<ScreenFrameFixture> {
protected:
    static constexpr uint32_t kClub = 301;
    static constexpr uint32_t kOther = 302;
    static constexpr uint16_t kLeague = 1003;

    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        // The real screens, not the shell tests' scripted ones.
        script::UnplugAll();
        world::LoadTables();
        LoadSharedPictures();
        gHumanManagers.Resize(1);
        gHumanManagers.entries.items[0].teamId = kClub;
        club = gTeamTable.FindById(kClub);
        ASSERT_NE(club, nullptr);
        club->SetHumanManaged(0);
        // Contracts as a career's start gives them.
        for (uint32_t id : {kClub, kOther}) {
            CTeam* t = gTeamTable.FindById(id);
            for (int i = 0; i < t->squad.count; ++i) {
                CPlayer* p = t->squad.items[i];
                p->contract.teamId = static_cast<uint16_t>(id);
                p->contract.years = 4;
                p->contract.yearsLeft = 3;
            }
        }
        club->leagueId = kLeague;
        league = new CardLeague(kLeague);
        for (uint16_t t = 0; t < 20; ++t)
            league->teams.push_back(static_cast<uint16_t>(kClub + t));
        registry.Adopt(league);
        career = gRegistry;
        gRegistry = &registry;
        gPlayerInfoHandOver = {};
        gSquadFilterIndex = 0;
    }
    void TearDown() override
    {
        delete screen;
        screen = nullptr;
        gRegistry = career;
        gPlayerInfoHandOver = {};
        gSquadFilterIndex = 0;
        club->SetHumanManaged(kComputerManaged);
        FreeSharedPictures();
        world::FreeTables();
        ScreenFrameFixture::TearDown();
    }

    // The screen of the id as the factory builds it for the club; null when
    // its set-up refuses.
    template <class Screen>
    Screen* Open(uint32_t id)
    {
        delete screen;
        screen = nullptr;
        ScreenCreator create = FindScreenCreator(id);
        EXPECT_NE(create, nullptr);
        CManagerScreen* made = create();
        if (!made->Setup(main, club, 0)) {
            delete made;
            return nullptr;
        }
        made->OnShow();
        screen = made;
        return static_cast<Screen*>(made);
    }

    // The card of a player as a list row hands him over.
    template <class Screen>
    Screen* OpenCard(CPlayer* player, uint8_t showOffers = 1, uint8_t contractKnown = 1)
    {
        gPlayerInfoHandOver.player = player;
        gPlayerInfoHandOver.flags[0] = showOffers;
        gPlayerInfoHandOver.flags[1] = contractKnown;
        gPlayerInfoHandOver.flags[2] = 0;
        return Open<Screen>(955);
    }

    // The club's squad cut or filled to n players under its contract.
    void SquadOf(int n)
    {
        while (club->squad.count > n)
            club->RemovePlayer(club->squad.items[club->squad.count - 1]->id);
        CTeam* other = gTeamTable.FindById(kOther);
        while (club->squad.count < n && other->squad.count > 0) {
            CPlayer* p = other->RemovePlayer(other->squad.items[0]->id);
            p->contract.teamId = static_cast<uint16_t>(kClub);
            club->AddPlayer(p);
        }
        ASSERT_EQ(club->squad.count, n);
    }

    CPlayer* Own(int i) const { return club->squad.items[i]; }

    // A new turn of the club opened on the screen of the id: what `read`
    // takes from it as the turn loop builds it (the screen then ends the turn).
    template <class Screen>
    std::string ReadAtTurnStart(uint32_t id, const std::function<std::string(Screen&)>& read)
    {
        delete screen;
        screen = nullptr;
        std::string shown;
        EveryTick(
            *main,
            [&](CPxlWindow& modal) {
                if (auto* s = dynamic_cast<Screen*>(&modal)) {
                    shown = read(*s);
                    s->EndModal(915);
                }
            },
            [&] { main->RunManagerTurn(club, id, 0); });
        return shown;
    }

    // The texts of the modal box's windows other than its buttons, its
    // line breaks as blanks.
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

    CTeam* club = nullptr;
    CardLeague* league = nullptr;
    CCompetitionRegistry registry;
    CCompetitionRegistry* career = nullptr;
    CManagerScreen* screen = nullptr;
};
