/*
 * Turns competition ids into live objects and fills the registry for a new career.
 * CreateCompetition needs an id to be present both in the catalogue, which says whether a
 * simplified form exists, and in the class table here, which holds the functions that build it.
 * The full-leagues option then picks between the two builders. CreateForNewGame drives this
 * through AddById in the fixed order of the header's lists, and StartAll runs only once the whole
 * list is in place.
 */
#include "manager/competitions/engine/CompetitionFactory.h"

#include <new>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/StubLeague.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/england_italy/EnglishCup.h"
#include "manager/competitions/england_italy/EnglishDivision.h"
#include "manager/competitions/england_italy/EnglishLeagueTrophy.h"
#include "manager/competitions/england_italy/EnglishSupercup.h"
#include "manager/competitions/england_italy/ItalianCup.h"
#include "manager/competitions/england_italy/ItalianSupercup.h"
#include "manager/competitions/england_italy/PremierLeague.h"
#include "manager/competitions/england_italy/SerieA.h"
#include "manager/competitions/england_italy/SerieB.h"
#include "manager/competitions/england_italy/SerieC1.h"
#include "manager/competitions/europe_special/InterClubCup.h"
#include "manager/competitions/europe_special/Preseason.h"
#include "manager/competitions/europe_special/Prizes.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/europe_special/ValdoriaSuperTrophy.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "manager/competitions/europe_special/VirtualLeague.h"
#include "manager/competitions/europe_special/VirtualRounds.h"
#include "manager/competitions/europe_special/WorldChallengeShield.h"
#include "manager/competitions/spain_france_germany/france_germany/ChampionsTrophy.h"
#include "manager/competitions/spain_france_germany/france_germany/FrenchGermanLeagues.h"
#include "manager/competitions/spain_france_germany/france_germany/GermanLeagueCup.h"
#include "manager/competitions/spain_france_germany/france_germany/NationalCup.h"
#include "manager/competitions/spain_france_germany/spain/CopaDelRey.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "manager/competitions/spain_france_germany/spain/SpanishSupercup.h"
#include "manager/database/GameConfig.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/PxlException.h"

namespace {

using Creator = CCompetition* (*)(const CCompetitionCatalogueEntry& entry);

// The classes that exist so far. A competition whose class is not listed
// here answers null from the factory, as an unknown identifier does.
struct CCompetitionClassEntry {
    uint32_t id;
    Creator full;
    // Null for a competition that has just the full form. It must be set for each row whose
    // catalogue entry has hasSimplifiedForm true, otherwise that competition cannot be created
    // while full leagues are off.
    Creator simplified;
};

// One stub class serves all ten leagues with a simplified form, so the id has to be handed on to
// tell them apart.
CCompetition* CreateSimplified(const CCompetitionCatalogueEntry& entry)
{
    return CreateStubLeague(entry.id);
}

CCompetition* CreateValdoria(const CCompetitionCatalogueEntry&) { return CreateValdoriaCup(); }
CCompetition* CreateTrophy(const CCompetitionCatalogueEntry&) { return CreateValdoriaTrophy(); }
CCompetition* CreateSuperTrophy(const CCompetitionCatalogueEntry&) { return CreateValdoriaSuperTrophy(); }
CCompetition* CreateInterClub(const CCompetitionCatalogueEntry&) { return CreateInterClubCup(); }
CCompetition* CreateShield(const CCompetitionCatalogueEntry&) { return CreateWorldChallengeShield(); }
CCompetition* CreatePrizesEntry(const CCompetitionCatalogueEntry&) { return CreatePrizes(); }
CCompetition* CreatePreseasonEntry(const CCompetitionCatalogueEntry&) { return CreatePreseason(); }
CCompetition* CreateVirtualLeagueEntry(const CCompetitionCatalogueEntry&) { return CreateVirtualLeague(); }
CCompetition* CreateVirtualRoundsEntry(const CCompetitionCatalogueEntry&) { return CreateVirtualRounds(); }

// Ids 1010 to 1013 share this builder, and the id passed on is what selects the league.
CCompetition* CreateFrenchGerman(const CCompetitionCatalogueEntry& entry)
{
    return CreateFrenchGermanLeague(entry.id);
}

// Nothing from the entry reaches T, so T's default constructor must set the id itself. AddById
// compares that id with the one asked for and discards the object when they differ.
template <class T> CCompetition* CreateFull(const CCompetitionCatalogueEntry&)
{
    return NewOrThrow<T>();
}

// Rows are found by id, so their order carries no meaning; creation order comes from the
// kNewCareer lists. If an id were entered twice, the first row would win.
constexpr CCompetitionClassEntry kCompetitionClasses[] = {
    {1000, CreateFull<CPrimeraDivision>, CreateSimplified},
    {1001, CreateFull<CSegundaDivision>, CreateSimplified}, {1002, CreateFull<CSegundaDivisionB>, CreateSimplified},
    {1007, CreateFull<CSerieA>, CreateSimplified}, {1008, CreateFull<CSerieB>, CreateSimplified},
    {1009, CreateFull<CSerieC1>, CreateSimplified},
    {1010, CreateFrenchGerman, CreateSimplified}, {1011, CreateFrenchGerman, CreateSimplified},
    {1012, CreateFrenchGerman, CreateSimplified}, {1013, CreateFrenchGerman, CreateSimplified},
    {1003, CreateFull<CPremierLeague>, nullptr}, {1004, CreateFull<CFirstDivision>, nullptr},
    {1005, CreateFull<CSecondDivision>, nullptr}, {1006, CreateFull<CThirdDivision>, nullptr},
    {5000, CreateTrophy, nullptr}, {5001, CreateInterClub, nullptr},
    {5002, CreateValdoria, nullptr}, {5003, CreateSuperTrophy, nullptr},
    {6001, CreateShield, nullptr},
    {7000, CreatePrizesEntry, nullptr}, {8000, CreatePreseasonEntry, nullptr},
    {6004, CreateVirtualLeagueEntry, nullptr}, {6005, CreateVirtualRoundsEntry, nullptr},
    {3000, CreateFull<CCopaDelRey>, nullptr},
    {4000, CreateFull<CSpanishSupercup>, nullptr},
    {3001, CreateFull<CEnglishCup>, nullptr}, {3002, CreateFull<CEnglishLeagueTrophy>, nullptr},
    {4001, CreateFull<CEnglishSupercup>, nullptr},
    {3004, CreateFull<CFrenchCup>, nullptr}, {3005, CreateFull<CGermanCup>, nullptr},
    {4003, CreateFull<CChampionsTrophy>, nullptr}, {4004, CreateFull<CGermanLeagueCup>, nullptr},
    {3003, CreateFull<CItalianCup>, nullptr}, {4002, CreateFull<CItalianSupercup>, nullptr},
};

// Id 0 is refused even if a row carried it, so a zeroed row can never be taken for a class.
const CCompetitionClassEntry* FindClassEntry(uint32_t id)
{
    for (const CCompetitionClassEntry& entry : kCompetitionClasses)
        if (entry.id == id && id != 0)
            return &entry;
    return nullptr;
}

// The option is read anew at each creation, so changing it affects competitions built afterwards
// and leaves existing objects as they are.
bool FullLeaguesOn() { return optFullLeagues != 0; }
bool VirtualModeOn() { return optVirtualMode != 0; }

} // namespace

// CheckAllocation in the header relies on this call not returning. Keeping the throw here spares
// users of that template the exception class.
void ThrowOutOfMemory() { throw CPxlException("", kPxlErrorOutOfMemory); }

// The answer points into the constant table: it stays valid for the whole run and must not be
// deleted.
const CCompetitionCatalogueEntry* FindCatalogueEntry(uint32_t id)
{
    for (const CCompetitionCatalogueEntry& entry : kCompetitionCatalogue)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

CCompetition* CreateCompetition(const uint32_t& id)
{
    const CCompetitionCatalogueEntry* known = FindCatalogueEntry(id);
    const CCompetitionClassEntry* cls = FindClassEntry(id);
    if (!known || !cls)
        return nullptr;
    // With full leagues off, id 1000 has a simplified form and goes to CreateStubLeague(1000),
    // while 1003 has none and is built as CPremierLeague whatever the option says.
    const Creator create = (known->hasSimplifiedForm && !FullLeaguesOn()) ? cls->simplified : cls->full;
    return create ? create(*known) : nullptr;
}

// AddById's answers are not examined, so an id that cannot be built is left out and the rest go
// on. Nothing here empties the list, so competitions already held would stay in front of the new
// ones.
bool CCompetitionRegistry::CreateForNewGame()
{
    // Swap files of an earlier career must not be taken for this one's.
    ClearSwapFiles();
    // The fourteen leagues are added in every mode; virtual mode stops after them.
    for (uint32_t id : kNewCareerLeagues)
        AddById(id);
    if (!VirtualModeOn()) {
        if (FullLeaguesOn()) {
            for (uint32_t id : kNewCareerOthersFull)
                AddById(id);
        } else {
            // The shorter list drops the Spanish, Italian, French and German cups and supercups,
            // whose leagues are simplified in this mode. The English ones stay because the English
            // leagues are always full.
            for (uint32_t id : kNewCareerOthersSimplified)
                AddById(id);
        }
    }
    // Starting comes last because StartAll sizes its flags to the list and retries competitions in
    // passes over all of it. It throws if one still refuses.
    return StartAll();
}
