// The sound repository read from a file (its text, then its directory), then
// a few keys resolved with and without use marks and their packs looked for:
// a bad file fails the load, and nothing is read outside the file or a list.
#include <cstdint>
#include <string>

#include "fuzz/TempInput.h"
#include "sonvik/device/ServiceThread.h"
#include "sonvik/manager/SoundManager.h"

class CSonvikManagerProbe {
public:
    using M = CSonvikSoundManager;
    static bool Load(M& m, const CSonvikFile& f, const char* tag) { return m.LoadRepo(f, tag); }
    static void Resolve(M& m, const uint8_t* data, size_t size)
    {
        const int entries = m.repoSounds_.count < 8 ? m.repoSounds_.count : 8;
        for (int i = 0; i < entries; ++i) {
            const M::TRepoSound& e = m.repoSounds_.items[i];
            M::TSoundSource key(e.source.soundID, e.source.subID);
            M::TRepoSound out;
            for (int play = 0; play < 3; ++play)
                m.GetRepoSound(key, out, true);
            // Indices taken from the input, so wrong ones are tried too.
            for (int p = 0; p < 4 && size > 0; ++p)
                key.index[p] = static_cast<uint16_t>(data[(i * 4 + p) % size] * 257);
            if (m.GetRepoSound(key, out, false)) {
                CStr<256> name;
                name = out.name;
                m.FindPack(name);
                m.IsPrepared(out);
            }
            m.SourceResetUsed(key);
        }
    }
};

namespace {

class FuzzManager : public CSonvikSoundManager {
protected:
    CSonvikFile GetSoundFile(const char*) override { return CSonvikFile(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzManager* manager = [] {
        Sonvik_SetManualThreads(true);
        return new FuzzManager();
    }();
    static const char tag[16] = {};
    const std::string path = WriteFuzzInput("repo.txt", data, size);
    if (path.empty())
        return 0;
    if (CSonvikManagerProbe::Load(*manager, CSonvikFile(path.c_str()), tag))
        CSonvikManagerProbe::Resolve(*manager, data, size);
    return 0;
}
