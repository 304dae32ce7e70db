/*
 * Turns a sound's 3D wishes into buffer requests, repeating the same 3D needs on each try so that
 * only the two placement flags give way, and returns at the first request that succeeds.
 */
#include "sonvik/playables/Playable.h"

bool _Sonvik_CreatePlayableBuffer(SonvikBuffer& out, int frames, const CSonvikSampleInfo& format, bool hardwareWish,
                                  const CSonvikSound3D& control)
{
    const bool is3D = control.Require3D();
    const int algorithm = control.Algorithm3D();
    if (hardwareWish) {
        if (_Sonvik_CreateDirectSoundBuffer(out, frames, format, true, true, is3D, algorithm))
            return true;
        if (_Sonvik_CreateDirectSoundBuffer(out, frames, format, true, false, is3D, algorithm))
            return true;
    }
    if (_Sonvik_CreateDirectSoundBuffer(out, frames, format, false, false, is3D, algorithm))
        return true;
    out.reset();
    return false;
}
