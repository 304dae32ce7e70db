// The Copa del Rey: its first season, the choice of a season's entrants, the
// draws, the day driver and the change of season.
#include "manager/competitions/spain_france_germany/spain/CopaDelRey.h"

#include <new>

#include "manager/competitions/engine/CareerScreens.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "pxlkit/core/PxlException.h"

// 8, 9 and 17 clubs make up the 34 fixed places, which is where the places drawn from the pool
// begin.
const uint16_t kCopaFixedList[kCopaFixedEntrants] = {
    1,  4,  25, 7,  15, 2,  12, 18,                         // round four
    5,  3,  11, 19, 17, 9,  8,  48, 129,                    // round two
    52, 6,  21, 10, 38, 40, 36, 43, 24, 20, 14, 29, 22, 86, 23, 31, 13, // round one
};

// The Segunda B's four 1999/2000 groups in list order, leaving out 130, the
// cup's stand-ins 178 and 179 for a repeated newcomer, and the last ten of
// group II; the empty entry closes it.
const uint16_t kCopaPool[kCopaPoolEntries] = {
    94,  53,  39,  144, 109, 41,  91,  175, 182, 56,  42,  73,  104, 156, 174, 44,  26,  47,  106, 157,
    177, 75,  34,  111, 76,  54,  77,  162, 141, 161,
    165, 62,  28,  79,  92,  119, 61,  27,  81,  148, 121, 149, 151, 100, 80,  82,  135, 70,
    166, 131, 96,  72,  168, 139, 180, 51,  85,  132, 68,  167, 181, 95,  84,  152, 93,  69,  71,  0,
};

namespace {

inline constexpr uint32_t kCopaDelReyId = 3000;
// The order matters: round-four entrants are listed league by league in this sequence.
constexpr uint32_t kLeagueIds[] = {kPrimeraId, kSegundaId, kSegundaBId};

// The stand-ins for a newcomer that the newcomer list repeats.
constexpr uint16_t kStandIn = 178;
constexpr uint16_t kSecondStandIn = 179;

// The first season has 8 + 9 + 46 = 63 entrants.
constexpr uint16_t kFirstSeasonRoundFour = 8;
constexpr uint16_t kFirstSeasonRoundTwo = 9;
constexpr uint16_t kFirstSeasonRoundOne = 46;
constexpr int kMaxRoundFour = 16;
// The size of round one if nobody joined later: 128 clubs become 64, 32 and then 16 in round four.
constexpr int kRoundOneBase = 128;
constexpr int kFirstPoolPlace = 34;

// First and return legs of the six rounds, then the final.
constexpr uint8_t kCopaDelReyRoundDates[kCopaRounds][2][3] = {
    {{2, 9, 99}, {9, 9, 99}},    {{10, 11, 99}, {1, 12, 99}}, {{15, 12, 99}, {12, 1, 100}},
    {{19, 1, 100}, {2, 2, 100}}, {{9, 2, 100}, {16, 2, 100}}, {{12, 4, 100}, {26, 4, 100}},
};
constexpr uint8_t kFinalDate[3] = {17, 5, 100};

constexpr const char* kCopaDelReyDrawCaptions[kCopaRounds] = {"FIRST ROUND",   "SECOND ROUND",  "THIRD ROUND",
                                                    "1/8 FINAL",     "QUARTER FINAL", "SEMIFINALS"};
constexpr int kGateByRound[kCopaRounds] = {75, 75, 75, 75, 80, 85};
// The first three rounds share one bit. A leg bit is added to it on the day.
constexpr uint32_t kCopaDelReyRoundBits[kCopaRounds] = {0x80, 0x80, 0x80, 0x400, 0x800, 0x1000};
constexpr uint32_t kFirstLegBit = 1;
constexpr uint32_t kReturnLegBit = 2;
constexpr uint32_t kFinalBit = 0x2000;
constexpr uint32_t kCopaDelReyFinalGround = 40000;
constexpr uint8_t kSpain = 22;

// The third figure counts from 1900, so 99 and 100 fall in 1999 and 2000.
CGameDate DateOf(const uint8_t d[3]) { return SeasonDate(d[0], d[1], 1900 + d[2]); }

// Clubs in the international competitions are refused because they already have a place in round
// four; an affiliate of a higher Spanish club gets no place at all.
bool IsEligible(uint16_t team)
{
    return team != 0 && !IsAffiliateOfHigherSpanishClub(team) && !IsTeamInInternationalCompetition(team);
}

// Null while there is no registry, so callers test the result before using it.
CCompetition* League(uint32_t id) { return gRegistry ? gRegistry->Find(id) : nullptr; }

// The range includes from and leaves out to, and it is cut off at the end of the list.
bool HoldsBetween(const CLista<uint16_t>& list, int from, int to, uint16_t team)
{
    for (int i = from; i < to && i < list.count; ++i)
        if (list.items[i] == team)
            return true;
    return false;
}

} // namespace

CCopaDelRey::CCopaDelRey() : CCompetition(kCopaDelReyId) { InitFields(0); }

CCopaDelRey::~CCopaDelRey() { AllocateRounds(true); }

void CCopaDelRey::InitFields(uint16_t fileNumber)
{
    m_swap.SetNumber(fileNumber);
    stage = 0;
    champion = runnerUp = 0;
    roundFourEntrantCount = kFirstSeasonRoundFour;
    roundTwoEntrantCount = kFirstSeasonRoundTwo;
    firstRoundCount = kFirstSeasonRoundOne;
    // AllocateRounds sizes everything from these counts, so they have to be set before it is
    // called.
    entrantCount = uint16_t(kFirstSeasonRoundFour + kFirstSeasonRoundTwo + kFirstSeasonRoundOne);
    entrantsValid = humanClubsInserted = false;
    AllocateRounds(false);
    // A refused allocation leaves the list empty, and then nothing is filled in.
    if (entrants.count == entrantCount) {
        entrantsValid = true;
        for (int i = 0; i < kCopaFixedEntrants; ++i)
            entrants.items[i] = kCopaFixedList[i];
        // Places 62 down to 34 from the pool, no club twice.
        for (int place = entrantCount - 1; place >= kFirstPoolPlace; --place) {
            uint16_t team = 0;
            while (team == 0) {
                // Scales a 15-bit random number to an index into the pool; 16384 gives the middle
                // entry. Drawing the empty entry leaves team at 0, so the loop draws again.
                team = kCopaPool[(uint32_t(plat::Rand()) * kCopaPoolEntries) >> 15];
                // Filling runs from the back, so the earlier draws sit behind this place. The
                // fixed places need no check, as the pool shares no club with them.
                if (HoldsBetween(entrants, place + 1, entrantCount, team))
                    team = 0;
            }
            entrants.items[place] = team;
        }
    }
    // This has to follow the allocation, which wipes the dates along with the rounds.
    SetDates();
}

void CCopaDelRey::SetDates()
{
    if (!hasRounds)
        return;
    for (int r = 0; r < kCopaRounds; ++r) {
        rounds[r].firstLegDate = DateOf(kCopaDelReyRoundDates[r][0]);
        rounds[r].returnLegDate = DateOf(kCopaDelReyRoundDates[r][1]);
        // New dates mean that neither leg has been played.
        rounds[r].firstLegsPlayed = rounds[r].returnLegsPlayed = false;
    }
    finalDate = DateOf(kFinalDate);
}

// Clears everything before it looks at freeOnly, so a refused allocation also leaves an empty cup.
// The stage, champion and entrant counts are left to the caller.
bool CCopaDelRey::AllocateRounds(bool freeOnly)
{
    entrantsValid = false;
    hasRounds = false;
    entrants.RemoveAll();
    for (CCopaRound& round : rounds)
        round = CCopaRound();
    finalists[0] = finalists[1] = 0;
    final = CMatchRecord();
    finalDate = CGameDate();
    extraMatch.reset();
    if (freeOnly)
        return true;
    uint32_t planned[kCopaRounds];
    planned[0] = firstRoundCount;
    // Half the clubs of a round go through, and the later entrants join them. In the first season
    // this gives 46, then 23 + 9 = 32, 16, 8 + 8 = 16, 8 and 4.
    planned[1] = firstRoundCount / 2 + roundTwoEntrantCount;
    planned[2] = planned[1] / 2;
    planned[3] = planned[2] / 2 + roundFourEntrantCount;
    planned[4] = planned[3] / 2;
    planned[5] = planned[4] / 2;
    // A round cannot be empty, and its size has to fit the 16-bit planned field.
    for (uint32_t size : planned)
        if (size == 0 || size > 0xFFFF)
            return false;
    if (entrantCount == 0)
        return false;
    try {
        entrants.SetSize(entrantCount);
        for (int i = 0; i < entrants.count; ++i)
            entrants.items[i] = 0;
        for (int r = 0; r < kCopaRounds; ++r) {
            CCopaRound& round = rounds[r];
            round.planned = uint16_t(planned[r]);
            // The count starts out full, so it has to be set to 0 before a round's clubs are
            // filled in.
            round.teamCount = round.planned;
            round.teams.SetSize(round.planned);
            for (int i = 0; i < round.teams.count; ++i)
                round.teams.items[i] = 0;
            // Two legs for half as many ties make one record per club: the first legs fill the
            // front half and the return legs the back half.
            round.matches.resize(round.planned);
        }
    } catch (const std::bad_alloc&) {
        // Releases whatever was already built before the exception goes on to the caller.
        AllocateRounds(true);
        ThrowOutOfMemory();
    }
    hasRounds = true;
    return true;
}

// --- the entrants of a season ---------------------------------------------------

bool CCopaDelRey::ChooseEntrants(bool countPass)
{
    // The counting pass only finds the numbers. It then sizes the lists and calls this method
    // again to store the clubs, so both passes must select alike.
    const bool store = !countPass;
    // Clubs in the international competitions join in round four.
    int j4 = 0;
    for (uint32_t id : kLeagueIds) {
        CCompetition* league = League(id);
        for (int g = 0; league && g < league->GetGroupCount(); ++g)
            for (int i = 0; i < league->GetGroupTeamCount(uint16_t(g)); ++i) {
                const uint16_t team = league->GetGroupTeam(uint16_t(g), uint32_t(i));
                if (team == 0 || !IsTeamInInternationalCompetition(team) || IsAffiliateOfHigherSpanishClub(team))
                    continue;
                if (store && j4 < entrants.count)
                    entrants.items[j4] = team;
                // Counted in both passes, because the count is also the next free place.
                ++j4;
            }
    }
    // Round four has 16 places, so more direct entrants than that cannot be seated.
    if (j4 > kMaxRoundFour) {
        AllocateRounds(true);
        return false;
    }

    // The other Primera clubs but its newcomers join in round two.
    uint16_t newcomers[CPrimeraDivision::kNewcomers] = {};
    int newcomerCount = 0;
    auto* primera = dynamic_cast<CPrimeraDivision*>(League(kPrimeraId));
    if (primera)
        primera->GetNewcomers(newcomers, newcomerCount);
    const auto isNewcomer = [&](uint16_t team) {
        for (int i = 0; i < newcomerCount; ++i)
            if (newcomers[i] == team)
                return true;
        return false;
    };
    int j2 = 0;
    for (int i = 0; primera && i < primera->GetTeamCount(); ++i) {
        const uint16_t team = primera->GetTeam(uint32_t(i));
        // Newcomers are left for round one, where they are entered first.
        if (isNewcomer(team) || !IsEligible(team))
            continue;
        if (store && j4 + j2 < entrants.count)
            entrants.items[j4 + j2] = team;
        ++j2;
    }
    // This bound keeps the first round's size from going below zero. With 8 clubs in round four up
    // to 32 may join in round two, and 128 - 64 - 64 = 0 is then refused by AllocateRounds.
    if (j2 > 4 * (kMaxRoundFour - j4)) {
        AllocateRounds(true);
        return false;
    }

    if (countPass) {
        roundFourEntrantCount = uint16_t(j4);
        roundTwoEntrantCount = uint16_t(j2);
        // A club joining in round four takes the place of 8 first-round clubs, one joining in
        // round two that of 2. With 8 and 9 of them, 128 - 64 - 18 = 46 are left.
        firstRoundCount = uint16_t(kRoundOneBase - 8 * j4 - 2 * j2);
        entrantCount = uint16_t(j4 + j2 + firstRoundCount);
        if (!AllocateRounds(false))
            return false;
        // The storing pass ends with false and clears entrantsValid, so its answer is ignored and
        // the flag is set after it.
        ChooseEntrants(false);
        entrantsValid = true;
        return true;
    }

    // Round one: the newcomers, the Segunda, then Segunda B clubs at random.
    const int first = j4 + j2;
    int stored = 0;
    // Clubs beyond the size of round one are dropped, so whoever is offered first has priority.
    const auto take = [&](uint16_t team) {
        if (stored < firstRoundCount && first + stored < entrants.count)
            entrants.items[first + stored++] = team;
    };
    const CTeam* standIn = gTeamTable.FindById(kStandIn);
    const uint16_t repeated = standIn && standIn->IsHumanManaged() ? kSecondStandIn : kStandIn;
    for (int i = 0; i < newcomerCount; ++i) {
        uint16_t team = newcomers[i];
        for (int later = i + 1; later < newcomerCount && team != 0; ++later)
            if (newcomers[later] == team)
                team = repeated;
        if (IsEligible(team))
            take(team);
    }
    CCompetition* segunda = League(kSegundaId);
    for (int i = 0; segunda && i < segunda->GetTeamCount(); ++i) {
        const uint16_t team = segunda->GetTeam(uint32_t(i));
        if (IsEligible(team))
            take(team);
    }
    CCompetition* segundaB = League(kSegundaBId);
    // Only the round-one places are searched for a double entry.
    const auto candidate = [&](uint16_t team) {
        return IsEligible(team) && !HoldsBetween(entrants, first, first + stored, team);
    };
    // Without this test the random draw would not end once all clubs are used. It is also false
    // when the league is absent, so the loop body can rely on the league being there.
    const auto anyLeft = [&] {
        for (int g = 0; segundaB && g < segundaB->GetGroupCount(); ++g)
            for (int i = 0; i < segundaB->GetGroupTeamCount(uint16_t(g)); ++i)
                if (candidate(segundaB->GetGroupTeam(uint16_t(g), uint32_t(i))))
                    return true;
        return false;
    };
    // The draw repeats until it finds a club; it stops when none is left.
    while (stored < firstRoundCount && anyLeft()) {
        // The group is drawn before the club, so a club in a smaller group has the better chance.
        const uint16_t g = uint16_t(RandomBelow(uint32_t(segundaB->GetGroupCount())));
        const uint32_t i = RandomBelow(uint32_t(segundaB->GetGroupTeamCount(g)));
        const uint16_t team = segundaB->GetGroupTeam(g, i);
        if (candidate(team))
            take(team);
    }
    // Every Segunda B club tried and places still empty: any eligible Spanish
    // club not yet entered, in the club table's order.
    for (uint32_t k = 0; k < gTeamTable.count && stored < firstRoundCount; ++k) {
        const CTeam& club = gTeamTable.records[k];
        const uint16_t team = uint16_t(club.id);
        // Here the whole list is searched, since a club from the table may already stand in round
        // two or four.
        if (club.country == kSpain && club.id < kFirstNationalTeamId && IsEligible(team) &&
            !HoldsBetween(entrants, 0, entrants.count, team))
            take(team);
    }
    entrantsValid = false;
    return false;
}

void CCopaDelRey::InsertHumanClubs()
{
    CCompetition* segundaB = League(kSegundaBId);
    // Only round-one places can be given away; those of rounds two and four stay as chosen.
    const int first = roundFourEntrantCount + roundTwoEntrantCount;
    const auto isHumanClub = [](uint16_t team) {
        for (uint32_t k = 0; k < gHumanManagers.Count(); ++k)
            if (gHumanManagers.Get(k)->teamId == team)
                return true;
        return false;
    };
    for (uint32_t m = 0; segundaB && m < gHumanManagers.Count(); ++m) {
        const uint32_t club = gHumanManagers.Get(m)->teamId;
        // The size is tested first because the casts to 16 bits would turn a larger id into
        // another club's. A club that already has a place is left alone.
        if (club > 0xFFFF || !IsEligible(uint16_t(club)) || !segundaB->TakesPart(uint16_t(club)) ||
            HoldsBetween(entrants, 0, entrants.count, uint16_t(club)))
            continue;
        for (int i = first; i < entrants.count; ++i) {
            const uint16_t team = entrants.items[i];
            // The club takes the first place held by a Segunda B club without a human manager, so
            // two human clubs cannot push each other out. If there is no such place, the list
            // stays as it is.
            if (segundaB->TakesPart(team) && !isHumanClub(team)) {
                entrants.items[i] = uint16_t(club);
                break;
            }
        }
    }
}

// --- the day ------------------------------------------------------------------------

bool CCopaDelRey::PlayDay(const CGameDate* date, bool prepareOnly)
{
    if (!date || !hasRounds)
        return false;
    // The preparing pass does the one-time insertion before the first draw, because a later change
    // to the entrants would not reach a round already drawn.
    if (prepareOnly) {
        if (!humanClubsInserted)
            InsertHumanClubs();
        humanClubsInserted = true;
        DrawDueRound(*date);
    }
    // A stage of n means that n rounds are drawn, so the latest one has index n - 1.
    if (stage >= 1 && stage <= 3)
        return PlayRoundDay(int(stage) - 1, *date, prepareOnly);
    if (stage >= 4 && stage <= 6) {
        // From round four on, every drawn round is matched by date: at stage 5 that means rounds 3
        // and 4.
        for (int r = 3; r < int(stage); ++r)
            if (rounds[r].firstLegDate == *date || rounds[r].returnLegDate == *date)
                return PlayRoundDay(r, *date, prepareOnly);
        return false;
    }
    if (stage == 7)
        return PlayFinal(*date, prepareOnly);
    return false;
}

void CCopaDelRey::DrawDueRound(const CGameDate& date)
{
    // The stage is also the index of the next round to draw, and the draw falls on that round's
    // first-leg date. The limit is tested first to keep the index within the six rounds.
    if (stage > 5 || !(rounds[stage].firstLegDate == date))
        return;
    const int r = int(stage);
    CCopaRound& round = rounds[r];
    const int j4 = roundFourEntrantCount, j2 = roundTwoEntrantCount;
    // Adds entrants behind the winners already listed and stops when the round is full.
    const auto append = [&](int from, int count) {
        for (int i = 0; i < count && round.teamCount < round.planned; ++i)
            round.teams.items[round.teamCount++] = entrants.items[from + i];
    };
    // Round one starts from an empty list, as the allocation left its count full. Rounds two and
    // four already hold the winners of the round before and only add their new entrants; the other
    // rounds consist of winners alone.
    if (r == 0) {
        round.teamCount = 0;
        append(j4 + j2, firstRoundCount);
    } else if (r == 1) {
        append(j4, j2);
    } else if (r == 3) {
        append(0, j4);
    }
    // The number of ties, and so also the index of the first return leg.
    const int half = round.teamCount / 2;
    RandomCupDraw(round.teamCount, round.teams.items, round.matches.data(), false);
    // The first round's draw is always asked for, the later ones only while
    // screen information is on.
    const uint32_t end = r == 0 || optScreenInfo
                             ? RunDrawScreen({kCopaDelReyId, round.teamCount, round.matches.data(),
                                              round.matches.data() + half, nullptr, "COPA DEL REY", kCopaDelReyDrawCaptions[r],
                                              false})
                             : kDrawScreenNotShown;
    // Leaving from the draw screen throws before the stage moves on, and the exception carries the
    // code.
    if (end == kFlowQuit || end == kFlowExit)
        throw CPxlException("", int32_t(end));
    stage = uint32_t(r + 1);
}

bool CCopaDelRey::PlayRoundDay(int r, const CGameDate& date, bool prepareOnly)
{
    CCopaRound& round = rounds[r];
    const bool firstLeg = round.firstLegDate == date;
    if (!firstLeg && !(round.returnLegDate == date))
        return false;
    const int half = round.teamCount / 2;
    // With 46 clubs the first legs are records 0 to 22 and the return legs 23 to 45.
    const int from = firstLeg ? 0 : half;
    for (int i = from; i < from + half && i < int(round.matches.size()); ++i) {
        CMatchRecord& record = round.matches[size_t(i)];
        // A match already played is skipped, so going through the same day again does not replay
        // it.
        if (record.played)
            continue;
        if (prepareOnly) {
            record.ComputeGate(kGateByRound[r], -1, -1, -1);
            if (!firstLeg) {
                const CMatchRecord& first = round.matches[size_t(i - half)];
                // The sides swap between the legs, so the goals do too. After a 2-1 first leg the
                // return match starts from 1 for its home side and 2 for its away side.
                record.firstLegHome = first.awayGoals;
                record.firstLegAway = first.homeGoals;
                // Only the return leg has to produce a winner; a first leg may end level.
                record.decidingMatch = true;
                record.extraTimeAllowed = true;
            }
            gMatchContext |= kCopaDelReyRoundBits[r] | (firstLeg ? kFirstLegBit : kReturnLegBit);
            record.Play(true, true);
            continue;
        }
        // Halves with each round, from 64 in round one to 2 in the semifinals; the final uses 1.
        currentRoundCode = 64u >> r;
        record.Play(true, false);
        if (firstLeg) {
            // Empties the next round's list, which the allocation left full, so that the winners
            // of the return legs fill it from the start.
            if (r < kCopaRounds - 1)
                rounds[r + 1].teamCount = 0;
            continue;
        }
        // Any answer other than 1 counts as a win for the away side.
        const bool homeWins = record.GetWinner() == 1;
        const uint16_t winner = homeWins ? record.homeTeam : record.awayTeam;
        const uint16_t loser = homeWins ? record.awayTeam : record.homeTeam;
        if (r < kCopaRounds - 1) {
            CCopaRound& next = rounds[r + 1];
            if (next.teamCount < next.planned)
                next.teams.items[next.teamCount++] = winner;
            PostQualifiedNotice(winner);
        } else {
            // The semifinals have two ties, so the index is 0 or 1.
            finalists[i - half] = winner;
            PostFinalistNotice(winner);
        }
        PostEliminatedNotice(loser);
    }
    if (!prepareOnly) {
        (firstLeg ? round.firstLegsPlayed : round.returnLegsPlayed) = true;
        // The final needs both finalists, so it is set up only after the last return legs are
        // played.
        if (stage == 6 && r == kCopaRounds - 1 && !firstLeg)
            SetUpFinal();
    }
    return true;
}

void CCopaDelRey::SetUpFinal()
{
    // A fresh record removes any result and settings left from an earlier final.
    final = CMatchRecord();
    final.homeTeam = finalists[0];
    final.awayTeam = finalists[1];
    final.played = false;
    // A Primera ground over 40,000 that is neither finalist's.
    CCompetition* primera = League(kPrimeraId);
    const auto neutral = [&](uint16_t club) {
        const CTeam* team = gTeamTable.FindById(club);
        return club != 0 && club != finalists[0] && club != finalists[1] && team &&
               team->GetStadiumCapacity() > kCopaDelReyFinalGround;
    };
    // Without the league the count is 0, so the getter has no club to fetch from it.
    final.venue = DrawGround(
        primera ? primera->GetTeamCount() : 0, [&](int i) { return primera->GetTeam(uint32_t(i)); }, neutral,
        finalists[0], finalists[1]);
    // Hands the following days over to PlayFinal.
    stage = 7;
}

bool CCopaDelRey::PlayFinal(const CGameDate& date, bool prepareOnly)
{
    if (!(finalDate == date) || final.played)
        return false;
    if (prepareOnly) {
        final.ComputeGate(100, 50, 50, 100);
        // A single match has no first leg, which this value tells the match record.
        final.firstLegHome = final.firstLegAway = kNoFirstLeg;
        final.decidingMatch = true;
        final.extraTimeAllowed = true;
        gMatchContext |= kFinalBit;
        final.Play(true, true);
        return true;
    }
    currentRoundCode = 1;
    final.Play(true, false);
    const bool homeWins = final.GetWinner() == 1;
    // The champion is stored before the screen is shown, as the call below passes it on.
    champion = homeWins ? final.homeTeam : final.awayTeam;
    runnerUp = homeWins ? final.awayTeam : final.homeTeam;
    ShowCompetitionHome(id, champion);
    stage = kCopaFinished;
    return true;
}

// --- the change of season -----------------------------------------------------------

bool CCopaDelRey::ExchangeParticipants(uint32_t, bool collect, void** token)
{
    if (!token)
        return false;
    if (collect) {
        *token = nullptr;
        // Nothing is handed over while the registry does not hold this competition.
        if (!gRegistry || !gRegistry->Find(kValdoriaTrophyId))
            return false;
        *token = CheckAllocation(new (std::nothrow) uint8_t(1));
        // The token is a one-byte marker without content; it only tells the second call that the
        // first one succeeded.
        return true;
    }
    // When the other competitions are not ready the token is kept, so the call can be made again
    // later.
    if (!*token || !gRegistry || !AreInternationalCompetitionsStarted())
        return false;
    // The entrants are read from these three leagues, so each must already have started its new
    // season.
    for (uint32_t id : kLeagueIds)
        if (!gRegistry->Exists(id) || !gRegistry->IsStarted(id))
            return false;
    // The old season is cleared before the choice, which sizes the new rounds itself.
    AllocateRounds(true);
    stage = 0;
    champion = runnerUp = 0;
    qualifiedClub = 0;
    entrantsValid = humanClubsInserted = false;
    const bool chosen = ChooseEntrants(true);
    // Freed as the type it was created with, and whether or not the entrants could be chosen.
    delete static_cast<uint8_t*>(*token);
    *token = nullptr;
    return chosen;
}
