/*
 * Holds the rows of a cup's group stage and re-deals them so that clubs of one country spread over
 * the groups. ReDeal copies the rows into one sequence, has OrderRowsForReDeal sort it and pull
 * countries together, then deals it back one row per group in turn, so that neighbours in the
 * sequence part. Write and Read store the groups in one fixed layout; the flat id table filled by
 * ReDeal is not part of it.
 */
#include "manager/competitions/engine/CupGroupList.h"

#include "manager/competitions/engine/Sections.h"
#include "manager/database/Team.h"

#include <utility>
#include <vector>

void CGroupEntry::SetTeam(uint16_t id)
{
    team = id;
    const CTeam* record = gTeamTable.FindById(id);
    country = record ? record->country : 0;
}

namespace {

// Both judged from x: a keyed row orders by key, a row without one by country.
bool ComesBefore(const CGroupEntry& x, const CGroupEntry& y)
{
    if (x.key != kNoGroupKey)
        return x.key < y.key;
    return x.country < y.country;
}

bool Ties(const CGroupEntry& x, const CGroupEntry& y)
{
    if (x.key != kNoGroupKey)
        return x.key == y.key;
    return x.country == y.country;
}

// Binary insertion sort. When the search runs out, low is high + 1 and middle equals low, the slot
// to insert at. Keyless rows of countries 1, 3, 2: the 2 is tried against 3, then against 1, and
// goes in at index 1.
void InsertionSort(CGroupEntry* rows, int n)
{
    for (int i = 1; i < n; ++i) {
        if (!ComesBefore(rows[i], rows[i - 1]))
            continue;
        int low = 0;
        int high = i - 1;
        int middle = i / 2;
        while (low <= high) {
            // A tie ends the search at once and the row goes in front of the equal one it met, so
            // equal rows may change their order.
            if (Ties(rows[middle], rows[i]))
                break;
            if (ComesBefore(rows[middle], rows[i]))
                low = middle + 1;
            else
                high = middle - 1;
            middle = (low + high + 1) / 2;
        }
        const CGroupEntry moving = rows[i];
        for (int k = i; k > middle; --k)
            rows[k] = rows[k - 1];
        rows[middle] = moving;
    }
}

// For row i, a later row of the same country with another key is swapped into slot i + 1:
// countries A, B, A with keys 1, 2, 3 become A, A, B. Rows with equal keys, two keyless ones
// included, cause no swap.
void BringCountriesTogether(CGroupEntry* rows, int n)
{
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (rows[j].country == rows[i].country && rows[j].key != rows[i].key && j != i + 1)
                std::swap(rows[i + 1], rows[j]);
}

} // namespace

void OrderRowsForReDeal(CGroupEntry* rows, int n)
{
    if (!rows || n <= 1)
        return;
    InsertionSort(rows, n);
    BringCountriesTogether(rows, n);
}

CCupGroups::~CCupGroups()
{
    m_groups.RemoveAll();
}

void CCupGroups::Clear()
{
    m_groups.RemoveAll();
    m_flat.RemoveAll();
}

int32_t CCupGroups::FindTeamGroup(uint16_t team) const
{
    for (int g = 0; g < m_groups.count; ++g) {
        const CLista<CGroupEntry>& rows = m_groups.items[g];
        for (int r = 0; r < rows.count; ++r)
            if (rows.items[r].Team() == team)
                return g + 1;
    }
    return -1;
}

bool CCupGroups::ReDeal()
{
    const int groups = m_groups.count;
    if (groups == 0)
        return false;
    const int size = m_groups.items[0].count;
    // The deal below addresses rows as r * groups + g, which needs equal sizes, so this is settled
    // before anything changes.
    for (int g = 1; g < groups; ++g)
        if (m_groups.items[g].count != size)
            return false;

    std::vector<CGroupEntry> rows;
    rows.reserve(size_t(groups) * size_t(size));
    for (int g = 0; g < groups; ++g)
        for (int r = 0; r < size; ++r)
            rows.push_back(m_groups.items[g].items[r]);
    OrderRowsForReDeal(rows.data(), int(rows.size()));

    for (int g = 0; g < groups; ++g)
        m_groups.items[g].RemoveAll();
    // With 4 groups, sorted rows 3 and 4 go to group 3 and group 0. The groups were emptied above,
    // so the copy in rows is the only source here.
    for (int r = 0; r < size; ++r)
        for (int g = 0; g < groups; ++g)
            m_groups.items[g].Add(rows[size_t(r * groups + g)]);

    // A later re-deal of another shape gets a table of its own size.
    if (m_flat.count != groups * size)
        m_flat.SetSize(groups * size);
    for (int g = 0; g < groups; ++g)
        for (int k = 0; k < size; ++k)
            m_flat.items[g * size + k] = m_groups.items[g].items[k].Team();
    return true;
}

bool CCupGroups::Write(CMvWriteBinaryFile& file) const
{
    CSectionWriter out(&file, nullptr);
    if (m_groups.count > 0xFFFF)
        out.Nested(false);
    out.U16(uint16_t(m_groups.count));
    for (int g = 0; g < m_groups.count && out.Ok(); ++g) {
        const CLista<CGroupEntry>& rows = m_groups.items[g];
        if (rows.count > 0xFFFF)
            out.Nested(false);
        out.U16(uint16_t(rows.count));
        for (int r = 0; r < rows.count && out.Ok(); ++r) {
            const CGroupEntry& row = rows.items[r];
            out.U16(row.Team());
            out.U16(row.country);
            out.U32(row.key);
            out.U32(row.value);
        }
    }
    return out.Finish();
}

bool CCupGroups::Read(CMvReadBinaryFile& reader)
{
    CSectionReader in(&reader, nullptr);
    if (!in.Ok())
        return false;
    m_groups.RemoveAll();
    // Team 2, country 2, key 4 and value 4 bytes, as Write puts them; a change to the row layout
    // must change this number too.
    constexpr uint32_t kRowBytes = 12;
    uint16_t stored = 0;
    if (in.U16(stored) && in.Fits(stored, 2)) {
        for (int g = 0; g < stored; ++g) {
            uint16_t rows = 0;
            if (!in.U16(rows) || !in.Fits(rows, kRowBytes))
                break;
            CLista<CGroupEntry>& group = *m_groups.AddNew();
            group.SetSize(rows);
            for (int r = 0; r < rows; ++r) {
                CGroupEntry& row = group.items[r];
                uint16_t team = 0;
                in.U16(team);
                row.team = team;
                in.U16(row.country);
                in.U32(row.key);
                in.U32(row.value);
            }
        }
        // Breaking out of the loop leaves fewer groups than announced, which makes the whole read
        // fail.
        if (m_groups.count != stored)
            in.Fail();
    }
    return in.Finish();
}
