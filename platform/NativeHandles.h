#pragma once

// Opaque handles of the host system as the library passes them around. The
// library never looks inside; the platform backends give them meaning.
using HWND = struct HWND__*;
using HDC = struct HDC__*;
using HPALETTE = struct HPALETTE__*;
