// The Valdoria Trophy's and the Inter Club Cup's round screens inside a
// framed results screen (920) as a career of the sample world plays them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "manager/competitions/europe_special/InterClubCup.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "manager/screens/competitions/cups/CupCareerFixture.h"
#include "manager/screens/competitions/cups/InterClubScreen.h"
#include "manager/screens/competitions/cups/ValdoriaTrophyScreen.h"
#include "manager/screens/competitions/widgets/Bracket.h"
#include "support/BadgeShots.h"

namespace {

// Adds to the cup fixture a common career start and a walk along the round arrows. Both tests go
// through one career in order, making a new screen at each stage they look at.
class EuropeanCupScreens : public CupCareerFixture {
protected:
    // The function is void because gtest's ASSERT macros leave through a plain return.
    void StartCareer() { ASSERT_TRUE(run.Start(7, kSpanishClub, [] { optFullLeagues = 1; })); }

    // Steps left (or right) until the arrow is disabled; the captions met.
    static std::vector<std::string> Walk(CCupRoundScreen& s, bool left)
    {
        std::vector<std::string> met;
        // The arrow is asked before each click, so a walk that begins at its end returns an empty
        // list. The limit of 10 ends the walk even if an arrow never becomes disabled.
        for (int i = 0; i < 10 && (left ? Left(s) : Right(s)); ++i) {
            left ? ClickLeft(s) : ClickRight(s);
            // The caption is read after the click, so the round the walk starts from is not in the
            // list: from the 4th round leftwards it holds three captions.
            met.push_back(Caption(s));
        }
        return met;
    }
    using Captions = std::vector<std::string>;
};

// Follows the cup from before its start through the first round, the fourth round and the
// semi-finals to the finished final. The steps depend on this order, as the career only runs
// forward.
TEST_F(EuropeanCupScreens, TheValdoriaTrophyRoundByRound)
{
    StartCareer();
    auto* cup = dynamic_cast<CValdoriaTrophy*>(gRegistry->Find(5000));
    ASSERT_NE(cup, nullptr);
    // Not having started is a stage value of its own here, apart from 0, which is already the
    // first round.
    ASSERT_EQ(cup->GetStage(), kTrophyNotStarted);
    {
        std::unique_ptr<CValdoriaTrophyScreen> screen(ShowScreen<CValdoriaTrophyScreen>(5000));
        EXPECT_FALSE(screen->IsAvailable(0, cup));
    }

    // Stages count from 0 in this cup, so stage 0 shows the 1st round and stage 3 the 4th.
    ASSERT_TRUE(RunUntil([&] { return cup->GetStage() == 0; }));
    {
        std::unique_ptr<CValdoriaTrophyScreen> screen(ShowScreen<CValdoriaTrophyScreen>(5000));
        EXPECT_TRUE(screen->IsAvailable(0, cup));
        EXPECT_EQ(Caption(*screen), "1st Round");
        EXPECT_FALSE(Left(*screen));
        EXPECT_FALSE(Right(*screen));
        EXPECT_EQ(screen->dialog->rect, CRectangulo(55, 105, 589, 124));
        EXPECT_EQ(screen->dialog->emblem.rect.left, 45);
        // 24 of the 48 ties at a time, the rest behind the scroll bar.
        ASSERT_TRUE(screen->tieList->Created());
        EXPECT_EQ(screen->tieList->tieCount, 48);
        EXPECT_EQ(screen->tieList->visibleRows, 24);
        ASSERT_TRUE(screen->tieList->scrollBar.Created());
        // Rows are matched with the cup's own records by home club, so the check holds for
        // whatever draw the career made.
        EXPECT_EQ(screen->tieList->rows[0].firstRecord.homeTeam, cup->stageMatches[0].items[0].homeTeam);
        const uint32_t top = PresentChecksum();
        // Position 48 lies past the last useful one. With 48 ties and 24 rows the list can start
        // at tie 24 at the latest, so row 23 then shows tie 24 + 23 = 47.
        screen->tieList->scrollBar.SetPos(48);
        // The handler is called by hand, as it would be for a scroll by the user, so that the rows
        // are filled for the new position.
        screen->tieList->OnScroll(screen->tieList->scrollBar);
        EXPECT_EQ(screen->tieList->rows[23].firstRecord.homeTeam, cup->stageMatches[0].items[47].homeTeam);
        // The records in the rows are not enough; the picture has to follow them too.
        EXPECT_NE(PresentChecksum(), top);
    }

    ASSERT_TRUE(RunUntil([&] { return cup->GetStage() == 3; }));
    {
        std::unique_ptr<CValdoriaTrophyScreen> screen(ShowScreen<CValdoriaTrophyScreen>(5000));
        // Three more rounds have been drawn by now, and the screen opens on the latest one.
        EXPECT_EQ(Caption(*screen), "4th Round");
        EXPECT_TRUE(Left(*screen));
        EXPECT_FALSE(Right(*screen));
        EXPECT_TRUE(screen->bracket->Created());
        // A cell's badges, each drawn through its shadow, in their colours.
        PresentChecksum();
        shots::Keep(CPxlWindow::screenBack, "920-valdoria-trophy-bracket");
        const CBracketCell& cell = screen->bracket->cells[0];
        // The badges are dereferenced below, so a missing one has to end the test here.
        ASSERT_NE(cell.homeBadge, nullptr);
        ASSERT_NE(cell.awayBadge, nullptr);
        // The badge is looked for in the back buffer, so it depends on the repaint just above,
        // with nothing else drawn in between.
        EXPECT_GT(shots::BadgeShown(CPxlWindow::screenBack, cell.AbsRect(), *cell.homeBadge), 0.7);
        EXPECT_GT(shots::BadgeShown(CPxlWindow::screenBack, cell.AbsRect(), *cell.awayBadge), 0.7);
        // Walking all the way back and then forward again must meet the same rounds in reverse,
        // ending where it began.
        EXPECT_EQ(Walk(*screen, true), (Captions{"3rd Round", "2nd Round", "1st Round"}));
        EXPECT_FALSE(screen->bracket->Created());
        EXPECT_EQ(Walk(*screen, false), (Captions{"2nd Round", "3rd Round", "4th Round"}));
        EXPECT_FALSE(Right(*screen));
        // The second round's 24 ties fill the list without a scroll bar.
        ClickLeft(*screen);
        // Two clicks lead from the 4th round to the 2nd, the first one by way of the 3rd.
        ClickLeft(*screen);
        EXPECT_EQ(screen->tieList->visibleRows, 24);
        // The number of ties equals the number of visible rows, 24, so there is nothing left to
        // scroll to.
        EXPECT_EQ(screen->tieList->tieCount, 24);
        EXPECT_FALSE(screen->tieList->scrollBar.Created());
    }

    // The semi-finals: the finalists once all four legs are played.
    ASSERT_TRUE(RunUntil([&] { return cup->GetStage() == 5 && cup->stageMatches[5].items[0].played; }));
    // Each call makes a new screen and lets it go, so the same checks can run at two moments of
    // the career. The two finalists' names come back joined in one string, where either of them
    // would show.
    const auto shownFinalists = [&] {
        std::unique_ptr<CValdoriaTrophyScreen> screen(ShowScreen<CValdoriaTrophyScreen>(5000));
        EXPECT_EQ(Caption(*screen), "Semifinals");
        EXPECT_STREQ(screen->finalistBoxes[0].caption.GetText(), "FINALIST 1");
        // The box has the Copa del Rey's size, 207 by 121, but stands three rows lower, at 271
        // instead of 268.
        EXPECT_EQ(screen->semiFinalBoxes[3].rect, CRectangulo(247, 271, 454, 392));
        return std::string(screen->finalistBoxes[0].teamName.GetText()) + screen->finalistBoxes[1].teamName.GetText();
    };
    // Only the first of the four leg records is known to be played here; the finalists must not be
    // named on the strength of that.
    EXPECT_EQ(shownFinalists(), "");
    // Record 3 is the last of the four semi-final legs, so the career stops as soon as that one
    // has a result.
    ASSERT_TRUE(RunUntil([&] { return cup->stageMatches[5].items[3].played; }));
    EXPECT_NE(shownFinalists(), "");

    ASSERT_TRUE(RunUntil([&] { return cup->GetStage() == kTrophyFinished; }));
    {
        std::unique_ptr<CValdoriaTrophyScreen> screen(ShowScreen<CValdoriaTrophyScreen>(5000));
        EXPECT_EQ(Caption(*screen), "Final");
        EXPECT_TRUE(Left(*screen));
        EXPECT_FALSE(Right(*screen));
        // The expected name is taken from the cup's champion, so the test does not depend on which
        // club wins.
        EXPECT_STREQ(screen->winnerBox.teamName.GetText(), gTeamTable.FindById(cup->GetChampion())->name);
        EXPECT_TRUE(screen->trophyWindow.Created());
        EXPECT_TRUE(screen->matchBox.Created());
        ClickLeft(*screen);
        // Stepping off the final has to take the trophy window down with it.
        EXPECT_FALSE(screen->trophyWindow.Created());
        EXPECT_TRUE(Right(*screen));
        ClickLeft(*screen);
        EXPECT_EQ(Caption(*screen), "Qtr. Finals");
        // Two steps back from the final, the quarter-finals use the four-box view and not the
        // bracket.
        for (CCupTieResultsView* box : screen->tieBoxes)
            EXPECT_TRUE(box->Created());
    }
}

// Follows the cup from its first played round to its three finals. On the way it changes records
// in the live cup to reach cases the career does not offer, and puts each one back before going
// on.
TEST_F(EuropeanCupScreens, TheInterClubCupFromItsSecondRoundToItsFinals)
{
    StartCareer();
    auto* cup = dynamic_cast<CInterClubCup*>(gRegistry->Find(5001));
    ASSERT_NE(cup, nullptr);
    // The cup may already be under way when the career starts, so this part runs only while it is
    // still waiting.
    if (cup->GetStage() == kInterClubNotStarted) {
        std::unique_ptr<CInterClubScreen> screen(ShowScreen<CInterClubScreen>(5001));
        EXPECT_FALSE(screen->IsAvailable(0, cup));
    }
    // The first season starts at round 1: nothing lies behind it.
    ASSERT_TRUE(RunUntil([&] { return cup->GetStage() == 1; }));
    // A zero in the first entry of stage 0 marks a season without that round; the disabled left
    // arrow below rests on it.
    ASSERT_EQ(cup->stageTeams[0].items[0], 0);
    {
        std::unique_ptr<CInterClubScreen> screen(ShowScreen<CInterClubScreen>(5001));
        EXPECT_TRUE(screen->IsAvailable(0, cup));
        EXPECT_EQ(Caption(*screen), "1st Round");
        EXPECT_FALSE(Left(*screen));
        EXPECT_FALSE(Right(*screen));
        // The strip stands 20 rows higher than in the Valdoria Trophy's views, 85 instead of 105.
        EXPECT_EQ(screen->dialog->rect, CRectangulo(55, 85, 589, 104));
        EXPECT_EQ(screen->tieList->tieCount, 16);
        EXPECT_FALSE(screen->tieList->scrollBar.Created());
        // Rounds 0 and 1 share one caption, as do 4 and 6. Both 5 and -1 give the remaining text,
        // so numbers outside the played rounds still get a caption.
        const struct {
            int32_t round;
            const char* caption;
        } captions[] = {{0, "1st Round"}, {1, "1st Round"}, {2, "2nd Round"}, {3, "3rd Round"},
                        {4, "Final"},     {6, "Final"},     {5, "1/32 FINALS"}, {-1, "1/32 FINALS"}};
        for (const auto& c : captions) {
            // The round is set directly, because the arrows could not reach numbers such as -1 or
            // 6.
            screen->dialog->SetRound(c.round);
            EXPECT_EQ(Caption(*screen), c.caption) << c.round;
        }
    }
    // With a first round, round 1's left arrow leads to it.
    cup->stageTeams[0].items[0] = ClubId(3);
    {
        // A new screen is needed to see the club just entered, as the arrows were set for the
        // earlier state.
        std::unique_ptr<CInterClubScreen> screen(ShowScreen<CInterClubScreen>(5001));
        EXPECT_TRUE(Left(*screen));
        EXPECT_EQ(Walk(*screen, true), (Captions{"1st Round"}));
        // Both rounds have the same caption, so only the round number proves that the click moved
        // the view from 1 to 0.
        EXPECT_EQ(screen->dialog->shownRound, 0);
        // The list is filled anew for the step: round 0 has 20 ties where round 1 has 16.
        EXPECT_EQ(screen->tieList->tieCount, 20);
        EXPECT_TRUE(Right(*screen));
    }
    // The entry goes back to zero before the career runs on, so that the cup continues as the
    // season left it.
    cup->stageTeams[0].items[0] = 0;

    // The finals before their second legs: the left column and the captions alone.
    const CLista<CMatchRecord>& finals = cup->stageMatches[4];
    // The list is held by reference, so the condition sees each day's results as they come in.
    ASSERT_TRUE(RunUntil([&] { return cup->GetStage() == 4 && finals.items[0].played; }));
    // Records 0 to 2 are the first legs and 3 to 5 the second legs. This makes sure that the run
    // stopped between the two.
    ASSERT_FALSE(finals.items[3].played);
    {
        std::unique_ptr<CInterClubScreen> screen(ShowScreen<CInterClubScreen>(5001));
        EXPECT_EQ(Caption(*screen), "Final");
        EXPECT_EQ(screen->dialog->rect, CRectangulo(55, 85, 589, 104));
        EXPECT_STREQ(screen->columnCaptions[2].GetText(), "FINALS 2");
        for (int k = 0; k < 3; ++k) {
            // Final k uses box k for its first leg and box 3 + k for its second, so final 0 is
            // made of boxes 0 and 3.
            EXPECT_TRUE(screen->finalTies[k].Created()) << k;
            EXPECT_FALSE(screen->finalTies[3 + k].Created()) << k;
            EXPECT_STREQ(screen->qualifiers[k].caption.GetText(), ("QUALIFIER " + std::to_string(k + 1)).c_str());
            EXPECT_STREQ(screen->qualifiers[k].teamName.GetText(), "");
        }
        // The third box of the left column, 207 wide and 121 high.
        EXPECT_EQ(screen->finalTies[2].rect, CRectangulo(26, 316, 233, 437));
        EXPECT_EQ(screen->qualifiers[2].rect.left, 122);
    }

    ASSERT_TRUE(RunUntil([&] { return cup->GetStage() == kInterClubFinished; }));
    {
        std::unique_ptr<CInterClubScreen> screen(ShowScreen<CInterClubScreen>(5001));
        EXPECT_EQ(Caption(*screen), "Final");
        EXPECT_TRUE(Left(*screen));
        EXPECT_FALSE(Right(*screen));
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(screen->finalTies[3 + k].Created()) << k;
            // The winners are read from the cup in the order of the finals, so a name shown beside
            // the wrong final fails here.
            EXPECT_STREQ(screen->qualifiers[k].teamName.GetText(), gTeamTable.FindById(cup->finalWinners[k])->name)
                << k;
        }
        // The second leg stands on the same rows as its first leg, 316 to 437, and 222 further
        // right (248 - 26).
        EXPECT_EQ(screen->finalTies[5].rect, CRectangulo(248, 316, 455, 437));
        // Back to the semi-finals: the finals' widgets go before the bracket comes.
        ClickLeft(*screen);
        EXPECT_EQ(Caption(*screen), "3rd Round");
        EXPECT_FALSE(screen->columnCaptions[0].Created());
        // The loop covers all the leg boxes, both columns, since the finished cup had opened the
        // right one too.
        for (CCupTieLabels& box : screen->finalTies)
            EXPECT_FALSE(box.Created());
        for (CFinalistBox& box : screen->qualifiers)
            EXPECT_FALSE(box.Created());
        // The last of the six cells is open, so the bracket was built in the same click that
        // closed the finals.
        EXPECT_TRUE(screen->SixTies().sixCells[5].Created());
        EXPECT_EQ(screen->dialog->rect, CRectangulo(55, 85, 589, 104));
    }
    // A second leg won by its away side names that side.
    CMatchRecord& second = cup->stageMatches[4].items[3];
    // A copy of the real result, kept because the record is changed in place in the cup.
    const CMatchRecord kept = second;
    second.homeGoals = 0;
    second.awayGoals = 9;
    // Confirms what the check below rests on: 0 to 9 counts as a win for side 2, the away side.
    ASSERT_EQ(second.GetWinner(), 2);
    {
        std::unique_ptr<CInterClubScreen> screen(ShowScreen<CInterClubScreen>(5001));
        // The expected name comes from the changed leg, while the cup's finalWinners is left as it
        // was.
        EXPECT_STREQ(screen->qualifiers[0].teamName.GetText(), gTeamTable.FindById(second.awayTeam)->name);
    }
    // The season's own result is put back once the screen is gone.
    second = kept;
}

} // namespace
