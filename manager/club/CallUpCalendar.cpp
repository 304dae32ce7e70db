/*
 * Keeps the linked list of national-team call-up dates and hands call-ups to players as those
 * dates come round. Read fills the list from a binary file, while AddGroupName, AppendDate and
 * AppendCountry fill one in pieces that Swap can then exchange with another calendar. CheckDay
 * advances current through the list and lets CallUpPlayers work on the new date; when no date is
 * left, Wrap carries the whole list four years on. Because current points into the list that first
 * heads, the two have to be replaced or cleared together.
 */
#include "manager/club/CallUpCalendar.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/RecordReader.h"
#include "manager/database/Team.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/PxlException.h"

CCallUpCalendar gCallUpCalendar;

namespace {

CGameDate ReadDate(CRecordReader& r)
{
    const uint8_t day = r.U8();
    const uint8_t month = r.U8();
    const uint16_t year = r.U16();
    return CGameDate(day, month, static_cast<int16_t>(year));
}

// Moves a date four years on to the same weekday, at most three days away.
void MoveFourYears(CGameDate& date)
{
    const int before = date.GetWeekday();
    date.AddYears(4);
    // Four years with one leap day are 1461 days, or 208 weeks and 5 days, so the weekday runs 5
    // ahead. A date on weekday 1 lands on 6: d is -5, adding 7 makes it 2, and two days more reach
    // weekday 1 again.
    int d = before - date.GetWeekday();
    if (d > 3)
        d -= 7;
    if (d < -3)
        d += 7;
    date.AddDays(d);
}

// Each country of a date may trade places with one country of the same group
// on the next date, one draw per same-group pair until a draw of 50 or more.
void ExchangeCountries(CCallUpDate& a, CCallUpDate& b)
{
    for (CCallUpCountry* x = a.firstCountry; x; x = x->next)
        for (CCallUpCountry* y = b.firstCountry; y; y = y->next) {
            if (y->group != x->group)
                continue;
            // A trade ends the search for this x, so it starts at most one trade per call; a later
            // x may still trade with the same y.
            if (RandomBelow(100) >= 50) {
                const uint8_t country = x->country;
                x->country = y->country;
                y->country = country;
                break;
            }
        }
}

} // namespace

uint32_t CTeam::CountPlayersWithCallUp() const
{
    uint32_t n = 0;
    for (int i = 0; i < squad.count; ++i)
        if (squad.items[i] && squad.items[i]->callUp)
            ++n;
    return n;
}

void CCallUpCalendar::Free()
{
    for (int i = 0; i < groupNames.count; ++i)
        delete[] groupNames.items[i];
    groupNames.RemoveAll();
    while (first) {
        CCallUpDate* record = first;
        // The head moves on before the record is deleted, because the link is gone with it.
        first = record->next;
        while (record->firstCountry) {
            CCallUpCountry* c = record->firstCountry;
            record->firstCountry = c->next;
            delete c;
        }
        delete record;
    }
    groupCount = 0;
    dateCount = 0;
    current = nullptr;
}

CLoadResult CCallUpCalendar::Load()
{
    char fileName[32];
    std::snprintf(fileName, sizeof fileName, kCallUpCalendarFormat, kCallUpCalendarSet);
    CMvReadBinaryFile file;
    if (!file.OpenEx(fileName, kMvDefaultRead))
        return CLoadResult::Failed(fileName, WhyNotOpened(fileName));
    if (!Read(file))
        return CLoadResult::Failed(fileName, "the calendar runs past the end of the file");
    return CLoadResult();
}

bool CCallUpCalendar::Read(CMvReadBinaryFile& file)
{
    // The old calendar goes only once a file is open, which is why a failed open in Load changes
    // nothing while a short file leaves the calendar empty.
    Free();
    CRecordReader r(file);
    const uint8_t names = r.U8();
    for (uint32_t i = 0; i < names && r.Good(); ++i) {
        const uint8_t length = r.U8();
        // The text is copied straight from the file's cursor, so its bytes must be there first,
        // and the cursor is moved by hand afterwards.
        if (!r.Need(length))
            break;
        char* text = new (std::nothrow) char[length + 1u];
        if (!text)
            throw CPxlException("", kPxlErrorOutOfMemory);
        std::memcpy(text, file.cursor, length);
        text[length] = 0;
        file.cursor += length;
        // Until Add succeeds the list does not own the text, so a throw has to release it here.
        try {
            groupNames.Add(text);
        } catch (...) {
            delete[] text;
            throw;
        }
        ++groupCount;
    }

    const uint16_t dates = r.U16();
    CCallUpDate* last = nullptr;
    for (uint32_t i = 0; i < dates && r.Good(); ++i) {
        // The record joins the list before it is filled, so Free can reach it if a later read
        // falls short.
        CCallUpDate* record = NewOrThrow<CCallUpDate>();
        (last ? last->next : first) = record;
        last = record;
        ++dateCount;
        record->date = ReadDate(r);
        const uint8_t countries = r.U8();
        for (uint32_t k = 0; k < countries && r.Good(); ++k) {
            const uint8_t country = r.U8();
            const uint8_t group = r.U8();
            // Both bytes are checked before the entry is made, so a cut-off file adds no half-read
            // country.
            if (!r.Good())
                break;
            CCallUpCountry* entry = NewOrThrow<CCallUpCountry>();
            entry->country = country;
            entry->group = group;
            entry->next = record->firstCountry;
            record->firstCountry = entry;
            ++record->countryCount;
        }
    }

    // The date after the list names the current record. If it is invalid or matches no record,
    // current stays null and CheckDay starts from the first date.
    const CGameDate now = ReadDate(r);
    if (!r.Good()) {
        Free();
        return false;
    }
    current = now.IsValid() ? FindByDate(now) : nullptr;
    return true;
}

void CCallUpCalendar::AddGroupName(const char* name)
{
    const size_t n = std::strlen(name) + 1;
    char* text = new (std::nothrow) char[n];
    if (!text)
        throw CPxlException("", kPxlErrorOutOfMemory);
    std::memcpy(text, name, n);
    try {
        groupNames.Add(text);
    } catch (...) {
        delete[] text;
        throw;
    }
    ++groupCount;
}

CCallUpDate* CCallUpCalendar::AppendDate(const CGameDate& date)
{
    // Walking the address of each link treats an empty list like any other. If the allocation
    // throws, the final link is still null and the count unchanged.
    CCallUpDate** at = &first;
    while (*at)
        at = &(*at)->next;
    *at = NewOrThrow<CCallUpDate>();
    (*at)->date = date;
    ++dateCount;
    return *at;
}

void CCallUpCalendar::AppendCountry(CCallUpDate& record, uint8_t country, uint8_t group)
{
    CCallUpCountry** at = &record.firstCountry;
    while (*at)
        at = &(*at)->next;
    *at = NewOrThrow<CCallUpCountry>();
    (*at)->country = country;
    (*at)->group = group;
    ++record.countryCount;
}

void CCallUpCalendar::Swap(CCallUpCalendar& other) noexcept
{
    // Only pointers and counts change hands, so each current still points into the list it came
    // with.
    std::swap(groupCount, other.groupCount);
    std::swap(groupNames.items, other.groupNames.items);
    std::swap(groupNames.count, other.groupNames.count);
    std::swap(dateCount, other.dateCount);
    std::swap(first, other.first);
    std::swap(current, other.current);
}

const char* CCallUpCalendar::GetGroupName(uint32_t group) const
{
    return group < static_cast<uint32_t>(groupNames.count) ? groupNames.items[group] : "";
}

CCallUpDate* CCallUpCalendar::FindByDate(const CGameDate& date) const
{
    for (CCallUpDate* record = first; record; record = record->next)
        if (record->date == date)
            return record;
    return nullptr;
}

bool CCallUpCalendar::IsDue(const CGameDate& today) const
{
    return !current || !(today < current->date);
}

void CCallUpCalendar::CheckDay()
{
    if (!first)
        return;
    // On the day of the current date this steps to the following one, so players are called up for
    // a date still ahead. Dates already past are skipped, but one that falls today is kept.
    CCallUpDate* candidate = current ? current->next : first;
    while (candidate && candidate->date < gCurrentDate)
        candidate = candidate->next;
    if (!candidate) {
        Wrap();
        current = first;
        return;
    }
    current = candidate;
    CallUpPlayers();
}

void CCallUpCalendar::Wrap()
{
    // The parity of today's day picks the pairs: an odd day trades between dates 1 and 2, 3 and 4,
    // an even day between 2 and 3, 4 and 5. The alternation keeps a date from trading with both
    // neighbours in one wrap.
    bool exchange = (gCurrentDate.day & 1) != 0;
    for (CCallUpDate* record = first; record; record = record->next) {
        MoveFourYears(record->date);
        if (exchange && record->next)
            ExchangeCountries(*record, *record->next);
        exchange = !exchange;
    }
}

void CCallUpCalendar::CallUpPlayers()
{
    if (!current)
        return;
    CLista<CPlayer*> best;
    for (const CCallUpCountry* c = current->firstCountry; c; c = c->next) {
        gPlayerTable.CollectBestOfCountry(c->country, best, kCallUpsPerCountry);
        for (int i = 0; i < best.count; ++i) {
            CPlayer* player = best.items[i];
            const CTeam* team = gTeamTable.FindById(player->teamId);
            // Counted anew for each player, whatever country or date the club's call-ups are for:
            // with two in the squad a third player is passed over. A player whose team is not
            // found escapes the limit.
            if (team && team->CountPlayersWithCallUp() >= kCallUpsPerClub)
                continue;
            CCallUp* callUp = NewOrThrow<CCallUp>();
            callUp->date = current->date;
            callUp->group = c->group;
            player->SetCallUp(callUp);
        }
    }
}
