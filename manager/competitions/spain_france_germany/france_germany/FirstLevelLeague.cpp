#include "manager/competitions/spain_france_germany/france_germany/FirstLevelLeague.h"

#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/spain_france_germany/france_germany/FrenchGermanFixtures.h"

namespace {

constexpr int kDivision1Bounds[] = {76, 72, 68};
constexpr int kBundesliga1Bounds[] = {80, 76, 72};
constexpr const char* kDivision1Texts[] = {"Champions", "Europe", "Mid Table", "Avoid Relegation"};
constexpr const char* kBundesliga1Texts[] = {"Champions", "Europe.", "Mid Table", "Avoid Relegation"};

// Both share one swap-file name; their swap files are told apart by owner.
const CFirstLevelData kDivision1Data = {
    {kDivision1Fixtures, "FRAN1", "FRANCE1", 0, kDivision1Bounds, kDivision1Texts, 18, 3, 3}, 3, false, 0, 4};
const CFirstLevelData kBundesliga1Data = {
    {kBundesliga1Fixtures, "FRAN1", "BUNDES1", 0, kBundesliga1Bounds, kBundesliga1Texts, 18, 4, 3}, 4, true, 6, 3};

constexpr uint32_t kDivision1Id = 1010;
constexpr uint32_t kBundesliga1Id = 1012;

constexpr int kHighestCode = 3;

} // namespace

template <class Base>
CFirstLevelLeague<Base>::CFirstLevelLeague(const uint32_t& staticId, const CFirstLevelData& data)
    : CDecidingLeague<Base>(staticId, data.league), m_first(data)
{
    SetUpSeason(0);
}

template <class Base> void CFirstLevelLeague<Base>::SetUpSeason(uint16_t fileNumber)
{
    this->InitFields(fileNumber);
    for (uint16_t* places : {valdoriaCup, european, interClub})
        for (int i = 0; i < 4; ++i)
            places[i] = 0;
    for (uint16_t& team : relegated)
        team = 0;
    for (uint16_t& team : leagueCup)
        team = 0;
    holder = 0;
    seasonDecided = 0;
    decidedCount = 0;
    this->FreeDeciders(this->kMaxDeciders);
    this->LoadSeason();
}

template <class Base> uint16_t CFirstLevelLeague<Base>::GetEuropeanPlace(int i) const
{
    if (i < 0 || i > 3)
        return 0;
    if (i == 3 && m_first.trophyListEndsWithInterClub)
        return interClub[0];
    return european[i];
}

template <class Base> bool CFirstLevelLeague<Base>::IsEuropean(uint16_t team) const
{
    for (int i = 0; i < 4; ++i)
        if (team != 0 && GetEuropeanPlace(i) == team)
            return true;
    return false;
}

template <class Base> bool CFirstLevelLeague<Base>::IsRelegated(uint16_t team, int count) const
{
    for (int i = 0; i < count; ++i)
        if (team != 0 && relegated[i] == team)
            return true;
    return false;
}

template <class Base> bool CFirstLevelLeague<Base>::AreAllPlacesDecided()
{
    bool decided = this->champion && this->runnerUp && valdoriaCup[0] && valdoriaCup[1];
    for (int i = 0; i < 3; ++i)
        decided = decided && european[i] && relegated[i];
    for (int i = 0; i < m_first.leagueCupPlaces; ++i)
        decided = decided && leagueCup[i];
    return decided;
}

template <class Base> bool CFirstLevelLeague<Base>::IsObjectiveMet(uint16_t team)
{
    if (!this->TakesPart(team))
        return false;
    const uint32_t code = this->ObjectiveCode(team);
    if (code > kHighestCode)
        return false;
    const int p = this->GetTeamPosition(team);
    const bool decided = AreAllPlacesDecided();
    // A club also meets its objective by meeting a more ambitious one.
    for (int c = int(code); c >= 0; --c) {
        bool met = false;
        switch (c) {
        case 3:
            met = decided ? !IsRelegated(team, 3) : p < 16;
            break;
        case 2:
            met = p < 12;
            break;
        case 1:
            met = decided ? IsEuropean(team) || p < this->GetTeamPosition(GetEuropeanPlace(2)) : p < 6;
            break;
        default:
            met = decided ? team == this->champion : p == 0;
            break;
        }
        if (met)
            return true;
    }
    return false;
}

template <class Base> bool CFirstLevelLeague<Base>::IsObjectiveAcceptable(uint16_t team)
{
    if (!this->TakesPart(team))
        return false;
    const int p = this->GetTeamPosition(team);
    const bool decided = AreAllPlacesDecided();
    switch (this->ObjectiveCode(team)) {
    case 0:
        return decided ? team == this->champion || IsEuropean(team) ||
                             p < this->GetTeamPosition(GetEuropeanPlace(3))
                       : p < 3;
    case 1:
        return decided ? IsEuropean(team) || p < 8 : p < 9;
    case 2:
        return decided ? p < 13 || !IsRelegated(team, 2) : p <= 15;
    case 3:
        return decided ? !IsRelegated(team, 3) : true;
    default:
        return false;
    }
}

template <class Base> bool CFirstLevelLeague<Base>::WriteSection(CMvWriteBinaryFile* file)
{
    CSectionWriter out(file, this->Data().sectionTag);
    if (out.Ok())
        out.Nested(CRoundRobinLeague::WriteSection(file));
    for (int i = 0; i < m_first.valdoriaCupPlaces; ++i)
        out.U16(valdoriaCup[i]);
    out.U16(holder);
    for (uint16_t team : interClub)
        out.U16(team);
    for (int i = 0; i < EuropeanListEntries(); ++i)
        out.U16(european[i]);
    for (uint16_t team : relegated)
        out.U16(team);
    for (int i = 0; i < m_first.leagueCupPlaces; ++i)
        out.U16(leagueCup[i]);
    out.Date(this->seasonEnd);
    out.U8(seasonDecided ? 1 : 0);
    out.U16(uint16_t(decidedCount));
    this->WriteDeciders(out);
    return out.Finish();
}

template <class Base> bool CFirstLevelLeague<Base>::ReadSection(CMvReadBinaryFile* file)
{
    // The base block sizes the season for its own team count, so nothing
    // needs allocating first (after a swap-out the count is 0).
    CSectionReader in(file, this->Data().sectionTag);
    if (in.Ok())
        in.Nested(CRoundRobinLeague::ReadSection(file));
    for (int i = 0; i < m_first.valdoriaCupPlaces; ++i)
        in.U16(valdoriaCup[i]);
    in.U16(holder);
    for (uint16_t& team : interClub)
        in.U16(team);
    for (int i = 0; i < EuropeanListEntries(); ++i)
        in.U16(european[i]);
    for (uint16_t& team : relegated)
        in.U16(team);
    for (int i = 0; i < m_first.leagueCupPlaces; ++i)
        in.U16(leagueCup[i]);
    in.Date(this->seasonEnd);
    uint8_t decided = 0;
    uint16_t count = 0;
    if (in.U8(decided))
        seasonDecided = decided == 1 ? 1 : 0;
    if (in.U16(count))
        decidedCount = count;
    this->ReadDeciders(in);
    return in.Finish();
}

template class CFirstLevelLeague<CFrenchLeagueBase>;
template class CFirstLevelLeague<CGermanLeagueBase>;

CDivision1::CDivision1() : CFirstLevelLeague(kDivision1Id, kDivision1Data) {}

void CDivision1::SetEuropeanPlace(int i, uint16_t team)
{
    if (i >= 0 && i < 4)
        european[i] = team;
}

CBundesliga1::CBundesliga1() : CFirstLevelLeague(kBundesliga1Id, kBundesliga1Data) {}
