#pragma once
#include <cstdint>

#include "manager/app/frame/ManagerScreen.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/HyperControl.h"

class CMatchRecord;

// The pre-match dialog (screen 991) of a watched match between two computer
// clubs: the competition, its round, both clubs with badges and flags, the
// ground, the competition's picture and a note. CONTINUE plays the match;
// GAME OPTIONS ends it with 998 for the match options.
class CMatchDayDialog : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 991;
    static constexpr uint32_t kMatchOptions = 998;
    static constexpr const char* kNote =
        "You're about to view this exciting match.\n\nPress the Options button in order to configure screen "
        "resolution options, graphics quality, cameras, sound and the duration of the match.";

    using CManagerScreen::Create;
    // False when the frame cannot be built.
    bool Create(CPxlWindow* parent, CMatchRecord* shown);
    void PaintWindow(CPxlDrawContext& ctx) override;
    int OnMatchOptions(CPxlWindow& control);
    // Where the competition's picture shows: centred on (162, 353), up to a
    // few pixels short of the note.
    CRectangulo PictureBox(const CPxlSurface& picture) const;
    static constexpr int kNoteGap = 6;

    CMatchRecord* match = nullptr;
    CPxlHyperControl note;
    CPxlSurface* homeBadge = nullptr;
    CPxlSurface* awayBadge = nullptr;
    CPxlSurface homeMask, awayMask;

private:
    void DrawPicture(CPxlDrawContext& ctx, CPxlSurface& picture);
};
