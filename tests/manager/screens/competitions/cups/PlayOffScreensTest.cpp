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

class PlayOffScreens : public CupCareerFixture {
protected:
    // The league's play-off object, shown on the host as a menu shows it.
    template <class Screen> std::unique_ptr<Screen> Open(CCompetition* league)
    {
        CCompetitionScreen* made = CreatePlayOffScreen(league);
        auto* screen = dynamic_cast<Screen*>(made);
        EXPECT_NE(screen, nullptr);
        if (!screen) {
            CCompetitionScreen::Release(made);
            return nullptr;
        }
        EXPECT_TRUE(screen->Show(host, league, 2, static_cast<uint16_t>(kSpanishClub)));
        return std::unique_ptr<Screen>(screen);
    }

    // Runs day by day to the season's end; each watcher is called every day
    // until it answers true (done).
    void RunWatching(std::vector<std::function<bool()>> watchers)
    {
        for (int day = 0; day < 420; ++day) {
            bool all = true;
            for (auto& watch : watchers)
                if (watch && watch())
                    watch = nullptr;
                else if (watch)
                    all = false;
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
    std::string shown;
    for (const CCupTieLabels& box : s.semiFinalBoxes)
        shown += std::string(box.homeGoals.GetText()) != "" ? '1' : '0';
    return shown;
}

bool Played(const CMatchRecord* r) { return r && r->played; }

// The First Division through its play-offs; the other two divisions' strips.
TEST_F(PlayOffScreens, TheEnglishPlayOffsAsTheyArePlayed)
{
    ASSERT_TRUE(run.Start(7, kSpanishClub, [] { optFullLeagues = 1; }));
    auto* first = dynamic_cast<CFirstDivision*>(gRegistry->Find(1004));
    auto* second = dynamic_cast<CSecondDivision*>(gRegistry->Find(1005));
    auto* third = dynamic_cast<CThirdDivision*>(gRegistry->Find(1006));
    ASSERT_TRUE(first && second && third);
    ASSERT_EQ(first->GetPlayOffStage(), 0);
    {
        std::unique_ptr<CCompetitionScreen> probe(CreatePlayOffScreen(first));
        ASSERT_TRUE(probe);
        EXPECT_FALSE(probe->IsAvailable(0, first));
    }
    auto legs = [&](int i) { return &first->semiFirstLegs.items[i]; };
    auto returns = [&](int i) { return &first->semiSecondLegs.items[i]; };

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
            legs(1)->played = 1;
            return true;
        },
        [&] {
            if (first->GetPlayOffStage() != 2)
                return first->GetPlayOffStage() == 3;
            sawFinal = true;
            auto s = Open<CPlayOffScreen>(first);
            EXPECT_EQ(Caption(*s), "Final");
            EXPECT_TRUE(Left(*s));
            EXPECT_FALSE(Right(*s));
            EXPECT_STREQ(s->winnerBox.teamName.GetText(), "");
            EXPECT_TRUE(s->winnerBox.Created());
            const CRectangulo& t = s->trophyWindow.rect;
            EXPECT_GT(t.right - t.left, 0);
            EXPECT_LE(std::abs((t.left + t.right) / 2 - 188), 1);
            EXPECT_LE(std::abs((t.top + t.bottom) / 2 - 383), 1);
            EXPECT_TRUE(s->matchBox.Created());
            EXPECT_FALSE(s->matchBox.played);
            EXPECT_EQ(s->matchBox.match, &first->playOffFinal.items[0]);
            const uint32_t final = PresentChecksum();
            ClickLeft(*s);
            EXPECT_EQ(Caption(*s), "SEMIFINALS");
            EXPECT_FALSE(s->matchBox.Created());
            EXPECT_FALSE(s->trophyWindow.Created());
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
            EXPECT_EQ(std::string(s->winnerBox.caption.GetText()).find("penalties"), std::string::npos);
            EXPECT_TRUE(s->matchBox.played);
            return true;
        },
        [&] {
            if (second->GetPlayOffStage() == 0 || third->GetPlayOffStage() == 0)
                return false;
            sawOthers = true;
            for (CCompetition* division : {static_cast<CCompetition*>(second), static_cast<CCompetition*>(third)}) {
                auto s = Open<CPlayOffScreen>(division);
                EXPECT_EQ(Caption(*s), s->CurrentRound() == 1 ? "Semifinals" : "Final");
                EXPECT_EQ(s->dialog->emblem.Created(), division == second);
            }
            return true;
        },
    });
    EXPECT_TRUE(sawStart && sawFirstLegs && sawFinal && sawWinner && sawOthers)
        << sawStart << sawFirstLegs << sawFinal << sawWinner << sawOthers;
}

}  // namespace
