/*
 * Manages the one sound object a channel record can hold, from making it to deleting it.
 * CreateSound sets one typed pointer plus playable, sound3D and channelSound, the base-class views
 * that the other methods work through. The new object is empty; volume, position and cone reach it
 * through ApplyProperties. The methods call one another with the record's lock held, so that lock
 * must be re-entrant.
 */
#include "sonvik/manager/ManagerRecords.h"

#include <algorithm>

#include "platform/Time.h"
#include "sonvik/data/OutOfMemory.h"
#include "sonvik/device/Hold.h"

namespace {

template <class T>
T* Make()
{
    return _Sonvik_Alloc([] { return new T(); });
}

} // namespace

bool TSonvikSoundChannel::CreateSound(uint32_t kind, const TSonvikSoundProperties& props,
                                      CSonvikChannelWaveSound* objectToPlay)
{
    CSonvikHold hold(lock);
    // Clears all seven pointers first, so the former object is not leaked and an unknown kind ends
    // with none set and a false result.
    DeleteSound();
    switch (kind) {
    case kWave:
        waveObject = Make<CSonvikChannelWaveSound>();
        channelSound = waveObject;
        // With a prepared object, playing and 3D calls go to it, while channelSound stays on the
        // empty wave object. ReleaseSound and DeleteSound therefore leave the prepared object,
        // which the level owns, alone.
        playable = objectToPlay ? objectToPlay : waveObject;
        sound3D = objectToPlay ? objectToPlay : waveObject;
        break;
    case kWaveBox:
        waveBoxObject = Make<CSonvikChannelWaveBox>();
        waveBoxObject->sampleInfo = CSonvikSampleInfo(11025, 1, 8);
        channelSound = waveBoxObject;
        playable = waveBoxObject;
        sound3D = waveBoxObject;
        break;
    case kMIDI:
        midiObject = Make<CSonvikChannelMIDISong>();
        channelSound = midiObject;
        playable = midiObject;
        sound3D = midiObject;
        break;
    case kMOD:
        modObject = Make<CSonvikChannelMODSong>();
        channelSound = modObject;
        playable = modObject;
        sound3D = modObject;
        break;
    default:
        break;
    }
    this->kind = kind;
    if (playable)
        playable->UseHardware(props.useHardware);
    if (sound3D) {
        // With a buffer already there, this also switches its 3D mode.
        sound3D->Use3D(props.use3D);
        sound3D->UseEAX(props.useEAX);
    }
    startTime = plat::TimeGetTime();
    formatChanged = false;
    waitingMIDI = false;
    return HasSound();
}

bool TSonvikSoundChannel::HasSound()
{
    CSonvikHold hold(lock);
    return waveObject || waveBoxObject || midiObject || modObject;
}

void TSonvikSoundChannel::ReleaseSound()
{
    CSonvikHold hold(lock);
    if (HasSound() && playable && channelSound)
        channelSound->Release();
}

bool TSonvikSoundChannel::ReCreateSound()
{
    CSonvikHold hold(lock);
    return channelSound && channelSound->ReCreate();
}

void TSonvikSoundChannel::DeleteSound()
{
    CSonvikHold hold(lock);
    // Deleting null does nothing, so no test of the kind is needed. playable itself is not
    // deleted, as it may point to an object of the level.
    delete static_cast<CSonvikPlayable*>(waveObject);
    delete static_cast<CSonvikPlayable*>(waveBoxObject);
    delete static_cast<CSonvikPlayable*>(midiObject);
    delete static_cast<CSonvikPlayable*>(modObject);
    waveObject = nullptr;
    waveBoxObject = nullptr;
    midiObject = nullptr;
    modObject = nullptr;
    playable = nullptr;
    sound3D = nullptr;
    channelSound = nullptr;
}

void TSonvikSoundChannel::ApplyProperties(const TSonvikSoundProperties& props, TSoundQuality quality,
                                          int volumeScale)
{
    CSonvikHold hold(lock);
    if (!HasSound())
        return;
    // Integer arithmetic rounds down: volume 75 at scale 50 gives 37. A volume of 150 at scale 100
    // is cut to 100.
    const int volume = std::clamp(props.volume * volumeScale / 100, 0, 100);
    // The unscaled set is kept, so reading it back and applying it again does not scale the volume
    // twice.
    properties = props;
    if (playable)
        playable->SetVol(volume);
    if (!sound3D)
        return;
    sound3D->Use3D(props.use3D);
    sound3D->UseEAX(props.useEAX);
    // A quality outside 0 to 2 leaves the current algorithm in place.
    if (quality >= 0 && quality <= 2)
        sound3D->SetAlgorithm3D(static_cast<CSonvikSound3D::TAlgorithm3D>(quality));
    if (!sound3D->Using3D())
        return;
    // The angles pass through int because converting a negative float straight to unsigned is
    // undefined; fractions are dropped, so 45.9 becomes 45.
    sound3D->SetCone(props.coneOrientation[0], props.coneOrientation[1], props.coneOrientation[2],
                     static_cast<unsigned>(static_cast<int>(props.coneInsideAngle)),
                     static_cast<unsigned>(static_cast<int>(props.coneOutsideAngle)));
    sound3D->SetConeOutVol(static_cast<unsigned>(props.coneOutsideVolume));
    sound3D->SetPosition(props.position[0], props.position[1], props.position[2]);
    sound3D->SetOrientation(props.orientation[0], props.orientation[1], props.orientation[2]);
    sound3D->SetVelocity(props.velocity[0], props.velocity[1], props.velocity[2]);
    float units = 1.0f;
    CSonvikSound3DListener::GetUnits(units);
    // Written as a negated test so that NaN is caught along with zero and negative values, before
    // the division below.
    if (!(units > 0))
        units = 1.0f;
    // The first distance grows with the volume and shrinks with the units: volume 50 gives 50 at 1
    // unit and 25 at 2.
    sound3D->SetAttenuation(static_cast<float>(100.0 / units * volume * 0.01), 1.0e9f);
}
