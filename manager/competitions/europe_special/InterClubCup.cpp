/*
 * Runs the Inter Club Cup's season: it fills the round lists, dates the legs, pairs the ties and
 * passes the winners on. Start and ChangeSeason choose the entrants; after that PlayDay drives the
 * cup and takes a match day in two passes. The preparing pass goes through StepStage, which pairs
 * a round or moves the stage, and then readies the day's matches. The playing pass plays them and,
 * on a return leg, puts the winners into the next round's list. The preparing pass must come
 * first, because only it moves the stage from one round to the next.
 */
#include "manager/competitions/europe_special/InterClubCup.h"

#include <iterator>
#include <new>

#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/EuropeanEntrants.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "pxlkit/core/PxlException.h"

namespace {

const uint32_t kCupId = kInterClubCupId;
constexpr CCompetitionTypeRecord kTypeRecord = {8, 0xFFFF, 0xFFFF, 0, 1, 3};
constexpr CEuropeanCupNames kInterClubNames = {&kTypeRecord, "Inter Club Cup", "Inter Club"};
// Apart from the champion's background, the Valdoria Trophy's pictures.
constexpr CCupPictures kInterClubPictures = {
    "Graficos\\copas\\med\\uefa med.bmp",
    "Graficos\\copas\\mini\\uefa mini.bmp",
    "Graficos\\copas\\big\\uefa big.bmp",
    "Graficos\\comps\\sorteo\\copa_uefa.jpg",
    "Graficos\\copas\\calendario\\mini\\uefa calendario.bmp",
    "Graficos\\copas\\calendario\\big\\uefa calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_uefa.bmp",
    "graficos\\ingles\\campeon\\CUEFA.bmp",
};

// Later seasons: the pool's countries, round by round.
constexpr uint16_t kFirstRoundCountries[34] = {44, 12, 53, 18, 20, 17, 49, 48, 7,  21, 54, 11,
                                               112, 46, 39, 114, 38, 29, 31, 35, 6,  62, 9,  34,
                                               40, 33, 1,  23, 37, 42, 32, 45, 58, 90};
constexpr uint16_t kSecondRoundCountries[8] = {44, 48, 18, 50, 5, 12, 53, 55};
constexpr uint16_t kThirdRoundCountries[3] = {5, 55, 27};
// Pool clubs and listed entrants take the front places of a round, and the winners of the round
// before take the rest. Round two has 32 places: 8 + 4 entrants leave 20, half of round one's 40.
// Round three has 24: 3 + 5 leave 16, half of 32. Changing one count alone leaves places empty or
// winners without a place.
constexpr int kSecondRoundPoolPlaces = 8;
constexpr int kSecondRoundEntrantsTaken = 4;
constexpr int kThirdRoundPoolPlaces = 3;
constexpr int kThirdRoundEntrantsTaken = 5;

// Later seasons with simplified national leagues: the qualified-clubs table
// gives these slots, in this order.
struct QualifiedSlot {
    uint16_t country;
    uint32_t slot;
    bool thirdRound; // else the second round
};
// Three slots go to the second round and four to the third. They join behind the clubs already
// listed, and only the first 4 and 5 ids of the lists are used, so order matters: with two ids
// already in the second-round list, {24, 7} and {2, 9} get in and {36, 8} does not.
constexpr QualifiedSlot kQualifiedSlots[] = {
    {36, 7, true}, {2, 8, true}, {24, 6, true}, {24, 7, false}, {2, 9, false}, {36, 8, false}, {22, 7, true},
};

// Match context bits of the cup's fixtures.
constexpr uint32_t kRoundContext[kInterClubRounds] = {0x80, 0x80, 0x800, 0x1000, 0x2000};

constexpr uint32_t kFinalWonMessage = 1192;
constexpr int kLastRound = kInterClubRounds - 1;

// Works on a copy, so the caller's leg date stays as it was. A return leg on 10 July gives 12
// July, ahead of the next first leg on 17 July.
CGameDate TwoDaysAfter(CGameDate date)
{
    date.NextDay();
    date.NextDay();
    return date;
}

// Empty places are skipped, so id 0 is not marked and GetTeamCount does not count it as a club.
void MarkAll(CIdByteTable& table, const CLista<uint16_t>& teams)
{
    for (int i = 0; i < teams.count; ++i)
        if (teams.items[i])
            table.Set(teams.items[i], 1);
}

// Up to n ids of the list into places first, first + 1, ...; only what the
// list holds.
void CopyHead(const CLista<uint16_t>& from, int n, CLista<uint16_t>& to, int first)
{
    for (int i = 0; i < n && i < from.count && first + i < to.count; ++i)
        to.items[first + i] = from.items[i];
}

} // namespace

// No round storage is made here; ChooseEntrants and ReadSection size the lists through
// ResetRounds(false).
CInterClubCup::CInterClubCup() : CEuropeanClubCup(kCupId, kInterClubNames, kInterClubPictures) { Reset(0); }

CInterClubCup::~CInterClubCup() { ResetRounds(true); }

CCompetition* CreateInterClubCup() { return CheckAllocation(new (std::nothrow) CInterClubCup()); }

void CInterClubCup::Reset(uint16_t number)
{
    stage = kInterClubNotStarted;
    fileNumber = number;
    m_swap.SetNumber(number);
    entrantsReady = 0;
    for (uint16_t& winner : finalWinners)
        winner = 0;
}

bool CInterClubCup::ResetRounds(bool freeOnly)
{
    entrantsReady = 0;
    for (int r = 0; r < kInterClubRounds; ++r) {
        stageTeams[r].RemoveAll();
        stageMatches[r].RemoveAll();
    }
    if (freeOnly)
        return true;
    // A failed allocation must not leave some rounds sized and others empty. The nested call frees
    // everything and returns before it reaches this block, so it goes no deeper.
    try {
        for (int r = 0; r < kInterClubRounds; ++r) {
            stageTeams[r].SetSize(kInterClubPlaces[r]);
            stageMatches[r].SetSize(kInterClubPlaces[r]);
        }
    } catch (const CPxlException&) {
        ResetRounds(true);
        return false;
    }
    return true;
}

// Testing the first round is enough, since ResetRounds sizes all rounds or none.
bool CInterClubCup::HasRounds() const { return stageMatches[0].count == kInterClubPlaces[0]; }

// --- entrants ------------------------------------------------------------------

bool CInterClubCup::ChooseEntrants()
{
    teamBytes.Clear();
    ResetRounds(false);
    // Both lists must already hold something before the qualified clubs are added. If either is
    // empty, nothing is added and the next test falls back to the fixed lists, whichever season it
    // is.
    if (secondRoundEntrants.count > 0 && thirdRoundEntrants.count > 0 && optFullLeagues == 0 &&
        qualifiedTeams)
        for (const QualifiedSlot& q : kQualifiedSlots)
            (q.thirdRound ? thirdRoundEntrants : secondRoundEntrants).Add(qualifiedTeams->Get(q.country, q.slot));
    if (secondRoundEntrants.count == 0 || thirdRoundEntrants.count == 0)
        firstSeason = 1;

    if (firstSeason) {
        for (int i = 0; i < stageTeams[1].count && i < int(std::size(kInterClubFirstSecondRound)); ++i)
            stageTeams[1].items[i] = kInterClubFirstSecondRound[i];
        // Places 0 to 15 stay 0 for the second round's 16 winners; PlaceWinner looks for those
        // zeros.
        for (int i = 0; i < int(std::size(kInterClubFirstThirdRound)); ++i)
            if (kInterClubFirstThirdRoundPlace + i < stageTeams[2].count)
                stageTeams[2].items[kInterClubFirstThirdRoundPlace + i] = kInterClubFirstThirdRound[i];
    } else {
        ChooseLaterSeasonEntrants();
    }
    // Winners need no mark later on, because each was marked here through the round it entered in.
    for (const CLista<uint16_t>& teams : stageTeams)
        MarkAll(teamBytes, teams);
    entrantsReady = 1;
    return true;
}

void CInterClubCup::ChooseLaterSeasonEntrants()
{
    // The pool is looked up again at each choice and still belongs to the Valdoria Cup; this cup
    // only borrows the pointer.
    auto* valdoria = gRegistry ? dynamic_cast<CValdoriaCup*>(gRegistry->Find(kValdoriaCupId)) : nullptr;
    placePool = valdoria ? &valdoria->Places() : nullptr;
    // Without the Valdoria Cup's pool its places stay empty.
    if (placePool) {
        // The arrays start at zero, so a place that DrawRound does not fill counts as empty.
        uint16_t first[kInterClubPlaces[0]] = {};
        placePool->DrawRound(2, uint32_t(kInterClubPlaces[0]), uint32_t(std::size(kFirstRoundCountries)),
                             kFirstRoundCountries, first);
        uint16_t second[kSecondRoundPoolPlaces] = {};
        placePool->DrawRound(2, kSecondRoundPoolPlaces, uint32_t(std::size(kSecondRoundCountries)),
                             kSecondRoundCountries, second);
        uint16_t third[kThirdRoundPoolPlaces] = {};
        placePool->DrawRound(2, kThirdRoundPoolPlaces, uint32_t(std::size(kThirdRoundCountries)),
                             kThirdRoundCountries, third);
        for (int i = 0; i < kInterClubPlaces[0]; ++i)
            stageTeams[0].items[i] = first[i];
        for (int i = 0; i < kSecondRoundPoolPlaces; ++i)
            stageTeams[1].items[i] = second[i];
        for (int i = 0; i < kThirdRoundPoolPlaces; ++i)
            stageTeams[2].items[i] = third[i];
    }
    // These are places 8 to 11 of round two and 3 to 7 of round three. A shorter list leaves zeros
    // there, which PlaceWinner then fills before the places behind them.
    CopyHead(secondRoundEntrants, kSecondRoundEntrantsTaken, stageTeams[1], kSecondRoundPoolPlaces);
    CopyHead(thirdRoundEntrants, kThirdRoundEntrantsTaken, stageTeams[2], kThirdRoundPoolPlaces);
}

// --- lifecycle -----------------------------------------------------------------

void CInterClubCup::SetDates()
{
    static constexpr int kFirstLegs[kInterClubRounds][2] = {{19, 6}, {3, 7}, {17, 7}, {31, 7}, {14, 8}};
    static constexpr int kSecondLegs[kInterClubRounds][2] = {{26, 6}, {10, 7}, {24, 7}, {7, 8}, {24, 8}};
    // The last two rounds' days are league days of the clubs that enter from
    // the second season on (France from 31 July, England from 7 August): a
    // later season plays them on midweek days no league of theirs uses.
    static constexpr int kLaterFirstLegs[kInterClubRounds][2] = {{19, 6}, {3, 7}, {17, 7}, {28, 7}, {12, 8}};
    static constexpr int kLaterSecondLegs[kInterClubRounds][2] = {{26, 6}, {10, 7}, {24, 7}, {4, 8}, {26, 8}};
    // The season index decides here, not firstSeason, which ChooseEntrants can set again in a
    // later season.
    const bool later = CurrentSeasonIndex() > 0;
    for (int r = 0; r < kInterClubRounds; ++r) {
        const int (&first)[2] = later ? kLaterFirstLegs[r] : kFirstLegs[r];
        const int (&second)[2] = later ? kLaterSecondLegs[r] : kSecondLegs[r];
        firstLegDates[r] = SeasonDate(first[0], first[1], 1999);
        secondLegDates[r] = SeasonDate(second[0], second[1], 1999);
    }
    // The season before ends on a Monday in mid June, often after this
    // season's first Saturday: the first round then starts on its second
    // leg's Saturday and ends on the Wednesday after, before the second
    // round's Saturday.
    if (later && firstLegDates[0] < SeasonFirstDay()) {
        // The first leg must copy the return date before that date moves. In the table's days the
        // legs become 26 and 30 June, and round two is paired on 2 July, still ahead of its first
        // leg on 3 July.
        firstLegDates[0] = secondLegDates[0];
        secondLegDates[0].AddDays(4);
    }
}

bool CInterClubCup::Start()
{
    ChooseEntrants();
    SetDates();
    stage = kInterClubNotStarted;
    return entrantsReady != 0;
}

void CInterClubCup::ChangeSeason()
{
    // Cleared before ChooseEntrants, which only ever sets this flag: a 1 left from the season
    // before would bring the fixed lists back.
    firstSeason = 0;
    ResetRounds(false);
    for (uint16_t& winner : finalWinners)
        winner = 0;
    ChooseEntrants();
    stage = kInterClubNotStarted;
}

// --- the rounds ----------------------------------------------------------------

void CInterClubCup::PairRound()
{
    // The round paired is the one after the current stage, so its list must already hold the
    // winners. With the last round under way there is nothing left to pair.
    int round = -1;
    if (stage == kInterClubNotStarted)
        round = firstSeason ? 1 : 0;
    else if (stage >= 0 && stage < kLastRound)
        round = stage + 1;
    if (round < 0)
        return;
    const CLista<uint16_t>& teams = stageTeams[round];
    CLista<CMatchRecord>& matches = stageMatches[round];
    // Nothing is drawn here: place i meets place n + i and is at home first. In the first season's
    // round two, n is 16, so club 225 from place 0 hosts 4002 from place 16 in record 0 and visits
    // it in record 16. Later seasons' entrants fill the front half's first places, so they host
    // first and do not meet each other.
    const int n = teams.count / 2;
    for (int i = 0; i < n && n + i < matches.count; ++i) {
        CMatchRecord& first = matches.items[i];
        CMatchRecord& second = matches.items[n + i];
        first = CMatchRecord();
        second = CMatchRecord();
        first.homeTeam = teams.items[i];
        first.awayTeam = teams.items[n + i];
        first.venue = first.homeTeam;
        second.homeTeam = first.awayTeam;
        second.awayTeam = first.homeTeam;
        second.venue = second.homeTeam;
    }
}

void CInterClubCup::StepStage(const CGameDate& date)
{
    bool pair = false;
    switch (stage) {
    case kInterClubNotStarted:
        // The first season does not play round one but still uses its dates: the return leg on 26
        // June puts round two's pairing on 28 June.
        pair = date == (firstSeason ? TwoDaysAfter(secondLegDates[0]) : firstLegDates[0]);
        break;
    case 0:
        pair = !firstSeason && date == TwoDaysAfter(secondLegDates[0]);
        break;
    case 1:
    case 2:
    case 3:
        pair = date == TwoDaysAfter(secondLegDates[stage]);
        break;
    default:
        break;
    }
    if (pair) {
        if (stage == 3) {
            // The last round is being paired, so this season is done with both lists. CopyHead
            // reads from the front, so ids left here would be taken ahead of next season's.
            secondRoundEntrants.RemoveAll();
            thirdRoundEntrants.RemoveAll();
        }
        // Pairing has to come before the stage moves. On a later season's opening day both happen
        // in one call: stage 5 pairs round 0, then becomes 0. In the other order PairRound would
        // see 0 and pair round 1, which still lacks its winners.
        PairRound();
    }

    bool startsRound = !firstSeason && date == firstLegDates[0];
    for (int r = 1; r < kInterClubRounds && !startsRound; ++r)
        startsRound = date == firstLegDates[r];
    if (!startsRound)
        return;
    if (stage == kInterClubNotStarted)
        stage = firstSeason ? 1 : 0;
    else if (stage >= 0 && stage < kLastRound)
        ++stage;
}

int CInterClubCup::CurrentRound() const { return stage >= 0 && stage < kInterClubRounds ? stage : -1; }

bool CInterClubCup::PlayDay(const CGameDate* date, bool prepareOnly)
{
    // Nothing to do once finished, nor while the rounds are swapped out.
    if (stage == kInterClubFinished || !date || !HasRounds())
        return false;
    if (prepareOnly)
        StepStage(*date);
    // Read after StepStage, so that a first-leg day already works on the round it opens.
    const int r = CurrentRound();
    if (r < 0)
        return false;
    CLista<CMatchRecord>& matches = stageMatches[r];
    const int half = matches.count / 2;
    const bool firstLeg = *date == firstLegDates[r];
    if (!firstLeg && !(*date == secondLegDates[r]))
        return false;
    const int from = firstLeg ? 0 : half;
    for (int i = from; i < from + half; ++i) {
        CMatchRecord& record = matches.items[i];
        // A tie with an empty side is not played: the other club goes through.
        const bool playable = record.homeTeam != 0 && record.awayTeam != 0;
        if (prepareOnly && playable) {
            // The first leg lies half the records earlier: in round one, record 25 returns record
            // 5.
            if (!firstLeg)
                PrepareReturnLeg(record, matches.items[i - half]);
            record.ComputeGate(75, -1, -1, -1);
            gMatchContext |= kRoundContext[r] | (firstLeg ? kContextFirstLeg : kContextSecondLeg) | kContextEuropeanCup;
        }
        if (playable)
            record.Play(true, prepareOnly);
        // Ties are decided only in the playing pass of a return leg. Unplayed ties get this far
        // too, so a club without an opponent still moves on.
        if (prepareOnly || firstLeg)
            continue;

        uint16_t winner = 0, loser = 0;
        DecideTie(record, winner, loser);
        if (winner)
            PostQualifiedNotice(winner);
        if (loser)
            PostEliminatedNotice(loser);
        if (r < kLastRound)
            PlaceWinner(r + 1, winner);
        else
            HandOverFinalWinner(i - half, winner);
    }
    // Set after the loop, once all three finals are handed over; from then on PlayDay turns down
    // every date.
    if (!prepareOnly && !firstLeg && r == kLastRound)
        stage = kInterClubFinished;
    return true;
}

void CInterClubCup::PlaceWinner(int round, uint16_t team)
{
    CLista<uint16_t>& teams = stageTeams[round];
    // Winners fill the empty places in tie order, which fixes the next pairs: with all 12 places
    // of the fourth round filled, the winners of ties 0 and 6 meet. A 0 is not placed.
    for (int i = 0; i < teams.count && team; ++i)
        if (teams.items[i] == 0) {
            teams.items[i] = team;
            return;
        }
}

void CInterClubCup::HandOverFinalWinner(int tie, uint16_t team)
{
    if (tie < 0 || tie >= kInterClubFinals)
        return;
    // Stored even when 0, so the slot shows a final without a winner; the hand-over and the
    // message are then skipped.
    finalWinners[tie] = team;
    if (team == 0)
        return;
    if (CValdoriaTrophyIntake* trophy = FindValdoriaTrophyIntake())
        trophy->AddInterClubWinner(team);
    CTeam* club = gTeamTable.FindById(team);
    if (club && club->IsHumanManaged())
        club->PostMessage(CManagerMessage(kFinalWonMessage));
}
