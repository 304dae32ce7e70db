#pragma once
#include "platform/Geometry.h"

// Mouse cursors as opaque handles, and the pointer they show. On SDL a handle
// is a real cursor; headless, it stands for a cursor that could be shown.
namespace plat {

// The system arrow; never null.
void* LoadArrowCursor();
// The cursor of a file (a system name such as "Cursores\hand.cur"; an ".ani"
// shows its first frame); null when the file does not exist, the arrow when
// it cannot be read. The same file gives the same handle.
void* LoadCursorFromFile(const char* path);

void SetCursor(void* cursor);
void* GetCursor();
// The display counter: shown while it is 0 or more. Returns the new count.
int ShowCursor(bool show);

// Screen coordinates.
bool GetCursorPos(POINT& p);
void SetCursorPos(int32_t x, int32_t y);

// Recorded, never enforced: the mouse is not grabbed. A confinement to a
// single point hides the pointer, as that is what it is used for. Null frees.
void ClipCursor(const RECT* rect);
bool GetClipCursor(RECT& rect);

} // namespace plat
