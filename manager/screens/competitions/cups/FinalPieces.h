#pragma once
#include <cstdint>

class CMatchRecord;
class CPxlDialog;
class CPxlSurface;
class CPxlWindow;
class CVenueLabel;

// The pieces every final's view shares: the round and final screen objects
// build them into their host screen.

// The host's background picture from the file, repainted (a host that is no
// manager screen keeps its own).
void SetHostBackground(CPxlDialog* host, const char* path);
// The big trophy of the competition of that id, centred on (188, 383): the
// picture is loaded to size the window, which shows the file itself.
void ShowBigTrophy(CPxlDialog* host, CPxlWindow& window, CPxlSurface& picture, uint32_t competitionId, uint16_t mode);
// The final's match box at (279, 156) with its ground and the finals' colours.
void ShowFinalMatchBox(CPxlDialog* host, CVenueLabel& box, const CMatchRecord& final);
