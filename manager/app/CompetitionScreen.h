#pragma once
#include <cstdint>

#include "manager/app/CompetitionWidgets.h"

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
