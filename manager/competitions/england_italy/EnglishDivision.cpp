/*
 * Runs the three lower English divisions on one body of code, with a rules record and league data
 * telling them apart. The league base answers first for rounds, dates and matches, and this class
 * adds the deciding matches and the promotion play-offs after the league. Pending flags say which
 * of those extra matches count, and the lists holding the play-offs must have been sized before
 * they are used. The promoted and relegated clubs, once all filled in, mark the season as complete
 * and change how a club's objective is judged.
 */
#include "manager/competitions/england_italy/EnglishDivision.h"

#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/england_italy/EnglishFixtures.h"
#include "manager/database/Team.h"

namespace {

constexpr const char* kQualifier = "Qualifier";
constexpr const char* kPlayOff = "Play-off";
constexpr const char* kObjectiveTexts[] = {"Promotion", "Mid Table", "Avoid Relegation"};

constexpr CDivisionRules kFirstRules = {"FIRSTDIVISION", 3, 3, true, 4, 64, 60, 3, 1003, 1005, false};
constexpr CDivisionRules kSecondRules = {"SECONDDIVISION", 3, 4, true, 7, 54, 52, 3, 1004, 1006, false};
constexpr CDivisionRules kThirdRules = {"THIRDDIVISION", 4, 0, false, 10, 50, 48, 4, 1005, 0, true};

constexpr CEnglishLeagueData kFirstData = {kFirstDivisionTeams, kFirstDivisionFixtures, "FIRST"};
constexpr CEnglishLeagueData kSecondData = {kSecondDivisionTeams, kSecondDivisionFixtures, "SECON"};
constexpr CEnglishLeagueData kThirdData = {kThirdDivisionTeams, kThirdDivisionFixtures, "THIRD"};

bool Plays(const CMatchRecord& r, uint16_t team) { return r.homeTeam == team || r.awayTeam == team; }

} // namespace

const uint32_t CFirstDivision::kId = 1004;
const uint32_t CSecondDivision::kId = 1005;
const uint32_t CThirdDivision::kId = 1006;

CFirstDivision::CFirstDivision() : CEnglishDivision(kId, kFirstData, kFirstRules) {}
CSecondDivision::CSecondDivision() : CEnglishDivision(kId, kSecondData, kSecondRules) {}
CThirdDivision::CThirdDivision() : CEnglishDivision(kId, kThirdData, kThirdRules) {}

CEnglishDivision::CEnglishDivision(const uint32_t& staticId, const CEnglishLeagueData& leagueData,
                                   const CDivisionRules& divisionRules)
    : CEnglishLeagueBase(staticId, leagueData), rules(divisionRules)
{
    // The fixtures are copied only after the clubs have been taken, so a failed SetTeams leaves
    // the division without them.
    SetTeams(kTeams, leagueData.teams.data());
    if (AreTeamsSet())
        CopyFixtures();
}

CEnglishDivision::~CEnglishDivision() { AllocateRounds(true); }

// Everything is dropped first, in both modes, so sizing again cannot leak a decider or keep last
// season's dates. With the argument true it stops after that.
bool CEnglishDivision::AllocateRounds(bool free)
{
    DeleteDecider(decider, deciderPending);
    DeleteDecider(relegationDecider, relegationDeciderPending);
    semiFirstLegs.RemoveAll();
    playOffFinal.RemoveAll();
    semiSecondLegs.RemoveAll();
    firstLegDate = CGameDate();
    finalDate = CGameDate();
    secondLegDate = CGameDate();
    if (!CEnglishLeagueBase::AllocateRounds(free)) {
        // The qualified name keeps the clean-up on this version whatever a derived class
        // overrides, so a failure leaves no half-sized lists.
        CEnglishDivision::AllocateRounds(true);
        return false;
    }
    if (free)
        return true;
    semiFirstLegs.SetSize(kSemiFinals);
    semiSecondLegs.SetSize(kSemiFinals);
    playOffFinal.SetSize(1);
    // The list sizes are checked afterwards because a list that could not grow shows it only in
    // its count; other methods index the items relying on this.
    if (!PlayOffsWhole()) {
        CEnglishDivision::AllocateRounds(true);
        return false;
    }
    return true;
}

// Counts play-off matches only; a deciding match is left out.
int CEnglishDivision::GetSeasonEndPlayed(uint16_t team)
{
    int n = 0;
    for (const CLista<CMatchRecord>* list : {&semiFirstLegs, &semiSecondLegs, &playOffFinal})
        for (int i = 0; i < list->count; ++i)
            n += PlayedBy(&list->items[i], team);
    return n;
}

bool CEnglishDivision::PlayOffsWhole() const
{
    return semiFirstLegs.count == kSemiFinals && playOffFinal.count == 1 && semiSecondLegs.count == kSemiFinals;
}

// Gives 0 before the play-offs are set, 1 during the semi-finals, 2 once both finalists are known
// and 3 after the final. Played is tested first, as a played final has its clubs too.
int CEnglishDivision::GetPlayOffStage() const
{
    if (playOffsSet == 0)
        return 0;
    if (playOffFinal.count > 0) {
        const CMatchRecord& final = playOffFinal.items[0];
        if (final.played)
            return 3;
        if (final.homeTeam == 0 || final.awayTeam == 0)
            return 1;
        return 2;
    }
    return 1;
}

char* CEnglishDivision::GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const
{
    if (char* name = CEnglishLeagueBase::GetRoundName(group, date, buffer, size))
        return name;
    if (!date)
        return nullptr;
    // A decider counts only with its flag, its record and its date together. It comes before the
    // play-offs, so on a shared date the name is "Qualifier".
    if ((deciderPending == 1 && decider && deciderDate == *date) ||
        (relegationDeciderPending == 1 && relegationDecider && relegationDeciderDate == *date))
        return CopyText(kQualifier, buffer, size);
    if (playOffsSet == 1 && PlayOffsWhole() &&
        (*date == firstLegDate || *date == secondLegDate || *date == finalDate))
        return CopyText(kPlayOff, buffer, size);
    return nullptr;
}

// Finds the club's match outside the league calendar, deciders first and then the play-offs. The
// pointer leads to a record the division owns and goes stale once AllocateRounds runs.
CMatchRecord* CEnglishDivision::ExtraMatchOn(const CGameDate& date, uint16_t team)
{
    if (deciderPending == 1 && decider && deciderDate == date && Plays(*decider, team))
        return decider;
    if (relegationDeciderPending == 1 && relegationDecider && relegationDeciderDate == date &&
        Plays(*relegationDecider, team))
        return relegationDecider;
    // This test makes the fixed indexes below valid, the final's item 0 included.
    if (playOffsSet != 1 || !PlayOffsWhole())
        return nullptr;
    if (date == firstLegDate)
        for (int i = 0; i < kSemiFinals; ++i)
            if (Plays(semiFirstLegs.items[i], team))
                return &semiFirstLegs.items[i];
    if (date == secondLegDate)
        for (int i = 0; i < kSemiFinals; ++i)
            if (Plays(semiSecondLegs.items[i], team))
                return &semiSecondLegs.items[i];
    if (date == finalDate && Plays(playOffFinal.items[0], team))
        return &playOffFinal.items[0];
    return nullptr;
}

bool CEnglishDivision::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    return CEnglishLeagueBase::PlaysOnDate(date, team) || (date && ExtraMatchOn(*date, team));
}

bool CEnglishDivision::FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                                     uint32_t size)
{
    if (CEnglishLeagueBase::FindTeamMatch(match, date, team, roundName, size))
        return true;
    CMatchRecord* extra = date ? ExtraMatchOn(*date, team) : nullptr;
    if (!extra)
        return false;
    const bool named = GetRoundName(0, date, roundName, size) != nullptr;
    // Without a name the match is withheld as well, so a caller never gets a match with a false
    // result from this part.
    if (match)
        *match = named ? extra : nullptr;
    return named;
}

// Turns a rating into one of three neighbouring bands, the most ambitious first. With firstBand 3
// and limits of 64 and 60, a rating of 64 gives 3, 62 gives 4 and 59 gives 5. ObjectiveOf and
// GetBandText subtract firstBand again, so the three must agree.
int CEnglishDivision::GetClubLevel(int rating) const
{
    if (rating >= rules.promotionRating)
        return rules.firstBand;
    return rules.firstBand + (rating >= rules.midTableRating ? 1 : 2);
}

const char* CEnglishDivision::GetBandText(int band) const
{
    const int k = band - rules.firstBand;
    return (k >= 0 && k < 3) ? kObjectiveTexts[k] : nullptr;
}

// Returns how many entries were filled, four at most: one decider, two semi-final legs and the
// final. The array must have room for that many.
int CEnglishDivision::GetExtraDates(CGameDate (&dates)[kMaxExtraDates]) const
{
    int n = 0;
    // One decider date counts, the relegation decider's when both are pending.
    if (relegationDeciderPending == 1)
        dates[n++] = relegationDeciderDate;
    else if (deciderPending == 1)
        dates[n++] = deciderDate;
    if (playOffsSet == 1) {
        dates[n++] = firstLegDate;
        dates[n++] = secondLegDate;
        // The final's date is held back until both finalists are known, though GetRoundName
        // already names that day.
        if (playOffFinal.count > 0 && playOffFinal.items[0].homeTeam && playOffFinal.items[0].awayTeam)
            dates[n++] = finalDate;
    }
    return n;
}

bool CEnglishDivision::IsPromoted(uint16_t team) const { return Contains(promotedTeams, rules.promotedCount, team); }

bool CEnglishDivision::IsRelegated(uint16_t team) const
{
    return Contains(relegatedTeams, rules.relegatedCount, team);
}

// A single 0 among the places the rules use means the season is still open. A division with a
// relegatedCount of 0 needs only its promoted clubs.
bool CEnglishDivision::IsSeasonComplete()
{
    for (int i = 0; i < rules.promotedCount; ++i)
        if (promotedTeams[i] == 0)
            return false;
    for (int i = 0; i < rules.relegatedCount; ++i)
        if (relegatedTeams[i] == 0)
            return false;
    return true;
}

// Gives 0 for promotion, 1 for mid table and 2 for avoiding relegation. A club outside the
// division gives -1 and leaves the position untouched; a level from another division's bands can
// fall outside 0 to 2, which both callers answer with false.
int CEnglishDivision::ObjectiveOf(uint16_t team, int& position)
{
    const CTeam* record = gTeamTable.FindById(team);
    if (!TakesPart(team) || !record)
        return -1;
    position = GetTeamPosition(team);
    return static_cast<int>(record->clubLevel) - rules.firstBand;
}

// The position decides while the season runs, the promoted and relegated lists once it is
// complete.
bool CEnglishDivision::IsObjectiveMet(uint16_t team)
{
    int p = -1;
    const int objective = ObjectiveOf(team, p);
    const bool complete = IsSeasonComplete();
    switch (objective) {
    case 0:
        return complete ? IsPromoted(team) : p < rules.promotionMetBelow;
    case 1:
        // The limit tightens by one at the end: position 14 meets the objective during the season,
        // but not afterwards unless the club went up.
        return complete ? (p < 14 || IsPromoted(team)) : p < 15;
    case 2:
        // Where nobody goes down the objective cannot be missed, so the position is not looked at.
        if (rules.relegatedCount == 0)
            return true;
        return complete ? !IsRelegated(team) : p < 18;
    default:
        return false;
    }
}

// Judges the same objectives by other limits. With a promotionMetBelow of 4, position 6 misses
// promotion during the season but is acceptable here.
bool CEnglishDivision::IsObjectiveAcceptable(uint16_t team)
{
    int p = -1;
    const int objective = ObjectiveOf(team, p);
    const bool complete = IsSeasonComplete();
    switch (objective) {
    case 0:
        return p < 8 || (complete && IsPromoted(team));
    case 1:
        return p < 18;
    case 2:
        if (rules.relegatedCount == 0)
            return true;
        // After the season even a relegated club passes with a position below 17; until then
        // anything below 20 will do.
        return complete ? (!IsRelegated(team) || p < 17) : p < 20;
    default:
        return false;
    }
}

const char* CEnglishDivision::GetStatusText(int position) const { return EnglishPositionLabel(position, kTeams); }

bool CEnglishDivision::WriteSection(CMvWriteBinaryFile* file)
{
    CSectionWriter out(file, rules.sectionTag);
    if (!out.Ok())
        return out.Finish();
    out.Nested(WriteBase(file));
    // The number of ids comes from the rules, so changing a division's counts changes the layout
    // of its section.
    for (int i = 0; i < rules.promotedCount; ++i)
        out.U16(promotedTeams[i]);
    for (uint16_t v : playOffTeams)
        out.U16(v);
    for (int i = 0; i < rules.relegatedCount; ++i)
        out.U16(relegatedTeams[i]);
    WriteDecider(out, deciderPending, decider, deciderDate);
    if (rules.hasRelegationDecider)
        WriteDecider(out, relegationDeciderPending, relegationDecider, relegationDeciderDate);
    const bool playOffs = playOffsSet == 1 && PlayOffsWhole();
    out.U8(playOffsSet == 1 ? 1 : 0);
    if (playOffs) {
        // The final stands between the two legs, in the records and in the dates alike.
        // ReadSection repeats this order, so both must change together.
        for (const CMatchRecord* r : {&semiFirstLegs.items[0], &semiFirstLegs.items[1], &playOffFinal.items[0],
                                      &semiSecondLegs.items[0], &semiSecondLegs.items[1]})
            out.Nested(out.Ok() && r->Write(*file));
        out.Date(firstLegDate);
        out.Date(finalDate);
        out.Date(secondLegDate);
    } else if (playOffsSet == 1) {
        // A flag without its records could not be read back.
        out.Nested(false);
    }
    return out.Finish();
}

bool CEnglishDivision::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, rules.sectionTag);
    if (!in.Ok())
        return in.Finish();
    in.Nested(ReadBase(file));
    // Values go straight into the members, so a section that fails later leaves the division
    // partly overwritten.
    for (int i = 0; i < rules.promotedCount; ++i)
        in.U16(promotedTeams[i]);
    for (uint16_t& v : playOffTeams)
        in.U16(v);
    for (int i = 0; i < rules.relegatedCount; ++i)
        in.U16(relegatedTeams[i]);
    // A deciding match lives only between the two passes of a day: a section
    // that holds one is not taken.
    uint8_t flag = 0;
    if (in.U8(flag)) {
        DeleteDecider(decider, deciderPending);
        if (flag == 1)
            in.Fail();
    }
    // The second flag is read only where WriteSection wrote one; reading it elsewhere would shift
    // all that follows by a byte.
    if (rules.hasRelegationDecider && in.U8(flag)) {
        DeleteDecider(relegationDecider, relegationDeciderPending);
        if (flag == 1)
            in.Fail();
    }
    if (in.U8(flag)) {
        playOffsSet = flag == 1 ? 1 : 0;
        // The records are read into lists sized earlier, so they have to be whole before the items
        // are indexed below.
        if (playOffsSet == 1 && !PlayOffsWhole())
            in.Fail();
    }
    if (in.Ok() && playOffsSet == 1) {
        for (CMatchRecord* r : {&semiFirstLegs.items[0], &semiFirstLegs.items[1], &playOffFinal.items[0],
                                &semiSecondLegs.items[0], &semiSecondLegs.items[1]})
            in.Nested(in.Ok() && r->Read(*file));
        in.Date(firstLegDate);
        in.Date(finalDate);
        in.Date(secondLegDate);
    }
    return in.Finish();
}
