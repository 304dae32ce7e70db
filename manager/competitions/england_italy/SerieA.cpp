#include "manager/competitions/england_italy/SerieA.h"

#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/england_italy/ItalianFixtures.h"
#include "manager/database/GameConfig.h"

namespace {

constexpr uint32_t kSerieAId = 1007;
constexpr int kSerieABounds[] = {80, 76, 72};
constexpr const char* kSerieATexts[] = {"Champions", "Europe", "Mid Table", "Avoid Relegation"};
// Serie A and the two Serie C1 groups share the swap-file name; the files
// are told apart by owner.
const CDecidingLeagueData kSerieAData = {kSerieAFixtures, "SERIA", "SERIEA", 0, kSerieABounds, kSerieATexts, 18, 3, 3};

enum : uint32_t { kChampions = 0, kEurope = 1, kMidTable = 2, kAvoidRelegation = 3 };

} // namespace

CSerieA::CSerieA() : CDecidingLeague(kSerieAId, kSerieAData)
{
    InitFields(0);
    FreeDeciders(kMaxDeciders);
    LoadSeason();
}

bool CSerieA::AreAllPlacesDecided()
{
    if (!GameOptionFullLeagues)
        return true;
    bool known = champion && runnerUp && europeanCupPlaces[0] && europeanCupPlaces[1];
    for (int i = 0; i < 4; ++i)
        known = known && trophyPlaces[i] && relegated[i];
    return known;
}

bool CSerieA::HoldsTrophyPlace(uint16_t team) const
{
    for (uint16_t t : trophyPlaces)
        if (t == team)
            return true;
    return false;
}

bool CSerieA::IsRelegated(uint16_t team, int count) const
{
    for (int i = 0; i < count; ++i)
        if (relegated[i] == team)
            return true;
    return false;
}

bool CSerieA::AheadOfLastTrophyPlace(int position) { return position < GetTeamPosition(trophyPlaces[3]); }

bool CSerieA::IsObjectiveMet(uint16_t team)
{
    if (!TakesPart(team))
        return false;
    const int p = GetTeamPosition(team);
    if (!AreAllPlacesDecided()) {
        switch (ObjectiveCode(team)) {
        case kChampions:
            return p == 0;
        case kEurope:
            return p <= 5;
        case kMidTable:
            return p < 12;
        case kAvoidRelegation:
            return p < 16;
        default:
            return false;
        }
    }
    const uint32_t code = ObjectiveCode(team);
    const bool champions = team == champion;
    const bool europe = HoldsTrophyPlace(team) || AheadOfLastTrophyPlace(p) || champions;
    const bool midTable = p < 12 || europe;
    switch (code) {
    case kChampions:
        return champions;
    case kEurope:
        return europe;
    case kMidTable:
        return midTable;
    case kAvoidRelegation:
        return !IsRelegated(team, 4) || midTable;
    default:
        return false;
    }
}

bool CSerieA::IsObjectiveAcceptable(uint16_t team)
{
    if (!TakesPart(team))
        return false;
    const int p = GetTeamPosition(team);
    const bool decided = AreAllPlacesDecided();
    switch (ObjectiveCode(team)) {
    case kChampions:
        return decided ? team == champion || HoldsTrophyPlace(team) || AheadOfLastTrophyPlace(p) : p < 4;
    case kEurope:
        return decided ? HoldsTrophyPlace(team) || p <= 8 : p <= 8;
    case kMidTable:
        return decided ? p < 12 || !IsRelegated(team, 3) : p < 16;
    case kAvoidRelegation:
        return decided ? !IsRelegated(team, 4) : true;
    default:
        return false;
    }
}

bool CSerieA::WriteSection(CMvWriteBinaryFile* file)
{
    CSectionWriter out(file, Data().sectionTag);
    if (out.Ok())
        out.Nested(CRoundRobinLeague::WriteSection(file));
    for (uint16_t team : europeanCupPlaces)
        out.U16(team);
    out.U16(holderPlace);
    for (const uint16_t* list : {trophyPlaces, relegated, interClubPlaces})
        for (int i = 0; i < 4; ++i)
            out.U16(list[i]);
    out.Date(seasonEnd);
    out.U8(titleDecided ? 1 : 0);
    out.U16(uint16_t(trophyPlacesLeft));
    WriteDeciders(out);
    return out.Finish();
}

bool CSerieA::ReadSection(CMvReadBinaryFile* file)
{
    // The base block sizes the season for its own team count and drops the
    // pending play-offs.
    CSectionReader in(file, Data().sectionTag);
    if (in.Ok())
        in.Nested(CRoundRobinLeague::ReadSection(file));
    for (uint16_t& team : europeanCupPlaces)
        in.U16(team);
    in.U16(holderPlace);
    for (uint16_t* list : {trophyPlaces, relegated, interClubPlaces})
        for (int i = 0; i < 4; ++i)
            in.U16(list[i]);
    in.Date(seasonEnd);
    uint8_t decided = 0;
    in.U8(decided);
    titleDecided = decided == 1 ? 1 : 0;
    uint16_t left = 0;
    in.U16(left);
    trophyPlacesLeft = left;
    ReadDeciders(in);
    return in.Finish();
}
