#pragma once
#include <cstdint>

#include "manager/competitions/england_italy/ItalianLeagueBase.h"
#include "manager/competitions/spain_france_germany/france_germany/DecidingLeague.h"

extern template class CDecidingLeague<CItalianLeagueBase>;

struct CFinalTable;

// Serie A (1007): 18 clubs, 34 matchdays from 29 August 1999 to 14 May 2000.
// Once the last matchday is played it decides, day by day, its champion and
// runner-up, the European places (after the Italian Cup and the Valdoria Cup
// are over) and its four relegated clubs; clubs level on points for the
// title, second place, the last Trophy place or the last relegation place
// meet in a play-off at a neutral ground of 40,000 seats. Deciding-match
// slots: the title, the last Valdoria Trophy place and relegation; the
// season-end date is the play-off date.
class CSerieA final : public CDecidingLeague<CItalianLeagueBase> {
public:
    static constexpr int kTitlePlayOff = 0;
    static constexpr int kTrophyPlayOff = 1;
    static constexpr int kRelegationPlayOff = 2;
    // What the play pass of the day played, for the status tag.
    enum EPlayOffStatus : int32_t { kNoPlayOff = 0, kTitleDay = 1, kTrophyDay = 2, kRelegationDay = 3 };

    CSerieA();

    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    void AppendStatus(char* text, uint32_t a, uint32_t b) override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    bool IsObjectiveMet(uint16_t team) override;
    bool IsObjectiveAcceptable(uint16_t team) override;
    // Its clubs keep their squad numbers from match to match.
    bool HasFixedSquadNumbers() const override { return true; }
    // Champion, runner-up, the first two Valdoria Cup places, the four
    // Trophy places and the four relegated clubs all known.
    bool AreAllPlacesDecided() override;

    uint16_t europeanCupPlaces[4] = {};
    uint16_t holderPlace = 0;
    uint16_t trophyPlaces[4] = {};
    uint16_t interClubPlaces[4] = {};
    // Last, second to last, third to last, then the fourth relegated club.
    uint16_t relegated[4] = {};
    uint8_t titleDecided = 0;
    int32_t trophyPlacesLeft = 0;
    uint8_t europeanPlacesAssigned = 0;
    int32_t playOffStatus = kNoPlayOff;

    // The Valdoria Cup places from the table, the holder's place, the Trophy
    // places 0-2 and the Inter Club places.
    void AssignEuropeanPlaces(uint16_t holder, uint16_t cupWinner, uint16_t cupRunnerUp, const CFinalTable& t);

private:
    bool TitleStage(const CGameDate& date, bool prepareOnly);
    void CopyFirstEuropeanPlaces(bool prepareOnly);
    bool EuropeanPlacesStage(const CGameDate& date, bool prepareOnly);
    bool RelegationStage(const CGameDate& date, bool prepareOnly);
    // Notes the kind of play-off about to be played today in the play pass.
    void NoteStatus(int slot, const CGameDate& date, bool prepareOnly, int32_t status);
    bool HoldsTrophyPlace(uint16_t team) const;
    bool IsRelegated(uint16_t team, int count) const;
    // The place is better than that of the club in the last Trophy place.
    bool AheadOfLastTrophyPlace(int position);
};
