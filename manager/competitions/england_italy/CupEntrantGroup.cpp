/*
 * Fills, searches, saves and reloads one entrant group, keeping the count, the club list and the
 * key list at one length, so that entry i of both lists belongs to the same club.
 */
#include "manager/competitions/england_italy/CupEntrantGroup.h"

#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/database/Format.h"

namespace {
constexpr uint32_t kKeyRange = 10001;
constexpr uint16_t kRepeatedKey = 10002;
} // namespace

bool CCupEntrantGroup::Fill(std::span<const uint16_t> ids)
{
    count = uint16_t(ids.size());
    teams.SetSize(count);
    drawKeys.SetSize(count);
    for (int i = 0; i < count; ++i) {
        teams.items[i] = ids[size_t(i)];
        uint16_t key = uint16_t(RandomBelow(kKeyRange));
        for (int k = 0; k < i; ++k)
            if (drawKeys.items[k] == key) {
                // 10002 lies above the drawn range of 0 to 10000, so it never matches a later
                // draw; several repeated keys can share it.
                key = kRepeatedKey;
                break;
            }
        drawKeys.items[i] = key;
    }
    return true;
}

void CCupEntrantGroup::Clear()
{
    count = 0;
    drawKeys.RemoveAll();
    teams.RemoveAll();
}

bool CCupEntrantGroup::Contains(uint16_t team) const { return ContainsId(teams, team); }

bool CCupEntrantGroup::Write(CMvWriteBinaryFile& file) const
{
    CSectionWriter out(&file, nullptr);
    if (count != teams.count || count != drawKeys.count)
        out.Nested(false);
    out.U16(count);
    out.Values(teams);
    out.Values(drawKeys);
    return out.Finish();
}

bool CCupEntrantGroup::Read(CSectionReader& in)
{
    uint16_t n = 0;
    // Tested before any list is resized: a count of 24 needs 48 two-byte values still to come, and
    // a failure here leaves the group as it was.
    if (!in.U16(n) || !in.Fits(uint64_t(n) * 2, 2))
        return false;
    count = n;
    teams.SetSize(n);
    drawKeys.SetSize(n);
    for (int i = 0; i < n; ++i)
        in.U16(teams.items[i]);
    for (int i = 0; i < n; ++i)
        in.U16(drawKeys.items[i]);
    return in.Ok();
}
