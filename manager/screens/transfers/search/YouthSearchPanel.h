#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "manager/club/PlayerSearch.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CEmployee;
class CTeam;
class CYouthTeamScreen;

// The capabilities the youth team scout is to look for, each offered from a
// level of his, and SEARCH; it edits a working copy of the club's search.
class CYouthSearchDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kSearchId = 302;
    static constexpr uint32_t kFirstToggleId = 400;

    using CPxlDialog::Create;
    // 0 when the panel could not be made (nothing else is built then).
    int Create(CYouthTeamScreen* parent, CTeam* club);
    void PaintWindow(CPxlDrawContext& ctx) override;

    int OnSearch(CPxlWindow& control);
    int OnCapabilityToggle(CPxlWindow& control);

    // Whether a scout of the level may look for the capability (0-5).
    static bool Offered(uint32_t capability, uint32_t level);

    CYouthTeamScreen* screen = nullptr;
    CTeam* team = nullptr;
    CEmployee* scout = nullptr; // not owned
    CYouthSearch working;
    CPxlSurface searchOn, searchOff, searchOnMask, searchOffMask;
    CPxlSurface toggleChecked, toggleDisabled, toggleNormal, toggleMask;
    CLabelButton searchButton;
    CPxlButtonControl toggles[kYouthCapabilities];
};

// What the youth team scout is doing: the panel's own text without a
// search, the searching text while one runs. Its data value is the search.
class CYouthStatusPanel : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

inline constexpr const char* kScoutSearchingText =
    "The scout is now searching for players\n\nwith the selected capabilities.";
inline constexpr const char* kSelectOptionsText = "You have to select some options to make the search.";
inline constexpr const char* kSearchAgainText = "Are you sure you want to search again?";
