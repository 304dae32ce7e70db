// The Premier League's season end: the title, the European places and the
// relegated clubs, settled day by day after the last fixture, and the
// season-end exchange with the First Division and the European cups.
#include <algorithm>

#include "manager/competitions/england_italy/EnglishCup.h"
#include "manager/competitions/england_italy/EnglishDivision.h"
#include "manager/competitions/england_italy/EnglishLeagueTrophy.h"
#include "manager/competitions/england_italy/PremierLeague.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/LeagueQualifiers.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/database/Team.h"

namespace {

constexpr uint8_t kEngland = 30;
// The final order reaches down to the 8th place: three Valdoria Cup places,
// the holder's, two Trophy places and one more when the holder is among them.
constexpr size_t kPlacesRead = 8;

// Id 0 and an id the team table does not know both answer false, so an absent holder never counts
// as English.
bool IsEnglish(uint16_t team)
{
    const CTeam* record = team ? gTeamTable.FindById(team) : nullptr;
    return record && record->country == kEngland;
}

} // namespace

// The base league has first claim on the day: when it answers true, no season-end step runs. In
// the chain below, RecordLeagueWinners and RecordCupPlace answer false whatever they store, so
// once the title step has nothing to handle, one pass can copy the winners, take the cup place and
// go on to the European places.
bool CPremierLeague::PlayDay(const CGameDate* date, bool prepareOnly)
{
    inBaseDay = 1;
    if (CEnglishLeagueBase::PlayDay(date, prepareOnly))
        return true;
    inBaseDay = 0;
    // The steps take the date by reference, so a null date ends here, after the base has had its
    // turn.
    if (!date)
        return false;
    // The first step that handles a match ends the day's earlier steps; the
    // relegation step runs every day all the same, so that a relegation
    // decider on the title decider's date is played too.
    const bool handled = DecideTitle(*date, prepareOnly) || RecordLeagueWinners(*date, prepareOnly) ||
                         RecordCupPlace(*date, prepareOnly) || DecideEuropeanPlaces(*date, prepareOnly);
    // The call stands left of the || on purpose: with the operands swapped, a true handled would
    // skip it.
    return DecideRelegationPlaces(*date, prepareOnly) || handled;
}

bool CPremierLeague::DecideTitle(const CGameDate& date, bool prepareOnly)
{
    if ((champion && runnerUp) || !IsLastFixturePlayed())
        return false;
    std::unique_ptr<CEnglishFinalTable> table = BuildFinalTable();
    if (!table)
        return false;
    // Third place is not at stake in the decider, which concerns only the first two, so it can be
    // stored before the title is known.
    leagueQualifiers[2] = table->At(2);
    const CDeciderOutcome outcome = RunDecider({titleDeciderPending, titleDecider, titleDeciderDate}, *table,
                                               table->At(0), table->At(1), false, date, prepareOnly, true);
    if (outcome.stop)
        return false;
    // Known and handled are separate answers: the title may be settled without a match, and a
    // handled match need not settle it. Setting both clubs closes the guard at the top, so the
    // home screen is shown once.
    if (outcome.Known()) {
        champion = outcome.better;
        runnerUp = outcome.worse;
        ShowCompetitionHome(GetId(), champion);
    }
    return outcome.handled;
}

bool CPremierLeague::RecordLeagueWinners(const CGameDate&, bool)
{
    // An empty first slot is the sign that the copy is still to be made. The two later steps wait
    // for both slots, so nothing European moves before the title is settled.
    if (leagueQualifiers[0] == 0 && (champion || runnerUp)) {
        leagueQualifiers[0] = champion;
        leagueQualifiers[1] = runnerUp;
    }
    return false;
}

bool CPremierLeague::RecordCupPlace(const CGameDate&, bool)
{
    if (cupPlaceTaken || !leagueQualifiers[0] || !leagueQualifiers[1])
        return false;
    CEnglishCup* cup = Registered<CEnglishCup>(kEnglishCupId);
    // The cup counts only when its round is settled and both finalists are known; until then the
    // step simply tries again on a later day. cupPlaceTaken then keeps the copied place from being
    // read again.
    if (cup && cup->currentRound == kEnglishCupSettled && cup->GetChampion() && cup->GetRunnerUp()) {
        cupPlaceTaken = 1;
        cupEuropeanPlace = cup->europeanPlace;
    }
    return false;
}

bool CPremierLeague::DecideEuropeanPlaces(const CGameDate&, bool)
{
    // A filled cupEuropeanPlace only opens this step; its value is not handed on to the
    // assignment.
    if (!GetChampion() || !leagueQualifiers[0] || !leagueQualifiers[1] || !cupEuropeanPlace ||
        std::all_of(std::begin(trophyPlaces), std::end(trophyPlaces), [](uint16_t t) { return t != 0; }))
        return false;
    CValdoriaCup* valdoria = Registered<CValdoriaCup>(kValdoriaCupId);
    CEnglishCup* cup = Registered<CEnglishCup>(kEnglishCupId);
    CEnglishLeagueTrophy* trophy = Registered<CEnglishLeagueTrophy>(kEnglishLeagueTrophyId);
    // The holder and the cup finalists decide who gets which place, so all three competitions must
    // be over; otherwise the step waits for another day.
    if (!valdoria || !cup || !trophy || valdoria->GetStage() != kValdoriaFinished)
        return false;
    if (cup->currentRound != kEnglishCupSettled || !cup->GetChampion() || !cup->GetRunnerUp())
        return false;
    if (trophy->currentRound != kLeagueTrophyDecided || !trophy->GetChampion() || !trophy->GetRunnerUp())
        return false;
    std::unique_ptr<CEnglishFinalTable> table = BuildFinalTable();
    if (!table)
        return false;
    // The span only points into the table's own list, which the unique_ptr keeps alive until the
    // call returns.
    return AssignEuropeanPlaces(valdoria->GetChampion(), trophy->GetChampion(), trophy->GetRunnerUp(),
                                std::span<const uint16_t>(table->order.items, size_t(table->order.count)));
}

bool CPremierLeague::AssignEuropeanPlaces(uint16_t holder, uint16_t trophyWinner, uint16_t trophyRunnerUp,
                                          std::span<const uint16_t> order)
{
    // The deepest fixed read is order[5 + a2]. With a2 at 2, the most the sums allow, that is
    // index 7, hence eight clubs.
    if (order.size() < kPlacesRead)
        return false;
    for (int i = 0; i < 3; ++i)
        leagueQualifiers[i] = order[size_t(i)];
    // A holder in the top three already has a place, and a foreign one takes none from this
    // league; in both cases holderPlace stays as it was.
    if (!Contains(leagueQualifiers, 3, holder) && IsEnglish(holder))
        holderPlace = holder;
    const uint16_t h = holderPlace;
    // The holder keeps its own place: the Trophy places pass over it.
    const size_t a = order[3] == h ? 1 : 0;
    // With the holder fourth, a and a2 are both 1: p4 is the 5th club, p5 the 6th, and the table's
    // fallback for the third place the 7th. With the holder fifth, a is 0 and a2 is 1: the 4th,
    // 6th and 7th. Without a holder place they are the 4th, 5th and 6th.
    const uint16_t p4 = order[3 + a];
    const size_t a2 = a + (order[4 + a] == h ? 1 : 0);
    const uint16_t p5 = order[4 + a2];
    const uint16_t placed[] = {leagueQualifiers[0], leagueQualifiers[1], leagueQualifiers[2], h, p4, p5};
    const auto isPlaced = [&](uint16_t team) { return std::find(std::begin(placed), std::end(placed), team) != std::end(placed); };
    uint16_t third = !isPlaced(trophyWinner) ? trophyWinner : (!isPlaced(trophyRunnerUp) ? trophyRunnerUp : order[5 + a2]);
    // The English Cup outranks the League Trophy: if its winner is already placed, its runner-up
    // is tried, and only when both are placed does the choice made above stand.
    if (CEnglishCup* cup = Registered<CEnglishCup>(kEnglishCupId)) {
        if (!isPlaced(cup->GetChampion()))
            third = cup->GetChampion();
        else if (!isPlaced(cup->GetRunnerUp()))
            third = cup->GetRunnerUp();
    }
    trophyPlaces[0] = p4;
    trophyPlaces[1] = p5;
    trophyPlaces[2] = third;
    int found = 0;
    // Starting at index 4 misses nobody, since order[3] is either the holder or p4. If the Trophy
    // clubs are the 4th, 5th and 6th and there is no holder place, the 7th, 8th and 9th get these
    // places.
    for (size_t i = 4; i < order.size() && found < 3; ++i)
        if (order[i] != h && !Contains(trophyPlaces, 3, order[i]))
            interClubPlaces[found++] = order[i];
    return true;
}

bool CPremierLeague::DecideRelegationPlaces(const CGameDate& date, bool prepareOnly)
{
    if (!IsLastFixturePlayed() || (relegatedTeams[0] && relegatedTeams[1] && relegatedTeams[2]))
        return false;
    std::unique_ptr<CEnglishFinalTable> table = BuildFinalTable();
    if (!table)
        return false;
    const int n = table->Count();
    // The 18th plays at home against the 17th.
    const CDeciderOutcome outcome =
        RunDecider({relegationDeciderPending, relegationDecider, relegationDeciderDate}, *table, table->At(n - 4),
                   table->At(n - 3), true, date, prepareOnly, true);
    if (outcome.stop)
        return false;
    if (outcome.Known()) {
        // With 20 clubs, At(19) and At(18) go down outright and the loser between the 17th and
        // 18th fills the last slot. The three are written together, so the guard above closes in
        // one go.
        relegatedTeams[0] = table->At(n - 1);
        relegatedTeams[1] = table->At(n - 2);
        relegatedTeams[2] = outcome.worse;
    }
    return outcome.handled;
}

bool CPremierLeague::CollectExchange(void** token)
{
    // These checks come before BeginExchange, so a refusal leaves no exchange begun.
    auto* first = Registered<CEnglishDivision>(CFirstDivision::kId);
    if (!first || !Registered<CCompetition>(kValdoriaCupId) || !Registered<CCompetition>(kValdoriaTrophyId))
        return false;
    CEnglishExchange* exchange = BeginExchange(token);
    // Clubs are paired by index: the bottom club with promotedTeams[0], and so on.
    for (int j = 0; j < 3; ++j)
        exchange->Add(relegatedTeams[j], first->promotedTeams[j]);
    // A place never decided enters nobody.
    const auto enter = [](EEuropeanEntry entry, uint16_t club) {
        if (club)
            EnterForEurope(entry, club);
    };
    enter(EEuropeanEntry::kCupChampions, leagueQualifiers[0]);
    enter(EEuropeanEntry::kCupChampions, leagueQualifiers[1]);
    enter(EEuropeanEntry::kCupQualifiers, leagueQualifiers[2]);
    for (int i = 0; i < 3; ++i)
        enter(EEuropeanEntry::kTrophy, trophyPlaces[i]);
    enter(EEuropeanEntry::kInterClubSecondRound, interClubPlaces[0]);
    enter(EEuropeanEntry::kInterClubThirdRound, interClubPlaces[1]);
    // AssignEuropeanPlaces only ever sets this field, so an old holder left here would shift next
    // season's places.
    holderPlace = 0;
    return true;
}

void CPremierLeague::ClearSeasonEnd()
{
    // Zero means undecided throughout: these resets reopen the guards of the season-end steps for
    // the new season.
    std::fill(std::begin(leagueQualifiers), std::end(leagueQualifiers), 0);
    holderPlace = 0;
    cupEuropeanPlace = 0;
    cupPlaceTaken = 0;
    std::fill(std::begin(trophyPlaces), std::end(trophyPlaces), 0);
    std::fill(std::begin(relegatedTeams), std::end(relegatedTeams), 0);
    // Kept until the next season assigns them: the Inter Club places.
    DeleteDecider(titleDecider, titleDeciderPending);
    DeleteDecider(relegationDecider, relegationDeciderPending);
}
