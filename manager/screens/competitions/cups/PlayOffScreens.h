#pragma once
#include <cstdint>
#include <string>

#include "manager/screens/competitions/cups/CupRoundScreen.h"

class CCompetition;
class CMatchRecord;
struct CPlayOffInstance;

// What a play-off view reads of its league: the stage (0 none, 1 semi-finals
// under way, 2 finalists known, 3 final played), the four leg boxes' records
// in box order with the leg each one is, and the final.
struct CPlayOffData {
    int stage = 0;
    const CMatchRecord* legs[4] = {};
    bool secondLeg[4] = {};
    const CMatchRecord* final = nullptr;
};

// The strip of a two-legged play-off: the caption, "Semifinals" or "Final"
// and the arrows between them.
class CPlayOffRoundDialog : public CCupRoundDialog {
public:
    explicit CPlayOffRoundDialog(const CPlayOffInstance& instance);
    void SetRound(int32_t round) override;

protected:
    void StepBack() override;
    void StepForward() override;
    bool CreateEmblem(CPxlWindow* parent, int x, int y) override;

private:
    const CPlayOffInstance& instance_;
    std::string title_;
};

// The promotion play-offs of an English division (1004-1006): the two
// semi-finals leg by leg with the finalists, and the final with its winner
// and trophy. A league menu makes it, shows it in its own screen and
// releases it when it goes back to its league view.
class CPlayOffScreen : public CCupRoundScreen {
public:
    explicit CPlayOffScreen(const CPlayOffInstance& instance);
    bool IsAvailable(uintptr_t unused, CCompetition* competition) override;
    int32_t CurrentRound() const override;
    // False for a league that is not the instance's.
    bool Read(CCompetition* league, CPlayOffData& out) const;

protected:
    ECupView ViewOf(int32_t round) const override;
    void BuildView(int32_t round) override;

private:
    void BuildSemiFinals(const CPlayOffData& data);
    void BuildFinal(const CPlayOffData& data);

    const CPlayOffInstance& instance_;
};

// One Serie C1 group's play-offs: the strip's title is the group's name,
// the boxes go tie by tie.
class CSerieC1PlayOffScreen : public CPlayOffScreen {
public:
    CSerieC1PlayOffScreen();
};

// The winner of a played final: the home side when the record gives 1, the
// away side when it gives 2; nobody otherwise.
uint16_t FinalWinner(const CMatchRecord& final);

// The play-off view of a league: the English First, Second and Third
// Divisions, a Serie C1 group and the Segunda B; null for any other league.
CCompetitionScreen* CreatePlayOffScreen(CCompetition* league);
