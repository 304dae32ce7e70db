#pragma once
#include <cstdint>

#include "manager/database/GameDate.h"
#include "manager/database/LoadResult.h"
#include "pxlkit/core/Lista.h"

class CMvReadBinaryFile;

// A country that calls players up on a date, and the group its call-up belongs to.
struct CCallUpCountry {
    uint8_t country = 0;
    uint8_t group = 0;
    CCallUpCountry* next = nullptr;
};

// One call-up date; its countries stand in the reverse of their file order.
struct CCallUpDate {
    CGameDate date;
    uint32_t countryCount = 0;
    CCallUpCountry* firstCountry = nullptr;
    CCallUpDate* next = nullptr;
};

inline constexpr uint32_t kCallUpsPerCountry = 15;
inline constexpr uint32_t kCallUpsPerClub = 2;
inline constexpr const char* kCallUpCalendarFormat = "dbdat\\FECHCONV.%u";
inline constexpr unsigned kCallUpCalendarSet = 30;

// The national teams' call-up dates of the career.
class CCallUpCalendar {
public:
    CCallUpCalendar() = default;
    ~CCallUpCalendar() { Free(); }
    CCallUpCalendar(const CCallUpCalendar&) = delete;
    CCallUpCalendar& operator=(const CCallUpCalendar&) = delete;

    // Fails, naming the file, when it is missing (the calendar stays as it
    // was) or ends before its counts are met (the calendar is left empty).
    CLoadResult Load();
    // The same from an open reader.
    bool Read(CMvReadBinaryFile& file);
    void Free();
    // Whether the daily step is due today: no current date, or it has come.
    bool IsDue(const CGameDate& today) const;
    void CheckDay();
    void CallUpPlayers();
    CCallUpDate* FindByDate(const CGameDate& date) const;

    uint32_t GetGroupCount() const { return groupCount; }
    const char* GetGroupName(uint32_t group) const;
    uint32_t GetDateCount() const { return dateCount; }
    CCallUpDate* GetFirst() const { return first; }
    CCallUpDate* GetCurrent() const { return current; }
    void SetCurrent(CCallUpDate* record) { current = record; }

    // Building a calendar piece by piece (a saved game) and swapping it in.
    void AddGroupName(const char* name);
    // A date after the last one, and a country after a date's last one.
    CCallUpDate* AppendDate(const CGameDate& date);
    static void AppendCountry(CCallUpDate& record, uint8_t country, uint8_t group);
    void Swap(CCallUpCalendar& other) noexcept;

private:
    uint32_t groupCount = 0;
    CLista<char*> groupNames; // owned
    uint32_t dateCount = 0;
    CCallUpDate* first = nullptr;
    CCallUpDate* current = nullptr;

    void Wrap();
};

extern CCallUpCalendar gCallUpCalendar;
