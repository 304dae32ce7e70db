/*
 * Runs a cup of seven stages: two qualifying rounds, two group stages, quarter-finals, semi-finals
 * and a final. Entrants are chosen at the start or at the season change, then a day is handled in
 * two passes, first to draw and prepare the matches, then to play them and move the winners on.
 * The stage number steers the day and also indexes the lists of clubs, matches and dates.
 * Finishing the final empties the entrant lists but keeps the champion, whom the next season's
 * choice of entrants treats as the holder.
 */
#include "manager/competitions/europe_special/ValdoriaCup.h"

#include <iterator>
#include <new>

#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "pxlkit/core/PxlException.h"

namespace {

const uint32_t kCupId = kValdoriaCupId;
constexpr CCompetitionTypeRecord kValdoriaCupTypeRecord = {8, 0xFFFF, 0xFFFF, 0, 1, 1};
// The short name is the long one: the cup list and HISTORY show it whole.
constexpr CEuropeanCupNames kValdoriaCupNames = {&kValdoriaCupTypeRecord, "Valdoria Cup", "Valdoria Cup"};
// Filled by position, so the order must follow the fields of CCupPictures.
constexpr CCupPictures kValdoriaCupPictures = {
    "Graficos\\copas\\med\\ligacampeones med.bmp",
    "Graficos\\copas\\mini\\ligacampeones mini.bmp",
    "Graficos\\copas\\big\\ligacampeones big.bmp",
    "Graficos\\comps\\sorteo\\copa_europa.jpg",
    "Graficos\\copas\\calendario\\mini\\ligacampeones calendario.bmp",
    "Graficos\\copas\\calendario\\big\\ligacampeones calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_ligacampeones.bmp",
    "graficos\\ingles\\campeon\\ligacamp_ING_fon.jpg",
};

// The five countries whose clubs come from their own leagues.
constexpr uint16_t kLeagueCountries[] = {2, 22, 24, 30, 36};

// Later seasons: the smaller countries' entrants, round by round.
constexpr uint16_t kForeignFirstRoundCountries[28] = {49, 17, 12, 29, 46, 20, 53, 55, 62, 15, 19, 54, 56, 44,
                                                      18, 5,  50, 11, 39, 37, 58, 42, 90, 114, 32, 40, 18, 31};
constexpr uint16_t kForeignSecondRoundCountries[] = {44, 5, 50, 17, 55, 18, 47, 26, 48, 27};
// A country is listed once for each club wanted from it: 27 stands here twice and so is asked for
// two clubs.
constexpr uint16_t kForeignGroupStageCountries[] = {47, 26, 48, 27, 27};
constexpr uint16_t kHolderExtraCountry = 27;

// Later seasons with simplified national leagues: the qualified-clubs table
// gives these slots, in this order.
struct QualifiedSlot {
    uint16_t country;
    uint32_t slot;
    bool groupStage; // else the second qualifying round
};
// The loop over this table adds the clubs in this order, and that order is what GetTeam later
// shows for the entrant lists.
constexpr QualifiedSlot kQualifiedSlots[] = {
    {2, 3, false},  {2, 2, false},  {24, 2, false}, {2, 0, true},   {2, 1, true},  {24, 1, true},
    {24, 0, true},  {2, 4, true},   {22, 2, false}, {22, 3, false}, {22, 0, true}, {22, 1, true},
    {36, 2, false}, {36, 3, false}, {36, 0, true},  {36, 1, true},
};

// Where the holder stood at the last season change.
constexpr uint32_t kHolderQualifiedAnyway = 10;
// Kept in holderPlace: this value means the holder was added to the group stage on its own
// account, the one above that it was already among the entrants.
constexpr uint32_t kHolderOwnPlace = 11;

// Prize money (pesetas) and the messages that come with it.
constexpr float kGroupFirstMatchdayPrize = 106000000.0f;
constexpr float kGroupDrawPrize = 50000000.0f;
constexpr float kGroupDecidedPrize = 150000000.0f;
constexpr float kQuarterFinalPrize = 424000000.0f;
constexpr float kSemiFinalPrize = 530000000.0f;
// The winner of the final gets the larger sum.
constexpr float kFinalWinnerPrize = 150000000.0f;
constexpr float kFinalLoserPrize = 50000000.0f;
constexpr uint32_t kGroupFirstMatchdayMessage = 1077;
constexpr uint32_t kQuarterFinalMessage = 1079;

// Match context bits of the cup's fixtures.
constexpr uint32_t kContextQualifying = 0x80;
// These bits are combined into gMatchContext with OR, so they must not overlap the other context
// bits used with them.
constexpr uint32_t kContextGroupMatch = 0x10;

// These numbers are also indexes into the stage lists and date tables, where 0 and 1 are the
// qualifying rounds and 2 and 3 the group stages. Renumbering one means reordering the tables in
// SetDates too.
constexpr int kQuarterFinalStage = 4;
constexpr int kSemiFinalStage = 5;
constexpr int kFinalStage = 6;

bool IsLeagueCountry(uint16_t country)
{
    for (uint16_t c : kLeagueCountries)
        if (c == country)
            return true;
    return false;
}

// An unknown club yields country 0, which is not among the league countries, so ChooseEntrants
// handles it like a holder from a smaller country.
uint16_t CountryOfClub(uint16_t team)
{
    const CTeam* record = gTeamTable.FindById(team);
    return record ? record->country : 0;
}

void PayHumanClub(uint16_t club, float amount, uint32_t message = 0)
{
    PayEuropeanPrize(kCupId, club, amount, message);
}

// Places holding 0 are empty and are passed over, so no mark is set for club 0.
void MarkAll(CIdByteTable& table, const CLista<uint16_t>& teams)
{
    for (int i = 0; i < teams.count; ++i)
        if (teams.items[i])
            table.Set(teams.items[i], 1);
}

// A null pointer or a competition of another type fails the cast and gives -1, which cannot be
// mistaken for stage 0.
int StageOfCup(const CCompetition* cup)
{
    const auto* valdoria = dynamic_cast<const CValdoriaCup*>(cup);
    return valdoria ? static_cast<int>(valdoria->GetStage()) : -1;
}

CQualifiedTeams* QualifiedTeamsOfCup(CCompetition* cup)
{
    auto* valdoria = dynamic_cast<CValdoriaCup*>(cup);
    return valdoria ? &valdoria->QualifiedTeams() : nullptr;
}

} // namespace

// The two readers let other code ask about this cup through a general competition pointer. The
// round lists are not sized here; that waits until entrants are chosen.
CValdoriaCup::CValdoriaCup() : CEuropeanClubCup(kCupId, kValdoriaCupNames, kValdoriaCupPictures)
{
    SetValdoriaCupStageReader(StageOfCup);
    SetValdoriaCupQualifiedTeamsReader(QualifiedTeamsOfCup);
    Reset(0);
}

CValdoriaCup::~CValdoriaCup() { ResetRounds(true); }

CCompetition* CreateValdoriaCup() { return CheckAllocation(new (std::nothrow) CValdoriaCup()); }

// Touches only the state and the file number. The round lists and the entrants stay as they are,
// so freeing the rounds takes a call of ResetRounds.
void CValdoriaCup::Reset(uint16_t number)
{
    entrantsReady = 0;
    fileNumber = number;
    m_swap.SetNumber(number);
    stage = kValdoriaNotStarted;
}

// The lists are either sized together or left empty together, which HasRounds relies on. Making
// them ready drops whatever clubs and matches they held, and also clears entrantsReady.
bool CValdoriaCup::ResetRounds(bool freeOnly)
{
    entrantsReady = 0;
    for (int s = 0; s < kValdoriaStages; ++s) {
        stageTeams[s].RemoveAll();
        stageMatches[s].RemoveAll();
    }
    groupTieValues.RemoveAll();
    if (freeOnly)
        return true;
    try {
        for (int s = 0; s < kValdoriaStages; ++s) {
            stageTeams[s].SetSize(kValdoriaStageTeams[s]);
            stageMatches[s].SetSize(kValdoriaStageMatches[s]);
        }
        // One value for each place in the first group stage, so this size must follow that of
        // stageTeams[2].
        groupTieValues.SetSize(kValdoriaStageTeams[2]);
    } catch (const CPxlException&) {
        // Frees the lists that were already sized before the failure. The nested call returns
        // ahead of the try block, so it cannot come back here.
        ResetRounds(true);
        return false;
    }
    return true;
}

// Checking the first stage is enough because ResetRounds sizes or empties the stages as one.
bool CValdoriaCup::HasRounds() const { return stageMatches[0].count == kValdoriaStageMatches[0]; }

// --- entrants ------------------------------------------------------------------

bool CValdoriaCup::ChooseEntrants(bool firstSeason)
{
    // The first season takes its clubs from fixed tables and draws nothing. Later seasons fill the
    // lists from the qualified clubs, the holder and the draws by country.
    if (firstSeason) {
        ResetRounds(false);
        // Bounded by the list as well as the table, so a list left empty by a failed allocation is
        // not written to.
        for (int i = 0; i < stageTeams[0].count && i < int(std::size(kValdoriaFirstRound)); ++i)
            stageTeams[0].items[i] = kValdoriaFirstRound[i];
        MarkAll(teamBytes, stageTeams[0]);
        secondRoundEntrants.Append(kValdoriaSecondRound, int(std::size(kValdoriaSecondRound)));
        MarkAll(teamBytes, secondRoundEntrants);
        groupStageEntrants.Append(kValdoriaGroupStage, int(std::size(kValdoriaGroupStage)));
        MarkAll(teamBytes, groupStageEntrants);
        return true;
    }

    // Only simplified leagues use the slot table. It has to run before the holder is placed,
    // because that step looks for the holder in these two lists.
    if (optFullLeagues == 0)
        for (const QualifiedSlot& q : kQualifiedSlots)
            (q.groupStage ? groupStageEntrants : secondRoundEntrants).Add(qualifiedTeams.Get(q.country, q.slot));

    // A season without a final has no holder to place.
    if (champion != 0) {
        // A holder from outside the league countries is also reported to places as an extra
        // entrant. One from a league country is added only if the lists lack it, so it does not
        // enter twice.
        if (!IsLeagueCountry(CountryOfClub(champion))) {
            places.AddExtraEntrant(champion);
            groupStageEntrants.Add(champion);
            holderPlace = kHolderOwnPlace;
        } else if (ContainsId(secondRoundEntrants, champion) || ContainsId(groupStageEntrants, champion)) {
            holderPlace = kHolderQualifiedAnyway;
        } else {
            groupStageEntrants.Add(champion);
            holderPlace = kHolderOwnPlace;
        }
    }

    ResetRounds(false);
    firstGroups.Clear();
    secondGroups.Clear();
    // Nothing is lost by clearing the marks after the lists were filled: ChooseForeignEntrants
    // marks both entrant lists whole, including the clubs added above.
    teamBytes.Clear();
    return ChooseForeignEntrants();
}

bool CValdoriaCup::ChooseForeignEntrants()
{
    // Starts as zeros, and 0 means an empty place, which MarkAll passes over.
    uint16_t picks[std::size(kForeignFirstRoundCountries)] = {};
    places.DrawRound(0, uint32_t(std::size(picks)), uint32_t(std::size(kForeignFirstRoundCountries)),
                     kForeignFirstRoundCountries, picks);
    for (int i = 0; i < int(std::size(picks)); ++i) {
        if (i < stageTeams[0].count)
            stageTeams[0].items[i] = picks[i];
        // The clubs are also kept in a list apart from the round, so they outlast ResetRounds,
        // which empties the stage lists.
        foreignFirstRound.Add(picks[i]);
    }
    MarkAll(teamBytes, foreignFirstRound);

    for (uint16_t country : kForeignSecondRoundCountries) {
        // Set to 0 for each country, so a draw that finds nobody cannot enter the previous
        // country's club a second time.
        uint16_t club = 0;
        places.DrawTeam(0, country, club);
        secondRoundEntrants.Add(club);
    }
    MarkAll(teamBytes, secondRoundEntrants);

    for (uint16_t country : kForeignGroupStageCountries) {
        uint16_t club = 0;
        places.DrawTeam(0, country, club);
        groupStageEntrants.Add(club);
    }
    // A holder in the group stage, whether qualified or added, brings in one more club from this
    // country. A holder who is only in the second qualifying round does not.
    if (champion != 0 && ContainsId(groupStageEntrants, champion)) {
        uint16_t club = 0;
        places.DrawTeam(0, kHolderExtraCountry, club);
        groupStageEntrants.Add(club);
    }
    MarkAll(teamBytes, groupStageEntrants);

    // Set at the end because ResetRounds, which ran earlier in the season change, put it back to
    // 0.
    entrantsReady = 1;
    return true;
}

// --- lifecycle -----------------------------------------------------------------

void CValdoriaCup::SetDates()
{
    // A day of 0 means no date. The group stages are empty here because their matchdays have
    // tables of their own, and the final has no second leg.
    static constexpr int kFirstLegs[kValdoriaStages][3] = {{28, 7, 1999}, {11, 8, 1999}, {0, 0, 0}, {0, 0, 0},
                                                           {5, 4, 2000},  {3, 5, 2000},  {24, 5, 2000}};
    static constexpr int kSecondLegs[kValdoriaStages][3] = {{4, 8, 1999}, {25, 8, 1999}, {0, 0, 0}, {0, 0, 0},
                                                            {19, 4, 2000}, {10, 5, 2000}, {0, 0, 0}};
    static constexpr int kFirstGroups[kValdoriaGroupMatchdays][3] = {
        {15, 9, 1999}, {22, 9, 1999}, {29, 9, 1999}, {20, 10, 1999}, {27, 10, 1999}, {3, 11, 1999}};
    static constexpr int kSecondGroups[kValdoriaGroupMatchdays][3] = {
        {24, 11, 1999}, {8, 12, 1999}, {1, 3, 2000}, {8, 3, 2000}, {15, 3, 2000}, {22, 3, 2000}};
    // From the second season on an English club enters the second qualifying
    // round, and every English top-flight club plays on the Wednesday of its
    // first leg: a later season plays that leg on the Thursday after.
    static constexpr int kLaterSecondRoundFirstLeg[3] = {12, 8, 1999};
    const auto at = [](const int (&d)[3]) { return d[0] == 0 ? CGameDate() : SeasonDate(d[0], d[1], d[2]); };
    for (int s = 0; s < kValdoriaStages; ++s) {
        firstLegDates[s] = at(kFirstLegs[s]);
        secondLegDates[s] = at(kSecondLegs[s]);
    }
    // Must come after the loop, which has just stored the date from the common table. In the first
    // season the leg stays on 11 August; from the next one it moves to the 12th.
    if (CurrentSeasonIndex() > 0)
        firstLegDates[1] = at(kLaterSecondRoundFirstLeg);
    for (int d = 0; d < kValdoriaGroupMatchdays; ++d) {
        firstGroupDates[d] = at(kFirstGroups[d]);
        secondGroupDates[d] = at(kSecondGroups[d]);
    }
}

bool CValdoriaCup::Start()
{
    // There was no earlier final to supply a holder, so the first season starts with a fixed one.
    champion = kValdoriaFirstHolder;
    entrantsReady = ChooseEntrants(true) ? 1 : 0;
    SetDates();
    stage = kValdoriaNotStarted;
    return entrantsReady != 0;
}

// The places are emptied and set up again before ChooseEntrants, which draws from them. The
// champion must still be last season's winner at this point, as it decides how the holder is
// placed.
void CValdoriaCup::ChangeSeason()
{
    teamBytes.Clear();
    places.Clear();
    places.Init();
    ResetRounds(true);
    ChooseEntrants(false);
    CValdoriaTrophyIntake* trophy = FindValdoriaTrophyIntake();
    CInterClubIntake* interClub = FindInterClubIntake();
    // The holder is entered before the table is lent, so the borrowing competitions find it there.
    qualifiedTeams.SetHolder(champion);
    // The borrowers get pointers to members of this cup, so the cup must stay alive for as long as
    // they use them.
    if (trophy)
        trophy->LendEuropeanPools(&places, &qualifiedTeams);
    if (interClub)
        interClub->LendQualifiedTeams(&qualifiedTeams);
    stage = kValdoriaNotStarted;
}

// --- identity ------------------------------------------------------------------

char* CValdoriaCup::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    return group == 0 && size > 0 ? GetName(buffer, size) : nullptr;
}

// Clubs that start in the first qualifying round are not counted. The count drops to 0 once the
// final has been played, because PlayFinal empties both lists.
int CValdoriaCup::GetTeamCount() const { return secondRoundEntrants.count + groupStageEntrants.count; }

uint16_t CValdoriaCup::GetTeam(uint32_t index) const
{
    if (index < uint32_t(secondRoundEntrants.count))
        return secondRoundEntrants.items[index];
    // The two lists are numbered as one. With 17 second-round entrants, index 20 becomes 3 and
    // gives the fourth group-stage entrant; an index past both gives 0.
    index -= uint32_t(secondRoundEntrants.count);
    return index < uint32_t(groupStageEntrants.count) ? groupStageEntrants.items[index] : 0;
}

CGameDate CValdoriaCup::GetFirstDate() { return firstLegDates[0]; }
// The final is a single match, so its date stands in the first-leg table and its second-leg entry
// is empty.
CGameDate CValdoriaCup::GetLastDate() { return firstLegDates[kFinalStage]; }

// --- the day -------------------------------------------------------------------

bool CValdoriaCup::PlayDay(const CGameDate* date, bool prepareOnly)
{
    // Nothing to do once finished, nor while the rounds are swapped out.
    if (stage == kValdoriaFinished || !date || !HasRounds())
        return false;
    // Drawing belongs to the preparing pass. The stage is read only after these calls, so a draw
    // that moves the cup on has its effect on the same pass.
    if (prepareOnly) {
        StartFirstRound(*date);
        DrawSecondRound(*date);
        DrawFirstGroupStage(*date);
        DrawSecondGroupStage(*date);
        DrawQuarterFinals(*date);
        DrawSemiFinals(*date);
        PrepareFinal(*date);
    }
    switch (stage) {
    case 0:
    case 1:
    case kQuarterFinalStage:
    case kSemiFinalStage:
        return PlayTieDay(int(stage), *date, prepareOnly);
    case 2:
    case 3:
        return PlayGroupMatchday(int(stage), *date, prepareOnly);
    case kFinalStage:
        PlayFinal(*date, prepareOnly);
        return false;
    default:
        return false;
    }
}

// First legs fill the front half of the list and return legs the back half in the same tie order.
// With 32 records, tie 3 has its first leg in record 3 and its return in record 19. A day that is
// neither leg's date gives false.
bool CValdoriaCup::PlayTieDay(int s, const CGameDate& date, bool prepareOnly)
{
    CLista<CMatchRecord>& matches = stageMatches[s];
    const int half = matches.count / 2;
    int from = 0;
    int to = 0;
    const bool firstLeg = date == firstLegDates[s];
    if (firstLeg) {
        to = half;
    } else if (date == secondLegDates[s]) {
        from = half;
        to = matches.count;
    } else {
        return false;
    }
    for (int i = from; i < to; ++i) {
        CMatchRecord& record = matches.items[i];
        // A tie with an empty side is not played: the other club goes through.
        const bool playable = record.homeTeam != 0 && record.awayTeam != 0;
        if (prepareOnly && playable) {
            // Reads the goals of the first leg, so that leg must have been played before its
            // return is prepared.
            if (!firstLeg)
                PrepareReturnLeg(record, matches.items[i - half]);
            record.ComputeGate(75, -1, -1, -1);
            // The bits tell the match code which round and leg this is. Both qualifying rounds
            // share one bit.
            gMatchContext |= kContextEuropeanCup | (s < 2 ? kContextQualifying : 0) |
                             (s == kQuarterFinalStage ? kContextQuarterFinal : 0) |
                             (s == kSemiFinalStage ? kContextSemiFinal : 0) |
                             (firstLeg ? kContextFirstLeg : kContextSecondLeg);
        }
        if (!prepareOnly) {
            // Set before Play, so that whatever reads the status during the match sees this round.
            statusRound = uint32_t(s);
            statusMatchday = 0;
            statusFirstLeg = firstLeg ? 1 : 0;
        }
        if (playable)
            record.Play(true, prepareOnly);
        // A tie is settled only by its return leg, and only once it has been played.
        if (prepareOnly || firstLeg)
            continue;

        uint16_t winner = 0, loser = 0;
        // Reached for a tie with an empty side too, where the present club goes through unopposed;
        // with both sides empty the winner is 0 and no notice is posted.
        DecideTie(record, winner, loser);
        if (winner)
            PostQualifiedNotice(winner);
        if (loser)
            PostEliminatedNotice(loser);
        if (s == kQuarterFinalStage)
            PayHumanClub(winner, kQuarterFinalPrize, kQuarterFinalMessage);
        else if (s == kSemiFinalStage)
            PayHumanClub(winner, kSemiFinalPrize, kEuropeanSemiFinalMessage);
        PlaceWinner(s + 1, i - half, winner);
        // Waits for the last return leg and for its winner to be placed. Earlier, a winner not yet
        // entered in the next stage would be counted among the losers.
        if (s == 1 && i == matches.count - 1)
            HandOverDropOuts();
    }
    return true;
}

void CValdoriaCup::PlaceWinner(int s, int tie, uint16_t team)
{
    // Tie t's winner takes place t: the places fill in the order the ties end,
    // and a tie that had nobody to play leaves its place empty.
    if (s < kValdoriaStages && tie >= 0 && tie < stageTeams[s].count)
        stageTeams[s].items[tie] = team;
}

void CValdoriaCup::HandOverDropOuts()
{
    CValdoriaTrophyIntake* trophy = FindValdoriaTrophyIntake();
    if (!trophy)
        return;
    CLista<uint16_t> losers;
    // A loser is a club of the second qualifying round that has no place in the next stage's list,
    // so PlaceWinner must have run for that round's ties.
    for (int i = 0; i < stageTeams[1].count; ++i) {
        const uint16_t team = stageTeams[1].items[i];
        if (team && !ContainsId(stageTeams[2], team))
            losers.Add(team);
    }
    for (int i = 0; i < losers.count; ++i) {
        CTeam* record = gTeamTable.FindById(losers.items[i]);
        // Only a club still assigned to this cup is moved to the trophy; one with another leagueId
        // keeps it, though it is still handed over.
        if (record && record->leagueId == kCupId)
            record->leagueId = kValdoriaTrophyId;
    }
    trophy->AddCupDropOuts(losers);
}

bool CValdoriaCup::PlayGroupMatchday(int s, const CGameDate& date, bool prepareOnly)
{
    const CGameDate* dates = s == 2 ? firstGroupDates : secondGroupDates;
    int matchday = -1;
    bool lateDay = false;
    // Stops at the first hit. With a matchday listed for 15 September, the 15th and the 16th both
    // give that matchday, the 16th with lateDay set. Two listed days in a row would therefore
    // clash.
    for (int d = 0; d < kValdoriaGroupMatchdays && matchday < 0; ++d) {
        if (dates[d] == date) {
            matchday = d;
        } else if (DayAfter(dates[d]) == date) {
            matchday = d;
            lateDay = true;
        }
    }
    if (matchday < 0)
        return false;
    // The first stage's groups 1-4 play on the listed day, 5-8 the day after;
    // the second stage's groups 1-2 and 3-4.
    const int groupsPerDay = s == 2 ? 4 : 2;
    // In the first group stage a late day covers groups 4 to 7 counted from 0, in the second
    // groups 2 and 3.
    const int firstGroup = lateDay ? groupsPerDay : 0;
    CLista<CMatchRecord>& matches = stageMatches[s];
    for (int g = firstGroup; g < firstGroup + groupsPerDay; ++g) {
        for (int k = 0; k < 2; ++k) {
            // A group has 12 records in a row, two for each of its six matchdays. Group 5 on
            // matchday 2, both counted from 0, has records 64 and 65.
            const int index = 12 * g + 2 * matchday + k;
            // A stage whose list is empty or short plays nothing for the records it lacks.
            if (index >= matches.count)
                continue;
            CMatchRecord& record = matches.items[index];
            const bool playable = record.homeTeam != 0 && record.awayTeam != 0;
            if (!playable)
                continue;
            if (prepareOnly) {
                // The entry prize is paid in the preparing pass of the opening matchday of the
                // first group stage, to both clubs of a playable match.
                if (s == 2 && matchday == 0) {
                    PayHumanClub(record.homeTeam, kGroupFirstMatchdayPrize, kGroupFirstMatchdayMessage);
                    PayHumanClub(record.awayTeam, kGroupFirstMatchdayPrize, kGroupFirstMatchdayMessage);
                }
                record.ComputeGate(75, -1, -1, -1);
                gMatchContext |= kContextEuropeanCup | kContextGroupMatch;
            } else {
                statusRound = uint32_t(s);
                // Counted from 1 here, whereas the knock-out rounds store 0 to say that there is
                // no matchday.
                statusMatchday = uint32_t(matchday + 1);
                statusFirstLeg = 1;
            }
            record.Play(true, prepareOnly);
            if (prepareOnly)
                continue;
            const float prize = record.homeGoals == record.awayGoals ? kGroupDrawPrize : kGroupDecidedPrize;
            PayHumanClub(record.homeTeam, prize);
            PayHumanClub(record.awayTeam, prize);
        }
    }
    // The later groups play a day after the earlier ones, so the stage ends only after the late
    // day of the last matchday, when the whole stage has been played.
    if (!prepareOnly && lateDay && matchday == kValdoriaGroupMatchdays - 1) {
        if (s == 2)
            EndFirstGroupStage();
        else
            EndSecondGroupStage();
    }
    return true;
}

void CValdoriaCup::PlayFinal(const CGameDate& date, bool prepareOnly)
{
    if (!(date == firstLegDates[kFinalStage]))
        return;
    CMatchRecord& final = stageMatches[kFinalStage].items[0];
    if (prepareOnly) {
        // The preparing pass ends here: the champion, the prizes and the stage are left for the
        // playing pass.
        ReadyEuropeanFinal(final);
        return;
    }
    statusRound = kFinalStage;
    statusMatchday = 0;
    statusFirstLeg = 1;
    // Fills in champion and runnerUp, so it must come before the prizes and the closing screen,
    // which use them.
    PlayEuropeanFinal(final, champion, runnerUp);
    PayHumanClub(champion, kFinalWinnerPrize);
    PayHumanClub(runnerUp, kFinalLoserPrize);
    ShowCompetitionHome(kCupId, champion);
    // From now on PlayDay returns at once, until a season change or a reset sets the stage back.
    stage = kValdoriaFinished;
    // ChooseEntrants only adds to these lists, so clubs left in them would enter again next
    // season.
    foreignFirstRound.RemoveAll();
    groupStageEntrants.RemoveAll();
    secondRoundEntrants.RemoveAll();
}
