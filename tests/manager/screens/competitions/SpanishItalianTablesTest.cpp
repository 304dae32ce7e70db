// The Spanish and Italian leagues' tables objects on the league table
// screen (921) and their season-end legends, on a headless career of the
// sample world with full leagues.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "manager/competitions/england_italy/SerieA.h"
#include "manager/competitions/england_italy/SerieB.h"
#include "manager/competitions/england_italy/SerieC1.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "manager/database/GameConfig.h"
#include "manager/screens/competitions/LeagueTableFixture.h"
#include "manager/screens/competitions/leagues/SpanishItalianLegends.h"
#include "manager/screens/competitions/leagues/SpanishItalianTables.h"

namespace {

// Drives the league table screen through a running career and checks what the Spanish and Italian
// tables and legends show. The tests write match results, cup state and the current date straight
// into the live competitions, then call Show, which has the screen build the tables object they
// read back. Rounds are counted from 0 in the match lists and from 1 on the screen, so an index
// and a shown round differ by one. The registry and gCurrentDate are globals shared with the
// running career, so results and dates have to be in place before the Show or fill that is meant
// to reflect them.
constexpr uint32_t kPrimera = 1000, kSegunda = 1001, kSegundaB = 1002, kSerieA = 1007, kSerieB = 1008,
                   kSerieC1 = 1009, kPremierId = 1003;
constexpr uint16_t kSpain = 22, kItaly = 36;

class SpanishItalianTables : public LeagueTableFixture {
protected:
    void SetUp() override
    {
        LeagueTableFixture::SetUp();
        ASSERT_TRUE(run.Start(7, 301, [] { optFullLeagues = 1; }));
        // Read after the career has started, so what TearDown puts back is the career's opening
        // day. Tests overwrite gCurrentDate freely in between.
        today = gCurrentDate;
    }
    void TearDown() override
    {
        // Restored before the base class tears down, so that its cleanup does not run under a date
        // some test moved.
        gCurrentDate = today;
        LeagueTableFixture::TearDown();
    }

    CLeagueTableScreen& Open() { return LeagueTableFixture::Open(kPremierId); }
    // The screen showing a league (a group by its index).
    CSpanishItalianTables& Show(uint32_t league, int group = 0)
    {
        // An open screen is reused, so one test can move through several leagues. A later call may
        // put another object in s.tables, which is why callers take a fresh reference from each
        // Show.
        CLeagueTableScreen& s = screen ? *screen : Open();
        EXPECT_TRUE(s.ShowTables(league, group));
        auto* tables = dynamic_cast<CSpanishItalianTables*>(s.tables);
        EXPECT_NE(tables, nullptr);
        return *tables;
    }
    static CRoundRobinLeague& League(uint32_t id, int group = 0)
    {
        // The two composites are tried first because their matches and teams belong to a group
        // league inside them. For a plain league the group argument is ignored. The result is the
        // registry's own object, so whatever a test writes to it is what the tables read.
        CCompetition* c = gRegistry->Find(id);
        if (auto* b = dynamic_cast<CSegundaDivisionB*>(c))
            return b->Group(group);
        if (auto* c1 = dynamic_cast<CSerieC1*>(c))
            return *c1->Group(group);
        return *dynamic_cast<CRoundRobinLeague*>(c);
    }
    // Chosen results for the first `count` matches of round r (from 0); a
    // result that varies with the clubs and the round.
    static void Play(CRoundRobinLeague& league, int r, int count = 1000)
    {
        std::vector<CMatchRecord>& round = league.matches[size_t(r)];
        // The round's own size also bounds the loop, so the default count plays the whole round. A
        // smaller count leaves the remaining matches unplayed and the round incomplete.
        for (int i = 0; i < count && size_t(i) < round.size(); ++i) {
            CMatchRecord& m = round[size_t(i)];
            // Home goals fall in 0-3 and away goals in 0-2, and they are the same on each run.
            // Home club 301 in round index 2 gets (2107 + 2) % 4 = 1.
            m.homeGoals = uint8_t((m.homeTeam * 7 + r) % 4);
            m.awayGoals = uint8_t((m.awayTeam * 3 + r * 5) % 3);
            m.played = true;
        }
    }
    static void PlayRounds(CRoundRobinLeague& league, int rounds)
    {
        // A count of 12 plays indexes 0 to 11, which the screen numbers as rounds 1 to 12.
        for (int r = 0; r < rounds; ++r)
            Play(league, r);
    }
    static std::vector<std::string> Marks(const CSpanishItalianTables& t, int places)
    {
        std::vector<std::string> out;
        for (int p = 1; p <= places; ++p) {
            // MarkAt counts places from 1 and gives null where a place has no mark. Null becomes
            // an empty string here, so a whole table compares as one list.
            const CPxlControl* m = t.MarkAt(p);
            out.push_back(m ? m->GetText() : "");
        }
        return out;
    }
    static CPunto Corner(const CPxlWindow& w)
    {
        CPunto at(0, 0);
        w.CliToRel(at);
        return at;
    }

    CGameDate today;
};

// Clicks go through the screen's message map, so its own handlers swap the tabs and the tables
// object. A flag click must also check the first tab and show that league without a second click.
TEST_F(SpanishItalianTables, TheFlagsOfItalyAndSpainOfferTheirLeaguesTopTierFirst)
{
    CLeagueTableScreen& s = Open();
    ASSERT_EQ(s.selector.flags.size(), 5u);
    ASSERT_EQ(s.selector.flags[1]->Value(), kItaly);
    EXPECT_TRUE(s.selector.flags[1]->Enabled());
    s.CallMap(kNcClick, *s.selector.flags[1]);
    std::vector<std::string> labels;
    for (size_t i = 0; i < s.selector.tabs.size(); ++i)
        labels.push_back(s.selector.labels[i].GetText());
    EXPECT_EQ(labels, (std::vector<std::string>{"SERIE A", "SERIE B", "SERIE C1-A", "SERIE C1-B"}));
    EXPECT_EQ(s.CheckedBall(), s.selector.tabs[0]);
    ASSERT_NE(dynamic_cast<CSpanishItalianTables*>(s.tables), nullptr);
    EXPECT_EQ(s.tables->GetCompetition()->GetId(), kSerieA);

    // A C1 group's ball: the object is the group league's, titled with its name.
    s.CallMap(kNcClick, *s.selector.tabs[3]);
    auto* c1 = dynamic_cast<CSpanishItalianTables*>(s.tables);
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(c1->GetCompetition(), &League(kSerieC1, 1));
    EXPECT_STREQ(c1->selector.title.GetText(), "Serie C1-B");
    // The parameter for reopening the screen packs the league id into the high 16 bits and the
    // group index into the low ones: Serie C1's second group gives 1009 * 65536 + 1 = 66125825.
    EXPECT_EQ(s.nextScreenParam, (kSerieC1 << 16) | 1u);

    ASSERT_EQ(s.selector.flags[2]->Value(), kSpain);
    s.CallMap(kNcClick, *s.selector.flags[2]);
    labels.clear();
    for (size_t i = 0; i < s.selector.tabs.size(); ++i)
        labels.push_back(s.selector.labels[i].GetText());
    EXPECT_EQ(labels, (std::vector<std::string>{"1ST DIV.", "2ND DIV.", "2NDB I", "2NDB II", "2NDB III", "2NDB IV"}));
    EXPECT_EQ(s.CheckedBall(), s.selector.tabs[0]);
    EXPECT_EQ(s.tables->GetCompetition()->GetId(), kPrimera);
    EXPECT_STREQ(dynamic_cast<CSpanishItalianTables*>(s.tables)->selector.title.GetText(), "PRIMERA DIVISION");
}

// Compares one Spanish and two Italian leagues with fixed pixel positions. The panel's right edge
// tells the designs apart: 422 goes with the standard row layout, 442 with the Italian one, which
// also has the EM caption.
TEST_F(SpanishItalianTables, TheTwoDesignsLayOutTheirPanelsCaptionsRowsAndBars)
{
    struct Case {
        uint32_t league;
        int panelRight, rows, lastRowTop, selectorX;
        std::vector<std::pair<std::string, int>> captions;
    };
    // A last row's top is 17 times the number of rows: 22 rows give 374, 18 give 306 and 20 give
    // 340. The Serie B case lists just two captions, as the check covers the named ones and not
    // the full set.
    const Case cases[] = {
        {kSegunda, 422, 22, 374, 98, {{"POS.", 92}, {"PTS.", 236}, {"GA", 372}}},
        {kSerieA, 442, 18, 306, 106, {{"POS.", 95}, {"PTS.", 239}, {"GA", 375}, {"EM", 395}}},
        {kSerieB, 442, 20, 340, 106, {{"CLUB", 143}, {"EM", 395}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league);
        CSpanishItalianTables& t = Show(c.league);
        EXPECT_EQ(Corner(t.panel).x, 8);
        EXPECT_EQ(Corner(t.panel).y, 147);
        EXPECT_EQ(t.panel.Width(), c.panelRight - 8);
        EXPECT_EQ(t.panel.Height(), 536 - 147);
        EXPECT_EQ(Corner(t.selector).x, c.selectorX);
        EXPECT_EQ(Corner(t.selector).y, 118);
        for (const auto& [text, x] : c.captions) {
            // Captions are looked up by text, not by slot. Without this flag a missing caption
            // would skip the position checks and pass unnoticed.
            bool found = false;
            for (const CPxlStaticControl& caption : t.captions)
                if (caption.Created() && text == caption.GetText()) {
                    found = true;
                    EXPECT_EQ(Corner(caption).x, x) << text;
                    EXPECT_EQ(Corner(caption).y, 0) << text;
                }
            EXPECT_TRUE(found) << text;
        }
        EXPECT_EQ(t.RowCount(), c.rows);
        ASSERT_TRUE(t.rows[c.rows - 1]->Created());
        // The rows stand a pixel out from their rectangles.
        EXPECT_EQ(Corner(*t.rows[c.rows - 1]).y, c.lastRowTop - 1);
        EXPECT_EQ(t.rows[c.rows - 1]->layout,
                  c.panelRight == 442 ? EStandingsLayout::Italian : EStandingsLayout::Standard);
    }
}

// The expected marks are built for each place of the table, blanks included, so a label that
// strays onto an unmarked place fails as surely as one that is missing.
TEST_F(SpanishItalianTables, TheFixedLabelsStandLevelWithTheirPlaces)
{
    struct Case {
        uint32_t league;
        int group;
        std::vector<std::pair<int, std::string>> marks; // places from 1
        CColor playOffColour;
    };
    const CColor light(255, 230, 224), orange(255, 196, 121);
    std::vector<std::pair<int, std::string>> segunda, serieB, serieC1;
    // The conditions are tried from left to right, so places 1-3 are promoted, 19-22 relegated and
    // 4-18 stay blank. The two lists below work the same way; in Serie B place 1 is taken first,
    // which leaves 2-4 for the play-off.
    for (int p = 1; p <= 22; ++p)
        segunda.push_back({p, p <= 3 ? "PROMOTION" : p >= 19 ? "RELEGATED" : ""});
    for (int p = 1; p <= 20; ++p)
        serieB.push_back({p, p == 1 ? "PROMOTION" : p <= 4 ? "Play-off" : p >= 17 ? "RELEGATED" : ""});
    for (int p = 1; p <= 18; ++p)
        serieC1.push_back({p, p == 1 ? "PROMOTION" : p <= 5 ? "PLAY-OFFS" : ""});
    const Case cases[] = {
        {kSegunda, 0, segunda, light},
        {kSerieB, 0, serieB, light},
        {kSerieC1, 1, serieC1, orange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league);
        const CSpanishItalianTables& t = Show(c.league, c.group);
        for (const auto& [place, text] : c.marks) {
            const CPxlControl* m = t.MarkAt(place);
            ASSERT_EQ(m ? std::string(m->GetText()) : "", text) << place;
            if (!m)
                continue;
            EXPECT_EQ(Corner(*m).x, 5);
            // Marks follow the rows' 17 pixel step but are 18 high, so neighbours share one pixel
            // line: place 1 covers 17 to 34 and place 2 starts at 34.
            EXPECT_EQ(Corner(*m).y, 17 * place);
            EXPECT_EQ(m->Width(), 81);
            EXPECT_EQ(m->Height(), 18);
            // Place 2 stands for the colour check. It is a play-off mark in Serie B and C1 but a
            // promotion mark in Segunda, where the same light colour is expected.
            if (place == 2) {
                EXPECT_EQ(m->ColorFG(), c.playOffColour);
            }
        }
    }
}

// With no round complete the Serie A and Primera marks stand on the stored
// order; the Valdoria Cup's winner moves them once the cup is over.
TEST_F(SpanishItalianTables, TheEuropeanMarksFollowTheValdoriaCupWinner)
{
    auto* cup = dynamic_cast<CValdoriaCup*>(gRegistry->Find(5002));
    ASSERT_NE(cup, nullptr);
    struct Case {
        uint32_t league;
        int winnerPlace; // 0: the cup unfinished
        std::vector<int> euroCup, trophy, relegated;
    };
    // A winner in fifth takes a cup mark and pushes the trophy marks down to 6 and 7. One in 16th
    // takes a cup mark in place of its relegation mark and leaves the trophy at 5 and 6. One
    // already in the top four changes nothing. The last case goes back to an unfinished cup, so
    // the extra mark has to disappear again.
    const Case cases[] = {
        {kSerieA, 0, {1, 2, 3, 4}, {5, 6}, {15, 16, 17, 18}},
        {kSerieA, 5, {1, 2, 3, 4, 5}, {6, 7}, {15, 16, 17, 18}},
        {kSerieA, 16, {1, 2, 3, 4, 16}, {5, 6}, {15, 17, 18}},
        {kSerieA, 3, {1, 2, 3, 4}, {5, 6}, {15, 16, 17, 18}},
        {kPrimera, 12, {1, 2, 3, 4, 12}, {5, 6}, {}},
        {kPrimera, 0, {1, 2, 3, 4}, {5, 6}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.league) + " " + std::to_string(c.winnerPlace));
        cup->stage = c.winnerPlace ? kValdoriaFinished : kValdoriaNotStarted;
        // With no round complete the table keeps the order of the teams list, so the club at index
        // winnerPlace - 1 is the one shown at that place.
        cup->champion = c.winnerPlace ? League(c.league).teams.items[c.winnerPlace - 1] : 0;
        const CSpanishItalianTables& t = Show(c.league);
        const int places = t.RowCount();
        std::vector<std::string> expected(size_t(places), "");
        for (int p : c.euroCup)
            expected[size_t(p - 1)] = "Euro. Cup";
        for (int p : c.trophy)
            expected[size_t(p - 1)] = "Valdor. Tr.";
        for (int p : c.relegated)
            expected[size_t(p - 1)] = "RELEGATED";
        EXPECT_EQ(Marks(t, places), expected);
    }
    // The cup belongs to the registry, so its state is put back instead of being left finished
    // with a champion.
    cup->stage = kValdoriaNotStarted;
    cup->champion = 0;
}

// Twelve full rounds and half of the thirteenth are played, so the table has to stop at 12
// although some later results exist. The bar and the table are checked apart, because the bar
// repeats the round asked for even when the table cannot follow.
TEST_F(SpanishItalianTables, ASpanishTableCountsTheLeadingCompleteRoundsOnly)
{
    CRoundRobinLeague& primera = League(kPrimera);
    PlayRounds(primera, 12);
    Play(primera, 12, 5);
    CSpanishItalianTables& t = Show(kPrimera);
    EXPECT_EQ(t.GetShownRound(), 12u);
    EXPECT_STREQ(t.selector.value.GetText(), "12");
    EXPECT_TRUE(t.selector.left.Enabled());
    EXPECT_FALSE(t.selector.right.Enabled());
    // Asked for 20: the bar says 20, the table is that of round 12.
    t.FillTableAt(20);
    EXPECT_EQ(t.GetShownRound(), 20u);
    EXPECT_STREQ(t.selector.value.GetText(), "20");
    CLista<uint16_t> after12;
    // The league counts matchdays from 0, so 11 asks for the order after round 12.
    primera.GetTeamsAtMatchday(&after12, 11);
    for (int p = 0; p < 20; ++p) {
        EXPECT_EQ(t.rows[p]->record.team, after12.items[p]) << p;
        EXPECT_EQ(t.rows[p]->record.played, 12) << p;
    }
    // Round 1 from the arrow's road: every trend equal.
    t.FillTableAt(1);
    for (int p = 0; p < 20; ++p)
        EXPECT_EQ(t.rows[p]->record.trend, 1u) << p;
    // Beyond the league's rounds, and round 0: nothing.
    t.FillTableAt(39);
    t.FillTableAt(0);
    // Still 1 from the earlier fill: both refused requests left the bar as it was.
    EXPECT_EQ(t.GetShownRound(), 1u);

    // Rounds 1-5 and 7 complete: round 6 holds the rest back.
    CRoundRobinLeague& segunda = League(kSegunda);
    PlayRounds(segunda, 5);
    // Index 6 is round 7. Index 5 stays unplayed, and this gap is what keeps the count at five.
    Play(segunda, 6);
    CSpanishItalianTables& s = Show(kSegunda);
    EXPECT_EQ(s.LastSelectableRound(), 5u);
    EXPECT_EQ(s.rows[0]->record.played, 5);
    s.FillTableAt(7);
    EXPECT_EQ(s.rows[0]->record.played, 5);
}

TEST_F(SpanishItalianTables, TrendsCompareEachPlaceWithThePreviousRound)
{
    CRoundRobinLeague& serieB = League(kSerieB);
    PlayRounds(serieB, 6);
    // An Italian round counts once the date reaches its matchday end date. Without this step the
    // six played rounds would not be offered and the trends would have nothing to compare.
    gCurrentDate = serieB.GetMatchdayEndDate(5);
    CSpanishItalianTables& t = Show(kSerieB);
    ASSERT_EQ(t.GetShownRound(), 6u);
    CLista<uint16_t> before;
    serieB.GetTeamsAtMatchday(&before, 4);
    bool up = false, same = false, down = false;
    for (int p = 0; p < 20; ++p) {
        int q = 0;
        // The search has no end check; it relies on both orders holding the same clubs.
        while (before.items[q] != t.rows[p]->record.team)
            ++q;
        // A lower index is a better place, so a club moving from index 7 to index 4 has the trend
        // 0 (up), while 1 means unchanged and 2 down.
        const uint32_t trend = p < q ? 0u : p == q ? 1u : 2u;
        EXPECT_EQ(t.rows[p]->record.trend, trend) << p;
        up |= trend == 0, same |= trend == 1, down |= trend == 2;
        EXPECT_EQ(t.rows[p]->record.played, 6);
    }
    // Makes sure the chosen results really produce all three trends; otherwise a table showing one
    // constant trend could pass.
    EXPECT_TRUE(up && same && down);
}

// All nine rounds are played from the start and just the date moves, so the change from 8 to 9
// comes from the calendar alone.
TEST_F(SpanishItalianTables, AnItalianRoundCountsFromTheDayAfterItsLastMatch)
{
    CRoundRobinLeague& serieA = League(kSerieA);
    PlayRounds(serieA, 9);
    gCurrentDate = serieA.GetMatchdayEndDate(8);
    gCurrentDate.PreviousDay();
    CSpanishItalianTables& t = Show(kSerieA);
    EXPECT_EQ(t.LastSelectableRound(), 8u);
    EXPECT_EQ(t.GetShownRound(), 8u);
    EXPECT_FALSE(t.selector.right.Enabled());
    t.FillTableAt(9);
    EXPECT_STREQ(t.selector.value.GetText(), "9");
    EXPECT_EQ(t.rows[0]->record.played, 8);

    gCurrentDate.NextDay();
    // Shown again after the date has moved, so that the latest round is worked out anew.
    CSpanishItalianTables& next = Show(kSerieA);
    EXPECT_EQ(next.GetShownRound(), 9u);
    EXPECT_EQ(next.rows[0]->record.played, 9);

    // A Spanish round completed today is offered at once.
    CRoundRobinLeague& primera = League(kPrimera);
    PlayRounds(primera, 2);
    gCurrentDate = primera.GetMatchdayEndDate(1);
    // The same day-before date that held back the Italian round has no effect here: the Spanish
    // league goes by played matches.
    gCurrentDate.PreviousDay();
    EXPECT_EQ(Show(kPrimera).GetShownRound(), 2u);
}

TEST_F(SpanishItalianTables, TheGroupsObjectsStayWithTheirGroupLeague)
{
    CCompetition* segundaB = gRegistry->Find(kSegundaB);
    struct Case {
        uint32_t asked;
        int group;
    };
    // The index is forced into the four groups: the all-ones value gives the first group and 7
    // gives the last.
    for (const Case& c : {Case{uint32_t(-1), 0}, Case{2, 2}, Case{7, 3}}) {
        SCOPED_TRACE(c.asked);
        CLeagueTablesScreen* made = segundaB->CreateTablesScreen(c.asked);
        auto* t = dynamic_cast<CSpanishItalianTables*>(made);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->selectedGroup, c.group);
        CLeagueTableScreen& s = screen ? *screen : Open();
        // Given the composite, it shows its group.
        ASSERT_TRUE(t->ShowStandings(&s, segundaB, 0, 0));
        EXPECT_EQ(t->GetCompetition(), &League(kSegundaB, c.group));
        EXPECT_EQ(t->rows[0]->record.team, League(kSegundaB, c.group).teams.items[0]);
        // The name is stored in a single-byte character set. The hex escape ends at the N, which
        // is not a hex digit, so the literal needs no split.
        EXPECT_STREQ(t->selector.title.GetText(), "SEGUNDA DIVISI\xD3N B");
        // Another group is read at the next fill; a fifth is refused.
        t->SelectGroup(4);
        EXPECT_EQ(t->selectedGroup, c.group);
        t->SelectGroup(uint16_t((c.group + 1) % 4));
        t->FillTableAt(1);
        EXPECT_EQ(t->rows[0]->record.team, League(kSegundaB, (c.group + 1) % 4).teams.items[0]);
        // This object was requested directly and not through ShowTables, so the test has to
        // release it.
        CLeagueTablesScreen::Release(made);
    }
    // Serie C1 has two groups and no third.
    CCompetition* c1 = gRegistry->Find(kSerieC1);
    // Unlike Segunda B, which settles on a valid group, Serie C1 answers null for an index it does
    // not have.
    EXPECT_EQ(c1->CreateTablesScreen(2), nullptr);
    EXPECT_EQ(c1->CreateLegendScreen(2), nullptr);
}

// Each legend waits for its league's (or group's) places, then shows them
// over its own pictures at its own size.
TEST_F(SpanishItalianTables, TheSeasonEndLegendsComeWithTheDecidedPlaces)
{
    struct Source {
        uint32_t league;
        int group;
    };
    const Source sources[] = {{kSerieA, 0},   {kSerieB, 0},    {kSerieC1, 0},   {kSerieC1, 1},   {kPrimera, 0},
                              {kSegunda, 0},  {kSegundaB, 0},  {kSegundaB, 1},  {kSegundaB, 2},  {kSegundaB, 3}};
    // Readiness is asked of whichever object knows it: Segunda and Segunda B have their own
    // queries, the others go by their league's decided places. Segunda B is judged as a whole, so
    // its four groups become ready together.
    auto decided = [](const Source& src) {
        CCompetition* c = gRegistry->Find(src.league);
        if (auto* segunda = dynamic_cast<CSegundaDivision*>(c))
            return segunda->IsSeasonResultComplete();
        if (auto* segundaB = dynamic_cast<CSegundaDivisionB*>(c))
            return segundaB->ArePromotedKnown();
        return League(src.league, src.group).AreAllPlacesDecided();
    };
    bool all = false;
    // Runs day by day until the legends are there, with 450 days as a limit so that a league that
    // never finishes fails the assertion below instead of looping forever. On each day a legend
    // must exist exactly when its places are decided, so one that comes too early fails as well.
    for (int n = 0; n < 450 && !all; ++n) {
        all = true;
        for (const Source& src : sources) {
            CTableLegendWindow* legend = gRegistry->Find(src.league)->CreateLegendScreen(uint32_t(src.group));
            EXPECT_EQ(legend != nullptr, decided(src)) << src.league << " " << src.group << " day " << n;
            // The C1 groups wait for Serie B's relegated clubs, which come
            // after the first season's change.
            all = all && (legend != nullptr || src.league == kSerieC1);
            CTableLegendWindow::Release(legend);
        }
        if (!all)
            run.RunDay();
    }
    ASSERT_TRUE(all);

    CLeagueTableScreen& s = Open();
    // Club id 0 gives an empty name, which matches the empty string left when no text is found at
    // a corner.
    auto name = [](uint16_t id) { return std::string(id ? gTeamTable.FindById(id)->name : ""); };
    struct Case {
        Source source;
        int width, height;
        std::vector<CLegendPicture> pictures;
        std::vector<std::pair<CPunto, uint16_t>> clubs; // a line's corner and its club (0: an empty line)
    };
    auto* serieA = dynamic_cast<CSerieA*>(gRegistry->Find(kSerieA));
    auto* primera = dynamic_cast<CPrimeraDivision*>(gRegistry->Find(kPrimera));
    auto* serieB = dynamic_cast<CSerieB*>(gRegistry->Find(kSerieB));
    auto* segunda = dynamic_cast<CSegundaDivision*>(gRegistry->Find(kSegunda));
    auto* c1 = dynamic_cast<CSerieC1*>(gRegistry->Find(kSerieC1));
    auto* segundaB = dynamic_cast<CSegundaDivisionB*>(gRegistry->Find(kSegundaB));
    ASSERT_TRUE(serieA && primera && serieB && segunda && c1 && segundaB);
    uint16_t up[3] = {}, playOff = 0, down[4] = {};
    segunda->GetPromotedPair(up[0], up[1]);
    segunda->GetThirdAndPlayOff(up[2], playOff);
    segunda->GetRelegatedFour(down[0], down[1], down[2], down[3]);
    // The sample season sends no holder to a Serie A place: one stands in.
    if (serieA->holderPlace == 0)
        serieA->holderPlace = serieA->relegated[0];
    // Built after the holder's place is filled in, because the cases copy club ids. Lines start at
    // 44 and are 18 apart, so a club's index gives its height: relegated[3] stands at 44 + 3 * 18
    // = 98.
    const Case cases[] = {
        {{kSerieA, 0}, 570, 145, {},
         {{{5, 44}, serieA->europeanCupPlaces[0]},
          {{5, 116}, serieA->holderPlace},
          {{138, 80}, serieA->trophyPlaces[2]},
          {{269, 98}, serieA->relegated[3]}}},
        {{kSerieB, 0}, 423, 144, {{0, {0, 0}}},
         {{{7, 98}, serieB->promoted[3]}, {{138, 44}, serieB->relegated[0]}}},
        {{kSerieC1, 0}, 543, 144, {{2, {0, 0}}, {4, {281, 0}}},
         {{{7, 44}, c1->Group(0)->groupWinner}, {{7, 62}, c1->Group(0)->playOffWinner},
          {{288, 116}, c1->Group(0)->topFive[4]}, {{138, 44}, 0}}},
        {{kSerieC1, 1}, 543, 144, {},
         {{{138, 44}, c1->Group(1)->groupWinner}, {{419, 44}, c1->Group(1)->topFive[0]}, {{7, 44}, 0}}},
        {{kPrimera, 0}, 570, 145, {},
         {{{5, 44}, primera->GetChampion()}, {{5, 62}, primera->GetRunnerUp()}, {{5, 80}, primera->third},
          {{5, 98}, primera->fourth}, {{5, 116}, primera->extraEuropeanPlace}, {{269, 80}, primera->playOffPair[0]}}},
        {{kSegunda, 0}, 423, 144, {{0, {0, 0}}},
         {{{7, 44}, up[0]}, {{7, 80}, up[2]}, {{138, 98}, down[3]}}},
        {{kSegundaB, 0}, 543, 144, {{2, {0, 0}}}, {}},
        {{kSegundaB, 2}, 543, 144, {{4, {281, 0}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.source.league) + " " + std::to_string(c.source.group));
        // A C1 group's legend made as its creator makes it, its places being
        // those the season decided.
        auto* legend = c.source.league == kSerieC1
                           ? new CSpanishItalianLegend(CSpanishItalianLegend::EKind::SerieC1,
                                                       &League(kSerieC1, c.source.group), 0)
                           : dynamic_cast<CSpanishItalianLegend*>(
                                 gRegistry->Find(c.source.league)->CreateLegendScreen(uint32_t(c.source.group)));
        ASSERT_NE(legend, nullptr);
        // Given the composite, a group's legend stays with its group.
        ASSERT_TRUE(legend->Create(&s, 10, 20, gRegistry->Find(c.source.league)));
        EXPECT_EQ(legend->Width(), c.width);
        EXPECT_EQ(legend->Height(), c.height);
        const std::vector<CLegendPicture> pictures = legend->Pictures();
        // The sizes must agree before the loop below indexes both lists.
        ASSERT_EQ(pictures.size(), c.pictures.size());
        for (size_t i = 0; i < pictures.size(); ++i) {
            EXPECT_EQ(pictures[i].index, c.pictures[i].index);
            EXPECT_EQ(pictures[i].at.x, c.pictures[i].at.x);
            EXPECT_EQ(pictures[i].at.y, c.pictures[i].at.y);
        }
        const std::vector<CLegendText> texts = legend->Texts();
        for (const auto& [corner, club] : c.clubs) {
            std::string shown;
            for (const CLegendText& t : texts)
                if (t.box.left == corner.x && t.box.top == corner.y)
                    shown = t.text;
            EXPECT_EQ(shown, name(club)) << corner.x << "," << corner.y;
        }
        if (c.source.league == kSerieC1) {
            // The group's title over each of its two columns.
            std::vector<int> titles;
            for (const CLegendText& t : texts)
                if (t.box.top == 4)
                    titles.push_back(t.box.left);
            // The first C1 group uses the first and third columns, the second group the second and
            // fourth, so their titles never share a position.
            const std::vector<int> expected =
                c.source.group == 0 ? std::vector<int>{38, 323} : std::vector<int>{160, 445};
            EXPECT_EQ(titles, expected);
        }
        CTableLegendWindow::Release(legend);
    }

    // Each Segunda B group lists its own promoted clubs, packed to the top,
    // in its quarter's column.
    const int columns[] = {7, 138, 288, 419};
    int listed = 0;
    for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE(g);
        CTableLegendWindow* made = segundaB->CreateLegendScreen(uint32_t(g));
        auto* legend = dynamic_cast<CSpanishItalianLegend*>(made);
        ASSERT_NE(legend, nullptr);
        ASSERT_TRUE(legend->Create(&s, 0, 0, segundaB));
        std::vector<std::string> expected, shown;
        // Unfilled entries are 0 and are skipped. The order of the promoted list is kept, since
        // the legend must show the clubs in that order.
        for (uint16_t club : segundaB->promoted)
            if (club && segundaB->Group(g).TakesPart(club))
                expected.push_back(name(club));
        for (const CLegendText& t : legend->Texts())
            if (t.box.left == columns[g] && t.box.top >= 44) {
                // The size is read before the push, so the first club must stand at 44 and the
                // second at 62. A gap left for another group's club would break this.
                EXPECT_EQ(t.box.top, 44 + 18 * int(shown.size()));
                shown.push_back(t.text);
            }
        EXPECT_EQ(shown, expected);
        listed += int(shown.size());
        CTableLegendWindow::Release(legend);
    }
    // An empty list matches an empty legend, so the total makes sure the four promoted clubs were
    // really shown, however they are spread over the groups.
    EXPECT_EQ(listed, 4);
}

} // namespace
