/*
 * Drives the end of a season for the Italian leagues, one date at a time, and checks who goes up,
 * who goes down and which extra matches are arranged. Results up to a chosen matchday are filled
 * in directly, PlayDay runs the remaining dates in order, and the places are then compared with
 * the order GetFinalTable gives. The Serie B tests depend on what gRegistry holds, because the
 * deciders and the season change look other leagues up there. The group test works on a
 * competition of its own.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ItalianWorld.h"
#include "manager/database/Team.h"

namespace {

class ItalianDeciders : public ItalianWorld {
protected:
    // Serie B in the registry (its deciders draw their ground from it), with
    // Serie C1 beside it when asked; every matchday but the last two played.
    CSerieB& StartSerieB(bool withSerieC1, const std::vector<int>& strength)
    {
        // The league is handed to the registry, so the reference returned here must not be used
        // past the next gRegistry->Clear().
        auto* b = new CSerieB();
        gRegistry->Adopt(b);
        if (withSerieC1)
            gRegistry->Adopt(new CSerieC1());
        RankedResults(*b, strength, 36);
        return *b;
    }
    static std::string Status(CCompetition& league)
    {
        char text[64] = "";
        league.AppendStatus(text, 0, 0);
        return text;
    }
};

} // namespace

TEST_F(ItalianDeciders, SerieBSettlesItsPlacesTheDayAfterItsLastMatchday)
{
    struct Case {
        const char* what;
        bool withSerieC1;
        // Places count from zero: {4} puts the fifth club level with the fourth, order[4] and
        // order[3] below, and {16} does the same for the seventeenth and the sixteenth.
        std::initializer_list<int> level; // places level on points with the one above
        int deciderSlot;                  // -1: none
    };
    // The last two cases have the same table and differ only in Serie C1 being registered: without
    // it nobody can go down, so the tie needs no decider.
    const Case cases[] = {
        {"all apart", true, {}, -1},
        {"4th and 5th level", false, {4}, CSerieB::kPromotionDecider},
        {"16th and 17th level", true, {16}, CSerieB::kRelegationDecider},
        {"16th and 17th level, no Serie C1", false, {16}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The league and any Serie C1 of the case before must go first, since the cases without
        // Serie C1 rest on its absence.
        gRegistry->Clear();
        CSerieB& b = StartSerieB(c.withSerieC1, Ranking(20, c.level));
        // The last two matchdays are played by the day driver.
        PlayDay(b, CGameDate(4, 6, 2000));
        EXPECT_EQ(Status(b), " JORNADA = 37");
        PlayDay(b, CGameDate(11, 6, 2000));
        EXPECT_EQ(Status(b), " JORFIN = 38");
        // The day driver gave the last two matchdays results of its own, so all 38 are overwritten
        // with ranked ones. Otherwise the tie the case asks for might not exist on the 12th.
        RankedResults(b, Ranking(20, c.level), 38);
        std::vector<uint16_t> order;
        std::vector<int> points;
        ASSERT_TRUE(b.GetFinalTable(order, points));

        // The day after the last matchday settles what the table alone can settle. A tie only gets
        // its decider arranged here; it is played on the 13th.
        PlayDay(b, CGameDate(12, 6, 2000));
        EXPECT_EQ(b.champion, order[0]);
        EXPECT_EQ(b.runnerUp, order[1]);
        // At most one slot is filled. With deciderSlot -1 no slot index matches, so all three must
        // be empty.
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(b.deciders[slot].match != nullptr, slot == c.deciderSlot) << slot;
        if (c.deciderSlot >= 0) {
            const CSerieB::Decider& d = b.deciders[c.deciderSlot];
            const bool promotion = c.deciderSlot == CSerieB::kPromotionDecider;
            EXPECT_EQ(d.date, CGameDate(13, 6, 2000));
            // The home side differs by decider: the better placed club for promotion (3 against
            // 4), the lower placed one for relegation (16 against 15).
            EXPECT_EQ(d.match->homeTeam, order[promotion ? 3 : 16]);
            EXPECT_EQ(d.match->awayTeam, order[promotion ? 4 : 15]);
            // The ground is neutral, so the venue must belong to neither side, and its stadium
            // must hold at least 25000.
            EXPECT_NE(d.match->venue, d.match->homeTeam);
            EXPECT_NE(d.match->venue, d.match->awayTeam);
            EXPECT_GE(gTeamTable.FindById(d.match->venue)->GetStadiumCapacity(), 25000u);
            EXPECT_TRUE(d.match->decidingMatch);
            EXPECT_FALSE(b.AreAllPlacesDecided());
            char name[16];
            EXPECT_STREQ(b.GetRoundName(0, &d.date, name, sizeof name), "Qualifier");
            // The ids are copied because playing the decider empties the slot, after which d.match
            // is null and must not be followed.
            const uint16_t home = d.match->homeTeam, away = d.match->awayTeam;
            PlayDay(b, CGameDate(13, 6, 2000));
            EXPECT_EQ(b.deciders[c.deciderSlot].match, nullptr);
            EXPECT_EQ(Status(b), promotion ? " DESEMPATE_ASCENSO" : "");
            if (promotion) {
                // The engine decides the result, so either of the two clubs may come out of it;
                // only a third club would be wrong.
                EXPECT_TRUE(b.promoted[3] == home || b.promoted[3] == away);
            } else {
                // The loser goes down as the fourth.
                EXPECT_TRUE(b.relegated[3] == home || b.relegated[3] == away);
            }
        } else {
            EXPECT_EQ(b.promoted[3], order[3]);
        }
        EXPECT_EQ(b.promoted[0], order[0]);
        EXPECT_EQ(b.promoted[1], order[1]);
        EXPECT_EQ(b.promoted[2], order[2]);
        // Relegated clubs are stored from the bottom up: entry 0 is the last club, order[19], and
        // entry 3 the fourth from last. Without Serie C1 the entries stay 0.
        if (c.withSerieC1) {
            EXPECT_EQ(b.relegated[0], order[19]);
            EXPECT_EQ(b.relegated[1], order[18]);
            EXPECT_EQ(b.relegated[2], order[17]);
            if (c.deciderSlot < 0) {
                EXPECT_EQ(b.relegated[3], order[16]);
            }
        } else {
            EXPECT_EQ(b.relegated[0], 0);
            EXPECT_EQ(b.relegated[3], 0);
        }
        EXPECT_TRUE(b.AreAllPlacesDecided());
    }
}

TEST_F(ItalianDeciders, SerieBsNewSeasonTakesSerieAsRelegatedClubsInThePromotedClubsPlaces)
{
    auto* a = new CSerieA();
    gRegistry->Adopt(a);
    CSerieB& b = StartSerieB(false, Ranking(20, {}));
    RankedResults(b, Ranking(20, {}), 38);
    std::vector<uint16_t> order;
    std::vector<int> points;
    ASSERT_TRUE(b.GetFinalTable(order, points));
    // The promoted clubs are entered directly from the top of the final table, so the season
    // change can be tested without playing the day that settles them.
    std::memcpy(b.promoted, order.data(), sizeof b.promoted);
    // Serie A's last, second to last, third to last and fourth relegated.
    const uint16_t fromSerieA[4] = {246, 238, 208, 228};
    std::memcpy(a->relegated, fromSerieA, sizeof fromSerieA);
    // Names and fixture are copied before the change, which rewrites both in place.
    const std::vector<uint16_t> oldNames(b.alphabetical.items, b.alphabetical.items + 20);
    const uint16_t oldHome = b.Match(5, 2)->homeTeam, oldAway = b.Match(5, 2)->awayTeam;

    // The change takes two calls sharing one token: the call with true fills it, the call with
    // false uses it up and sets it back to null.
    void* token = nullptr;
    ASSERT_TRUE(b.ExchangeParticipants(0, true, &token));
    ASSERT_NE(token, nullptr);
    ASSERT_TRUE(b.ExchangeParticipants(0, false, &token));
    EXPECT_EQ(token, nullptr);
    // The new list opens with the relegated clubs in reverse: {246, 238, 208, 228}, stored last
    // club first, becomes 228, 208, 238, 246. The clubs placed fifth to sixteenth follow in table
    // order.
    const std::vector<uint16_t> next(b.teams.items, b.teams.items + b.teams.count);
    ASSERT_EQ(next.size(), 20u);
    // The best placed of Serie A's relegated clubs first.
    EXPECT_EQ(std::vector<uint16_t>(next.begin(), next.begin() + 4), (std::vector<uint16_t>{228, 208, 238, 246}));
    EXPECT_EQ(std::vector<uint16_t>(next.begin() + 4, next.begin() + 16),
              std::vector<uint16_t>(order.begin() + 4, order.begin() + 16));
    EXPECT_EQ(b.champion, 0);
    EXPECT_EQ(b.promoted[0], 0);
    // Each fixture goes to the clubs at its clubs' old name places.
    EXPECT_EQ(b.Match(5, 2)->homeTeam, next[size_t(IndexIn(oldNames, oldHome))]);
    // A club's index in the old alphabetical list selects the entry of the new team list that
    // inherits its fixture: the match of the club at old index 7 goes to next[7].
    EXPECT_EQ(b.Match(5, 2)->awayTeam, next[size_t(IndexIn(oldNames, oldAway))]);
    EXPECT_FALSE(b.Match(5, 2)->played);
    EXPECT_EQ(*b.MatchDate(5, 2), CGameDate(3, 10, 1999));

    // A relegated club of Serie A still unknown leaves the promoted club in.
    CSerieB again;
    gRegistry->Clear();
    a = new CSerieA();
    gRegistry->Adopt(a);
    RankedResults(again, Ranking(20, {}), 38);
    std::memcpy(again.promoted, order.data(), sizeof again.promoted);
    // Only one entry is known. Reversed, {246, 0, 0, 0} puts 246 in the fourth place, while each
    // zero leaves the promoted club standing in the first three.
    a->relegated[0] = 246;
    token = nullptr;
    ASSERT_TRUE(again.ExchangeParticipants(0, true, &token));
    ASSERT_TRUE(again.ExchangeParticipants(0, false, &token));
    EXPECT_EQ(std::vector<uint16_t>(again.teams.items, again.teams.items + 4),
              (std::vector<uint16_t>{order[0], order[1], order[2], 246}));
}

TEST_F(ItalianDeciders, ASerieC1GroupPlaysItsPromotionPlayOffAfterItsLastMatchday)
{
    CSerieC1 c1;
    CSerieC1Group& g = *c1.Group(0);
    // 33 of the 34 matchdays are filled in, which leaves the last one to the day driver.
    RankedResults(g, Ranking(18, {}), 33);
    EXPECT_EQ(g.GetPlayOffStage(), 0);
    PlayDay(g, CGameDate(14, 5, 2000)); // Sunday, the last matchday
    std::vector<uint16_t> order;
    std::vector<int> points;
    ASSERT_TRUE(g.GetFinalTable(order, points));
    // The last matchday records the first five, but the group winner and the play-off pairs wait
    // for the following day.
    EXPECT_EQ(std::vector<uint16_t>(g.topFive, g.topFive + 5), std::vector<uint16_t>(order.begin(), order.begin() + 5));
    EXPECT_EQ(g.GetPlayOffStage(), 0);
    EXPECT_EQ(g.groupWinner, 0);

    PlayDay(g, CGameDate(15, 5, 2000));
    EXPECT_EQ(g.groupWinner, order[0]);
    EXPECT_EQ(g.GetPlayOffStage(), 1);
    // Legs 0 and 1 are one tie, fifth against second; legs 2 and 3 are the other, fourth against
    // third. The lower placed club is at home first.
    EXPECT_EQ(g.semiFinalLegs[0].homeTeam, order[4]);
    EXPECT_EQ(g.semiFinalLegs[0].awayTeam, order[1]);
    EXPECT_EQ(g.semiFinalLegs[1].homeTeam, order[1]);
    EXPECT_EQ(g.semiFinalLegs[2].homeTeam, order[3]);
    EXPECT_EQ(g.semiFinalLegs[2].awayTeam, order[2]);
    // The dates lie seven, nine and eleven days after the 15th, the day the play-off is drawn.
    EXPECT_EQ(g.firstLegDate, CGameDate(22, 5, 2000));
    EXPECT_EQ(g.secondLegDate, CGameDate(24, 5, 2000));
    EXPECT_EQ(g.finalDate, CGameDate(26, 5, 2000));
    EXPECT_TRUE(g.PlaysOnDate(&g.secondLegDate, order[3]));
    // The group winner is promoted directly and has no play-off match on any of these dates.
    EXPECT_FALSE(g.PlaysOnDate(&g.secondLegDate, order[0]));
    char name[16];
    EXPECT_STREQ(g.GetRoundName(0, &g.finalDate, name, sizeof name), "Play-Offs");
    // "Play-Offs" needs ten bytes with its terminator, so a buffer of nine gives null and not a
    // shortened name.
    EXPECT_EQ(g.GetRoundName(0, &g.finalDate, name, 9), nullptr);

    PlayDay(g, CGameDate(22, 5, 2000));
    EXPECT_TRUE(g.semiFinalLegs[0].played);
    // Only the masked bits are compared, so others may be set. The mask differs by match: 0x100D
    // for this first leg, 0x100E for a second leg, 0x200C for the final.
    EXPECT_EQ(g.semiFinalLegs[0].contextBits & 0x100D, 0x100Du);
    EXPECT_EQ(g.semiFinalLegs[2].gateParameter1, 50);
    char status[32] = "";
    g.AppendStatus(status, 0, 0);
    EXPECT_STREQ(status, " PROMOCION");
    PlayDay(g, CGameDate(24, 5, 2000));
    EXPECT_EQ(g.semiFinalLegs[1].contextBits & 0x100E, 0x100Eu);
    EXPECT_EQ(g.GetPlayOffStage(), 2);
    const uint16_t finalists[2] = {g.finalMatch.homeTeam, g.finalMatch.awayTeam};
    // The final is played at the ground of a third club of the same group, with room for at least
    // 10000.
    EXPECT_NE(g.finalMatch.venue, finalists[0]);
    EXPECT_NE(g.finalMatch.venue, finalists[1]);
    EXPECT_TRUE(g.TakesPart(g.finalMatch.venue));
    EXPECT_GE(gTeamTable.FindById(g.finalMatch.venue)->GetStadiumCapacity(), 10000u);
    PlayDay(g, CGameDate(26, 5, 2000));
    EXPECT_EQ(g.finalMatch.contextBits & 0x200C, 0x200Cu);
    EXPECT_EQ(g.GetPlayOffStage(), 3);
    EXPECT_TRUE(g.playOffWinner == finalists[0] || g.playOffWinner == finalists[1]);
    // Serie B's relegated clubs are still to come.
    EXPECT_FALSE(g.AreAllPlacesDecided());
    // Stage 3 ends the play-off, but the places count as decided only once the clubs coming down
    // from Serie B are entered as well.
    g.incomingTeams[0] = 250;
    g.incomingTeams[1] = 223;
    EXPECT_TRUE(g.AreAllPlacesDecided());
}
