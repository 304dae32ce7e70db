#include "manager/club/TvDeal.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "manager/club/HumanClub.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "pxlkit/core/PxlException.h"

namespace {

constexpr double kMillion = 1000000.0;
constexpr uint32_t kNationalCups[] = {3000, 3001, 3003, 3004, 3005};
constexpr uint32_t kMatchContextPlayOff = 4;

// The national cup of a league country, 0 for another country.
uint32_t NationalCupOf(uint32_t country)
{
    switch (country) {
    case 2: return 3005;
    case 22: return 3000;
    case 24: return 3004;
    case 30: return 3001;
    case 36: return 3003;
    default: return 0;
    }
}

// Appends to a bounded buffer; a full buffer stays cut.
class CClauseText {
public:
    CClauseText(char* buffer, size_t size) : buffer_(buffer), size_(size)
    {
        if (size_)
            buffer_[0] = 0;
    }
    template <typename... Args>
    void Add(const char* format, Args... args)
    {
        if (used_ + 1 >= size_)
            return;
        const int n = std::snprintf(buffer_ + used_, size_ - used_, format, args...);
        if (n > 0)
            used_ = std::min(size_ - 1, used_ + static_cast<size_t>(n));
    }

private:
    char* buffer_;
    size_t size_;
    size_t used_ = 0;
};

} // namespace

void CTvDeal::MakeOffer(uint32_t level, uint32_t country, bool international)
{
    const uint32_t c = level;
    rights = playOffBonus = cupFirstMatchBonus = cupMatchBonus = cupRise = europeanBonus = topFiveBonus = 0;
    topFiveCondition = length = 0;
    if (c < 7) {
        const uint32_t r = RandomBelow(6);
        const bool even = r % 2 == 0;
        if (c <= 1) {
            europeanBonus = even && international ? 50 - 10 * c : 0;
            topFiveBonus = even ? 30 - 10 * c : 0;
            topFiveCondition = static_cast<uint8_t>(even ? (c + 1) * 5 : 0);
            rights = c == 0 ? 1000 : 725;
        } else {
            europeanBonus = even && international ? 30 - 2 * c : 0;
            if (c == 2) {
                topFiveBonus = even ? 10 : 0;
                topFiveCondition = even ? 255 : 0;
                rights = 500;
            } else if (c == 3) {
                rights = 325;
                playOffBonus = even ? 40 : 0;
            } else if (c == 4) {
                rights = 200;
                playOffBonus = r == 0 ? 40 : 0;
            } else {
                rights = c == 5 ? 125 : 100;
            }
        }
        if (r < 2) {
            cupFirstMatchBonus = 40 - 5 * c;
            cupRise = 10;
        } else if (r < 4) {
            cupFirstMatchBonus = 45 - 5 * c;
        }
        cupMatchBonus = cupFirstMatchBonus;
        const uint32_t d = RandomBelow(5) + 1;
        length = static_cast<uint8_t>(d);
        for (uint32_t i = r; i < 5; ++i)
            rights -= rights / 10;
        const uint32_t f = (c <= 1 || c == 4) ? 105 - 5 * d : (d + 19) * 5;
        rights = rights * f / 100;
    }
    yearsLeft = length;
    channel = static_cast<uint8_t>(RandomBelow(6));
    if (country == 22 || country == 30)
        playOffBonus = 0;
}

double CTvDeal::MatchPayment(uint32_t teamId)
{
    CCompetition* competition = gCurrentCompetition;
    if (!competition)
        return 0;
    const uint16_t team = static_cast<uint16_t>(teamId);
    const CCompetitionTypeRecord* type = competition->GetTypeRecord();
    if (type && type->isLeague) {
        const CMatchRecord* match = gCurrentMatch;
        if (!match)
            return 0;
        const int p = competition->GetTeamPosition(team);
        const uint16_t opponent = match->homeTeam == team ? match->awayTeam : match->homeTeam;
        const int q = competition->GetTeamPosition(opponent);
        if (topFiveBonus != 0 && q >= 0 && q < 5 && p >= 0 && p < topFiveCondition)
            return topFiveBonus * kMillion;
        if (playOffBonus != 0 && (match->contextBits & kMatchContextPlayOff))
            return playOffBonus * kMillion;
        return 0;
    }
    for (uint32_t cup : kNationalCups)
        if (competition->id == cup) {
            if (cupMatchBonus == 0)
                return 0;
            const double pay = cupMatchBonus * kMillion;
            cupMatchBonus += cupRise;
            return pay;
        }
    if (competition->id == 5000 || competition->id == 5003)
        return europeanBonus * kMillion;
    return 0;
}

char* CTvDeal::Describe(char* buffer, size_t size, uint32_t country) const
{
    CClauseText text(buffer, size);
    char money[kFormatBufferSize];
    char rise[kFormatBufferSize];
    if (rights)
        text.Add("%s for the rights. ", FormatMoneyMill(money, rights * kMillion));
    if (playOffBonus)
        text.Add("+%s for the play-off match. ", FormatMoneyMill(money, playOffBonus * kMillion));
    if (cupFirstMatchBonus) {
        const uint32_t cup = NationalCupOf(country);
        const CCompetition* competition = cup && gRegistry ? gRegistry->Find(cup) : nullptr;
        const char* name = competition ? competition->GetNameText() : "";
        if (!name)
            name = "";
        if (cupRise)
            text.Add("+%s for the first match in the %s and rising %s each home match. ",
                     FormatMoneyMill(money, cupFirstMatchBonus * kMillion), name,
                     FormatMoneyMill(rise, cupRise * kMillion));
        else
            text.Add("+%s for each match in the %s. ", FormatMoneyMill(money, cupMatchBonus * kMillion), name);
    }
    if (topFiveBonus) {
        FormatMoneyMill(money, topFiveBonus * kMillion);
        if (topFiveCondition == 255)
            text.Add("+%s for each match against any team in the top 5. ", money);
        else if (topFiveCondition == 5)
            text.Add("+%s for each match including any team in top 5. ", money);
        else
            text.Add("+%s for each match against any team in the top 5 when your team is in top %u. ", money,
                     static_cast<unsigned>(topFiveCondition));
    }
    if (europeanBonus)
        text.Add("+%s for each European match. ", FormatMoneyMill(money, europeanBonus * kMillion));
    text.Add("\nLength: %u year%s.", static_cast<unsigned>(length), PluralSuffix(length));
    if (yearsLeft != length)
        text.Add(" Left: %u year%s.", static_cast<unsigned>(yearsLeft), PluralSuffix(yearsLeft));
    return buffer;
}

bool CTvDeal::Differs(const CTvDeal& other) const
{
    return rights != other.rights || playOffBonus != other.playOffBonus ||
           cupFirstMatchBonus != other.cupFirstMatchBonus || cupMatchBonus != other.cupMatchBonus ||
           cupRise != other.cupRise || europeanBonus != other.europeanBonus || topFiveBonus != other.topFiveBonus ||
           topFiveCondition != other.topFiveCondition || length != other.length;
}

bool CTvDeal::RunDownAYear()
{
    if (yearsLeft != 0)
        --yearsLeft;
    return yearsLeft != 0;
}

// ---- the human club's offers and deal ----

void CHumanClub::AcceptTvOffer(CTeam& team, uint32_t leagueId)
{
    int32_t n = 0;
    while (tvOffers) {
        CTvDeal* offer = tvOffers;
        tvOffers = offer->next;
        offer->next = nullptr;
        if (n++ == chosenTvOffer && !tvDeal) {
            tvDeal = offer;
            const float amount = static_cast<float>(offer->rights * kMillion);
            team.BookTelevision(leagueId, amount);
            seasonTvIncome = amount;
        } else {
            delete offer;
        }
    }
    chosenTvOffer = -1;
}

void CTeam::AddTvOffer(CTvDeal* offer)
{
    if (!humanClub) {
        delete offer;
        return;
    }
    CTvDeal** tail = &humanClub->tvOffers;
    for (; *tail; tail = &(*tail)->next)
        if (!(*tail)->Differs(*offer)) {
            delete offer;
            return;
        }
    offer->next = nullptr;
    *tail = offer;
}

CTvDeal* CTeam::GetTvOffers() const { return humanClub ? humanClub->tvOffers : nullptr; }
CTvDeal* CTeam::GetTvDeal() const { return humanClub ? humanClub->tvDeal : nullptr; }
int32_t CTeam::GetTvOfferChoice() const { return humanClub ? humanClub->chosenTvOffer : -1; }

void CTeam::SetTvOfferChoice(int32_t index)
{
    if (humanClub)
        humanClub->chosenTvOffer = index;
}

float CTeam::GetLastTvPayment() const { return humanClub ? humanClub->lastTvPayment : 0; }

float CTeam::GetSeasonTvIncome() const { return humanClub ? humanClub->seasonTvIncome : 0; }

void CTeam::ProcessTvDeal()
{
    if (humanClub)
        humanClub->AcceptTvOffer(*this, leagueId);
}

void CTeam::ClearTvOffers()
{
    if (humanClub)
        humanClub->FreeTvOffers();
}

void BookMatchTelevision(CTeam& team, uint32_t competition, int matchDay)
{
    CHumanClub* club = team.humanClub;
    if (!club)
        return;
    if (club->tvDeal) {
        const CMatchRecord* match = gCurrentMatch;
        if (!match || match->venue != team.id)
            return;
        const float pay = static_cast<float>(club->tvDeal->MatchPayment(team.id));
        if (pay > 0) {
            club->lastTvPayment = pay;
            club->seasonTvIncome += pay;
            team.BookTelevision(competition, pay);
        }
        return;
    }
    if (competition != team.leagueId || team.clubLevel > 6 || matchDay < 1 || matchDay > 18)
        return;
    const bool international = IsTeamInInternationalCompetition(static_cast<uint16_t>(team.id));
    const uint32_t offers = team.clubLevel <= 3 ? 6 : 3;
    uint32_t channel = RandomBelow(6);
    for (uint32_t i = 0; i < offers; ++i) {
        auto* offer = new (std::nothrow) CTvDeal;
        if (!offer)
            throw CPxlException("", kPxlErrorOutOfMemory);
        offer->MakeOffer(team.clubLevel, team.leagueCountry, international);
        offer->channel = static_cast<uint8_t>(channel);
        offer->rights = offer->rights * static_cast<uint32_t>(102 - 2 * matchDay) / 100;
        team.AddTvOffer(offer);
        channel = (channel + 1) % 6;
    }
    team.SetTvOfferChoice(-1);
    team.PostMessage(CManagerMessage(1076));
}
