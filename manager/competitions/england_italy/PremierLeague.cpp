/*
 * Adds to the shared English league what is particular to this division: two possible deciders,
 * the places its clubs earn, and the judgement of their objectives. The base class answers date
 * and match queries first, and the deciders are consulted only when it finds nothing. A decider
 * counts only while its pending flag is 1 and its record exists. The objective checks use fixed
 * position limits until the champion, the runner-up and the main places are filled in, and those
 * stored places afterwards. Saving and loading follow one fixed field order.
 */
#include "manager/competitions/england_italy/PremierLeague.h"

#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/england_italy/EnglishFixtures.h"
#include "manager/database/Team.h"

namespace {

constexpr CEnglishLeagueData kPremierLeagueData = {kPremierLeagueTeams, kPremierLeagueFixtures, "PREMI"};
constexpr const char* kTag = "PREMIERLEAGUE";
constexpr const char* kQualifier = "Qualifier";
constexpr int kTeams = 20;

// Objective bands by club rating, with their texts.
constexpr const char* kObjectiveTexts[] = {"Champions", "Europe", "Mid Table", "Avoid Relegation"};

} // namespace

const uint32_t CPremierLeague::kId = 1003;

CPremierLeague::CPremierLeague() : CEnglishLeagueBase(kId, kPremierLeagueData)
{
    SetTeams(kTeams, kPremierLeagueTeams);
    // The fixtures are copied only once the team list is in place.
    if (AreTeamsSet())
        CopyFixtures();
}

// A virtual call in a destructor resolves to this class's own version, so the deciders are
// released here along with the rounds.
CPremierLeague::~CPremierLeague() { AllocateRounds(true); }

bool CPremierLeague::AllocateRounds(bool free)
{
    // Both deciders go whether rounds are being freed or allocated, so a new allocation never
    // starts with one left over.
    DeleteDecider(titleDecider, titleDeciderPending);
    DeleteDecider(relegationDecider, relegationDeciderPending);
    // A failed allocation may have got part of the way; the call with true releases that part
    // before failure is reported.
    if (!CEnglishLeagueBase::AllocateRounds(free)) {
        CEnglishLeagueBase::AllocateRounds(true);
        return false;
    }
    return true;
}

// Fills the array from the front and returns how many entries are valid. If only the relegation
// decider counts, it lands in out[0], so an index does not tell which decider it is.
int CPremierLeague::CountingDeciders(CDeciderView (&out)[2]) const
{
    int n = 0;
    if (titleDeciderPending == 1 && titleDecider)
        out[n++] = {titleDecider, titleDeciderDate};
    if (relegationDeciderPending == 1 && relegationDecider)
        out[n++] = {relegationDecider, relegationDeciderDate};
    return n;
}

char* CPremierLeague::GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const
{
    // A league round on the date takes precedence; the decider's name is used only when the base
    // class has none to give.
    if (char* name = CEnglishLeagueBase::GetRoundName(group, date, buffer, size))
        return name;
    if (!date)
        return nullptr;
    CDeciderView deciders[2];
    const int n = CountingDeciders(deciders);
    for (int i = 0; i < n; ++i)
        if (deciders[i].date == *date)
            return CopyText(kQualifier, buffer, size);
    return nullptr;
}

bool CPremierLeague::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    if (CEnglishLeagueBase::PlaysOnDate(date, team))
        return true;
    if (!date)
        return false;
    CDeciderView deciders[2];
    const int n = CountingDeciders(deciders);
    // Unlike the round name, this needs the club to be one of the decider's two sides as well as
    // the date to match.
    for (int i = 0; i < n; ++i)
        if (deciders[i].date == *date &&
            (deciders[i].record->homeTeam == team || deciders[i].record->awayTeam == team))
            return true;
    return false;
}

bool CPremierLeague::FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                                   uint32_t size)
{
    if (CEnglishLeagueBase::FindTeamMatch(match, date, team, roundName, size))
        return true;
    if (!date)
        return false;
    // A decider that does not count becomes null here and is skipped in the loop, while each index
    // still pairs with its own date.
    CMatchRecord* candidates[2] = {titleDeciderPending == 1 ? titleDecider : nullptr,
                                   relegationDeciderPending == 1 ? relegationDecider : nullptr};
    const CGameDate dates[2] = {titleDeciderDate, relegationDeciderDate};
    for (int i = 0; i < 2; ++i) {
        CMatchRecord* r = candidates[i];
        if (!r || !(dates[i] == *date) || (r->homeTeam != team && r->awayTeam != team))
            continue;
        // Success depends on the name being written too. If that fails, the caller's pointer is
        // set to null and false is returned, so a match is never handed out without its round
        // name.
        const bool named = GetRoundName(0, date, roundName, size) != nullptr;
        if (match)
            *match = named ? r : nullptr;
        return named;
    }
    return false;
}

// The higher the rating, the lower the level: 80 and up gives 0, 76 to 79 gives 1, 72 to 75 gives
// 2 and anything less 3. The result fits the index range of GetBandText.
int CPremierLeague::GetClubLevel(int rating) const
{
    if (rating >= 80)
        return 0;
    if (rating >= 76)
        return 1;
    return rating >= 72 ? 2 : 3;
}

const char* CPremierLeague::GetBandText(int band) const
{
    return (band >= 0 && band < 4) ? kObjectiveTexts[band] : nullptr;
}

int CPremierLeague::GetExtraDates(CGameDate (&dates)[kMaxExtraDates]) const
{
    CDeciderView deciders[2];
    const int n = CountingDeciders(deciders);
    for (int i = 0; i < n; ++i)
        dates[i] = deciders[i].date;
    // Only the first n dates are written; the rest of the caller's array keeps its content.
    return n;
}

bool CPremierLeague::IsSeasonComplete()
{
    // Each of these ids must be non-zero. The fourth trophy place is not among them, so it can
    // still be 0 when the season counts as complete, although HasEuropeanPlace looks at it.
    return champion && runnerUp && leagueQualifiers[0] && leagueQualifiers[1] && trophyPlaces[0] &&
           trophyPlaces[1] && trophyPlaces[2] && relegatedTeams[0] && relegatedTeams[1] && relegatedTeams[2];
}

bool CPremierLeague::HasEuropeanPlace(uint16_t team) const { return Contains(trophyPlaces, 4, team); }
bool CPremierLeague::IsRelegated(uint16_t team) const { return Contains(relegatedTeams, 3, team); }

bool CPremierLeague::IsObjectiveMet(uint16_t team)
{
    const CTeam* record = gTeamTable.FindById(team);
    // The level indexes a table of four entries below, so anything above 3 has to be turned away
    // first.
    if (!TakesPart(team) || !record || record->clubLevel > 3)
        return false;
    const int p = GetTeamPosition(team);
    if (!IsSeasonComplete()) {
        // Highest position that still meets the target for levels 0 to 3. A level 1 club passes at
        // 4 and fails at 5.
        constexpr int kLastMet[] = {0, 4, 12, 15};
        return p <= kLastMet[record->clubLevel];
    }
    // The completeness check above guarantees that this place holds a club, so q is the position
    // of a real entrant.
    const int q = GetTeamPosition(trophyPlaces[2]);
    // The cases fall through from the modest levels to the ambitious ones: a club that misses its
    // own target can still pass by meeting a higher one. A level 2 club at position 14 passes if
    // it holds a European place.
    switch (record->clubLevel) {
    case 3:
        if (!IsRelegated(team))
            return true;
        [[fallthrough]];
    case 2:
        if (p < 13)
            return true;
        [[fallthrough]];
    case 1:
        return HasEuropeanPlace(team) || p < q || team == champion;
    default:
        // Level 0 has one way to succeed, and no case falls through to it.
        return team == champion;
    }
}

bool CPremierLeague::IsObjectiveAcceptable(uint16_t team)
{
    const CTeam* record = gTeamTable.FindById(team);
    if (!TakesPart(team) || !record || record->clubLevel > 3)
        return false;
    const int p = GetTeamPosition(team);
    if (!IsSeasonComplete()) {
        // Wider limits than in IsObjectiveMet: level 0 may be as low as 3 instead of 0. For level
        // 3 the limit is the number of clubs, so no table position fails during the season.
        constexpr int kLastAcceptable[] = {3, 8, 15, kTeams};
        return p <= kLastAcceptable[record->clubLevel];
    }
    switch (record->clubLevel) {
    case 0:
        return team == champion || HasEuropeanPlace(team) || p < GetTeamPosition(trophyPlaces[2]);
    case 1:
        return HasEuropeanPlace(team) || p <= 6;
    case 2:
        // Either condition is enough, so a level 2 club at position 15 is acceptable as long as it
        // was not relegated.
        return p < 13 || !IsRelegated(team);
    default:
        return !IsRelegated(team);
    }
}

const char* CPremierLeague::GetStatusText(int position) const { return EnglishPositionLabel(position, kTeams); }

void CPremierLeague::AppendStatus(char* text, uint32_t a, uint32_t b)
{
    // On any other value of the flag the text is left as it was.
    if (inBaseDay == 1)
        CEnglishLeagueBase::AppendStatus(text, a, b);
}

void CPremierLeague::GetRelegatedTeams(uint16_t& a, uint16_t& b, uint16_t& c) const
{
    a = relegatedTeams[0];
    b = relegatedTeams[1];
    c = relegatedTeams[2];
}

bool CPremierLeague::WriteSection(CMvWriteBinaryFile* file)
{
    CSectionWriter out(file, kTag);
    if (!out.Ok())
        return out.Finish();
    // The field order from here on is the file format. ReadSection has to take the same fields in
    // the same order and widths, so a change in one needs the same change in the other.
    out.Nested(WriteBase(file));
    for (uint16_t v : leagueQualifiers)
        out.U16(v);
    out.U16(holderPlace);
    for (uint16_t v : interClubPlaces)
        out.U16(v);
    out.U16(cupEuropeanPlace);
    out.U8(cupPlaceTaken ? 1 : 0);
    for (uint16_t v : trophyPlaces)
        out.U16(v);
    for (uint16_t v : relegatedTeams)
        out.U16(v);
    WriteDecider(out, titleDeciderPending, titleDecider, titleDeciderDate);
    WriteDecider(out, relegationDeciderPending, relegationDecider, relegationDeciderDate);
    return out.Finish();
}

bool CPremierLeague::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, kTag);
    if (!in.Ok())
        return in.Finish();
    in.Nested(ReadBase(file));
    for (uint16_t& v : leagueQualifiers)
        in.U16(v);
    in.U16(holderPlace);
    for (uint16_t& v : interClubPlaces)
        in.U16(v);
    in.U16(cupEuropeanPlace);
    // Read into a local first, so a failed read leaves the member alone. Only a stored 1 sets it;
    // any other byte becomes 0.
    uint8_t taken = 0;
    if (in.U8(taken))
        cupPlaceTaken = taken == 1 ? 1 : 0;
    for (uint16_t& v : trophyPlaces)
        in.U16(v);
    for (uint16_t& v : relegatedTeams)
        in.U16(v);
    // Each decider is read only while the section is still good, so a failure in the fields before
    // it does not reach the records.
    if (in.Ok())
        ReadDecider(in, titleDeciderPending, titleDecider, titleDeciderDate);
    if (in.Ok())
        ReadDecider(in, relegationDeciderPending, relegationDecider, relegationDeciderDate);
    return in.Finish();
}
