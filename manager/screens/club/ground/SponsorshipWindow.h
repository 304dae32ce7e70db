#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "manager/screens/club/ground/GroundWindows.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/graphics2d/SurfaceList.h"
#include "pxlkit/gui/Control.h"

class CSponsorBoardDeal;
class CSponsorBoards;

// One pending offer: the advertiser's logo, its boards, matches and money.
// The user word holds the offer (null for an empty row).
class CBoardOfferRow : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
    CSponsorBoardDeal* Offer() const { return reinterpret_cast<CSponsorBoardDeal*>(Value()); }
};

// A side of the stadium plan: its picture and its name along the fence.
class CStandSideButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// The boards sold on one side, drawn along its fence; the user word holds
// the side.
class CFenceStrip : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CSponsorBoards* boards = nullptr;
};

// SPONSORSHIP: the four sides with their fences, and the offers for the side
// shown; ACCEPT books the selected offer.
class CSponsorshipWindow : public CGroundSubWindow {
public:
    static constexpr uint32_t kAcceptId = 650, kFirstSideId = 651, kFirstRowId = 712, kScrollId = 1550;
    static constexpr int kRows = 5;

    using CPxlWindow::Create;
    int Create(CPxlWindow* parent, CTeam* team);
    void PaintWindow(CPxlDrawContext& ctx) override;

    // Fills the rows with the side's offers from the one after `first`.
    void ShowOffers(uint32_t side, uint32_t first);
    // A side chosen: its offers from the first, no selection.
    void ShowSide(uint32_t side);
    void ToggleRow(CBoardOfferRow& row);
    // ACCEPT: the selected offer, when its boards fit its side. False when it
    // was refused for want of boards.
    bool AcceptSelected();

    CBoardOfferRow rows[kRows];
    CStandSideButton sideButtons[4];
    CLabelButton acceptButton;
    CPxlStaticControl legends[2];
    CPxlStaticControl headers[4];
    CPxlSurface smallBox, bigBox, smallBoxMask, bigBoxMask, buttonOn, buttonOnMask, buttonOff, buttonOffMask;
    CPxlSurface sidePictures[4];
    CPxlSurface fencePictures[2][4];
    CSponsorBoardDeal* selected = nullptr;
    uint32_t sideShown = 0;
    CPxlSurfaceList logos;
    CScrollBar scrollBar; // made only for a side of more than five offers
    CFenceStrip fences[4];
    CSponsorBoards* boards = nullptr;

private:
    void CloseScrollBar();
};
