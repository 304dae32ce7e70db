#pragma once
#include <cstdint>
#include <vector>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/screens/competitions/awards/AwardCountries.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CCompetition;

// A screen of award boxes, one a league division of the country chosen on
// the flag ring, 70 pixels apart: the division's name and its winner. The
// manager of the month or year and the goalscorer and goalkeeper of the
// year are its kinds; CONTINUE ends it with 0.
class CAwardBoxesScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 936;
    static constexpr int kFirstBoxY = 160, kBoxStep = 70;

    // A division's winner as the screen keeps it: a team (manager awards) or
    // a player with the value his league gave (goals).
    struct Winner {
        uint16_t id = 0;
        int32_t value = 0;
    };

    void PaintWindow(CPxlDrawContext& ctx) override;
    // Where box n stands.
    static int BoxY(int n) { return kFirstBoxY + kBoxStep * n; }
    // The divisions shown for the chosen country, in their boxes' order.
    std::vector<CAwardDivision> ShownDivisions() const;
    // Every text the boxes write.
    std::vector<CPaintedText> BoxTexts() const;

    int OnContinue(CPxlWindow& control);
    int OnCountry(CPxlWindow& flag);

    int32_t month = 0;
    int32_t year = 0;
    uint32_t selectedCountry = 0;
    uint16_t humanTeam = 0;
    CCountrySelector selector;
    CPxlStaticControl title;
    CPxlSurface box, boxAlpha;
    // For the awards of the year: one list a flag, one winner a division.
    std::vector<std::vector<Winner>> yearWinners;

protected:
    // The frame, background, title, box pictures and the flag ring; false
    // when the frame cannot be made.
    bool BuildBoxes(CManagerMainWindow* main, const char* titleText, int titleY, const char* boxFile,
                    const char* boxMask);
    // The year's winners, asked once a division for each flag's country.
    void CollectYearWinners(bool validOnly);
    // Whether only the groups the registry calls valid get a box.
    virtual bool ValidGroupsOnly() const { return false; }
    // The winner of division n (its league and group) of the shown country.
    virtual Winner WinnerOf(const CAwardDivision& division, int n) const = 0;
    virtual Winner AskYearWinner(const CAwardDivision& division) const = 0;
    // The winner's texts within the box at y.
    virtual void WinnerTexts(const Winner& winner, int y, std::vector<CPaintedText>& out) const = 0;
    // The team whose badge the box shows, and where (relative to the box's y).
    virtual uint16_t BadgeTeam(const Winner& winner) const = 0;
    virtual CPunto BadgePlace() const = 0;
    Winner YearWinner(const CAwardDivision& division, int n) const;
};

// MANAGER OF THE MONTH (month 1-12) or MANAGER OF THE YEAR (month 0): each
// division's best club and its manager. The awards competition builds it
// with Create; its Setup answers 0.
class CManagerAwardScreen : public CAwardBoxesScreen {
public:
    // False when there is nothing to show: no human manager's country with a
    // league (for the year, one whose every division has clubs), or a month
    // past 0-12.
    bool Create(CManagerMainWindow* main, int awardMonth, int awardYear, uint32_t unused);
    static bool CountryEligible(uint16_t country, bool ofYear);

protected:
    Winner WinnerOf(const CAwardDivision& division, int n) const override;
    Winner AskYearWinner(const CAwardDivision& division) const override;
    void WinnerTexts(const Winner& winner, int y, std::vector<CPaintedText>& out) const override;
    bool ValidGroupsOnly() const override { return true; }
    uint16_t BadgeTeam(const Winner& winner) const override { return winner.id; }
    CPunto BadgePlace() const override { return CPunto(81, 8); }

private:
    using CAwardBoxesScreen::Create;
};

// GOALSCORER OF THE YEAR or GOALKEEPER OF THE YEAR: each division's top
// scorer, or best goalkeeper, with his goals.
class CPlayerYearAwardScreen : public CAwardBoxesScreen {
public:
    // False when no human manager's country has every division's winner.
    bool Create(CManagerMainWindow* main, int awardMonth, int awardYear, uint32_t unused);
    bool CountryEligible(uint16_t country) const;
    virtual bool Keeper() const = 0;

protected:
    Winner WinnerOf(const CAwardDivision& division, int n) const override { return YearWinner(division, n); }
    Winner AskYearWinner(const CAwardDivision& division) const override;
    void WinnerTexts(const Winner& winner, int y, std::vector<CPaintedText>& out) const override;
    uint16_t BadgeTeam(const Winner& winner) const override;
    CPunto BadgePlace() const override { return CPunto(79, 10); }

private:
    using CAwardBoxesScreen::Create;
};

class CGoalscorerOfTheYearScreen : public CPlayerYearAwardScreen {
public:
    bool Keeper() const override { return false; }
};

class CGoalkeeperOfTheYearScreen : public CPlayerYearAwardScreen {
public:
    bool Keeper() const override { return true; }
};
