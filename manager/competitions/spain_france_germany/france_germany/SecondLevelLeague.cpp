#include "manager/competitions/spain_france_germany/france_germany/SecondLevelLeague.h"

#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/spain_france_germany/france_germany/FrenchGermanFixtures.h"

namespace {

constexpr int kSecondLevelBounds[] = {64, 60};
constexpr const char* kSecondLevelTexts[] = {"Promotion", "Mid Table", "Avoid Relegation"};

// Both share one swap-file name; their swap files are told apart by owner.
// Twenty position texts in both, also for the 18 clubs of Bundesliga 2.
const CSecondLevelData kDivision2Data = {
    {kDivision2Fixtures, "FRAN2", "FRANCE2", 4, kSecondLevelBounds, kSecondLevelTexts, 20, 2, 2}, true};
const CSecondLevelData kBundesliga2Data = {
    {kBundesliga2Fixtures, "FRAN2", "BUNDES2", 4, kSecondLevelBounds, kSecondLevelTexts, 20, 2, 2}, false};

constexpr uint32_t kDivision2Id = 1011;
constexpr uint32_t kBundesliga2Id = 1013;

constexpr uint32_t kPromotionCode = 4;
constexpr uint32_t kMidTableCode = 5;
constexpr uint32_t kStayUpCode = 6;

} // namespace

template <class Base>
CSecondLevelLeague<Base>::CSecondLevelLeague(const uint32_t& staticId, const CSecondLevelData& data)
    : CDecidingLeague<Base>(staticId, data.league), m_second(data)
{
    this->InitFields(0);
    this->FreeDeciders(this->kMaxDeciders);
    this->LoadSeason();
}

template <class Base> bool CSecondLevelLeague<Base>::PlayDay(const CGameDate* date, bool prepareOnly)
{
    if (m_second.marksMatchdayCounter)
        this->matchdayCounter = 0;
    const bool played = Base::PlayDay(date, prepareOnly);
    if (m_second.marksMatchdayCounter)
        this->matchdayCounter = -1;
    return played;
}

template <class Base> bool CSecondLevelLeague<Base>::AreAllPlacesDecided()
{
    return this->champion && this->runnerUp && promoted[0] && promoted[1] && promoted[2];
}

template <class Base> bool CSecondLevelLeague<Base>::IsPromoted(uint16_t team) const
{
    for (uint16_t p : promoted)
        if (team != 0 && p == team)
            return true;
    return false;
}

template <class Base> bool CSecondLevelLeague<Base>::IsObjectiveMet(uint16_t team)
{
    if (!this->TakesPart(team))
        return false;
    const int p = this->GetTeamPosition(team);
    const bool decided = AreAllPlacesDecided();
    switch (this->ObjectiveCode(team)) {
    case kPromotionCode:
        return decided ? IsPromoted(team) : p < 3;
    case kMidTableCode:
        return decided ? p < 14 || IsPromoted(team) : p < 15;
    case kStayUpCode:
        return true;
    default:
        return false;
    }
}

template <class Base> bool CSecondLevelLeague<Base>::IsObjectiveAcceptable(uint16_t team)
{
    if (!this->TakesPart(team))
        return false;
    const int p = this->GetTeamPosition(team);
    switch (this->ObjectiveCode(team)) {
    case kPromotionCode:
        return (AreAllPlacesDecided() && IsPromoted(team)) || p < 7;
    case kMidTableCode:
        return p < 18;
    case kStayUpCode:
        return true;
    default:
        return false;
    }
}

template <class Base> bool CSecondLevelLeague<Base>::WriteSection(CMvWriteBinaryFile* file)
{
    CSectionWriter out(file, this->Data().sectionTag);
    if (out.Ok())
        out.Nested(CRoundRobinLeague::WriteSection(file));
    for (uint16_t team : promoted)
        out.U16(team);
    out.Date(this->seasonEnd);
    this->WriteDeciders(out);
    return out.Finish();
}

template <class Base> bool CSecondLevelLeague<Base>::ReadSection(CMvReadBinaryFile* file)
{
    // The base block sizes the season for its own team count, so nothing
    // needs allocating first (after a swap-out the count is 0).
    CSectionReader in(file, this->Data().sectionTag);
    if (in.Ok())
        in.Nested(CRoundRobinLeague::ReadSection(file));
    for (uint16_t& team : promoted)
        in.U16(team);
    in.Date(this->seasonEnd);
    this->ReadDeciders(in);
    return in.Finish();
}

template class CSecondLevelLeague<CFrenchLeagueBase>;
template class CSecondLevelLeague<CGermanLeagueBase>;

CDivision2::CDivision2() : CSecondLevelLeague(kDivision2Id, kDivision2Data) {}
CBundesliga2::CBundesliga2() : CSecondLevelLeague(kBundesliga2Id, kBundesliga2Data) {}
