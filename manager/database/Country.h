#pragma once
#include <cstddef>
#include <cstdint>

#include "manager/database/LoadResult.h"
#include "manager/database/TextTable.h"
#include "pxlkit/core/Lista.h"

class CPxlSurface;

// Country codes the game names itself.
constexpr uint32_t kCountryGermany = 2;
constexpr uint32_t kCountrySpain = 22;
constexpr uint32_t kCountryFrance = 24;
constexpr uint32_t kCountryEngland = 30;
constexpr uint32_t kCountryItaly = 36;
constexpr uint32_t kFallbackNameSet = 30;
// No country: 0, or 65535 as a 16-bit field stores "none".
inline bool IsNoCountry(uint32_t country) { return country == 0 || country == 65535; }

constexpr const char* kCountryNamesFormat = "dbdat\\textos\\paises.%u";
constexpr const char* kFirstNamesFormat = "dbdat\\textos\\nombres.%u";
constexpr const char* kSurnamesFormat = "dbdat\\textos\\apellido.%u";
constexpr const char* kBigFlagFormat = "dbdat\\banderas\\ba96%04u.bmp";
constexpr const char* kMiniFlagFormat = "dbdat\\miniband\\ba96%04u.bmp";

// First names and surnames of one country, for inventing people.
class CNameSet {
public:
    CTextTable firstNames;
    CTextTable surnames;
    int32_t lastFirstName = -1;
    int32_t lastSurname = -1;

    int Load(uint32_t number); // as CTextTable::Load; surnames only after the first names loaded
    // Never the same index twice in a row when the table has two or more.
    const char* RandomFirstName();
    const char* RandomSurname();
    char* RandomFullName(char* buffer, size_t size);
    char* RandomShortName(char* buffer, size_t size);
    char* RandomShortNameNewSurname(char* buffer, size_t size); // the surname may repeat
    char* CurrentShortName(char* buffer, size_t size);
};

// "First Surname", else "F. Surname", else the surname cut to fit.
char* JoinFullName(const char* first, const char* surname, char* buffer, size_t size);
// "F. Surname", else the surname cut to fit.
char* JoinShortName(const char* first, const char* surname, char* buffer, size_t size);

struct CCountrySurface {
    CPxlSurface* surface;
    uint32_t owned;
};

struct CCountryNameSet {
    CNameSet* set;
    uint32_t owned;
};

// Country names by code, their flags and name sets (loaded on first use), the
// clubs of each country and the two country groups of the nationality rules.
class CCountryTable {
public:
    CLista<CCountrySurface> bigFlags;
    CLista<CCountrySurface> miniFlags;
    CLista<CCountryNameSet> nameSets;
    CLista<CLista<uint32_t>> teamLists;
    CTextTable names;
    CLista<uint8_t> groupA;
    CLista<uint8_t> groupB;

    ~CCountryTable() { Free(); }
    // The country names; fails also when the name set that every country
    // falls back to (set 30) cannot give a name.
    CLoadResult Load();
    void Free();
    uint32_t GetCount() const { return names.count; }
    const char* GetName(uint32_t code) const; // code 0's name past the count; "" before loading
    CPxlSurface* GetFlag(uint32_t code);
    CPxlSurface* GetMiniFlag(uint32_t code);
    void LoadFlags(uint32_t code);
    void SetTeamList(uint32_t code, const CLista<uint32_t>& list);
    uint32_t GetTeamCount(uint32_t code) const; // 0xFFFFFFFF past the lists
    uint32_t GetTeamId(uint32_t code, uint32_t n) const;
    CNameSet* RandomName(uint32_t code);
};

extern CCountryTable gCountryTable;

bool IsCountryInGroupA(uint32_t code);
bool IsCountryInGroupB(uint32_t code);
