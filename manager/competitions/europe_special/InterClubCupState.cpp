// The Inter Club Cup's state section "CITOT" and its swap file.
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/europe_special/InterClubCup.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

constexpr const char kInterClubCupSectionTag[] = "CITOT";

} // namespace

bool CInterClubCup::WriteSection(CMvWriteBinaryFile* file)
{
    if (!HasSavedState() || !file || !file->FicheroAbierto())
        return false;
    CSectionWriter out(file, kInterClubCupSectionTag);
    // A stage outside 0 to 6 marks the section as failed, matching the limit ReadSection puts on
    // the code.
    if (stage < 0 || stage > kInterClubFinished)
        out.Nested(false);
    out.U8(firstSeason);
    out.U8(uint8_t(stage));
    out.U8(entrantsReady);
    out.Nested(out.Ok() && WriteIdByteTable(*file, teamBytes));
    // The order of lists, records and dates must stay the same as in ReadSection, which reads them
    // back by position.
    for (const CLista<uint16_t>& teams : stageTeams)
        out.Values(teams);
    for (const CLista<CMatchRecord>& matches : stageMatches)
        out.Records(matches);
    for (int r = 0; r < kInterClubRounds; ++r) {
        out.Date(firstLegDates[r]);
        out.Date(secondLegDates[r]);
    }
    out.U16(champion);
    out.U16(runnerUp);
    return out.Finish();
}

bool CInterClubCup::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, kInterClubCupSectionTag);
    uint8_t first = 0, code = 0, ready = 0;
    in.U8(first);
    if (in.U8(code) && code > kInterClubFinished)
        in.Fail();
    in.U8(ready);
    // Bad leading flags end the read here, before ResetRounds, so the cup's present rounds are
    // kept.
    if (!in.Ok())
        return in.Finish();
    // From here on the old round data is gone, even if a later value fails.
    if (!ResetRounds(false))
        in.Fail();

    // Flags, marks, dates and finalists are taken over only from a whole
    // section; the round data is fresh either way.
    CIdByteTable taking;
    in.Nested(in.Ok() && ReadIdByteTable(*file, taking));
    for (CLista<uint16_t>& teams : stageTeams)
        in.Values(teams);
    for (CLista<CMatchRecord>& matches : stageMatches)
        in.Records(matches);
    CGameDate legs[2][kInterClubRounds];
    // The dates alternate by round, first leg then return leg, while the array is indexed by leg
    // first.
    for (int r = 0; r < kInterClubRounds; ++r) {
        in.Date(legs[0][r]);
        in.Date(legs[1][r]);
    }
    uint16_t holder = 0, second = 0;
    in.U16(holder);
    in.U16(second);
    if (!in.Ok())
        return in.Finish();

    // Nothing can fail from here on, so the marks, stage and dates change together and always fit
    // each other.
    for (uint32_t b = 0; b < CIdByteTable::kBuckets; ++b)
        teamBytes.Bucket(b) = taking.Bucket(b);
    firstSeason = first;
    stage = code;
    for (int r = 0; r < kInterClubRounds; ++r) {
        firstLegDates[r] = legs[0][r];
        secondLegDates[r] = legs[1][r];
    }
    champion = holder;
    runnerUp = second;
    // Any stored value other than 1 counts as not ready.
    entrantsReady = ready == 1 ? 1 : 0;
    return in.Finish();
}
