/*
 * Runs the history page of the player card, where one area holds either the statistics table or
 * the chart. The table object carries the shared state: period, competition filter, table kind and
 * whether the chart is shown; the captions and the chart are fed from it. The card's
 * OnHistoryControl receives the clicks and passes them to OnToggleView, which swaps the two views,
 * or to OnChoice, which applies a selector item and refreshes the captions. OpenHistoryPage closes
 * the card's open pages before it creates this one.
 */
#include "manager/screens/transfers/player_card/PlayerHistoryPage.h"

#include <algorithm>
#include <iterator>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"
#include "manager/screens/transfers/statistics/HistoryChoices.h"
#include "platform/RunLog.h"

namespace {

constexpr int32_t kPlayerHistoryPagePageSound = 75;
const CRectangulo kHistoryPageRect(6, 352, 640, 550);
const CColor kPlayerHistoryPageButtonText(200, 220, 240);
constexpr int kPlayerHistoryCaptionX = 502, kKindX = 494;
constexpr CPunto kTableAt(6, 11);
constexpr CPunto kChartAt(5, 8);
constexpr CPunto kViewButtonAt(512, 63);

constexpr uint32_t kSeasonItems[] = {kHistoryCareer, kHistorySeason};
constexpr uint32_t kCompetitionItems[] = {kHistoryAll, kHistoryCups, kHistoryLeague};
constexpr uint32_t kKindItems[] = {kHistoryGeneralTable, kHistoryMatchesTable, kHistoryGoalsTable};


} // namespace

CPlayerHistoryPage::~CPlayerHistoryPage() { table.Clear(); }

// Only a failed window makes this return false; the results of the table and the controls are not
// looked at. The pictures have to be loaded before the captions, selectors and button, whose
// rectangles are computed from picture widths and heights.
bool CPlayerHistoryPage::Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, CPlayer* shown)
{
    if (!CPxlWindow::Create(parent, rect, text, 0x800, 0, CColor(kNoColour), CColor(kNoColour)))
        return false;
    player = shown;
    table.Create(this, kTableAt.x, kTableAt.y, player, 1);
    LoadPicture(captionBar, "Graficos\\fichar\\barra01_selec.bmp");
    LoadMask(captionMask, "Graficos\\fichar\\barra01_selec_alpha.bmp");
    LoadPicture(arrowOff, "Graficos\\botones\\General\\bot20_off.bmp");
    LoadMask(arrowMask, "Graficos\\botones\\General\\bot20_alpha.bmp");
    LoadPicture(arrowOn, "Graficos\\botones\\General\\bot20_on.bmp");
    LoadPicture(buttonOff, "Graficos\\botones\\General\\bot02_off.bmp");
    LoadPicture(buttonOn, "Graficos\\botones\\General\\bot02_on.bmp");
    LoadMask(buttonOffMask, "Graficos\\botones\\General\\bot02_off_alpha.bmp");
    LoadMask(buttonOnMask, "Graficos\\botones\\General\\bot02_on_alpha.bmp");

    const int w = captionBar.Width(), h = captionBar.Height(), wa = arrowOn.Width(), ha = arrowOn.Height();
    CreateCaption(seasonCaption, kPlayerHistoryCaptionX, 0, HistoryPeriodName(table.perSeason), "helneb9");
    CreateCaption(competitionCaption, kPlayerHistoryCaptionX, 21, HistoryFilterName(table.competitionFilter), "helneb9");
    // The arrow button stands just right of its caption, and the item rectangle lies one caption
    // height lower, spanning caption and arrow. With a caption 100 by 20 and an arrow 20 wide,
    // say, the button starts at x 602 and the item rectangle runs from 502 to 622 across and from
    // 20 to 40 down.
    CreateSelector(seasonSelector, CRectangulo(kPlayerHistoryCaptionX + w, 0, kPlayerHistoryCaptionX + w + wa, ha),
                   CRectangulo(kPlayerHistoryCaptionX, h, kPlayerHistoryCaptionX + w + wa, 2 * h), kSeasonItems,
                   static_cast<int>(std::size(kSeasonItems)));
    CreateSelector(competitionSelector, CRectangulo(kPlayerHistoryCaptionX + w, 21, kPlayerHistoryCaptionX + w + wa, 21 + ha),
                   CRectangulo(kPlayerHistoryCaptionX, h + 21, kPlayerHistoryCaptionX + w + wa, 2 * h + 21), kCompetitionItems,
                   static_cast<int>(std::size(kCompetitionItems)));

    viewButton.Create(this,
                      CRectangulo(kViewButtonAt.x, kViewButtonAt.y, kViewButtonAt.x + buttonOff.Width(),
                                  kViewButtonAt.y + buttonOff.Height()),
                      "GRAPH", 0x200800, kHistoryViewButtonId, kPlayerHistoryPageButtonText, kBlack);
    viewButton.SetImage(buttonOff, buttonOffMask, 0, 0, 0, 0);
    viewButton.SetImage(buttonOn, buttonOnMask, 2, 0, 0, 0);
    CreateKindSelector();
    return true;
}

void CPlayerHistoryPage::CreateCaption(CPxlStaticControl& caption, int x, int y, const char* text, const char* font)
{
    caption.Create(this, CRectangulo(x, y, x + captionBar.Width(), y + captionBar.Height()), text, 0x800, 0, kWhite,
                   CColor(kNoColour));
    caption.SetImage(captionBar, captionMask, 0, 0, 0, 0);
    caption.SetFont(font);
}

void CPlayerHistoryPage::CreateSelector(CListRowButton& selector, const CRectangulo& button, const CRectangulo& items,
                                        const uint32_t* ids, int count)
{
    selector.CreatePopup(this, button, "", items);
    selector.SetImage(arrowOff, arrowMask, 0, 0, 0, 0);
    selector.SetImage(arrowOn, arrowMask, 1, 0, 0, 0);
    selector.SetImage(arrowOn, arrowMask, 2, 0, 0, 0);
    for (int i = 0; i < count; ++i)
        selector.AddItem(ids[i], HistoryItemText(ids[i], false), 0, 0);
}

void CPlayerHistoryPage::CreateKindSelector()
{
    // The kind choice belongs to the table alone, so nothing is made while the chart is up.
    // OnToggleView must therefore clear chartShown before it calls this, or the selector would not
    // come back.
    if (table.chartShown)
        return;
    const int w = captionBar.Width(), h = captionBar.Height(), wa = arrowOn.Width(), ha = arrowOn.Height();
    CreateCaption(kindCaption, kPlayerHistoryCaptionX, 42, HistoryKindName(table.tableKind, false), "helncb10");
    CreateSelector(kindSelector, CRectangulo(kKindX + w, 42, kKindX + w + wa, 42 + ha),
                   CRectangulo(kKindX, h + 42, kKindX + w + wa, 2 * h + 42), kKindItems,
                   static_cast<int>(std::size(kKindItems)));
}

void CPlayerHistoryPage::Close()
{
    // The table is emptied here and again in the destructor, so Clear has to bear being called
    // twice.
    table.Clear();
    CPxlWindow::Close();
}

void CPlayerHistoryPage::ShowCaptions()
{
    seasonCaption.SetText(HistoryPeriodName(table.perSeason), true);
    competitionCaption.SetText(HistoryFilterName(table.competitionFilter), true);
    // OnToggleView closes this caption together with the table, so it may be absent while the
    // other two remain.
    if (kindCaption.Created())
        kindCaption.SetText(HistoryKindName(table.tableKind, false), true);
}

bool CPlayerHistoryPage::OnChoice(uint32_t itemId)
{
    const CHistoryChoice* choice = FindHistoryChoice(itemId);
    if (!choice)
        return false;
    // A choice that ApplyHistoryChoice turns down still makes the method return true, only without
    // new captions or a repaint; false is kept for unknown ids.
    if (ApplyHistoryChoice(*choice, table, chart)) {
        ShowCaptions();
        if (Parent())
            Parent()->Invalidate(false);
    }
    return true;
}

void CPlayerHistoryPage::OnToggleView()
{
    if (!table.chartShown) {
        table.Close();
        kindSelector.Close();
        kindCaption.Close();
        table.chartShown = 1;
        // The filter is read from the table after its window has closed, so closing must leave
        // that field alone.
        chart.Create(this, kChartAt.x, kChartAt.y, player, table.competitionFilter, 1);
    } else {
        chart.Close();
        table.chartShown = 0;
        table.Create(this, kTableAt.x, kTableAt.y, player, 1);
        CreateKindSelector();
        ShowCaptions();
    }
    if (Parent())
        Parent()->Invalidate(false);
    // The button names the view the next click brings, not the one on show.
    viewButton.SetText(table.chartShown ? "GENERAL TABLE" : "GRAPH", true);
}

// ---- the card's side ---------------------------------------------------------------------

int CPlayerInfoScreen::OpenHistoryPage(CPxlWindow&)
{
    PlayMenuEffect(kPlayerHistoryPagePageSound);
    // This also closes the history page itself if it is already open, so Create starts from a
    // closed window.
    ClosePages();
    if (historyPage.Create(this, kHistoryPageRect, "", player)) {
        ShowPageCaption("PLAYER HISTORY");
        // A scripted run's log tells which page the card opened.
        plat::RunLogLine("page PLAYER HISTORY");
    }
    return 1;
}

int CPlayerInfoScreen::OnHistoryControl(CPxlWindow& sender)
{
    // With no page open the click is still reported as handled. Otherwise any id but the view
    // button's is taken for a selector item, and OnChoice ignores ids it does not know.
    if (!historyPage.Created())
        return 1;
    if (sender.CtlId() == kHistoryViewButtonId)
        historyPage.OnToggleView();
    else
        historyPage.OnChoice(sender.CtlId());
    return 1;
}
