/*
 * Turns bookings and dismissals into a player's status in a competition. Booked matches build up
 * in a card count held per competition until one brings a ban; statuses set by id go through the
 * registry or, failing that, the catalogue.
 */
#include "manager/competitions/engine/CardRules.h"

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Player.h"

void CountBookingsToBan(const CCompetition& competition, CPlayer* player, int bookings, uint8_t banAt,
                        uint8_t banMatches)
{
    if (!player || bookings != 1)
        return;
    const uint16_t id = static_cast<uint16_t>(competition.GetId());
    const uint8_t cards = player->GetCardCount(id);
    // With banAt 4, four booked matches raise the count from 0 to 4 and the fifth brings the ban.
    if (cards == banAt) {
        player->SetCompetitionStatus(kStatusBookingBan, banMatches, competition);
        player->SetCardCount(id, 0);
        return;
    }
    player->SetCardCount(id, static_cast<uint8_t>(cards + 1));
}

void SetStatusInCompetition(CPlayer* player, uint8_t status, uint8_t n, uint32_t competitionId)
{
    if (!player)
        return;
    if (const CCompetition* registered = gRegistry ? gRegistry->Find(competitionId) : nullptr) {
        player->SetCompetitionStatus(status, n, *registered);
        return;
    }
    // A competition outside the registry is described by its catalogue type, or by a null type
    // when unlisted.
    const CCompetitionCatalogueEntry* known = FindCatalogueEntry(competitionId);
    player->SetCompetitionStatus(status, n, static_cast<uint16_t>(competitionId), known ? &known->type : nullptr);
}

void BanInCompetitions(CPlayer* player, std::span<const uint32_t> competitionIds)
{
    for (uint32_t id : competitionIds)
        SetStatusInCompetition(player, kStatusDismissed, 1, id);
}
