#pragma once
#include "pxlkit/gui/Window.h"

class CPlayer;

// A line under a list of players: its picture and, for the player it holds
// (null for none), his club's tiny badge, his name and his club's name.
class CPlayerCaptionLine : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
    // Holds the player (or none) and redraws when that changes.
    void Show(CPlayer* shown);

    CPlayer* player = nullptr;
};
