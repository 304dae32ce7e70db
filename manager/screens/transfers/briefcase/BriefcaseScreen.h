#pragma once
#include <cstdint>
#include <vector>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/club/ManagerMessage.h"
#include "manager/screens/transfers/BriefcaseRow.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CTeam;
struct CScoutEntry;

// Where a report goes among the reports kept in descending order of their
// key: the binary search stops at an equal key.
size_t ReportInsertPlace(const std::vector<CMessageRef>& reports, uint32_t key);

// Screen 959, "PLAYERS BRIEFCASE": the players the club's scout watches, up
// to eight rows at a time with ADD or DELETE each, and the scout's reports
// behind numbered buttons; without a scout only SIGN.
class CBriefcaseScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 959;
    static constexpr int kRows = 8;
    static constexpr int kReportButtons = 15;
    static constexpr uint32_t kFirstAddId = 100;
    static constexpr uint32_t kFirstReportId = 200;
    static constexpr uint32_t kSignId = 66;
    static constexpr uint32_t kScrollId = 1550;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    // The scout panel, then SIGN or the rows; what an earlier build made is
    // closed first.
    void BuildControls();
    void RefreshReports();

    int OnAddDelete(CPxlWindow& button);
    int OnReportClicked(CPxlWindow& button);
    int OnSign(CPxlWindow& button);
    int OnScroll(CPxlWindow& bar);

    // The watch list's slots (none for a club without one) and slot i.
    int SlotCount() const;
    CScoutEntry* Slot(int i) const;

    CImageWindow managerPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;
    CBriefcaseScoutPanel scoutPanel;
    CBriefcaseRow rows[kRows];
    CToggleButton addButtons[kRows];
    CToggleButton signButton;
    CPxlStaticControl reportText;
    CHotspotWindow reportButtons[kReportButtons];
    std::vector<CMessageRef> reports;
    int shownReport = 0;
    CScrollBar scrollBar;
    CTextButtonFaces faces;
    CPxlSurface lineOn, lineOnMask, reportOn, reportOff, reportMask;

private:
    // Row k shows slot e (none past the list): its player, contract flag and
    // ADD or DELETE.
    void ShowSlot(int k, int e);
    int FirstShownSlot() const { return scrollBar.Created() ? static_cast<int>(scrollBar.Pos()) : 0; }
};

CManagerScreen* CreateBriefcaseScreen();
