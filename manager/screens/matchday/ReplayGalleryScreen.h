#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/screens/matchday/GoalReplay.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CReplayGalleryScreen;

// A monitor of the gallery: one goal's picture through the screen's grid
// mask, its teams, score and texts, with play, delete and locate buttons.
class CGoalMonitor : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kPlayId = 300;
    static constexpr uint32_t kDeleteId = 301;
    static constexpr uint32_t kLocateId = 302;

    using CPxlDialog::Create;
    // The monitor at the rectangle with its window picture; non-zero when made.
    int Create(CReplayGalleryScreen* screen, const CRectangulo& rect);
    // Shows the goal (none: empty, buttons disabled) and repaints.
    void Show(CGoalReplay* shown);
    void PaintWindow(CPxlDrawContext& ctx) override;

    int OnPlay(CPxlWindow& control);
    int OnDelete(CPxlWindow& control);
    int OnLocate(CPxlWindow& control);

    CReplayGalleryScreen* gallery = nullptr;
    CGoalReplay* goal = nullptr;
    CPxlSurface deleteOff, deleteOn, playOff, playOn, locateOff, locateOn, buttonMask;
    CPxlButtonControl deleteButton, playButton, locateButton;
};

// A row of the list view: the two headings of one goal.
class CGoalListRow : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CGoalReplay* goal = nullptr;
};

// VIEW REPLAYS (screen 986): the goal files of "goles\" as three monitors or
// a list of fourteen rows with one monitor; play keeps the chosen goal's
// path and ends the screen with 0.
class CReplayGalleryScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 986;
    static constexpr uint32_t kListId = 100;
    static constexpr uint32_t kPhotosId = 101;
    static constexpr uint32_t kScrollId = 200;
    static constexpr uint32_t kRowId = 350;
    static constexpr uint32_t kPlayed = 0;
    static constexpr int kMonitors = 3;
    static constexpr int kRows = 14;
    static constexpr const char* kFolder = "goles\\";
    enum class EView { kPhotos, kList };

    ~CReplayGalleryScreen() override;
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;

    // Builds the current view from the list of goals, scrolled to the top.
    void Layout();
    // Shows the goals from the scroll position.
    void Redisplay();
    // The index of the first goal shown.
    int FirstShown() const;

    // The monitors' buttons.
    void Play(const CGoalReplay& goal);
    // Asks, then deletes the file and the goal; false when nothing changed.
    bool Delete(CGoalMonitor& monitor);
    void Locate(const CGoalReplay& goal);

    int OnList(CPxlWindow& control);
    int OnPhotos(CPxlWindow& control);
    int OnRow(CPxlWindow& control);
    int OnScroll(CPxlWindow& control);

    char chosenReplay[CGoalReplay::kText] = "";
    CPxlSurface gridMask;
    EView view = EView::kPhotos;
    CImageWindow managerPlate;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CGoalMonitor monitors[kMonitors];
    CLista<CGoalReplay*> goals;
    CGoalListRow rows[kRows];
    CGoalListRow* selected = nullptr;
    CPxlSurface buttonOn, buttonOff, buttonOnMask, buttonOffMask;
    CListBars bars;
    CPxlSurface window, windowMask;
    CScrollBar scrollBar;
    CToggleButton photosButton, listButton;

private:
    void LoadPictures();
    void LayOutPhotos();
    void LayOutList();
    void PlaceMonitor(int i, const CRectangulo& rect);
    void PlaceScrollBar(int page, const CRectangulo& rect);
    void ClearSelection();
};

CManagerScreen* CreateReplayGalleryScreen();
