#pragma once
#include <cstdint>
#include <memory>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/screens/competitions/scorers/ScorersScreen.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

// One club of START OF SEASON's list: position, name, manager and objective
// over a line picture, the human club's on the lit one.
class CStartOfSeasonRow : public CPxlControl {
public:
    static constexpr int kWidth = 399, kHeight = 16;
    // Kind of a row by its place in the list.
    static constexpr int kMiddle = 0, kLast = 1, kFirst = 2;

    bool Create(CPxlWindow* parent, int x, int y, int kind);
    // The pictures of the row's kind: the line (lit for a human club) and its mask.
    static const char* LinePicture(int kind, bool human);
    static const char* LineMask(int kind);

    CPxlSurface line, mask;
    CPxlStaticControl name, manager, objective, position;
    uint32_t team = 0;
    uint32_t index = 0;
    char managerName[256] = "";
    char objectiveText[256] = "";

private:
    using CPxlControl::Create;
};

// Screen 945, START OF SEASON: for the league group chosen on the country
// tabs, every club of the group with its manager and the season objective
// the league sets for a club of its level. The awards competition builds it
// once a season; a tab rebuilds the list.
class CStartOfSeasonScreen : public CCountrySelectorScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 945;
    static constexpr uint32_t kNoCompetition = 65535;

    // Forwards to Create with the club's id (0 for none).
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    bool Create(CManagerMainWindow* main, uint32_t teamId, uint32_t param);
    bool ShowCompetition(uint32_t& competition, uint32_t group) override;

    int OnTab(CPxlWindow& tab);

    CPxlWindow list;
    CPxlStaticControl caption;
    CPxlStaticControl headers[3];
    // After the list: the rows, its children, go first.
    std::unique_ptr<CStartOfSeasonRow[]> rows;
    int rowCount = 0;
    uint32_t shownCompetition = kNoCompetition;
    uint32_t shownGroup = 0;

private:
    using CCountrySelectorScreen::Create;
};
