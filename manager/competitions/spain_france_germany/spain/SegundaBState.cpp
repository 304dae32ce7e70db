// The Segunda Division B's state section and swap file.
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/RoundRobin.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

constexpr const char kSegundaBSectionTag[] = "LIGA2B";
constexpr int kGroups = CSegundaDivisionB::kGroups;
// All play-off records lie in one flat array, and the loops that save and load playoffMatches run
// to this product.
constexpr int kPlayOffRecords = kGroups * CSegundaDivisionB::kPlayOffDays * CSegundaDivisionB::kPlayOffMatches;

// The bytes behind the records and the dates: the groups' reserved words, the
// draw flag, the play-off groups, records and dates, the promoted and the
// held clubs.
constexpr uint64_t kTailBytes = kGroups * 2 + 1 + kGroups * 4 * 2 + uint64_t(kPlayOffRecords) * kMatchRecordFixedBytes +
                                CSegundaDivisionB::kPlayOffDays * 4 + kGroups * 2 + CSegundaDivisionB::kHeldIds * 2;

} // namespace

// Group 0 stands for all groups here. ReadSection asks for the same two things before it reads,
// because it fills storage that already exists.
bool CSegundaDivisionB::HasSavedState() const { return playoffMatches && !Group(0).dates.empty(); }

bool CSegundaDivisionB::WriteSection(CMvWriteBinaryFile* file)
{
    if (!HasSavedState())
        return false;
    // The order of the writes below is the file format: ReadSection takes the same values back in
    // the same order, and kTailBytes counts everything after the matchday dates. A field added
    // here needs a matching change in both.
    CSectionWriter out(file, kSegundaBSectionTag);
    out.U8(TeamsAreSet() ? 1 : 0);
    out.U16(uint16_t(Group(0).GetTeamCount()));
    // The list is the outer loop, so the file holds the teams of all groups first, then all
    // tables, then all keys.
    for (int list = 0; list < 3; ++list)
        for (int g = 0; g < kGroups; ++g) {
            const CSegundaBGroup& group = Group(g);
            out.Values(list == 0 ? group.teams : (list == 1 ? group.table : group.keys));
        }
    // The records write themselves straight to the file, past the section writer, so Ok() is asked
    // before each one and Nested() hands the result back to the writer.
    for (int g = 0; g < kGroups; ++g)
        for (const std::vector<CMatchRecord>& day : Group(g).matches)
            for (const CMatchRecord& record : day)
                if (out.Ok())
                    out.Nested(record.Write(*out.File()));
    // One date stands for the matchday in all groups. An empty day still writes a default date,
    // which keeps one date in the file for each matchday the reader walks through.
    for (const std::vector<CGameDate>& day : Group(0).dates)
        out.Date(day.empty() ? CGameDate() : day[0]);
    for (int g = 0; g < kGroups; ++g)
        out.U16(Group(g).reservedWord);
    out.U8(playoffsDrawn ? 1 : 0);
    for (const uint16_t(&group)[4] : playoffGroups)
        for (uint16_t club : group)
            out.U16(club);
    for (int i = 0; i < kPlayOffRecords; ++i)
        if (out.Ok())
            out.Nested(playoffMatches[i].Write(*out.File()));
    for (const CGameDate& d : playoffDates)
        out.Date(d);
    for (uint16_t club : promoted)
        out.U16(club);
    for (uint16_t club : heldClubIds)
        out.U16(club);
    return out.Finish();
}

bool CSegundaDivisionB::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, kSegundaBSectionTag);
    if (!playoffMatches || Group(0).dates.empty())
        in.Fail();
    uint8_t flag = 0;
    uint16_t n = 0;
    if (!in.U8(flag) || !in.U16(n))
        return in.Finish();
    // Three lists per group, a bare record per match, a date per matchday and
    // the tail.
    const uint64_t days = n ? CountMatchdays(n) : 0;
    // With n = 20 a group has 10 matches a day, and its three lists of 16-bit values take 20 * 6 =
    // 120 bytes. The sums are done in 64 bits so that a large count from the file cannot wrap
    // round.
    const uint64_t records = uint64_t(kGroups) * days * (n / 2);
    // This test comes before any allocation: a count that is zero, odd or too large for the
    // section ends the read while the groups still hold their old contents.
    if (n == 0 || n % 2 != 0 ||
        !in.Fits(uint64_t(kGroups) * n * 6 + records * kMatchRecordFixedBytes + days * 4 + kTailBytes, 1)) {
        in.Fail();
        return in.Finish();
    }
    // Storage is rebuilt only when the saved count differs. The length of group 0's list is
    // checked afterwards because the loops below run over the lists as allocated, not over n.
    if (n != Group(0).GetTeamCount()) {
        for (int g = 0; g < kGroups; ++g)
            Group(g).teamCount = n;
        if (!AllocateRounds(false) || Group(0).teams.count != n) {
            in.Fail();
            return in.Finish();
        }
    }
    for (int list = 0; list < 3; ++list)
        for (int g = 0; g < kGroups; ++g) {
            CSegundaBGroup& group = Group(g);
            CLista<uint16_t>& values = list == 0 ? group.teams : (list == 1 ? group.table : group.keys);
            for (int i = 0; i < values.count; ++i)
                in.U16(values.items[i]);
        }
    for (int g = 0; g < kGroups; ++g)
        for (std::vector<CMatchRecord>& day : Group(g).matches)
            for (CMatchRecord& record : day)
                if (in.Ok())
                    in.Nested(record.Read(*in.Reader()));
    // The one saved date is spread over every match slot of the matchday in all groups, which
    // relies on each group having as many matchdays as group 0.
    for (size_t m = 0; m < Group(0).dates.size(); ++m) {
        CGameDate date;
        in.Date(date);
        for (int g = 0; g < kGroups; ++g)
            for (CGameDate& d : Group(g).dates[m])
                d = date;
    }
    for (int g = 0; g < kGroups; ++g)
        in.U16(Group(g).reservedWord);
    uint8_t drawn = 0;
    in.U8(drawn);
    playoffsDrawn = drawn == 1;
    for (uint16_t(&group)[4] : playoffGroups)
        for (uint16_t& club : group)
            in.U16(club);
    for (int i = 0; i < kPlayOffRecords; ++i)
        if (in.Ok())
            in.Nested(playoffMatches[i].Read(*in.Reader()));
    for (CGameDate& d : playoffDates)
        in.Date(d);
    for (uint16_t& club : promoted)
        in.U16(club);
    for (uint16_t& club : heldClubIds)
        in.U16(club);
    // This is set last, when the outcome of all reads is known: after a failed read no group
    // counts as having its teams, whatever the saved flag said.
    for (int g = 0; g < kGroups; ++g)
        Group(g).teamsSet = in.Ok() && flag == 1 ? 1 : 0;
    return in.Finish();
}

bool CSegundaDivisionB::SwapOut()
{
    return m_swap.SwapOut([this](CMvWriteBinaryFile* f) { return WriteSection(f); },
                          [this](bool freeOnly) { return AllocateRounds(freeOnly); });
}

bool CSegundaDivisionB::SwapIn()
{
    // Without a swap file there is no saved state to restore, so the season is built anew.
    if (m_swap.HoldsFile())
        return m_swap.SwapIn([this](bool freeOnly) { return AllocateRounds(freeOnly); },
                             [this](CMvReadBinaryFile* f) { return ReadSection(f); });
    return BuildSeason();
}
