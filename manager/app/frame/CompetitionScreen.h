#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Window.h"

class CCompetition;
class CPxlDialog;

// What a competition shows of itself inside a host screen (a cup's current
// round, a final, a league's menu). It is not a window: Show builds its
// windows as children of the host's dialog, in one of its control groups,
// and the object keeps them until it is released. A host shows an object at
// most once and releases it before its own windows go.
class CCompetitionScreen {
public:
    CCompetitionScreen() = default;
    CCompetitionScreen(const CCompetitionScreen&) = delete;
    CCompetitionScreen& operator=(const CCompetitionScreen&) = delete;

    // Whether the competition has anything to show yet; the first argument
    // is carried for the callers and never read.
    virtual bool IsAvailable(uintptr_t unused, CCompetition* competition);
    // Builds the windows on the parent in control group `group` and shows the
    // competition's current state; false when a window cannot be made (what
    // was made stays until the object is released).
    virtual bool Show(CPxlDialog* parent, CCompetition* competition, uint16_t group, uint16_t team) = 0;
    virtual CCompetition* GetCompetition() = 0;
    // Concrete objects close their group on the parent (CloseShownGroup)
    // before their members go.
    virtual ~CCompetitionScreen() = default;

    // Deletes the object; nothing for null. A static member: a call through
    // a null object is not C++.
    static void Release(CCompetitionScreen* screen) { delete screen; }

    // The competition's results emblem, for the objects that place it.
    CPictureWindow titlePicture;

protected:
    // Remembers where Show put the windows, for CloseShownGroup.
    void SetShownIn(CPxlDialog* parent, uint16_t group)
    {
        shownParent = parent;
        shownGroup = group;
    }
    // The first step of every concrete destructor: the parent closes the
    // group of the object's windows; nothing before Show.
    void CloseShownGroup();

    CPxlDialog* shownParent = nullptr;
    uint16_t shownGroup = 0;
};

// A league's standings view inside a host screen: like the competition
// screen objects, not a window; ShowStandings builds its windows in the
// host's control group and the object keeps them until it is released.
class CLeagueTablesScreen {
public:
    CLeagueTablesScreen() = default;
    CLeagueTablesScreen(const CLeagueTablesScreen&) = delete;
    CLeagueTablesScreen& operator=(const CLeagueTablesScreen&) = delete;
    virtual ~CLeagueTablesScreen() = default;

    // False when a window cannot be made; the caller then releases the object.
    virtual bool ShowStandings(CPxlDialog* parent, CCompetition* competition, uint16_t group, uint16_t team) = 0;
    virtual CCompetition* GetCompetition() = 0;
    static void Release(CLeagueTablesScreen* tables) { delete tables; }
};

// Whether the competition's group has a tables object: the group is valid
// and the competition makes one (released at once).
bool HasLeagueTable(uint32_t competition, int group);
// HasLeagueTable, for a league whose table the season's awards follow.
bool IsLeagueTableOffered(uint32_t competition, int group);

// A league's season-end outcome: champion, promoted and relegated clubs
// over the final-table pictures. Constructed by the league once its places
// are decided, created into a parent by the caller; its size is the league's.
class CTableLegendWindow : public CPxlWindow {
public:
    static constexpr int kPictures = 6;

    // Loads the pictures and creates the window at (x, y).
    virtual bool Create(CPxlWindow* parent, int x, int y, CCompetition* league);
    // Moves the top-left corner; the size stays the legend's.
    void Move(const CRectangulo& r, int paint) override;
    virtual CPunto GetSize() const = 0;
    static void Release(CTableLegendWindow* legend) { delete legend; }

    // "tabla2", "tabla2b", "tabla3", "tabla3b", "tabla4", "tabla4b".
    CPxlSurface pictures[kPictures];
    CCompetition* competition = nullptr;

protected:
    using CPxlWindow::Create;
};
