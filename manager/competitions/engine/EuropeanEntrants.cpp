/*
 * Draws clubs for three cups under a quota per country and keeps the fixed lists of qualified
 * clubs for five other countries. DrawRound calls DrawTeam, which tries the asked country and then
 * the fallbacks through DrawFrom; DrawFrom asks HasRoom for a place and picks at random among the
 * clubs not yet drawn. The m_drawn lists are the shared state: they count against the quotas and
 * bar a club from a second cup. Init has to fill the quotas before a draw can succeed, which the
 * constructor sees to. CQualifiedTeams is independent of the draw and is reached from a cup
 * through an installed reader.
 */
#include "manager/competitions/engine/EuropeanEntrants.h"

#include <iterator>

#include "manager/competitions/engine/ClubDirectory.h"
#include "manager/database/Format.h"

namespace {

// Tried in this order by DrawTeam, so the first entries are used up first.
constexpr uint16_t kFallbackCountries[CEuropeanEntrants::kFallbacks] = {26, 47, 12, 31, 27};

// Places per country in the Valdoria Cup, the Valdoria Trophy and the Inter
// Club Cup. The five full-league countries have no row: their clubs come from
// their leagues.
struct QuotaRow {
    uint16_t country;
    uint32_t places[CEuropeanEntrants::kKinds];
};
// The three places are indexed by kind: country 12 gets 6, 7 and 8. A 0, as for country 75 in kind
// 0, means that the country itself yields no club there and the draw moves to the fallbacks.
constexpr QuotaRow kQuotaTable[] = {
    {1, {1, 2, 2}},   {5, {2, 2, 2}},   {6, {1, 2, 2}},    {7, {1, 2, 2}},   {9, {1, 2, 2}},
    {11, {1, 2, 2}},  {12, {6, 7, 8}},  {15, {1, 2, 2}},   {17, {2, 2, 2}},  {18, {3, 2, 2}},
    {19, {1, 2, 2}},  {20, {1, 3, 3}},  {21, {1, 2, 2}},   {23, {1, 1, 1}},  {26, {2, 7, 6}},
    {27, {6, 10, 7}}, {29, {2, 3, 3}},  {31, {2, 3, 3}},   {32, {1, 2, 2}},  {33, {1, 2, 2}},
    {34, {1, 2, 2}},  {35, {1, 2, 2}},  {37, {1, 2, 2}},   {38, {1, 2, 2}},  {39, {1, 2, 2}},
    {40, {1, 2, 2}},  {42, {1, 2, 2}},  {44, {2, 2, 2}},   {46, {1, 3, 3}},  {47, {5, 8, 8}},
    {48, {2, 2, 2}},  {49, {1, 2, 2}},  {50, {2, 2, 2}},   {53, {1, 2, 2}},  {54, {1, 3, 3}},
    {55, {2, 2, 2}},  {56, {1, 3, 3}},  {58, {2, 3, 3}},   {62, {1, 2, 2}},  {75, {0, 1, 1}},
    {77, {0, 1, 1}},  {90, {1, 3, 3}},  {112, {1, 1, 1}},  {114, {1, 2, 2}},
};
static_assert(sizeof(kQuotaTable) / sizeof(kQuotaTable[0]) == 44);

// Candidates beyond this many clubs of a country are never considered.
constexpr int kMaxCandidates = 39;
constexpr uint32_t kMaxPasses = 8;

// Country codes, slot 0 first, in the order the lists are kept.
constexpr uint16_t kQualifiedCountries[5] = {2, 36, 24, 30, 22};
constexpr uint16_t kQualifiedGermany[] = {401, 402, 403, 404, 406, 416, 409, 415, 422, 413};
constexpr uint16_t kQualifiedItaly[] = {201, 202, 203, 204, 216, 206, 218, 208, 213};
constexpr uint16_t kQualifiedFrance[] = {501, 502, 503, 504, 521, 522, 508, 510, 507};
constexpr uint16_t kQualifiedEngland[] = {303, 311, 307, 331, 309, 310, 302, 312, 304};
constexpr uint16_t kQualifiedSpain[] = {1, 4, 25, 7, 15, 2, 18, 5, 3};

QualifiedTeamsReader gQualifiedTeamsReader = nullptr;

} // namespace

CEuropeanEntrants::CEuropeanEntrants(const CClubDirectory& clubs) : m_clubs(clubs)
{
    Init();
}

// Appends to the quota lists without emptying them, so Clear has to come before a second Init, or
// each country would have two rows.
void CEuropeanEntrants::Init()
{
    for (int i = 0; i < kFallbacks; ++i)
        m_fallback[i] = kFallbackCountries[i];
    for (int kind = 0; kind < kKinds; ++kind)
        for (const QuotaRow& row : kQuotaTable)
            m_quotas[kind].Add(Quota{row.country, row.places[kind]});
}

// Leaves the fallback countries in place. Until Init runs again no country has a quota row, so
// every draw fails.
void CEuropeanEntrants::Clear()
{
    for (int kind = 0; kind < kKinds; ++kind) {
        m_quotas[kind].RemoveAll();
        m_drawn[kind].RemoveAll();
    }
}

// The places taken are counted afresh from the drawn clubs' countries, so extra entrants count
// too. A country without a row has no room.
bool CEuropeanEntrants::HasRoom(int kind, uint16_t country) const
{
    const CLista<Quota>& quotas = m_quotas[kind];
    int row = 0;
    while (row < quotas.count && quotas.items[row].country != country)
        ++row;
    if (row == quotas.count)
        return false;
    uint32_t taken = 0;
    const CLista<uint16_t>& drawn = m_drawn[kind];
    for (int i = 0; i < drawn.count; ++i)
        if (m_clubs.CountryOf(drawn.items[i]) == country)
            ++taken;
    return taken < quotas.items[row].quota;
}

// Collects the clubs still free in all three cups first and then draws once, so no retry is
// needed. When it fails, team keeps its value.
bool CEuropeanEntrants::DrawFrom(int kind, uint16_t country, uint16_t& team)
{
    if (!HasRoom(kind, country))
        return false;
    uint16_t candidates[kMaxCandidates];
    int found = 0;
    const int32_t clubs = m_clubs.CountCountryClubs(uint8_t(country));
    for (int32_t i = 0; i < clubs && found < kMaxCandidates; ++i) {
        const uint16_t club = m_clubs.GetCountryClub(uint8_t(country), uint32_t(i));
        if (!IsDrawnInAny(club))
            candidates[found++] = club;
    }
    if (found == 0)
        return false;
    team = candidates[RandomBelow(uint32_t(found))];
    m_drawn[kind].Add(team);
    return true;
}

bool CEuropeanEntrants::DrawTeam(uint32_t kind, uint16_t country, uint16_t& team)
{
    const int k = KindIndex(kind);
    if (DrawFrom(k, country, team))
        return true;
    for (uint16_t fallback : m_fallback)
        if (DrawFrom(k, fallback, team))
            return true;
    team = 0;
    return false;
}

// A pass takes at most one club per listed country: 5 clubs over 2 countries need three passes, 2
// + 2 + 1. A failed draw writes 0 into out[drawn] without advancing, so a later success overwrites
// it. If fewer than n are found, the slots further on keep what they held, and the number drawn is
// not returned.
void CEuropeanEntrants::DrawRound(uint32_t kind, uint32_t n, uint32_t m, const uint16_t* countries,
                                  uint16_t* out)
{
    uint32_t drawn = 0;
    for (uint32_t pass = 0; pass < kMaxPasses && drawn < n; ++pass)
        for (uint32_t c = 0; c < m && drawn < n; ++c)
            if (DrawTeam(kind, countries[c], out[drawn]))
                ++drawn;
}

bool CEuropeanEntrants::IsDrawnInAny(uint16_t team) const
{
    for (const CLista<uint16_t>& drawn : m_drawn)
        for (int i = 0; i < drawn.count; ++i)
            if (drawn.items[i] == team)
                return true;
    return false;
}

// The club counts as drawn in kind 0, and raising the quota by one makes up for it: with a quota
// of 2, one of 3 places is taken and 2 remain. It is also barred from the draws of the other two
// cups.
void CEuropeanEntrants::AddExtraEntrant(uint16_t team)
{
    m_drawn[0].Add(team);
    RaiseQuota(m_clubs.CountryOf(team));
}

void CEuropeanEntrants::RaiseQuota(uint16_t country)
{
    CLista<Quota>& quotas = m_quotas[0];
    for (int i = 0; i < quotas.count; ++i)
        if (quotas.items[i].country == country)
            ++quotas.items[i].quota;
}

CQualifiedTeams::CQualifiedTeams()
{
    m_lists[0].Append(kQualifiedGermany, int(std::size(kQualifiedGermany)));
    m_lists[1].Append(kQualifiedItaly, int(std::size(kQualifiedItaly)));
    m_lists[2].Append(kQualifiedFrance, int(std::size(kQualifiedFrance)));
    m_lists[3].Append(kQualifiedEngland, int(std::size(kQualifiedEngland)));
    m_lists[4].Append(kQualifiedSpain, int(std::size(kQualifiedSpain)));
}

CLista<uint16_t>* CQualifiedTeams::ListOf(uint16_t country)
{
    for (int i = 0; i < 5; ++i)
        if (kQualifiedCountries[i] == country)
            return &m_lists[i];
    return nullptr;
}

// The cast only shares the lookup above, which changes nothing; the result is const again.
const CLista<uint16_t>* CQualifiedTeams::ListOf(uint16_t country) const
{
    return const_cast<CQualifiedTeams*>(this)->ListOf(country);
}

void CQualifiedTeams::Set(uint16_t country, const CLista<uint16_t>& teams)
{
    if (CLista<uint16_t>* list = ListOf(country))
        *list = teams;
}

uint16_t CQualifiedTeams::Get(uint16_t country, uint32_t slot) const
{
    const CLista<uint16_t>* list = ListOf(country);
    if (!list || slot >= uint32_t(list->count))
        return 0;
    return list->items[slot];
}

void SetValdoriaCupQualifiedTeamsReader(QualifiedTeamsReader reader)
{
    gQualifiedTeamsReader = reader;
}

// Callers must expect null: it is the answer without a reader and for a null cup.
CQualifiedTeams* GetValdoriaCupQualifiedTeams(CCompetition* cup)
{
    return gQualifiedTeamsReader && cup ? gQualifiedTeamsReader(cup) : nullptr;
}
