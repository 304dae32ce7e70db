#pragma once
#include <cstdint>
#include <span>

#include "manager/competitions/spain_france_germany/france_germany/LeagueBase.h"

// What the Spanish leagues share on top of the league engine: every matchday
// on one date, the fixtures built from the first matchday's pairing, the
// head-to-head table, the clubs answered in list order, the booking bans and
// a dismissal's ban in the other Spanish competitions.
// A club's level from the team table; 12 for a team it does not hold.
uint32_t SpanishClubLevel(uint16_t team);

class CSpanishLeague : public CRoundRobinLeague {
public:
    // dismissalAlsoIn: the competitions where a dismissal here also bans for
    // one match.
    CSpanishLeague(const uint32_t& staticId, const CLeagueStyle& style, const char* swapPrefix,
                   std::span<const uint32_t> dismissalAlsoIn);

    uint16_t GetTeam(uint32_t index) const override;
    int GetRoundDateCount() const override;
    CGameDate* GetRoundDate(int index) override;
    CGameDate GetMatchdayDate(uint16_t group, int matchday) override;
    void OnSentOffDirect(CPlayer* player) override;
    void OnCardsAfterMatch(CPlayer* player, int bookings, int dismissals) override;
    bool AllocateRounds(bool release) override;
    void GetTeamsAtMatchday(CLista<uint16_t>* list, int matchday) override;
    int GetPointsAfter(uint16_t team, int matchday) override;
    bool ProbesUpperMiddle() const override { return true; }

    // The table after matchdays 0..lastMatchday, best first.
    void ComputeStandingsOrder(uint16_t* out, int lastMatchday);
    // The matchday whose date is the date, -1 for none.
    int MatchdayOn(const CGameDate& date) const;

    // matchdayCounter outside the playing pass of a matchday.
    static constexpr int32_t kNoMatchday = 65535;

protected:
    // The table of every record of the season, best first.
    void FinalTable(uint16_t* out);
    // The matchday part of a day: plays the matchday of that date, if any.
    bool PlayMatchday(const CGameDate& date, bool prepareOnly);
    // The season's fixtures from the first matchday's pairing, given as
    // places in the team list counted from firstPlace, home first; the table
    // starts in list order. False while no team list of that size is set.
    bool BuildFromFirstMatchday(std::span<const uint8_t> places, int firstPlace);

private:
    std::span<const uint32_t> m_dismissalAlsoIn;
};

// The pictures, colours and non-EU rules of the Spanish leagues, under their
// own section tags.
extern const CLeagueStyle kPrimeraStyle;
extern const CLeagueStyle kSegundaStyle;
extern const CLeagueStyle kSegundaBStyle;
