#pragma once
#include <cstdint>

class CMenuSoundDirector;
class CPunto;

// The three options files of the working folder: "manager.ini" (display),
// "sip.ini" (information level and staff speech) and "sound.ini" (sound).
// Missing files, unknown keys, malformed lines and values out of range are
// no error: the settings keep their values (a missing file gives the
// defaults). Lines are cut at 255 characters.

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

// One line's key and value, as the readers take them: the index of the first
// key whose beginning matches the text before the first colon (case
// ignored), or -1; the value text starts at the colon.
int MatchOptionKey(const char* line, const char* const* keys, int keyCount, const char** value);
bool OptionSwitch(const char* value);
bool OptionNumber(const char* value, uint32_t& number);
bool OptionPosition(const char* value, uint32_t& x, uint32_t& y);
