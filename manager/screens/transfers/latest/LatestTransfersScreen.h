#pragma once
#include <cstddef>
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/club/TransferLog.h"
#include "manager/screens/competitions/season/LeagueTableScreen.h"
#include "manager/screens/competitions/widgets/CountryFlagButton.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

// "3/ 7/ 1999": day, month and full year of a transfer.
void FormatTransferDate(char* buffer, size_t size, const CGameDate& date);

// Sorts the entries in place by the log's sort column and direction: binary
// insertion that stops at the first entry equal in the column, so equal
// entries may change places.
void SortTransferEntries(CTransferLogEntry* entries, int count);

// One transfer (the entry in the parameter word, none for a blank row):
// player, the club he joined and the one he left, date, rating, role, group,
// fee and contract years, over its face at 192 of 256 (100 when blank).
class CTransferRowButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
    const CTransferLogEntry* Entry() const { return reinterpret_cast<const CTransferLogEntry*>(Value()); }
};

// Screen 987, "LATEST TRANSFERS": the last two months' transfers of one
// division, chosen by a country's flag and a ball button; sixteen rows,
// sortable by any column and scrolled past sixteen.
class CLatestTransfersScreen : public CPlayerListScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 987;
    static constexpr int kRows = 16;
    static constexpr int kFlags = 5;
    static constexpr int kDivisions = 6;
    static constexpr uint32_t kDivisionId = 100;
    static constexpr uint32_t kFlagId = 101;
    static constexpr uint32_t kScrollId = 1550;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void SelectCountry(uint32_t country);
    void FillRows(bool sort);
    // After a header click: the same column again inverts the direction,
    // another one sorts by it ascending.
    void Refresh() override;

    int OnCountryClicked(CPxlWindow& flag);
    int OnDivisionClicked(CPxlWindow& ball);
    int OnScroll(CPxlWindow& bar);

    int FlagCount() const { return flagCount; }
    int DivisionCount() const { return divisionCount; }

    CImageWindow managerPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;
    CTransferLog shown; // copies of the selected division's entries
    CTransferRowButton rows[kRows];
    CScrollBar scrollBar;
    CCountryFlagButton flags[kFlags];
    CCountryNameLabel countryLabels[kFlags];
    CPxlButtonControl divisions[kDivisions];
    CPxlStaticControl divisionLabels[kDivisions];
    CPxlStaticControl bigFlag;
    CCountryNameLabel countryName;
    CPxlSurface upFace, centreFace, downFace, upMask, upMaskDim, downMask, downMaskDim;
    CPxlSurface ballOff, ballOn, ballMask, bigFlagMask, bigFlagPicture;

private:
    void CreateFlags(uint32_t country);
    void CreateRows();
    int flagCount = 0;
    int divisionCount = 0;
};

CManagerScreen* CreateLatestTransfersScreen();
