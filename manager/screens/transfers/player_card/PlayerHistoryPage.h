#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ListRowButton.h"
#include "manager/screens/transfers/statistics/PlayerStatsChart.h"
#include "manager/screens/transfers/statistics/PlayerStatsTable.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;

// The card's history page: the player's statistics table (compact) with its
// period, competition and kind selectors, or the chart in its place. Its
// controls notify the card, which hands the clicks on here.
class CPlayerHistoryPage : public CPxlWindow {
public:
    CPlayerHistoryPage() : chart(table) {}
    ~CPlayerHistoryPage() override;

    using CPxlWindow::Create;
    // The page of the player; false (nothing made) when its window cannot be.
    bool Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, CPlayer* shown);
    void Close() override;

    // A selector item (1841-1848) chosen; false when the id is none of them.
    bool OnChoice(uint32_t itemId);
    // The view button: the table gives way to the chart or comes back.
    void OnToggleView();

    CListRowButton competitionSelector, seasonSelector;
    CPxlSurface arrowOff, arrowMask, arrowOn;
    CPxlSurface captionBar, captionMask;
    CPxlSurface buttonOff, buttonOn, buttonOffMask, buttonOnMask;
    CPlayerStatsTable table;
    CLabelButton viewButton;
    CPxlStaticControl seasonCaption, competitionCaption, kindCaption;
    CListRowButton kindSelector;
    CPlayerStatsChart chart;
    CPlayer* player = nullptr;

private:
    void CreateKindSelector();
    void CreateCaption(CPxlStaticControl& caption, int x, int y, const char* text, const char* font);
    void CreateSelector(CListRowButton& selector, const CRectangulo& button, const CRectangulo& items,
                        const uint32_t* ids, int count);
    void ShowCaptions();
};
