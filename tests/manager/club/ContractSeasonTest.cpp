// The season change of a headless career: every contract is a year shorter,
// and those that run out go the way of the season start (renewal, a free
// move, retirement); a TV deal runs down and ends the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "manager/club/Contract.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/TvDeal.h"
#include "manager/database/GameConfig.h"
#include "support/SeasonRun.h"

namespace {

// A player as the first season leaves him.
struct Before {
    CPlayer* player;
    uint32_t id;
    uint32_t team;
    uint32_t contractTeam;
    uint8_t years;
    uint8_t yearsLeft;
    const CTransferOffer* pending;
    uint32_t pendingTeam;
    uint8_t pendingYears;
    bool offers;
    int birthYear;
    uint32_t age;
    uint32_t retirementAge;
};

std::vector<Before> Census()
{
    CLista<CPlayer*> all;
    gPlayerTable.CollectAll(all);
    std::vector<Before> out;
    for (int i = 0; i < all.count; ++i) {
        CPlayer* p = all.items[i];
        const CTransferOffer* pending = p->pendingOffer;
        out.push_back({p, p->id, p->teamId, p->contract.teamId, p->contract.years, p->contract.yearsLeft, pending,
                       pending ? pending->contract.teamId : 0u, pending ? pending->contract.years : uint8_t(0),
                       p->clubOffers.count != 0, p->birthDate.year, p->GetAge(), p->GetRetirementAge()});
    }
    return out;
}

// A player of a club, under its contract.
bool OwnPlayerOfAClub(const Before& b) { return b.team < kFirstNationalTeamId && b.contractTeam == b.team; }

bool IsFreeMove(const CContract& c)
{
    return c.teamId == kFreeTransferTeamId && c.years == kOpenEndedYears && c.yearsLeft == kOpenEndedYears;
}

// The players of one kind, and those of them that broke the rule, with the
// first few named.
struct Tally {
    int seen = 0;
    int wrong = 0;
    std::string first;
    void Check(bool ok, uint32_t id, const std::string& what)
    {
        ++seen;
        if (ok)
            return;
        if (++wrong <= 3)
            first += " " + std::to_string(id) + ": " + what + ";";
    }
};

std::string Years(const CContract& c)
{
    return "team " + std::to_string(c.teamId) + ", " + std::to_string(c.yearsLeft) + " of " +
           std::to_string(c.years) + " years left";
}

class ContractSeason : public SeasonRun {
protected:
    // Plays the season to its end and starts the next, as the day after it
    // does before it plays: the census is of the eve of the change.
    std::vector<Before> PlayToTheChange()
    {
        RunFirstSeason();
        std::vector<Before> census = Census();
        filedBefore = filed.size();
        career.StartSeason();
        return census;
    }
    // The first parameter of each message of that id the human club got
    // since the change began.
    std::vector<uint32_t> FiledSinceTheChange(uint32_t id) const
    {
        std::vector<uint32_t> players;
        for (size_t i = filedBefore; i < filed.size(); ++i)
            if (filed[i].id == id)
                players.push_back(filed[i].param1);
        return players;
    }
    size_t filedBefore = 0;
};

TEST_F(ContractSeason, EveryContractIsAYearShorterAndThoseRunOutAreRenewedAtComputerClubs)
{
    StartCareer(1999, 301);
    const std::vector<Before> census = PlayToTheChange();
    const CTeam* human = HumanTeam();
    ASSERT_NE(human, nullptr);

    Tally shorter;  // two years or more left, no deal under way
    Tally agreed;   // a renewal agreed in the final year
    Tally runOut;   // the final year, no deal under way
    int renewed = 0;
    for (const Before& b : census) {
        const CContract& now = b.player->contract;
        if (!OwnPlayerOfAClub(b) || b.team == human->id)
            continue;
        if (b.yearsLeft == 1 && b.pending && b.pendingTeam == b.team) {
            agreed.Check(!b.player->pendingOffer && now.teamId == b.team && now.years == b.pendingYears &&
                             now.yearsLeft == b.pendingYears,
                         b.id, Years(now) + ", agreed " + std::to_string(b.pendingYears));
            continue;
        }
        if (b.pending || b.offers)
            continue;
        if (b.yearsLeft >= 2) {
            shorter.Check(now.teamId == b.contractTeam && now.years == b.years && now.yearsLeft == b.yearsLeft - 1,
                          b.id, Years(now) + ", was " + std::to_string(b.yearsLeft));
            continue;
        }
        // Run out: a fresh contract with his club (one of one to four years)
        // or, for the few a big squad lets go, a free move.
        const bool fresh = now.teamId == b.team && now.years >= 1 && now.years <= 4 && now.yearsLeft == now.years;
        runOut.Check(fresh || (IsFreeMove(now) && b.player->teamId == kFreeTransferTeamId), b.id,
                     Years(now) + ", was " + std::to_string(b.yearsLeft));
        renewed += fresh;
    }
    EXPECT_EQ(shorter.wrong, 0) << shorter.first;
    EXPECT_EQ(agreed.wrong, 0) << agreed.first;
    EXPECT_EQ(runOut.wrong, 0) << runOut.first;
    // The sample world's figures: most contracts have years to run, a
    // quarter end after the first season, most of those renewed in it.
    EXPECT_GT(shorter.seen, 10000);
    EXPECT_GT(agreed.seen, 3000);
    EXPECT_GT(runOut.seen, 1000);
    EXPECT_GT(renewed, runOut.seen * 9 / 10);
}

// On 1 April the human club hears that players of its own list are in their
// final year (the sample's club has some), before they leave in June.
TEST_F(ContractSeason, FirstOfAprilWarnsTheClubOfItsFinalYearContracts)
{
    StartCareer(1999, 301);
    const CGameDate april(1, 4, 2000);
    int finalYear = -1;
    onMessage = [&](const FiledMessage& m) {
        if (m.id != 1003 && m.id != 1004)
            return;
        CLista<CPlayer*> own;
        HumanTeam()->CollectPlayers(own);
        finalYear = 0;
        for (int i = 0; i < own.count; ++i)
            finalYear += own.items[i]->GetContractYearsLeft() <= 1;
    };
    while (!(april < gCurrentDate))
        RunDay();
    std::vector<uint32_t> notices;
    for (const FiledMessage& m : filed)
        if (m.id == 1003 || m.id == 1004) {
            EXPECT_TRUE(m.date == april);
            EXPECT_EQ(m.teamId, HumanTeam()->id);
            notices.push_back(m.id);
        }
    EXPECT_GT(finalYear, 0);
    EXPECT_EQ(notices, std::vector<uint32_t>{1004});
}

// The human club renews nobody its manager did not while it can spare him:
// its players whose contracts run out (or whose release clause fires) leave
// for the free players, in squad order, while the club's count of its own,
// lowered by every player who leaves (a move agreed before counts again),
// keeps the board's sixteen after him; the rest are renewed. Two changes:
// the sample's club lets all go at the first.
TEST_F(ContractSeason, TheHumanClubsRunOutPlayersGoFreeDownToTheBoardsSixteen)
{
    StartCareer(1999, 301);
    size_t left = 0;
    size_t kept = 0;
    for (int change = 1; change <= 2; ++change) {
        SCOPED_TRACE("season change " + std::to_string(change));
        RunFirstSeason();
        CTeam* human = HumanTeam();
        ASSERT_NE(human, nullptr);
        // The squad in its order: each player's contract club, years left
        // and the club of a deal agreed (0: none).
        struct Entry {
            CPlayer* player;
            uint32_t contractTeam;
            uint8_t yearsLeft;
            uint32_t pendingTeam;
        };
        std::vector<Entry> squad;
        for (int i = 0; i < human->squad.count; ++i) {
            CPlayer* p = human->squad.items[i];
            squad.push_back({p, p->contract.teamId, p->contract.yearsLeft,
                             p->pendingOffer ? p->pendingOffer->contract.teamId : 0u});
        }
        int own = static_cast<int>(human->CountOwnPlayers());
        const int freePlayers = gTeamTable.FindById(kFreeTransferTeamId)->squad.count;
        filedBefore = filed.size();
        career.StartSeason();

        std::vector<uint32_t> released;
        for (uint32_t id : {1035u, 1504u, 1505u})
            for (uint32_t player : FiledSinceTheChange(id))
                released.push_back(player);
        std::vector<uint32_t> gone;
        int leaving = 0;
        for (const Entry& e : squad) {
            const CPlayer* p = e.player;
            if (e.pendingTeam) {
                own -= e.pendingTeam != e.contractTeam;
                continue;
            }
            const bool runsOut = e.yearsLeft == 1 || std::count(released.begin(), released.end(), p->id);
            if (!runsOut)
                continue;
            if (e.contractTeam != human->id) {
                --own; // a loaned-in player leaves
                continue;
            }
            if (own > 16) {
                EXPECT_EQ(p->teamId, kFreeTransferTeamId) << p->id;
                EXPECT_TRUE(IsFreeMove(p->contract)) << p->id << " " << Years(p->contract);
                gone.push_back(p->id);
                --own;
                ++leaving;
                ++left;
            } else {
                EXPECT_EQ(p->teamId, human->id) << p->id;
                EXPECT_EQ(p->contract.teamId, human->id) << p->id;
                EXPECT_GE(p->contract.yearsLeft, 1) << p->id;
                ++kept;
            }
        }
        EXPECT_EQ(FiledSinceTheChange(1038), gone);
        EXPECT_EQ(gTeamTable.FindById(kFreeTransferTeamId)->squad.count, freePlayers + leaving);
    }
    EXPECT_GE(left, 4u);
    EXPECT_GE(kept, 2u);
}

// With ages that run, a player at his retirement age whose contract runs out
// retires: a new young player takes his place under a fresh contract, at a
// computer club; a human club's goes to the free players, with notice 1005.
TEST_F(ContractSeason, WithAgesRunningThoseAtTheirAgeRetireAsTheirContractsEnd)
{
    StartCareer(1999, 301, [] { optFixedAges = 0; });
    const std::vector<Before> census = PlayToTheChange();
    const CTeam* human = HumanTeam();
    ASSERT_NE(human, nullptr);

    Tally retired;
    Tally playsOn;
    std::vector<uint32_t> humanRetired;
    for (const Before& b : census) {
        if (!OwnPlayerOfAClub(b) || b.pending || b.age < b.retirementAge)
            continue;
        const CPlayer& p = *b.player;
        if (b.yearsLeft >= 2) {
            playsOn.Check(p.birthDate.year == b.birthYear && p.id == b.id, b.id, "born " + std::to_string(p.birthDate.year));
            continue;
        }
        const int later = p.birthDate.year - b.birthYear;
        bool ok = later >= 10 && later <= 12 && p.GetAge() < p.GetRetirementAge();
        // Filed again under a generated id.
        if (b.id < kFirstGeneratedPlayerId)
            ok = ok && p.id >= kFirstGeneratedPlayerId && gPlayerTable.FindById(p.id) == &p;
        if (b.team == human->id) {
            ok = ok && IsFreeMove(p.contract);
            humanRetired.push_back(b.id); // the notice names him as he was
        } else {
            ok = ok && p.teamId == b.team && p.contract.teamId == b.team && p.contract.years >= 1 &&
                 p.contract.yearsLeft == p.contract.years;
        }
        retired.Check(ok, b.id, "born " + std::to_string(b.birthYear) + " then " + std::to_string(p.birthDate.year) +
                                    ", id " + std::to_string(p.id) + ", " + Years(p.contract));
    }
    EXPECT_EQ(retired.wrong, 0) << retired.first;
    EXPECT_EQ(playsOn.wrong, 0) << playsOn.first;
    EXPECT_GT(retired.seen, 500);
    EXPECT_GT(playsOn.seen, 100);
    std::vector<uint32_t> noticed = FiledSinceTheChange(1005);
    std::sort(noticed.begin(), noticed.end());
    std::sort(humanRetired.begin(), humanRetired.end());
    EXPECT_EQ(noticed, humanRetired);
}

// The television of each competition in the latest-dated of the club's
// ledgers (on a tie the later week), which the season start carries into
// week 0.
std::vector<std::pair<uint32_t, float>> LatestLedgerTelevision(const CHumanClub& club)
{
    uint32_t latest = 0;
    for (uint32_t w = 1; w < kWeeksPerSeason; ++w)
        if (!(club.ledgers[w].date < club.ledgers[latest].date))
            latest = w;
    std::vector<std::pair<uint32_t, float>> tv;
    const CFinanceWeek& week = club.ledgers[latest];
    for (int i = 0; i < week.competitions.count; ++i)
        tv.emplace_back(week.competitions.items[i].competitionId, week.competitions.items[i].television);
    return tv;
}

// A TV deal pays its rights at each season start while it has years to run,
// a year fewer each season; the season it runs out it ends, and the club is
// offered deals again in the league's early match days.
TEST_F(ContractSeason, ATvDealRunsDownPaysWhileItRunsAndIsOfferedAgainOnceEnded)
{
    StartCareer(1999, 301);
    // The manager takes the shortest offer as soon as he has any.
    int deals = 0;
    screens.onTurn = [&deals](CTeam* team, uint32_t, uint32_t) {
        if (team->GetTvDeal() || !team->GetTvOffers() || team->GetTvOfferChoice() >= 0)
            return;
        int shortest = 0;
        int n = 0;
        uint8_t length = 255;
        for (const CTvDeal* o = team->GetTvOffers(); o; o = o->next, ++n)
            if (o->length < length) {
                length = o->length;
                shortest = n;
            }
        team->SetTvOfferChoice(shortest);
        ++deals;
    };
    RunFirstSeason();
    CTeam* team = HumanTeam();
    ASSERT_NE(team, nullptr);
    const CTvDeal* deal = team->GetTvDeal();
    ASSERT_NE(deal, nullptr) << "the club took a deal in its first season";
    ASSERT_EQ(deals, 1);
    const uint8_t length = deal->length;
    ASSERT_EQ(deal->yearsLeft, length);
    const uint32_t rights = deal->rights;

    for (int season = 1; season <= length; ++season) {
        SCOPED_TRACE("season change " + std::to_string(season) + " of a deal of " + std::to_string(length));
        CHumanClub& club = *team->humanClub;
        const std::vector<std::pair<uint32_t, float>> carried = LatestLedgerTelevision(club);
        career.StartSeason();
        ASSERT_EQ(team->humanClub, &club);
        float before = 0;
        for (const auto& [id, tv] : carried)
            if (id == team->leagueId)
                before = tv;
        const float booked = club.Week().GetTelevision(team->leagueId) - before;
        if (season < length) {
            ASSERT_EQ(team->GetTvDeal(), deal);
            EXPECT_EQ(deal->yearsLeft, length - season);
            EXPECT_FLOAT_EQ(booked, static_cast<float>(rights * 1000000.0));
            RunFirstSeason();
            EXPECT_EQ(deals, 1) << "no offers while the deal runs";
            continue;
        }
        EXPECT_EQ(team->GetTvDeal(), nullptr);
        EXPECT_EQ(booked, 0.0f);
        // Offers come to a club of level 6 or better; one relegated below
        // that hears none.
        const bool offered = team->clubLevel <= 6;
        const size_t from = filed.size();
        RunFirstSeason();
        EXPECT_EQ(std::any_of(filed.begin() + static_cast<std::ptrdiff_t>(from), filed.end(),
                              [](const FiledMessage& m) { return m.id == 1076; }),
                  offered)
            << "level " << team->clubLevel;
        EXPECT_EQ(deals, offered ? 2 : 1);
        EXPECT_EQ(team->GetTvDeal() != nullptr, offered);
    }
}

} // namespace
