/*
 * Sets up a screen with one panel for each of 16 catering products, each panel keeping a copy of
 * its product's season summary. Setup refuses a club without a human club, builds the frame before
 * the panels that become its children, and fills the panels once; nothing here refreshes them
 * later.
 */
#include "manager/screens/club/CateringInfoScreen.h"

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/club/HumanClub.h"
#include "manager/database/Team.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

constexpr int kPanelWidth = 190, kPanelHeight = 104;

// Products 6-15 have no place of their own and sit at the origin.
constexpr CPunto kPlaces[CCateringInfoScreen::kPanels] = {
    {14, 202}, {14, 308}, {432, 202}, {223, 308}, {223, 202}, {432, 308},
};

} // namespace

int CCateringInfoPanel::Create(CPxlWindow* parent, CPunto at, const char* name,
                               const CCateringSummary& productSummary, uint32_t index)
{
    const int made = CPxlDialog::Create(parent, CRectangulo(at.x, at.y, at.x + kPanelWidth, at.y + kPanelHeight),
                                        name, 0x840, 0, CColor(kNoColour), CColor(kNoColour));
    // A panel that could not be made keeps its default summary and product 0.
    if (!made)
        return made;
    summary = productSummary;
    product = index;
    SetFont("Micro8");
    return made;
}

CManagerScreen* CreateCateringInfoScreen() { return NewOrThrow<CCateringInfoScreen>(); }

bool CCateringInfoScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    // The summaries belong to a human club's business.
    if (!screenTeam || !screenTeam->humanClub)
        return false;
    const int framed = CreateFrame(main, kScreenId, screenTeam);
    if (!framed)
        return false;
    SetColorFG(CColor(255, 255, 255));
    SetFont("Quillon12");
    helpPage = "ayuda\\info_tv.htm";
    SetTitle("CATERING INFO");
    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id);
    const CCatering& catering = screenTeam->humanClub->catering;
    // Entries 22 to 37 of the catalogue supply the names, while GetProductSummary counts from 0:
    // panel 3 pairs entry 25 with summary 3.
    for (int i = 0; i < kPanels; ++i) {
        panels[i].Create(this, kPlaces[i], catering.entries[22 + i].name, catering.GetProductSummary(static_cast<uint32_t>(i)),
                         static_cast<uint32_t>(i));
    }
    return framed != 0;
}
