/*
 * Builds the background, trophy and match box of a final into a host dialog, using windows and
 * surfaces that the caller owns. The functions keep no state, and a window that cannot be created
 * ends its function early.
 */
#include "manager/screens/competitions/cups/FinalPieces.h"

#include "manager/app/frame/ManagerScreen.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Stadium.h"
#include "manager/screens/competitions/widgets/CupBoxes.h"
#include "pxlkit/gui/ScreenDepth.h"

void SetHostBackground(CPxlDialog* host, const char* path)
{
    if (auto* screen = dynamic_cast<CManagerScreen*>(host)) {
        screen->background.Create(path, 0, kUnsetColour, PxlGetDepth());
        screen->Invalidate(false);
    }
}

void ShowBigTrophy(CPxlDialog* host, CPxlWindow& window, CPxlSurface& picture, uint32_t competitionId, uint16_t mode)
{
    // Without a registry or a matching competition the path is empty, and the overload below still
    // runs with it.
    CCompetition* own = gRegistry ? gRegistry->Find(competitionId) : nullptr;
    ShowBigTrophy(host, window, picture, own ? own->GetBadgeBigPath(0) : "", mode);
}

void ShowBigTrophy(CPxlDialog* host, CPxlWindow& window, CPxlSurface& picture, const char* path, uint16_t mode)
{
    picture.Create(path, 0, kUnsetColour, PxlGetDepth());
    const int w = picture.Width(), h = picture.Height();
    const CColor unset(kUnsetColour);
    // Integer halves keep the centre within a pixel: a picture 101 wide and 200 high gives left
    // 138, right 239, top 283 and bottom 483.
    const int left = 188 - w / 2, top = 383 - h / 2;
    if (!window.Create(host, CRectangulo(left, top, left + w, top + h), "", kWsTransparent, 0, unset, unset))
        return;
    window.SetImage(path, 0, mode, 50, 0);
}

// Takes the final by reference, so callers must have a record; its played flag goes to the box
// with the match.
void ShowFinalMatchBox(CPxlDialog* host, CVenueLabel& box, const CMatchRecord& final)
{
    if (!box.Create(host, CPunto(279, 156)))
        return;
    box.SetMatch(&final, gStadiumTable.GetName(final.venue), final.played);
    const CColor black(0, 0, 0), white(255, 255, 255), blue(42, 63, 170);
    const CColor colours[10] = {black, black, black, black, black, black, blue, white, blue, white};
    box.SetColors(colours);
}
