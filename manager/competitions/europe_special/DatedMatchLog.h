#pragma once
// The Valdoria Trophy's record of every tie it has drawn, per calendar day and
// per team: which match a club plays on a day and under which round name.
// Each side of a fixture gets its own entry, a copy of the fixture as drawn.
#include <cstdint>

#include "manager/competitions/engine/MatchRecord.h"
#include "pxlkit/core/Lista.h"

class CGameDate;
class CMvWriteBinaryFile;
class CMvReadBinaryFile;
class CSectionReader;

inline constexpr uint32_t kRoundNameMax = 255;

struct CDatedMatchEntry {
    uint16_t teamId = 0;
    char roundName[kRoundNameMax + 1] = {};
    uint32_t dayKey = 0;
    CMatchRecord match;

    // u16 team, u32 day key, u32 name length, the characters, the record.
    bool Write(CMvWriteBinaryFile& file) const;
    // A name longer than the buffer, or data that run short, spoil the reader.
    bool Read(CSectionReader& in);
};

class CDatedMatchLog {
public:
    static constexpr uint32_t kBuckets = 375;

    CDatedMatchLog() = default;
    ~CDatedMatchLog() { Clear(); }
    CDatedMatchLog(const CDatedMatchLog&) = delete;
    CDatedMatchLog& operator=(const CDatedMatchLog&) = delete;

    // Month x 31 + day: 32 for 1 January, 403 for 31 December; the year plays
    // no part. Its bucket is the key modulo 375, one per day of a season.
    static uint32_t DayKey(const CGameDate& date);

    void Add(const CGameDate& date, uint16_t team, const char* roundName, const CMatchRecord& match);
    // The team's first entry of the date's bucket: its round name into the
    // buffer (cut to fit) and a copy of its record. Not found: the buffer is
    // untouched and the record fresh.
    CMatchRecord Find(const CGameDate& date, uint16_t team, char* roundName, uint32_t size, bool& found) const;
    void Clear();

    // For each bucket in order its u32 entry count and the entries.
    bool Write(CMvWriteBinaryFile& file) const;
    // All or nothing: on a bad block the log is unchanged, the position back
    // where the block began and the answer false.
    bool Read(CMvReadBinaryFile& stream);

    void Swap(CDatedMatchLog& other);

    const CLista<CDatedMatchEntry>& Bucket(uint32_t i) const { return m_buckets[i]; }

private:
    CLista<CDatedMatchEntry> m_buckets[kBuckets];
};
