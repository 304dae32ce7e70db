// The fixtures screen (922): its month layout, day cells, tooltips, legend,
// arrows, today's match, the next four and MATCH DATE, reached from the
// manager menu with competitions whose fixtures the tests write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "manager/app/sound/RecordingSound.h"
#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/club/HumanManager.h"
#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/CareerScreenFixture.h"
#include "manager/screens/competitions/season/FixturesScreen.h"
#include "manager/screens/matchday/MatchDayDialog.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "support/ScreenShot.h"
#include "tools/world/HeadlessCareer.h"
#include "tools/world/Load.h"

namespace {

// Checks the fixtures screen from its date arithmetic up to its painted pixels. Most tests
// register small competitions with a written list of match days, open the screen through the
// manager menu and run one step on each modal window that comes up. The registry, the current date
// and the human manager are globals, so they must be in place before the turn starts, and they are
// restored afterwards. The last tests use a real career instead, to check that the pictures its
// competitions name exist and fit on the screens that draw them.
constexpr uint16_t kClub = 301, kRival = 302, kOtherClub = 303;

// A competition with the club's matches on given days: a record, or none
// for a tie not drawn yet.
class FixtureCompetition : public CTestCompetition {
public:
    // The tone goes into the top hex digit and the colour's index into the lowest: tone 2, index 3
    // gives 0x200003. A wrong competition or a wrong index therefore shows up as a different
    // value. Tones up to 15 stay inside the 24 bits the tests compare.
    FixtureCompetition(uint32_t id, const char* name, const char* shortName, CCompetitionTypeRecord kind, int tone)
        : CTestCompetition(id, name), shortName_(shortName)
    {
        type = kind;
        teams = {kClub, kRival, kOtherClub};
        for (uint32_t k = 0; k < 14; ++k)
            colours_[k] = 0x100000u * static_cast<uint32_t>(tone) + k;
    }
    struct Day {
        CMatchRecord* match;
        std::string round;
    };
    bool FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* round,
                       uint32_t size) override
    {
        // The days are searched front to back and only kClub has matches. For a tie not drawn yet
        // the answer is still true, with a null record and the round filled in, so a caller has to
        // test both. On false, neither output is written.
        ++asked;
        for (const auto& [when, day] : days)
            if (when == *date && team == kClub) {
                *match = day.match;
                std::snprintf(round, size, "%s", day.round.c_str());
                return true;
            }
        return false;
    }
    const char* GetShortNameText() const override { return shortName_; }
    char* GetGroupName(uint16_t group, char* buffer, uint32_t size) const override
    {
        // One group: the competition's name.
        if (groups.empty())
            return group == 0 ? CopyText(GetNameText(), buffer, size) : nullptr;
        // With groups set, the index becomes a letter: group 2 reads "Group C". Without them only
        // group 0 has a name, and a higher index gives null.
        std::snprintf(buffer, size, "Group %c", 'A' + group);
        return buffer;
    }
    CCompetitionColours* GetColours(CCompetitionColours* out) const override
    {
        // Fills the caller's structure and hands the same pointer back, so nothing is allocated
        // here.
        std::copy(std::begin(colours_), std::end(colours_), out->rgb);
        return out;
    }
    uint32_t Colour(int k) const { return colours_[k]; }

    // Kept as a list, so if one date stood twice the earlier entry would answer.
    std::vector<std::pair<CGameDate, Day>> days;
    int asked = 0;

private:
    const char* shortName_;
    uint32_t colours_[14];
};

// Builds a record by value. The days store addresses of records, so the result must be kept in a
// variable that outlives the screen.
CMatchRecord Match(uint16_t home, uint16_t away, int homeGoals, int awayGoals, bool played)
{
    CMatchRecord m;
    m.homeTeam = home;
    m.awayTeam = away;
    m.homeGoals = static_cast<uint8_t>(homeGoals);
    m.awayGoals = static_cast<uint8_t>(awayGoals);
    m.played = played;
    return m;
}

// Reads the club table, which has to be loaded before the call.
std::string Name(uint16_t id) { return gTeamTable.FindById(id)->name; }
// Drops the top byte, leaving the 24 colour bits for comparison.
uint32_t Rgb(const CColor& c) { return c.Value() & 0xFFFFFF; }

// The date shown is the 1st of the left month, and each row starts on Sunday. 1 October 1999 is a
// Friday, so it takes column 5; the 30th lies 29 days on, at 5 + 29 = 34, which is row 4, column
// 6. The 31st no longer fits in five rows and opens the right panel, sharing its first row with 1
// November.
TEST(FixturesMonths, EachDayInItsPanelRowAndColumnSundayFirst)
{
    struct Case {
        CGameDate shown;
        int panel, row, column;
        CGameDate day; // the zero date: the cell is empty
    };
    const Case cases[] = {
        {CGameDate(1, 10, 1999), 0, 0, 5, CGameDate(1, 10, 1999)},
        {CGameDate(1, 10, 1999), 0, 4, 6, CGameDate(30, 10, 1999)},
        {CGameDate(1, 10, 1999), 1, 0, 0, CGameDate(31, 10, 1999)},
        {CGameDate(1, 10, 1999), 1, 0, 1, CGameDate(1, 11, 1999)},
        {CGameDate(1, 10, 1999), 0, 0, 4, CGameDate()},
        // The 1st on a Sunday starts the panel; a Saturday's 1st ends its row.
        {CGameDate(1, 8, 1999), 0, 0, 0, CGameDate(1, 8, 1999)},
        {CGameDate(1, 1, 2000), 0, 0, 6, CGameDate(1, 1, 2000)},
        // A sixth week of the month before opens the left panel.
        {CGameDate(1, 11, 1999), 0, 0, 0, CGameDate(31, 10, 1999)},
        {CGameDate(1, 11, 1999), 0, 0, 1, CGameDate(1, 11, 1999)},
        // The right panel's sixth week is not shown (31 October).
        {CGameDate(1, 9, 1999), 1, 4, 6, CGameDate(30, 10, 1999)},
        {CGameDate(1, 9, 1999), 0, 0, 2, CGameDate()},
    };
    for (const Case& c : cases) {
        CGameDate cells[kCells];
        LayOutMonthCells(c.shown, cells);
        // The cells form one flat array, panel after panel and row after row. Row 4, column 6 is
        // index 34 within its panel.
        const CGameDate& got = cells[c.panel * kCellsPerPanel + c.row * 7 + c.column];
        EXPECT_TRUE(got == c.day) << c.shown.month << "/" << c.shown.year << " panel " << c.panel << " row " << c.row
                                  << " column " << c.column << ": " << int(got.day) << "/" << int(got.month);
    }
}

TEST(FixturesDateBox, WeekdayDayMonthAndPictureKind)
{
    // The weekday is not a plain three-letter cut: Wednesday gives "Weds" and Sunday stays whole.
    // The day has no leading zero and the month is in capitals.
    EXPECT_EQ(DateBoxWeekday(CGameDate(8, 9, 1999)), "Weds");
    EXPECT_EQ(DateBoxWeekday(CGameDate(5, 9, 1999)), "Sunday");
    EXPECT_EQ(DateBoxDay(CGameDate(5, 9, 1999)) + DateBoxMonth(CGameDate(5, 9, 1999)), "5 SEP");
    // The league carries 22 in its third field just as the Spanish cup does, yet gets a picture of
    // its own: being a league decides before the country. Between the two cups only that third
    // field differs.
    const CCompetitionTypeRecord league = {0, 0, 22, 1, 0, 1}, spanishCup = {0, 0, 22, 0, 1, 0},
                                 otherCup = {0, 0, 30, 0, 1, 0};
    EXPECT_STREQ(DateBoxPicture(DateBoxKind(league)), "graficos\\calendario\\cuadro_fecha3.bmp");
    EXPECT_STREQ(DateBoxPicture(DateBoxKind(spanishCup)), "graficos\\calendario\\cuadro_fecha2.bmp");
    EXPECT_STREQ(DateBoxPicture(DateBoxKind(otherCup)), "graficos\\calendario\\cuadro_fecha1.bmp");
}

// Gives each test a registry of its own in place of the career's, a recording sound director and
// one human manager with kClub. The competitions added to that registry are the only ones the
// screen can find.
class FixturesScreenTest : public ScreenFrameFixture {
protected:
    // The tables go with each test: the badges and flags the screen loads
    // live on the test's device.
    void SetUp() override
    {
        // The base fixture comes first because the lines below need its main window and sound.
        ScreenFrameFixture::SetUp();
        script::UnplugAll(); // the real screens
        world::LoadTables();
        director = new CodeDirector(sound);
        main->soundDirector = director; // the main window deletes it
        gHumanManagers.Resize(1);
        // Manager and club point at each other: entry 0 names the club, and the club is marked as
        // managed by number 0. Both sides have to agree.
        gHumanManagers.entries.items[0].teamId = kClub;
        club = gTeamTable.FindById(kClub);
        club->SetHumanManaged(0);
        savedDate = gCurrentDate;
        // Fixes today for the whole test. A test that needs another date sets it before opening
        // the screen.
        gCurrentDate = CGameDate(3, 9, 1999);
        career = gRegistry;
        gRegistry = &registry;
    }
    void TearDown() override
    {
        // Clears the mouse capture so that it cannot go on naming a window of the finished test.
        CPxlWindow::captureWindow = nullptr;
        gRegistry = career;
        gCurrentDate = savedDate;
        // The club lives in the tables, so its mark is taken back before they are freed.
        club->SetHumanManaged(kComputerManaged);
        world::FreeTables();
        ScreenFrameFixture::TearDown();
    }

    FixtureCompetition* Register(uint32_t id, const char* name, const char* shortName, CCompetitionTypeRecord kind)
    {
        // The tone is the count before adoption plus one: the first competition gets 1, the second
        // 2. Registration order also matters later, since it settles which of two matches on one
        // day comes first.
        auto* c = new FixtureCompetition(id, name, shortName, kind, registry.Count() + 1);
        registry.Adopt(c);
        return c;
    }
    // The season of the tests, today 3 September 1999 (a Friday): the
    // league played on the 1st, the shield today, then 5/9 (league and
    // shield), 8/9 (the cup, not drawn), 12/9 (league) and 19/9 (the second
    // league, in its group C).
    void Season()
    {
        // The third field is the country, followed by the league flag, the cup flag and the
        // league's tier. The shield has neither flag set, so it falls in the remaining class, and
        // the two leagues differ by tier, 1 and 2.
        league = Register(1001, "Alpha League", "Alpha", {8, 16, 30, 1, 0, 1});
        cup = Register(1002, "Beta Cup", "Beta", {8, 16, 22, 0, 1, 0});
        shield = Register(1003, "Gamma Shield of the Northern Counties", "Gamma", {8, 16, 30, 0, 0, 0});
        second = Register(1004, "Delta League", "Delta", {8, 16, 30, 1, 0, 2});
        // The club sits in the third entry, index 2, which the competition names "Group C".
        second->groups = {{kRival}, {kOtherClub}, {kClub}};
        league->days = {{CGameDate(1, 9, 1999), {&played, "Week 1"}},
                        {CGameDate(5, 9, 1999), {&leagueNext, "Week 2"}},
                        {CGameDate(12, 9, 1999), {&leagueLater, "Week 3"}}};
        shield->days = {{CGameDate(3, 9, 1999), {&today, "Semi-final"}},
                        {CGameDate(5, 9, 1999), {&shieldNext, "Final"}}};
        // The null record stands for a tie whose day and round are known but whose opponent is
        // not.
        cup->days = {{CGameDate(8, 9, 1999), {nullptr, "First round"}}};
        second->days = {{CGameDate(19, 9, 1999), {&secondNext, "Week 1"}}};
    }

    // A manager's turn from the manager menu: FOLLOW-UP, its FIXTURES entry,
    // then one step a modal window, every 50 ms; the turn then ends.
    void FromTheMenu(const std::vector<std::function<void(CPxlWindow&)>>& steps)
    {
        // Counts the steps already started. The callback below runs again and again while windows
        // are open, so its place has to be kept outside it.
        size_t next = 0;
        bool opened = false;
        // The first manager screen to come up only serves to open the fixtures, and takes no step.
        // Each later call runs one step on the window then on top, and once the steps are used up
        // the window is ended with 915.
        ManagerTurn(club, 911, [&](CPxlWindow& modal) {
            auto* screen = dynamic_cast<CManagerScreen*>(&modal);
            if (!opened && screen) {
                opened = true;
                ClickMiddle(screen->followUpTab);
                for (uint32_t i = 0; i < screen->tabMenuCount; ++i)
                    if (screen->tabMenu[i].CtlId() == CFixturesScreen::kScreenId)
                        Click(screen->tabMenu[i]);
            } else if (next < steps.size()) {
                // The index moves on before the step runs. A step that opens a dialog can
                // therefore have the callback run again inside it, and that call takes the
                // following step.
                steps[next++](modal);
            } else {
                modal.EndModal(915);
            }
        });
        // The checks live inside the steps, so a step that never ran would pass unnoticed without
        // this count.
        EXPECT_EQ(next, steps.size());
    }
    static CFixturesScreen& Fixtures(CPxlWindow& w)
    {
        // The function returns a reference, and ASSERT_NE works only in void functions, so the
        // type is checked with EXPECT_NE.
        auto* s = dynamic_cast<CFixturesScreen*>(&w);
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // The day cell of a date shown.
    static CCalendarDayButton* Cell(CFixturesScreen& s, const CGameDate& d)
    {
        // dayDates and dayButtons run in parallel, so the index of the date is that of its button.
        // The result is null when no cell shows the date.
        for (int i = 0; i < kCells; ++i)
            if (s.dayDates[i] == d)
                return &s.dayButtons[i];
        return nullptr;
    }
    std::vector<int32_t> Codes(int32_t code) const
    {
        // Collects the matching codes recorded so far. They pile up during a test, so a single
        // sound is checked by comparing the count before and after.
        std::vector<int32_t> out;
        for (int32_t c : director->codes)
            if (c == code)
                out.push_back(c);
        return out;
    }

    // The main window deletes the director, so this pointer is only for reading its codes while
    // the window lives.
    CodeDirector* director = nullptr;
    // Points into the club table and is valid until the tables are freed.
    CTeam* club = nullptr;
    CGameDate savedDate;
    CCompetitionRegistry registry;
    // The registry that was current before the test, put back afterwards.
    CCompetitionRegistry* career = nullptr;
    FixtureCompetition *league = nullptr, *cup = nullptr, *shield = nullptr, *second = nullptr;
    // The competitions keep the addresses of these six records, which as members last as long as
    // the fixture. The club is at home in played, leagueNext and secondNext, and away in the other
    // three, so both sides of the cards get tried.
    CMatchRecord played = Match(kClub, kRival, 2, 1, true);
    CMatchRecord today = Match(kOtherClub, kClub, 0, 0, false);
    CMatchRecord leagueNext = Match(kClub, kOtherClub, 0, 0, false);
    CMatchRecord shieldNext = Match(kRival, kClub, 0, 0, false);
    CMatchRecord leagueLater = Match(kRival, kClub, 0, 0, false);
    CMatchRecord secondNext = Match(kClub, kRival, 0, 0, false);
};

TEST_F(FixturesScreenTest, TooltipsNameTheResultTheCompetitionAndTheRound)
{
    CMatchRecord penalties = Match(kClub, kRival, 1, 1, true);
    // The goals are level at 1-1, so the shootout decides: 3 against 4 makes the winner 2, the
    // away side. The tooltip must then name the away club in brackets after the score.
    penalties.decidingMatch = true;
    penalties.shootoutTaken = true;
    penalties.shootoutHome = 3;
    penalties.shootoutAway = 4;
    ASSERT_EQ(penalties.GetWinner(), 2);
    // The goals are 0-0 here, but without the played flag the tooltip must not give them as a
    // result.
    CMatchRecord unplayed = Match(kClub, kRival, 0, 0, false);
    const std::string home = Name(kClub), away = Name(kRival);
    struct Case {
        const CMatchRecord* match;
        std::string text;
    };
    const Case cases[] = {
        {&played, home + " 2, " + away + " 1 - Cup, Final"},
        {&penalties, home + " 1, " + away + " 1 (" + away + " win on penalties) - Cup, Final"},
        {&unplayed, "Not played match - Cup, Final"},
        {nullptr, "This match has yet to be drawn - Cup, Final"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayTooltip(c.match, "Cup", "Final"), c.text);
}

TEST_F(FixturesScreenTest, TheMonthsShowTheClubsMatchesInTheirCompetitionsColoursWithALegend)
{
    // The competitions are registered before the menu opens, so the screen finds them when it is
    // built.
    Season();
    FromTheMenu({[&](CPxlWindow& w) {
        CFixturesScreen& s = Fixtures(w);
        EXPECT_STREQ(s.monthCaptions[0].GetText(), "SEPTEMBER 1999");
        EXPECT_STREQ(s.monthCaptions[1].GetText(), "OCTOBER 1999");
        EXPECT_STREQ(s.helpPage, "ayuda\\calendario.htm");

        // Today: the shield's colours 0 and 1 with the red frame kept.
        CCalendarDayButton* now = Cell(s, gCurrentDate);
        ASSERT_NE(now, nullptr);
        // A day still to be played uses colours 0 and 1, while the red frame marks today whatever
        // the competition.
        EXPECT_EQ(Rgb(now->fillColour), shield->Colour(0));
        EXPECT_EQ(Rgb(now->ColorFG()), shield->Colour(1));
        EXPECT_EQ(Rgb(now->frameColour), Rgb(CColor(210, 0, 0)));
        // A played day takes colours 2 and 3; a free day none, and no match.
        CCalendarDayButton* first = Cell(s, CGameDate(1, 9, 1999));
        EXPECT_EQ(Rgb(first->fillColour), league->Colour(2));
        EXPECT_EQ(Rgb(first->ColorFG()), league->Colour(3));
        EXPECT_EQ(first->ToolTipText(), Name(kClub) + " 2, " + Name(kRival) + " 1 - Alpha League, Week 1");
        // Two competitions on the 5th: the first registered answers.
        EXPECT_EQ(Rgb(Cell(s, CGameDate(5, 9, 1999))->fillColour), league->Colour(0));
        EXPECT_EQ(std::string(Cell(s, CGameDate(8, 9, 1999))->ToolTipText()),
                  "This match has yet to be drawn - Beta Cup, First round");
        CCalendarDayButton* free = Cell(s, CGameDate(2, 9, 1999));
        EXPECT_FALSE(free->HasFill());
        EXPECT_EQ(free->teamId, 0u);
        EXPECT_STREQ(free->ToolTipText(), "");
        EXPECT_STREQ(free->GetText(), "2");

        // Leagues by tier, then the cup, then the rest; a name too wide gives way to the short one.
        EXPECT_EQ(s.competitionIds, (std::vector<uint32_t>{1001, 1004, 1002, 1003}));
        std::vector<std::string> names;
        for (CPxlStaticControl* label : s.legendNames)
            names.push_back(label->GetText());
        EXPECT_EQ(names, (std::vector<std::string>{"Alpha League", "Delta League", "Beta Cup", "Gamma"}));
        EXPECT_EQ(s.legendNames[3]->rect.left, 224);
        EXPECT_EQ(s.legendNames[3]->rect.top, 249);
        // The sample takes colour 0, the fill of a match still to be played, and is disabled since
        // it is only a key to the colours.
        EXPECT_EQ(Rgb(s.legendSamples[1]->fillColour), second->Colour(0));
        EXPECT_FALSE(s.legendSamples[1]->Enabled());

        // October: none of the club's matches, so no legend.
        const size_t arrowSounds = Codes(74).size();
        Click(s.nextButton);
        EXPECT_EQ(Codes(74).size(), arrowSounds + 1);
        EXPECT_STREQ(s.monthCaptions[0].GetText(), "OCTOBER 1999");
        // The step forward leaves October and November on show, and the last match written is on
        // 19 September.
        EXPECT_TRUE(s.competitionIds.empty());
        EXPECT_TRUE(s.legendNames.empty());
        Click(s.returnButton);
    }});
}

// The cell painted alone on grey: the pixel at a point.
uint32_t PaintedAt(CCalendarDayButton& cell, int x, int y)
{
    // The context is 32 bits deep, so the colours come back exactly. The grey ground goes on
    // first: a pixel still grey afterwards is one the cell did not paint. The cell's font has to
    // be chosen by hand because the cell is painted here outside its window.
    CPxlDrawContext ctx;
    EXPECT_TRUE(ctx.Create(cell.Width(), cell.Height(), 32, 0, kNoColorKey));
    ctx.FillRect(cell.CliRect(), CColor(90, 90, 90));
    ctx.SetFont(cell.Font());
    cell.PaintWindow(ctx);
    return ctx.GetPixel(x, y) & 0xFFFFFF;
}

TEST_F(FixturesScreenTest, UnderThePointerAMatchDayIsFramedAndAFilledDaySounds)
{
    Season();
    FromTheMenu({[&](CPxlWindow& w) {
        CFixturesScreen& s = Fixtures(w);
        const uint32_t grey = Rgb(CColor(90, 90, 90)), red = Rgb(CColor(210, 0, 0));
        CCalendarDayButton& now = *Cell(s, gCurrentDate);
        CCalendarDayButton& free = *Cell(s, CGameDate(2, 9, 1999));
        // The cell is 21 x 19: the day's 17 x 15 grown by 2.
        EXPECT_EQ(now.Width(), 21);
        EXPECT_EQ(now.Height(), 19);
        EXPECT_EQ(PaintedAt(now, 0, 0), red);
        EXPECT_EQ(PaintedAt(now, 1, 1), red);
        // The frame is two pixels thick: 0 and 1 are red, and the fill begins at 2.
        EXPECT_EQ(PaintedAt(now, 2, 2), shield->Colour(0));
        // A free day has neither frame nor fill, so the ground shows through at both points.
        EXPECT_EQ(PaintedAt(free, 0, 0), grey);
        EXPECT_EQ(PaintedAt(free, 2, 2), grey);

        const size_t before = Codes(25).size();
        free.PxlEvMouseIn(CPunto(5, 5), 0);
        EXPECT_EQ(Codes(25).size(), before);
        EXPECT_EQ(PaintedAt(free, 0, 0), grey); // no match: no frame over it
        // The pointer leaves the free cell before it enters the next, as it would in use, so only
        // one cell is under it at a time.
        free.PxlEvMouseOut(CPunto(-1, -1), 0);
        now.PxlEvMouseIn(CPunto(5, 5), 0);
        EXPECT_EQ(Codes(25).size(), before + 1);
        EXPECT_EQ(PaintedAt(now, 0, 0), 0u); // the black hover frame instead of the red one
        now.PxlEvMouseOut(CPunto(-1, -1), 0);
        // Leaving the cell brings the red frame back, so hovering must not overwrite the stored
        // frame colour.
        EXPECT_EQ(PaintedAt(now, 0, 0), red);
        Click(s.returnButton);
    }});
}

TEST_F(FixturesScreenTest, TheArrowsStopAtTheSeasonsFirstAndLastMonths)
{
    Season();
    gCurrentDate = CGameDate(20, 7, 1999); // before the first month: August is shown
    FromTheMenu({[&](CPxlWindow& w) {
        CFixturesScreen& s = Fixtures(w);
        // A date before the season is moved to its first month, so there is nothing earlier to
        // step back to.
        EXPECT_STREQ(s.monthCaptions[0].GetText(), "AUGUST 1999");
        EXPECT_FALSE(s.previousButton.Enabled());
        EXPECT_TRUE(s.nextButton.Enabled());
        // Eight steps from August end at April on the left. That leaves May on the right, so the
        // last left month is one short of the season's end.
        for (int i = 0; i < 8; ++i)
            Click(s.nextButton);
        // The right panel shows the season's last month, May 2000.
        EXPECT_STREQ(s.monthCaptions[0].GetText(), "APRIL 2000");
        EXPECT_FALSE(s.nextButton.Enabled());
        Click(s.nextButton); // disabled: nothing
        // Had the click on the disabled arrow counted, this step back would show April instead of
        // March.
        Click(s.previousButton);
        EXPECT_STREQ(s.monthCaptions[0].GetText(), "MARCH 2000");
        EXPECT_TRUE(s.nextButton.Enabled());
        Click(s.returnButton);
    }});
}

TEST_F(FixturesScreenTest, WithoutCompetitionsTodaysMonthShowsWithBothArrowsOff)
{
    FromTheMenu({[&](CPxlWindow& w) {
        CFixturesScreen& s = Fixtures(w);
        // No season is set up, so the registry is empty. With no first and last month to move
        // between, the screen falls back on today's month, and both the cards and the banner's
        // dash are missing.
        EXPECT_STREQ(s.monthCaptions[0].GetText(), "SEPTEMBER 1999");
        EXPECT_FALSE(s.previousButton.Enabled());
        EXPECT_FALSE(s.nextButton.Enabled());
        EXPECT_EQ(s.cardCount, 0u);
        EXPECT_FALSE(s.dash.Created());
        Click(s.returnButton);
    }});
}

TEST_F(FixturesScreenTest, TodaysMatchAndTheNextFourInDateAndRegistryOrder)
{
    Season();
    FromTheMenu({[&](CPxlWindow& w) {
        CFixturesScreen& s = Fixtures(w);
        // Today's match, names upper-cased, the shield's long name.
        std::string home = Name(kOtherClub), away = Name(kClub);
        // Goes over pointers so that the loop changes the two strings themselves and not copies.
        for (std::string* n : {&home, &away})
            for (char& c : *n)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(s.homeName.GetText(), home);
        EXPECT_EQ(s.awayName.GetText(), away);
        EXPECT_STREQ(s.roundText.GetText(), "Semi-final");
        EXPECT_STREQ(s.competitionName.GetText(), "Gamma Shield of the Northern Counties");

        // Five matches lie ahead: two on the 5th, then the 8th, the 12th and the 19th. The first
        // four get a card and the one on the 19th is left out. Today's match is in the banner and
        // takes no card.
        ASSERT_EQ(s.cardCount, 4u);
        struct Card {
            CGameDate date;
            const char* competition;
            const char* round;
            std::string home, away;
            int kind;
        };
        // On the 5th the league comes before the shield because it was registered first. The last
        // number is the date box's kind: 0 for a league, 1 for the Spanish cup and 2 for the rest.
        const Card cards[4] = {
            {CGameDate(5, 9, 1999), "Alpha League", "Week 2", Name(kClub), Name(kOtherClub), 0},
            {CGameDate(5, 9, 1999), "Gamma Shield of the Northern Counties", "Final", Name(kRival), Name(kClub), 2},
            {CGameDate(8, 9, 1999), "Beta Cup", "First round", Name(kClub), "???", 1},
            {CGameDate(12, 9, 1999), "Alpha League", "Week 3", Name(kRival), Name(kClub), 0},
        };
        for (int i = 0; i < 4; ++i) {
            const CUpcomingMatchCard& card = s.cards[i];
            SCOPED_TRACE(i);
            // The strips start at 4 and follow every 41 pixels: 4, 45, 86 and 127.
            EXPECT_EQ(card.strip.rect.top, 4 + 41 * i);
            EXPECT_TRUE(card.dateBox.date == cards[i].date);
            EXPECT_EQ(card.dateBox.kind, cards[i].kind);
            EXPECT_STREQ(card.competitionName.GetText(), cards[i].competition);
            EXPECT_STREQ(card.roundText.GetText(), cards[i].round);
            EXPECT_EQ(card.homeName.GetText(), cards[i].home);
            EXPECT_EQ(card.awayName.GetText(), cards[i].away);
        }
        // The undrawn tie: the club's badge at home, the pending draw away.
        EXPECT_TRUE(s.cards[2].homeBadge.Created());
        EXPECT_EQ(s.cards[2].awayBadge.Width(), 31);
        ASSERT_NE(s.cards[2].awayBadge.ImageInfo(0), nullptr);
        EXPECT_STREQ(s.cards[2].awayBadge.ImageInfo(0)->fileName,
                     "Graficos\\copas\\calendario\\normales\\sorteo calendario.bmp");
        Click(s.returnButton);
    }});
}

TEST_F(FixturesScreenTest, TheGroupsNameStandsForTheCompetitionOnTheCard)
{
    Season();
    // Emptying the other three leaves only the second league's match on the 19th, so the single
    // card must come from the competition that has groups.
    league->days.clear();
    shield->days.clear();
    cup->days.clear();
    FromTheMenu({[&](CPxlWindow& w) {
        CFixturesScreen& s = Fixtures(w);
        ASSERT_EQ(s.cardCount, 1u);
        // The club is in the group with index 2, and that group's name takes the place of "Delta
        // League".
        EXPECT_STREQ(s.cards[0].competitionName.GetText(), "Group C");
        // The control exists here with empty text. With no competitions at all it is not even
        // created.
        EXPECT_STREQ(s.dash.GetText(), ""); // no match today: an empty banner
        Click(s.returnButton);
    }});
}

TEST_F(FixturesScreenTest, AMatchDayOpensMatchDateUntilOkAndAFreeDayNothing)
{
    Season();
    // The dialog's values are copied out here so that they can be checked after the turn, when the
    // dialog itself is gone.
    std::string dateText, homeText, awayText;
    int dashWidth = 0;
    // Both start as true, so the checks at the end fail if the dialog step never sets them.
    bool awayFlag = true, awayBadge = true;
    FromTheMenu({
        [&](CPxlWindow& w) {
            CFixturesScreen& s = Fixtures(w);
            Click(*Cell(s, CGameDate(2, 9, 1999))); // free: no sound, no dialog
            EXPECT_TRUE(Codes(73).empty());
            // The fixtures screen is still the window on top, so the click opened nothing.
            EXPECT_EQ(CPxlWindow::ModalWindow(), &s);
            // The cup tie has no record, yet its day still counts as a match day and opens the
            // dialog.
            Click(*Cell(s, CGameDate(8, 9, 1999)));
        },
        [&](CPxlWindow& w) {
            auto* dialog = dynamic_cast<CMatchDateDialog*>(&w);
            ASSERT_NE(dialog, nullptr);
            dateText = dialog->dateText.GetText();
            homeText = dialog->homeName.GetText();
            awayText = dialog->awayName.GetText();
            dashWidth = dialog->dash.Width();
            awayFlag = dialog->awayFlag.Created();
            awayBadge = dialog->awayBadge.Created();
            EXPECT_STREQ(dialog->rightPicture.ImageInfo(0)->fileName,
                         "Graficos\\copas\\calendario\\normales\\sorteo calendario.bmp");
            EXPECT_TRUE(dialog->homeBadge.Created());
            // OK is clicked last because it closes the dialog, and nothing may be read from it
            // after that.
            Click(dialog->okButton);
        },
        [&](CPxlWindow& w) {
            Fixtures(w); // back on the screen
            Click(Fixtures(w).returnButton);
        },
    });
    // Two cells were clicked but one sound was recorded, the match day's.
    EXPECT_EQ(Codes(73).size(), 1u);
    EXPECT_EQ(dateText, "MATCH DATE 8/9/1999");
    std::string upper = Name(kClub);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(homeText, upper);
    EXPECT_EQ(awayText, "???");
    EXPECT_EQ(dashWidth, 307);
    // An opponent not yet drawn has no flag or badge, and the draw's picture on the right stands
    // in for them.
    EXPECT_FALSE(awayFlag);
    EXPECT_FALSE(awayBadge);
}

} // namespace

namespace {

// A career of the sample world with every country's full leagues.
using FixturesPictures = CareerScreenFixture;

// Cuts the last four characters and adds the mask's ending: "cup.bmp" becomes "cup_alpha.bmp". The
// path must end in a dot and three letters.
std::string MaskOf(const std::string& picture) { return picture.substr(0, picture.size() - 4) + "_alpha.bmp"; }

TEST_F(FixturesPictures, EveryCompetitionsCalendarPictureAndTheScreensOwnAreInTheSampleWorld)
{
    // The callback turns the full leagues on for this career, so that more competitions are there
    // to name pictures.
    ASSERT_TRUE(run.Start(7, kClub, [] { optFullLeagues = 1; }));
    ASSERT_GT(gRegistry->Count(), 10);
    // Counts the competitions that name a picture, so that the test cannot pass by skipping them
    // all.
    int named = 0;
    for (int i = 0; i < gRegistry->Count(); ++i) {
        // The awards name none: the screen then shows no picture.
        const char* path = gRegistry->GetAt(static_cast<uint32_t>(i))->GetCalendarPicturePath(0);
        if (!path || !path[0])
            continue;
        ++named;
        // Both files are needed, the picture and its mask, and the path is printed to show which
        // competition's file is absent.
        EXPECT_TRUE(CMvFile::ExisteFichero(path)) << path;
        EXPECT_TRUE(CMvFile::ExisteFichero(MaskOf(path).c_str())) << path;
    }
    EXPECT_GT(named, 10);
    for (const char* own :
         {"graficos\\calendario\\fle_cal01_on.bmp", "graficos\\calendario\\fle_cal01_mouse.bmp",
          "graficos\\calendario\\fle_cal01_off.bmp", "graficos\\calendario\\fle_cal01_alpha.bmp",
          "graficos\\calendario\\fle_cal02_on.bmp", "graficos\\calendario\\fle_cal02_mouse.bmp",
          "graficos\\calendario\\fle_cal02_off.bmp", "graficos\\calendario\\fle_cal02_alpha.bmp",
          "graficos\\calendario\\cuadro_fecha1.bmp", "graficos\\calendario\\cuadro_fecha2.bmp",
          "graficos\\calendario\\cuadro_fecha3.bmp", "graficos\\calendario\\selec_fecha\\sel_fecha.jpg",
          "Graficos\\copas\\calendario\\normales\\sorteo calendario.bmp",
          "Graficos\\copas\\calendario\\normales\\sorteo calendario_alpha.bmp", "ayuda\\calendario.htm",
          "graficos\\fondos\\fondo33.jpg"})
        EXPECT_TRUE(CMvFile::ExisteFichero(own)) << own;
}

// Every cup picture a competition names for the match-day screen and the
// draw lies whole on the match-day screen, which centres it on x 162: no
// wider than 324. The pictures are JPEG files, whose "_ALPHA" companions the
// library cannot load as masks, so each is drawn whole and frames itself
// (its edge stands off the ground inside).
TEST_F(FixturesPictures, EveryCupPictureTheMatchDayScreenNamesLiesWholeOnIt)
{
    ASSERT_TRUE(run.Start(7, kClub, [] { optFullLeagues = 1; }));
    ASSERT_GT(gRegistry->Count(), 10);
    std::set<std::string> seen;
    for (int i = 0; i < gRegistry->Count(); ++i) {
        const char* path = gRegistry->GetAt(static_cast<uint32_t>(i))->GetDrawBackgroundPath(0);
        // insert tells whether the path is new, so a picture shared by several competitions is
        // checked once. The null test comes first because a string cannot be made from a null
        // path.
        if (!path || !*path || !seen.insert(path).second)
            continue;
        CPxlSurface picture;
        ASSERT_TRUE(picture.Create(path, 0, kNoColorKey, PxlGetDepth())) << path;
        EXPECT_GT(picture.Width(), 100) << path;
        EXPECT_LE(picture.Width(), 2 * 162) << path;
        // The picture is centred on y 353 and its top must not rise above 52. A height of 603
        // gives 353 - 301 = 52 and just fits, while 604 gives 51 and fails.
        EXPECT_GE(353 - picture.Height() / 2, 52) << path;
        // Both pixels are taken at half height, one on the left edge and one three columns in,
        // past a thin frame.
        const uint32_t edge = picture.GetPixel(0, picture.Height() / 2) & 0xFFFFFF;
        const uint32_t inside = picture.GetPixel(3, picture.Height() / 2) & 0xFFFFFF;
        int apart = 0;
        // Takes the largest difference over red, green and blue. An edge of 0x000000 against
        // 0x203040 inside gives 0x40 = 64, over the limit of 48, so it counts as a frame.
        for (int shift : {16, 8, 0})
            apart = std::max(apart, std::abs(static_cast<int>((edge >> shift) & 0xFF) -
                                             static_cast<int>((inside >> shift) & 0xFF)));
        EXPECT_GT(apart, 48) << path << ": no frame";
    }
    // At least five different pictures must have been measured, or the loop proved little.
    EXPECT_GE(seen.size(), 5u);
}

// The match-day screen lays each cup's picture and its note side by side:
// nothing of the picture lies under the note's written text, and the
// picture still shows beside it, framed on its right.
TEST_F(FixturesPictures, TheMatchDayScreensCupPictureStaysClearOfItsNote)
{
    ASSERT_TRUE(run.Start(7, kClub, [] { optFullLeagues = 1; }));
    // The dialog is given the address of this record, so it is declared outside the loop and
    // outlives each dialog.
    CMatchRecord match;
    match.homeTeam = kClub;
    match.awayTeam = kRival;
    // The current competition and its id are globals that this test replaces, so both are saved
    // here and put back at the end.
    CCompetition* savedCompetition = gCurrentCompetition;
    uint32_t* savedId = gCurrentCompetitionId;
    gCurrentCompetitionId = nullptr;
    std::set<std::string> seen;
    for (int i = 0; i < gRegistry->Count(); ++i) {
        CCompetition* competition = gRegistry->GetAt(static_cast<uint32_t>(i));
        const char* path = competition->GetDrawBackgroundPath(0);
        if (!path || !*path || !seen.insert(path).second)
            continue;
        // Set before Create, which is given only the window and the match and not the competition.
        gCurrentCompetition = competition;
        CMatchDayDialog dialog;
        ASSERT_TRUE(dialog.Create(main, &match)) << path;
        ASSERT_NE(dialog.Image(0), nullptr) << path;
        // The note's text alone, on black: its box on the screen.
        CPxlDrawContext note;
        ASSERT_TRUE(note.Create(dialog.note.Width(), dialog.note.Height(), PxlGetDepth(), 0, kNoColorKey));
        note.FillRect(CColor(0, 0, 0));
        // Painted on black, each pixel that is not black belongs to the text. That gives the
        // written part alone, which can be smaller than the note's box.
        dialog.note.PaintWindow(note);
        CRectangulo text;
        for (int y = 0; y < note.Height(); ++y)
            for (int x = 0; x < note.Width(); ++x)
                if (note.GetPixel(x, y) & 0xFFFFFF)
                    text |= CRectangulo(x, y, x + 1, y + 1);
        ASSERT_TRUE(text) << path;
        // The text was measured from the note's own corner. Adding the note's position turns it
        // into screen coordinates, which the picture's box uses too.
        text = text + dialog.note.rect.TopLeft();
        // The screen with the picture, and the frame alone.
        CPxlDrawContext whole, frame;
        for (CPxlDrawContext* ctx : {&whole, &frame}) {
            ASSERT_TRUE(ctx->Create(800, 600, PxlGetDepth(), 0, kNoColorKey));
            ctx->FillRect(CColor(0, 0, 0));
        }
        dialog.PaintWindow(whole);
        // The qualified call runs the base class's painting alone. What differs between the two
        // contexts is then what the dialog adds on top.
        dialog.CManagerScreen::PaintWindow(frame);
        if (seen.size() == 1)
            shots::Keep(whole, "991-match-day");
        CRectangulo picture;
        // Only rows 250 to 459 are compared, so what the dialog paints above or below that band
        // does not stretch the picture's box.
        for (int y = 250; y < 460; ++y)
            for (int x = 0; x < 800; ++x)
                if ((whole.GetPixel(x, y) & 0xFFFFFF) != (frame.GetPixel(x, y) & 0xFFFFFF))
                    picture |= CRectangulo(x, y, x + 1, y + 1);
        ASSERT_TRUE(picture) << path << ": no picture";
        // The intersection of the two boxes has to be empty, and an empty rectangle tests as
        // false.
        EXPECT_FALSE(picture & text) << path << ": picture to x " << picture.right << ", text from x " << text.left;
        EXPECT_GT(picture.right - picture.left, 200) << path;
        // Its right edge is the picture's own frame column.
        const CRectangulo frameBox(picture.right - 1, picture.top, picture.right, picture.bottom);
        CPxlSurface* drawn = dialog.Image(0);
        const int middle = (picture.top + picture.bottom) / 2;
        // The screen row is turned into the picture's own row by subtracting the top of the box.
        // If the note covered the right edge, this pixel would differ from the picture's last
        // column.
        EXPECT_EQ(whole.GetPixel(frameBox.left, middle) & 0xFFFFFF,
                  drawn->GetPixel(drawn->Width() - 1, middle - picture.top) & 0xFFFFFF)
            << path;
        // Closed before the next round makes a dialog for another competition.
        dialog.Close();
    }
    EXPECT_GE(seen.size(), 5u);
    gCurrentCompetition = savedCompetition;
    gCurrentCompetitionId = savedId;
}

} // namespace
