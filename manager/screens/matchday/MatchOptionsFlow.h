#pragma once
#include <cstdint>

#include "manager/app/frame/ManagerScreen.h"

class CMatchDisplaySettings;
class CManagerMainWindow;

// One of the two match option screens (998, 999): it edits the settings
// record handed over before Create, through a working copy of its own.
class COptionScreen : public CManagerScreen {
public:
    using CManagerScreen::Create;
    virtual void SetSettings(CMatchDisplaySettings* record) = 0;
    // False when nothing could be built; the flow shows and runs it anyway.
    virtual bool Create(CPxlWindow* parent) = 0;
};

// The maker of the configuration screen (999); none while it is not built,
// and the flow then goes back to 998 as after its RETURN.
extern COptionScreen* (*gCreateMatchConfigScreen)();

// Screens 998 and 999 in turn on the settings, as often as the user moves
// between them: 915 when accepted, the record keeping every change; any
// other result (900, 20030, 20027, another screen id) with the record as it
// was; 902 without a record.
uint32_t RunMatchOptions(CManagerMainWindow* main, CMatchDisplaySettings* settings);
