#pragma once
#include <cstdint>
#include <string>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Window.h"

class CClubRecords;
struct CClubRecordEntry;
class CManagerRecordsScreen;

inline constexpr int kRecordRows = 20;
inline constexpr int kRecordLines = 16; // rows the table shows at once

// The texts of one table row as the table shows it: the value, the club (or
// "--"), the opponent (empty without one) and the season (or "--").
struct CRecordRowTexts {
    std::string value, club, opponent, season;
};
const char* RecordRowLabel(int row);
// Row 0-19 of a set; in the season view rows 12-19 are hidden ("--").
CRecordRowTexts RecordRowTexts(const CClubRecords& set, int row, bool seasonView);

// The twenty records, from the set and scroll position the screen holds.
class CRecordsTableWindow : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
    // The row shown on visible line r, or -1 past the last.
    int RowAtLine(int line) const;

    CManagerRecordsScreen* screen = nullptr;
};

// Screen 985: the club records kept for the manager, this season's or his
// whole career's, and the dream team of his best players. Only reads.
class CManagerRecordsScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 985;
    static constexpr uint32_t kSeasonId = 301;
    static constexpr uint32_t kAggregateId = 302;
    static constexpr uint32_t kScrollBarId = 100;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    void DrawRecordContext(CPxlDrawContext& ctx, const CRecordRowTexts& texts, int32_t y);

    int OnSeason(CPxlWindow& button);
    int OnAggregate(CPxlWindow& button);
    int OnScroll(CPxlWindow& bar);

    bool SeasonView() const { return shown == seasonRecords; }

    CHotspotWindow seasonButton, aggregateButton;
    CPxlSurface buttonOff, buttonOffMask, buttonOn, buttonOnMask;
    CImageWindow managerPlate;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CRecordsTableWindow table;
    CScrollBar scrollBar;
    const CClubRecords* shown = nullptr;
    const CClubRecords* seasonRecords = nullptr;
    const CClubRecords* aggregateRecords = nullptr;
};

CManagerScreen* CreateManagerRecordsScreen();
