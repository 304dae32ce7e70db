// VIEW MATCHES over a registry of small competitions: the four weeks shown,
// the countries' order, the headings and rows of the list, the scroll bar,
// the filters of the drop-downs, and the click that marks a match to watch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MatchDayFixture.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/GameDate.h"
#include "manager/screens/matchday/ViewMatchesScreen.h"

namespace {

using viewmatches::CMatchListEntry;

// A competition whose matches are listed by day.
class FixtureCompetition : public CTestCompetition {
public:
    using CTestCompetition::CTestCompetition;
    // The record sits behind a unique_ptr so that its address stays the same when the vector of
    // fixtures grows: Add hands out that address, and the tests compare it with the one a list
    // entry holds.
    struct Fixture {
        CGameDate date;
        std::string round;
        std::unique_ptr<CMatchRecord> match;
    };
    // The returned pointer is borrowed: the record belongs to fixtures and dies when that vector
    // is cleared.
    CMatchRecord* Add(const CGameDate& date, uint16_t home, uint16_t away, const char* round)
    {
        auto m = std::make_unique<CMatchRecord>();
        m->homeTeam = home;
        m->awayTeam = away;
        fixtures.push_back({date, round, std::move(m)});
        // A club that already takes part is not entered again, so the club can play on several
        // dates, as in the four weeks' test, and stay in teams once.
        for (uint16_t t : {home, away})
            if (!TakesPart(t))
                teams.push_back(t);
        return fixtures.back().match.get();
    }
    bool FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* round,
                       uint32_t size) override
    {
        // Home and away side both find the match, so asking for club 301 or 302 gives the same
        // record. The first fixture that fits wins; a second match of one team on the same date
        // would not be reached.
        for (Fixture& f : fixtures)
            if (f.date == *date && (f.match->homeTeam == team || f.match->awayTeam == team)) {
                *match = f.match.get();
                std::snprintf(round, size, "%s", f.round.c_str());
                return true;
            }
        // With no match that day, the caller's pointer and round text are left untouched.
        return false;
    }
    char* GetGroupName(uint16_t, char* buffer, uint32_t size) const override
    {
        std::snprintf(buffer, size, "%s", GetNameText());
        return buffer;
    }
    std::vector<Fixture> fixtures;
};

class ViewMatches : public MatchDayFixture {
protected:
    static constexpr uint16_t kClub = 301;
    void SetUp() override
    {
        MatchDayFixture::SetUp();
        // Date and registry are globals that other tests share, so both are kept here before they
        // are replaced, and TearDown puts them back.
        savedDate = gCurrentDate;
        gCurrentDate = CGameDate(10, 11, 1999); // a Wednesday
        optFullLeagues = 1;
        career = gRegistry;
        gRegistry = &registry;
        // A league of each football country, the English one with the club,
        // and a European cup.
        const uint16_t countries[] = {2, 22, 24, 30, 36};
        // The ids run from 1000 in the order of the array, so country 30 at index 3 gets 1003, the
        // id that the filters' test looks for in the drop-down's item, and leagues[1] is the
        // Spanish one.
        for (int i = 0; i < 5; ++i) {
            auto* league = new FixtureCompetition(1000 + i, "League");
            league->type = {8, 16, countries[i], 1, 0, 1};
            registry.Adopt(league);
            leagues[i] = league;
        }
        europe = new FixtureCompetition(5000, "Europe Cup");
        // 0xFFFF stands in the country's place for Europe, the same value that closes the expected
        // lists of countries.
        europe->type = {8, 16, 0xFFFF, 0, 1, 0};
        registry.Adopt(europe);
        english = leagues[3];
    }
    void TearDown() override
    {
        // The screen goes first, while the registry it was opened on is still the global one.
        screen.reset();
        gRegistry = career;
        gCurrentDate = savedDate;
        // The filters' test enters a manager in this global list; left there, he would show up in
        // later tests.
        gHumanManagers.Clear();
        MatchDayFixture::TearDown();
    }
    // Matches of the English league on one Saturday: the club's and n - 1
    // others of two other clubs each.
    void EnglishSaturday(int n)
    {
        // The club plays 301 against 302; the loop then pairs 303 with 304, 305 with 306 and so
        // on, so no club plays twice that day.
        english->Add(CGameDate(13, 11, 1999), kClub, kClub + 1, "Matchday 12");
        for (int i = 1; i < n; ++i)
            english->Add(CGameDate(13, 11, 1999), static_cast<uint16_t>(kClub + 2 * i),
                         static_cast<uint16_t>(kClub + 2 * i + 1), "Matchday 12");
    }
    CViewMatchesScreen& Open()
    {
        // Any screen opened before is destroyed here, so a reference from an earlier Open must not
        // be used afterwards.
        screen.reset(static_cast<CViewMatchesScreen*>(FindScreenCreator(CViewMatchesScreen::kScreenId)()));
        EXPECT_TRUE(screen->Setup(main, gTeamTable.FindById(kClub), 0));
        return *screen;
    }
    std::vector<uint32_t> Kinds() const
    {
        std::vector<uint32_t> kinds;
        for (int i = 0; i < screen->entries.count; ++i)
            kinds.push_back(screen->entries.items[i].kind);
        return kinds;
    }

    CGameDate savedDate;
    CCompetitionRegistry registry;
    CCompetitionRegistry* career = nullptr;
    FixtureCompetition* leagues[5] = {};
    FixtureCompetition* europe = nullptr;
    FixtureCompetition* english = nullptr;
    // Declared last and so destroyed first, before the registry above it.
    std::unique_ptr<CViewMatchesScreen> screen;
};

TEST_F(ViewMatches, FourWeeksFromLastWeeksMondayWithoutTodayAndTheCountriesInTheirOrder)
{
    // The window: Wednesday 10 November lies in the week from Monday the 8th; a week earlier is
    // the 1st, and 28 days from there end on the 28th. Of these five matches only "First" and
    // "Last" are listed, each at an edge of the window.
    english->Add(CGameDate(10, 11, 1999), kClub, kClub + 1, "Cup day"); // today
    english->Add(CGameDate(31, 10, 1999), kClub, kClub + 2, "Before");  // the Sunday before
    english->Add(CGameDate(1, 11, 1999), kClub, kClub + 3, "First");
    english->Add(CGameDate(28, 11, 1999), kClub, kClub + 4, "Last");
    english->Add(CGameDate(29, 11, 1999), kClub, kClub + 5, "After");
    CViewMatchesScreen& view = Open();
    EXPECT_STREQ(view.caption.GetText(), "MATCHES OF  1/11/99 - 28/11/99");
    EXPECT_EQ(std::vector<uint32_t>(view.countries.items, view.countries.items + view.countries.count),
              (std::vector<uint32_t>{22, 36, 30, 2, 24, 0xFFFF}));
    // The English league's heading, then each match under its round.
    EXPECT_EQ(Kinds(), (std::vector<uint32_t>{1, 2, 3, 2, 3}));
    EXPECT_STREQ(view.entries.items[0].competitionHeading, "ENGLISH LEAGUE - League");
    EXPECT_STREQ(view.entries.items[1].roundHeading, "First");
    EXPECT_EQ(view.entries.items[2].date, CGameDate(1, 11, 1999));
    EXPECT_STREQ(view.entries.items[3].roundHeading, "Last");
    // Each match stands alone under its round, so it is both the first and the last of its block.
    EXPECT_EQ((std::vector<int>{view.entries.items[2].first, view.entries.items[2].last,
                                view.entries.items[4].first, view.entries.items[4].last}),
              (std::vector<int>{1, 1, 1, 1}));
    // A Monday goes back a week; from 2000 on the years show in full.
    gCurrentDate = CGameDate(10, 1, 2000);
    // 10 January 2000 is itself a Monday: the window starts on the 3rd, not the 10th, and its 28
    // days end on the 30th.
    EXPECT_STREQ(Open().caption.GetText(), "MATCHES OF  3/1/2000 - 30/1/2000");
}

TEST_F(ViewMatches, WithSimplifiedLeaguesOnlyEnglandAndEuropeAreListed)
{
    optFullLeagues = 0;
    CLista<uint32_t> countries;
    ListCountries(countries);
    EXPECT_EQ(std::vector<uint32_t>(countries.items, countries.items + countries.count),
              (std::vector<uint32_t>{30, 0xFFFF}));
}

TEST_F(ViewMatches, TwentyThreeEntriesGiveTheScrollBarTwentyTwoDoNot)
{
    struct Case {
        int matches;
        bool bar;
    };
    // The competition's heading and the one round's heading take two entries, so 20 matches fill
    // the 22 rows exactly and 21 overflow by one.
    for (const Case c : {Case{20, false}, Case{21, true}}) {
        // The registry lives through both cases, so the league is emptied by hand. This frees the
        // records listed by the previous screen, whose entries must not be read until Open
        // replaces it.
        english->fixtures.clear();
        english->teams.clear();
        EnglishSaturday(c.matches);
        CViewMatchesScreen& view = Open();
        ASSERT_EQ(view.entries.count, c.matches + 2);
        EXPECT_EQ(view.scrollBar.Created(), c.bar) << c.matches;
        if (c.bar) {
            // A page step of 21 is one less than the 22 rows, so one row stays in sight from page
            // to page.
            EXPECT_EQ((std::vector<long>{view.scrollBar.range, view.scrollBar.page, view.scrollBar.step,
                                         view.scrollBar.pageStep}),
                      (std::vector<long>{23, 22, 1, 21}));
        }
    }
}

TEST_F(ViewMatches, AClickOnAnUnplayedComputerMatchMarksItAndASecondClearsIt)
{
    EnglishSaturday(3);
    CMatchRecord* played = english->fixtures[1].match.get();
    played->played = true;
    CMatchRecord* human = english->fixtures[2].match.get();
    CTeam* humanTeam = gTeamTable.FindById(human->homeTeam);
    ASSERT_NE(humanTeam, nullptr);
    CHumanClub humanClub(*humanTeam);
    // The club object is a local of this test, so the team's pointer to it is taken back at the
    // end.
    humanTeam->humanClub = &humanClub;
    CViewMatchesScreen& view = Open();
    ASSERT_EQ(Kinds(), (std::vector<uint32_t>{1, 2, 3, 3, 3}));
    // Rows 0 and 1 are the headings; rows 2, 3 and 4 hold the open, the played and the human's
    // match, in the order they were added.
    viewmatches::CMatchListRow& open = view.rows[2];
    ASSERT_EQ(open.entry.match, english->fixtures[0].match.get());
    EXPECT_TRUE(open.Enabled());
    EXPECT_FALSE(view.rows[0].Enabled() || view.rows[1].Enabled() || view.rows[3].Enabled() ||
                 view.rows[4].Enabled());
    Click(open);
    EXPECT_TRUE(open.entry.match->viewing);
    Click(open);
    EXPECT_FALSE(open.entry.match->viewing);
    // Rows that are not enabled change nothing.
    view.OnRow(view.rows[4]);
    EXPECT_FALSE(human->viewing);
    humanTeam->humanClub = nullptr;
}

// Scrolling refills the rows: each row is enabled exactly when it shows an
// unplayed match, however often its state has changed before.
TEST_F(ViewMatches, ScrollingBackAndForthKeepsOnlyUnplayedMatchesEnabled)
{
    EnglishSaturday(21);
    // Played and unplayed matches alternate, so moving the list by a single entry turns the state
    // of nearly every match row over.
    for (size_t i = 1; i < english->fixtures.size(); i += 2)
        english->fixtures[i].match->played = true;
    CViewMatchesScreen& view = Open();
    ASSERT_TRUE(view.scrollBar.Created());
    const auto check = [&view](int pos) {
        for (int r = 0; r < CViewMatchesScreen::kRows; ++r) {
            const CMatchListEntry& e = view.rows[r].entry;
            // Headings must come out disabled too, so the kind is tested before the match.
            const bool unplayed = e.kind == CMatchListEntry::kMatch && e.match && !e.match->played;
            EXPECT_EQ(view.rows[r].Enabled(), unplayed) << "scrolled to " << pos << ", row " << r;
        }
    };
    // 23 entries over 22 rows leave only the positions 0 and 1. The bar is set first and the
    // notice sent by hand after it.
    for (int pos : {1, 0, 1, 0, 1}) {
        view.scrollBar.SetPos(pos);
        view.CallMap(pos ? kNcScrollForward : kNcScrollBack, view.scrollBar);
        check(pos);
    }
    // An unplayed match shown after the scrolls can still be marked.
    viewmatches::CMatchListRow* open = nullptr;
    for (viewmatches::CMatchListRow& row : view.rows)
        if (!open && row.Enabled())
            open = &row;
    ASSERT_NE(open, nullptr);
    Click(*open);
    EXPECT_TRUE(open->entry.match->viewing);
}

TEST_F(ViewMatches, TheFiltersStartWithTheClubsGroupsAndNarrowByManager)
{
    EnglishSaturday(2);
    // The Spanish match falls inside the four weeks, so only the filter can keep it out of the
    // list.
    leagues[1]->Add(CGameDate(14, 11, 1999), 401, 402, "Jornada 10");
    gHumanManagers.Resize(1);
    gHumanManagers.entries.items[0].teamId = 401;
    CViewMatchesScreen& view = Open();
    // Only the club's own league is marked: the Spanish match is not listed.
    EXPECT_EQ(Kinds(), (std::vector<uint32_t>{1, 2, 3, 3}));
    // Clearing the English mark lists every country's matches.
    ASSERT_EQ(view.dropDowns.count, 3);
    CListRowButton& english = *view.dropDowns.items[0];
    ASSERT_EQ(english.ItemCount(), 1);
    CPopupItem& item = *english.Item(0);
    // The competition's id fills the upper 16 bits; the lower half is zero here.
    EXPECT_EQ(item.data, 1003u << 16);
    EXPECT_EQ(item.flag, 1);
    view.OnItem(item);
    EXPECT_EQ(item.flag, 0);
    // With no mark left nothing is filtered out: the Spanish block of three entries comes first,
    // as 22 precedes 30 in the countries' order, then the English block of four.
    EXPECT_EQ(Kinds(), (std::vector<uint32_t>{1, 2, 3, 1, 2, 3, 3}));
    EXPECT_STREQ(view.entries.items[0].competitionHeading, "SPANISH LEAGUE - League");
    // The manager of club 401 keeps his club's match alone.
    CListRowButton& managers = *view.dropDowns.items[2];
    ASSERT_EQ(managers.ItemCount(), 1);
    view.OnItem(*managers.Item(0));
    EXPECT_EQ(Kinds(), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(view.entries.items[2].match->homeTeam, 401);
}

TEST_F(ViewMatches, WithoutATeamThereIsNoScreen)
{
    std::unique_ptr<CManagerScreen> view(CreateViewMatchesScreen());
    EXPECT_FALSE(view->Setup(main, nullptr, 0));
}

} // namespace
