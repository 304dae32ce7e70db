#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "IdList.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/CupGroupList.h"
#include "manager/competitions/engine/IdByteTable.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/database/GameDate.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/Memory.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A writer over a memory stream of a fixed capacity: writes past it come out
// short, as on a full disk.
class MemoryWriter {
public:
    explicit MemoryWriter(size_t capacity = 4096) : m_buffer(capacity + 1, 0)
    {
        file.stream = fmemopen(m_buffer.data(), capacity, "w+b");
        setvbuf(file.stream, nullptr, _IONBF, 0);
        file.flags = kMvOpen;
    }
    ~MemoryWriter()
    {
        std::fclose(file.stream);
        file.Clear();
    }
    Bytes Written()
    {
        const long end = file.Tell();
        return Bytes(m_buffer.begin(), m_buffer.begin() + end);
    }

    CMvWriteBinaryFile file;

private:
    std::vector<char> m_buffer;
};

std::vector<uint16_t> Values(const CLista<uint16_t>& list)
{
    return std::vector<uint16_t>(list.items, list.items + list.count);
}

bool WriteSample(CMvWriteBinaryFile* file)
{
    CSectionWriter out(file, "SAMPLE");
    out.U8(7);
    out.U16(0x0201);
    out.U32(0x06050403);
    out.Date(CGameDate(31, 12, 1999));
    out.Ids(List({10, 20}));
    return out.Finish();
}

} // namespace

TEST(Sections, LayoutIsTagEndByteThenLittleEndianFields)
{
    MemoryWriter w;
    ASSERT_TRUE(WriteSample(&w.file));
    const Bytes expected = {'S', 'A', 'M', 'P', 'L', 'E', 0x1A, 7, 1, 2, 3, 4, 5, 6,
                            31, 12, 0xCF, 0x07, 2, 0, 10, 0, 20, 0};
    EXPECT_EQ(w.Written(), expected);
}

TEST(Sections, EmptyListIsTwoZeroBytes)
{
    MemoryWriter w;
    ASSERT_TRUE(WriteIdList(w.file, CLista<uint16_t>()));
    EXPECT_EQ(w.Written(), (Bytes{0, 0}));
}

TEST(Sections, ShortWritePutsThePositionBack)
{
    // Room for the first section and part of the second.
    MemoryWriter w(30);
    ASSERT_TRUE(WriteSample(&w.file));
    const long end = w.file.Tell();
    EXPECT_FALSE(WriteSample(&w.file));
    EXPECT_EQ(w.file.Tell(), end);

    CLista<uint16_t> big;
    big.SetSize(10);
    EXPECT_FALSE(WriteIdList(w.file, big));
    EXPECT_EQ(w.file.Tell(), end);
}

TEST(Sections, ClosedFilesAnswerFalse)
{
    CMvWriteBinaryFile closed;
    EXPECT_FALSE(WriteSample(&closed));
    EXPECT_FALSE(WriteSample(nullptr));
    CMvReadBinaryFile unread;
    CSectionReader in(&unread, "SAMPLE");
    EXPECT_FALSE(in.Finish());
}

TEST(Sections, ReadsBackWhatWasWritten)
{
    MemoryWriter w;
    ASSERT_TRUE(WriteSample(&w.file));
    const Bytes data = w.Written();
    CMvReadBinaryFile reader;
    ASSERT_TRUE(reader.OpenMemory(data.data(), uint32_t(data.size())));
    CSectionReader in(&reader, "SAMPLE");
    uint8_t a = 0;
    uint16_t b = 0;
    uint32_t c = 0;
    CGameDate date;
    CLista<uint16_t> ids = List({1});
    in.U8(a);
    in.U16(b);
    in.U32(c);
    in.Date(date);
    in.Ids(ids);
    ASSERT_TRUE(in.Finish());
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 0x0201);
    EXPECT_EQ(c, 0x06050403u);
    EXPECT_EQ(date, CGameDate(31, 12, 1999));
    EXPECT_EQ(Values(ids), (std::vector<uint16_t>{1, 10, 20})); // appended
    EXPECT_EQ(reader.Tell(), data.size());
}

// Lists without a count fill the places the reader's lists already have; a
// cut section leaves the reader refusing it.
TEST(Sections, UncountedListsFillTheReadersPlaces)
{
    MemoryWriter w;
    {
        CSectionWriter out(&w.file, "STAGES");
        CLista<CMatchRecord> records;
        records.SetSize(2);
        records.items[1].homeTeam = 44;
        records.items[1].awayGoals = 3;
        out.Values(List({5, 6, 7}));
        out.Records(records);
        out.U16(9);
        ASSERT_TRUE(out.Finish());
    }
    const Bytes whole = w.Written();
    for (const size_t cut : {size_t(0), size_t(3)}) { // 3: into the last record
        const Bytes data(whole.begin(), whole.end() - long(cut));
        CMvReadBinaryFile reader;
        ASSERT_TRUE(reader.OpenMemory(data.data(), uint32_t(data.size())));
        CSectionReader in(&reader, "STAGES");
        CLista<uint16_t> places;
        places.SetSize(3);
        CLista<CMatchRecord> records;
        records.SetSize(2);
        uint16_t last = 0;
        in.Values(places);
        in.Records(records);
        in.U16(last);
        if (cut) {
            EXPECT_FALSE(in.Finish());
            continue;
        }
        ASSERT_TRUE(in.Finish());
        EXPECT_EQ(Values(places), (std::vector<uint16_t>{5, 6, 7}));
        EXPECT_EQ(records.items[1].homeTeam, 44);
        EXPECT_EQ(records.items[1].awayGoals, 3);
        EXPECT_EQ(last, 9);
    }
}

TEST(Sections, DamagedSectionsAnswerFalseWithThePositionRestored)
{
    MemoryWriter w;
    ASSERT_TRUE(WriteSample(&w.file));
    const Bytes good = w.Written();
    struct Case { const char* what; Bytes data; };
    std::vector<Case> cases = {
        {"end-of-tag byte", good},
        {"tag", good},
        {"truncated field", Bytes(good.begin(), good.begin() + 10)},
        {"truncated list", Bytes(good.begin(), good.end() - 1)},
        {"list count beyond the data", good},
        {"tag only partly there", Bytes(good.begin(), good.begin() + 3)},
    };
    cases[0].data[6] = 0x1B;
    cases[1].data[0] = 'X';
    cases[4].data[18] = 0xFF;
    for (const Case& c : cases) {
        // A byte in front, so that "restored" is not the same as "at 0".
        Bytes data = {0x55};
        data.insert(data.end(), c.data.begin(), c.data.end());
        CMvReadBinaryFile reader;
        ASSERT_TRUE(reader.OpenMemory(data.data(), uint32_t(data.size())));
        reader.Seek(1);
        CSectionReader in(&reader, "SAMPLE");
        uint8_t a;
        uint16_t b;
        uint32_t d;
        CGameDate date;
        CLista<uint16_t> ids;
        in.U8(a);
        in.U16(b);
        in.U32(d);
        in.Date(date);
        in.Ids(ids);
        EXPECT_FALSE(in.Finish()) << c.what;
        EXPECT_EQ(reader.Tell(), 1u) << c.what;
    }
}

TEST(Sections, TeamSetReadRefusesRepeatsAndFilteredIds)
{
    MemoryWriter w;
    ASSERT_TRUE(WriteIdList(w.file, List({3, 4, 3})));
    ASSERT_TRUE(WriteIdList(w.file, List({5, 6, 7})));
    const Bytes data = w.Written();
    CMvReadBinaryFile reader;
    ASSERT_TRUE(reader.OpenMemory(data.data(), uint32_t(data.size())));

    CTeamSet set;
    EXPECT_FALSE(set.Read(reader));
    EXPECT_EQ(reader.Tell(), 0u);
    EXPECT_EQ(Values(set.Ids()), (std::vector<uint16_t>{3, 4}));

    reader.Seek(8);
    CTeamSet odd([](uint16_t id) { return id % 2 == 1; });
    EXPECT_FALSE(odd.Read(reader));
    EXPECT_EQ(reader.Tell(), 8u);
    EXPECT_EQ(Values(odd.Ids()), (std::vector<uint16_t>{5, 7}));

    CTeamSet all;
    ASSERT_TRUE(all.Read(reader));
    EXPECT_EQ(Values(all.Ids()), (std::vector<uint16_t>{5, 6, 7}));
}

TEST(Sections, CupGroupsRoundTripAndRefuseACountBeyondTheData)
{
    CCupGroups groups;
    for (int g = 0; g < 2; ++g) {
        CLista<CGroupEntry>* rows = groups.Groups().AddNew();
        for (int r = 0; r < 3; ++r) {
            CGroupEntry e;
            e.team = uint32_t(100 + g * 10 + r);
            e.country = uint16_t(g + 1);
            e.key = r == 1 ? kNoGroupKey : uint32_t(r);
            e.value = uint32_t(g * 1000 + r);
            rows->Add(e);
        }
    }
    MemoryWriter w;
    ASSERT_TRUE(groups.Write(w.file));
    const Bytes data = w.Written();
    ASSERT_EQ(data.size(), 2u + 2 * (2 + 3 * 12));
    EXPECT_EQ(Bytes(data.begin(), data.begin() + 16),
              (Bytes{2, 0, 3, 0, 100, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    CMvReadBinaryFile reader;
    ASSERT_TRUE(reader.OpenMemory(data.data(), uint32_t(data.size())));
    CCupGroups copy;
    ASSERT_TRUE(copy.Read(reader));
    ASSERT_EQ(copy.Groups().count, 2);
    for (int g = 0; g < 2; ++g)
        for (int r = 0; r < 3; ++r) {
            const CGroupEntry& a = groups.Groups().items[g].items[r];
            const CGroupEntry& b = copy.Groups().items[g].items[r];
            EXPECT_EQ(b.team, a.team);
            EXPECT_EQ(b.country, a.country);
            EXPECT_EQ(b.key, a.key);
            EXPECT_EQ(b.value, a.value);
        }

    Bytes damaged = data;
    damaged[0] = 3; // one group more than stored
    CMvReadBinaryFile bad;
    ASSERT_TRUE(bad.OpenMemory(damaged.data(), uint32_t(damaged.size())));
    EXPECT_FALSE(copy.Read(bad));
    EXPECT_EQ(bad.Tell(), 0u);
    EXPECT_EQ(copy.Groups().count, 2); // the groups read so far stay
}

TEST(Sections, IdByteTableRoundTripAndTruncation)
{
    CIdByteTable table;
    table.Set(7, 1);
    table.Set(7 + 375, 2);
    table.Set(374, 9);
    MemoryWriter w(8192);
    ASSERT_TRUE(WriteIdByteTable(w.file, table));
    const Bytes data = w.Written();
    ASSERT_EQ(data.size(), 375u * 4 + 5 * 3);

    CMvReadBinaryFile reader;
    ASSERT_TRUE(reader.OpenMemory(data.data(), uint32_t(data.size())));
    CIdByteTable copy;
    copy.Set(8, 1);
    ASSERT_TRUE(ReadIdByteTable(reader, copy));
    EXPECT_TRUE(copy.Get(7, 7 + 375));
    EXPECT_TRUE(copy.Get(374, 374));
    EXPECT_FALSE(copy.Get(8, 8)); // replaced by the stored (empty) bucket
    EXPECT_EQ(copy.Bucket(7).count, 2);

    CMvReadBinaryFile truncated;
    ASSERT_TRUE(truncated.OpenMemory(data.data(), uint32_t(data.size() - 1)));
    EXPECT_FALSE(ReadIdByteTable(truncated, copy));
    EXPECT_EQ(truncated.Tell(), 0u);
}

TEST(Sections, FreeBufferReleasesAndClearsThePointer)
{
    void* block = MemAllocFun(16);
    FreeBuffer(&block);
    EXPECT_EQ(block, nullptr);
    FreeBuffer(&block); // a null block is left alone
    FreeBuffer(nullptr);
    EXPECT_EQ(block, nullptr);
}
