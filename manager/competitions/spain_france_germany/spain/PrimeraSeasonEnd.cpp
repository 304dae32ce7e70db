// The Primera Division's season end, its European places, the change of
// season and the clubs' objectives.
#include <algorithm>
#include <new>
#include <vector>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/europe_special/LeagueQualifiers.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/spain_france_germany/spain/CopaDelRey.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/database/Team.h"

namespace {

constexpr uint32_t kCopaDelReyId = 3000;
constexpr uint16_t kSpain = 22;

constexpr int kObjectiveBounds[] = {80, 76, 72};
// One text for each band from 0 to 3, the values GetPositionBand returns.
constexpr const char* kObjectiveTexts[] = {"Champions", "Europe", "Mid table", "Avoid relegation"};

// Zero is compared like any other value, and the sets passed in may hold undecided zeros, so
// callers must rule out team 0 where it matters.
bool IsOneOf(uint16_t team, std::initializer_list<uint16_t> set)
{
    return std::find(set.begin(), set.end(), team) != set.end();
}

uint32_t ObjectiveCode(uint16_t team)
{
    const CTeam* record = gTeamTable.FindById(team);
    // An unknown club gets 12, which lies above the highest objective code, 3, so both objective
    // tests answer false for it.
    return record ? record->clubLevel : 12;
}

} // namespace

// Called daily once the matches are over, so each step is guarded by the fields it fills. The top
// four are settled first; European places and relegation wait until both cups have finished.
void CPrimeraDivision::RunSeasonEnd(bool prepareOnly)
{
    CCopaDelRey* copa = gRegistry ? dynamic_cast<CCopaDelRey*>(gRegistry->Find(kCopaDelReyId)) : nullptr;
    CValdoriaCup* cup = gRegistry ? dynamic_cast<CValdoriaCup*>(gRegistry->Find(kValdoriaCupId)) : nullptr;
    const int n = teams.count;
    // The size check also covers the fixed indices below, from s[3] up to s[n - 4].
    if (!copa || !cup || n < kTeams)
        return;
    std::vector<uint16_t> s(static_cast<size_t>(n));
    FinalTable(s.data());
    const uint16_t europeanChampion = cup->GetChampion();

    // Done once and not on a prepare-only pass, so the home screen is shown a single time for a
    // new champion.
    if (champion == 0 && !prepareOnly) {
        champion = s[0];
        runnerUp = s[1];
        third = s[2];
        fourth = s[3];
        ShowCompetitionHome(id, champion);
    }
    if (copa->GetStage() != kCopaFinished || cup->GetStage() != kValdoriaFinished)
        return;

    // Provisional places, which AssignEuropeanPlaces then overwrites except for the last. Usually
    // the first club not excluded is the third, so a is 2 and the four slots take indices 4, 5, 6
    // and 7. The eighth club thus stays in europeanPlaces[3], which the objective tests use as
    // their limit. The min keeps the index inside the table.
    if (champion != 0) {
        for (int k = 0; k < 4; ++k) {
            if (europeanPlaces[k] != 0)
                continue;
            int a = 0;
            while (a < n && (IsOneOf(s[size_t(a)], {europeanChampion, copa->qualifiedClub, champion, runnerUp}) ||
                             std::count(europeanPlaces, europeanPlaces + 4, s[size_t(a)]) > 0))
                ++a;
            europeanPlaces[k] = s[size_t(std::min(a + k + 2, n - 1))];
        }
    }
    // The flag keeps later days from assigning again. The collect phase of ExchangeParticipants
    // clears it for the next season.
    if (!placesAssigned) {
        AssignEuropeanPlaces(europeanChampion, copa->GetChampion(), copa->GetRunnerUp(), s.data());
        placesAssigned = 1;
    }
    if (seventeenth == 0 || eighteenth == 0) {
        // With 20 clubs this takes index 17 as eighteenth and 18 and 19 as the relegated pair. The
        // next test then fills seventeenth from index 16 in the same pass.
        if (seventeenth == 0 && eighteenth == 0) {
            eighteenth = s[size_t(n - 3)];
            relegated[0] = s[size_t(n - 2)];
            relegated[1] = s[size_t(n - 1)];
        }
        if (eighteenth != 0 && seventeenth == 0)
            seventeenth = s[size_t(n - 4)];
    }
}

bool CPrimeraDivision::AssignEuropeanPlaces(uint16_t europeanChampion, uint16_t cupWinner, uint16_t cupRunnerUp,
                                            const uint16_t* finalTable)
{
    const int n = teams.count;
    // Positions outside the table read as 0, so the offsets below need no bounds checks of their
    // own.
    const auto at = [&](int i) { return i >= 0 && i < n ? finalTable[i] : uint16_t(0); };
    champion = at(0);
    runnerUp = at(1);
    third = at(2);
    fourth = at(3);
    const CTeam* holder = gTeamTable.FindById(europeanChampion);
    // The European champion gets an extra place only if it is a Spanish club outside the top four;
    // inside them it already has one.
    if (europeanChampion != 0 && !IsOneOf(europeanChampion, {champion, runnerUp, third, fourth}) && holder &&
        holder->country == kSpain)
        extraEuropeanPlace = europeanChampion;
    const uint16_t x = extraEuropeanPlace;

    // The two Trophy places of the table, passing over the holder.
    int i = 4, skipped = 0;
    // Example: with the holder fifth, i moves to 5 and the two places go to indices 5 and 6, the
    // sixth and seventh clubs. With the holder sixth they go to 4 and 6.
    if (x != 0 && at(i) == x)
        ++i, ++skipped;
    const uint16_t a1 = at(i++);
    if (x != 0 && at(i) == x)
        ++i, ++skipped;
    const uint16_t a2 = at(i);

    uint16_t a3 = 0;
    int next = 7 + skipped;
    const std::initializer_list<uint16_t> placed = {champion, runnerUp, third, fourth, x, a1, a2};
    // The third place goes to the cup winner, or to the runner-up if the winner is already placed,
    // or else to the next club in the table. A cup entry uses up no table position, so the search
    // below starts at 6 instead of 7.
    if (cupWinner != 0 && !IsOneOf(cupWinner, placed)) {
        a3 = cupWinner;
        next = 6;
    } else if (cupRunnerUp != 0 && !IsOneOf(cupRunnerUp, placed)) {
        a3 = cupRunnerUp;
        next = 6;
    } else {
        a3 = at(6 + skipped);
    }
    europeanPlaces[0] = a1;
    europeanPlaces[1] = a2;
    europeanPlaces[2] = a3;

    const auto european = [&](uint16_t t) { return t != 0 && IsOneOf(t, {x, a1, a2, a3}); };
    const auto holderOrCup = [&](uint16_t t) { return t != 0 && IsOneOf(t, {x, a3}); };
    // Passes over a club that already has a European place. If the cup winner finished seventh,
    // next is 6 and at(6) is taken, so the first place goes to the eighth club and the second to
    // the ninth.
    const int s1 = european(at(next)) ? 1 : 0;
    interClubPlaces[0] = at(next + s1);
    const int s2 = european(at(next + s1 + 1)) ? 1 : 0;
    interClubPlaces[1] = at(next + s1 + s2 + 1);
    const int s3 = holderOrCup(at(next + s1 + 2)) ? 1 : 0;
    interClubPlaces[2] = at(next + s3 + 2);
    const int s4 = holderOrCup(at(next + s3 + 3)) ? 1 : 0;
    interClubPlaces[3] = at(next + s4 + 3);
    return true;
}

bool CPrimeraDivision::AreAllPlacesDecided()
{
    // All four entries count, including the last, which only RunSeasonEnd fills. The Segunda
    // Division B waits for this answer before it decides promotion.
    for (uint16_t team : europeanPlaces)
        if (team == 0)
            return false;
    return champion != 0 && runnerUp != 0 && seventeenth != 0 && eighteenth != 0;
}

// --- the change of season ------------------------------------------------------------

void CPrimeraDivision::ClearSeasonResults()
{
    champion = runnerUp = third = fourth = extraEuropeanPlace = 0;
    // Releases the rounds, deciders and newcomers. It must come before the new SetTeams, or the
    // clearing would wipe the new list.
    AllocateRounds(true);
    newcomerCount = 0;
    teamsSet = 0;
    for (uint16_t* v : {&europeanPlaces[0], &europeanPlaces[1], &europeanPlaces[2], &europeanPlaces[3],
                        &relegated[0], &relegated[1], &seventeenth, &eighteenth, &playOffPair[0], &playOffPair[1]})
        *v = 0;
}

bool CPrimeraDivision::ExchangeParticipants(uint32_t, bool collect, void** token)
{
    if (!token)
        return false;
    // The collect phase hands a heap record to the caller through token, and the apply phase frees
    // it. Every early return leaves token null, so a later apply does nothing and returns false.
    if (collect) {
        *token = nullptr;
        for (uint32_t cup : {kValdoriaCupId, 5001u, 5000u})
            if (!gRegistry || !gRegistry->Exists(cup))
                return false;
        // Value-initialised, so places beyond a shorter table stay zero.
        ExchangeRecord* record = CheckAllocation(new (std::nothrow) ExchangeRecord{});
        *token = record;
        std::vector<uint16_t> order(size_t(teams.count));
        FinalTable(order.data());
        for (int i = 0; i < kTeams && i < int(order.size()); ++i)
            record->teams[i] = order[size_t(i)];
        // Both pairs are there for whoever edits the record between the phases; the apply phase
        // does not read them.
        record->relegated[0] = relegated[0];
        record->relegated[1] = relegated[1];
        record->playOffPair[0] = playOffPair[0];
        record->playOffPair[1] = playOffPair[1];
        int count = 0;
        GetNewcomers(record->newcomers, count);
        EnterForEurope(EEuropeanEntry::kCupChampions, champion);
        EnterForEurope(EEuropeanEntry::kCupChampions, runnerUp);
        EnterForEurope(EEuropeanEntry::kCupQualifiers, third);
        EnterForEurope(EEuropeanEntry::kCupQualifiers, fourth);
        for (int k = 0; k < 3; ++k)
            EnterForEurope(EEuropeanEntry::kTrophy, europeanPlaces[k]);
        EnterForEurope(EEuropeanEntry::kInterClubSecondRound, interClubPlaces[0]);
        EnterForEurope(EEuropeanEntry::kInterClubThirdRound, interClubPlaces[1]);
        extraEuropeanPlace = 0;
        // Reset here because ClearSeasonResults leaves this flag alone; if it stayed set, next
        // season's places would not be assigned.
        placesAssigned = 0;
        return true;
    }
    ExchangeRecord* record = static_cast<ExchangeRecord*>(*token);
    if (!record)
        return false;
    record->newcomerCount = 0;
    // Counted again, as the record may have been edited since. SetTeams copies that many entries
    // from the front, so zeros must come last: {a, b, 0} gives 2.
    for (uint16_t team : record->newcomers)
        record->newcomerCount += team != 0;
    ClearSeasonResults();
    const bool installed =
        SetTeams(kTeams, record->teams, uint16_t(record->newcomerCount), record->newcomers);
    // Freed only after SetTeams has read from it, and also when the installation failed.
    delete record;
    *token = nullptr;
    return installed;
}

// --- objectives and form ----------------------------------------------------------------

int CPrimeraDivision::GetClubLevel(int quality) const { return ObjectiveBand(quality, 0, kObjectiveBounds); }

const char* CPrimeraDivision::GetBandText(int band) const
{
    return band >= 0 && band < int(std::size(kObjectiveTexts)) ? kObjectiveTexts[band] : nullptr;
}

int CPrimeraDivision::GetPositionBand(uint16_t team)
{
    const int p = GetTeamPosition(team);
    // Positions 4 to 8 give band 1, 9 to 15 band 2, and 16 upwards band 3.
    return p < 4 ? 0 : (p < 9 ? 1 : (p <= 15 ? 2 : 3));
}

bool CPrimeraDivision::IsGoingDown(uint16_t team) const
{
    // Team 0 is excluded because unset entries of both pairs are also 0.
    return team != 0 && IsOneOf(team, {relegated[0], relegated[1], playOffPair[0], playOffPair[1]});
}

bool CPrimeraDivision::IsObjectiveMet(uint16_t team)
{
    const uint32_t code = ObjectiveCode(team);
    if (!TakesPart(team) || code > 3)
        return false;
    const int p = GetTeamPosition(team);
    // Until the places are settled, the current position is judged by fixed limits; code 2, for
    // example, needs a position below 12. The check for codes above 3 keeps the index inside the
    // array.
    if (!AreAllPlacesDecided()) {
        constexpr int kBelow[] = {1, 6, 12, 16};
        return p < kBelow[code];
    }
    // europeanPlaces[3] is known to be set here, since AreAllPlacesDecided has just held.
    const int lastEuropean = GetTeamPosition(europeanPlaces[3]);
    const bool europe = team == europeanPlaces[0] || team == europeanPlaces[1] || p < lastEuropean ||
                        team == champion;
    switch (code) {
    case 0:
        return team == champion;
    case 1:
        return europe;
    case 2:
        return p < 12 || europe;
    default:
        return !IsGoingDown(team) || p < 12 || europe;
    }
}

bool CPrimeraDivision::IsObjectiveAcceptable(uint16_t team)
{
    const uint32_t code = ObjectiveCode(team);
    if (!TakesPart(team) || code > 3)
        return false;
    const int p = GetTeamPosition(team);
    if (!AreAllPlacesDecided()) {
        // Looser than the limits in IsObjectiveMet: code 2 passes below 16 instead of 12, and for
        // code 3 the limit of 21 lets any position up to 20 pass.
        constexpr int kBelow[] = {4, 9, 16, kTeams + 1};
        return p < kBelow[code];
    }
    const bool european = IsOneOf(team, {europeanPlaces[0], europeanPlaces[1], europeanPlaces[2], europeanPlaces[3]});
    switch (code) {
    case 0:
        return team == champion || european || p < GetTeamPosition(europeanPlaces[3]);
    case 1:
        return european || p <= 8;
    case 2:
        return p < 12 || !IsGoingDown(team);
    default:
        return !IsGoingDown(team);
    }
}
