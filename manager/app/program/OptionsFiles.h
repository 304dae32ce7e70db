#pragma once
#include <cstddef>
#include <cstdint>

class CMatchDisplaySettings;
class CMenuSoundDirector;
class CPunto;

// The three options files of the working folder: "manager.ini" (display),
// "sip.ini" (information level and staff speech) and "sound.ini" (sound),
// and the match display settings file.
// Missing files, unknown keys, malformed lines and values out of range are
// no error: the settings keep their values (a missing file gives the
// defaults). Lines are cut at 255 characters.

// The four, as the game names them: the start refuses one that is there
// but is no file or cannot be read.
inline constexpr const char* kSettingsFiles[] = {"manager.ini", "sip.ini", "sound.ini", "save\\partido.dat"};

// Writes a settings file whole through a temporary beside it, so that a
// failure at any point keeps the old file; a failure is named, with its
// file and cause, on standard error and in the run log.
bool WriteSettingsFile(const char* name, const void* data, size_t size);

// "manager.ini": transitions, full screen and the window-mode position of
// the main window.
void ReadDisplayOptions(CPunto& windowPosition);
void WriteDisplayOptions(const CPunto& windowPosition);

// "sip.ini": the information level and the three staff options.
void ReadInfoOptions();
// The speech volume comes from the director while it is active.
void WriteInfoOptions(CMenuSoundDirector* director);

// "sound.ini" into the running director and the sound library, then the
// speech volume and the transitions switch from the other options.
void ReadSoundOptions(CMenuSoundDirector& director);
void WriteSoundOptions(CMenuSoundDirector& director);

// "save\partido.dat": the match display settings, or the hardware defaults
// when the file is missing or its record short or out of range (then noted
// as damaged).
void ReadMatchSettings(CMatchDisplaySettings& settings, CMenuSoundDirector* director);
void WriteMatchSettings(CMatchDisplaySettings& settings);

// One line's key and value, as the readers take them: the index of the first
// key whose beginning matches the text before the first colon (case
// ignored), or -1; the value text starts at the colon.
int MatchOptionKey(const char* line, const char* const* keys, int keyCount, const char** value);
bool OptionSwitch(const char* value);
bool OptionNumber(const char* value, uint32_t& number);
bool OptionPosition(const char* value, uint32_t& x, uint32_t& y);
