// The Valdoria Cup's state section "CEUROPA" and its swap file.
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

// Saves and restores the Valdoria Cup's state as one tagged section of a binary file. The writer
// and the reader walk through the same fields in the same order, so a change to one needs the same
// change at the same place in the other. The stage travels as a single byte, translated by the two
// helpers here. On reading, some fields go straight into the cup, while the rest wait in locals
// until the whole section has been read.
constexpr const char kValdoriaCupSectionTag[] = "CEUROPA";
// The stage byte: 0 for not started, 1-7 for stages 0-6, 8 for finished.
constexpr uint8_t kNotStartedCode = 0;
constexpr uint8_t kFinishedCode = 8;

// Numbered stages move up by one to leave 0 free for a cup not yet started: stage 0 is stored as
// 1, stage 6 as 7.
uint8_t ValdoriaStageCode(uint32_t stage)
{
    if (stage == kValdoriaNotStarted)
        return kNotStartedCode;
    return stage == kValdoriaFinished ? kFinishedCode : uint8_t(stage + 1);
}

uint32_t StageOfCode(uint8_t code)
{
    if (code == kNotStartedCode)
        return kValdoriaNotStarted;
    return code == kFinishedCode ? kValdoriaFinished : uint32_t(code - 1);
}

} // namespace

bool CValdoriaCup::WriteSection(CMvWriteBinaryFile* file)
{
    if (!HasSavedState() || !file || !file->FicheroAbierto())
        return false;
    CSectionWriter out(file, kValdoriaCupSectionTag);
    if (stage > kValdoriaFinished)
        out.Nested(false);
    out.U8(ValdoriaStageCode(stage));
    out.U32(holderPlace);
    // The table writes to the file itself, so the Ok test keeps it from running after an earlier
    // failure; its own result is then fed back into the section's.
    out.Nested(out.Ok() && WriteIdByteTable(*file, teamBytes));
    out.U8(entrantsReady);
    out.Ids(foreignFirstRound);
    out.Ids(secondRoundEntrants);
    out.Ids(groupStageEntrants);
    out.Values(groupTieValues);
    for (const CLista<uint16_t>& teams : stageTeams)
        out.Values(teams);
    out.Nested(out.Ok() && firstGroups.Write(*file));
    out.Nested(out.Ok() && secondGroups.Write(*file));
    for (const CLista<CMatchRecord>& matches : stageMatches)
        out.Records(matches);
    for (int s = 0; s < kValdoriaStages; ++s) {
        out.Date(firstLegDates[s]);
        out.Date(secondLegDates[s]);
    }
    for (const CGameDate& date : firstGroupDates)
        out.Date(date);
    for (const CGameDate& date : secondGroupDates)
        out.Date(date);
    out.U16(champion);
    out.U16(runnerUp);
    return out.Finish();
}

bool CValdoriaCup::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, kValdoriaCupSectionTag);
    uint8_t code = 0;
    // Codes end at 8. A 9 would otherwise decode to 8, which is no stage.
    if (in.U8(code) && code > kFinishedCode)
        in.Fail();
    if (!in.Ok())
        return in.Finish();
    stage = StageOfCode(code);
    in.U32(holderPlace);
    // This has to come before the tie values, teams and matches below, because those are read
    // directly into the lists being renewed.
    if (!ResetRounds(false))
        in.Fail();

    // Entrants, groups, dates and finalists are taken over only from a whole
    // section; the round data is fresh either way.
    CIdByteTable taking;
    in.Nested(in.Ok() && ReadIdByteTable(*file, taking));
    uint8_t ready = 0;
    in.U8(ready);
    CLista<uint16_t> foreign, second, group;
    in.Ids(foreign);
    in.Ids(second);
    in.Ids(group);
    in.Values(groupTieValues);
    for (CLista<uint16_t>& teams : stageTeams)
        in.Values(teams);
    CCupGroups first, next;
    in.Nested(in.Ok() && first.Read(*file));
    in.Nested(in.Ok() && next.Read(*file));
    for (CLista<CMatchRecord>& matches : stageMatches)
        in.Records(matches);
    // Row 0 holds the first legs or first groups, row 1 the second, matching the order in which
    // the writer alternates or lists them.
    CGameDate legs[2][kValdoriaStages];
    CGameDate groupDates[2][kValdoriaGroupMatchdays];
    for (int s = 0; s < kValdoriaStages; ++s) {
        in.Date(legs[0][s]);
        in.Date(legs[1][s]);
    }
    for (CGameDate& date : groupDates[0])
        in.Date(date);
    for (CGameDate& date : groupDates[1])
        in.Date(date);
    uint16_t holder = 0, loser = 0;
    in.U16(holder);
    in.U16(loser);
    // A failure up to here drops the locals, so the entrants, groups, dates and finalists held
    // before remain.
    if (!in.Ok())
        return in.Finish();

    for (uint32_t b = 0; b < CIdByteTable::kBuckets; ++b)
        teamBytes.Bucket(b) = taking.Bucket(b);
    foreignFirstRound = foreign;
    secondRoundEntrants = second;
    groupStageEntrants = group;
    firstGroups.Groups() = first.Groups();
    secondGroups.Groups() = next.Groups();
    for (int s = 0; s < kValdoriaStages; ++s) {
        firstLegDates[s] = legs[0][s];
        secondLegDates[s] = legs[1][s];
    }
    for (int d = 0; d < kValdoriaGroupMatchdays; ++d) {
        firstGroupDates[d] = groupDates[0][d];
        secondGroupDates[d] = groupDates[1][d];
    }
    champion = holder;
    runnerUp = loser;
    // Any stored byte other than 1 counts as not ready, so a 2 becomes 0.
    entrantsReady = ready == 1 ? 1 : 0;
    return in.Finish();
}
