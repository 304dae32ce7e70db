/*
 * Owns the list of competitions and passes every game-wide step on to them in list order:
 * starting, swapping in, preparing and playing a day, and changing season. Competitions are
 * addressed by position or by id, and ids are resolved through a cached table that is rebuilt when
 * the list changes. The started flags and the exchange tokens run parallel to the list, so a
 * position means the same competition in all three. While a day or season step runs, two globals
 * name the competition being worked on.
 */
#include "manager/competitions/engine/CompetitionRegistry.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "pxlkit/core/PxlException.h"

namespace {
CCompetitionRegistry gTheRegistry;
uint32_t gCurrentIdHolder = kNoCompetition;
// A wildcard when it stands in a pattern, but also a value that records themselves can carry.
constexpr uint16_t kAny = 65535;
constexpr uint16_t kSpain = 22;
// Ids below this are found through the registry's table; the game's are far below.
constexpr uint32_t kIndexedIds = 65536;
} // namespace

CCompetitionRegistry* gRegistry = &gTheRegistry;
// Set by RunDay and ChangeSeason while they call a competition, and null again once they finish.
CCompetition* gCurrentCompetition = nullptr;
uint32_t* gCurrentCompetitionId = &gCurrentIdHolder;

// The key is an id when it reaches kFirstCompetitionId and a list position below that. Ids are
// stored without checking that they are registered; a bad position is stored as one of two marker
// values instead of failing.
uint32_t* SetCurrentCompetitionId(uint32_t* holder, int key)
{
    const int count = gRegistry ? gRegistry->Count() : 0;
    // The comparison is signed on purpose: as an unsigned number, -1 would be huge and pass for an
    // id.
    if (key >= static_cast<int>(kFirstCompetitionId))
        *holder = static_cast<uint32_t>(key);
    else if (key < 0)
        *holder = kNegativeCompetitionIndex;
    else if (key >= count)
        *holder = kCompetitionIndexTooHigh;
    else
        *holder = gRegistry->items.items[key]->id;
    return holder;
}

// A key below the item count is a position; only one from kFirstCompetitionId upwards is looked up
// as an id. Keys between the two give null.
CCompetition* CCompetitionRegistry::GetAt(uint32_t key) const
{
    if (key < static_cast<uint32_t>(items.count))
        return items.items[key];
    if (key < kFirstCompetitionId)
        return nullptr;
    const int index = IndexOfId(key);
    return index < 0 ? nullptr : items.items[index];
}

// Builds a table from id to position, with -1 for ids not held. If 1001 comes first and 1000
// second, the table grows to 1002 slots, slot 1001 holds 0 and slot 1000 holds 1.
void CCompetitionRegistry::IndexIds() const
{
    m_placeById.clear();
    for (int i = 0; i < items.count; ++i) {
        const uint32_t id = items.items[i]->id;
        // Skipping large ids caps the table at 65536 slots; LookUpId finds them by walking the
        // list.
        if (id >= kIndexedIds)
            continue;
        if (m_placeById.size() <= id)
            m_placeById.resize(size_t(id) + 1, -1);
        if (m_placeById[id] < 0)
            m_placeById[id] = i; // the first of two equal ids answers, as the walk does
    }
    // The array address and count are remembered so that LookUpId can tell whether the list has
    // since been moved or resized.
    m_indexedItems = items.items;
    m_indexedCount = items.count;
}

int CCompetitionRegistry::LookUpId(uint32_t id) const
{
    if (id < kIndexedIds) {
        if (m_indexedItems != items.items || m_indexedCount != items.count)
            IndexIds();
        const int place = id < m_placeById.size() ? m_placeById[id] : -1;
        if (place < 0)
            return -1;
        // The hit is checked against the item itself, because an item can be replaced without
        // changing the array address or count.
        if (place < items.count && items.items[place]->id == id)
            return place;
        // The place no longer holds the id: the list changed in place.
        IndexIds();
    }
    // Reached by ids too large for the table, and by a call that has just found its place
    // outdated.
    for (int i = 0; i < items.count; ++i)
        if (items.items[i]->id == id)
            return i;
    return -1;
}

bool CCompetitionRegistry::IsStarted(uint32_t key) const
{
    int index = static_cast<int>(key);
    if (key >= kFirstCompetitionId)
        index = IndexOfId(key);
    // The flags are sized by StartAll and SwapInAll, so a competition added later lies beyond them
    // and counts as not started.
    if (index < 0 || index >= started.count)
        return false;
    return started.items[index] != 0;
}

bool CCompetitionRegistry::IsValidGroup(const uint32_t& id, int group) const
{
    const int index = IndexOfId(id);
    if (index < 0 || group < 0)
        return false;
    return group < items.items[index]->GetGroupCount();
}

// Levels 0 and 1 qualify at once. At level 2, a league of country 30 qualifies by its country,
// while a league of country 22 (kSpain) fails all the tests and answers false.
bool CCompetitionRegistry::HasSeasonAwards(const uint32_t& id, int group) const
{
    if (!IsValidGroup(id, group))
        return false;
    const CCompetitionTypeRecord* r = items.items[IndexOfId(id)]->GetTypeRecord();
    if (r->level == 0 || r->level == 1)
        return true;
    if (r->country != 0 && r->country != kAny && r->country != kSpain)
        return true;
    return r->isLeague == 0;
}

// Flags and scope match when the record has at least the pattern's bits: a value of 10 satisfies
// pattern 8, but 8 does not satisfy 10. A wildcard asks for any nonzero value. Level is not
// compared.
bool MatchesPattern(const CCompetitionTypeRecord& r, const CCompetitionTypeRecord& p)
{
    const auto bitsMatch = [](uint16_t value, uint16_t pattern) {
        return pattern == kAny ? value > 0 : (value & pattern) == pattern;
    };
    if (!bitsMatch(r.flags, p.flags) || !bitsMatch(r.scope, p.scope))
        return false;
    // Country is compared as a whole number, not by bits, so a record holding 65535 does not match
    // a pattern for 22.
    if (p.country < kAny ? r.country != p.country : r.country == 0)
        return false;
    return r.isLeague == p.isLeague && r.isCup == p.isCup;
}

// Replaces the list's contents with the matching ids, lowest level first, and returns how many
// there are.
int CCompetitionRegistry::SelectByType(CLista<uint32_t>& list, const CCompetitionTypeRecord* pattern) const
{
    list.RemoveAll();
    for (int i = 0; i < items.count; ++i)
        if (MatchesPattern(*items.items[i]->GetTypeRecord(), *pattern))
            list.Add(items.items[i]->id);
    SortByLevel(list, true);
    return list.count;
}

void CCompetitionRegistry::SortByLevel(CLista<uint32_t>& list, bool ascending) const
{
    if (!ascending)
        return; // the game only ever asks for the ascending order
    const auto levelOf = [this](uint32_t id) -> uint8_t {
        const CCompetition* c = Find(id);
        // An id that is not registered gets level 0 and is treated like an unranked one.
        return c ? c->GetTypeRecord()->level : 0;
    };
    // Each id's level is looked up once; the levels move with their ids.
    std::vector<uint8_t> levels(size_t(list.count));
    for (int j = 0; j < list.count; ++j)
        levels[size_t(j)] = levelOf(list.items[j]);
    // A pass that moves nothing leaves the rest of the passes nothing to move.
    for (int pass = 0; pass < list.count; ++pass) {
        bool moved = false;
        for (int j = list.count - 1; j >= 1; --j) {
            const uint8_t lower = levels[size_t(j)];
            // Strictly smaller keeps equal levels in their existing order. Level 0 never moves
            // forward and nothing passes it: 3, 1, 2 becomes 1, 2, 3, but 2, 0, 1 stays as it is.
            if (lower != 0 && lower < levels[size_t(j) - 1]) {
                std::swap(list.items[j], list.items[j - 1]);
                std::swap(levels[size_t(j)], levels[size_t(j) - 1]);
                moved = true;
            }
        }
        if (!moved)
            break;
    }
}

// The registry takes ownership; DestroyAll deletes the object.
void CCompetitionRegistry::Adopt(CCompetition* competition)
{
    if (competition)
        items.Add(competition);
    // No list has a count of -1, so the next lookup by id must rebuild the table, even if the
    // array address is unchanged.
    m_indexedCount = -1;
}

bool CCompetitionRegistry::AddById(const uint32_t& id)
{
    CCompetition* competition = CreateCompetition(id);
    if (!competition)
        return false;
    // An object filed under another id could not be found by the one requested, so it is deleted,
    // not added.
    if (competition->id != id) {
        delete competition;
        return false;
    }
    items.Add(competition);
    m_indexedCount = -1;
    return true;
}

// Every pointer obtained from the registry dangles after this.
bool CCompetitionRegistry::DestroyAll()
{
    for (int i = 0; i < items.count; ++i)
        delete items.items[i];
    items.RemoveAll();
    started.RemoveAll();
    m_indexedCount = -1;
    return true;
}

// Competitions that refuse are tried again, since one may need another that stands later in the
// list. Three that depend on each other in reverse order start one per pass, so as many passes as
// items are enough.
bool CCompetitionRegistry::StartAll()
{
    started.SetSize(items.count);
    for (int pass = 0; pass < items.count; ++pass) {
        for (int i = 0; i < items.count; ++i) {
            if (started.items[i] != 0)
                continue;
            // The flag is raised before the call, so IsStarted answers true for this competition
            // while its own Start runs; the result then replaces it.
            started.items[i] = 1;
            started.items[i] = items.items[i]->Start() ? 1 : 0;
        }
    }
    for (int i = 0; i < items.count; ++i) {
        if (started.items[i] != 0)
            continue;
        const char* name = items.items[i]->GetNameText();
        char text[512];
        std::snprintf(text, sizeof(text), "The competition '%s' has not started correctly.", name ? name : "");
        throw CPxlException(text, 0);
    }
    return true;
}

// Makes a single pass without retries and returns true in any case. A failure shows only in the
// started flag, which IsStarted reads.
bool CCompetitionRegistry::SwapInAll()
{
    started.SetSize(items.count);
    for (int i = 0; i < items.count; ++i) {
        started.items[i] = 1;
        started.items[i] = items.items[i]->SwapIn() ? 1 : 0;
    }
    return true;
}

bool CCompetitionRegistry::IsTeamBusy(const CGameDate* date, uint16_t team) const
{
    for (int i = 0; i < items.count; ++i)
        if (items.items[i]->PlaysOnDate(date, team))
            return true;
    return false;
}

CCompetition* CCompetitionRegistry::TeamMatchOn(const CGameDate& day, uint16_t team, CMatchRecord*& match,
                                                std::string& round) const
{
    // Both outputs are cleared first, so a null answer leaves no match and an empty round.
    // Otherwise the first competition in list order that has a match supplies them.
    match = nullptr;
    round.clear();
    for (int i = 0; i < items.count; ++i) {
        CCompetition* c = items.items[i];
        char text[100] = "";
        CMatchRecord* found = nullptr;
        if (c && c->FindTeamMatch(&found, &day, team, text, sizeof text)) {
            match = found;
            // Ends the text inside the buffer before it is read as a string, whatever was written
            // there.
            text[sizeof text - 1] = '\0';
            round = text;
            return c;
        }
    }
    return nullptr;
}

int CCompetitionRegistry::CountPlayed(uint16_t team) const
{
    int played = 0;
    for (int i = 0; i < items.count; ++i)
        if (CCompetition* c = items.items[i])
            played += c->GetPlayed(team) + c->GetSeasonEndPlayed(team);
    return played;
}

CGameDate CCompetitionRegistry::GetEarliestStartDate() const
{
    if (items.count == 0)
        return CGameDate();
    CGameDate best = items.items[0]->GetFirstDate();
    for (int i = 1; i < items.count; ++i) {
        const CGameDate d = items.items[i]->GetFirstDate();
        if (d < best)
            best = d;
    }
    return best;
}

// Agrees with testing the date against GetEarliestStartDate, including the default date for an
// empty registry, but stops at the first competition that has begun.
bool CCompetitionRegistry::AnyStartedBy(const CGameDate& date) const
{
    if (items.count == 0)
        return !(date < CGameDate());
    for (int i = 0; i < items.count; ++i)
        if (!(date < items.items[i]->GetFirstDate()))
            return true;
    return false;
}

CGameDate CCompetitionRegistry::GetLatestEndDate() const
{
    if (items.count == 0)
        return CGameDate();
    CGameDate best = items.items[0]->GetLastDate();
    for (int i = 1; i < items.count; ++i) {
        const CGameDate d = items.items[i]->GetLastDate();
        if (best < d)
            best = d;
    }
    return best;
}

// Shared body of PrepareDay and PlayDay. It reports whether at least one competition had something
// to do.
bool CCompetitionRegistry::RunDay(const CGameDate* date, bool prepare)
{
    SetCurrentCompetitionId(gCurrentCompetitionId, 0);
    bool any = false;
    for (int i = 0; i < items.count; ++i) {
        CCompetition* competition = items.items[i];
        gCurrentCompetition = competition;
        SetCurrentCompetitionId(gCurrentCompetitionId, i);
        // The call is made before the results are combined; written inside the || it would be
        // skipped for all competitions after the first true.
        const bool had = prepare ? competition->PrepareDay(date) : competition->PlayDayMatches(date);
        any = any || had;
    }
    gCurrentCompetition = nullptr;
    // Position 0 selects the first competition's id, or the too-high marker when the list is
    // empty.
    SetCurrentCompetitionId(gCurrentCompetitionId, 0);
    return any;
}

bool CCompetitionRegistry::PrepareDay(const CGameDate* date) { return RunDay(date, true); }
bool CCompetitionRegistry::PlayDay(const CGameDate* date) { return RunDay(date, false); }

// An empty registry counts as ended.
bool CCompetitionRegistry::AllEnded(const CGameDate* date) const
{
    for (int i = 0; i < items.count; ++i)
        if (!items.items[i]->IsAfterEnd(date))
            return false;
    return true;
}

// Moves participants in two rounds, then sets the new season's offset, then redates. Every
// competition finishes collecting before any is called to apply, so the second round does not
// disturb what the first gathers.
void CCompetitionRegistry::ChangeSeason(int season, int offsetDays, const CGameDate& firstDay)
{
    refusedExchanges.RemoveAll();
    std::vector<void*>& tokens = m_exchangeTokens;
    // One slot per position, handed to the same competition in both rounds, so the list must not
    // change until the tokens are cleared.
    tokens.assign(static_cast<size_t>(items.count), nullptr);
    const auto exchange = [&](bool collect) {
        for (int i = 0; i < items.count; ++i) {
            CCompetition* competition = items.items[i];
            gCurrentCompetition = competition;
            SetCurrentCompetitionId(gCurrentCompetitionId, i);
            const bool done = competition->ExchangeParticipants(0, collect, &tokens[static_cast<size_t>(i)]);
            // Only a refusal in the second round is recorded.
            if (!collect && !done)
                refusedExchanges.Add(competition->id);
        }
    };
    exchange(true);
    // The optional callback runs while the tokens are filled in, which is when ExchangeToken can
    // reach them.
    if (betweenExchangePhases)
        betweenExchangePhases();
    exchange(false);
    tokens.clear();
    // Must precede the loop below, so that RedateSeason runs with the new offset in place.
    SetSeasonOffset(season, offsetDays, firstDay);
    for (int i = 0; i < items.count; ++i) {
        gCurrentCompetition = items.items[i];
        SetCurrentCompetitionId(gCurrentCompetitionId, i);
        items.items[i]->RedateSeason();
    }
    gCurrentCompetition = nullptr;
    SetCurrentCompetitionId(gCurrentCompetitionId, 0);
}

// Answers null for an unknown id and, because the token list is then empty, outside a season's
// exchange. The pointer must not be kept beyond it.
void** CCompetitionRegistry::ExchangeToken(uint32_t id)
{
    const int index = IndexOfId(id);
    return index >= 0 && static_cast<size_t>(index) < m_exchangeTokens.size() ? &m_exchangeTokens[size_t(index)]
                                                                            : nullptr;
}
