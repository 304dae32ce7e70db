#pragma once
#include <cstddef>
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "pxlkit/gui/Control.h"

// One TV deal as a row: its background (image row 0, masked), the channel's
// icon (row 1) centred in the left 200 pixels, the lit picture (row 2) while
// checked or under the mouse, and the clause text from x = 200, centred
// there when the row has no icon.
class CTvOfferButton : public CPxlButtonControl {
public:
    using CPxlButtonControl::Create;
    // The text is broken into lines at 395 pixels before the row takes its place.
    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t id);
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// The icon of a channel (picture index 0-5) under "Graficos\OfertasTV\".
void TvIconName(char* buffer, size_t size, uint32_t channel);

// Screen 956: the club's TV offers, at most one chosen; the choice goes to
// the club at once and becomes its deal after its next match.
class CTvOffersScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 956;
    static constexpr int kRows = 6;
    static constexpr uint32_t kFirstOfferId = 100;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    int OnOfferClicked(CPxlWindow& row);

    CTvOfferButton rows[kRows];
    int rowCount = 0;
    CImageWindow managerPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;
};

CManagerScreen* CreateTvOffersScreen();
