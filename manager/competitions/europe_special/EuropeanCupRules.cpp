#include "manager/competitions/europe_special/EuropeanCupRules.h"

#include <cstring>

#include "manager/app/CareerScreens.h"
#include "manager/competitions/engine/CardRules.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "platform/Text.h"
#include "pxlkit/core/PxlException.h"

namespace {

constexpr uint32_t kEuropeanColours[14] = {0xAAFFAA, 0x000000, 0x115A22, 0xFFFFFF, 0xC0E3C0, 0x000000, 0x7F9F55,
                                           0x324600, 0x7FBF55, 0x3C5A00, 0xFFFFFF, 0xFFFFFF, 0xB4D232, 0x115A22};

constexpr uint8_t kStatusBooked = 6;
constexpr uint8_t kStatusSecondBooking = 7;
constexpr uint8_t kStatusSentOff = 2;

constexpr uint32_t kFinalGroundPlaces = 60000;

void SetStatus(const CCompetition& cup, CPlayer* player, uint8_t status, uint8_t matches)
{
    if (player)
        player->SetCompetitionStatus(status, matches, cup);
}

bool IsNeutralGround(uint16_t club, uint16_t home, uint16_t away)
{
    if (club == 0 || club == home || club == away)
        return false;
    const CTeam* team = gTeamTable.FindById(club);
    return team && team->GetStadiumCapacity() >= kFinalGroundPlaces;
}

} // namespace

void CountEuropeanCards(const CCompetition& cup, CPlayer* player, int bookings)
{
    CountBookingsToBan(cup, player, bookings, 1, 2);
}

void RecordEuropeanBooking(const CCompetition& cup, CPlayer* player) { SetStatus(cup, player, kStatusBooked, 1); }

void RecordEuropeanSecondBooking(const CCompetition& cup, CPlayer* player)
{
    SetStatus(cup, player, kStatusSecondBooking, 2);
}

void RecordEuropeanSendingOff(const CCompetition& cup, CPlayer* player) { SetStatus(cup, player, kStatusSentOff, 2); }

CCompetitionColours* GetEuropeanColours(CCompetitionColours* out)
{
    std::memcpy(out->rgb, kEuropeanColours, sizeof(kEuropeanColours));
    return out;
}

void ShowEuropeanDraw(const CCompetition& cup, int clubs, CMatchRecord* firstLegs, CMatchRecord* secondLegs,
                      const uint16_t* groupIds, const char* caption)
{
    char title[64] = "";
    char round[64] = "";
    cup.GetName(title, sizeof(title));
    std::strncat(round, caption ? caption : "", sizeof(round) - 1);
    plat::CharUpperText(title);
    plat::CharUpperText(round);
    const uint32_t result =
        RunDrawScreen({cup.GetId(), clubs, firstLegs, secondLegs, groupIds, title, round});
    if (result == kFlowQuit || result == kFlowExit)
        throw CPxlException("", static_cast<int32_t>(result));
}

uint16_t DrawNeutralFinalGround(uint16_t home, uint16_t away)
{
    CTeamSet countries;
    countries.AddGroupBCountries();
    CTeamSet candidates;
    candidates.AddCountryClubs(countries.Ids(), 0, CTeamSet());
    // The draw repeats until it meets a suitable ground; without one it could
    // never end.
    bool any = false;
    for (int i = 0; i < candidates.Count() && !any; ++i)
        any = IsNeutralGround(candidates[i], home, away);
    if (!any)
        return home;
    for (;;) {
        const uint16_t club = candidates[static_cast<int>(RandomBelow(static_cast<uint32_t>(candidates.Count())))];
        if (IsNeutralGround(club, home, away))
            return club;
    }
}

CValdoriaTrophyIntake* FindValdoriaTrophyIntake()
{
    return gRegistry ? dynamic_cast<CValdoriaTrophyIntake*>(gRegistry->Find(kValdoriaTrophyId)) : nullptr;
}

CInterClubIntake* FindInterClubIntake()
{
    return gRegistry ? dynamic_cast<CInterClubIntake*>(gRegistry->Find(kInterClubCupId)) : nullptr;
}
