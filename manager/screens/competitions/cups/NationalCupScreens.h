#pragma once
#include <cstdint>

#include "manager/screens/competitions/cups/CupRoundScreen.h"

class CCompetition;
class CCompetitionScreen;
class CGermanLeagueCup;
class CNationalCup;
struct CNationalCupLayout;

// The French or German cup's strip: rounds 1 to 5 by the cup's round, 6
// (the final played) shown as the final, "ERROR" past it.
class CNationalCupDialog : public CCupRoundDialog {
public:
    explicit CNationalCupDialog(const CNationalCupLayout& layout);
    void SetRound(int32_t round) override;

protected:
    void StepBack() override;
    void StepForward() override;
};

// The round views of the French cup (3004) and the German cup (3005): one
// design, the layout table giving what differs.
class CNationalCupScreen : public CCupRoundScreen {
public:
    explicit CNationalCupScreen(const CNationalCupLayout& layout);
    // Once the first round is drawn.
    bool IsAvailable(uintptr_t unused, CCompetition* competition) override;
    int32_t CurrentRound() const override;
    // The cup shown, null before Show or for another competition.
    CNationalCup* Cup() const;

protected:
    ECupView ViewOf(int32_t round) const override;
    void BuildView(int32_t round) override;

private:
    void BuildTieList(const CNationalCup& cup);
    void BuildBracket(const CNationalCup& cup);
    void BuildQuarterFinals(const CNationalCup& cup);
    void BuildSemiFinals(const CNationalCup& cup);
    void BuildFinal(const CNationalCup& cup);

    const CNationalCupLayout& layout_;
};

// The German League Cup's strip: 0 first round, 1 semi-finals, 2 final (3,
// the cup finished, shown as the final), "ERROR" otherwise.
class CLeagueCupDialog : public CCupRoundDialog {
public:
    CLeagueCupDialog();
    void SetRound(int32_t round) override;

protected:
    void StepBack() override;
    void StepForward() override;
};

// The German League Cup's views: two match boxes with the clubs that go
// through for the first round and the semi-finals, then the final.
class CLeagueCupScreen : public CCupRoundScreen {
public:
    CLeagueCupScreen();
    // Once the first round is paired.
    bool IsAvailable(uintptr_t unused, CCompetition* competition) override;
    int32_t CurrentRound() const override;
    CGermanLeagueCup* Cup() const;

protected:
    ECupView ViewOf(int32_t round) const override;
    void BuildView(int32_t round) override;

private:
    // The two match boxes and the two qualifiers' boxes of round r (0, 1).
    void BuildMatches(const CGermanLeagueCup& cup, int32_t round);
    void BuildFinal(const CGermanLeagueCup& cup);
};

CCompetitionScreen* CreateNationalCupScreen(CCompetition& competition, uint32_t index);
CCompetitionScreen* CreateLeagueCupScreen(CCompetition& competition, uint32_t index);
