#pragma once
#include <cstdint>

#include "manager/screens/competitions/cups/CupRoundScreen.h"
#include "pxlkit/core/Lista.h"

class CCompetition;
class CCompetitionScreen;
struct CEnglishCupInstance;

// The English cup's or the League Trophy's strip: rounds from 0, the final
// shown once the cup is finished, "ERROR" past that.
class CEnglishCupRoundDialog : public CCupRoundDialog {
public:
    explicit CEnglishCupRoundDialog(const CEnglishCupInstance& instance);
    void SetRound(int32_t round) override;

protected:
    void StepBack() override;
    void StepForward() override;

private:
    const CEnglishCupInstance& instance_;
};

// The round views of the English cup (3001) and the League Trophy (3002):
// one design, the instance's table giving rounds, texts and places.
class CEnglishCupRoundScreen : public CCupRoundScreen {
public:
    explicit CEnglishCupRoundScreen(const CEnglishCupInstance& instance);
    bool IsAvailable(uintptr_t unused, CCompetition* competition) override;
    int32_t CurrentRound() const override;

protected:
    ECupView ViewOf(int32_t round) const override;
    void BuildView(int32_t round) override;

private:
    void BuildTieList(int32_t round, const CLista<CMatchRecord>& first, const CLista<CMatchRecord>& second);
    void BuildBracket(const CLista<CMatchRecord>& first, const CLista<CMatchRecord>& second);
    void BuildQuarterFinals(const CLista<CMatchRecord>& first, const CLista<CMatchRecord>& second);
    void BuildSemiFinals(const CLista<CMatchRecord>& first, const CLista<CMatchRecord>& second,
                         const CLista<uint16_t>& finalists);
    void BuildFinal(const CLista<CMatchRecord>& first, const CLista<CMatchRecord>& second);

    const CEnglishCupInstance& instance_;
};

CCompetitionScreen* CreateEnglishCupScreen(CCompetition& competition, uint32_t index);
CCompetitionScreen* CreateLeagueTrophyScreen(CCompetition& competition, uint32_t index);
