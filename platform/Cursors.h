#pragma once

// Mouse cursors as opaque handles. The headless platform has no cursor to
// show: a handle stands for a cursor that could be loaded.
namespace plat {

// The system arrow; never null.
void* LoadArrowCursor();
// The cursor of a file (a system name such as "Cursores\hand.cur"); null when
// the file does not exist. The same file gives the same handle.
void* LoadCursorFromFile(const char* path);

} // namespace plat
