#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/screens/transfers/BriefcaseRow.h"
#include "pxlkit/graphics2d/Surface.h"

class CTeam;

// Screen 958, "CURRENT OFFERS": a row for each open negotiation thread of the
// club (slot i at y 96 + 102 i), its dated messages, and per row OFFER (the
// card's offers page), TERMS (the terms dialog) and CANCEL (withdraws).
class CCurrentOffersScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 958;
    static constexpr int kSlots = 4;
    static constexpr uint32_t kFirstOfferId = 100;
    static constexpr uint32_t kFirstTermsId = 150;
    static constexpr uint32_t kFirstCancelId = 200;
    static constexpr uint32_t kOffersPage = 6;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    void BuildRows();

    int OnOffer(CPxlWindow& button);
    int OnTerms(CPxlWindow& button);
    int OnCancel(CPxlWindow& button);

    CImageWindow managerPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;
    CBriefcaseScoutPanel scoutPanel;
    COfferRow rows[kSlots];
    CLabelButton offerButtons[kSlots], termsButtons[kSlots], cancelButtons[kSlots];
    CPxlSurface lineOn, lineOnMask;
    CTextButtonFaces faces;
};

CManagerScreen* CreateCurrentOffersScreen();
