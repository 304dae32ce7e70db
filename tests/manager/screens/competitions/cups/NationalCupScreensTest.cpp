// The French and German cups and the German League Cup round by round
// inside a framed results screen (920) over a career of the sample world.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/spain_france_germany/france_germany/GermanLeagueCup.h"
#include "manager/competitions/spain_france_germany/france_germany/NationalCup.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/cups/CupCareerFixture.h"
#include "manager/screens/competitions/cups/NationalCupScreens.h"

namespace {

using NationalCups = CupCareerFixture;

// What differs between the two cups' views.
struct CupCase {
    // Key of the cup in gRegistry, also used to open its screen and to label failures.
    uint32_t id;
    const char* title;
    CRectangulo strip; // while a round is on view
    // Header and list of the first round, the view that the walk back from the final ends on.
    CRectangulo firstHeader;
    CRectangulo firstList;
    const char* semiCaptions[2];
    // With one semi-final still open: true if the played one shows its goals all the same, false
    // if both boxes stay blank until both are played.
    bool goalsPerSemiFinal;
};

// The order matters: the first test takes entry 1 as the German cup.
const CupCase kCups[] = {
    {kFrenchCupId, "FRENCH CUP", CRectangulo(55, 105, 589, 124), CRectangulo(0, 150, 472, 169),
     CRectangulo(6, 169, 478, 426), {"RESULT", "RESULT"}, false},
    {kGermanCupId, "GERMAN CUP", CRectangulo(65, 105, 599, 124), CRectangulo(0, 140, 472, 169),
     CRectangulo(6, 157, 478, 414), {"SEMIFINAL 1", "SEMIFINAL 2"}, true},
};

// Gives null for an id that is missing or belongs to another kind of cup. The callers use the
// result unchecked, so it is only for the two ids in kCups.
CNationalCup* CupOf(uint32_t id) { return dynamic_cast<CNationalCup*>(gRegistry->Find(id)); }

// Before the first draw the cups are not available; shown anyway the strip
// says "ERROR" where Show puts it, builds no view and its arrows only set
// the opening effect. At the first round both arrows are off; at the
// quarter-finals they browse back to the first round and forth again.
TEST_F(NationalCups, FromNothingDrawnToTheGermanQuarterFinals)
{
    ASSERT_TRUE(run.Start(7, kSpanishClub, [] { optFullLeagues = 1; }));
    for (const CupCase& c : kCups) {
        // Adds the cup's id to failure messages, as both cups run through the same checks.
        SCOPED_TRACE(c.id);
        CNationalCup* cup = CupOf(c.id);
        ASSERT_EQ(cup->stage, CNationalCup::kNothingDrawn);
        std::unique_ptr<CNationalCupScreen> screen(ShowScreen<CNationalCupScreen>(c.id));
        ASSERT_TRUE(screen);
        EXPECT_FALSE(screen->IsAvailable(0, cup));
        EXPECT_STREQ(screen->dialog->title.GetText(), c.title);
        EXPECT_EQ(Caption(*screen), "ERROR");
        // Without a round the strip stays 11 px lower than the 105 it takes once a round is on
        // view.
        EXPECT_EQ(screen->dialog->rect, CRectangulo(65, 116, 599, 135));
        const CPictureWindow& emblem = screen->dialog->emblem;
        EXPECT_EQ(emblem.picture.Width(), 48);
        // The emblem, 48 px wide, is centred on the point (39, 80), so its corner is at (15, 56).
        EXPECT_EQ(emblem.rect.left, 39 - 24);
        EXPECT_EQ(emblem.rect.top, 80 - 24);
        // Switched on only around the two clicks, so that the opening effect they choose can be
        // read from the main window, and off again for the rest of the test.
        CPxlWindow::EnableOpenModes(true);
        ClickLeft(*screen);
        ClickRight(*screen);
        CPxlWindow::EnableOpenModes(false);
        EXPECT_EQ(CPxlMainWindow::pMainWnd->OpenMode(), 4);
        EXPECT_EQ(Caption(*screen), "ERROR");
        // Neither click has moved the view, so both arrows stay on and no list, header or strip
        // position changes.
        EXPECT_TRUE(Left(*screen));
        EXPECT_TRUE(Right(*screen));
        EXPECT_FALSE(screen->tieList->Created());
        EXPECT_FALSE(screen->roundHeader.Created());
        EXPECT_EQ(screen->dialog->rect, CRectangulo(65, 116, 599, 135));
    }

    const CupCase& german = kCups[1];
    CNationalCup* cup = CupOf(german.id);
    // Stage 1 means that the first round is drawn: the cup becomes available, with nothing to
    // browse to on either side.
    ASSERT_TRUE(RunUntil([&] { return cup->stage == 1; }));
    {
        std::unique_ptr<CNationalCupScreen> screen(ShowScreen<CNationalCupScreen>(german.id));
        EXPECT_TRUE(screen->IsAvailable(0, cup));
        EXPECT_EQ(Caption(*screen), "1st Round");
        EXPECT_FALSE(Left(*screen));
        EXPECT_FALSE(Right(*screen));
        ASSERT_TRUE(screen->tieList->Created());
        EXPECT_EQ(screen->tieList->tieCount, 16);
        EXPECT_EQ(screen->tieList->rect, german.firstList);
        EXPECT_EQ(screen->roundHeader.rect, german.firstHeader);
        EXPECT_EQ(screen->dialog->rect, german.strip);
        // With a round on view the emblem hangs on the strip: 65 - 10 = 55 and 105 - 14 = 91 for
        // the German cup.
        EXPECT_EQ(screen->dialog->emblem.rect.left, german.strip.left - 10);
        EXPECT_EQ(screen->dialog->emblem.rect.top, german.strip.top - 14);
    }

    ASSERT_TRUE(RunUntil([&] { return cup->stage == 3; }));
    // This screen stays open to the end of the test, which is possible because the career does not
    // run on after it.
    std::unique_ptr<CNationalCupScreen> screen(ShowScreen<CNationalCupScreen>(german.id));
    EXPECT_EQ(Caption(*screen), "Qtr. Finals");
    EXPECT_TRUE(Left(*screen));
    EXPECT_FALSE(Right(*screen));
    // Listed one by one because the gaps are uneven: 86, 87 and 88 px.
    const int tops[4] = {159, 245, 332, 420};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(screen->tieBoxes[i]->Created());
        EXPECT_EQ(screen->tieBoxes[i]->rect, CRectangulo(24, tops[i], 482, tops[i] + 72));
        EXPECT_TRUE(screen->tieBoxes[i]->singleForm);
        EXPECT_EQ(screen->tieBoxes[i]->firstRecord.homeTeam, cup->rounds[3].matches.items[i].homeTeam);
    }
    // The picture to return to; after the trip to the first round and back it must be exactly the
    // same.
    const uint32_t quarters = PresentChecksum();
    ClickLeft(*screen);
    EXPECT_EQ(Caption(*screen), "2nd Round");
    EXPECT_TRUE(Right(*screen));
    // Each round has its own windows: the four boxes go when the second round's bracket comes, and
    // the bracket goes when the first round's list comes.
    for (CCupTieResultsView* box : screen->tieBoxes)
        EXPECT_FALSE(box->Created());
    EXPECT_TRUE(screen->bracket->Created());
    EXPECT_EQ(screen->roundHeader.rect, CRectangulo(6, 140, 494, 159));
    EXPECT_STREQ(screen->roundHeader.columns[0].GetText(), "RES");
    EXPECT_NE(PresentChecksum(), quarters);
    ClickLeft(*screen);
    EXPECT_EQ(Caption(*screen), "1st Round");
    EXPECT_FALSE(screen->bracket->Created());
    EXPECT_FALSE(Left(*screen));
    // One press too many at the first round. It must not be counted: otherwise the two presses to
    // the right below would end at the second round instead of the quarter-finals.
    ClickLeft(*screen);
    EXPECT_EQ(Caption(*screen), "1st Round");
    EXPECT_FALSE(Left(*screen));
    ClickRight(*screen);
    ClickRight(*screen);
    EXPECT_EQ(Caption(*screen), "Qtr. Finals");
    EXPECT_FALSE(Right(*screen));
    EXPECT_EQ(PresentChecksum(), quarters);
}

// Both cups after their finals: the final with the champion, then back
// through the semi-finals and the quarter-finals, whose records are set to
// the cases that matter and put back.
TEST_F(NationalCups, BothCupsAfterTheirFinals)
{
    // The cups' records are edited further down, which works because the career stands still after
    // the single RunUntil of this test.
    ASSERT_TRUE(run.Start(7, kSpanishClub, [] { optFullLeagues = 1; }));
    ASSERT_TRUE(RunUntil([] {
        return CupOf(kFrenchCupId)->stage == CNationalCup::kFinalPlayed &&
               CupOf(kGermanCupId)->stage == CNationalCup::kFinalPlayed;
    }));
    for (const CupCase& c : kCups) {
        SCOPED_TRACE(c.id);
        CNationalCup* cup = CupOf(c.id);
        {
            std::unique_ptr<CNationalCupScreen> screen(ShowScreen<CNationalCupScreen>(c.id));
            EXPECT_EQ(Caption(*screen), "Final");
            EXPECT_TRUE(Left(*screen));
            EXPECT_FALSE(Right(*screen));
            EXPECT_EQ(screen->winnerBox.rect.left, 12);
            EXPECT_EQ(screen->winnerBox.rect.top, 424);
            EXPECT_NE(cup->champion, 0);
            EXPECT_EQ(screen->winnerBox.teamName.GetText(), NameOf(cup->champion));
            // The caption depends on the record of the final, the only match of round 5.
            EXPECT_STREQ(screen->winnerBox.caption.GetText(),
                         cup->rounds[5].matches.items[0].shootoutTaken ? "WINNER (on penalties)" : "WINNER");
            EXPECT_EQ(screen->trophyWindow.rect, CRectangulo(151, 333, 226, 434));
            EXPECT_TRUE(screen->matchBox.Created());
            EXPECT_EQ(screen->dialog->rect, c.strip);
            // Four steps back from the final. The loop ends on the first round, which the checks
            // after it rely on.
            for (const char* round : {"Semifinals", "Qtr. Finals", "2nd Round", "1st Round"}) {
                ClickLeft(*screen);
                EXPECT_EQ(Caption(*screen), round);
                EXPECT_TRUE(Right(*screen));
            }
            EXPECT_FALSE(screen->winnerBox.Created());
            EXPECT_FALSE(screen->trophyWindow.Created());
            EXPECT_EQ(screen->roundHeader.rect, c.firstHeader);
            EXPECT_EQ(screen->tieList->rect, c.firstList);
        }

        // The semi-finals, then with only the second played.
        CMatchRecord* semis = cup->rounds[4].matches.items;
        // The clubs of the final, in the cup's own list; the swap below changes the cup itself.
        CLista<uint16_t>& finalists = cup->rounds[5].teams;
        // Builds a new screen on each call, so every change made to the records before it is taken
        // in. The screen opens on the final, one step after the semi-finals.
        auto showSemis = [&] {
            std::unique_ptr<CNationalCupScreen> screen(ShowScreen<CNationalCupScreen>(c.id));
            ClickLeft(*screen);
            EXPECT_EQ(Caption(*screen), "Semifinals");
            return screen;
        };
        // GetWinner returns 1 for the home club; anything else is taken as the away club.
        auto winnerOf = [](const CMatchRecord& m) { return m.GetWinner() == 1 ? m.homeTeam : m.awayTeam; };
        // The finalists list in either order: box 1 names semi-final 1's winner.
        for (int order = 0; order < 2; ++order) {
            // Two passes swap twice, so both orders are tried and the list ends as it began.
            std::swap(finalists.items[0], finalists.items[1]);
            auto screen = showSemis();
            for (int k = 0; k < 2; ++k) {
                const CCupTieLabels& box = screen->semiFinalBoxes[k];
                EXPECT_EQ(box.rect, CRectangulo(k ? 252 : 20, 174, k ? 459 : 227, 295));
                EXPECT_STREQ(box.caption.GetText(), c.semiCaptions[k]);
                EXPECT_EQ(std::string(box.homeGoals.GetText()), std::to_string(semis[k].homeGoals));
                const CFinalistBox& finalist = screen->finalistBoxes[k];
                EXPECT_EQ(finalist.rect, CRectangulo(103, k ? 429 : 340, 354, k ? 495 : 406));
                EXPECT_STREQ(finalist.caption.GetText(), k ? "FINALIST 2" : "FINALIST 1");
                // The name comes from the semi-final of the same number, not from the place in the
                // list of finalists.
                EXPECT_EQ(finalist.teamName.GetText(), NameOf(winnerOf(semis[k])));
                EXPECT_TRUE(finalist.badge.Created());
            }
        }
        // The final's list still holds both clubs, yet one open semi-final is enough to blank both
        // finalist boxes.
        semis[0].played = false;
        {
            auto screen = showSemis();
            EXPECT_STREQ(screen->semiFinalBoxes[0].homeGoals.GetText(), "");
            // The second semi-final is still played: the German cup shows its goals, the French
            // one hides them until both are played.
            EXPECT_EQ(std::string(screen->semiFinalBoxes[1].homeGoals.GetText()),
                      c.goalsPerSemiFinal ? std::to_string(semis[1].homeGoals) : "");
            for (const CFinalistBox& finalist : screen->finalistBoxes) {
                EXPECT_STREQ(finalist.teamName.GetText(), "");
                EXPECT_FALSE(finalist.badge.Created());
            }
        }
        // Put back before the quarter-finals are tried, so that each case changes one record
        // alone.
        semis[0].played = true;

        // Quarter-finals with one unplayed: the pairings alone.
        CMatchRecord* quarters = cup->rounds[3].matches.items;
        quarters[2].played = false;
        {
            std::unique_ptr<CNationalCupScreen> screen(ShowScreen<CNationalCupScreen>(c.id));
            ClickLeft(*screen);
            ClickLeft(*screen);
            EXPECT_EQ(Caption(*screen), "Qtr. Finals");
            for (int i = 0; i < 4; ++i) {
                // Three of the four records are still played in the cup, but no box may show a
                // result: the boxes hold records of their own with the played flag off and the
                // clubs kept.
                EXPECT_FALSE(screen->tieBoxes[i]->firstRecord.played);
                EXPECT_EQ(screen->tieBoxes[i]->firstRecord.awayTeam, quarters[i].awayTeam);
            }
        }
        quarters[2].played = true;
        {
            // A new screen after the record is put back: all four boxes have their results again.
            std::unique_ptr<CNationalCupScreen> screen(ShowScreen<CNationalCupScreen>(c.id));
            ClickLeft(*screen);
            ClickLeft(*screen);
            for (CCupTieResultsView* box : screen->tieBoxes)
                EXPECT_TRUE(box->firstRecord.played);
        }
    }
}

// The League Cup in July: not set up, its first round, its semi-finals and
// its final as the stage moves on.
TEST_F(NationalCups, TheLeagueCupRoundByRound)
{
    ASSERT_TRUE(run.Start(7, kSpanishClub, [] { optFullLeagues = 1; }));
    // A class of its own, with its own stages and screen, hence the separate cast and the null
    // check below.
    auto* cup = dynamic_cast<CGermanLeagueCup*>(gRegistry->Find(kGermanLeagueCupId));
    ASSERT_NE(cup, nullptr);
    ASSERT_EQ(cup->stage, CGermanLeagueCup::kNotSetUp);
    {
        std::unique_ptr<CLeagueCupScreen> screen(ShowScreen<CLeagueCupScreen>(kGermanLeagueCupId));
        EXPECT_FALSE(screen->IsAvailable(0, cup));
        EXPECT_STREQ(screen->dialog->title.GetText(), "League Cup");
        EXPECT_EQ(Caption(*screen), "ERROR");
        EXPECT_TRUE(Left(*screen));
        EXPECT_TRUE(Right(*screen));
        // As with the national cups, a press without a round on view sets the opening effect and
        // moves nothing.
        CPxlWindow::EnableOpenModes(true);
        ClickRight(*screen);
        CPxlWindow::EnableOpenModes(false);
        EXPECT_EQ(CPxlMainWindow::pMainWnd->OpenMode(), 4);
        EXPECT_EQ(Caption(*screen), "ERROR");
        EXPECT_TRUE(Right(*screen));
        for (const CCupTieLabels& box : screen->semiFinalBoxes)
            EXPECT_FALSE(box.Created());
        EXPECT_EQ(screen->dialog->rect, CRectangulo(65, 116, 599, 135));
    }

    ASSERT_TRUE(RunUntil([&] { return cup->stage == CGermanLeagueCup::kFirstRoundReady; }));
    // Points into the cup's first round and is still read after the cup has moved on to its
    // semi-finals.
    CMatchRecord* first = cup->rounds[0].matches.items;
    // Checks the two boxes below the first round's matches. The captions must always be there, the
    // names only if named is true; the winner is worked out in either case and dropped when no
    // name is expected.
    auto expectRunnersUp = [&](const CLeagueCupScreen& screen, bool named) {
        for (int k = 0; k < 2; ++k) {
            const CFinalistBox& box = screen.finalistBoxes[k];
            EXPECT_STREQ(box.caption.GetText(), k ? "RUNNER-UP 2" : "RUNNER-UP 1");
            const uint16_t through = first[k].GetWinner() == 1 ? first[k].homeTeam : first[k].awayTeam;
            EXPECT_EQ(box.teamName.GetText(), named ? NameOf(through) : "");
        }
    };
    {
        std::unique_ptr<CLeagueCupScreen> screen(ShowScreen<CLeagueCupScreen>(kGermanLeagueCupId));
        EXPECT_EQ(Caption(*screen), "1st Round");
        EXPECT_FALSE(Left(*screen));
        EXPECT_FALSE(Right(*screen));
        EXPECT_EQ(screen->dialog->rect, CRectangulo(65, 105, 599, 124));
        // The first round uses the same boxes as the semi-finals and the same captions; the strip
        // and the "RUNNER-UP" boxes tell the two views apart.
        EXPECT_STREQ(screen->semiFinalBoxes[0].caption.GetText(), "SEMIFINAL 1");
        EXPECT_STREQ(screen->semiFinalBoxes[1].caption.GetText(), "SEMIFINAL 2");
        EXPECT_EQ(screen->semiFinalBoxes[1].homeName.GetText(), NameOf(first[1].homeTeam));
        // The stage does not tell whether the matches have been played yet, so the expectation is
        // taken from the records. Names need both results.
        expectRunnersUp(*screen, first[0].played && first[1].played);
    }
    // Saved because the flag may be either at this point; setting it to true afterwards could
    // invent a result.
    const bool kept = first[1].played;
    first[1].played = false;
    {
        std::unique_ptr<CLeagueCupScreen> screen(ShowScreen<CLeagueCupScreen>(kGermanLeagueCupId));
        // One open match hides both names, even if the other is decided. The goals go match by
        // match: the first box still shows its own.
        expectRunnersUp(*screen, false);
        EXPECT_EQ(std::string(screen->semiFinalBoxes[0].homeGoals.GetText()),
                  first[0].played ? std::to_string(first[0].homeGoals) : "");
        EXPECT_STREQ(screen->semiFinalBoxes[1].homeGoals.GetText(), "");
    }
    // Put back before the career runs on to the semi-finals.
    first[1].played = kept;

    ASSERT_TRUE(RunUntil([&] { return cup->stage == CGermanLeagueCup::kSemiFinalsReady; }));
    {
        std::unique_ptr<CLeagueCupScreen> screen(ShowScreen<CLeagueCupScreen>(kGermanLeagueCupId));
        EXPECT_EQ(Caption(*screen), "Semifinals");
        EXPECT_TRUE(Left(*screen));
        EXPECT_FALSE(Right(*screen));
        // The same two boxes now carry the finalists, with no names while the semi-finals are
        // open.
        EXPECT_STREQ(screen->finalistBoxes[0].caption.GetText(), "FINALIST 1");
        EXPECT_STREQ(screen->finalistBoxes[0].teamName.GetText(), "");
        ClickLeft(*screen);
        EXPECT_EQ(Caption(*screen), "1st Round");
        EXPECT_TRUE(Right(*screen));
        // The semi-finals are set up, so both first-round matches are decided and both names must
        // show.
        expectRunnersUp(*screen, true);
        // Already at the first round; the press must leave the left arrow off.
        ClickLeft(*screen);
        EXPECT_FALSE(Left(*screen));
    }

    ASSERT_TRUE(RunUntil([&] { return cup->stage == CGermanLeagueCup::kFinished; }));
    {
        std::unique_ptr<CLeagueCupScreen> screen(ShowScreen<CLeagueCupScreen>(kGermanLeagueCupId));
        EXPECT_EQ(Caption(*screen), "Final");
        EXPECT_FALSE(Right(*screen));
        // The winner's box stands 10 px further right than in the national cups; the trophy has
        // the same place.
        EXPECT_EQ(screen->winnerBox.rect.left, 22);
        EXPECT_EQ(screen->winnerBox.teamName.GetText(), NameOf(cup->champion));
        EXPECT_EQ(screen->trophyWindow.rect, CRectangulo(151, 333, 226, 434));
        EXPECT_TRUE(screen->matchBox.Created());
        ClickLeft(*screen);
        EXPECT_EQ(Caption(*screen), "Semifinals");
        // The winner's box belongs to the final alone and must be gone one step back.
        EXPECT_FALSE(screen->winnerBox.Created());
        const CMatchRecord* semis = cup->rounds[1].matches.items;
        for (int k = 0; k < 2; ++k) {
            // Round 1 of this cup is its semi-finals; finalist box k must name the winner of
            // semi-final k.
            const uint16_t winner = semis[k].GetWinner() == 1 ? semis[k].homeTeam : semis[k].awayTeam;
            EXPECT_EQ(screen->finalistBoxes[k].teamName.GetText(), NameOf(winner));
        }
    }
}

} // namespace
