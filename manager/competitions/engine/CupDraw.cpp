/*
 * Draws cup ties and grounds, gathers sets of clubs and answers questions about clubs in the
 * registered competitions. The fixture draws all end in DrawCupPairs, which pairs the ids, after
 * which DrawInto writes the pairs into match records as one or two legs. Both the pairing and the
 * draw by country work by drawing again until a pick fits, so each first checks that enough
 * distinct picks exist. CTeamSet keeps its ids unique by testing membership before adding, and the
 * questions at the end look competitions up in gRegistry.
 */
#include "manager/competitions/engine/CupDraw.h"

#include <algorithm>
#include <vector>

#include "manager/competitions/engine/ClubDirectory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/database/Country.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "platform/Random.h"

namespace {

// Sorting a copy brings equal ids together and a zero to the front, so {7, 3, 7, 9} is refused
// once it reads 3, 7, 7, 9. DrawCupPairs depends on this: zero is its mark for an empty side, and
// with a repeated id there would be fewer clubs than sides and its loop would not end.
bool CanBePaired(uint16_t n, const uint16_t* ids)
{
    if (!ids || n == 0 || n % 2 != 0)
        return false;
    std::vector<uint16_t> sorted(ids, ids + n);
    std::sort(sorted.begin(), sorted.end());
    return sorted.front() != 0 && std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

} // namespace

// Fills the ties one after another. A coin picks the side, then a club is drawn from the whole
// list and put back if it already has a place. With n distinct ids for n sides, an unplaced club
// remains for as long as a side is empty. Refused input leaves ties untouched.
bool DrawCupPairs(uint16_t n, const uint16_t* ids, TeamPair* ties)
{
    if (!ties || !CanBePaired(n, ids))
        return false;
    const int half = n / 2;
    // Zero means empty, so old contents would pass for sides already drawn.
    for (int i = 0; i < half; ++i)
        ties[i] = TeamPair{0, 0};

    for (int i = 0; i < half; ++i) {
        while (ties[i].home == 0 || ties[i].away == 0) {
            const bool away = (plat::Rand() & 1) != 0;
            uint16_t& side = away ? ties[i].away : ties[i].home;
            if (side != 0)
                continue;
            side = ids[RandomBelow(n)];
            // Later ties are still empty, so the check stops at tie i. The new id already stands
            // in its own side, which must be left out or it would clash with itself; the other
            // side of tie i is still compared, so no club meets itself.
            for (int j = 0; j <= i; ++j) {
                const bool clashHome = !(j == i && !away) && ties[j].home == side;
                const bool clashAway = !(j == i && away) && ties[j].away == side;
                if (clashHome || clashAway) {
                    // Emptying the side makes the while loop draw again, coin included.
                    side = 0;
                    break;
                }
            }
        }
    }
    return true;
}

namespace {

void SetFixture(CMatchRecord& match, uint16_t home, uint16_t away)
{
    match.homeTeam = home;
    match.awayTeam = away;
    match.played = false;
    // The home club hosts. A second leg arrives with the clubs swapped, so 7 against 12 at 7 is
    // followed by 12 against 7 at 12.
    match.venue = home;
}

bool DrawInto(uint16_t n, const uint16_t* ids, CMatchRecord* first, CMatchRecord* second)
{
    if (!first)
        return false;
    // The pairs are drawn into a list of their own, so a refused draw leaves the match records as
    // they were.
    CLista<TeamPair> ties{n / 2};
    if (!DrawCupPairs(n, ids, ties.items))
        return false;
    for (int i = 0; i < ties.count; ++i) {
        SetFixture(first[i], ties.items[i].home, ties.items[i].away);
        if (second)
            SetFixture(second[i], ties.items[i].away, ties.items[i].home);
    }
    return true;
}

} // namespace

bool RandomCupDraw(uint16_t n, const uint16_t* ids, CMatchRecord* out, bool singleLeg)
{
    // Second legs follow the first legs in the same array: with 8 clubs, records 0 to 3 are first
    // legs and 4 to 7 the returns, tie 0 continuing in record 4. The array must hold n records for
    // two legs, n / 2 for one. A null array is passed on for DrawInto to refuse.
    return DrawInto(n, ids, out, singleLeg || !out ? nullptr : out + n / 2);
}

bool RandomCupDrawSingleLeg(uint16_t n, const uint16_t* ids, CMatchRecord* out)
{
    return RandomCupDraw(n, ids, out, true);
}

bool RandomCupDrawTwoLegs(uint16_t n, const uint16_t* ids, CMatchRecord* first, CMatchRecord* second)
{
    // A null second array is refused here, since DrawInto would take it as a request for single
    // legs.
    return second && DrawInto(n, ids, first, second);
}

// Looks for a first fitting candidate, then tries random ones, and falls back when none fits. The
// same index may be asked for several times, so candidate and fits must give steady answers during
// the call.
uint16_t DrawGround(int count, const std::function<uint16_t(int)>& candidate,
                    const std::function<bool(uint16_t)>& fits, uint16_t home, uint16_t away)
{
    int firstFit = -1;
    for (int i = 0; i < count && firstFit < 0; ++i)
        if (fits(candidate(i)))
            firstFit = i;
    if (firstFit >= 0) {
        // The draws run over all candidates, fitting or not, and may all miss; their number is
        // limited and the first fit then answers. A fit was found, so count is at least 1 here.
        for (int draw = 0; draw < kVenueDraws; ++draw) {
            const uint16_t club = candidate(int(RandomBelow(uint32_t(count))));
            if (fits(club))
                return club;
        }
        return candidate(firstFit);
    }
    // With no fit, the first real club outside the tie lends its ground, whatever fits says. An
    // empty list ends with the home club.
    for (int i = 0; i < count; ++i) {
        const uint16_t club = candidate(i);
        if (club != 0 && club != home && club != away)
            return club;
    }
    return home;
}

// A partial shuffle: n / 2 draws move ids to the front, a repeated draw is wasted, and the rest
// follow in their old order. For {10, 20, 30, 40} with place 2 drawn twice, the result is {30, 10,
// 20, 40}. A single id stays put.
void ShuffleIds(uint16_t* ids, int n)
{
    if (!ids || n <= 0)
        return;
    // The ids are overwritten while they are still being read, hence the copy.
    CLista<uint16_t> copy;
    copy.Append(ids, n);
    CLista<uint8_t> taken(n);
    int count = 0;
    for (int attempt = 0; attempt < n / 2; ++attempt) {
        const int k = int(RandomBelow(uint32_t(n)));
        if (taken.items[k])
            continue;
        taken.items[k] = 1;
        ids[count++] = copy.items[k];
    }
    for (int k = 0; k < n; ++k)
        if (!taken.items[k])
            ids[count++] = copy.items[k];
}

CTeamSet& CTeamSet::operator=(const CTeamSet& other)
{
    if (this != &other) {
        // The filter goes along with the ids, so later filtered additions to this set pass the
        // same test as in the source.
        m_ids = other.m_ids;
        m_filter = other.m_filter;
    }
    return *this;
}

bool CTeamSet::Contains(uint16_t id) const
{
    return ContainsId(m_ids, id);
}

// Skips the filter, unlike AddFiltered; only duplicates are turned away.
void CTeamSet::Add(uint16_t id)
{
    if (!Contains(id))
        m_ids.Add(id);
}

void CTeamSet::AddFiltered(uint16_t id)
{
    if (!Contains(id) && (!m_filter || m_filter(id)))
        m_ids.Add(id);
}

// Closes the gaps in place and keeps the order: removing 5 from {5, 8, 5, 2} leaves {8, 2}.
void CTeamSet::Remove(uint16_t id)
{
    int kept = 0;
    for (int i = 0; i < m_ids.count; ++i)
        if (m_ids.items[i] != id)
            m_ids.items[kept++] = m_ids.items[i];
    m_ids.SetSize(kept);
}

bool ContainsId(const CLista<uint16_t>& list, uint16_t id)
{
    for (int i = 0; i < list.count; ++i)
        if (list.items[i] == id)
            return true;
    return false;
}

void ShuffleIds(CLista<uint16_t>& list)
{
    ShuffleIds(list.items, list.count);
}

bool CTeamSet::Write(CMvWriteBinaryFile& file) const
{
    return WriteIdList(file, m_ids);
}

// Replaces the ids but keeps the filter, which the stored ids must pass again. The old ids are
// gone even when reading fails.
bool CTeamSet::Read(CMvReadBinaryFile& reader)
{
    m_ids.RemoveAll();
    CSectionReader in(&reader, nullptr);
    uint16_t stored = 0;
    if (in.U16(stored) && in.Fits(stored, 2)) {
        for (int i = 0; i < stored; ++i) {
            uint16_t id = 0;
            in.U16(id);
            AddFiltered(id);
        }
        // A duplicate or filtered id leaves the set short and fails the read: a stored count of 3
        // with ids 4, 4, 9 gives only two.
        if (m_ids.count != stored)
            in.Fail();
    }
    return in.Finish();
}

void CTeamSet::AddGroupBCountries()
{
    const uint32_t countries = gCountryTable.GetCount();
    // Code 0 is left out, and codes stop where 16 bits end. The counter is wider than the ids, so
    // it can pass 65535 and end the loop.
    for (uint32_t code = 1; code < countries && code <= 0xFFFF; ++code)
        if (IsCountryInGroupB(code))
            Add(uint16_t(code));
}

// Only this set's filter is asked; the exclusion counts by its members alone.
bool CTeamSet::IsEligible(uint16_t club, const CTeamSet& exclusion) const
{
    return !Contains(club) && (!m_filter || m_filter(club)) && !exclusion.Contains(club);
}

namespace {

// The ids of a set as it grows, in an open-addressed table kept at most half
// full, so that a club's membership needs no walk of the set.
class IdTable {
public:
    explicit IdTable(const CLista<uint16_t>& ids)
    {
        // Sized before the first insertion, since probing needs slots to exist. With 20 ids, 36
        // are allowed for and the table gets 128 slots.
        Resize(size_t(ids.count) + 16);
        for (int i = 0; i < ids.count; ++i)
            Insert(ids.items[i]);
    }
    void Insert(uint16_t id)
    {
        // Growing before the table is over half full keeps free slots in it, and a free slot is
        // what ends each probe. With 16 ids in 32 slots, the next insertion first enlarges the
        // table to 128.
        if (2 * (held + 1) > slots.size())
            Resize(2 * slots.size());
        size_t at = Home(id);
        for (; slots[at] != 0; at = (at + 1) & (slots.size() - 1))
            if (slots[at] == uint32_t(id) + 1)
                return;
        // Storing id + 1 keeps id 0 apart from a free slot; 65535 becomes 65536, which is why the
        // slots are 32 bits wide.
        slots[at] = uint32_t(id) + 1;
        ++held;
    }
    bool Holds(uint16_t id) const
    {
        for (size_t at = Home(id); slots[at] != 0; at = (at + 1) & (slots.size() - 1))
            if (slots[at] == uint32_t(id) + 1)
                return true;
        return false;
    }

private:
    void Resize(size_t most)
    {
        size_t size = 32;
        // Doubling from 32 keeps the size a power of two, which the masks in Home and in the
        // probes need in order to wrap round.
        while (size < 2 * most)
            size *= 2;
        std::vector<uint32_t> old(size, 0);
        // After the swap the new empty table is in place and old holds the entries. Each goes
        // through Insert again because its slot depends on the table size, and Insert counts it
        // afresh.
        old.swap(slots);
        held = 0;
        for (uint32_t slot : old)
            if (slot != 0)
                Insert(uint16_t(slot - 1));
    }
    // Multiplying spreads neighbouring ids apart: in 32 slots id 1 starts at slot 3 and id 2 at
    // slot 6. The largest product still fits in 32 bits.
    size_t Home(uint16_t id) const { return (uint32_t(id) * 40503u >> 4) & (slots.size() - 1); }
    std::vector<uint32_t> slots; // id + 1; 0 is a free slot
    size_t held = 0;
};

} // namespace

void CTeamSet::AddCountryClubs(const CLista<uint16_t>& countries, uint32_t, const CTeamSet& exclusion,
                               const CClubDirectory& clubs)
{
    IdTable held(m_ids);
    for (int c = 0; c < countries.count; ++c) {
        const uint8_t country = uint8_t(countries.items[c]);
        const int32_t count = clubs.CountCountryClubs(country);
        for (int32_t i = 0; i < count; ++i) {
            const uint16_t club = clubs.GetCountryClub(country, uint32_t(i));
            // As Contains, exclusion.Contains, then AddFiltered would decide.
            if (!held.Holds(club) && !exclusion.Contains(club) && (!m_filter || m_filter(club))) {
                m_ids.Add(club);
                // The table must follow the list, or a country named twice would add its clubs
                // twice.
                held.Insert(club);
            }
        }
    }
}

// Adds n clubs, each from a different country, or none at all when fewer than n countries have an
// eligible club.
void CTeamSet::DrawFromCountries(const CLista<uint16_t>& countries, int32_t n, uint32_t mode,
                                 const CTeamSet& exclusion, const CClubDirectory& clubs)
{
    // A country named twice counts once: each draw needs a country of its own,
    // or the draw below could never finish.
    CLista<uint16_t> able;
    for (int c = 0; c < countries.count; ++c) {
        const uint16_t country = countries.items[c];
        if (ContainsId(able, country))
            continue;
        CLista<uint16_t> one;
        one.Add(country);
        CTeamSet candidates;
        // The candidates are gathered without this set's filter or the exclusion; IsEligible
        // applies both afterwards.
        candidates.AddCountryClubs(one, mode, CTeamSet(), clubs);
        for (int i = 0; i < candidates.Count(); ++i)
            if (IsEligible(candidates[i], exclusion)) {
                able.Add(country);
                break;
            }
    }
    // Checked before anything is drawn: for n = 3, a list naming A twice and B once gives two
    // countries and leaves the set unchanged.
    if (able.count < n)
        return;

    CLista<uint16_t> used;
    while (n > 0) {
        // Drawn from the full list, so a country named twice has twice the chance, though it is
        // used once. Countries without an eligible club come up too and are passed over below.
        const uint16_t country = countries.items[RandomBelow(uint32_t(countries.count))];
        if (ContainsId(used, country))
            continue;
        CLista<uint16_t> one;
        one.Add(country);
        CTeamSet candidates;
        candidates.AddCountryClubs(one, mode, CTeamSet(), clubs);
        if (candidates.Count() == 0)
            continue;
        const uint16_t club = candidates[int(RandomBelow(uint32_t(candidates.Count())))];
        // A poor pick sends the draw back to the countries, not to another club of this one, so a
        // country with one eligible club in four is accepted on about a quarter of its turns.
        if (!IsEligible(club, exclusion))
            continue;
        AddFiltered(club);
        --n;
        used.Add(country);
    }
}

namespace {

bool IsInternational(const CCompetition& competition)
{
    const CCompetitionTypeRecord& type = *competition.GetTypeRecord();
    // Bit 8 must be set and bits 1, 2, 4 and 16 clear: flags of 8 pass, 12 do not. Both 0 and
    // 65535 are accepted as the country.
    return (type.flags & 8) && !(type.flags & (1 | 2 | 4 | 16)) && (type.country == 0 || type.country == 65535);
}

// The registered cups that count as international competitions, by id.
void InternationalCups(CLista<uint32_t>& ids)
{
    ids.RemoveAll();
    if (!gRegistry)
        return;
    CLista<uint32_t> cups;
    const CCompetitionTypeRecord pattern = {8, 65535, 65535, 0, 1, 0};
    // The pattern makes a first selection, and IsInternational then applies the exact test to each
    // cup found.
    gRegistry->SelectByType(cups, &pattern);
    for (int i = 0; i < cups.count; ++i) {
        const CCompetition* competition = gRegistry->Find(cups.items[i]);
        if (competition && IsInternational(*competition))
            ids.Add(cups.items[i]);
    }
}

} // namespace

bool IsTeamInInternationalCompetition(uint16_t team)
{
    CLista<uint32_t> ids;
    InternationalCups(ids);
    // Without a registry the list is empty, so the loop body can use gRegistry without a test.
    for (int i = 0; i < ids.count; ++i)
        if (gRegistry->Find(ids.items[i])->TakesPart(team))
            return true;
    return false;
}

bool AreInternationalCompetitionsStarted()
{
    CLista<uint32_t> ids;
    InternationalCups(ids);
    // One cup not yet started is enough for false; with no international cups the answer is true.
    for (int i = 0; i < ids.count; ++i)
        if (!gRegistry->IsStarted(ids.items[i]))
            return false;
    return true;
}

namespace {

// Find takes a key below the number of competitions as a place, so these work as ids while no more
// than 1000 are registered.
constexpr uint32_t kPrimeraDivision = 1000;
constexpr uint32_t kSegundaDivision = 1001;
constexpr uint32_t kSegundaDivisionB = 1002;

bool EntersCompetition(uint32_t competition, uint16_t team)
{
    const CCompetition* found = gRegistry ? gRegistry->Find(competition) : nullptr;
    return found && found->TakesPart(team);
}

// True when one team of the competition, in its GetTeam order, is linked with
// the team as rivals.
bool IsRivalOfMember(uint32_t competition, uint16_t team)
{
    // A competition that cannot be found has no members, so the answer is false.
    const CCompetition* found = gRegistry ? gRegistry->Find(competition) : nullptr;
    if (!found)
        return false;
    const int count = found->GetTeamCount();
    for (int i = 0; i < count; ++i)
        if (gTeamTable.AreRivals(team, found->GetTeam(uint32_t(i))))
            return true;
    return false;
}

} // namespace

// The link is the one AreRivals reports, and it counts only upwards: a club in 1001 needs a rival
// in 1000, a club in 1002 one in 1000 or 1001. A club in 1001 whose only rival plays in 1002 gets
// false.
bool IsAffiliateOfHigherSpanishClub(uint16_t team)
{
    if (EntersCompetition(kSegundaDivision, team) && IsRivalOfMember(kPrimeraDivision, team))
        return true;
    return EntersCompetition(kSegundaDivisionB, team) &&
           (IsRivalOfMember(kPrimeraDivision, team) || IsRivalOfMember(kSegundaDivision, team));
}
