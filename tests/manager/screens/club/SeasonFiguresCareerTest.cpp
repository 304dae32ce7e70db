// The money figures a manager reads in later seasons, in a career that takes
// a TV deal and sees it end: COMMERCIAL INFO's two television figures and
// FINANCE's season overview against the television booked into the cash.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/TvDeal.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "manager/screens/CareerScreenFixture.h"
#include "manager/screens/club/CommercialInfoScreen.h"
#include "manager/screens/club/FinanceScreen.h"
#include "manager/screens/club/ManagerHistoryScreen.h"
#include "manager/screens/club/TvOffersScreen.h"
#include "support/InkContrast.h"

namespace {

constexpr uint32_t kMoneyColour = 0x6A0428; // the two television figures' ink

double AllTelevision(const CFinanceWeek& week)
{
    double total = 0;
    for (int i = 0; i < week.competitions.count; ++i)
        total += week.competitions.items[i].television;
    return total;
}

std::string AsShown(double pesetas)
{
    char text[kFormatBufferSize];
    return FormatMoneyValue(text, pesetas);
}

class SeasonFigures : public CareerScreenFixture {
protected:
    void SetUp() override
    {
        CareerScreenFixture::SetUp();
        // The turns are the scripted manager's; the main window's own
        // career stands aside.
        gCareerScreens = &run.screens;
    }
    void TearDown() override
    {
        gCareerScreens = main;
        CareerScreenFixture::TearDown();
    }

    // What the screens show, read as a player meets them.
    struct Shown {
        std::string nextMatch, season; // COMMERCIAL INFO
        std::string seasonTelevision;   // FINANCE, PER SEASON
        std::string seasonEuropean;     // the same, the European cups' line
        double seasonNet = 0;           // its TOTAL INCOME less its TOTAL EXPENSES
    };

    // Both screens against the television booked this season: COMMERCIAL
    // INFO's SEASON INCOME counts the season's own (the deal's alone: the
    // club plays in no European cup), FINANCE's season overview its
    // ledgers, the first of which goes on with the week the season opened in.
    void ExpectFigures(const char* when)
    {
        SCOPED_TRACE(when);
        const Shown shown = Read();
        EXPECT_EQ(shown.season, AsShown(booked));
        EXPECT_EQ(shown.seasonTelevision, AsShown(carried + booked));
        EXPECT_EQ(shown.seasonEuropean, AsShown(0));
        // The season's totals move the cash as it moved (to the rounding of
        // a season of lines kept as floats).
        EXPECT_NEAR(shown.seasonNet, run.HumanTeam()->cash - cashAtStart + carriedNet, 1000.0);
        if (!run.HumanTeam()->GetTvDeal()) {
            EXPECT_EQ(shown.nextMatch, AsShown(0));
        }
    }

    // Each day's television booked into the club's cash, summed from the
    // season's first day; the ledger a day books into is the week's open one
    // (opened afresh on a Sunday, week 0 from the season's first day).
    void PlayDay()
    {
        CTeam* club = run.HumanTeam();
        ASSERT_NE(club, nullptr);
        CHumanClub& human = *club->humanClub;
        const bool starts = !run.career.InSeason();
        const uint32_t week = starts ? 0 : gWeekCounter % kWeeksPerSeason;
        double before = gCurrentDate.IsSunday() && !starts ? 0 : AllTelevision(human.Week());
        if (starts) {
            // The new season's first ledger goes on with the week it opened in.
            carried = before;
            booked = 0;
            carriedNet = human.Week().GetTotalIncome() - human.Week().GetTotalExpenses();
            cashAtStart = club->cash;
        }
        run.RunDay();
        booked += AllTelevision(human.ledgers[week]) - before;
    }
    void PlaySeason()
    {
        do
            PlayDay();
        while (run.career.InSeason());
    }

    // The screen as the factory builds it for the club, shown.
    template <class Screen>
    std::unique_ptr<Screen> Show(CTeam& club)
    {
        ScreenCreator create = FindScreenCreator(Screen::kScreenId);
        EXPECT_NE(create, nullptr);
        std::unique_ptr<Screen> screen(create ? dynamic_cast<Screen*>(create()) : nullptr);
        EXPECT_NE(screen, nullptr);
        if (!screen || !screen->Setup(main, &club, 0))
            return nullptr;
        screen->OnShow();
        return screen;
    }

    // TV OFFERS as the turn opens it, the row of the offer clicked.
    void ChooseOffer(CTeam& team, int row)
    {
        auto screen = Show<CTvOffersScreen>(team);
        ASSERT_NE(screen, nullptr);
        ASSERT_LT(row, screen->rowCount);
        ClickMiddle(screen->rows[row]);
        ASSERT_EQ(team.GetTvOfferChoice(), row);
    }

    Shown Read()
    {
        Shown shown;
        CTeam* club = run.HumanTeam();
        EXPECT_NE(club, nullptr);
        if (!club)
            return shown;
        {
            contrast::InkWatch watch;
            auto info = Show<CCommercialInfoScreen>(*club);
            if (!info)
                return shown;
            info->Invalidate(false);
            main->UpdateAll();
            std::vector<std::string> figures;
            for (const contrast::LaidInk& ink : watch.Laid())
                if (ink.colour == kMoneyColour)
                    figures.push_back(ink.text);

            EXPECT_GE(figures.size(), 2u);
            if (figures.size() >= 2) {
                shown.nextMatch = figures[figures.size() - 2];
                shown.season = figures.back();
            }
        }
        auto finance = Show<CFinanceScreen>(*club);
        if (!finance)
            return shown;
        Click(finance->buttons[4]);
        auto* overview = dynamic_cast<CFinanceOverviewPanel*>(finance->panel);
        EXPECT_NE(overview, nullptr);
        if (overview) {
            shown.seasonTelevision = AsShown(overview->lines[2].amount);
            shown.seasonEuropean = AsShown(overview->lines[3].amount);
            shown.seasonNet = overview->totalIncome.amount - overview->totalExpenses.amount;
        }
        return shown;
    }

    double booked = 0;  // this season's television, from its first day
    double carried = 0; // what the season's first ledger held from the week before
    // The cash before the season's first day, and the income less the
    // expenses its first ledger held from the week before.
    double cashAtStart = 0, carriedNet = 0;
};

// The manager takes a deal in the first season that runs two seasons at
// most; the figures are read at each season's first and last day.
TEST_F(SeasonFigures, TelevisionFiguresFollowTheCashThroughADealThatEnds)
{
    ASSERT_TRUE(run.Start(1, 301));
    int deals = 0;
    run.screens.onTurn = [&](CTeam* team, uint32_t, uint32_t) {
        if (deals || team->GetTvDeal() || !team->GetTvOffers() || team->GetTvOfferChoice() >= 0)
            return;
        int shortest = 0, n = 0;
        uint8_t length = 255;
        for (const CTvDeal* o = team->GetTvOffers(); o; o = o->next, ++n)
            if (o->length < length) {
                length = o->length;
                shortest = n;
            }
        if (length > 2)
            return; // a longer deal would not end within the test's two changes
        ChooseOffer(*team, shortest);
        ++deals;
    };
    PlaySeason();
    CTeam* club = run.HumanTeam();
    ASSERT_NE(club, nullptr);
    ASSERT_NE(club->GetTvDeal(), nullptr) << "the club took a deal in its first season";
    const uint8_t length = club->GetTvDeal()->length;
    ExpectFigures("the first season's last day");
    for (int season = 2; season <= 3; ++season) {
        const std::string number = std::to_string(season);
        PlayDay();
        EXPECT_EQ(club->GetTvDeal() != nullptr, season <= length);
        ExpectFigures(("season " + number + "'s first day").c_str());
        PlaySeason();
        ExpectFigures(("season " + number + "'s last day").c_str());
    }
    EXPECT_EQ(deals, 1);
}

// HISTORY's line of the season in progress, as it is painted: its place
// ("3\xBA") and its objective (YES or NO), empty where it shows none.
struct SeasonLine {
    int year = 0;
    std::string place, objective;
};

class SeasonHistory : public SeasonFigures {
protected:
    SeasonLine CurrentLine()
    {
        SeasonLine shown;
        CTeam* club = run.HumanTeam();
        auto history = Show<CManagerHistoryScreen>(*club);
        if (!history)
            return shown;
        const CHistorySeasonLine* line = nullptr;
        for (const CHistorySeasonLine& l : history->lines)
            if (l.Checked())
                line = &l;
        EXPECT_NE(line, nullptr) << "the season in progress is checked";
        if (!line)
            return shown;
        EXPECT_EQ(line->Season(), &history->seasons[history->seasonCount - 1]);
        shown.year = line->Season()->year;
        // The lines paint from the top, each its year before its place and
        // objective; the season in progress is the last.
        contrast::InkWatch watch;
        history->Invalidate(false);
        main->UpdateAll();
        const std::vector<contrast::LaidInk>& laid = watch.Laid();
        const std::string year = std::to_string(shown.year);
        size_t from = laid.size();
        for (size_t i = 0; i < laid.size(); ++i)
            if (laid[i].text == year)
                from = i;
        EXPECT_LT(from, laid.size()) << "the line's year is shown";
        for (size_t i = from; i < laid.size(); ++i) {
            const std::string& text = laid[i].text;
            if (shown.place.empty() && !text.empty() && text.back() == '\xBA')
                shown.place = text;
            if (shown.objective.empty() && (text == "YES" || text == "NO"))
                shown.objective = text;
        }
        return shown;
    }
};

// A second season's line before the club's first league match and after it.
TEST_F(SeasonHistory, TheSeasonInProgressShowsNoPlaceOrObjectiveBeforeItsFirstLeagueMatch)
{
    ASSERT_TRUE(run.Start(1, 301));
    PlaySeason();
    PlayDay();
    CTeam* club = run.HumanTeam();
    ASSERT_NE(club, nullptr);
    CCompetition* league = gRegistry->Find(club->leagueId);
    ASSERT_NE(league, nullptr);
    const uint16_t id = static_cast<uint16_t>(club->id);
    ASSERT_EQ(league->GetPlayed(id), 0);
    const SeasonLine before = CurrentLine();
    EXPECT_EQ(before.year, gCurrentDate.year);
    EXPECT_EQ(before.place, "");
    EXPECT_EQ(before.objective, "");
    while (league->GetPlayed(id) == 0 && run.career.InSeason())
        PlayDay();
    ASSERT_EQ(league->GetPlayed(id), 1);
    const SeasonLine after = CurrentLine();
    EXPECT_EQ(after.year, before.year);
    char place[kFormatBufferSize];
    EXPECT_EQ(after.place, FormatLeaguePosition(place, sizeof place, static_cast<uint8_t>(league->GetTeamStatus(id))));
    EXPECT_EQ(after.objective, league->IsObjectiveMet(id) ? "YES" : "NO");
}

} // namespace
