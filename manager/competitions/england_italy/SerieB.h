#pragma once
#include <cstdint>

#include "manager/competitions/england_italy/ItalianLeagueBase.h"
#include "manager/competitions/spain_france_germany/france_germany/DecidingLeague.h"

extern template class CDecidingLeague<CItalianLeagueBase>;

// Serie B (1008): 20 clubs, 38 matchdays from 29 August 1999 to 11 June 2000.
// The day after the last matchday it settles its champion and runner-up, its
// four promoted clubs and, with Serie C1 in the career, its four relegated
// clubs; two clubs level on points at the title, the fourth promotion place or
// the fourth relegation place meet in a deciding match. The season-end date
// is the deciders' default date.
class CSerieB final : public CDecidingLeague<CItalianLeagueBase> {
public:
    static constexpr int kTitleDecider = 0;
    static constexpr int kPromotionDecider = 1;
    static constexpr int kRelegationDecider = 2;
    // What the day's play handled, for the status tag.
    enum EDayState : uint32_t { kRegularDay = 0, kPromotionDay = 1, kOtherDeciderDay = 3 };

    CSerieB();

    bool ExchangeParticipants(uint32_t unused, bool firstPhase, void** token) override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    bool IsObjectiveMet(uint16_t team) override;
    bool IsObjectiveAcceptable(uint16_t team) override;
    void AppendStatus(char* text, uint32_t a, uint32_t b) override;
    // Champion, runner-up, the four promoted clubs and, with Serie C1 in the
    // career, the four relegated clubs all known.
    bool AreAllPlacesDecided() override;

    // 1st, 2nd, 3rd, then the 4th or the promotion decider's winner.
    uint16_t promoted[4] = {};
    // 20th, 19th, 18th, then the 17th or the relegation decider's loser.
    uint16_t relegated[4] = {};
    uint32_t dayState = kRegularDay;

private:
    bool PlayDeciderStep(int slot, const CGameDate& date, bool prepareOnly);
    uint16_t DrawDeciderVenue(uint16_t home, uint16_t away);
    bool InList(const uint16_t (&list)[4], uint16_t team) const;
};
