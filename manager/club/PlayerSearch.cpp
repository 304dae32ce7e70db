/*
 * Runs a club's timed player searches and keeps their results. WeeklyTick counts a started search
 * down, and the tick that reaches zero calls the derived Complete, which refreshes the staff
 * level, gathers a pool of players and passes it to SelectFound. SelectFound filters the pool
 * through the virtual Matches and draws at random when too many fit. Results are stored as 16-bit
 * ids, so later calls look the player up again in gPlayerTable and may find nobody. The scout
 * search filters by bands, flags and sorted league marks, the youth search by age and strongest
 * skill ceiling.
 */
#include "manager/club/PlayerSearch.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "manager/club/HumanClub.h"
#include "manager/club/Staff.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"

namespace {

struct CRange {
    uint32_t low, high;
};
constexpr uint32_t kOpen = 0xFFFFFFFF;

// Both ends of a range count. Ages below 17 fall in no band, so choosing any band leaves those
// players out.
constexpr CRange kAgeBandRanges[kAgeBands] = {{17, 22}, {23, 26}, {27, 30}, {31, 33}, {34, kOpen}};
constexpr const char* kAgeBandLabels[kAgeBands] = {"17-22", "23-26", "27-30", "31-33", "+33"};
// Highest quality of each band, inclusive; a band starts one above the limit before it. Band 0 is
// 50 to 65, band 1 is 66 to 70.
constexpr uint8_t kQualityLimits[kQualityBands] = {65, 70, 75, 80, 85, 90, 255};
constexpr uint32_t kLowestQuality = 50;
// Millions of pesetas.
constexpr CRange kPriceBandRanges[kPriceBands] = {{2, 15},     {16, 25},     {26, 50},      {51, 100},
                                                  {101, 300},  {301, 600},   {601, 1000},   {1001, 1500},
                                                  {1501, 2000}, {2001, kOpen}};
constexpr const char* kPriceBandLabels[kPriceBands] = {
    "10 - 75 K.",        "80 - 125 K.",       "130 - 250 K.",      "250 - 500 K.",       "500 - 1,500 K.",
    "1,500 - 3,000 K.", "3,000 - 5,000 K.", "5,000 - 7,500 K.", "7,500 - 10,000 K.", "+ 10,000 K."};
// The skill each youth capability compares: attribute indexes of handling,
// dribbling, tackling, heading (finishing), passing, shooting.
constexpr int kCapabilitySkill[kYouthCapabilities] = {4, 7, 5, 8, 6, 9};
constexpr int kFirstSkill = 4;
constexpr uint32_t kYouthAgeLimit = 18;
constexpr uint32_t kLastSearchableTeam = 9955;
constexpr uint32_t kMarkFiller = 0xFFFFFFFF;

bool InRange(const CRange& r, uint32_t v) { return v >= r.low && v <= r.high; }

bool QualityInBand(uint32_t band, uint32_t quality)
{
    if (band >= kQualityBands)
        return false;
    const uint32_t low = band == 0 ? kLowestQuality : kQualityLimits[band - 1] + 1u;
    return quality >= low && quality <= kQualityLimits[band];
}

uint32_t PriceInMillions(const CPlayer& p)
{
    const double millions = double(p.contract.clubFee) * 0.000001;
    // Cuts to whole millions, so a fee of 15.9 million counts as 15 and cannot fall between two
    // price bands. Huge fees are capped before the cast, which is undefined for a double outside
    // the uint32_t range.
    return millions <= 0 ? 0 : millions >= 4e9 ? kOpen - 1 : static_cast<uint32_t>(millions);
}

} // namespace

const char* GetAgeBandLabel(uint32_t band) { return band < kAgeBands ? kAgeBandLabels[band] : ""; }
const char* GetPriceBandLabel(uint32_t band) { return band < kPriceBands ? kPriceBandLabels[band] : ""; }

// ---- common ----

void CPlayerSearch::Reset()
{
    // The club and the search criteria stay as they are. The value cannot be 0, which would mean a
    // finished search.
    weeksLeft = kSearchNotStarted;
    staffLevel = 0;
    found.RemoveAll();
}

void CPlayerSearch::CopyStateFrom(const CPlayerSearch& other)
{
    teamId = other.teamId;
    staffLevel = other.staffLevel;
    weeksLeft = other.weeksLeft;
    found = other.found;
}

void CPlayerSearch::WeeklyTick()
{
    // Without this test a finished search would wrap from 0 to 255, and one not started would
    // begin to count down.
    if (weeksLeft == kSearchNotStarted || weeksLeft == 0)
        return;
    if (--weeksLeft == 0)
        Complete();
}

void CPlayerSearch::PurgeFound()
{
    if (weeksLeft != 0 || found.count == 0)
        return;
    int kept = 0;
    for (int i = 0; i < found.count; ++i) {
        const CPlayer* p = gPlayerTable.FindById(found.items[i]);
        // The club's own players go, whether tied by team, by contract or by a pending offer from
        // this club. Survivors move down in place and keep their order.
        const bool gone = !p || p->teamId == teamId || p->contract.teamId == teamId ||
                          (p->pendingOffer && p->pendingOffer->contract.teamId == teamId);
        if (!gone)
            found.items[kept++] = found.items[i];
    }
    if (kept != found.count)
        found.SetSize(kept);
}

// Null is possible even for a valid index, when the stored id is no longer in the player table.
CPlayer* CPlayerSearch::GetFoundPlayer(int index) const
{
    if (index < 0 || index >= found.count)
        return nullptr;
    return gPlayerTable.FindById(found.items[index]);
}

// The level falls to 0 when the team is unknown, has no human club or has nobody in the job; the
// result is then null.
CEmployee* CPlayerSearch::RefreshStaffLevelOf(uint32_t job)
{
    const CTeam* team = gTeamTable.FindById(teamId);
    CEmployee* e = team && team->humanClub ? team->humanClub->staff[job] : nullptr;
    staffLevel = e ? e->level : 0;
    return e;
}

void CPlayerSearch::SelectFound(const CLista<CPlayer*>& pool, uint32_t limit)
{
    found.RemoveAll();
    for (int i = 0; i < pool.count; ++i)
        if (Matches(pool.items[i]))
            found.Add(static_cast<uint16_t>(pool.items[i]->id));
    const uint32_t matched = static_cast<uint32_t>(found.count);
    if (matched <= limit)
        return;
    // Ids are never 0, so 0 marks a drawn entry.
    CLista<uint16_t> drawn;
    // Draws without repeats: an entry already zeroed is skipped and another index is tried. The
    // loop ends because limit is below matched here, so an undrawn entry is always left. The
    // result is in draw order, not pool order.
    while (static_cast<uint32_t>(drawn.count) < limit) {
        uint16_t& entry = found.items[RandomBelow(matched)];
        if (entry == 0)
            continue;
        drawn.Add(entry);
        entry = 0;
    }
    found = drawn;
}

// ---- league marks ----

void CLeagueMarkList::Resize(int n)
{
    const int old = entries.count;
    entries.SetSize(std::max(n, 0));
    // The filler id is the highest possible one, so appended fillers do not break the sort order.
    for (int i = old; i < entries.count; ++i)
        entries.items[i] = CLeagueMark{kMarkFiller, 0};
}

// The filler breaks the sort order unless it lands at the end, so the caller must write the real
// id at once, as SetMark does.
void CLeagueMarkList::InsertAt(int index)
{
    if (index < 0 || index > entries.count)
        return;
    entries.SetSize(entries.count + 1);
    // The count has already grown by one, hence the source end at count - 1. Copying from the back
    // keeps overlapping entries from being overwritten.
    std::move_backward(entries.items + index, entries.items + entries.count - 1, entries.items + entries.count);
    entries.items[index] = CLeagueMark{kMarkFiller, 0};
}

// Binary search, valid only while the list is sorted. With ids 1000 and 1003, looking for 1001
// gives index 1 and present false. The index may equal the count, so test present before reading
// the entry.
int CLeagueMarkList::Find(uint32_t competitionId, bool& present) const
{
    const CLeagueMark* begin = entries.items;
    const CLeagueMark* end = begin + entries.count;
    const CLeagueMark* at = std::lower_bound(begin, end, competitionId,
                                             [](const CLeagueMark& m, uint32_t id) { return m.competitionId < id; });
    present = at != end && at->competitionId == competitionId;
    return static_cast<int>(at - begin);
}

// ---- scout search ----

void CScoutSearch::ResetCriteria()
{
    ageBand = qualityBand = positionGroup = priceBand = position = foot = kSearchAny;
    includeFinalYear = includeEu = includeNonEu = includeFreeTransfers = 0;
    leagueMarks.entries.RemoveAll();
}

void CScoutSearch::SetQualityBand(uint32_t value)
{
    uint8_t band = 0;
    // Stops at the first band whose limit reaches the value: 72 passes 65 and 70 and gives band 2.
    // Values above 90 end in the last band.
    while (band + 1 < kQualityBands && kQualityLimits[band] < value)
        ++band;
    qualityBand = band;
}

uint8_t CScoutSearch::GetMark(uint32_t competitionId) const
{
    bool present = false;
    const int at = leagueMarks.Find(competitionId, present);
    return present ? leagueMarks.entries.items[at].mark : 0;
}

// Mark 0 removes the entry, since GetMark already returns 0 for an id that is not listed.
void CScoutSearch::SetMark(uint32_t competitionId, uint8_t mark)
{
    bool present = false;
    const int at = leagueMarks.Find(competitionId, present);
    CLista<CLeagueMark>& list = leagueMarks.entries;
    if (present) {
        if (mark) {
            list.items[at].mark = mark;
        } else {
            std::move(list.items + at + 1, list.items + list.count, list.items + at);
            list.SetSize(list.count - 1);
        }
    } else if (mark) {
        leagueMarks.InsertAt(at);
        list.items[at] = CLeagueMark{competitionId, mark};
    }
}

// Gives "50-65" for band 0, "71-75" for band 2 and "+90" for the last; any other value, kSearchAny
// included, gives an empty text.
char* CScoutSearch::GetQualityBandLabel(char* buffer, size_t size) const
{
    if (!buffer || size == 0)
        return buffer;
    if (qualityBand == 0)
        std::snprintf(buffer, size, "50-%u", unsigned(kQualityLimits[0]));
    else if (qualityBand == kQualityBands - 1)
        std::snprintf(buffer, size, "+%u", unsigned(kQualityLimits[kQualityBands - 2]));
    else if (qualityBand < kQualityBands)
        std::snprintf(buffer, size, "%u-%u", unsigned(kQualityLimits[qualityBand - 1] + 1),
                      unsigned(kQualityLimits[qualityBand]));
    else
        buffer[0] = 0;
    return buffer;
}

CEmployee* CScoutSearch::RefreshStaffLevel() { return RefreshStaffLevelOf(kJobScout); }

bool CScoutSearch::Matches(const CPlayer* p) const
{
    if (!p || p->teamId == teamId || p->contract.teamId == teamId || p->teamId > kLastSearchableTeam)
        return false;
    const CTeam* club = gTeamTable.FindById(p->contract.teamId);
    if (!club)
        return false;
    // The band is checked before it indexes the table, so an out-of-range value other than
    // kSearchAny matches nobody.
    if (ageBand != kSearchAny && !(ageBand < kAgeBands && InRange(kAgeBandRanges[ageBand], p->GetAge())))
        return false;
    if (positionGroup != kSearchAny && positionGroup != p->positionGroup)
        return false;
    if (position != kSearchAny && std::find(std::begin(p->positions), std::end(p->positions), position) ==
                                      std::end(p->positions))
        return false;
    if (qualityBand != kSearchAny && !QualityInBand(qualityBand, p->GetQuality()))
        return false;
    if (priceBand != kSearchAny && !(priceBand < kPriceBands && InRange(kPriceBandRanges[priceBand], PriceInMillions(*p))))
        return false;
    if (p->contract.yearsLeft < 2 && !includeFinalYear)
        return false;
    if (foot != kSearchAny && foot != p->extraByte)
        return false;
    // Players of this team depend on their own flag alone; neither league marks nor nationality
    // are asked.
    if (club->id == kFreeTransferTeamId)
        return includeFreeTransfers != 0;
    // A club whose competition cannot be found is taken as one outside the leagues.
    const CCompetition* league = gRegistry ? gRegistry->Find(club->leagueId) : nullptr;
    const CCompetitionTypeRecord* type = league ? league->GetTypeRecord() : nullptr;
    // A league club needs a mark, other clubs go by the player's nationality. After ResetCriteria
    // there are no marks and the flags are 0, so nobody matches until some are set.
    if (type && type->isLeague)
        return GetMark(club->leagueId) != 0;
    return (IsCountryInGroupA(p->nationality) ? includeEu : includeNonEu) != 0;
}

void CScoutSearch::Complete()
{
    if (weeksLeft != 0)
        return;
    RefreshStaffLevel();
    CLista<CPlayer*> pool;
    gPlayerTable.CollectAll(pool);
    // Level 0 keeps up to 10 players, level 5 up to 35.
    SelectFound(pool, (staffLevel + 2u) * 5u);
}

// ---- youth search ----

void CYouthSearch::ClearCapabilities() { std::fill(std::begin(capabilities), std::end(capabilities), 0); }

CEmployee* CYouthSearch::RefreshStaffLevel() { return RefreshStaffLevelOf(kJobYouthScout); }

bool CYouthSearch::Matches(const CPlayer* p) const
{
    if (!p || p->teamId == teamId || p->contract.teamId == teamId || p->GetAge() > kYouthAgeLimit)
        return false;
    for (int c = 0; c < kYouthCapabilities; ++c) {
        if (!capabilities[c])
            continue;
        // A chosen capability fits when its ceiling is at least as high as all six compared, so
        // ties count. One fitting choice is enough; with none chosen nobody matches.
        const uint8_t skill = p->ceilings[kCapabilitySkill[c]];
        bool best = true;
        for (int s = kFirstSkill; s < kFirstSkill + kYouthCapabilities; ++s)
            best = best && skill >= p->ceilings[s];
        if (best)
            return true;
    }
    return false;
}

void CYouthSearch::Complete()
{
    if (weeksLeft != 0 || !gTeamTable.FindById(teamId))
        return;
    RefreshStaffLevel();
    uint32_t limit = 1;
    CLista<CPlayer*> pool;
    // Half the searches try the youth team's squad for one player. In the other half, a level
    // above 4 has an even chance of two.
    if (RandomBelow(100) < 50) {
        if (const CTeam* youth = gTeamTable.FindById(kYouthTeamId))
            pool = youth->squad;
    } else if (staffLevel > 4 && RandomBelow(100) < 50) {
        limit = 2;
    }
    // Also the fallback when the youth team is missing or its squad is empty.
    if (pool.count == 0)
        gPlayerTable.CollectAll(pool);
    SelectFound(pool, limit);
}
