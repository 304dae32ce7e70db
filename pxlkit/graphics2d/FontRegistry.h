#pragma once
#include <vector>

#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/FontInfo.h"

// The process-wide font and cursor registries, kept in name order. Fonts load
// on first use from "WinFonts\" (".GIF" picture font, ".TTF", ".FNT"); cursors
// are listed from "Cursores\" at start-up and load on first use.

// The record of the name; null when no font file of the name exists or it
// cannot be read (the empty record stays registered and is answered on later
// calls). The file is noted missing or damaged for the run log.
CPxlFontInfo* PxlGetFontInfo(const char* name);
// From here on a font that is missing or cannot be read when it is asked
// for throws the "File not found" exception naming its file, which the game
// shows in its box, instead of answering null and leaving its texts blank.
void PxlRequireFonts(bool required);
// The record of the name, or the arrow (entry 0) for a name not registered.
CPxlCursorInfo& PxlGetCursorInfo(const char* name);
void PxlInitFontCursor();
void PxlFreeFontCursor();

const CLista<CPxlFontInfo*>& PxlFontRegistry();
const std::vector<CPxlCursorInfo>& PxlCursorRegistry();
