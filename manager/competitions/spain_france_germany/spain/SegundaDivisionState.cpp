// The Segunda Division's state section and swap file.
#include <new>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/RoundRobin.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivision.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

constexpr const char kQualifierName[] = "Qualifier";

// The fixed bytes behind the team lists, the records and the dates: the
// results, the relegated clubs, two flags, the play-off records and dates and
// the reserved words.
constexpr uint64_t kSegundaDivisionTailBytes = 8 * 2 + 4 * 2 + 2 + uint64_t(CSegundaDivision::kPlayOffRecords) * kMatchRecordFixedBytes +
                                2 * 4 + 8 * 2;

} // namespace

// Both the teams and the play-off records must exist, because WriteSection reads playOffMatches
// without a further test.
bool CSegundaDivision::HasSavedState() const { return teams.count != 0 && playOffMatches; }

// Writes the season in a fixed order with no field names, so ReadSection must take the values in
// exactly this order and width. Adding a field means changing both, and the size sum as well.
bool CSegundaDivision::WriteSection(CMvWriteBinaryFile* file)
{
    if (!HasSavedState())
        return false;
    CSectionWriter out(file, Style().sectionTag);
    out.U8(teamsSet ? 1 : 0);
    out.U16(teamCount);
    for (const CLista<uint16_t>* list : {&teams, &table, &keys})
        out.Values(*list);
    for (const std::vector<CMatchRecord>& day : matches)
        for (const CMatchRecord& record : day)
            if (out.Ok())
                out.Nested(record.Write(*out.File()));
    // One date stands for a whole matchday, taken from its first match. An empty matchday still
    // writes a default date, so the number of dates stays equal to the number of matchdays.
    for (const std::vector<CGameDate>& day : dates)
        out.Date(day.empty() ? CGameDate() : day[0]);
    for (uint16_t v : {champion, runnerUp, promoted[0], promoted[1], promoted[2], nextEligible, thirdPromoted,
                       playOffClub})
        out.U16(v);
    for (uint16_t v : relegated)
        out.U16(v);
    out.U8(seasonChangeReady ? 1 : 0);
    out.U8(qualifierScheduled ? 1 : 0);
    // The record and its date follow only when the flag is set; the reader uses the same flag to
    // know whether to expect them.
    if (qualifierScheduled) {
        // A flag with no record behind it fails the section, as the reader would look for a record
        // that was not written.
        if (!qualifier)
            out.Nested(false);
        else if (out.Ok())
            out.Nested(qualifier->Write(*out.File()));
        out.Date(qualifierDate);
    }
    for (int i = 0; i < kPlayOffRecords; ++i)
        if (out.Ok())
            out.Nested(playOffMatches[i].Write(*out.File()));
    for (const CGameDate& d : playOffDates)
        out.Date(d);
    for (uint16_t v : reservedWords)
        out.U16(v);
    return out.Finish();
}

// Fills a competition that already has teams. The count is checked against the remaining data
// before storage is resized, so a damaged count does not lead to a large allocation.
bool CSegundaDivision::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, Style().sectionTag);
    uint8_t flag = 0;
    uint16_t count = 0;
    if (teams.count == 0)
        in.Fail();
    if (!in.U8(flag) || !in.U16(count))
        return in.Finish();
    // Three team lists, a bare record per match, a date per matchday and the
    // fixed tail.
    const uint64_t days = count ? CountMatchdays(count) : 0;
    // Half the clubs play at home each matchday: 22 clubs over 42 matchdays make 42 * 11 = 462
    // records.
    const uint64_t records = days * (count / 2);
    // The sum leaves out the qualifier, whose bytes are there only when its flag is set.
    if (count == 0 || count % 2 != 0 ||
        !in.Fits(uint64_t(count) * 6 + records * kMatchRecordFixedBytes + days * 4 + kSegundaDivisionTailBytes, 1)) {
        in.Fail();
        return in.Finish();
    }
    // Storage is sized again when the count differs or the play-off records have been freed.
    // teamCount has to be set first, because AllocateRounds is not given a count.
    if (count != teamCount || teams.count != count || !playOffMatches) {
        teamCount = count;
        if (!AllocateRounds(false) || teams.count != count) {
            in.Fail();
            return in.Finish();
        }
    }
    for (CLista<uint16_t>* list : {&teams, &table, &keys})
        for (int i = 0; i < list->count; ++i)
            in.U16(list->items[i]);
    for (std::vector<CMatchRecord>& day : matches)
        for (CMatchRecord& record : day)
            if (in.Ok())
                in.Nested(record.Read(*in.Reader()));
    for (std::vector<CGameDate>& day : dates) {
        CGameDate date;
        // Each match of the day receives the one stored date.
        in.Date(date);
        for (CGameDate& d : day)
            d = date;
    }
    for (uint16_t* v : {&champion, &runnerUp, &promoted[0], &promoted[1], &promoted[2], &nextEligible,
                        &thirdPromoted, &playOffClub})
        in.U16(*v);
    for (uint16_t& v : relegated)
        in.U16(v);
    uint8_t ready = 0, scheduled = 0;
    in.U8(ready);
    in.U8(scheduled);
    // Only 1 counts as set; any other byte reads as false.
    seasonChangeReady = ready == 1;
    qualifierScheduled = scheduled == 1;
    if (qualifierScheduled && in.Ok()) {
        qualifier.reset(CheckAllocation(new (std::nothrow) CMatchRecord()));
        in.Nested(qualifier->Read(*in.Reader()));
        in.Date(qualifierDate);
        // The name is not part of the section and is put back from the constant.
        qualifierName = kQualifierName;
    }
    for (int i = 0; i < kPlayOffRecords; ++i)
        if (in.Ok())
            in.Nested(playOffMatches[i].Read(*in.Reader()));
    for (CGameDate& d : playOffDates)
        in.Date(d);
    for (uint16_t& v : reservedWords)
        in.U16(v);
    // Set last and only if everything was read, so a failed read leaves the teams marked as not
    // set even though some fields may already have changed.
    teamsSet = in.Ok() && flag == 1 ? 1 : 0;
    return in.Finish();
}
