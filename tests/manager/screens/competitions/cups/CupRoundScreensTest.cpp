// The cup round screens inside a framed results screen (920) over a career
// of the sample world: the Copa del Rey round by round as its season goes,
// and the English cup and the League Trophy at the season's end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "manager/competitions/england_italy/EnglishCup.h"
#include "manager/competitions/england_italy/EnglishLeagueTrophy.h"
#include "manager/competitions/spain_france_germany/spain/CopaDelRey.h"
#include "manager/database/GameConfig.h"
#include "manager/screens/competitions/cups/CopaDelReyScreen.h"
#include "manager/screens/competitions/cups/CupCareerFixture.h"
#include "manager/screens/competitions/cups/EnglishCupScreens.h"

namespace {

using CupRoundScreens = CupCareerFixture;

// Before the draw: not available, and shown anyway nothing but the strip.
// On the quarter-finals and the semi-finals the arrows step back through
// what the cup has reached, each step closing exactly the old view.
TEST_F(CupRoundScreens, TheCopaDelReyRoundByRound)
{
    // A failed start ends the test here, because the steps below look the cup up in the registry
    // and run this career's days.
    ASSERT_TRUE(run.Start(7, kSpanishClub, [] { optFullLeagues = 1; }));
    // The cast gives null both for an unknown id and for a competition of another type. The
    // pointer is kept for the whole test, so the RunUntil conditions below watch this one object
    // change stage.
    auto* copa = dynamic_cast<CCopaDelRey*>(gRegistry->Find(3000));
    ASSERT_NE(copa, nullptr);
    ASSERT_EQ(copa->GetStage(), 0u);
    {
        // ShowScreen hands back a bare pointer that the test owns. The block ends the screen's
        // life before the career runs on, and the next block makes a new one that reads the cup as
        // it then stands.
        std::unique_ptr<CCopaDelReyScreen> screen(ShowScreen<CCopaDelReyScreen>(3000));
        ASSERT_TRUE(screen);
        // ShowScreen reports a failure when Show returns false, so the screen has been shown by
        // now although it calls itself unavailable.
        EXPECT_FALSE(screen->IsAvailable(0, copa));
        EXPECT_EQ(Caption(*screen), "");
        EXPECT_FALSE(Left(*screen));
        EXPECT_FALSE(Right(*screen));
        // The list and header objects exist as soon as the screen does; Created() tells whether
        // their windows are open.
        EXPECT_FALSE(screen->tieList->Created());
        EXPECT_FALSE(screen->roundHeader.Created());
        // The strip is 534 wide and 19 high here (575 - 41 and 107 - 88). Further down it has the
        // same size but stands elsewhere.
        EXPECT_EQ(screen->dialog->rect, CRectangulo(41, 88, 575, 107));
    }

    // The condition is tested before each day is run, so a stage already reached costs no day.
    // After 400 days without it RunUntil gives false and the test stops.
    ASSERT_TRUE(RunUntil([&] { return copa->GetStage() == 1; }));
    {
        std::unique_ptr<CCopaDelReyScreen> screen(ShowScreen<CCopaDelReyScreen>(3000));
        EXPECT_TRUE(screen->IsAvailable(0, copa));
        EXPECT_EQ(Caption(*screen), "1st Round");
        EXPECT_FALSE(Left(*screen));
        EXPECT_FALSE(Right(*screen));
        EXPECT_EQ(screen->roundHeader.rect, CRectangulo(8, 150, 480, 169));
        ASSERT_TRUE(screen->tieList->Created());
        // The stage counts from 1 and the rounds array from 0, so stage 1 is rounds[0]. Two match
        // records belong to each tie, hence the halved size.
        EXPECT_EQ(screen->tieList->tieCount, static_cast<int>(copa->rounds[0].matches.size() / 2));
        EXPECT_EQ(screen->dialog->rect, CRectangulo(41, 88, 575, 107));
        // A click on the disabled left arrow changes nothing.
        const uint32_t before = PresentChecksum();
        // ClickLeft calls the strip's handler directly and so passes by the button. The handler
        // itself has to refuse the step when the arrow is disabled.
        ClickLeft(*screen);
        EXPECT_EQ(Caption(*screen), "1st Round");
        // The checksum takes every second pixel of every second row, after a full repaint, so a
        // changed round would show up in it.
        EXPECT_EQ(PresentChecksum(), before);
        // SetRound(1) twice disables once: one enable brings the arrow back.
        screen->dialog->SetRound(1);
        screen->dialog->prevArrow.Enable(true, false);
        EXPECT_TRUE(Left(*screen));
    }

    // Days go on in the same career; the stages between 1 and 5 pass without a screen being shown.
    ASSERT_TRUE(RunUntil([&] { return copa->GetStage() == 5; }));
    {
        std::unique_ptr<CCopaDelReyScreen> screen(ShowScreen<CCopaDelReyScreen>(3000));
        EXPECT_EQ(Caption(*screen), "Qtr. Finals");
        EXPECT_TRUE(Left(*screen));
        EXPECT_FALSE(Right(*screen));
        for (CCupTieResultsView* box : screen->tieBoxes)
            EXPECT_TRUE(box->Created());
        // The last of the boxes is 458 wide and 72 high.
        EXPECT_EQ(screen->tieBoxes[3]->rect, CRectangulo(24, 420, 482, 492));
        ClickLeft(*screen);
        EXPECT_EQ(Caption(*screen), "4th Round");
        EXPECT_TRUE(Right(*screen));
        // The quarter-final boxes must be closed by the step, or they would lie over the bracket.
        for (CCupTieResultsView* box : screen->tieBoxes)
            EXPECT_FALSE(box->Created());
        // The strip keeps its size of 534 by 19 but stands 14 further right and 17 lower than in
        // the first round's own view.
        EXPECT_EQ(screen->dialog->rect, CRectangulo(55, 105, 589, 124));
        // The emblem starts 10 before the strip's left edge (55 - 45) and 14 above its top (105 -
        // 91).
        EXPECT_EQ(screen->dialog->emblem.rect.left, 45);
        EXPECT_EQ(screen->dialog->emblem.rect.top, 91);
        // Bracket and tie list paint differently; one view shown twice paints the same.
        const uint32_t bracket = PresentChecksum();
        // This second reading shows that the checksum is repeatable, which the comparison after
        // the way back relies on.
        EXPECT_EQ(PresentChecksum(), bracket);
        ClickLeft(*screen);
        EXPECT_EQ(Caption(*screen), "3rd Round");
        EXPECT_TRUE(screen->tieList->Created());
        // The strip stays where the bracket had it, although a tie list is shown again; in stage 1
        // the list came with the strip at 41, 88.
        EXPECT_EQ(screen->dialog->rect, CRectangulo(55, 105, 589, 124));
        EXPECT_NE(PresentChecksum(), bracket);
        ClickRight(*screen);
        EXPECT_EQ(Caption(*screen), "4th Round");
        // Coming back gives the same sum as before, so nothing of the tie list is left on the
        // sampled pixels.
        EXPECT_EQ(PresentChecksum(), bracket);
    }

    // The final set up: the semi-finals are all played and the finalists known.
    ASSERT_TRUE(RunUntil([&] { return copa->GetStage() == 7; }));
    {
        std::unique_ptr<CCopaDelReyScreen> screen(ShowScreen<CCopaDelReyScreen>(3000));
        EXPECT_EQ(Caption(*screen), "Final");
        // The final is the latest round reached, so there is nothing to step on to until the cup
        // is finished.
        EXPECT_FALSE(Right(*screen));
        EXPECT_STREQ(screen->winnerBox.teamName.GetText(), "");
        ClickLeft(*screen);
        EXPECT_EQ(Caption(*screen), "Semifinals");
        for (CCupTieLabels& box : screen->semiFinalBoxes)
            EXPECT_TRUE(box.Created());
        // Each side is the difference of two edges: 207 wide and 121 high.
        EXPECT_EQ(screen->semiFinalBoxes[3].rect, CRectangulo(247, 268, 454, 389));
        EXPECT_STREQ(screen->semiFinalBoxes[2].caption.GetText(), "2ND LEG");
        EXPECT_STRNE(screen->semiFinalBoxes[0].homeGoals.GetText(), "");
        EXPECT_STRNE(screen->finalistBoxes[0].teamName.GetText(), "");
        ClickLeft(*screen);
        // Semi-final boxes and finalist boxes are two separate sets, and one step back has to
        // close both before the quarter-final view stands alone.
        for (CCupTieLabels& box : screen->semiFinalBoxes)
            EXPECT_FALSE(box.Created());
        for (CFinalistBox& box : screen->finalistBoxes)
            EXPECT_FALSE(box.Created());
        EXPECT_TRUE(screen->tieBoxes[0]->Created());
        ClickLeft(*screen);
        EXPECT_EQ(screen->roundHeader.rect, CRectangulo(6, 140, 494, 159));
        // The bracket starts at row 157 while the header above it ends at 159, so the two overlap
        // by two rows.
        EXPECT_EQ(screen->bracket->rect, CRectangulo(6, 157, 494, 414));
    }

    ASSERT_TRUE(RunUntil([&] { return copa->GetStage() == kCopaFinished; }));
    {
        std::unique_ptr<CCopaDelReyScreen> screen(ShowScreen<CCopaDelReyScreen>(3000));
        EXPECT_EQ(Caption(*screen), "Final");
        EXPECT_TRUE(Left(*screen));
        // Only the finished cup keeps the right arrow enabled on its final; at stage 7 the same
        // view had it disabled.
        EXPECT_TRUE(Right(*screen));
        EXPECT_TRUE(screen->matchBox.Created());
        EXPECT_STRNE(screen->winnerBox.teamName.GetText(), "");
        EXPECT_TRUE(screen->trophyWindow.Created());
        // Opening of modes is switched on for this one click and off again straight after it, so
        // the later clicks run without it.
        CPxlWindow::EnableOpenModes(true);
        ClickRight(*screen);
        CPxlWindow::EnableOpenModes(false);
        EXPECT_FALSE(Right(*screen));
        EXPECT_EQ(Caption(*screen), "Final");
        // The right arrow on the finished final leads out of the rounds: it opens a mode on the
        // main window, while the caption stays on the final.
        EXPECT_EQ(CPxlMainWindow::pMainWnd->OpenMode(), 4);
        ClickLeft(*screen);
        // One click is enough to reach the semi-finals, so the extra click to the right did not
        // count as a round past the final.
        EXPECT_EQ(Caption(*screen), "Semifinals");
        EXPECT_FALSE(screen->winnerBox.Created());
        EXPECT_FALSE(screen->trophyWindow.Created());
        EXPECT_STRNE(screen->finalistBoxes[0].teamName.GetText(), "");
    }
}

// At the season's end both English cups open on their final; the left
// arrow walks back to the first round. Each tie list stands on its board
// clear of the board's edge, the League Trophy's two-legged ones from row 157
// too.
TEST_F(CupRoundScreens, TheEnglishCupsAtTheSeasonsEnd)
{
    ASSERT_TRUE(run.Start(7, kSpanishClub, [] { optFullLeagues = 1; }));
    auto* cup = dynamic_cast<CEnglishCup*>(gRegistry->Find(kEnglishCupId));
    auto* trophy = dynamic_cast<CEnglishLeagueTrophy*>(gRegistry->Find(kEnglishLeagueTrophyId));
    // Both pointers are checked at once, since the condition that runs the season reads both cups.
    ASSERT_TRUE(cup && trophy);
    {
        std::unique_ptr<CEnglishCupRoundScreen> screen(ShowScreen<CEnglishCupRoundScreen>(kEnglishCupId));
        EXPECT_FALSE(screen->IsAvailable(0, cup));
        // Shown before its cup has begun, this screen has a caption of its own, unlike the Copa
        // del Rey's.
        EXPECT_EQ(Caption(*screen), "ERROR");
        // The competition is an argument of IsAvailable, so one screen object can be asked about
        // either cup.
        EXPECT_FALSE(screen->IsAvailable(0, trophy));
    }
    // One run of the career serves both cups: it goes on until the later of the two is decided.
    ASSERT_TRUE(RunUntil([&] {
        return cup->currentRound == kEnglishCupSettled && trophy->currentRound == kLeagueTrophyDecided;
    }));
    for (uint32_t id : {kEnglishCupId, kEnglishLeagueTrophyId}) {
        // The id is added to the failures inside the loop, which otherwise would not tell the cups
        // apart.
        SCOPED_TRACE(id);
        std::unique_ptr<CEnglishCupRoundScreen> screen(ShowScreen<CEnglishCupRoundScreen>(id));
        EXPECT_TRUE(screen->IsAvailable(0, gRegistry->Find(id)));
        EXPECT_EQ(Caption(*screen), "Final");
        EXPECT_FALSE(Right(*screen));
        EXPECT_TRUE(Left(*screen));
        EXPECT_TRUE(screen->trophyWindow.Created());
        EXPECT_STRNE(screen->winnerBox.teamName.GetText(), "");
        // Rounds count from 0, so the final is round 7 of eight in the English cup and round 6 of
        // seven in the League Trophy.
        const int final = id == kEnglishCupId ? 7 : 6;
        // The loop makes one click for each round below the final: from 7 it runs 6 down to 0,
        // seven clicks.
        for (int round = final - 1; round >= 0; --round) {
            ClickLeft(*screen);
            EXPECT_TRUE(Right(*screen)) << round;
            // Rounds with a view other than the tie list are passed over, as there is no list to
            // measure.
            if (screen->tieList->Created()) {
                const CRectangulo& list = screen->tieList->rect;
                if (id == kEnglishLeagueTrophyId && round <= 1) {
                    EXPECT_EQ(list.TopLeft(), CPunto(6, 157)) << round;
                    // Called for its repaint alone, with the sum dropped: the shot is taken from
                    // the back buffer, which has to hold this round first.
                    PresentChecksum();
                    shots::Keep(CPxlWindow::screenBack, "920-league-trophy-round-" + std::to_string(round + 1));
                }
                // LightUnder gives -1 when there is no background picture, so comparing with 0
                // also catches a check that could not look at anything.
                EXPECT_EQ(LightUnder(list), 0) << id << " round " << round;
            }
            if (round == final - 1) {
                // The second pair of semi-final boxes, 2 and 3, holds replays in the one cup and
                // second legs in the other.
                const char* second = id == kEnglishCupId ? "REPLAY" : "2ND LEG";
                EXPECT_STREQ(screen->semiFinalBoxes[2].caption.GetText(), second);
                EXPECT_STREQ(screen->semiFinalBoxes[3].caption.GetText(), second);
                EXPECT_STRNE(screen->finalistBoxes[1].teamName.GetText(), "");
            }
        }
        EXPECT_EQ(Caption(*screen), "1st Round");
        EXPECT_FALSE(Left(*screen));
        EXPECT_TRUE(screen->tieList->Created());
        EXPECT_EQ(screen->dialog->rect, CRectangulo(55, 105, 589, 124));
        // A further click at the first round must leave the view alone, as the arrow is disabled
        // there.
        ClickLeft(*screen);
        EXPECT_EQ(Caption(*screen), "1st Round");
    }

    // A final without a replay shows its match box; a replayed one the two
    // match boxes, the replay's ground "X" for venue 0.
    const int final = 7;
    ASSERT_EQ(cup->replays[final].count, 1);
    // A reference into the live cup, so the changes below reach the next screen made from it.
    CMatchRecord& replay = cup->replays[final].items[0];
    {
        std::unique_ptr<CEnglishCupRoundScreen> screen(ShowScreen<CEnglishCupRoundScreen>(kEnglishCupId));
        // Exactly one of the two layouts is expected, whichever way this season's final went.
        EXPECT_EQ(screen->matchBox.Created(), !NamesBothClubs(replay));
        EXPECT_EQ(screen->finalBoxes[0].Created(), NamesBothClubs(replay));
    }
    // The record is copied before it is changed, so that it can be put back at the end.
    const CMatchRecord kept = replay;
    // The first match's clubs with their sides swapped make this a replayed final, whatever the
    // season produced.
    replay.homeTeam = cup->firstMatches[final].items[0].awayTeam;
    replay.awayTeam = cup->firstMatches[final].items[0].homeTeam;
    replay.venue = 0;
    {
        std::unique_ptr<CEnglishCupRoundScreen> screen(ShowScreen<CEnglishCupRoundScreen>(kEnglishCupId));
        EXPECT_FALSE(screen->matchBox.Created());
        EXPECT_STREQ(screen->finalBoxes[0].caption.GetText(), "Final");
        EXPECT_STREQ(screen->finalBoxes[1].caption.GetText(), "REPLAY");
        EXPECT_STREQ(screen->finalBoxes[1].venue.GetText(), "");
        // At 207 by 121 the box has the size of the Copa del Rey's semi-final boxes.
        EXPECT_EQ(screen->finalBoxes[1].rect, CRectangulo(303, 293, 510, 414));
    }
    // The season's own record goes back into the cup once the screen that read the changed one is
    // gone.
    replay = kept;
}

} // namespace
