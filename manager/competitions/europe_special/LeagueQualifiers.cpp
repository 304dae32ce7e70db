#include "manager/competitions/europe_special/LeagueQualifiers.h"

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "pxlkit/core/Lista.h"

namespace {

CValdoriaCup* FindValdoriaCup()
{
    return gRegistry ? dynamic_cast<CValdoriaCup*>(gRegistry->Find(kValdoriaCupId)) : nullptr;
}

CLista<uint16_t>* ListOf(EEuropeanEntry entry)
{
    CValdoriaCup* cup = FindValdoriaCup();
    switch (entry) {
    case EEuropeanEntry::kCupChampions:
        return cup ? &cup->groupStageEntrants : nullptr;
    case EEuropeanEntry::kCupQualifiers:
        return cup ? &cup->secondRoundEntrants : nullptr;
    default:
        // The Valdoria Trophy and the Inter Club Cup are not built yet.
        return nullptr;
    }
}

constexpr EEuropeanEntry kEntries[] = {EEuropeanEntry::kCupChampions, EEuropeanEntry::kCupQualifiers,
                                       EEuropeanEntry::kTrophy, EEuropeanEntry::kInterClubSecondRound,
                                       EEuropeanEntry::kInterClubThirdRound};

} // namespace

bool AreEuropeanEntrantListsRegistered()
{
    for (EEuropeanEntry entry : kEntries)
        if (!ListOf(entry))
            return false;
    return true;
}

bool EnterForEurope(EEuropeanEntry entry, uint16_t team)
{
    CLista<uint16_t>* list = ListOf(entry);
    if (!list)
        return false;
    list->Add(team);
    return true;
}
