#pragma once
#include <cstdint>
#include <string>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CStadiumWorks;
class CTeam;

// The switch over the view that shows the top tier with or without its roof:
// a box, its text, and a mark while checked.
class CRoofToggle : public CPxlButtonControl {
public:
    using CPxlButtonControl::Create;
    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id);
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface mark, markMask, box, boxMask;
};

// The panel over the view's top edge: the stadium's name, capacity, parking
// and pitch. Its user word holds the club.
class CGroundInfoPanel : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// The pitch texts by pitch level 0-4; empty past the table.
const char* PitchLevelText(uint32_t level);

// Screen 931: the club's stadium drawn from its stands (or one picture by
// capacity without stadium works), its information panel, and a bar of
// buttons each opening one sub-window on the left. The sub-windows are plain
// windows: their controls notify this screen's map, whose handlers work on
// the open sub-window.
class CGroundScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 931;
    enum : uint32_t {
        kImproveId = 101,
        kWorkId = 102,
        kGraphId = 103,
        kSponsorshipId = 104,
        kMatchDayId = 105,
        kBriefId = 106,
        kRoofId = 501,
    };
    enum : int { kImprove, kWork, kGraph, kSponsorship, kBrief, kMatchDay, kButtons };
    static constexpr int kViewWidth = 318, kViewHeight = 238;
    static constexpr int kViewLeft = 318, kViewTop = 134;
    // Picture sets 0-2 are the tiers, set 3 the top tier without its roof.
    static constexpr int kPictureSets = 4, kPiecePositions = 4, kPieceColours = 4;
    static constexpr int kPieces = kPictureSets * kPiecePositions * kPieceColours;
    static constexpr int kPieceMasks = kPictureSets * kPiecePositions;

    ~CGroundScreen() override;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;

    // The buttons' openers; each closes the open sub-window first.
    void OpenImprove();
    void OpenWorks();
    void OpenGraph();
    void OpenSponsorship();
    void OpenMatchDay();
    void OpenBrief();
    void CloseSubDialog();

    int OnImproveButton(CPxlWindow& sender);
    int OnWorkButton(CPxlWindow& sender);
    int OnGraphButton(CPxlWindow& sender);
    int OnSponsorshipButton(CPxlWindow& sender);
    int OnMatchDayButton(CPxlWindow& sender);
    int OnBriefButton(CPxlWindow& sender);
    int OnShowRoof(CPxlWindow& sender);
    // The match-day window's controls.
    int OnTicketPriceDown(CPxlWindow& sender);
    int OnTicketPriceUp(CPxlWindow& sender);
    int OnSeasonPriceDown(CPxlWindow& sender);
    int OnSeasonPriceUp(CPxlWindow& sender);
    int OnTicketSeatClass(CPxlWindow& sender);
    // The sponsorship window's controls.
    int OnBoardOfferRow(CPxlWindow& sender);
    int OnAcceptBoardOffer(CPxlWindow& sender);
    int OnBoardSide(CPxlWindow& sender);
    int OnBoardOffersScroll(CPxlWindow& sender);
    // The remodelling window's controls.
    int OnImprovePage(CPxlWindow& sender);
    int OnEnlargeOption(CPxlWindow& sender);
    int OnParkingFloor(CPxlWindow& sender);
    int OnEquipmentItem(CPxlWindow& sender);
    int OnServiceItem(CPxlWindow& sender);
    int OnTierOrSide(CPxlWindow& sender);
    int OnSeatClass(CPxlWindow& sender);
    int OnEquipmentOption(CPxlWindow& sender);
    int OnServiceOption(CPxlWindow& sender);
    int OnCateringSlot(CPxlWindow& sender);
    int OnCateringOutletType(CPxlWindow& sender);
    int OnCateringAccept(CPxlWindow& sender);

    // The view: composed from the pieces with stadium works, else one picture.
    void DrawGroundView();
    void DrawFarSections(uint32_t tier);
    void DrawNearSections(uint32_t tier);
    void DrawCornerPiece(uint32_t set, uint32_t position, uint32_t colour);
    void DrawSidePiece(uint32_t set, uint32_t position, uint32_t colour);
    static uint32_t PiecePosition(uint32_t n);
    static uint32_t SectionPictureColour(uint32_t kind);

    CImageWindow managerPlate;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CStadiumWorks* works = nullptr;
    CGroundInfoPanel infoPanel;
    CPxlSurface buttonOn, buttonOff, buttonOnMask, buttonOffMask;
    CToggleButton buttons[kButtons];
    CRoofToggle roofToggle;
    CPxlSurface view, savedBackground;
    CPxlSurface cornerPieces[kPieces], cornerMasks[kPieceMasks];
    CPxlSurface sidePieces[kPieces], sideMasks[kPieceMasks];
    std::string cornerNames[kPieces], cornerMaskNames[kPieceMasks];
    std::string sideNames[kPieces], sideMaskNames[kPieceMasks];
    CPxlSurface pitch, pitchMask;
    bool roofShown = true;
    CPxlWindow* subWindow = nullptr;
    CTeam* club = nullptr;
    // The name of the last fixed picture or pitch picture loaded.
    std::string shownPicture, shownPitch;

private:
    template <class Window>
    Window* OpenSubWindow(const char* background);
    template <class Window>
    Window* SubWindowAs() const;
    void DrawPiece(CPxlSurface* pieces, CPxlSurface* masks, const std::string* names, const std::string* maskNames,
                   uint32_t set, uint32_t position, uint32_t colour);
    void PrepareGroundView();
};

CManagerScreen* CreateGroundScreen();
