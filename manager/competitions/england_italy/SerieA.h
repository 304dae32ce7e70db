#pragma once
#include <cstdint>

#include "manager/competitions/england_italy/ItalianLeagueBase.h"
#include "manager/competitions/spain_france_germany/france_germany/DecidingLeague.h"

extern template class CDecidingLeague<CItalianLeagueBase>;

// Serie A (1007): 18 clubs, 34 matchdays from 29 August 1999 to 14 May 2000.
// Its season end (the play-offs of clubs level on points, the European places,
// the four relegated clubs and the change of season) comes later: until then
// no place is decided and the season never completes. Deciding-match slots:
// the title, the last Valdoria Trophy place and relegation; the season-end
// date is the play-off date.
class CSerieA final : public CDecidingLeague<CItalianLeagueBase> {
public:
    static constexpr int kTitlePlayOff = 0;
    static constexpr int kTrophyPlayOff = 1;
    static constexpr int kRelegationPlayOff = 2;

    CSerieA();

    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    bool IsObjectiveMet(uint16_t team) override;
    bool IsObjectiveAcceptable(uint16_t team) override;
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

private:
    bool HoldsTrophyPlace(uint16_t team) const;
    bool IsRelegated(uint16_t team, int count) const;
    // The place is better than that of the club in the last Trophy place.
    bool AheadOfLastTrophyPlace(int position);
};
