#include "manager/app/sound/MenuSoundLibrary.h"

#include "sonvik/manager/SoundManager.h"

// The device lists are the sound library's own, with or without a manager.
const char* CMenuSoundLibrary::DeviceDescription(int i) { return CSonvikSoundManager::DeviceDescription(i); }

const char* CMenuSoundLibrary::MIDI_DeviceDescription(int i)
{
    return CSonvikSoundManager::MIDI_DeviceDescription(i);
}
