/*
 * Checks the one-match Italian Supercup: its fixed pairing and date, the day it is played, the
 * records it gives both clubs, the choice of next season's pair and its saved section. PlayDay is
 * called twice for a date, first with true to prepare the match and then with false to play it.
 * The season change uses two calls as well, joined by a token, and reads the champion from a
 * registered CSerieA and the other club from cup 3003.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/competitions/england_italy/ItalianSupercup.h"
#include "manager/competitions/england_italy/SerieA.h"
#include "manager/competitions/spain_france_germany/france_germany/OwnRegistry.h"
#include "support/SectionRoundTrip.h"

namespace {

// A competition whose champion and runner-up are simply set. It serves as the cup, and once under
// Serie A's id as a league that is not a CSerieA.
struct FinishedCup : CTestCompetition {
    using CTestCompetition::CTestCompetition;
    uint16_t runnerUp = 0;
    uint16_t GetRunnerUp() override { return runnerUp; }
};

using ItalianSupercup = OwnRegistry;

const CGameDate kFinalDay(21, 8, 1999);

} // namespace

TEST_F(ItalianSupercup, IsPlayedOnceOn21AugustBetween205AtHomeAnd201)
{
    CItalianSupercup cup;
    // The reference points at the cup's own match, so the checks after each call see what that
    // call changed.
    const CMatchRecord& match = *cup.Match();
    EXPECT_EQ(match.homeTeam, 205);
    EXPECT_EQ(match.awayTeam, 201);
    EXPECT_EQ(match.venue, 205);
    EXPECT_EQ(cup.GetTeam(0), 205);
    EXPECT_EQ(cup.GetTeam(1), 201);
    // An index past the two clubs still answers with the away side.
    EXPECT_EQ(cup.GetTeam(2), 201);
    EXPECT_EQ(cup.GetFirstDate(), kFinalDay);
    EXPECT_EQ(cup.GetLastDate(), kFinalDay);
    // The final's name whatever the date; "Final" needs six bytes.
    const CGameDate other(1, 1, 2000);
    char name[8];
    EXPECT_STREQ(cup.GetRoundName(0, &other, name, 6), "Final");
    EXPECT_EQ(cup.GetRoundName(0, &kFinalDay, name, 5), nullptr);

    const CGameDate before(20, 8, 1999);
    // On another date both calls return false.
    EXPECT_FALSE(cup.PlayDay(&before, true));
    EXPECT_FALSE(cup.PlayDay(&before, false));
    // contextBits is compared as a whole below, so the context starts from zero.
    gMatchContext = 0;
    // The first call only sets the match up: gate, substitutes and extra time are in place, but
    // nothing is played until the call with false.
    ASSERT_TRUE(cup.PlayDay(&kFinalDay, true));
    EXPECT_EQ(match.contextBits, 0x22000u);
    EXPECT_EQ(match.gateParameter1, 95);
    EXPECT_EQ(match.occupancyOverride, -1);
    EXPECT_EQ(match.substitutes, 7);
    EXPECT_TRUE(match.decidingMatch && match.extraTimeAllowed);
    EXPECT_FALSE(match.played);
    ASSERT_TRUE(cup.PlayDay(&kFinalDay, false));
    ASSERT_TRUE(match.played);
    EXPECT_EQ(cup.currentHome, 205u);
    EXPECT_EQ(cup.currentAway, 201u);
    // GetWinner gives 1 for the home side, which is 205 here.
    EXPECT_EQ(cup.GetChampion(), match.GetWinner() == 1 ? 205 : 201);
    // Either club may win, so the pair is compared as a set: both must appear, one as champion and
    // one as runner-up.
    EXPECT_EQ(std::set<uint16_t>({cup.GetChampion(), cup.GetRunnerUp()}), (std::set<uint16_t>{205, 201}));
    EXPECT_EQ(screens.homes, std::vector<uint16_t>{cup.GetChampion()});
    // A played final is not offered again, even on its own date.
    EXPECT_FALSE(cup.PlayDay(&kFinalDay, true));
    EXPECT_FALSE(cup.PlayDay(&kFinalDay, false));
    EXPECT_EQ(cup.GetTeamStatus(cup.GetChampion()), 0);
    EXPECT_EQ(cup.GetTeamStatus(cup.GetRunnerUp()), 1);
}

TEST_F(ItalianSupercup, AFinalLevelAfterExtraTimeIsADrawForBothAndStillHasItsChampion)
{
    // A level result depends on the random numbers, so seeds are tried until one gives it. The
    // first such final is checked and ends the test; finding none is a failure.
    for (uint32_t seed = 1; seed < 300; ++seed) {
        plat::SRand(seed);
        CItalianSupercup cup;
        Day(cup, kFinalDay);
        const CMatchRecord& match = *cup.Match();
        if (match.homeGoals != match.awayGoals)
            continue;
        EXPECT_TRUE(match.shootoutTaken);
        for (uint16_t team : {uint16_t(205), uint16_t(201)}) {
            EXPECT_EQ(cup.GetPlayed(team), 1);
            // The shoot-out names the champion but does not count as a win: both clubs have one
            // draw.
            EXPECT_EQ(cup.GetWon(team), 0);
            EXPECT_EQ(cup.GetDrawn(team), 1);
            EXPECT_EQ(cup.GetLost(team), 0);
            // The goals are level, so the home side's number holds for both clubs.
            EXPECT_EQ(cup.GetGoalsFor(team), match.homeGoals);
        }
        EXPECT_EQ(cup.GetChampion(), match.GetWinner() == 1 ? 205 : 201);
        return;
    }
    FAIL() << "no seed gave a level final";
}

TEST_F(ItalianSupercup, TheSeasonChangePairsSerieAsOwnChampionWithTheCupsWinnerOrRunnerUp)
{
    struct Case {
        const char* what;
        // firstPlace is Serie A's first European Cup place; it differs from the champion only in
        // the last case. away is the opponent expected.
        uint16_t champion, firstPlace, cupWinner, cupRunnerUp, away;
    };
    const Case cases[] = {
        {"cup won by another club", 207, 207, 213, 220, 213},
        {"double: the cup's runner-up comes", 207, 207, 207, 220, 220},
        // A title play-off won by the club placed second: the table order
        // in the first place must not decide.
        {"title play-off won by the second", 202, 207, 213, 220, 213},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        registry.Clear();
        auto* a = new CSerieA();
        a->champion = c.champion;
        a->europeanCupPlaces[0] = c.firstPlace;
        auto* cup = new FinishedCup(3003);
        cup->champion = c.cupWinner;
        cup->runnerUp = c.cupRunnerUp;
        registry.Adopt(a);
        registry.Adopt(cup);
        CItalianSupercup final;
        Day(final, kFinalDay);
        // The final just played has a champion of its own, who must outlast the change: only the
        // pairing is new.
        const uint16_t oldChampion = final.GetChampion();
        void* token = nullptr;
        ASSERT_TRUE(final.ExchangeParticipants(0, true, &token));
        ASSERT_TRUE(final.ExchangeParticipants(0, false, &token));
        EXPECT_EQ(token, nullptr);
        // The token has been used up, so a second attempt to apply the change is refused.
        EXPECT_FALSE(final.ExchangeParticipants(0, false, &token));
        EXPECT_EQ(final.Match()->homeTeam, c.champion);
        EXPECT_EQ(final.Match()->awayTeam, c.away);
        EXPECT_EQ(final.Match()->venue, c.champion);
        EXPECT_FALSE(final.Match()->played);
        EXPECT_EQ(final.GetFirstDate(), kFinalDay);
        EXPECT_EQ(final.GetChampion(), oldChampion);
    }
    // The simplified Serie A is no Serie A to ask.
    registry.Clear();
    // Both ids are found, but the one for Serie A is another class. The exchange is refused, no
    // token is made and the old pair stays.
    registry.Adopt(new FinishedCup(1007));
    registry.Adopt(new FinishedCup(3003));
    CItalianSupercup alone;
    void* token = nullptr;
    EXPECT_FALSE(alone.ExchangeParticipants(0, true, &token));
    EXPECT_EQ(token, nullptr);
    EXPECT_EQ(alone.Match()->homeTeam, 205);
}

TEST_F(ItalianSupercup, ItsSectionReadsBackAndRefusesAnotherTagOrAShortSection)
{
    CItalianSupercup cup;
    Day(cup, kFinalDay);
    const Bytes section = Written([&](CMvWriteBinaryFile* f) { return cup.WriteSection(f); });
    ASSERT_GE(section.size(), 10u);
    // Team A, the cup's side, before team B.
    EXPECT_EQ(Bytes(section.begin(), section.begin() + 10), (Bytes{'S', 'C', 'I', 'T', 'A', 0x1A, 201, 0, 205, 0}));
    CItalianSupercup back;
    // A new cup already holds 201 and 205, so both are cleared to make sure the values come from
    // the section.
    back.cupQualifier = back.leagueChampion = 0;
    const auto [ok, at] = ReadAt(section, [&](CMvReadBinaryFile* r) { return back.ReadSection(r); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(at, long(section.size()));
    EXPECT_EQ(back.cupQualifier, 201);
    EXPECT_EQ(back.leagueChampion, 205);
    EXPECT_EQ(back.GetChampion(), cup.GetChampion());
    EXPECT_EQ(back.GetRunnerUp(), cup.GetRunnerUp());
    EXPECT_EQ(back.GetFirstDate(), kFinalDay);
    EXPECT_TRUE(back.Match()->played);
    Bytes wrong = section;
    // Byte 4 is the last letter of the tag.
    wrong[4] = 'X';
    const auto [bad, stayed] = ReadAt(wrong, [&](CMvReadBinaryFile* r) { return back.ReadSection(r); });
    EXPECT_FALSE(bad);
    EXPECT_EQ(stayed, 0);
    const Bytes cut(section.begin(), section.end() - 1);
    CItalianSupercup fresh;
    const auto [shortRead, restored] = ReadAt(cut, [&](CMvReadBinaryFile* r) { return fresh.ReadSection(r); });
    EXPECT_FALSE(shortRead);
    EXPECT_EQ(restored, 0);
    // The section lacks only its last byte, yet nothing read before the end may remain in the cup:
    // no champion and no played match.
    EXPECT_EQ(fresh.GetChampion(), 0);
    EXPECT_FALSE(fresh.Match()->played);
}
