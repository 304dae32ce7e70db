#pragma once
#include <cstdint>

class CManagerScreen;

// The screen ids that the factory knows (51 ids of 50 classes). Each has a
// creator, or none while its screen is not built: such an id then builds
// nothing, as an id outside the table does.
using ScreenCreator = CManagerScreen* (*)();

// The creator of an id; null for ids outside the table and for screens not
// built or not yet installed.
ScreenCreator FindScreenCreator(uint32_t screenId);
bool IsFactoryScreen(uint32_t screenId);
// Installs the creator of a built screen (the screens library's
// registration); false for ids outside the table.
bool InstallScreenCreator(uint32_t screenId, ScreenCreator creator);
// Replaces the creator of an id of the table (a scripted screen in tests);
// false for ids outside it. Null restores the built-in creator.
bool SetScreenCreator(uint32_t screenId, ScreenCreator creator);

class CMatchDisplaySettings;
class CManagerMainWindow;
// The match option screens (998 and 999) on the settings: 915 when confirmed,
// else the record is restored and their result given. None while they are
// not built: the turn then goes back as without settings.
extern uint32_t (*gRunMatchOptions)(CManagerMainWindow* main, CMatchDisplaySettings* settings);
