#pragma once
#include <cstdint>

#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;
class CTeam;

// The widgets at the top of the manager screens (the team plates and the
// date caption) and the tactics screen's player rows with their
// position-fit indicator.

// A window that writes its text in its own font and colour.
class CStaticText : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// A control's caption: a click on it is a click on its control (none while
// the control is disabled).
class COptionLabel : public CStaticText {
public:
    void PxlEvMouseLUp(CPunto point, uint16_t keys) override;

    CPxlButtonControl* control = nullptr;
};

// The plate of one team: badge, name and manager over the plate shape.
class CImageWindow : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface shape;
    uint32_t teamId = 0;
};

// The plate of the match on: both teams, the one in turn over its shape.
class CTwoImageWindow : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface rightShape;
    CPxlSurface leftShape;
    // The team whose manager has the turn, 0 for none.
    uint32_t teamId = 0;
};

struct CManagerPlate {
    // Nothing for team 0 (answers 0).
    static int Create(CImageWindow& plate, CPxlWindow* parent, uint32_t teamId);
    // Nothing without a current match (answers 0).
    static int CreateForMatch(CTwoImageWindow& plate, CPxlWindow* parent, CTeam* team);
};

struct CDateCaption {
    // Today's date as "weekday day month year".
    static int Create(CStaticText& caption, CPxlWindow* parent);
};

// The arrow and the one to three markers that tell how far a player stands
// out of his position.
class CPositionFitWidget : public CPxlButtonControl {
public:
    using CPxlButtonControl::Create;
    int Create(CPxlWindow* parent, CPunto topLeft, uint32_t style, uint32_t id);
    void PaintWindow(CPxlDrawContext& ctx) override;
    void SetFit(int32_t level);

    CPxlSurface arrowOn, arrowOff, arrowOnMask, arrowOffMask;
    CPxlSurface bigMarker, bigMarkerMask, mediumMarker, mediumMarkerMask, smallMarker, smallMarkerMask;
    int32_t fitLevel = 0;
};

// One row of the tactics screen's player list.
class CPlayerPositionPanel : public CPxlButtonControl {
public:
    using CPxlButtonControl::Create;
    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id,
               uint32_t widgetId);
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPositionFitWidget fitWidget;
    // Which figures the row shows: 0 the main four, 1 the other six, 2 the set pieces.
    uint8_t page = 0;
    CPlayer* player = nullptr;
};

struct CPlayerNameLabel {
    // The row's player; his status text becomes the row's tooltip.
    static void SetPlayer(CPlayerPositionPanel& panel, CPlayer* player);
};
