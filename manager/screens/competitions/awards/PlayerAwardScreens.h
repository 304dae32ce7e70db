#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "manager/screens/competitions/scorers/ScorersScreen.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CCompetition;

// One club's row of PLAYER OF THE MONTH and PLAYER OF THE YEAR: a bar with
// the club's name and its player's.
class CPlayerBarRow : public CPxlWindow {
public:
    // The bar picture of row j of n (the top, a middle or the bottom one,
    // light for even rows and dark for odd ones) and its mask (null for the
    // middle rows).
    static const char* Picture(int j, int n);
    static const char* Mask(int j, int n);

    bool Create(CPxlWindow* parent, int j, int n);
    void PaintWindow(CPxlDrawContext& ctx) override;
    std::vector<CPaintedText> Texts() const;

    uint16_t player = 0;
    CPxlSurface picture, mask;

private:
    using CPxlWindow::Create;
};

// The rows of one league division, one a club, chosen on the country tabs.
class CPlayerAwardScreen : public CCountrySelectorScreen {
public:
    static constexpr uint32_t kScreenId = 948;
    static constexpr int kFirstRowY = 131, kRowStep = 18, kRowX = 63;

    bool ShowCompetition(uint32_t& competition, uint32_t group) override;

    std::unique_ptr<CPlayerBarRow[]> rows;
    int rowCount = 0;
    uint32_t competitionKey = 0xFFFF;
    uint32_t group = 0;
    CPxlStaticControl title, playerHeader, clubHeader, divisionLabel;

protected:
    // On the built frame: the background, labels and tabs.
    void BuildRows(const char* titleText, const CRectangulo& titleAt, uint32_t titleStyle);
    virtual void DivisionText(CCompetition& league, int shownGroup, char* out, size_t size) const = 0;
    virtual uint16_t PlayerOfClub(CCompetition& league, int shownGroup, uint16_t club) const = 0;
    virtual void CloseExtras() {}
    using CCountrySelectorScreen::Create;
};

// PLAYER OF THE MONTH: each club's player of the month, for the month and
// year given. The awards competition builds it on the first day of a month.
class CPlayerOfTheMonthScreen : public CPlayerAwardScreen {
public:
    // False when no human manager's country has a division whose every club
    // has a player of the month, or without a frame.
    bool Create(int awardMonth, int awardYear);
    static bool Eligible(uint16_t country, int month, int year);

    int32_t month = 0;
    int32_t year = 0;

private:
    using CPlayerAwardScreen::Create;

protected:
    void DivisionText(CCompetition& league, int shownGroup, char* out, size_t size) const override;
    uint16_t PlayerOfClub(CCompetition& league, int shownGroup, uint16_t club) const override;
};

// PLAYER OF THE YEAR: each club's player of the season; a club its league
// names none for shows its best player by the four main attributes.
class CPlayerOfTheYearScreen : public CPlayerAwardScreen {
public:
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    bool Create(CManagerMainWindow* main, uint32_t teamId, uint32_t unused);
    // The squad's player of the highest four-attribute average, the first
    // one on a tie; 0 for an empty squad.
    static uint16_t BestOfSquad(uint16_t club);

    CPxlWindow extras[2];

protected:
    void DivisionText(CCompetition& league, int shownGroup, char* out, size_t size) const override;
    uint16_t PlayerOfClub(CCompetition& league, int shownGroup, uint16_t club) const override;
    void CloseExtras() override;

private:
    using CPlayerAwardScreen::Create;
};
