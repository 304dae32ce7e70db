#pragma once
// The national teams' call-up calendar of the sample world, and the writer of
// its file form (also used by tests to build calendars of their own).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "manager/club/CallUpCalendar.h"
#include "pxlkit/core/BinaryFile.h"

namespace world {

struct CallUpCountry {
    uint8_t country;
    uint8_t group;
};

struct CallUpDate {
    uint8_t day;
    uint8_t month;
    uint16_t year;
    const CallUpCountry* countries; // in file order
    uint8_t countryCount;
};

struct CallUpFile {
    const char* const* groupNames;
    uint8_t groupCount;
    const CallUpDate* dates;
    uint16_t dateCount;
    uint8_t currentDay, currentMonth; // 0, 0: no current date
    uint16_t currentYear;
};

inline bool WriteCallUpFile(CMvWriteBinaryFile& file, const CallUpFile& c)
{
    bool ok = file.WriteByte(c.groupCount) == 1;
    for (uint8_t i = 0; i < c.groupCount; ++i) {
        const size_t length = std::strlen(c.groupNames[i]);
        ok = file.WriteByte(static_cast<uint8_t>(length)) == 1 && ok;
        ok = file.Write(c.groupNames[i], length) == length && ok;
    }
    ok = file.WriteWORD(c.dateCount) == 2 && ok;
    for (uint16_t i = 0; i < c.dateCount; ++i) {
        const CallUpDate& d = c.dates[i];
        ok = file.WriteByte(d.day) == 1 && file.WriteByte(d.month) == 1 && file.WriteWORD(d.year) == 2 && ok;
        ok = file.WriteByte(d.countryCount) == 1 && ok;
        for (uint8_t k = 0; k < d.countryCount; ++k)
            ok = file.WriteByte(d.countries[k].country) == 1 && file.WriteByte(d.countries[k].group) == 1 && ok;
    }
    ok = file.WriteByte(c.currentDay) == 1 && file.WriteByte(c.currentMonth) == 1 && ok;
    return file.WriteWORD(c.currentYear) == 2 && ok;
}

inline bool WriteCallUpFileNamed(const char* name, const CallUpFile& c)
{
    CMvWriteBinaryFile file;
    if (!file.OpenEx(name, kMvDefaultWrite))
        return false;
    const bool ok = WriteCallUpFile(file, c);
    return file.Close() && ok;
}

// Groups 0-2 are qualifying groups whose members play on the same dates; the
// countries of a group change from date to date so that the four-year wrap has
// countries to exchange. 2 Germany, 22 Spain, 24 France, 30 England, 36 Italy;
// the others are countries of the foreign clubs.
constexpr const char* kCallUpGroupNames[] = {"QUALIFYING GROUP 1", "QUALIFYING GROUP 2", "QUALIFYING GROUP 3",
                                             "FRIENDLY MATCHES"};
constexpr CallUpCountry kCallUpsA[] = {{30, 0}, {26, 0}, {22, 1}, {2, 1}, {24, 2}, {12, 2}};
constexpr CallUpCountry kCallUpsB[] = {{36, 0}, {47, 0}, {27, 1}, {22, 1}, {24, 2}, {18, 2}};
constexpr CallUpCountry kCallUpsC[] = {{30, 0}, {36, 0}, {2, 1}, {27, 1}, {12, 2}, {18, 2}};
constexpr CallUpCountry kCallUpsD[] = {{26, 0}, {47, 0}, {22, 1}, {2, 1}, {24, 2}};
constexpr CallUpCountry kCallUpsE[] = {{30, 3}, {36, 3}, {2, 3}, {22, 3}, {24, 3}};
constexpr CallUpCountry kCallUpsF[] = {{30, 0}, {47, 0}, {27, 1}, {2, 1}, {12, 2}, {24, 2}};
constexpr CallUpDate kCallUpDates[] = {
    {4, 9, 1999, kCallUpsA, std::size(kCallUpsA)},   {8, 9, 1999, kCallUpsB, std::size(kCallUpsB)},
    {9, 10, 1999, kCallUpsC, std::size(kCallUpsC)},  {13, 11, 1999, kCallUpsD, std::size(kCallUpsD)},
    {23, 2, 2000, kCallUpsE, std::size(kCallUpsE)},  {29, 3, 2000, kCallUpsF, std::size(kCallUpsF)},
    {3, 6, 2000, kCallUpsE, std::size(kCallUpsE)},
};

inline bool WriteCallUpCalendar()
{
    const CallUpFile c = {kCallUpGroupNames, static_cast<uint8_t>(std::size(kCallUpGroupNames)),
                          kCallUpDates,      static_cast<uint16_t>(std::size(kCallUpDates)),
                          0,                 0,
                          0};
    char name[32];
    std::snprintf(name, sizeof name, kCallUpCalendarFormat, kCallUpCalendarSet);
    return WriteCallUpFileNamed(name, c);
}

} // namespace world
