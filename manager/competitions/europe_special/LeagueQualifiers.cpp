/*
 * Maps each European place a league can award to the entrant list of the cup that receives it, and
 * appends clubs to that list. Cups are looked up in gRegistry at every call, so no pointer is kept
 * between calls, and a missing cup shows up as a null list. A caller can test all the lists first
 * and then enter its clubs one by one.
 */
#include "manager/competitions/europe_special/LeagueQualifiers.h"

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/europe_special/InterClubCup.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "pxlkit/core/Lista.h"

namespace {

template <class Cup> Cup* FindCup(uint32_t id)
{
    // The cast also gives null when the id belongs to a cup of another class, so one null test
    // covers both cases.
    return gRegistry ? dynamic_cast<Cup*>(gRegistry->Find(id)) : nullptr;
}

CLista<uint16_t>* ListOf(EEuropeanEntry entry)
{
    CValdoriaCup* cup = FindCup<CValdoriaCup>(kValdoriaCupId);
    CValdoriaTrophy* trophy = FindCup<CValdoriaTrophy>(kValdoriaTrophyId);
    CInterClubCup* interClub = FindCup<CInterClubCup>(kInterClubCupId);
    switch (entry) {
    case EEuropeanEntry::kCupChampions:
        return cup ? &cup->groupStageEntrants : nullptr;
    case EEuropeanEntry::kCupQualifiers:
        return cup ? &cup->secondRoundEntrants : nullptr;
    case EEuropeanEntry::kTrophy:
        return trophy ? &trophy->leagueEntrants : nullptr;
    case EEuropeanEntry::kInterClubSecondRound:
        return interClub ? &interClub->secondRoundEntrants : nullptr;
    case EEuropeanEntry::kInterClubThirdRound:
        return interClub ? &interClub->thirdRoundEntrants : nullptr;
    }
    return nullptr;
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
    // The club is not searched for first, so entering it twice makes two Add calls.
    list->Add(team);
    return true;
}
