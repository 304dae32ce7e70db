#include "manager/competitions/engine/CupDraw.h"

#include <algorithm>
#include <vector>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/database/Format.h"
#include "platform/Random.h"

namespace {

bool CanBePaired(uint16_t n, const uint16_t* ids)
{
    if (!ids || n == 0 || n % 2 != 0)
        return false;
    std::vector<uint16_t> sorted(ids, ids + n);
    std::sort(sorted.begin(), sorted.end());
    return sorted.front() != 0 && std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

} // namespace

bool DrawCupPairs(uint16_t n, const uint16_t* ids, TeamPair* ties)
{
    if (!ties || !CanBePaired(n, ids))
        return false;
    const int half = n / 2;
    for (int i = 0; i < half; ++i)
        ties[i] = TeamPair{0, 0};

    for (int i = 0; i < half; ++i) {
        while (ties[i].home == 0 || ties[i].away == 0) {
            const bool away = (plat::Rand() & 1) != 0;
            uint16_t& side = away ? ties[i].away : ties[i].home;
            if (side != 0)
                continue;
            side = ids[RandomBelow(n)];
            for (int j = 0; j <= i; ++j) {
                const bool clashHome = !(j == i && !away) && ties[j].home == side;
                const bool clashAway = !(j == i && away) && ties[j].away == side;
                if (clashHome || clashAway) {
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
    match.venue = home;
}

bool DrawInto(uint16_t n, const uint16_t* ids, CMatchRecord* first, CMatchRecord* second)
{
    if (!first)
        return false;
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
    return DrawInto(n, ids, out, singleLeg || !out ? nullptr : out + n / 2);
}

bool RandomCupDrawSingleLeg(uint16_t n, const uint16_t* ids, CMatchRecord* out)
{
    return RandomCupDraw(n, ids, out, true);
}

bool RandomCupDrawTwoLegs(uint16_t n, const uint16_t* ids, CMatchRecord* first, CMatchRecord* second)
{
    return second && DrawInto(n, ids, first, second);
}

void ShuffleIds(uint16_t* ids, int n)
{
    if (!ids || n <= 0)
        return;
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
        m_ids = other.m_ids;
        m_filter = other.m_filter;
    }
    return *this;
}

bool CTeamSet::Contains(uint16_t id) const
{
    return ContainsId(m_ids, id);
}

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
        if (m_ids.count != stored)
            in.Fail();
    }
    return in.Finish();
}
