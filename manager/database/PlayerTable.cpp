/*
 * Owns the players and finds them by id. The low byte of an id picks a bucket, and within a bucket
 * the slots ascend by id, which the binary searches depend on. Load fills the buckets from the
 * player archive and Add inserts or moves single players; both then refresh m_at, which maps an id
 * to its position in its bucket. The player history in gPlayerStatsStore is reset and opened along
 * with the table.
 */
#include "manager/database/PlayerTable.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "manager/database/Archive.h"
#include "manager/database/IdSearch.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerStatsStore.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/ScreenDepth.h"

CPlayerTable gPlayerTable;

namespace {

// A starting size, not a limit: Load adds slots one at a time to a bucket that needs more, and
// trims those left over.
constexpr int kPresizedSlots = 90;

uint32_t SlotId(const CPlayerSlot& slot)
{
    return slot.id;
}

int SearchBucket(const CLista<CPlayerSlot>& bucket, uint32_t id)
{
    return IdSearchPosition(bucket.items, bucket.count, id, SlotId);
}

// SetSize has already raised the count, so count - 1 - at is the number of slots from at on.
// Inserting at 1 into three slots moves two.
void InsertSlot(CLista<CPlayerSlot>& bucket, int at, uint32_t id, CPlayer* player)
{
    bucket.SetSize(bucket.count + 1);
    std::memmove(&bucket.items[at + 1], &bucket.items[at], sizeof(CPlayerSlot) * (bucket.count - 1 - at));
    bucket.items[at] = {id, player};
}

// Closes the gap before shrinking, while the last slot is still part of the list. The player
// himself is not deleted.
void RemoveSlot(CLista<CPlayerSlot>& bucket, int at)
{
    std::memmove(&bucket.items[at], &bucket.items[at + 1], sizeof(CPlayerSlot) * (bucket.count - 1 - at));
    bucket.SetSize(bucket.count - 1);
}

} // namespace

CPlayerTable::~CPlayerTable()
{
    Free();
}

void CPlayerTable::Free()
{
    for (auto& bucket : buckets) {
        for (int i = 0; i < bucket.count; ++i)
            delete bucket.items[i].player;
        bucket.RemoveAll();
    }
    m_at.clear();
    nextId = kFirstGeneratedPlayerId;
    // A detached table leaves the global history alone; otherwise the history goes together with
    // the players.
    if (!m_detached)
        gPlayerStatsStore.Reset();
}

// Exchanges the slot arrays without copying players. The index goes along, since its positions
// describe those arrays, while m_detached stays with each table.
void CPlayerTable::Swap(CPlayerTable& other)
{
    for (int b = 0; b < kBuckets; ++b) {
        std::swap(buckets[b].items, other.buckets[b].items);
        std::swap(buckets[b].count, other.buckets[b].count);
    }
    std::swap(nextId, other.nextId);
    m_at.swap(other.m_at);
}

// Added slots are marked unused with a null player. Shrinking deletes no player, so the slots cut
// off must not own one.
void CPlayerTable::ResizeBucket(int bucket, int n)
{
    CLista<CPlayerSlot>& list = buckets[bucket];
    const int old = list.count;
    list.SetSize(n);
    for (int i = old; i < n; ++i)
        list.items[i] = {kUnusedPlayerSlot, nullptr};
}

CLoadResult CPlayerTable::Load()
{
    Free();
    // Counts the filled slots of each bucket, since the bucket's own count includes presized,
    // unused ones during the load.
    int fill[kBuckets] = {};

    char archiveName[64];
    std::snprintf(archiveName, sizeof archiveName, kPlayerArchiveFormat, kDatabaseSet);
    const char* problem = nullptr;
    CLoadResult result;
    if (CQvxArchive* archive = OpenArchive(archiveName, &problem)) {
        for (int b = 0; b < kBuckets; ++b)
            ResizeBucket(b, kPresizedSlots);
        uint32_t skipped = 0;
        uint32_t firstSkipped = 0;
        // Each record is read into this spare player. An accepted one passes to its slot and a new
        // spare takes its place; the last spare is deleted after the loop.
        CPlayer* player = new CPlayer;
        for (int e = 0; e < archive->entries.count; ++e) {
            const CQvxEntry& entry = archive->entries.items[e];
            CMvReadBinaryFile reader;
            // Ids must strictly ascend within a bucket, though not across the archive. Ids 5 and
            // 261 share bucket 5, so a 5 or a second 261 coming after 261 is skipped.
            const int b = static_cast<int>(entry.id & 255);
            // Ids out of order would break every later search of the bucket.
            if (!reader.OpenMemory(entry.data, entry.size) || !player->Read(reader) ||
                (fill[b] > 0 && buckets[b].items[fill[b] - 1].id >= entry.id)) {
                if (skipped++ == 0)
                    firstSkipped = entry.id;
                continue;
            }
            if (fill[b] == buckets[b].count)
                ResizeBucket(b, fill[b] + 1);
            buckets[b].items[fill[b]++] = {entry.id, player};
            player = new CPlayer;
        }
        delete player;
        result = SkippedRecords(archiveName, skipped, firstSkipped);
    } else {
        result = CLoadResult::Failed(archiveName, problem);
    }
    // Drops the unused slots, so that searches, GetCount and the index see loaded players alone.
    // After a failed open the buckets are already empty.
    for (int b = 0; b < kBuckets; ++b)
        if (buckets[b].count > fill[b])
            buckets[b].SetSize(fill[b]);
    IndexAll();
    gPlayerStatsStore.Open();
    return result;
}

// Has to run again after an insertion or removal, because the slots behind the change shift. If
// 261 is the second slot of bucket 5, m_at[261] becomes 1; ids not yet entered read 0xFFFF.
void CPlayerTable::IndexBucket(int b)
{
    const CLista<CPlayerSlot>& bucket = buckets[b];
    for (int i = 0; i < bucket.count && i <= 0xFFFF; ++i) {
        const uint32_t id = bucket.items[i].id;
        if (id > kLargestIndexedId)
            continue;
        if (id >= m_at.size())
            m_at.resize(size_t(id) + 1, 0xFFFF);
        m_at[id] = static_cast<uint16_t>(i);
    }
}

void CPlayerTable::IndexAll()
{
    m_at.clear();
    for (int b = 0; b < kBuckets; ++b)
        IndexBucket(b);
}

// Searches the bucket directly without using m_at, and answers null for an id it does not hold.
CPlayer* CPlayerTable::SearchById(uint32_t id) const
{
    const CLista<CPlayerSlot>& bucket = buckets[id & 255];
    const int at = IdSearchIndex(bucket.items, bucket.count, id, SlotId);
    return at < 0 ? nullptr : bucket.items[at].player;
}

uint16_t CPlayerTable::GetTeamId(uint32_t id) const
{
    const CPlayer* player = FindById(id);
    return player ? player->teamId : 0;
}

uint32_t CPlayerTable::GetCount() const
{
    uint32_t n = 0;
    for (const auto& bucket : buckets)
        n += static_cast<uint32_t>(bucket.count);
    return n;
}

// The order is bucket by bucket, not by id: player 256 in bucket 0 comes before player 1.
void CPlayerTable::CollectAll(CLista<CPlayer*>& list) const
{
    list.SetSize(static_cast<int>(GetCount()));
    int n = 0;
    for (const auto& bucket : buckets)
        for (int i = 0; i < bucket.count; ++i)
            list.items[n++] = bucket.items[i].player;
}

// Keeps at most n uninjured players of the country, the highest attribute sums first. Each
// candidate goes in by binary search, so the list is sorted throughout.
void CPlayerTable::CollectBestOfCountry(uint8_t nationality, CLista<CPlayer*>& list, uint32_t n) const
{
    list.RemoveAll();
    for (const auto& bucket : buckets) {
        for (int i = 0; i < bucket.count; ++i) {
            CPlayer* player = bucket.items[i].player;
            if (!player || player->nationality != nationality || player->injury.weeksLeft != 0)
                continue;
            const uint32_t sum = player->SumFirstFourAttributes();
            // Descending by sum: a greater sum in the list moves the search past it.
            int low = 0, high = list.count - 1, middle = list.count / 2;
            while (low <= high) {
                const uint32_t here = list.items[middle]->SumFirstFourAttributes();
                if (here == sum)
                    break;
                if (here > sum)
                    low = middle + 1;
                else
                    high = middle - 1;
                // When the loop runs out, middle equals low, the insertion place. For 220 against
                // 300, 250, 200 it tries 250, then 200, and ends at 2. An equal sum stops early
                // and the new player goes in front of it.
                middle = (low + high + 1) / 2;
            }
            if (static_cast<uint32_t>(list.count) < n) {
                list.SetSize(list.count + 1);
                std::memmove(&list.items[middle + 1], &list.items[middle],
                             sizeof(CPlayer*) * (list.count - 1 - middle));
                list.items[middle] = player;
            } else if (middle < list.count) {
                // The list is full, so the shift overwrites its last player. A sum below all of
                // them gives middle equal to count and is left out, as is everyone when n is 0.
                std::memmove(&list.items[middle + 1], &list.items[middle],
                             sizeof(CPlayer*) * (list.count - 1 - middle));
                list.items[middle] = player;
            }
        }
    }
}

// Files a player under his id, or under a generated one if his id is 0 or belongs to a different
// player. Adding the same player again reuses his slot. The returned slot pointer lasts until the
// bucket next changes.
CPlayerSlot* CPlayerTable::Add(CPlayer* player)
{
    if (!player)
        return nullptr;
    uint32_t id = player->id;
    if (id == 0)
        id = nextId++;
    else if (id >= nextId)
        nextId = id + 1;

    CLista<CPlayerSlot>* bucket = &buckets[id & 255];
    int at = SearchBucket(*bucket, id);
    if (at < bucket->count && bucket->items[at].id == id && bucket->items[at].player != player) {
        id = nextId++;
        bucket = &buckets[id & 255];
        at = SearchBucket(*bucket, id);
    }
    if (id == player->id) {
        // The id has changed since the player was filed under recordId, so the slot found under
        // that old id is removed.
        if (player->recordId != id) {
            CLista<CPlayerSlot>& old = buckets[player->recordId & 255];
            const int oldAt = IdSearchIndex(old.items, old.count, player->recordId, SlotId);
            if (oldAt >= 0) {
                RemoveSlot(old, oldAt);
                IndexBucket(player->recordId & 255);
                // A removal in the same bucket can shift the insertion place. Going from 261 to
                // 517 in a bucket of 5 and 261, the place moves from 2 to 1.
                if (&old == bucket)
                    at = SearchBucket(*bucket, id);
            }
        }
    } else {
        player->id = id;
        player->recordId = static_cast<uint16_t>(id);
    }
    if (at >= bucket->count || bucket->items[at].id != id) {
        InsertSlot(*bucket, at, id, player);
        IndexBucket(static_cast<int>(id & 255));
    }
    bucket->items[at] = {id, player};
    return &bucket->items[at];
}

// Null means that there is no photo: generated ids have none, and for others the file may be
// missing. The caller owns the surface, which is created at the screen's depth.
CPxlSurface* LoadPlayerPhoto(uint32_t id)
{
    if (id >= kFirstGeneratedPlayerId)
        return nullptr;
    char fileId[16];
    char fileName[64];
    std::snprintf(fileName, sizeof fileName, "dbdat\\minifoto\\%s.bmp", FormatPlayerFileId(id, fileId));
    if (!CMvFile::ExisteFichero(fileName))
        return nullptr;
    CPxlSurface* photo = new (std::nothrow) CPxlSurface();
    if (!photo)
        throw CPxlException("", kPxlErrorOutOfMemory);
    photo->Create(fileName, 0, 0xFFFFFFFF, PxlGetDepth());
    return photo;
}
