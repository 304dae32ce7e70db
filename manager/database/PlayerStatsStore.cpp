/*
 * Gathers match history by player id in one sorted array of slots. After a match,
 * CPlayer::RecordMatchSummary fills a summary and hands it to the store, which finds or inserts
 * the player's entry and keeps it there; CloseStint later condenses the held summaries into three
 * lines and drops them. The CPlayer methods forward to the one global store with the player's id.
 * Pointers and references to entries or their lists point into the array, so an insertion,
 * Reserve, Reset or SwapEntries can leave them stale.
 */
#include "manager/database/PlayerStatsStore.h"

#include <cstring>
#include <initializer_list>
#include <new>
#include <utility>

#include "manager/database/GameConfig.h"
#include "manager/database/IdSearch.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "platform/FileSystem.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/Memory.h"
#include "pxlkit/core/PxlException.h"

CPlayerStatsStore gPlayerStatsStore;

namespace {

constexpr const char* kSummaryFileName = "save\\actual\\estpart.dat";
constexpr const char* kLineFileName = "save\\actual\\esttemp.dat";

// The list ends up empty, so a second call deletes nothing, and null items do no harm.
template <class T>
void DeleteAll(CLista<T*>& list)
{
    for (int i = 0; i < list.count; ++i)
        delete list.items[i];
    list.RemoveAll();
}

// Never answers null: a failed allocation becomes a CPxlException, so callers use the line
// unchecked.
CPlayerStatLine* NewLine()
{
    CPlayerStatLine* line = new (std::nothrow) CPlayerStatLine;
    if (!line)
        throw CPxlException("", kPxlErrorOutOfMemory);
    return line;
}

// Appends an owned line; the line is deleted when the list cannot grow.
void AppendLine(CLista<CPlayerStatLine*>& list, CPlayerStatLine* line)
{
    try {
        list.Add(line);
    } catch (...) {
        delete line;
        throw;
    }
}

} // namespace

// Ends the current stint's part of an entry and leaves the lines of closed stints alone, which
// CloseStint relies on.
void CPlayerStatsEntry::FreeSummaries()
{
    DeleteAll(summaries);
    spareA.RemoveAll();
}

void CPlayerStatsEntry::Free()
{
    FreeSummaries();
    spareB.RemoveAll();
    DeleteAll(totalLines);
    DeleteAll(leagueLines);
    DeleteAll(otherLines);
}

// Searches up to capacity, not count: unused slots hold the highest id, so the whole array stays
// sorted. With ids 10, 20, 30 and unused slots after them, 25 answers -1 and sets at to 2, where
// FindOrInsert then builds the entry.
int CPlayerStatsStore::Lookup(uint32_t playerId, int* at) const
{
    const int mid = IdSearchPosition(entries, capacity, playerId, [](const CPlayerStatsEntry& e) { return e.playerId; });
    if (at)
        *at = mid;
    // The bound is tested first, since the position can lie past the last slot, and an unused slot
    // must not pass for a match when 0xFFFFFFFF is looked up.
    if (mid < static_cast<int>(count) && entries[mid].playerId == playerId)
        return mid;
    return -1;
}

CPlayerStatsEntry* CPlayerStatsStore::FindEntry(uint32_t playerId) const
{
    const int slot = Lookup(playerId);
    return slot < 0 ? nullptr : &entries[slot];
}

CPlayerStatsEntry& CPlayerStatsStore::FindOrInsert(uint32_t playerId)
{
    int at = 0;
    const int slot = Lookup(playerId, &at);
    if (slot >= 0)
        return entries[slot];
    // Growing comes before the shift, which needs a free slot at count. A store full at 9000 goes
    // to 9100 slots; one without slots starts with 100.
    if (static_cast<int64_t>(count) >= capacity)
        Reserve(static_cast<int32_t>(count) + kStatsStoreGrowth);
    // The slot at count is unused, its lists empty: the block move overwrites
    // nothing that owns memory, and the slot moved from is built afresh.
    if (static_cast<uint32_t>(at) < count)
        std::memmove(static_cast<void*>(&entries[at + 1]), static_cast<const void*>(&entries[at]),
                     sizeof(CPlayerStatsEntry) * (count - static_cast<uint32_t>(at)));
    CPlayerStatsEntry* entry = new (&entries[at]) CPlayerStatsEntry;
    entry->playerId = playerId;
    ++count;
    return *entry;
}

// Sets the number of slots exactly, shrinking as well as growing. From 9000 slots with 250 in use,
// Reserve(100) destroys the upper slots with the lists they own and leaves a count of 100. A
// negative n counts as 0.
void CPlayerStatsStore::Reserve(int32_t n)
{
    if (n < 0)
        n = 0;
    while (capacity > n)
        entries[--capacity].~CPlayerStatsEntry();
    if (count > static_cast<uint32_t>(capacity))
        count = static_cast<uint32_t>(capacity);
    void* block = entries;
    // Worked out in 64 bits so that a large n cannot wrap before the check; the size passed on is
    // a signed 32-bit number.
    const int64_t bytes = static_cast<int64_t>(n) * static_cast<int64_t>(sizeof(CPlayerStatsEntry));
    if (bytes > 0x7FFFFFFF)
        throw CPxlException("ResizeMemFun", kPxlErrorOutOfMemory);
    ResizeMemFun(block, static_cast<int32_t>(bytes));
    entries = static_cast<CPlayerStatsEntry*>(block);
    // The added part of the block is raw memory. Constructing its slots gives them id 0xFFFFFFFF
    // and empty lists, which the search and the next insertion count on.
    for (int32_t i = capacity; i < n; ++i)
        new (&entries[i]) CPlayerStatsEntry;
    capacity = n;
}

void CPlayerStatsStore::FreeEntries()
{
    while (capacity > 0)
        entries[--capacity].~CPlayerStatsEntry();
    MemFreeFun(entries);
    entries = nullptr;
    count = 0;
}

void CPlayerStatsStore::FreeReaders()
{
    // Walks over the addresses of the two members, so that the members themselves become null and
    // a second call does nothing.
    for (CMvReadBinaryFile** reader : {&summaryFile, &lineFile}) {
        if (*reader)
            (*reader)->Close();
        delete *reader;
        *reader = nullptr;
    }
}

CPlayerStatsStore::~CPlayerStatsStore()
{
    FreeEntries();
    FreeReaders();
}

// The readers are closed before the files they may hold open are deleted.
void CPlayerStatsStore::Reset()
{
    FreeEntries();
    FreeReaders();
    plat::DeleteFile(kSummaryFileName);
    plat::DeleteFile(kLineFileName);
}

bool CPlayerStatsStore::Open()
{
    Reset();
    summaryFile = new (std::nothrow) CMvReadBinaryFile;
    lineFile = new (std::nothrow) CMvReadBinaryFile;
    if (!summaryFile || !lineFile)
        throw CPxlException("", kPxlErrorOutOfMemory);
    // With the option off the readers exist but no slots do, so lookups find nothing.
    if (!optPlayerHistory)
        return false;
    Reserve(kStatsStoreSlots);
    return false;
}

CPlayerStatsEntry& CPlayerStatsStore::AppendEntry(uint32_t playerId)
{
    if (static_cast<int64_t>(count) >= capacity)
        Reserve(static_cast<int32_t>(count) + kStatsStoreGrowth);
    CPlayerStatsEntry* entry = new (&entries[count]) CPlayerStatsEntry;
    entry->playerId = playerId;
    ++count;
    return *entry;
}

void CPlayerStatsStore::SwapEntries(CPlayerStatsStore& other)
{
    std::swap(entries, other.entries);
    std::swap(capacity, other.capacity);
    std::swap(count, other.count);
}

bool CPlayerStatsStore::IsSummaryFileOpen() const
{
    return summaryFile && summaryFile->start != nullptr;
}

void CPlayerStatsStore::RestoreReaders(bool readers, bool summaryOpen)
{
    FreeReaders();
    if (!readers)
        return;
    summaryFile = new (std::nothrow) CMvReadBinaryFile;
    lineFile = new (std::nothrow) CMvReadBinaryFile;
    if (!summaryFile || !lineFile)
        throw CPxlException("", kPxlErrorOutOfMemory);
    if (summaryOpen)
        summaryFile->OpenEx(kSummaryFileName, kMvDefaultRead);
}

bool CPlayerStatsStore::HasStats(uint32_t playerId) const
{
    const CPlayerStatsEntry* e = FindEntry(playerId);
    return e && (e->summaries.count > 0 || e->totalLines.count > 0);
}

CLista<CPlayerMatchSummary*>* CPlayerStatsStore::GetMatchSummaries(uint32_t playerId) const
{
    CPlayerStatsEntry* e = FindEntry(playerId);
    return e ? &e->summaries : nullptr;
}

CLista<CPlayerStatLine*>* CPlayerStatsStore::GetTotalLines(uint32_t playerId) const
{
    CPlayerStatsEntry* e = FindEntry(playerId);
    return e ? &e->totalLines : nullptr;
}

CLista<CPlayerStatLine*>* CPlayerStatsStore::GetLeagueLines(uint32_t playerId) const
{
    CPlayerStatsEntry* e = FindEntry(playerId);
    return e ? &e->leagueLines : nullptr;
}

CLista<CPlayerStatLine*>* CPlayerStatsStore::GetOtherLines(uint32_t playerId) const
{
    CPlayerStatsEntry* e = FindEntry(playerId);
    return e ? &e->otherLines : nullptr;
}

// Deletes the summary if either the insertion or the Add throws, so a caller must not delete it
// after an exception.
void CPlayerStatsStore::AddMatchSummary(uint32_t playerId, CPlayerMatchSummary* summary)
{
    try {
        FindOrInsert(playerId).summaries.Add(summary);
    } catch (...) {
        delete summary;
        throw;
    }
}

void CPlayerStatsStore::CloseStint(const CPlayer* player)
{
    CPlayerStatsEntry& e = FindOrInsert(player->id);
    const uint16_t team = player->teamId;

    CPlayerStatLine* league = NewLine();
    league->BuildFromSummaries(e.summaries, team, 0);
    AppendLine(e.leagueLines, league);

    CPlayerStatLine* other = NewLine();
    other->BuildFromSummaries(e.summaries, team, 1);
    AppendLine(e.otherLines, other);

    // The total is the league line plus the other one. Both are still valid here, as the lists
    // hold the same pointers.
    CPlayerStatLine* total = NewLine();
    *total = *league;
    total->Add(*other);
    AppendLine(e.totalLines, total);

    // Comes last because both builds above read the summaries.
    e.FreeSummaries();
}

// Writes no match data; it settles whether the summary file stays. An old size or an append
// position above 0 keeps it and reopens an existing reader; otherwise the file is deleted.
void CPlayerStatsStore::FlushWeekly()
{
    uint32_t oldSize = 0;
    if (summaryFile) {
        oldSize = summaryFile->size;
        summaryFile->Close();
    }
    CMvWriteBinaryFile writer;
    if (!writer.OpenEx(kSummaryFileName, kMvAppend)) {
        plat::DeleteFile(kSummaryFileName);
        return;
    }
    // The summaries stay in memory, where every reader of a per-match list
    // finds them; nothing of an entry goes to the file.
    const bool keep = oldSize > 0 || writer.Tell() > 0;
    writer.Close();
    if (keep && summaryFile)
        summaryFile->OpenEx(kSummaryFileName, kMvDefaultRead);
    else if (!keep)
        plat::DeleteFile(kSummaryFileName);
}

bool CPlayer::HasMatchStats() const
{
    return gPlayerStatsStore.HasStats(id);
}

CLista<CPlayerMatchSummary*>* CPlayer::GetMatchStatsList() const
{
    return gPlayerStatsStore.GetMatchSummaries(id);
}

// The letters do not follow the order of the entry's fields: B gives the total lines, C the other
// ones and D the league ones.
CLista<CPlayerStatLine*>* CPlayer::GetStatsListB() const
{
    return gPlayerStatsStore.GetTotalLines(id);
}

CLista<CPlayerStatLine*>* CPlayer::GetStatsListC() const
{
    return gPlayerStatsStore.GetOtherLines(id);
}

CLista<CPlayerStatLine*>* CPlayer::GetStatsListD() const
{
    return gPlayerStatsStore.GetLeagueLines(id);
}

// Closes the current stint; single matches come in through AddMatchSummary.
void CPlayer::AddMatchStats()
{
    gPlayerStatsStore.CloseStint(this);
}

void CPlayer::AddMatchSummary(CPlayerMatchSummary* summary)
{
    gPlayerStatsStore.AddMatchSummary(id, summary);
}

void CPlayer::RecordMatchSummary(const CTeam& team, const CPlayerMatchStats* entry, int standing)
{
    if (!entry || !optPlayerHistory || !team.inLeague)
        return;
    CPlayerMatchSummary* summary = new (std::nothrow) CPlayerMatchSummary;
    if (!summary)
        throw CPxlException("", kPxlErrorOutOfMemory);
    try {
        summary->Clear();
        summary->Fill(*this, *entry, standing);
    } catch (...) {
        delete summary;
        throw;
    }
    // Stays outside the try: AddMatchSummary deletes the summary on failure itself, and the catch
    // above would delete it a second time.
    AddMatchSummary(summary);
}
