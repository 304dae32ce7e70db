/*
 * Moves clubs by rewriting the exchange records of three leagues in place, between the moment
 * those records are collected and the moment they are applied. It runs in a fixed order: look up
 * the leagues and their slots, check everything, have the Segunda build its new record, and only
 * then edit the other two records. That order is what lets a false return leave all of them
 * untouched.
 */
#include "manager/competitions/spain_france_germany/spain/SpanishSeasonChange.h"

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"

namespace {
constexpr int kBlockClubs = CSegundaDivisionB::kGroups * CSegundaDivisionB::kTeamsPerGroup;
} // namespace

bool MoveSpanishClubs(CCompetitionRegistry& registry)
{
    auto* primera = dynamic_cast<CPrimeraDivision*>(registry.Find(kPrimeraId));
    auto* segunda = dynamic_cast<CSegundaDivision*>(registry.Find(kSegundaId));
    auto* segundaB = dynamic_cast<CSegundaDivisionB*>(registry.Find(kSegundaBId));
    void** primeraSlot = registry.ExchangeToken(kPrimeraId);
    void** segundaSlot = registry.ExchangeToken(kSegundaId);
    void** segundaBSlot = registry.ExchangeToken(kSegundaBId);
    // The Segunda's slot must still be empty while the other two are filled. After a success it is
    // filled, so a second call returns false instead of moving the clubs twice.
    if (!primera || !segunda || !segundaB || !primeraSlot || !segundaSlot || !segundaBSlot || !*primeraSlot ||
        !*segundaBSlot || *segundaSlot || !segundaB->ArePromotedKnown())
        return false;
    auto* top = static_cast<CPrimeraDivision::ExchangeRecord*>(*primeraSlot);
    auto* blocks = static_cast<uint16_t*>(*segundaBSlot);
    constexpr int n = CPrimeraDivision::kTeams;
    // The Primera's 20th, 19th and 18th, matched with the Segunda's promoted.
    const uint16_t down[3] = {top->teams[n - 1], top->teams[n - 2], top->teams[n - 3]};
    const uint16_t up[3] = {segunda->promoted[0], segunda->promoted[1], segunda->thirdPromoted};
    for (int k = 0; k < 3; ++k)
        if (!down[k] || !up[k])
            return false;
    // This is the last step that can fail, so it comes before the first write to any record.
    uint16_t* next = segunda->NewSeasonRecord(down, segundaB->promoted);
    if (!next)
        return false;
    *segundaSlot = next;
    for (int k = 0; k < 3; ++k) {
        top->teams[n - 1 - k] = up[k];
        top->newcomers[k] = up[k];
    }
    for (int i = 0; i < kBlockClubs; ++i)
        for (int k = 0; k < CSegundaDivisionB::kGroups; ++k)
            if (blocks[i] == segundaB->promoted[k]) {
                // The break keeps the club just written from being compared with the remaining
                // promoted clubs and replaced again.
                blocks[i] = segunda->relegated[k];
                break;
            }
    return true;
}
