#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/club/Catering.h"
#include "pxlkit/gui/Dialog.h"

// A product's panel of the info screen: its season summary, copied when the
// screen was set up. It draws nothing.
class CCateringInfoPanel : public CPxlDialog {
public:
    using CPxlDialog::Create;
    // The panel's text is the product's catalogue name.
    int Create(CPxlWindow* parent, CPunto at, const char* name, const CCateringSummary& productSummary,
               uint32_t index);
    void PaintWindow(CPxlDrawContext&) override {}

    CCateringSummary summary = {};
    uint32_t product = 0;
};

// Screen 990: one panel per catalogue product under the frame; no screen
// leads here, only the factory builds it.
class CCateringInfoScreen : public CManagerScreen {
public:
    static constexpr uint32_t kScreenId = 990;
    static constexpr int kPanels = 16;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;

    CImageWindow managerPlate;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CCateringInfoPanel panels[kPanels];
};

CManagerScreen* CreateCateringInfoScreen();
