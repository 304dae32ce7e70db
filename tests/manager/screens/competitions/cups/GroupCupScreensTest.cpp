// The group-stage cups inside a framed results screen (920) over a career
// of the sample world: the Valdoria Cup and the Italian cup followed through
// their season, their group views stepped through matchdays and halves.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "manager/competitions/england_italy/ItalianCup.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/database/GameConfig.h"
#include "manager/screens/competitions/cups/CupCareerFixture.h"
#include "manager/screens/competitions/cups/ItalianCupScreen.h"
#include "manager/screens/competitions/cups/ValdoriaCupScreen.h"
#include "support/BadgeShots.h"

namespace {

using GroupCupScreens = CupCareerFixture;

// Matchdays from 1 on in which every group of the list has played both
// matches (records 12g + 2(m - 1) and the next).
int Complete(const CLista<CMatchRecord>& records, int groups)
{
    // Matchdays run in the outer loop so that one lagging group holds the count back for all of
    // them. With eight groups, group H (g = 7) has its matchday 3 in records 84 + 4 = 88 and 89;
    // if 88 is the first unplayed one met, the result is 2. The list must hold 12 records a group,
    // as its count is not looked at.
    for (int m = 1; m <= 6; ++m)
        for (int g = 0; g < groups; ++g)
            for (int i = 0; i < 2; ++i)
                if (!records.items[12 * g + 2 * (m - 1) + i].played)
                    return m - 1;
    // No gap found, so all six matchdays are complete; an unplayed match on matchday 1 gives 0.
    return 6;
}

// Returned as a std::string so that EXPECT_EQ compares the characters and not two addresses.
std::string MatchdayCaption(const CGroupCupScreen& s) { return s.Strip()->matchdayCaption.GetText(); }

// A set drops the order of the rows, so a table can be compared with its group whichever way it is
// sorted.
std::set<uint16_t> Clubs(const CGroupTablePanel& table)
{
    std::set<uint16_t> clubs;
    for (int r = 0; r < table.rowCount; ++r)
        clubs.insert(table.rows[static_cast<size_t>(r)].entry.team);
    return clubs;
}

// The cup's side of the same comparison. It goes by the list's own count, so a group with more or
// fewer clubs than the table has rows makes the sets differ. Groups count from 0, group A being 0.
std::set<uint16_t> Clubs(const CCupGroups& groups, int g)
{
    std::set<uint16_t> clubs;
    const CLista<CGroupEntry>& list = groups.Groups().items[g];
    for (int i = 0; i < list.count; ++i)
        clubs.insert(list.items[i].Team());
    return clubs;
}

// The pixels of a window's box that the screen shows black, the group
// headers' ground.
int BlackPixelsIn(const CRectangulo& box)
{
    // Reads screenBack, so the screen has to be presented before the call. Right and bottom edges
    // are left out, and an empty box gives 0.
    int black = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            black += shots::Rgb(CPxlWindow::screenBack, x, y) == 0;
    return black;
}

// One career runs through the whole test, so the blocks depend on their order: each picks up the
// cup where the previous RunUntil left it. Every block builds its own screen and destroys it at
// the closing brace, before the career moves on, so no screen outlives the stage it was opened at.
TEST_F(GroupCupScreens, TheValdoriaCupThroughItsSeason)
{
    ASSERT_TRUE(run.Start(7, kSpanishClub, [] { optFullLeagues = 1; }));
    // The cast gives null if 5002 is missing or registered as another class; the assert below
    // stops the test before the pointer is used.
    auto* cup = dynamic_cast<CValdoriaCup*>(gRegistry->Find(5002));
    ASSERT_NE(cup, nullptr);
    ASSERT_EQ(cup->GetStage(), kValdoriaNotStarted);
    {
        std::unique_ptr<CValdoriaCupScreen> screen(ShowScreen<CValdoriaCupScreen>(5002));
        EXPECT_FALSE(screen->IsAvailable(0, cup));
    }

    ASSERT_TRUE(RunUntil([&] { return cup->GetStage() == 0; }));
    {
        std::unique_ptr<CValdoriaCupScreen> screen(ShowScreen<CValdoriaCupScreen>(5002));
        EXPECT_TRUE(screen->IsAvailable(0, cup));
        // Stage 0 has nothing before it and nothing drawn after it, so both round arrows are off.
        EXPECT_EQ(Caption(*screen), "1st Round");
        EXPECT_FALSE(Left(*screen));
        EXPECT_FALSE(Right(*screen));
        ASSERT_TRUE(screen->tieList->Created());
        EXPECT_EQ(screen->tieList->tieCount, 14);
        EXPECT_EQ(screen->roundHeader.rect, CRectangulo(0, 150, 472, 169));
        // A knockout round has no matchdays to step through, so the matchday buttons are not
        // created, while the round arrows are.
        EXPECT_FALSE(screen->Strip()->prevMatchday.Created());
        EXPECT_EQ(screen->Strip()->prevArrow.CtlId(), 6233u);
    }

    // The first group stage drawn, nothing played: the draw's order, zeros,
    // the first club's badge.
    ASSERT_TRUE(RunUntil([&] { return cup->GetStage() == 2; }));
    // A reference into the cup's own list, so the RunUntil condition further down sees new results
    // through it without fetching the list again.
    const CLista<CMatchRecord>& records = cup->stageMatches[2];
    ASSERT_EQ(Complete(records, 8), 0);
    {
        std::unique_ptr<CValdoriaCupScreen> screen(ShowScreen<CValdoriaCupScreen>(5002));
        EXPECT_EQ(Caption(*screen), "Grp.Stage");
        // With no matchday complete the strip still opens on the first one, the lower end, where
        // the button back is disabled.
        EXPECT_EQ(MatchdayCaption(*screen), "Round 1");
        EXPECT_FALSE(screen->Strip()->prevMatchday.Enabled());
        // With no points to sort by, the rows must keep the order of the group's list.
        const CLista<CGroupEntry>& first = cup->firstGroups.Groups().items[0];
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(screen->groupTables[0].rows[static_cast<size_t>(r)].entry.team, first.items[r].Team());
            EXPECT_EQ(screen->groupTables[0].rows[static_cast<size_t>(r)].entry.played, 0);
        }
        EXPECT_TRUE(screen->groupTables[0].leaderBadge.Created());
        // Each leader's badge, shaded, stands whole above its table's black
        // header, 4 px left of the table.
        PresentChecksum();
        // The present just before is called for its effect alone, its checksum dropped: the
        // picture kept here and the pixel checks below read screenBack.
        shots::Keep(CPxlWindow::screenBack, "920-valdoria-cup-groups");
        for (int k = 0; k < 4; ++k) {
            const CRectangulo badge = screen->groupTables[k].leaderBadge.AbsRect();
            const CRectangulo header = screen->groupTables[k].header.AbsRect();
            EXPECT_EQ(badge.left, header.left - 4) << k;
            // The badge's box ends where the header begins. As BlackPixelsIn leaves the bottom row
            // out, a single black pixel inside the box would mean that the header's ground had
            // reached into the badge.
            EXPECT_EQ(badge.bottom, header.top) << k;
            EXPECT_EQ(BlackPixelsIn(badge), 0) << k;
        }
        // Shaded, a badge shows in its own colours, its shadow beside it: the
        // first leader's, and the first match line's.
        EXPECT_GT(shots::BadgeShown(CPxlWindow::screenBack, screen->groupTables[0].leaderBadge.AbsRect(),
                                    *gTeamTable.FindById(first.items[0].Team())->GetNanoBadge()),
                  0.7);
        const CGroupMatchLine& line = screen->matchLines[0];
        // An assert, because the id is looked up next and the result dereferenced.
        ASSERT_NE(line.homeTeam, 0);
        EXPECT_GT(shots::BadgeShown(CPxlWindow::screenBack, line.homeBadge.AbsRect(),
                                    *gTeamTable.FindById(line.homeTeam)->GetTinyBadge()),
                  0.7);
        EXPECT_GT(shots::BadgeShown(CPxlWindow::screenBack, line.awayBadge.AbsRect(),
                                    *gTeamTable.FindById(line.awayTeam)->GetTinyBadge()),
                  0.7);
    }

    ASSERT_TRUE(RunUntil([&] { return Complete(records, 8) == 3; }));
    // Three complete matchdays must still fall within the first group stage, or the checks below
    // would look at another view.
    ASSERT_EQ(cup->GetStage(), 2u);
    {
        std::unique_ptr<CValdoriaCupScreen> screen(ShowScreen<CValdoriaCupScreen>(5002));
        CGroupCupDialog& strip = *screen->Strip();
        EXPECT_EQ(Caption(*screen), "Grp.Stage");
        // The strip opens on the last complete matchday: Round 3 after three, and Round 1 when
        // there is none.
        EXPECT_EQ(MatchdayCaption(*screen), "Round 3");
        EXPECT_EQ(strip.nextArrow.rect, CRectangulo(330, 0, 350, 20));
        EXPECT_TRUE(Left(*screen));
        // The second group stage is not drawn yet, so there is nothing to browse forward to.
        EXPECT_FALSE(Right(*screen));
        // Matchday 5 chosen: its fixtures, the tables after matchday 3.
        strip.nextMatchday.Clicked();
        strip.nextMatchday.Clicked();
        EXPECT_EQ(MatchdayCaption(*screen), "Round 5");
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 2; ++i) {
                // The same place as in Complete, written another way: matchday 5 has m - 1 = 4,
                // and (6k + 4) * 2 + i equals 12k + 8 + i. Group C's second match (k = 2, i = 1)
                // is record 33.
                const CMatchRecord& fixture = records.items[(6 * k + 4) * 2 + i];
                EXPECT_EQ(screen->matchLines[2 * k + i].homeTeam, fixture.homeTeam) << k << i;
                EXPECT_EQ(screen->matchLines[2 * k + i].awayTeam, fixture.awayTeam) << k << i;
            }
        // A table never counts past the last complete matchday: with matchday 5 on view and 3
        // complete, each club has played 3.
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(screen->groupTables[2].rows[static_cast<size_t>(r)].entry.played, 3);
        strip.nextMatchday.Clicked();
        EXPECT_EQ(MatchdayCaption(*screen), "Round 6");
        EXPECT_FALSE(strip.nextMatchday.Enabled());
        // Five presses lead from Round 6 to Round 1; the sixth must leave it there.
        for (int n = 0; n < 6; ++n)
            strip.prevMatchday.Clicked();
        EXPECT_EQ(MatchdayCaption(*screen), "Round 1");
        EXPECT_FALSE(strip.prevMatchday.Enabled());
        EXPECT_TRUE(strip.nextMatchday.Enabled());
        // Going back cuts the tables as well: at Round 1 each club shows one match, though three
        // are complete. The count follows the smaller of the matchday on view and the last
        // complete one.
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(screen->groupTables[1].rows[static_cast<size_t>(r)].entry.played, 1);

        // The switch: groups E to H, their letters lit; again A to D.
        CPxlFontInfo* lit = screen->letters[0].font;
        // The picture of groups A to D. It has to change with the switch and come back exactly
        // after the second press, which shows that the other half leaves nothing behind.
        const uint32_t firstHalf = PresentChecksum();
        screen->switchButton.Clicked();
        for (int k = 0; k < 4; ++k) {
            // The same four tables serve both halves; the header holds the group's number in the
            // whole cup, so table 0 shows group 4, which is E.
            EXPECT_EQ(screen->groupTables[k].header.group, 4 + k);
            EXPECT_EQ(Clubs(screen->groupTables[k]), Clubs(cup->firstGroups, 4 + k)) << k;
        }
        // Fonts are compared by pointer: E must take the very font that A had while lit. The
        // colours follow the half as well, white for the letters on view and grey for the others,
        // checked on F and B.
        EXPECT_EQ(screen->letters[4].font, lit);
        EXPECT_NE(screen->letters[0].font, lit);
        EXPECT_EQ(screen->letters[5].colorFG, CColor(255, 255, 255));
        EXPECT_EQ(screen->letters[1].colorFG, CColor(179, 179, 179));
        // Switching halves keeps the matchday that was chosen.
        EXPECT_EQ(MatchdayCaption(*screen), "Round 1");
        EXPECT_NE(PresentChecksum(), firstHalf);
        screen->switchButton.Clicked();
        EXPECT_EQ(screen->groupTables[0].header.group, 0);
        EXPECT_EQ(Clubs(screen->groupTables[0]), Clubs(cup->firstGroups, 0));
        EXPECT_EQ(PresentChecksum(), firstHalf);

        // Away and back: A to D, and the next press shows E to H.
        screen->switchButton.Clicked();
        strip.prevArrow.Clicked();
        EXPECT_EQ(Caption(*screen), "2nd Round");
        // Leaving the group stage takes its tables and matchday buttons down and empties the
        // matchday caption.
        EXPECT_FALSE(screen->groupTables[0].frame.Created());
        EXPECT_FALSE(strip.prevMatchday.Created());
        EXPECT_STREQ(strip.matchdayCaption.GetText(), "");
        strip.nextArrow.Clicked();
        // Coming back starts the view afresh: the last complete matchday instead of the Round 1
        // chosen before, and A to D although E to H were on view.
        EXPECT_EQ(MatchdayCaption(*screen), "Round 3");
        EXPECT_EQ(screen->groupTables[0].header.group, 0);
        EXPECT_EQ(screen->letters[0].colorFG, CColor(255, 255, 255));
        // Shows that the half itself was reset and not just the tables; had E to H been
        // remembered, this press would lead to A to D.
        screen->switchButton.Clicked();
        EXPECT_EQ(screen->groupTables[0].header.group, 4);
    }

    // The second group stage: four groups, no switch.
    ASSERT_TRUE(RunUntil([&] { return cup->GetStage() == 3; }));
    {
        std::unique_ptr<CValdoriaCupScreen> screen(ShowScreen<CValdoriaCupScreen>(5002));
        EXPECT_EQ(Caption(*screen), "2nd Grp.Stg.");
        // Four groups fill the four tables, so there is no other half to switch to.
        EXPECT_FALSE(screen->switchButton.Created());
        EXPECT_EQ(screen->groupSwitch.rect, CRectangulo(0, 0, 90, 150));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Clubs(screen->groupTables[k]), Clubs(cup->secondGroups, k));
        // Group D's table and the last match line stand clear of the bottom bar.
        EXPECT_LT(BarShareAtFoot(CRectangulo(63, 489, 303, 554)), 0.1);
        EXPECT_LT(BarShareAtFoot(CRectangulo(328, 527, 471, 573)), 0.1);
        // One step back is the first group stage, by now complete: it opens on Round 6 and brings
        // the switch back.
        ClickLeft(*screen);
        EXPECT_EQ(MatchdayCaption(*screen), "Round 6");
        EXPECT_TRUE(screen->switchButton.Created());
    }

    ASSERT_TRUE(RunUntil([&] { return cup->GetStage() == kValdoriaFinished; }));
    {
        std::unique_ptr<CValdoriaCupScreen> screen(ShowScreen<CValdoriaCupScreen>(5002));
        EXPECT_EQ(Caption(*screen), "Final");
        EXPECT_FALSE(Right(*screen));
        EXPECT_STRNE(screen->winnerBox.teamName.GetText(), "");
        ExpectTrophyAboveTheWinnerBox(*screen, "920-valdoria-cup-final");
        // The winner's box stands clear of the bottom bar.
        EXPECT_LT(BarShareAtFoot(CRectangulo(22, 424, 335, 574)), 0.1);
        ClickLeft(*screen);
        EXPECT_EQ(Caption(*screen), "Semifinals");
        EXPECT_STRNE(screen->finalistBoxes[1].teamName.GetText(), "");
        EXPECT_EQ(screen->semiFinalBoxes[3].rect, CRectangulo(247, 271, 454, 392));
        // The way from the semi-finals to the first round leads back through both group stages, so
        // their views are built and taken down once more.
        for (int n = 0; n < 5; ++n)
            ClickLeft(*screen);
        EXPECT_EQ(Caption(*screen), "1st Round");
        EXPECT_FALSE(Left(*screen));
        EXPECT_TRUE(Right(*screen));
    }
}

// This cup begins with its groups: their view carries the caption "1/8 Final" and lies to the left
// of the knockout "1st Round". As in the test above, one career runs on from block to block.
TEST_F(GroupCupScreens, TheItalianCupThroughItsSeason)
{
    ASSERT_TRUE(run.Start(7, kSpanishClub, [] { optFullLeagues = 1; }));
    auto* cup = dynamic_cast<CItalianCup*>(gRegistry->Find(kItalianCupId));
    ASSERT_NE(cup, nullptr);
    {
        std::unique_ptr<CItalianCupScreen> screen(ShowScreen<CItalianCupScreen>(kItalianCupId));
        EXPECT_FALSE(screen->IsAvailable(0, cup));
    }
    // The first matchday's morning: the day's first pass draws the groups,
    // nothing is played yet.
    ASSERT_TRUE(RunUntil([&] { return gCurrentDate == cup->groupDates[0]; }));
    // The run has stopped before the cup acted on this day, so its pass is called by hand; the
    // asserts below make sure that it drew the groups and left matchday 1 open.
    ASSERT_TRUE(cup->PlayDay(&gCurrentDate, true));
    ASSERT_EQ(cup->GetLastDrawnRound(), 0);
    const CLista<CMatchRecord>& records = cup->firstLegs[0];
    ASSERT_EQ(Complete(records, 8), 0);
    {
        std::unique_ptr<CItalianCupScreen> screen(ShowScreen<CItalianCupScreen>(kItalianCupId));
        EXPECT_EQ(Caption(*screen), "1/8 Final");
        EXPECT_EQ(MatchdayCaption(*screen), "Round 1");
        EXPECT_FALSE(screen->Strip()->prevMatchday.Enabled());
        for (int k = 0; k < 4; ++k) {
            const CLista<CGroupEntry>& list = cup->groups.Groups().items[k];
            for (int r = 0; r < 4; ++r) {
                EXPECT_EQ(screen->groupTables[k].rows[static_cast<size_t>(r)].entry.team, list.items[r].Team());
                EXPECT_EQ(screen->groupTables[k].rows[static_cast<size_t>(r)].entry.points, 0);
            }
            EXPECT_EQ(screen->matchLines[2 * k].homeTeam, records.items[12 * k].homeTeam);
        }
    }

    // Seven groups through matchday 3, group H not: the strip opens on
    // matchday 2; matchday 3 shows its records and the tables after 2.
    ASSERT_TRUE(RunUntil([&] { return Complete(records, 8) >= 3; }));
    // The run may stop at 3 or more; exactly 3 is needed so that opening one record of matchday 3
    // brings the count down to 2.
    ASSERT_EQ(Complete(records, 8), 3);
    // Record 88, the first of group H's two matches on matchday 3. The cup's own record is changed
    // in place and must be put back before the career runs on.
    CMatchRecord* groupH = &records.items[12 * 7 + 4];
    groupH->played = 0;
    {
        std::unique_ptr<CItalianCupScreen> screen(ShowScreen<CItalianCupScreen>(kItalianCupId));
        CGroupCupDialog& strip = *screen->Strip();
        EXPECT_EQ(MatchdayCaption(*screen), "Round 2");
        EXPECT_EQ(strip.prevMatchday.CtlId(), 1u);
        EXPECT_EQ(strip.nextMatchday.rect, CRectangulo(485, -2, 508, 21));
        strip.nextMatchday.Clicked();
        EXPECT_EQ(MatchdayCaption(*screen), "Round 3");
        for (int half = 0; half < 2; ++half) {
            for (int k = 0; k < 4; ++k) {
                // The first pass looks at groups 0 to 3, the second at 4 to 7. All eight tables
                // must stop at two matches, also those of the seven groups that have played three.
                const int g = 4 * half + k;
                EXPECT_EQ(screen->matchLines[2 * k].homeTeam, records.items[12 * g + 4].homeTeam) << g;
                EXPECT_EQ(screen->matchLines[2 * k + 1].awayTeam, records.items[12 * g + 5].awayTeam) << g;
                for (int r = 0; r < 4; ++r)
                    EXPECT_EQ(screen->groupTables[k].rows[static_cast<size_t>(r)].entry.played, 2) << g;
            }
            // Pressed at the end of both passes, so A to D are on view again after the loop, as
            // the letter checks below expect.
            screen->switchButton.Clicked();
        }
        EXPECT_EQ(screen->letters[0].colorFG, CColor(255, 255, 255));
        EXPECT_EQ(screen->letters[4].colorFG, CColor(179, 179, 179));
        // Here the colour alone marks the half on view; unlike in the Valdoria Cup, lit and unlit
        // letters share one font.
        EXPECT_EQ(screen->letters[4].font, screen->letters[0].font);
        EXPECT_EQ(screen->letters[7].rect, CRectangulo(29, 387, 52, 409));
    }
    // Put back before the next RunUntil, so that the cup goes on from its real results.
    groupH->played = 1;

    // The second round not yet drawn: the first round, nothing beyond.
    ASSERT_TRUE(RunUntil([&] { return cup->round == 2 && cup->GetLastDrawnRound() == 1; }));
    {
        std::unique_ptr<CItalianCupScreen> screen(ShowScreen<CItalianCupScreen>(kItalianCupId));
        EXPECT_EQ(Caption(*screen), "1st Round");
        // The cup's round is already 2, but browsing ends at the last drawn round, which is 1.
        EXPECT_FALSE(Right(*screen));
        EXPECT_EQ(screen->tieList->tieCount, 8);
        ClickLeft(*screen);
        EXPECT_EQ(Caption(*screen), "1/8 Final");
        EXPECT_EQ(MatchdayCaption(*screen), "Round 6");
        EXPECT_FALSE(screen->Strip()->nextMatchday.Enabled());
        // The final tables lead with the clubs the cup sent through.
        for (int half = 0; half < 2; ++half) {
            // The leader of group g is expected in slot 2g + 1 of the next round's clubs: for half
            // = 1 and k = 2, group 6, that is slot 13.
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(screen->groupTables[k].rows[0].entry.team, cup->roundTeams[1].items[2 * (4 * half + k) + 1])
                    << 4 * half + k;
            screen->switchButton.Clicked();
        }
        ClickRight(*screen);
        EXPECT_EQ(Caption(*screen), "1st Round");
        EXPECT_FALSE(screen->Strip()->prevMatchday.Created());
        EXPECT_FALSE(screen->Strip()->nextMatchday.Created());
        EXPECT_FALSE(screen->groupSwitch.Created());
    }

    // The semi-finals' first legs played: no finalist yet.
    ASSERT_TRUE(RunUntil([&] {
        // The time between the legs: the last first leg is played and the first second leg is not.
        return cup->GetLastDrawnRound() == 4 && cup->firstLegs[4].items[1].played && !cup->secondLegs[4].items[0].played;
    }));
    {
        std::unique_ptr<CItalianCupScreen> screen(ShowScreen<CItalianCupScreen>(kItalianCupId));
        EXPECT_EQ(Caption(*screen), "Semifinals");
        EXPECT_STRNE(screen->semiFinalBoxes[0].homeGoals.GetText(), "");
        // Box 2 belongs to a second leg and stays blank, while box 0 already shows its goals.
        EXPECT_STREQ(screen->semiFinalBoxes[2].homeGoals.GetText(), "");
        EXPECT_STREQ(screen->finalistBoxes[0].caption.GetText(), "FINALIST 1");
        EXPECT_STREQ(screen->finalistBoxes[0].teamName.GetText(), "");
    }

    ASSERT_TRUE(RunUntil([&] { return cup->GetLastDrawnRound() == CItalianCup::kFinished; }));
    {
        std::unique_ptr<CItalianCupScreen> screen(ShowScreen<CItalianCupScreen>(kItalianCupId));
        EXPECT_EQ(Caption(*screen), "Final");
        // Opened on a finished cup, the final still has a step to the right. Taking it keeps the
        // caption and the winner's box and turns the arrow off.
        EXPECT_TRUE(Right(*screen));
        EXPECT_STRNE(screen->winnerBox.teamName.GetText(), "");
        ExpectTrophyAboveTheWinnerBox(*screen, "920-italian-cup-final");
        ClickRight(*screen);
        EXPECT_FALSE(Right(*screen));
        EXPECT_EQ(Caption(*screen), "Final");
        EXPECT_TRUE(screen->winnerBox.Created());
        ClickLeft(*screen);
        EXPECT_EQ(Caption(*screen), "Semifinals");
        EXPECT_STRNE(screen->finalistBoxes[0].teamName.GetText(), "");
        EXPECT_STRNE(screen->finalistBoxes[1].teamName.GetText(), "");
        // Coming from the semi-finals, a single press already reaches the view with the right
        // arrow off.
        ClickRight(*screen);
        EXPECT_FALSE(Right(*screen));
    }
}

} // namespace
