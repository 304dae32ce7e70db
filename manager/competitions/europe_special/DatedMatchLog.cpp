/*
 * Files each drawn match under its calendar day and club, and answers which match a club plays on
 * a date. Add and Find must reach the same bucket, so both derive it from DayKey modulo kBuckets.
 * The year is no part of the key, so Clear has to empty the log before the same calendar days come
 * round again. Write and Read walk the buckets in one fixed order, each entry handling its own
 * fields.
 */
#include "manager/competitions/europe_special/DatedMatchLog.h"

#include <cstring>
#include <utility>

#include "manager/competitions/engine/Sections.h"
#include "manager/database/GameDate.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

// Team, day key and name length come before the characters and the record.
constexpr uint32_t kEntryHeadBytes = 10;

void CopyLogName(const char* name, char* buffer, uint32_t size)
{
    // A missing or zero-sized buffer is left alone, since even an empty name needs one byte for
    // its terminator.
    if (!buffer || size == 0)
        return;
    uint32_t i = 0;
    for (; name[i] && i + 1 < size; ++i)
        buffer[i] = name[i];
    buffer[i] = 0;
}

} // namespace

bool CDatedMatchEntry::Write(CMvWriteBinaryFile& file) const
{
    CSectionWriter out(&file, nullptr);
    // Capped at the longest name Read accepts, so a written entry can be read back.
    const uint32_t length = uint32_t(strnlen(roundName, kRoundNameMax));
    out.U16(teamId);
    out.U32(dayKey);
    out.U32(length);
    out.Bytes(roundName, length);
    if (!out.Ok())
        return out.Finish();
    // The record puts the position back itself when it runs short.
    return match.Write(file);
}

bool CDatedMatchEntry::Read(CSectionReader& in)
{
    uint32_t length = 0;
    in.U16(teamId);
    in.U32(dayKey);
    // 255 characters pass and leave the last byte for the terminator; 256 would not fit, so the
    // reader is failed before the copy.
    if (in.U32(length) && length > kRoundNameMax)
        in.Fail();
    if (!in.Bytes(roundName, length))
        return false;
    roundName[length] = 0;
    return in.Nested(match.Read(*in.Reader()));
}

uint32_t CDatedMatchLog::DayKey(const CGameDate& date)
{
    const int key = int(int8_t(date.month)) * 31 + int(int8_t(date.day));
    return uint32_t(key);
}

void CDatedMatchLog::Add(const CGameDate& date, uint16_t team, const char* roundName, const CMatchRecord& match)
{
    CLista<CDatedMatchEntry>& bucket = m_buckets[DayKey(date) % kBuckets];
    CDatedMatchEntry* entry = bucket.AddNew();
    entry->teamId = team;
    CopyLogName(roundName ? roundName : "", entry->roundName, sizeof(entry->roundName));
    entry->dayKey = DayKey(date);
    entry->match = match;
}

CMatchRecord CDatedMatchLog::Find(const CGameDate& date, uint16_t team, char* roundName, uint32_t size,
                                  bool& found) const
{
    // Only the club is compared below, because two different calendar days never share a bucket: 2
    // December has key 374 and stays there, 3 December has 375 and goes to 0, 31 December has 403
    // and goes to 28, still below 1 January's 32.
    const CLista<CDatedMatchEntry>& bucket = m_buckets[DayKey(date) % kBuckets];
    for (int i = 0; i < bucket.count; ++i) {
        const CDatedMatchEntry& entry = bucket.items[i];
        if (entry.teamId != team)
            continue;
        CopyLogName(entry.roundName, roundName, size);
        found = true;
        return entry.match;
    }
    found = false;
    return CMatchRecord();
}

void CDatedMatchLog::Clear()
{
    for (CLista<CDatedMatchEntry>& bucket : m_buckets)
        bucket.RemoveAll();
}

bool CDatedMatchLog::Write(CMvWriteBinaryFile& file) const
{
    CSectionWriter out(&file, nullptr);
    for (const CLista<CDatedMatchEntry>& bucket : m_buckets) {
        out.U32(uint32_t(bucket.count));
        for (int i = 0; i < bucket.count && out.Ok(); ++i)
            out.Nested(bucket.items[i].Write(file));
    }
    return out.Finish();
}

bool CDatedMatchLog::Read(CMvReadBinaryFile& stream)
{
    CSectionReader in(&stream, nullptr);
    // Everything is read into this local array first, so a block that fails half-way leaves
    // m_buckets as it was.
    CLista<CDatedMatchEntry> read[kBuckets];
    for (CLista<CDatedMatchEntry>& bucket : read) {
        uint32_t count = 0;
        // An entry takes at least its head and a bare record.
        if (!in.U32(count) || !in.Fits(count, kEntryHeadBytes + kMatchRecordFixedBytes))
            break;
        bucket.SetSize(int(count));
        for (int i = 0; i < bucket.count && in.Ok(); ++i)
            bucket.items[i].Read(in);
        if (!in.Ok())
            break;
    }
    if (!in.Ok())
        return in.Finish();
    for (uint32_t b = 0; b < kBuckets; ++b) {
        std::swap(m_buckets[b].items, read[b].items);
        std::swap(m_buckets[b].count, read[b].count);
    }
    return in.Finish();
}

void CDatedMatchLog::Swap(CDatedMatchLog& other)
{
    for (uint32_t b = 0; b < kBuckets; ++b) {
        std::swap(m_buckets[b].items, other.m_buckets[b].items);
        std::swap(m_buckets[b].count, other.m_buckets[b].count);
    }
}
