#pragma once
#include <cstdint>

#include "pxlkit/gui/Dialog.h"

class CManagerMainWindow;
class CTeam;

// The base of every manager screen: a dialog that the screen factory builds
// for one visit (Setup, then OnShow), runs modally and deletes. Its modal
// result is the next screen id or a flow code; it may leave a parameter for
// the next screen.
class CManagerScreen : public CPxlDialog {
public:
    // Builds the screen; the base builds nothing and answers false (the
    // factory then deletes the screen).
    virtual bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param)
    {
        (void)main;
        (void)team;
        (void)param;
        return false;
    }
    virtual void OnShow() {}

    void SetNextScreenParam(uint32_t value) { nextScreenParam = value; }

    uint32_t nextScreenParam = 0;
};
