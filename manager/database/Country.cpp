/*
 * Keeps what the game knows per country code: name, two flags, a set of person names, a team list
 * and membership of two groups. Load reads the country names, checks the fallback person names and
 * sizes the lists; flags and name sets are filled on first request and kept until Free. Person
 * names are drawn at random from a CNameSet, which remembers the last indices, and are then fitted
 * into the caller's buffer. Team lists are cleared by Load, so they have to be set after it.
 */
#include "manager/database/Country.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "manager/database/Format.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

// Nationalities that national competitions count as their own kind.
constexpr uint8_t kGroupA[] = {2, 5, 12, 18, 19, 22, 23, 24, 26, 27, 30, 31, 32, 36, 38, 44, 45, 47, 53};
// Countries taken in by all-countries team sets and the market profile.
constexpr uint8_t kGroupB[] = {1,  2,  5,  6,  7,  9,  11, 12, 15, 17, 18, 19, 20, 21, 22,
                               23, 24, 26, 27, 29, 30, 31, 32, 33, 34, 36, 37, 38, 39, 40,
                               44, 45, 47, 48, 49, 50, 51, 53, 54, 55, 56, 58, 75, 112, 114};

// Codes are bytes in every record; a code beyond them names no country.
constexpr uint32_t kMaxCountryCodes = 256;

constexpr unsigned long kNoColourKey = 0xFFFFFFFF;

// Grows but never shrinks, and marks just the new entries as owned. The null tests in LoadFlags
// and RandomName rely on new entries starting with null pointers.
template <class Entry>
void GrowTo(CLista<Entry>& list, uint32_t size)
{
    if (static_cast<uint32_t>(list.count) < size) {
        const int old = list.count;
        list.SetSize(static_cast<int>(size));
        for (int i = old; i < list.count; ++i)
            list.items[i].owned = 1;
    }
}

// Builds a table indexed by code, so a membership test is one lookup. Codes at or past count are
// dropped: with 100 countries, 112 and 114 of group B have no slot.
void FillGroup(CLista<uint8_t>& group, uint32_t count, const uint8_t* codes, size_t n)
{
    group.RemoveAll();
    group.SetSize(static_cast<int>(count));
    for (size_t i = 0; i < n; ++i)
        if (codes[i] < count)
            group.items[codes[i]] = 1;
}

bool InGroup(const CLista<uint8_t>& group, uint32_t code)
{
    // The bounds test also makes the answer false while the group is empty, as it is before Load.
    return code < static_cast<uint32_t>(group.count) && group.items[code] != 0;
}

// A picture of the code, else that of code 0.
void LoadFlag(CPxlSurface* surface, const char* format, uint32_t code)
{
    char fileName[64];
    std::snprintf(fileName, sizeof fileName, format, code);
    if (surface->Create(fileName, 0, kNoColourKey, PxlGetDepth()))
        return;
    std::snprintf(fileName, sizeof fileName, format, 0u);
    surface->Create(fileName, 0, kNoColourKey, PxlGetDepth());
}

// Flags are plain surfaces, never of a derived class: deleting them through
// the base is sound although the destructor is not virtual.
void DeleteSurface(CPxlSurface* surface)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdelete-non-virtual-dtor"
    delete surface;
#pragma GCC diagnostic pop
}

char* CopyCut(const char* text, char* buffer, size_t size)
{
    // size must be at least 1, since size - 1 would wrap for 0; the Join functions return before
    // that.
    const size_t n = std::min(std::strlen(text), size - 1);
    std::memcpy(buffer, text, n);
    buffer[n] = 0;
    return buffer;
}

// Draws an index below count that differs from the last one.
const char* DrawName(const CTextTable& table, int32_t& last)
{
    if (table.count == 0)
        return "";
    // A single text has to be handled apart: once last is 0, the loop below could never draw a
    // different index.
    if (table.count < 2) {
        last = 0;
        return table.texts[0];
    }
    int32_t i;
    do {
        i = static_cast<int32_t>(RandomBelow(table.count));
    } while (i == last);
    last = i;
    return table.texts[i];
}

const char* NameAt(const CTextTable& table, int32_t i)
{
    // A negative index counts as no name and gives an empty text.
    const char* text = i >= 0 ? table.Get(static_cast<uint32_t>(i)) : nullptr;
    return text ? text : "";
}

// A table of the fallback name set, read once to see that it gives names; the
// sets themselves are loaded on first use.
CLoadResult CheckNameTable(const char* format)
{
    char fileName[64];
    std::snprintf(fileName, sizeof fileName, format, kFallbackNameSet);
    CTextTable table;
    const char* problem = nullptr;
    if (table.Load(fileName, &problem) != CTextTable::kLoaded)
        return CLoadResult::Failed(fileName, problem);
    if (table.count == 0)
        return CLoadResult::Failed(fileName, "the table holds no name");
    return CLoadResult();
}

} // namespace

CCountryTable gCountryTable;

// --- person names -----------------------------------------------------------

char* JoinFullName(const char* first, const char* surname, char* buffer, size_t size)
{
    if (size == 0)
        return buffer;
    const size_t firstLength = std::strlen(first);
    const size_t surnameLength = std::strlen(surname);
    // The sum plus 1 for the space must stay below size to leave room for the terminator. "John
    // Smith" needs 11 bytes: with 11 it is written in full, with 10 it becomes "J. Smith".
    if (firstLength + surnameLength + 1 < size)
        std::snprintf(buffer, size, "%s %s", first, surname);
    else
        JoinShortName(first, surname, buffer, size);
    return buffer;
}

char* JoinShortName(const char* first, const char* surname, char* buffer, size_t size)
{
    if (size == 0)
        return buffer;
    // The 3 covers the initial, the dot and the space. "Smith" gives 8 characters, so a buffer of
    // 8 has no room for the terminator and gets the surname alone. An empty first name also leaves
    // just the surname.
    if (first[0] != 0 && std::strlen(surname) + 3 < size)
        std::snprintf(buffer, size, "%c. %s", first[0], surname);
    else
        CopyCut(surname, buffer, size);
    return buffer;
}

int CNameSet::Load(uint32_t number)
{
    char fileName[64];
    std::snprintf(fileName, sizeof fileName, kFirstNamesFormat, number);
    const int result = firstNames.Load(fileName);
    // A failure here leaves the surnames as they were; the caller gets the result of the first
    // table that failed.
    if (result != CTextTable::kLoaded)
        return result;
    std::snprintf(fileName, sizeof fileName, kSurnamesFormat, number);
    return surnames.Load(fileName);
}

const char* CNameSet::RandomFirstName()
{
    // Load fills both tables, so an empty first-name table also replaces the surnames with the
    // fallback set's.
    if (firstNames.count == 0)
        Load(kFallbackNameSet);
    return DrawName(firstNames, lastFirstName);
}

const char* CNameSet::RandomSurname()
{
    if (surnames.count == 0)
        Load(kFallbackNameSet);
    return DrawName(surnames, lastSurname);
}

char* CNameSet::RandomFullName(char* buffer, size_t size)
{
    const char* surname = RandomSurname();
    const char* first = RandomFirstName();
    return JoinFullName(first, surname, buffer, size);
}

char* CNameSet::RandomShortName(char* buffer, size_t size)
{
    const char* surname = RandomSurname();
    const char* first = RandomFirstName();
    return JoinShortName(first, surname, buffer, size);
}

char* CNameSet::RandomShortNameNewSurname(char* buffer, size_t size)
{
    const char* first = RandomFirstName();
    // Unlike RandomSurname, this draw may repeat the last surname. The index is stored so that
    // CurrentShortName can build the same name again.
    lastSurname = static_cast<int32_t>(RandomBelow(surnames.count));
    return JoinShortName(first, NameAt(surnames, lastSurname), buffer, size);
}

char* CNameSet::CurrentShortName(char* buffer, size_t size)
{
    // Draws nothing: it rebuilds the name from the last two indices, so repeated calls agree until
    // the next draw.
    return JoinShortName(NameAt(firstNames, lastFirstName), NameAt(surnames, lastSurname), buffer, size);
}

// --- the country table ------------------------------------------------------

CLoadResult CCountryTable::Load()
{
    Free();
    char fileName[64];
    std::snprintf(fileName, sizeof fileName, kCountryNamesFormat, kFallbackNameSet);
    const char* problem = nullptr;
    CLoadResult result;
    if (names.Load(fileName, &problem) != CTextTable::kLoaded)
        result = CLoadResult::Failed(fileName, problem);
    else if (names.count == 0)
        result = CLoadResult::Failed(fileName, "the table holds no country");
    else if ((result = CheckNameTable(kFirstNamesFormat)))
        result = CheckNameTable(kSurnamesFormat);
    // The lists are sized after a failure too. Codes are bytes, so names beyond 256 get no slots.
    const uint32_t count = std::min(names.count, kMaxCountryCodes);
    GrowTo(bigFlags, count);
    GrowTo(miniFlags, count);
    GrowTo(nameSets, count);
    teamLists.RemoveAll();
    FillGroup(groupA, count, kGroupA, std::size(kGroupA));
    FillGroup(groupB, count, kGroupB, std::size(kGroupB));
    return result;
}

void CCountryTable::Free()
{
    names.Free();
    for (CLista<CCountrySurface>* flags : {&bigFlags, &miniFlags}) {
        // The entries hold plain pointers, so surfaces and name sets are deleted before RemoveAll
        // drops the addresses. Pointers handed out earlier by GetFlag, GetMiniFlag or RandomName
        // are invalid afterwards.
        for (int i = 0; i < flags->count; ++i)
            DeleteSurface(flags->items[i].surface);
        flags->RemoveAll();
    }
    for (int i = 0; i < nameSets.count; ++i)
        delete nameSets.items[i].set;
    nameSets.RemoveAll();
    teamLists.RemoveAll();
    groupA.RemoveAll();
    groupB.RemoveAll();
}

const char* CCountryTable::GetName(uint32_t code) const
{
    if (names.count == 0)
        return "";
    // An unknown code takes the name of code 0, just as a missing flag takes the picture of code
    // 0.
    return names.texts[code < names.count ? code : 0];
}

void CCountryTable::LoadFlags(uint32_t code)
{
    if (code >= kMaxCountryCodes)
        return;
    // Both lists grow before the references below are taken, because resizing could move the
    // entries.
    GrowTo(bigFlags, code + 1);
    GrowTo(miniFlags, code + 1);
    CCountrySurface& big = bigFlags.items[code];
    CCountrySurface& mini = miniFlags.items[code];
    if (!big.surface) {
        big.surface = new CPxlSurface();
        if (!mini.surface)
            mini.surface = new CPxlSurface();
    }
    // The big flag's width stands for both pictures, so the mini flag is not tested by itself.
    // While that width is not positive, each call tries both files again.
    if (big.surface->Width() <= 0) { // not loaded yet
        LoadFlag(mini.surface, kMiniFlagFormat, code);
        LoadFlag(big.surface, kBigFlagFormat, code);
    }
}

CPxlSurface* CCountryTable::GetFlag(uint32_t code)
{
    LoadFlags(code);
    // Null comes back for codes of 256 and up, which LoadFlags refuses. A lower code without a
    // country still gets a slot and the picture of code 0.
    return code < static_cast<uint32_t>(bigFlags.count) ? bigFlags.items[code].surface : nullptr;
}

CPxlSurface* CCountryTable::GetMiniFlag(uint32_t code)
{
    LoadFlags(code);
    return code < static_cast<uint32_t>(miniFlags.count) ? miniFlags.items[code].surface : nullptr;
}

void CCountryTable::SetTeamList(uint32_t code, const CLista<uint32_t>& list)
{
    if (code >= kMaxCountryCodes)
        return;
    if (static_cast<uint32_t>(teamLists.count) <= code)
        teamLists.SetSize(static_cast<int>(code + 1));
    teamLists.items[code] = list;
}

uint32_t CCountryTable::GetTeamCount(uint32_t code) const
{
    // 0xFFFFFFFF tells a code past the end of the lists from one whose list is empty, so test for
    // it before using the count as a loop limit. If 7 is the highest code set, code 8 gives this
    // value.
    if (code >= static_cast<uint32_t>(teamLists.count))
        return 0xFFFFFFFF;
    return static_cast<uint32_t>(teamLists.items[code].count);
}

uint32_t CCountryTable::GetTeamId(uint32_t code, uint32_t n) const
{
    if (code >= static_cast<uint32_t>(teamLists.count))
        return 0;
    const CLista<uint32_t>& list = teamLists.items[code];
    // 0 stands for no team, both for a code without a list and for n past the end of one.
    return n < static_cast<uint32_t>(list.count) ? list.items[n] : 0;
}

// Draws no name itself but returns the set to draw from. Each set is a separate allocation, so the
// pointer stays good when nameSets grows later.
CNameSet* CCountryTable::RandomName(uint32_t code)
{
    if (code >= kMaxCountryCodes)
        code = kFallbackNameSet;
    GrowTo(nameSets, code + 1);
    CCountryNameSet& entry = nameSets.items[code];
    if (!entry.set)
        entry.set = new CNameSet();
    CNameSet& set = *entry.set;
    if (set.firstNames.count == 0 || set.surnames.count == 0) {
        // When the code's own files fail, the fallback names are loaded into this country's set,
        // which still keeps its own last indices. Later calls find both tables filled and read no
        // file.
        if (set.Load(code) != CTextTable::kLoaded)
            set.Load(kFallbackNameSet);
    }
    return entry.set;
}

bool IsCountryInGroupA(uint32_t code) { return InGroup(gCountryTable.groupA, code); }

bool IsCountryInGroupB(uint32_t code) { return InGroup(gCountryTable.groupB, code); }
