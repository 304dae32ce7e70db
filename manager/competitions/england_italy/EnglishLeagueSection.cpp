/*
 * Saves the common part of a league to a tagged section and rebuilds the league from it. WriteBase
 * and ReadBase go through the same fields in the same order, so a change to one needs the same
 * change in the other. Reading takes the club count first, sizes the league by it and only then
 * fills the lists, fixtures and dates. SwapOut and SwapIn hand these steps to the swap object as
 * callbacks, going through WriteSection and ReadSection. Deciders have their own helpers, which
 * put a flag in front of an optional record.
 */
#include <new>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/england_italy/EnglishLeagueBase.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

constexpr const char* kBaseTag = "PREMIERBASE";

// n values of a team list; a shorter list is padded with zeros.
void WriteTeams(CSectionWriter& out, const CLista<uint16_t>& list, int n)
{
    // The lists carry no length of their own. The reader expects exactly n values for each, so a
    // shorter list must still fill its share.
    for (int i = 0; i < n; ++i)
        out.U16(i < list.count ? list.items[i] : 0);
}

// The list gets its full size even when reading breaks off early, so a caller has to look at the
// reader's state before using the values.
void ReadTeams(CSectionReader& in, CLista<uint16_t>& list, int n)
{
    list.SetSize(n);
    for (int i = 0; i < n && in.Ok(); ++i)
        in.U16(list.items[i]);
}

} // namespace

bool CEnglishLeagueBase::WriteSection(CMvWriteBinaryFile* file) { return WriteBase(file); }
bool CEnglishLeagueBase::ReadSection(CMvReadBinaryFile* file) { return ReadBase(file); }

bool CEnglishLeagueBase::WriteBase(CMvWriteBinaryFile* file)
{
    CSectionWriter out(file, kBaseTag);
    const int n = GetTeamCount();
    out.U8(teamsSet ? 1 : 0);
    out.U16(static_cast<uint16_t>(n));
    for (const CLista<uint16_t>* list :
         {&teams, &alphabeticalTeams, &drawKeys, &spareTeamValues, &tableOrder, &matchdayTableOrder})
        WriteTeams(out, *list, n);
    // The smallest of the three counts keeps the loops inside both lists. If it is below the full
    // number of fixtures the section is still written, but ReadBase will refuse it.
    const int fixtures = std::min(GetMatchCount(), std::min(matches.count, matchDates.count));
    out.U16(static_cast<uint16_t>(fixtures));
    for (int i = 0; i < fixtures && out.Ok(); ++i)
        out.Nested(matches.items[i].Write(*file));
    for (int i = 0; i < fixtures; ++i)
        out.Date(matchDates.items[i]);
    out.U16(static_cast<uint16_t>(weekEndDates.count));
    for (int w = 0; w < weekEndDates.count; ++w)
        out.Date(weekEndDates.items[w]);
    out.U16(champion);
    out.U16(runnerUp);
    return out.Finish();
}

// The club count is checked against the bytes left before anything is sized by it: six lists of
// 16-bit values for 20 clubs need 120 values, or 240 bytes. Fewer than two clubs are refused. A
// failure after the sizing leaves the league partly filled, so the result must be checked.
bool CEnglishLeagueBase::ReadBase(CMvReadBinaryFile* file)
{
    CSectionReader in(file, kBaseTag);
    uint8_t set = 0;
    uint16_t n = 0;
    in.U8(set);
    in.U16(n);
    // The league is sized for the clubs of the section (the virtual sizing
    // also drops what a league holds beyond the base part).
    if (in.Ok() && n >= 2 && in.Fits(6u * n, 2)) {
        // The count has to be in place before AllocateRounds, because the fixture check further
        // down compares with the sizes made here.
        teamCount = n;
        in.Nested(AllocateRounds(false));
    } else {
        in.Fail();
    }
    if (!in.Ok())
        return in.Finish();
    // Any value other than 1 is read as not set.
    teamsSet = set == 1 ? 1 : 0;
    for (CLista<uint16_t>* list :
         {&teams, &alphabeticalTeams, &drawKeys, &spareTeamValues, &tableOrder, &matchdayTableOrder})
        ReadTeams(in, *list, n);

    uint16_t fixtures = 0;
    in.U16(fixtures);
    // Only a whole double round robin of the clubs read is taken.
    if (in.Ok() && (fixtures != matchCount || matches.count != fixtures || matchDates.count != fixtures ||
                    !in.Fits(fixtures, kMatchRecordFixedBytes)))
        in.Fail();
    for (int i = 0; i < fixtures && in.Ok(); ++i)
        in.Nested(matches.items[i].Read(*file));
    if (in.Fits(fixtures, 4))
        for (int i = 0; i < fixtures; ++i)
            in.Date(matchDates.items[i]);

    uint16_t weeks = 0;
    in.U16(weeks);
    // The week count comes from the file, so the list grows only once four bytes for each week are
    // known to be there. List and weekCount change together.
    if (in.Fits(weeks, 4)) {
        weekEndDates.SetSize(weeks);
        for (int w = 0; w < weeks; ++w)
            in.Date(weekEndDates.items[w]);
        weekCount = weeks;
    }
    in.U16(champion);
    in.U16(runnerUp);
    return in.Finish();
}

bool CEnglishLeagueBase::SwapOut()
{
    return swap.SwapOut([this](CMvWriteBinaryFile* file) { return WriteSection(file); },
                        [this](bool free) { return AllocateRounds(free); });
}

bool CEnglishLeagueBase::SwapIn()
{
    // The section sizes the league for its own clubs, so a league released
    // by SwapOut reads its season back as well.
    const bool read = swap.SwapIn(
        [this](bool free) {
            // The result is ignored on purpose of the order: ReadBase sizes the league again for
            // the section's club count and fails there if that does not work.
            AllocateRounds(free);
            return true;
        },
        [this](CMvReadBinaryFile* file) { return ReadSection(file); });
    // The week list is derived data and is rebuilt only from a season that was read in full.
    if (read)
        BuildWeekList();
    return read;
}

bool CEnglishLeagueBase::WriteDecider(CSectionWriter& out, uint8_t pending, const CMatchRecord* decider,
                                      const CGameDate& date)
{
    // The flag says 1 only when the record follows it.
    const bool withRecord = pending == 1 && decider;
    out.U8(withRecord ? 1 : 0);
    if (withRecord && out.Ok()) {
        out.Nested(decider->Write(*out.File()));
        out.Date(date);
    }
    return out.Ok();
}

// Replaces whatever decider the caller holds with the one in the file. A flag other than 1 means
// none follows, and the slot ends up empty with success reported.
bool CEnglishLeagueBase::ReadDecider(CSectionReader& in, uint8_t& pending, CMatchRecord*& decider, CGameDate& date)
{
    uint8_t flag = 0;
    // The flag is read before the old decider is deleted, so a failure at this point leaves the
    // caller's match as it was.
    if (!in.U8(flag))
        return false;
    DeleteDecider(decider, pending);
    pending = flag == 1 ? 1 : 0;
    if (pending == 0)
        return true;
    decider = CheckAllocation(new (std::nothrow) CMatchRecord);
    // The new record already belongs to the caller's pointer. If reading fails now, false is
    // returned and DeleteDecider can still free it.
    in.Nested(decider->Read(*in.Reader()));
    in.Date(date);
    return in.Ok();
}

// Works on the caller's own pointer and flag and clears them together, so no flag stays set for a
// freed record. A null decider is fine, since deleting null does nothing.
void CEnglishLeagueBase::DeleteDecider(CMatchRecord*& decider, uint8_t& pending)
{
    delete decider;
    decider = nullptr;
    pending = 0;
}
