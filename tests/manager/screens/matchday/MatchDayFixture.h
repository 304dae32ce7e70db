#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <utility>
#include <functional>
#include <memory>
#include <vector>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/app/program/MatchDisplaySettings.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/club/HumanClub.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/database/Country.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/QuickSimulation.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/matchday/MatchOptionsFlow.h"
#include "manager/screens/matchday/MatchTypeDialog.h"
#include "platform/Random.h"
#include "support/SuiteTables.h"

// Scripted screens of the match day: each notes how it was built and ends
// with the next answer (915 when none is left), leaving its parameter.
namespace matchscript {

struct Built {
    uint32_t id;
    uint32_t team;
    uint32_t param;
    bool operator==(const Built&) const = default;
};
struct Answer {
    Answer(uint32_t r = 915, uint32_t p = 0, std::function<void()> a = nullptr)
        : result(r), param(p), action(std::move(a))
    {
    }
    uint32_t result;
    uint32_t param;
    std::function<void()> action;
};
inline std::vector<Built> built;
inline std::deque<Answer> answers;

class Screen : public CManagerScreen {
public:
    explicit Screen(uint32_t id) : id_(id) {}
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override
    {
        built.push_back({id_, team ? team->id : 0, param});
        Create(main, CRectangulo(0, 0, 800, 600), "", 0, id_, CColor(0u), CColor(0u));
        return true;
    }
    void OnShow() override { SetTimer(1, 10); }
    void PxlEvTimer(uint32_t, long) override
    {
        KillTimer(1);
        Answer a;
        if (!answers.empty()) {
            a = answers.front();
            answers.pop_front();
        }
        if (a.action)
            a.action();
        SetNextScreenParam(a.param);
        EndModal(a.result);
    }

private:
    uint32_t id_;
};

template <uint32_t Id>
CManagerScreen* Make()
{
    return new Screen(Id);
}

} // namespace matchscript

// Two clubs of the sample world on the main window, their match of today as
// the match engine plays it, the report and the team screens scripted.
class MatchDayFixture : public WithWorldTables<ScreenFrameFixture> {
protected:
    static constexpr uint16_t kHome = 301;
    static constexpr uint16_t kAway = 302;

    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        // The real report and no team screens, unless a test scripts them.
        script::UnplugAll();
        matchscript::built.clear();
        matchscript::answers.clear();
        // The main window's settings as at start-up; it deletes them.
        if (!main->matchSettings)
            main->matchSettings = new CMatchDisplaySettings;
        home = gTeamTable.FindById(kHome);
        away = gTeamTable.FindById(kAway);
        ASSERT_TRUE(home && away);
        homeClub = std::make_unique<CHumanClub>(*home);
        awayClub = std::make_unique<CHumanClub>(*away);
        match.homeTeam = kHome;
        match.awayTeam = kAway;
        match.venue = static_cast<uint16_t>(home->id);
        plat::SRand(7);
    }
    void TearDown() override
    {
        for (uint32_t id : {923u, 942u})
            SetScreenCreator(id, nullptr);
        home->humanClub = away->humanClub = nullptr;
        gScreenInformation = 1;
        gRunMatchOptions = nullptr;
        // Badges and flags live on this test's device: they go with it.
        for (uint32_t i = 0; i < gTeamTable.count; ++i)
            gTeamTable.records[i].FreeBadges();
        for (CLista<CCountrySurface>* flags : {&gCountryTable.bigFlags, &gCountryTable.miniFlags})
            for (int i = 0; i < flags->count; ++i)
                if (flags->items[i].surface)
                    flags->items[i].surface->Destroy();
        ScreenFrameFixture::TearDown();
    }
    void Script(std::initializer_list<uint32_t> ids)
    {
        for (uint32_t id : ids) {
            if (id == 923)
                SetScreenCreator(923, &matchscript::Make<923>);
            if (id == 942)
                SetScreenCreator(942, &matchscript::Make<942>);
        }
    }
    void Play() { match.Play(true, false); }

    CTeam* home = nullptr;
    CTeam* away = nullptr;
    // Clubs that make a team human-managed when set.
    std::unique_ptr<CHumanClub> homeClub, awayClub;
    CMatchRecord match;
};

// The match options' screens (998 and 999) over the match of today, on the
// main window's settings record put back to its defaults.
class MatchOptionsFixture : public MatchDayFixture {
protected:
    using Step = std::function<void(CPxlWindow&)>;

    void SetUp() override
    {
        MatchDayFixture::SetUp();
        gCurrentMatch = &match;
        settings = main->matchSettings;
        settings->SetDefaults();
    }
    void TearDown() override
    {
        gCreateMatchConfigScreen = nullptr;
        optVirtualMode = 0;
        MatchDayFixture::TearDown();
    }

    // The screen as the options flow builds it, with the match-in-progress
    // flag as its parameter.
    template <class Screen> std::unique_ptr<Screen> OpenScreen(bool inSimulation = false)
    {
        auto screen = std::make_unique<Screen>();
        screen->nextScreenParam = inSimulation;
        screen->SetSettings(settings);
        EXPECT_TRUE(screen->Create(main));
        return screen;
    }
    // The options run on the record with one step every 50 ms on the window
    // then modal.
    uint32_t RunOptions(CMatchDisplaySettings* record, const std::vector<Step>& steps)
    {
        return RunScriptOver(*main, steps, [&] { return RunMatchOptions(main, record); });
    }
    static CMatchTypeDialog& Type(CPxlWindow& modal)
    {
        auto* dialog = dynamic_cast<CMatchTypeDialog*>(&modal);
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }

    CMatchDisplaySettings* settings = nullptr;
};
