// The European results screen (988) over a headless career of the sample
// world: each country's leagues' last complete matchday and the cup matches
// of the last eight days.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameDate.h"
#include "manager/screens/competitions/SeasonScreensFixture.h"
#include "manager/screens/competitions/season/EuropeanResultsScreen.h"

namespace {

// Runs a headless career and reads back what the European results screen lists for each panel,
// either from the opened screen or straight from PanelRows. The league case sets played flags by
// hand, while the cup case runs days until a tie has been played and then moves the current date
// around it. The career has to be started before a competition is looked up or a screen opened.
// The date is global, so the test that moves it also puts it back.
constexpr uint32_t kPrimera = 1000;

class EuropeanResults : public SeasonScreensFixture<CEuropeanResultsScreen> {};

TEST_F(EuropeanResults, SimplifiedLeaguesGiveNoScreen)
{
    // This start passes no callback to turn full leagues on, and Setup then answers false.
    ASSERT_TRUE(run.Start(7, 301));
    std::unique_ptr<CManagerScreen> screen(FindScreenCreator(988)());
    EXPECT_FALSE(screen->Setup(main, nullptr, 0));
}

TEST_F(EuropeanResults, ALeagueShowsItsLastCompleteMatchdayUnderAnUpperCasedHeading)
{
    StartFull();
    CEuropeanResultsScreen& before = OpenScreen(988);
    // Nothing complete yet: every panel reads "No matches".
    for (const auto& panel : before.panels) {
        ASSERT_EQ(panel.windows.size(), 6u);
        EXPECT_STREQ(panel.windows[0]->text, "No matches");
    }

    CCompetition* primera = gRegistry->Find(kPrimera);
    for (int d = 0; d < 2; ++d) {
        // Only the played flag is set and the goals stay as they were, so a matchday counts as
        // complete by that flag alone. The list holds pointers to the competition's own records,
        // which is why the screen sees the change.
        CLista<CMatchRecord*> list;
        primera->GetMatchdayMatches(0, list, d);
        for (int i = 0; i < list.count; ++i)
            list.items[i]->played = true;
    }
    CEuropeanResultsScreen& s = OpenScreen(988);
    const auto& spain = s.panels[2];
    // One heading and at least ten more lines, well over the six windows of a panel.
    ASSERT_GE(spain.rows.size(), 11u);
    char name[256] = "";
    primera->GetName(name, sizeof name);
    // Matchdays are indexed from 0 but shown from 1, so index 1 reads as 2 in the heading.
    std::string expected = std::string(name) + " - " + primera->GetRoundUnitName(0) + " 2";
    for (char& c : expected)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(spain.rows[0].heading, 1u);
    EXPECT_EQ(std::string(spain.rows[0].text), expected);
    CLista<CMatchRecord*> second;
    primera->GetMatchdayMatches(0, second, 1);
    EXPECT_EQ(spain.rows[1].match, second.items[0]);
    // More lines than rows: the bar scrolls by one line and five a page.
    ASSERT_TRUE(spain.scrollBar.Created());
    EXPECT_EQ(spain.scrollBar.range, static_cast<int32_t>(spain.rows.size()));
    EXPECT_EQ(spain.scrollBar.page, 6);
    EXPECT_EQ(spain.scrollBar.step, 1);
    EXPECT_EQ(spain.scrollBar.pageStep, 5);
    EXPECT_FALSE(s.panels[1].scrollBar.Created());
}

TEST_F(EuropeanResults, ACupMatchIsListedOnceForEightDaysAfterItsDay)
{
    StartFull();
    // The career runs until a national cup has played a match.
    const CCompetitionTypeRecord pattern = {65535, 65535, 65535, 0, 1, 0};
    CLista<uint32_t> cups;
    gRegistry->SelectByType(cups, &pattern);
    ASSERT_GT(cups.count, 0);
    CCompetition* cup = nullptr;
    CMatchRecord* match = nullptr;
    CGameDate day;
    for (int n = 0; n < 200 && !match; ++n) {
        // The day is noted before RunDay, since the matches looked for are those of the day just
        // run.
        day = gCurrentDate;
        run.RunDay();
        // Each loop tests match before going on, so cup and day still belong to the tie once it is
        // found.
        for (int i = 0; i < cups.count && !match; ++i) {
            cup = gRegistry->Find(cups.items[i]);
            const uint16_t country = cup->GetTypeRecord()->country;
            if (country == 0 || country == 65535)
                continue;
            for (int k = 0; k < cup->GetGroupTeamCount(0) && !match; ++k) {
                char round[256];
                CMatchRecord* found = nullptr;
                // A true answer may come with a null record for a tie not drawn yet, so the record
                // is tested before its flag.
                if (cup->FindTeamMatch(&found, &day, cup->GetGroupTeam(0, static_cast<uint32_t>(k)), round,
                                       sizeof round) &&
                    found && found->played)
                    match = found;
            }
        }
    }
    ASSERT_NE(match, nullptr);
    const CGameDate saved = gCurrentDate;
    const auto listed = [&](int daysAfter) {
        gCurrentDate = day;
        gCurrentDate.AddDays(daysAfter);
        const auto rows = CEuropeanResultsScreen::PanelRows({cup->GetId()});
        int times = 0, headings = 0;
        for (const CEuroResultRow& r : rows) {
            times += r.match == match;
            headings += r.heading == 1;
        }
        // No heading may stand when the match is not listed.
        EXPECT_LE(headings, times == 0 ? 0 : 1);
        return times;
    };
    // Both clubs of the tie meet it on each of the days: listed once.
    EXPECT_EQ(listed(0), 0);
    EXPECT_EQ(listed(1), 1);
    EXPECT_EQ(listed(8), 1);
    EXPECT_EQ(listed(9), 0);
    gCurrentDate = saved;
}

} // namespace
