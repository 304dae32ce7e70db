/*
 * Tries KW1, then WAVE, and points active_ at the member that opened; Close shuts that member
 * before it drops the pointer.
 */
#include "sonvik/data/SoundStream.h"

bool CSonvikSoundStream::Open(const CSonvikFile& file, const CSonvikSampleInfo& info)
{
    Close();
    CSonvikStreamBase::Open(file, false);
    if (kw1_.Open(file, false, CSonvikSampleInfo(), CSonvikMorvaneSoundStream::kLevel1))
        active_ = &kw1_;
    else if (wav_.Open(file, false, info))
        active_ = &wav_;
    return IsOpen();
}

void CSonvikSoundStream::Close()
{
    if (active_)
        active_->Close();
    active_ = nullptr;
}
