// The play-off views that the league menus show, inside a framed results
// screen over a career of the sample world run through its season's end:
// the English First Division's semi-finals and final as they are played,
// a Serie C1 group's, the Segunda B's play-off groups matchday by matchday,
// and how each object leaves its host's control groups.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "manager/competitions/england_italy/EnglishDivision.h"
#include "manager/competitions/england_italy/SerieC1.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "manager/database/GameConfig.h"
#include "manager/screens/competitions/cups/CupCareerFixture.h"
#include "manager/screens/competitions/cups/PlayOffScreens.h"
#include "manager/screens/competitions/cups/SegundaBPlayOffScreen.h"

namespace {

// Runs a career through two seasons, one per test, and opens the play-off screens at chosen
// moments to compare what they show with the leagues' match records. Open builds and shows a
// screen, while RunWatching advances the career a day at a time until its watchers have found the
// states they wait for. A watcher that finds its state already gone ends quietly, and the flags
// checked after the run report it. Records altered to force a rare state are put back before the
// next day is played.
class PlayOffScreens : public CupCareerFixture {
protected:
    // The league's play-off object, shown on the host as a menu shows it.
    template <class Screen> std::unique_ptr<Screen> Open(CCompetition* league)
    {
        CCompetitionScreen* made = CreatePlayOffScreen(league);
        // The cast gives null both when no screen was made and when one of another class was, so a
        // single check covers the two cases.
        auto* screen = dynamic_cast<Screen*>(made);
        EXPECT_NE(screen, nullptr);
        // EXPECT_NE records the failure and goes on, so this return keeps Show from being called
        // through a null pointer. The object made still goes to Release, as no unique_ptr owns it
        // yet.
        if (!screen) {
            CCompetitionScreen::Release(made);
            return nullptr;
        }
        // A Show that fails is recorded, but the screen is still handed back and the caller's own
        // checks run on it too.
        EXPECT_TRUE(screen->Show(host, league, 2, static_cast<uint16_t>(kSpanishClub)));
        // From here the caller owns the screen, and the end of its scope deletes it. Where a
        // watcher opens two screens in turn, inner blocks close the first before the second is
        // made.
        return std::unique_ptr<Screen>(screen);
    }

    // Runs day by day to the season's end; each watcher is called every day
    // until it answers true (done).
    void RunWatching(std::vector<std::function<bool()>> watchers)
    {
        // 420 days is longer than a calendar year, so a state that does not come ends in a failure
        // and not in an endless loop.
        for (int day = 0; day < 420; ++day) {
            bool all = true;
            // The reference matters: assigning nullptr empties the entry in the vector itself. An
            // empty std::function tests false, so both branches skip it on later days, and a
            // watcher that answered true is not called again.
            for (auto& watch : watchers)
                if (watch && watch())
                    watch = nullptr;
                else if (watch)
                    all = false;
            // Tested after the watchers and before RunDay, so the career stands on the day the
            // last watcher finished when the test goes on.
            if (all)
                return;
            run.RunDay();
        }
        ADD_FAILURE() << "the season ended before every state was seen";
    }

    static bool Goals(const CCupTieLabels& box) { return std::string(box.homeGoals.GetText()) != ""; }
    static std::string Finalist(const CPlayOffScreen& s, int i) { return s.finalistBoxes[i].teamName.GetText(); }
};

// Which boxes show goals, as a string of 0 and 1 in box order.
std::string GoalBoxes(const CPlayOffScreen& s)
{
    // A label without a score holds empty text, while a played side without goals shows 0, so the
    // text and not the number decides. The home side stands for both.
    std::string shown;
    for (const CCupTieLabels& box : s.semiFinalBoxes)
        shown += std::string(box.homeGoals.GetText()) != "" ? '1' : '0';
    return shown;
}

// The null test comes first, so a missing record counts as unplayed.
bool Played(const CMatchRecord* r) { return r && r->played; }

// The First Division through its play-offs; the other two divisions' strips.
TEST_F(PlayOffScreens, TheEnglishPlayOffsAsTheyArePlayed)
{
    ASSERT_TRUE(run.Start(7, kSpanishClub, [] { optFullLeagues = 1; }));
    auto* first = dynamic_cast<CFirstDivision*>(gRegistry->Find(1004));
    auto* second = dynamic_cast<CSecondDivision*>(gRegistry->Find(1005));
    auto* third = dynamic_cast<CThirdDivision*>(gRegistry->Find(1006));
    // A cast gives null for an absent competition and for one of another class, so this stops the
    // test before any of the three is dereferenced.
    ASSERT_TRUE(first && second && third);
    // The watchers read the stage as 1 while the semi-finals run, 2 with the final paired and 3
    // once it has a winner; 0 here means that none of these has passed yet.
    ASSERT_EQ(first->GetPlayOffStage(), 0);
    {
        // The probe is asked without being shown: IsAvailable works from the league handed to it.
        // The inner block deletes the probe before the run begins.
        std::unique_ptr<CCompetitionScreen> probe(CreatePlayOffScreen(first));
        ASSERT_TRUE(probe);
        EXPECT_FALSE(probe->IsAvailable(0, first));
    }
    // Both helpers give pointers to the league's own records, so the watchers see results as the
    // career writes them and can alter a record for a check.
    auto legs = [&](int i) { return &first->semiFirstLegs.items[i]; };
    auto returns = [&](int i) { return &first->semiSecondLegs.items[i]; };

    // Finishing is not proof: a watcher also answers true when its moment has passed. These flags,
    // captured by reference, are set just where the wanted state was really met.
    bool sawStart = false, sawFirstLegs = false, sawFinal = false, sawWinner = false, sawOthers = false;
    RunWatching({
        [&] {
            if (first->GetPlayOffStage() != 1)
                return false;
            if (Played(legs(0)) || Played(legs(1)))
                return true; // already past the start; reported below
            sawStart = true;
            auto s = Open<CPlayOffScreen>(first);
            EXPECT_EQ(Caption(*s), "SEMIFINALS");
            // Both arrows are off because the semi-finals are the strip's first round and there is
            // no final to go on to.
            EXPECT_FALSE(Left(*s));
            EXPECT_FALSE(Right(*s));
            EXPECT_EQ(GoalBoxes(*s), "0000");
            for (const CCupTieLabels& box : s->semiFinalBoxes) {
                EXPECT_STRNE(box.homeName.GetText(), "");
                EXPECT_STRNE(box.awayName.GetText(), "");
                EXPECT_TRUE(box.homeBadge.Created());
                EXPECT_STRNE(box.venue.GetText(), "");
            }
            EXPECT_EQ(s->semiFinalBoxes[3].rect, CRectangulo(247, 268, 454, 389));
            // The middle captions fix the box order of this screen: first legs in boxes 0 and 1,
            // second legs in 2 and 3. After the first legs GoalBoxes therefore gives 1100.
            EXPECT_STREQ(s->semiFinalBoxes[1].caption.GetText(), "1ST LEG");
            EXPECT_STREQ(s->semiFinalBoxes[2].caption.GetText(), "2ND LEG");
            EXPECT_STREQ(s->finalistBoxes[0].caption.GetText(), "FINALIST 1");
            EXPECT_EQ(Finalist(*s, 0), "");
            EXPECT_EQ(Finalist(*s, 1), "");
            EXPECT_EQ(s->dialog->rect, CRectangulo(20, 110, 554, 129));
            // The right arrow, clicked anyway, leads nowhere: no final yet.
            ClickRight(*s);
            EXPECT_FALSE(s->winnerBox.Created());
            return true;
        },
        [&] {
            // Wanted are both first legs played and no second leg. Otherwise the return tells two
            // cases apart: false while the first legs are not over, so the watcher waits, and true
            // once a second leg is played, so it gives up with its flag unset.
            if (!Played(legs(0)) || !Played(legs(1)) || Played(returns(0)) || Played(returns(1)))
                return Played(returns(0)) || Played(returns(1));
            sawFirstLegs = true;
            {
                auto s = Open<CPlayOffScreen>(first);
                EXPECT_EQ(GoalBoxes(*s), "1100");
                EXPECT_EQ(Finalist(*s, 0), "");
            }
            // One first leg unplayed: neither first-leg box shows its goals.
            legs(1)->played = 0;
            {
                auto s = Open<CPlayOffScreen>(first);
                EXPECT_EQ(GoalBoxes(*s), "0000");
            }
            // This is the career's own record, so the flag is restored before the watcher returns
            // and the next day is played.
            legs(1)->played = 1;
            return true;
        },
        [&] {
            // Stage 3 ends the watcher without its flag, since the unplayed final can no longer be
            // seen; a lower stage keeps it waiting.
            if (first->GetPlayOffStage() != 2)
                return first->GetPlayOffStage() == 3;
            sawFinal = true;
            auto s = Open<CPlayOffScreen>(first);
            EXPECT_EQ(Caption(*s), "Final");
            EXPECT_TRUE(Left(*s));
            EXPECT_FALSE(Right(*s));
            EXPECT_STREQ(s->winnerBox.teamName.GetText(), "");
            EXPECT_TRUE(s->winnerBox.Created());
            // The reference points into the trophy window, so it is read only before the click
            // that takes that window down.
            const CRectangulo& t = s->trophyWindow.rect;
            EXPECT_GT(t.right - t.left, 0);
            ExpectTrophyAboveTheWinnerBox(*s, "920-play-off-final");
            // Integer halving loses half a point when the width is odd, hence the tolerance of 1.
            // Edges at 151 and 226, for example, add up to 377, and 377 / 2 gives 188.
            EXPECT_LE(std::abs((t.left + t.right) / 2 - 188), 1);
            EXPECT_LE(std::abs((t.top + t.bottom) / 2 - 383), 1);
            EXPECT_TRUE(s->matchBox.Created());
            EXPECT_FALSE(s->matchBox.played);
            // The box keeps the address of the league's record and not a copy.
            EXPECT_EQ(s->matchBox.match, &first->playOffFinal.items[0]);
            // Compared twice below: the picture must differ after the step back to the semi-finals
            // and be identical again after the step forward, which would show up anything the
            // other view left on the screen.
            const uint32_t final = PresentChecksum();
            ClickLeft(*s);
            EXPECT_EQ(Caption(*s), "SEMIFINALS");
            EXPECT_FALSE(s->matchBox.Created());
            EXPECT_FALSE(s->trophyWindow.Created());
            // All four legs are over once the final is paired, so the same boxes that were empty
            // at the start now have goals and both finalists have names.
            EXPECT_EQ(GoalBoxes(*s), "1111");
            EXPECT_NE(Finalist(*s, 0), "");
            EXPECT_NE(Finalist(*s, 1), "");
            EXPECT_TRUE(Right(*s));
            EXPECT_NE(PresentChecksum(), final);
            ClickRight(*s);
            EXPECT_EQ(Caption(*s), "Final");
            EXPECT_TRUE(s->matchBox.Created());
            EXPECT_EQ(PresentChecksum(), final);
            return true;
        },
        [&] {
            if (first->GetPlayOffStage() != 3)
                return false;
            sawWinner = true;
            auto s = Open<CPlayOffScreen>(first);
            EXPECT_EQ(Caption(*s), "Final");
            const uint16_t winner = FinalWinner(first->playOffFinal.items[0]);
            EXPECT_NE(winner, 0);
            EXPECT_STRNE(s->winnerBox.teamName.GetText(), "");
            // npos means that the word is not in the caption. The check does not look at the
            // record's shoot-out flag, so it must hold however this final was decided.
            EXPECT_EQ(std::string(s->winnerBox.caption.GetText()).find("penalties"), std::string::npos);
            EXPECT_TRUE(s->matchBox.played);
            return true;
        },
        [&] {
            // Waits until both divisions have left stage 0. They may stand at different stages by
            // then, so the caption check below accepts either round.
            if (second->GetPlayOffStage() == 0 || third->GetPlayOffStage() == 0)
                return false;
            sawOthers = true;
            // The casts give both elements one type, without which the loop could not deduce the
            // type of the braced list.
            for (CCompetition* division : {static_cast<CCompetition*>(second), static_cast<CCompetition*>(third)}) {
                auto s = Open<CPlayOffScreen>(division);
                EXPECT_EQ(Caption(*s), s->CurrentRound() == 1 ? "Semifinals" : "Final");
                // Of these two strips only the second division's has an emblem window.
                EXPECT_EQ(s->dialog->emblem.Created(), division == second);
            }
            return true;
        },
    });
    // On failure the flags print in this order, so a false in third place means that the paired
    // but unplayed final was missed.
    EXPECT_TRUE(sawStart && sawFirstLegs && sawFinal && sawWinner && sawOthers)
        << sawStart << sawFirstLegs << sawFinal << sawWinner << sawOthers;
}

// This screen holds its strip as a member where the other play-off screens reach it through a
// pointer, so it has a caption helper of its own.
std::string RoundCaption(const CSegundaBPlayOffScreen& s) { return s.dialog.caption.GetText(); }

// Matches of the shown matchday that the lines show with their goals.
int ScoredLines(const CSegundaBPlayOffScreen& s)
{
    // Counts what the lines show and not what the records say, so a played match in a view that
    // withholds its scores adds nothing. Four groups with two lines each make 8 the full count.
    int n = 0;
    for (const CGroupMatchLine& line : s.lines)
        n += line.played != 0;
    return n;
}

// The played figure of every row of every table equals the matchdays.
bool AllPlayedOver(const CSegundaBPlayOffScreen& s, int matchdays)
{
    // A table without rows passes, as there is nothing to compare; the watcher for the draw checks
    // that each group has four.
    for (const CGroupTablePanel& table : s.tables)
        for (int r = 0; r < table.rowCount; ++r)
            if (table.rows[static_cast<size_t>(r)].entry.played != matchdays)
                return false;
    return true;
}

// A Serie C1 group's play-offs, the Segunda B's play-off groups, and what
// each object leaves of its host's control groups.
TEST_F(PlayOffScreens, TheSerieC1AndSegundaBPlayOffs)
{
    ASSERT_TRUE(run.Start(7, kSpanishClub, [] { optFullLeagues = 1; }));
    auto* c1 = dynamic_cast<CSerieC1*>(gRegistry->Find(1009));
    auto* segundaB = dynamic_cast<CSegundaDivisionB*>(gRegistry->Find(1002));
    // The operands run from left to right and stop at the first null, so Group is called only on a
    // competition that was found.
    ASSERT_TRUE(c1 && segundaB && c1->Group(0));
    CSerieC1Group* groupA = c1->Group(0);
    ASSERT_EQ(groupA->GetPlayOffStage(), 0);
    for (CCompetition* league : {static_cast<CCompetition*>(groupA), static_cast<CCompetition*>(segundaB)}) {
        std::unique_ptr<CCompetitionScreen> probe(CreatePlayOffScreen(league));
        ASSERT_TRUE(probe);
        EXPECT_FALSE(probe->IsAvailable(0, league));
    }
    // For a competition without a play-off screen the factory answers null, so a caller has to
    // test the result before using it.
    EXPECT_EQ(CreatePlayOffScreen(gRegistry->Find(1000)), nullptr);
    // The legs are stored tie by tie: 0 and 1 are the first and second leg of one semi-final, 2
    // and 3 those of the other. The pointer leads into the group, so results appear through it as
    // they are played.
    const CMatchRecord* legs = groupA->semiFinalLegs;

    bool sawStart = false, sawFirstLegs = false, sawFinal = false, sawWinner = false;
    bool sawDraw = false, sawFour = false;
    RunWatching({
        [&] {
            if (groupA->GetPlayOffStage() != 1)
                return false;
            // With leg 0 played the opening state is gone, so the watcher ends and leaves sawStart
            // false.
            if (legs[0].played)
                return true;
            sawStart = true;
            auto s = Open<CSerieC1PlayOffScreen>(groupA);
            EXPECT_EQ(Caption(*s), "Semifinals");
            EXPECT_STREQ(s->dialog->title.GetText(), "SERIE C1-A");
            EXPECT_FALSE(Left(*s));
            EXPECT_FALSE(Right(*s));
            EXPECT_EQ(GoalBoxes(*s), "0000");
            EXPECT_EQ(Finalist(*s, 0), "");
            EXPECT_EQ(s->dialog->rect, CRectangulo(20, 110, 554, 129));
            EXPECT_EQ(s->dialog->emblem.rect.left, 10);
            EXPECT_EQ(s->dialog->emblem.rect.top, 96);
            return true;
        },
        [&] {
            if (!legs[0].played || !legs[2].played || legs[1].played || legs[3].played)
                return legs[1].played || legs[3].played;
            sawFirstLegs = true;
            auto s = Open<CSerieC1PlayOffScreen>(groupA);
            // The boxes follow the order of the legs, tie by tie, so the two first legs fill boxes
            // 0 and 2. The English screen gives 1100 at the same moment.
            EXPECT_EQ(GoalBoxes(*s), "1010");
            EXPECT_STREQ(s->semiFinalBoxes[2].caption.GetText(), "1ST LEG");
            EXPECT_STREQ(s->semiFinalBoxes[1].caption.GetText(), "2ND LEG");
            EXPECT_EQ(Finalist(*s, 0), "");
            EXPECT_EQ(Finalist(*s, 1), "");
            return true;
        },
        [&] {
            if (groupA->GetPlayOffStage() != 2)
                return groupA->GetPlayOffStage() == 3;
            sawFinal = true;
            auto s = Open<CSerieC1PlayOffScreen>(groupA);
            EXPECT_EQ(Caption(*s), "Final");
            EXPECT_STREQ(s->winnerBox.teamName.GetText(), "");
            EXPECT_EQ(s->matchBox.match, &groupA->finalMatch);
            EXPECT_FALSE(s->matchBox.played);
            ClickLeft(*s);
            EXPECT_EQ(GoalBoxes(*s), "1111");
            EXPECT_NE(Finalist(*s, 0), "");
            return true;
        },
        [&] {
            if (groupA->GetPlayOffStage() != 3)
                return false;
            sawWinner = true;
            auto s = Open<CSerieC1PlayOffScreen>(groupA);
            EXPECT_EQ(Caption(*s), "Final");
            EXPECT_STRNE(s->winnerBox.teamName.GetText(), "");
            EXPECT_EQ(std::string(s->winnerBox.caption.GetText()).find("penalties"), std::string::npos);
            // The winner rule: 1 the home side, 2 the away side, else nobody.
            CMatchRecord final = groupA->finalMatch;
            EXPECT_EQ(FinalWinner(final), final.GetWinner() == 1 ? final.homeTeam : final.awayTeam);
            // final is a copy, so the group's record stays as it was. Its goals and teams are
            // unchanged too, which leaves the played flag alone to turn the answer into 0.
            final.played = 0;
            EXPECT_EQ(FinalWinner(final), 0);
            return true;
        },
        [&] {
            if (!segundaB->playoffsDrawn)
                return false;
            auto s = Open<CSegundaBPlayOffScreen>(segundaB);
            // Wanted are drawn groups with no matchday complete. A higher count means that the
            // moment has passed, and the watcher ends with sawDraw unset.
            if (s->CompleteMatchdays() != 0)
                return true;
            sawDraw = true;
            EXPECT_EQ(RoundCaption(*s), "Round 1");
            EXPECT_FALSE(s->dialog.prevArrow.Enabled());
            EXPECT_FALSE(s->dialog.nextArrow.Enabled());
            EXPECT_EQ(ScoredLines(*s), 0);
            for (int g = 0; g < 4; ++g) {
                EXPECT_EQ(s->tables[g].rowCount, 4);
                // EXPECT_EQ does not stop the test, so this skips a group whose rows could not all
                // be read below.
                if (s->tables[g].rowCount != 4)
                    continue;
                for (int k = 0; k < 4; ++k) {
                    // With everyone on 0 points the rows keep the order of playoffGroups.
                    EXPECT_EQ(s->tables[g].rows[static_cast<size_t>(k)].entry.team, segundaB->playoffGroups[g][k]);
                    EXPECT_EQ(s->tables[g].rows[static_cast<size_t>(k)].entry.points, 0);
                }
                EXPECT_EQ(s->lines[2 * g].homeTeam, segundaB->PlayOffMatch(g, 0, 0)->homeTeam);
            }
            EXPECT_EQ(s->tables[3].frame.rect.top, 471);
            EXPECT_EQ(s->lines[7].rect.top, 529);
            return true;
        },
        [&] {
            if (!segundaB->playoffsDrawn)
                return false;
            // Made only to count: CompleteMatchdays needs the competition but no window, so the
            // pointer is set by hand and Show is not called.
            CSegundaBPlayOffScreen counter;
            counter.competition = segundaB;
            const int complete = counter.CompleteMatchdays();
            // Fewer than four matchdays keeps the watcher waiting; more than four ends it without
            // its flag.
            if (complete != 4)
                return complete > 4;
            sawFour = true;
            {
                auto s = Open<CSegundaBPlayOffScreen>(segundaB);
                EXPECT_EQ(RoundCaption(*s), "Round 4");
                EXPECT_TRUE(s->dialog.prevArrow.Enabled());
                EXPECT_FALSE(s->dialog.nextArrow.Enabled());
                EXPECT_EQ(ScoredLines(*s), 8);
                EXPECT_TRUE(AllPlayedOver(*s, 4));
                // Two steps back lead from round 4 to round 2, and the tables go back with them: 2
                // matches played in every row although 4 are over.
                s->dialog.OnPrevRound(s->dialog.prevArrow);
                s->dialog.OnPrevRound(s->dialog.prevArrow);
                EXPECT_EQ(RoundCaption(*s), "Round 2");
                EXPECT_TRUE(AllPlayedOver(*s, 2));
                EXPECT_TRUE(s->dialog.nextArrow.Enabled());
                // Three steps from round 2 would reach 5, but the strip stops at 4, the last
                // complete matchday.
                for (int i = 0; i < 3; ++i)
                    s->dialog.OnNextRound(s->dialog.nextArrow);
                EXPECT_EQ(RoundCaption(*s), "Round 4");
                EXPECT_FALSE(s->dialog.nextArrow.Enabled());
                // A round beyond the last one open leaves round 4 on show, with its arrows and
                // scores as they were.
                s->dialog.SetRound(7);
                EXPECT_EQ(RoundCaption(*s), "Round 4");
                EXPECT_TRUE(s->dialog.prevArrow.Enabled());
                EXPECT_EQ(ScoredLines(*s), 8);
            }
            // Matchday 4 unfinished in one group: no group's table takes it,
            // and its view shows no scores anywhere.
            CMatchRecord* late = segundaB->PlayOffMatch(3, 3, 1);
            late->played = 0;
            {
                auto s = Open<CSegundaBPlayOffScreen>(segundaB);
                EXPECT_EQ(RoundCaption(*s), "Round 3");
                EXPECT_TRUE(AllPlayedOver(*s, 3));
                // Asks the screen itself and not the strip, which opened on round 3. Seven of the
                // eight matches are played, yet no line has a score, because the view waits for
                // the whole matchday.
                s->ShowRound(4);
                EXPECT_EQ(ScoredLines(*s), 0);
                EXPECT_TRUE(AllPlayedOver(*s, 3));
            }
            late->played = 1;
            return true;
        },
    });
    EXPECT_TRUE(sawStart && sawFirstLegs && sawFinal && sawWinner && sawDraw && sawFour)
        << sawStart << sawFirstLegs << sawFinal << sawWinner << sawDraw << sawFour;

    // The menus' side: a probe made and released touches no menu window; a
    // shown object, released, empties the group it was given (the menu's
    // group + 1), except the Segunda B's.
    const struct {
        CCompetition* league;
        bool closes;
    } cases[] = {{gRegistry->Find(1004), true}, {groupA, true}, {segundaB, false}};
    for (const auto& c : cases) {
        // The group takes its windows over: closing it deletes them.
        for (int16_t group : {1, 2}) {
            auto* window = new CPxlWindow;
            ASSERT_TRUE(window->Create(host, CRectangulo(0, 0, 10, 10), "", 0, 0, CColor(kUnsetColour),
                                       CColor(kUnsetColour)));
            host->AddCtrlToGroup(window, group);
        }
        CCompetitionScreen* probe = CreatePlayOffScreen(c.league);
        // By now the finals are over and the groups are drawn, so the probe that was refused at
        // the season's start is available for all three leagues.
        ASSERT_TRUE(probe && probe->IsAvailable(0, c.league));
        CCompetitionScreen::Release(probe);
        EXPECT_EQ(host->GroupSize(1), 1);
        EXPECT_EQ(host->GroupSize(2), 1);
        CCompetitionScreen* shown = CreatePlayOffScreen(c.league);
        EXPECT_TRUE(shown->Show(host, c.league, 2, static_cast<uint16_t>(kSpanishClub)));
        CCompetitionScreen::Release(shown);
        EXPECT_EQ(host->GroupSize(1), 1);
        EXPECT_EQ(host->GroupSize(2), c.closes ? 0 : 1);
        // Closing both groups removes what is left, so the next case starts with empty groups and
        // its counts of 1 hold.
        host->CloseCtrlGroup(1);
        host->CloseCtrlGroup(2);
    }
}

}  // namespace
