// The Valdoria Trophy's state section "CUEFA" and its swap file.
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

constexpr const char kValdoriaTrophySectionTag[] = "CUEFA";

} // namespace

// Writes the fields in the order in which ReadSection takes them; a change to one needs the same
// change in the other.
bool CValdoriaTrophy::WriteSection(CMvWriteBinaryFile* file)
{
    if (!HasSavedState() || !file || !file->FicheroAbierto())
        return false;
    CSectionWriter out(file, kValdoriaTrophySectionTag);
    // A stage above 8 is reported as a failed part, the counterpart of the refusal when reading.
    if (stage > kTrophyFinished)
        out.Nested(false);
    out.U8(uint8_t(stage));
    out.U8(entrantsReady);
    // The log is written straight to the file, so it is skipped once an earlier field has failed.
    out.Nested(out.Ok() && matchLog.Write(*file));
    out.Ids(cupDropOuts);
    out.Ids(cupGroupThirds);
    out.Ids(leagueEntrants);
    out.Ids(interClubWinners);
    // The places without counts: every stage has its fixed size.
    for (const CLista<uint16_t>& teams : stageTeams)
        out.Values(teams);
    for (const CLista<CMatchRecord>& matches : stageMatches)
        out.Records(matches);
    for (int s = 0; s < kTrophyStages; ++s) {
        out.Date(firstLegDates[s]);
        out.Date(secondLegDates[s]);
    }
    out.U16(champion);
    out.U16(runnerUp);
    return out.Finish();
}

bool CValdoriaTrophy::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, kValdoriaTrophySectionTag);
    uint8_t code = 0;
    // The stage is checked before the rounds are reset, so a wrong code leaves the cup untouched.
    if (in.U8(code) && code > kTrophyFinished)
        in.Fail();
    if (!in.Ok())
        return in.Finish();
    // Places and records are read directly into the members below and need their fixed sizes
    // first, as the file holds no counts for them.
    if (!ResetRounds(false))
        in.Fail();

    // The log, the lists, dates and finalists are taken over only from a
    // whole section; the round data is fresh either way.
    uint8_t ready = 0;
    in.U8(ready);
    CDatedMatchLog log;
    in.Nested(in.Ok() && log.Read(*file));
    CLista<uint16_t> dropOuts, thirds, league, winners;
    in.Ids(dropOuts);
    in.Ids(thirds);
    in.Ids(league);
    in.Ids(winners);
    for (CLista<uint16_t>& teams : stageTeams)
        in.Values(teams);
    for (CLista<CMatchRecord>& matches : stageMatches)
        in.Records(matches);
    // Indexed by leg, then stage, although the file alternates: stage 0's first leg, stage 0's
    // second leg, stage 1's first leg and so on.
    CGameDate legs[2][kTrophyStages];
    for (int s = 0; s < kTrophyStages; ++s) {
        in.Date(legs[0][s]);
        in.Date(legs[1][s]);
    }
    uint16_t holder = 0, loser = 0;
    in.U16(holder);
    in.U16(loser);
    if (!in.Ok())
        return in.Finish();

    // Everything has been read by now, so these assignments are made together or not at all.
    stage = code;
    // Any stored value but 1 counts as not ready.
    entrantsReady = ready == 1 ? 1 : 0;
    matchLog.Swap(log);
    cupDropOuts = dropOuts;
    cupGroupThirds = thirds;
    leagueEntrants = league;
    interClubWinners = winners;
    for (int s = 0; s < kTrophyStages; ++s) {
        firstLegDates[s] = legs[0][s];
        secondLegDates[s] = legs[1][s];
    }
    champion = holder;
    runnerUp = loser;
    return in.Finish();
}
