/*
 * Turns a CMatchRecord into its binary file form and back. Write gathers the fields in a
 * CFieldPacker, which hands them in blocks to a section writer, while Read takes them one at a
 * time through a CFieldReader over a section reader. Nothing in the data names a field, so both
 * must go through the same fields in the same order and widths. The events, bookings and two
 * statistics lists each follow their own count, and Read checks that count before it sizes the
 * list.
 */
#include <cstring>
#include <initializer_list>
#include <new>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/Sections.h"

// --- file form --------------------------------------------------------------

namespace {

// An event's period and own-goal mark share one byte: an own goal in period 2 is stored as 0x82.
constexpr uint8_t kOwnGoalBit = 0x80;
constexpr uint8_t kPeriodMask = 0x0f;
constexpr uint8_t kUnknownBookingKind = 3;

// Value-returning reads over the section reader: after the first failure
// every read gives 0 and the reader stays spoilt.
struct CFieldReader {
    CSectionReader& in;
    uint8_t U8()
    {
        uint8_t v = 0;
        in.U8(v);
        return v;
    }
    uint16_t U16()
    {
        uint16_t v = 0;
        in.U16(v);
        return v;
    }
    uint32_t U32()
    {
        uint32_t v = 0;
        in.U32(v);
        return v;
    }
    // The bits are kept as they are, so a negative value survives: the -1 that snow and rain start
    // with is stored as 0xFFFFFFFF and comes back as -1.
    int32_t I32() { return static_cast<int32_t>(U32()); }
    // The sign is tested before the cast, since a count of -1 would otherwise become a huge
    // unsigned number.
    bool CanHold(int64_t n, uint32_t size) { return n >= 0 && in.Fits(static_cast<uint64_t>(n), size); }
    bool Ok() const { return in.Ok(); }
    bool Fail()
    {
        // Marks the section failed before finishing it, so a caller that finds a bad count can
        // return this answer directly.
        in.Fail();
        return in.Finish();
    }
};

// A pitch outside 0 to 4 is stored as 1, the field's starting value; Read applies the same rule to
// the byte it gets.
uint8_t PitchForFile(int32_t pitch) { return (pitch >= 0 && pitch <= 4) ? static_cast<uint8_t>(pitch) : 1; }

// A record's fields gathered in a block of its own and handed to the section
// writer a block at a time: a record is some hundred small fields, and the
// writer checks its state and stage for each one it is given. Little-endian,
// as the writer puts them.
class CFieldPacker {
public:
    explicit CFieldPacker(CSectionWriter& w) : m_w(w) {}
    // A copy would hold the same gathered bytes and hand them to the writer a second time.
    CFieldPacker(const CFieldPacker&) = delete;
    CFieldPacker& operator=(const CFieldPacker&) = delete;

    void U8(uint8_t v)
    {
        Room(1);
        m_block[m_used++] = v;
    }
    void U16(uint16_t v)
    {
        Room(2);
        m_block[m_used++] = uint8_t(v);
        m_block[m_used++] = uint8_t(v >> 8);
    }
    void U32(uint32_t v)
    {
        Room(4);
        for (int shift = 0; shift < 32; shift += 8)
            m_block[m_used++] = uint8_t(v >> shift);
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    // Hands what is gathered to the writer; its answer as to everything so far.
    bool Flush()
    {
        if (m_used > 0)
            m_w.Bytes(m_block, m_used);
        // Emptied even when the writer has failed, because Room counts on a flush to make space
        // and later fields would otherwise run past the block.
        m_used = 0;
        return m_w.Ok();
    }

private:
    void Room(size_t n)
    {
        // A field is not split between blocks: with 2046 bytes gathered, a U32 would need 2050, so
        // the block goes out first and the field starts at 0.
        if (m_used + n > sizeof(m_block))
            Flush();
    }

    CSectionWriter& m_w;
    size_t m_used = 0;
    uint8_t m_block[2048];
};

// An entry takes 70 bytes, 17 counters of 4 and an id of 2; going field by field keeps the
// struct's padding out of the file.
void PutStats(CFieldPacker& w, const CLista<CPlayerMatchStats>& list)
{
    w.I32(list.count);
    for (int i = 0; i < list.count; ++i) {
        for (int32_t c : list.items[i].counters)
            w.I32(c);
        w.U16(list.items[i].playerId);
    }
}

bool GetStats(CFieldReader& r, CLista<CPlayerMatchStats>& list)
{
    const int32_t n = r.I32();
    // Tested before the list is touched, so a count that cannot be held neither sizes the list nor
    // loses its old entries.
    if (!r.CanHold(n, kMatchStatsBytes))
        return false;
    list.RemoveAll();
    list.SetSize(n);
    for (int i = 0; i < n; ++i) {
        CPlayerMatchStats& e = list.items[i];
        std::memset(&e, 0, sizeof(e));
        for (int32_t& c : e.counters)
            c = r.I32();
        e.playerId = r.U16();
    }
    return r.Ok();
}

} // namespace

bool CMatchRecord::Write(CMvWriteBinaryFile& file) const
{
    CSectionWriter section(&file, nullptr);
    CFieldPacker w(section);
    w.U8(noAwayGoals);
    w.U8(viewing);
    w.U32(contextBits);
    w.U8(firstLegHome);
    w.U8(firstLegAway);
    w.U8(secondLegPairHome);
    w.U8(secondLegPairAway);
    w.U16(homeTeam);
    w.U16(awayTeam);
    w.U8(homeGoals);
    w.U8(awayGoals);
    w.U8(played);
    w.U16(homeGoalkeeper);
    w.U16(awayGoalkeeper);
    w.U16(venue);
    w.U8(extraTimeAllowed);
    w.U8(goldenGoal);
    w.U8(extraTimePlayed);
    w.U8(extraTimeHome);
    w.U8(extraTimeAway);
    w.U8(decidingMatch);
    w.U8(goalLimitFlag);
    // The limit gets a single byte, so values from 0 to 255 come back unchanged.
    w.U8(static_cast<uint8_t>(goalLimit));
    w.U8(shootoutTaken);
    w.U8(shootoutHome);
    w.U8(shootoutAway);
    w.U16(eventCount);
    for (int i = 0; i < eventCount; ++i) {
        const CMatchEvent& e = events[i];
        w.U16(e.scorer);
        w.U16(e.team);
        w.U16(e.opposingGoalkeeper);
        // The mask keeps the period clear of the own-goal bit; periods 0 to 5 fit in the low four
        // bits.
        w.U8(static_cast<uint8_t>((e.period & kPeriodMask) | (e.ownGoal ? kOwnGoalBit : 0)));
        w.U8(e.minute);
    }
    for (int32_t v : {capacity, occupancy, ticketPrice, homeShare, awayShare, receipts, snow, rain, temperature})
        w.I32(v);
    w.U8(PitchForFile(pitch));
    w.U8(night);
    w.U8(nightOverride);
    w.U16(homeEngineValue);
    w.U16(awayEngineValue);
    for (int32_t v : {gateParameter1, homeShareOverride, awayShareOverride, occupancyOverride})
        w.I32(v);
    w.U16(manOfTheMatch);
    w.U16(secondPick);
    w.U16(thirdPick);
    w.I32(substitutes);
    for (int32_t v : matchParameters)
        w.I32(v);
    w.I32(bookings.count);
    for (int i = 0; i < bookings.count; ++i) {
        const CMatchIncident& b = bookings.items[i];
        // A kind outside 0 to 2 is written as 3, which Read turns into 0, so the original number
        // is not kept.
        w.U8((b.kind >= 0 && b.kind <= 2) ? static_cast<uint8_t>(b.kind) : kUnknownBookingKind);
        w.U8(b.minute);
        w.U16(b.team);
        w.U16(b.player);
    }
    PutStats(w, homeStats);
    PutStats(w, awayStats);
    // The packer does not flush when it is destroyed, so the last partial block must be handed
    // over before the section is finished.
    w.Flush();
    return section.Finish();
}

// Fields are set as they are read, so after a failure part way the record may hold a mixture of
// new values, zeros and old lists.
bool CMatchRecord::Read(CMvReadBinaryFile& stream)
{
    CSectionReader section(&stream, nullptr);
    CFieldReader r{section};
    if (!r.Ok())
        return false;
    // Only a byte of 1 counts as true here, whereas goldenGoal and night take any value but 0.
    const auto flag = [&r]() { return r.U8() == 1; };
    noAwayGoals = flag();
    viewing = flag();
    contextBits = r.U32();
    firstLegHome = r.U8();
    firstLegAway = r.U8();
    secondLegPairHome = r.U8();
    secondLegPairAway = r.U8();
    homeTeam = r.U16();
    awayTeam = r.U16();
    homeGoals = r.U8();
    awayGoals = r.U8();
    played = flag();
    homeGoalkeeper = r.U16();
    awayGoalkeeper = r.U16();
    venue = r.U16();
    extraTimeAllowed = flag();
    goldenGoal = r.U8() != 0;
    extraTimePlayed = flag();
    extraTimeHome = r.U8();
    extraTimeAway = r.U8();
    decidingMatch = flag();
    goalLimitFlag = flag();
    goalLimit = r.U8();
    shootoutTaken = flag();
    shootoutHome = r.U8();
    shootoutAway = r.U8();
    const uint16_t n = r.U16();
    if (!r.CanHold(n, kMatchEventBytes))
        return r.Fail();
    // Done outside the test on n, so that a stored count of 0 also removes the timeline the record
    // held before.
    ClearEvents();
    if (n > 0) {
        events = CheckAllocation(new (std::nothrow) CMatchEvent[n]());
        eventCount = n;
        for (int i = 0; i < n; ++i) {
            CMatchEvent& e = events[i];
            e.scorer = r.U16();
            e.team = r.U16();
            e.opposingGoalkeeper = r.U16();
            const uint8_t periodByte = r.U8();
            const uint8_t period = periodByte & kPeriodMask;
            // The four bits can hold up to 15, but periods end at 5: 0x83 gives period 3 with an
            // own goal, and 0x07 gives period 0, the empty one.
            e.period = period <= 5 ? period : 0;
            e.ownGoal = (periodByte & kOwnGoalBit) != 0;
            e.minute = r.U8();
        }
    }
    // The order of this list is the file order and must match the one in Write; swapping two names
    // would exchange their values without any read failing.
    for (int32_t* v : {&capacity, &occupancy, &ticketPrice, &homeShare, &awayShare, &receipts, &snow, &rain,
                       &temperature})
        *v = r.I32();
    const uint8_t pitchByte = r.U8();
    pitch = pitchByte <= 4 ? pitchByte : 1;
    night = r.U8() != 0;
    nightOverride = r.U8();
    homeEngineValue = r.U16();
    awayEngineValue = r.U16();
    for (int32_t* v : {&gateParameter1, &homeShareOverride, &awayShareOverride, &occupancyOverride})
        *v = r.I32();
    manOfTheMatch = r.U16();
    secondPick = r.U16();
    thirdPick = r.U16();
    substitutes = r.I32();
    for (int32_t& v : matchParameters)
        v = r.I32();
    const int32_t m = r.I32();
    // After an earlier failed read the count is 0, so the loop below cannot run on a made-up
    // length.
    if (!r.CanHold(m, kMatchBookingBytes))
        return r.Fail();
    bookings.RemoveAll();
    bookings.SetSize(m);
    for (int i = 0; i < m; ++i) {
        CMatchIncident& b = bookings.items[i];
        std::memset(&b, 0, sizeof(b));
        const uint8_t kind = r.U8();
        b.kind = kind <= 2 ? kind : 0; // 3 marks a kind the writer did not know
        b.minute = r.U8();
        b.team = r.U16();
        b.player = r.U16();
    }
    // The away list starts where the home list ends, so it is read only once the home list has
    // succeeded.
    if (!GetStats(r, homeStats) || !GetStats(r, awayStats))
        return r.Fail();
    return section.Finish();
}
