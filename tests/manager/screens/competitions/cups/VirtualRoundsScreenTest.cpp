// The virtual competition's knock-out rounds as the results screen shows
// them: cups of 2 to 32 clubs of the sample world set up and played day by
// day, their strip, views and draws.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "manager/competitions/europe_special/VirtualRounds.h"
#include "manager/screens/competitions/cups/CupCareerFixture.h"
#include "manager/screens/competitions/cups/CupViewParts.h"
#include "manager/screens/competitions/cups/VirtualRoundsScreen.h"
#include "platform/Random.h"
#include "pxlkit/core/PxlException.h"

namespace {

class VirtualRoundsScreens : public CupCareerFixture {
protected:
    void SetUp() override
    {
        CupCareerFixture::SetUp();
        plat::SRand(5);
    }

    // A cup of the first n clubs, one match per tie or two legs.
    std::unique_ptr<CVirtualRounds> NewCup(int n, bool oneLeg)
    {
        std::vector<uint16_t> clubs;
        for (int i = 0; i < n; ++i)
            clubs.push_back(ClubId(static_cast<uint32_t>(i)));
        auto cup = std::make_unique<CVirtualRounds>();
        EXPECT_TRUE(cup->SetTeams(clubs, oneLeg ? 1 : 0));
        EXPECT_TRUE(cup->SwapIn());
        day = CGameDate(1, 1, 1999);
        return cup;
    }
    // Both passes of each day from where the cup stands until the condition
    // holds (false when the cup's calendar ends first).
    template <class Condition> bool PlayUntil(CVirtualRounds& cup, Condition done)
    {
        for (; day < CGameDate(10, 6, 1999); day.NextDay()) {
            if (done())
                return true;
            gCurrentDate = day;
            cup.PlayDay(&day, true);
            cup.PlayDay(&day, false);
        }
        return done();
    }
    std::unique_ptr<CVirtualRoundsScreen> Show(CVirtualRounds& cup)
    {
        auto screen = std::make_unique<CVirtualRoundsScreen>();
        EXPECT_TRUE(screen->Show(host, &cup, 1, 0));
        return screen;
    }
    static std::string Name(uint16_t team) { return team ? gTeamTable.FindById(team)->name : ""; }

    CGameDate day;
};

// Each cup opens on the round it plays, and the left arrow goes back to its
// first round and no further.
TEST_F(VirtualRoundsScreens, TheStripOpensOnTheRoundPlayedAndStepsBackToTheFirst)
{
    const struct {
        int clubs;
        int32_t stage;
        const char* caption;
        std::vector<std::string> back; // the captions stepping left
    } cases[] = {
        {16, 2, "1st Round", {}},
        {32, 3, "Qtr. Finals", {"1st Round", "2nd Round"}},
        {2, 5, "Final", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clubs);
        std::unique_ptr<CVirtualRounds> cup = NewCup(c.clubs, false);
        {
            CVirtualRoundsScreen probe;
            EXPECT_FALSE(probe.IsAvailable(0, cup.get()));
        }
        ASSERT_TRUE(PlayUntil(*cup, [&] { return cup->stage == c.stage; }));
        std::unique_ptr<CVirtualRoundsScreen> screen = Show(*cup);
        EXPECT_TRUE(screen->IsAvailable(0, cup.get()));
        EXPECT_EQ(Caption(*screen), c.caption);
        EXPECT_FALSE(Right(*screen));
        std::vector<std::string> back;
        for (int i = 0; i < 6 && Left(*screen); ++i) {
            ClickLeft(*screen);
            back.push_back(Caption(*screen));
        }
        EXPECT_EQ(back, c.back);
        EXPECT_EQ(screen->dialog->shownRound, cup->firstRound);
    }
}

// After a two-legged final the strip opens on it where Show put it; the
// semi-finals name the winners of their second legs; the right arrow stays
// off on the final, a click arriving there changes nothing.
TEST_F(VirtualRoundsScreens, ATwoLeggedCupAfterItsFinal)
{
    std::unique_ptr<CVirtualRounds> cup = NewCup(4, false);
    ASSERT_TRUE(PlayUntil(*cup, [&] { return cup->stage == kVirtualRoundsFinished; }));
    std::unique_ptr<CVirtualRoundsScreen> screen = Show(*cup);
    EXPECT_EQ(Caption(*screen), "Final");
    EXPECT_TRUE(Left(*screen));
    EXPECT_FALSE(Right(*screen));
    EXPECT_EQ(screen->dialog->rect, CRectangulo(65, 116, 599, 135));
    EXPECT_EQ(screen->winnerBox.teamName.GetText(), Name(cup->GetChampion()));
    EXPECT_STREQ(screen->finalBoxes[1].caption.GetText(), "2ND LEG");
    EXPECT_STRNE(screen->finalBoxes[1].homeGoals.GetText(), "");
    EXPECT_TRUE(screen->trophyWindow.Created());
    ClickRight(*screen);
    EXPECT_EQ(Caption(*screen), "Final");
    EXPECT_FALSE(Right(*screen));

    ClickLeft(*screen);
    EXPECT_EQ(Caption(*screen), "Semifinals");
    EXPECT_FALSE(screen->trophyWindow.Created());
    EXPECT_FALSE(screen->finalBoxes[0].Created());
    EXPECT_EQ(screen->dialog->rect, CRectangulo(55, 105, 589, 124));
    const std::vector<CMatchRecord>& semis = cup->matches[4];
    EXPECT_EQ(screen->finalistBoxes[0].teamName.GetText(), Name(DecidedWinner(&semis[2])));
    EXPECT_EQ(screen->finalistBoxes[1].teamName.GetText(), Name(DecidedWinner(&semis[3])));
    EXPECT_EQ(screen->semiFinalBoxes[3].rect, CRectangulo(247, 271, 454, 392));
    ClickRight(*screen);
    EXPECT_EQ(screen->dialog->rect, CRectangulo(55, 105, 589, 124));
}

// One match per tie: nothing shows in the quarter-finals before the fourth
// is played, and each semi-final names its finalist once played; an
// unplayed one shows no goals.
TEST_F(VirtualRoundsScreens, SingleMatchesShowTheirResultsOnceTheRoundIsPlayed)
{
    std::unique_ptr<CVirtualRounds> cup = NewCup(8, true);
    ASSERT_TRUE(PlayUntil(*cup, [&] { return cup->matches[3][0].played; }));
    CMatchRecord& fourth = cup->matches[3][3];
    fourth.played = false;
    {
        std::unique_ptr<CVirtualRoundsScreen> screen = Show(*cup);
        EXPECT_EQ(Caption(*screen), "Qtr. Finals");
        for (CCupTieResultsView* box : screen->tieBoxes) {
            EXPECT_TRUE(box->singleForm);
            EXPECT_FALSE(box->firstRecord.played);
        }
    }
    fourth.played = true;
    {
        std::unique_ptr<CVirtualRoundsScreen> screen = Show(*cup);
        for (CCupTieResultsView* box : screen->tieBoxes)
            EXPECT_TRUE(box->firstRecord.played);
        EXPECT_EQ(screen->tieBoxes[3]->rect.top, 420);
    }

    ASSERT_TRUE(PlayUntil(*cup, [&] { return cup->matches[4][0].played; }));
    CMatchRecord& second = cup->matches[4][1];
    second.played = false;
    std::unique_ptr<CVirtualRoundsScreen> screen = Show(*cup);
    EXPECT_EQ(Caption(*screen), "Semifinals");
    EXPECT_STREQ(screen->semiFinalBoxes[1].caption.GetText(), "SEMIFINAL 2");
    EXPECT_STRNE(screen->semiFinalBoxes[0].homeGoals.GetText(), "");
    EXPECT_STREQ(screen->semiFinalBoxes[1].homeGoals.GetText(), "");
    EXPECT_EQ(screen->finalistBoxes[0].teamName.GetText(), Name(DecidedWinner(&cup->matches[4][0])));
    EXPECT_STRNE(screen->finalistBoxes[0].teamName.GetText(), "");
    EXPECT_STREQ(screen->finalistBoxes[1].caption.GetText(), "FINALIST 2");
    EXPECT_STREQ(screen->finalistBoxes[1].teamName.GetText(), "");
    EXPECT_EQ(screen->finalistBoxes[1].rect.top, 429);
    second.played = true;
}

// The draws of an eight-club cup: only the quarter-finals' operation draws,
// the day after the last round's second-leg date, with the draw screen's
// request; a quit on the draw screen leaves as the library's exception.
TEST_F(VirtualRoundsScreens, TheDrawsAskTheDrawScreenForEachRoundButTheFinal)
{
    std::vector<CDrawScreenRequest> asked;
    std::vector<std::string> titles, captions;
    run.screens.onDraw = [&](const CDrawScreenRequest& r) {
        asked.push_back(r);
        titles.emplace_back(r.title);
        captions.emplace_back(r.caption);
        return uint32_t(kFlowContinue);
    };
    for (bool oneLeg : {false, true}) {
        SCOPED_TRACE(oneLeg);
        asked.clear();
        std::unique_ptr<CVirtualRounds> cup = NewCup(8, oneLeg);
        const CGameDate secondLegOfRound2(15, 3, 1999), after(16, 3, 1999);
        for (const CGameDate& d : {secondLegOfRound2, after}) {
            cup->ShowDraw(d);
            cup->ShowDraw2(d);
            cup->ShowDraw3(d);
        }
        EXPECT_TRUE(asked.empty());
        cup->ShowDraw4(secondLegOfRound2);
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(cup->stage, kVirtualRoundsNotStarted);
        cup->ShowDraw4(after);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(cup->stage, 3);
        EXPECT_EQ(asked[0].competition, kVirtualRoundsId);
        EXPECT_EQ(asked[0].clubs, 8);
        EXPECT_EQ(titles.back(), "VIRTUAL COMPETITION");
        EXPECT_EQ(captions.back(), "QUARTERS");
        EXPECT_EQ(asked[0].firstLegs, cup->matches[3].data());
        EXPECT_EQ(asked[0].secondLegs, oneLeg ? nullptr : cup->matches[3].data() + 4);
        EXPECT_EQ(asked[0].singleLeg, oneLeg);
        cup->ShowDraw4(after);
        EXPECT_EQ(asked.size(), 1u);
    }

    // Two clubs: the final is paired without a draw screen.
    asked.clear();
    std::unique_ptr<CVirtualRounds> two = NewCup(2, true);
    two->CheckRoundDate(CGameDate(30, 4, 1999));
    EXPECT_NE(two->matches[5][0].homeTeam, 0);
    EXPECT_TRUE(asked.empty());

    // A quit on the draw screen: the round is paired and the code goes up.
    run.screens.onDraw = [](const CDrawScreenRequest&) { return 20030u; };
    std::unique_ptr<CVirtualRounds> quit = NewCup(8, false);
    try {
        quit->ShowDraw4(CGameDate(16, 3, 1999));
        ADD_FAILURE() << "no exception";
    } catch (const CPxlException& e) {
        EXPECT_EQ(e.code, 20030);
    }
    EXPECT_NE(quit->matches[3][0].homeTeam, 0);
    EXPECT_EQ(quit->stage, 3);
}

} // namespace
