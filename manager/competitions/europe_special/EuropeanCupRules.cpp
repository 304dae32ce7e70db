/*
 * Carries the rules the European cups share: card statuses, the draw screen, prizes, the dealing
 * of two-legged ties and the final. A list of ties keeps the first legs in its first half and the
 * return legs in the second, so both dealing functions end in SetReturnLegs. For the final,
 * SetUpNeutralFinal fills the record, ReadyEuropeanFinal must then set its flags and gate, and
 * PlayEuropeanFinal plays it and names winner and loser. Club id 0 stands for an empty place.
 */
#include "manager/competitions/europe_special/EuropeanCupRules.h"

#include <cstring>
#include <utility>

#include "manager/competitions/engine/CareerScreens.h"
#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CardRules.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "pxlkit/core/PxlException.h"

namespace {

constexpr uint32_t kEuropeanColours[14] = {0xAAFFAA, 0x000000, 0x115A22, 0xFFFFFF, 0xC0E3C0, 0x000000, 0x7F9F55,
                                           0x324600, 0x7FBF55, 0x3C5A00, 0xFFFFFF, 0xFFFFFF, 0xB4D232, 0x115A22};


constexpr uint32_t kFinalGroundPlaces = 60000;

void SetStatus(const CCompetition& cup, CPlayer* player, uint8_t status, uint8_t matches)
{
    if (player)
        player->SetCompetitionStatus(status, matches, cup);
}

// A finalist's own ground is never neutral, and an id the team table does not know is turned down
// too. A capacity of exactly 60000 is enough.
bool IsNeutralGround(uint16_t club, uint16_t home, uint16_t away)
{
    if (club == 0 || club == home || club == away)
        return false;
    const CTeam* team = gTeamTable.FindById(club);
    return team && team->GetStadiumCapacity() >= kFinalGroundPlaces;
}

void SetTie(CMatchRecord& record, uint16_t home, uint16_t away)
{
    record.homeTeam = home;
    record.awayTeam = away;
    record.venue = home;
}

bool IsOdd(int value) { return (value & 1) != 0; }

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

void RecordEuropeanSendingOff(const CCompetition& cup, CPlayer* player) { SetStatus(cup, player, kStatusDismissed, 2); }

CCompetitionColours* GetEuropeanColours(CCompetitionColours* out)
{
    std::memcpy(out->rgb, kEuropeanColours, sizeof(kEuropeanColours));
    return out;
}

void ShowEuropeanDraw(const CCompetition& cup, int clubs, CMatchRecord* firstLegs, CMatchRecord* secondLegs,
                      const uint16_t* groupIds, const char* caption, bool singleLeg)
{
    char title[64] = "";
    char round[64] = "";
    cup.GetName(title, sizeof(title));
    // Appending to an empty string copies at most 63 characters and always terminates them;
    // working on a copy also keeps the upper-casing away from the caller's caption.
    std::strncat(round, caption ? caption : "", sizeof(round) - 1);
    plat::CharUpperText(title);
    plat::CharUpperText(round);
    const uint32_t result =
        RunDrawScreen({cup.GetId(), clubs, firstLegs, secondLegs, groupIds, title, round, singleLeg});
    // Quit and exit leave by exception, so the caller's remaining steps are skipped up to the
    // handler.
    if (result == kFlowQuit || result == kFlowExit)
        throw CPxlException("", static_cast<int32_t>(result));
}

void PayEuropeanPrize(uint32_t competition, uint16_t club, float amount, uint32_t message)
{
    // A club that no human manages gets neither message nor money; message 0 leaves out only the
    // message.
    CTeam* team = club ? gTeamTable.FindById(club) : nullptr;
    if (!team || !team->IsHumanManaged())
        return;
    if (message)
        team->PostMessage(CManagerMessage(message));
    team->BookTelevision(competition, amount);
}

void ReadyEuropeanFinal(CMatchRecord& final)
{
    if (final.homeTeam == 0 || final.awayTeam == 0)
        return;
    final.extraTimeAllowed = true;
    final.decidingMatch = true;
    final.ComputeGate(100, -1, -1, 100);
    gMatchContext |= kContextEuropeanCup | kContextFinal;
    final.Play(true, true);
}

void PlayEuropeanFinal(CMatchRecord& final, uint16_t& champion, uint16_t& runnerUp)
{
    if (final.homeTeam == 0 || final.awayTeam == 0) {
        // With one finalist missing the other takes the title without a match; with both missing
        // champion becomes 0.
        champion = final.homeTeam ? final.homeTeam : final.awayTeam;
        runnerUp = 0;
        return;
    }
    final.Play(true, false);
    // Any answer but 1 gives the title to the away side.
    const bool homeWon = final.GetWinner() == 1;
    champion = homeWon ? final.homeTeam : final.awayTeam;
    runnerUp = homeWon ? final.awayTeam : final.homeTeam;
}

void SetReturnLegs(CLista<CMatchRecord>& matches)
{
    // With 8 records half is 4: if record 1 is club 12 v club 30, record 5 becomes 30 v 12 at club
    // 30's ground.
    const int half = matches.count / 2;
    for (int t = 0; t < half; ++t)
        SetTie(matches.items[half + t], matches.items[t].awayTeam, matches.items[t].homeTeam);
}

// The clubs at the two places in apart never meet in this round, and each plays its first leg at
// home. With both places filled there must be at least two ties, and the list may hold no more
// clubs than two per tie; otherwise the redraw loops never find a free side.
void DealTiesKeepingApart(const CLista<uint16_t>& teams, CLista<CMatchRecord>& matches, const int (&apart)[2])
{
    const int ties = matches.count / 2;
    const auto isApart = [&apart](int place) { return place == apart[0] || place == apart[1]; };
    for (int t = 0; t < ties; ++t)
        SetTie(matches.items[t], 0, 0);
    for (int place = 0; place < teams.count; ++place) {
        if (!isApart(place))
            continue;
        int t = 0;
        // Only a wholly empty tie will do, which is what keeps the two clubs apart. They are dealt
        // before the others, while empty ties are sure to be left.
        do
            t = int(RandomBelow(uint32_t(ties)));
        while (matches.items[t].homeTeam != 0 || matches.items[t].awayTeam != 0);
        (IsOdd(plat::Rand()) ? matches.items[t].homeTeam : matches.items[t].awayTeam) = teams.items[place];
    }
    for (int place = 0; place < teams.count; ++place) {
        if (isApart(place))
            continue;
        int t = 0;
        do
            t = int(RandomBelow(uint32_t(ties)));
        while (matches.items[t].homeTeam != 0 && matches.items[t].awayTeam != 0);
        (matches.items[t].homeTeam == 0 ? matches.items[t].homeTeam : matches.items[t].awayTeam) = teams.items[place];
    }
    for (int t = 0; t < ties; ++t) {
        CMatchRecord& tie = matches.items[t];
        // The two clubs sit in different ties, so one swap cannot undo the other; the venue is set
        // only afterwards, when the home side is final.
        for (int place : apart)
            if (place < teams.count && teams.items[place] != 0 && tie.awayTeam == teams.items[place])
                std::swap(tie.homeTeam, tie.awayTeam);
        tie.venue = tie.homeTeam;
    }
    SetReturnLegs(matches);
}

void DealTiesAtRandom(const CLista<uint16_t>& teams, CLista<CMatchRecord>& matches)
{
    const int ties = matches.count / 2;
    const auto placed = [&](uint16_t club) {
        for (int t = 0; t < ties; ++t)
            if (matches.items[t].homeTeam == club || matches.items[t].awayTeam == club)
                return true;
        return false;
    };
    // The draw repeats until it meets a club without a tie; an empty place
    // must not keep it going for ever.
    const auto anyLeft = [&] {
        for (int i = 0; i < teams.count; ++i)
            if (teams.items[i] != 0 && !placed(teams.items[i]))
                return true;
        return false;
    };
    for (int t = 0; t < ties; ++t) {
        CMatchRecord& tie = matches.items[t];
        SetTie(tie, 0, 0);
        while ((tie.homeTeam == 0 || tie.awayTeam == 0) && anyLeft()) {
            // Draws from all places, so empty ones and clubs already placed come up again and are
            // passed over. With 3 clubs and 2 fresh ties, the second tie gets a home club only:
            // anyLeft turns false and its away side stays 0.
            const uint16_t club = teams.items[RandomBelow(uint32_t(teams.count))];
            if (club == 0 || placed(club))
                continue;
            (tie.homeTeam == 0 ? tie.homeTeam : tie.awayTeam) = club;
        }
        tie.venue = tie.homeTeam;
    }
    SetReturnLegs(matches);
}

uint16_t DrawNeutralFinalGround(uint16_t home, uint16_t away)
{
    CTeamSet countries;
    countries.AddGroupBCountries();
    CTeamSet candidates;
    candidates.AddCountryClubs(countries.Ids(), 0, CTeamSet());
    return DrawGround(
        candidates.Count(), [&](int i) { return candidates[i]; },
        [&](uint16_t club) { return IsNeutralGround(club, home, away); }, home, away);
}

void SetUpNeutralFinal(const CLista<uint16_t>& finalists, CMatchRecord& final)
{
    uint16_t home = finalists.count > 0 ? finalists.items[0] : 0;
    uint16_t away = finalists.count > 1 ? finalists.items[1] : 0;
    // The toss can also move a lone finalist to the away side; PlayEuropeanFinal accepts it on
    // either.
    if (IsOdd(plat::Rand()))
        std::swap(home, away);
    final.homeTeam = home;
    final.awayTeam = away;
    final.venue = DrawNeutralFinalGround(home, away);
}

CValdoriaTrophyIntake* FindValdoriaTrophyIntake()
{
    // Null without a registry and also when the competition found is not a CValdoriaTrophyIntake,
    // so callers have to test the pointer.
    return gRegistry ? dynamic_cast<CValdoriaTrophyIntake*>(gRegistry->Find(kValdoriaTrophyId)) : nullptr;
}

CInterClubIntake* FindInterClubIntake()
{
    return gRegistry ? dynamic_cast<CInterClubIntake*>(gRegistry->Find(kInterClubCupId)) : nullptr;
}

bool AnswerRoundName(CMatchRecord** match, CMatchRecord* found, char* buffer, uint32_t size, const char* name)
{
    if (match)
        *match = found;
    if (buffer && size > 0) {
        // One byte is kept for the terminator: a size of 5 turns "Final" into "Fina".
        uint32_t i = 0;
        for (; name[i] && i + 1 < size; ++i)
            buffer[i] = name[i];
        buffer[i] = 0;
    }
    return true;
}
