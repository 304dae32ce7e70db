// Plays, stops, property changes and prepared levels with keys, handles and
// properties from the input, on a small repository, with service passes on
// the virtual clock between them: unknown keys and handles do nothing, and
// nothing is left pointing at a freed channel or sound.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/TempInput.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"
#include "platform/audio/HeadlessAudio.h"
#include "sonvik/device/Device.h"
#include "sonvik/device/ServiceThread.h"
#include "sonvik/manager/SoundManager.h"
#include "sonvik/playables/WaveBox.h"

namespace {

// Sends the sound names in the repository to the fuzz folder, where Start wrote the files.
class FuzzManager : public CSonvikSoundManager {
protected:
    CSonvikFile GetSoundFile(const char* name) override
    {
        // The name may come with spaces or a line end around it, which would make a path that does
        // not exist: " a.wav\n" becomes "a.wav".
        std::string n = name;
        while (!n.empty() && (n.back() == '\n' || n.back() == ' '))
            n.pop_back();
        while (!n.empty() && n.front() == ' ')
            n.erase(0, 1);
        return CSonvikFile((FuzzFolder() + n).c_str());
    }
};

// The low n bytes of v, least significant first, as RIFF files want them: Le(22050, 4) gives 22 56
// 00 00 in hex.
std::string Le(uint32_t v, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>(v >> (8 * i));
    return s;
}

// A mono PCM file of 8 bits at 22050 Hz, so one byte is one frame and 2000 bytes last about 91 ms.
// The RIFF length leaves out its own eight bytes: 2036 for those 2000.
std::string Wave(uint32_t bytes)
{
    std::string data(bytes, '\x90');
    const std::string fmt = "fmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) + Le(22050, 4) + Le(22050, 4) + Le(1, 2) + Le(8, 2);
    const std::string body = "WAVE" + fmt + "data" + Le(bytes, 4) + data;
    return "RIFF" + Le(static_cast<uint32_t>(body.size()), 4) + body;
}

void Write(const char* name, const std::string& bytes)
{
    WriteFuzzInput(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

constexpr char kTag[16] = {};

FuzzManager* Start()
{
    // Output, threads and clock are switched before the manager is made, so that it starts under
    // them and the passes run only when called below.
    plat::audio::UseHeadlessAudio();
    Sonvik_SetManualThreads(true);
    plat::UseVirtualClock(0);
    Write("a.wav", Wave(2000));
    Write("b.wav", Wave(9000));
    Write("c.txt", "no sound at all");
    std::string repo;
    for (int i = 0; i < 16; ++i)
        repo += "0 ";
    repo += "\n4\n"
            "1 0 3 a.wav\n0 0 ffff 1 2 0 0 0 100 0\n"
            "2 0 4 b.wav\n0 3 ffff 0 6\n"
            "3 0 5 c.txt\nffff 0 2\n"
            "4 0 ffffffff a.wav\nfffe ffff 2 1 2 1 3 1 0 1 90 1 1 0 0 ffff ffff ffff\n";
    Write("repo.txt", repo);
    auto* m = new FuzzManager();
    m->Create();
    m->Init(CSonvikFile((FuzzFolder() + "repo.txt").c_str()), nullptr, 0, 1, 1, kTag);
    return m;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One manager serves the whole run, which is why each input has to clean up after itself.
    static FuzzManager* m = Start();
    using M = CSonvikSoundManager;
    std::vector<uint32_t> handles;
    std::vector<uint32_t> keys;
    // Eight bytes make one operation, and a shorter tail is dropped: 20 bytes give two.
    for (size_t at = 0; at + 8 <= size; at += 8) {
        const uint8_t* r = data + at;
        const M::TSoundSource key(r[1] % 6, r[2] % 2, static_cast<uint16_t>(r[3] % 5 == 4 ? 65535 : r[3] % 5));
        // A handle stays in the list after it is freed, so stale ones get used again. With handles
        // in the list, r[4] = 5 picks one of them, 4 makes one up near the top of the range and 8
        // leaves 0xFFFFFFFF.
        uint32_t handle = 0xFFFFFFFF;
        if (!handles.empty() && r[4] % 4 != 0)
            handle = handles[r[4] % handles.size()];
        else if (r[4] % 8 == 4)
            handle = 0xFFFFFFFF - r[5];
        M::TSoundProperties p;
        p.volume = static_cast<int8_t>(r[5]);
        p.useSoftware = r[6] & 1;
        p.use3D = r[6] & 2;
        p.useHardware = r[6] & 4;
        p.useDLS = r[6] & 8;
        p.dlsSource = M::TSoundSource(r[7] % 6, 0);
        p.controlID = r[6] >> 4;
        switch (r[0] % 14) {
        case 0: m->Play(key, handle, r[6] & 16, r[7] % 3 == 0 ? 0xFFFFFFFF : r[7]); break;
        case 1: m->Play(key, p, handle, r[6] & 16, 0xFFFFFFFF); break;
        case 2: m->Play(key, static_cast<M::TSoundCategory>(r[7] % 11), handle, false, 0xFFFFFFFF); break;
        case 3: {
            CLista<M::TSoundSource> list;
            // With r[5] = 2 and r[7] = 2 the list holds sounds 3, 4 and 1, with indices 0, 1 and
            // 0.
            for (int i = 0; i < 1 + r[7] % 3; ++i)
                list.Add(M::TSoundSource(1 + (r[5] + i) % 4, 0, static_cast<uint16_t>(i % 2)));
            m->Play(list, handle, r[6] & 1, r[6] & 2, 0xFFFFFFFF);
            break;
        }
        case 4: handles.push_back(m->ChannelAlloc()); break;
        case 5: m->ChannelFree(handle); break;
        case 6: m->Stop(handle); break;
        case 7: m->SetChannelProperties(p, handle); break;
        case 8: m->SlideChannelProperties(p, handle, r[7] * 10u); break;
        case 9: {
            uint32_t k = 0;
            if (m->PushPrepared(k))
                keys.push_back(k);
            break;
        }
        case 10:
            // The newest key goes first, and is forgotten only once its pop succeeds.
            if (!keys.empty() && m->PopPrepared(keys.back()))
                keys.pop_back();
            break;
        case 11: (r[7] & 1) ? m->PrepareDLS(key) : m->Prepare(key); break;
        case 12: m->SetControlVolume(r[5] % 120, r[6] % 8); m->SetGlobalVolume(r[7] % 110); break;
        default:
            for (int i = 0; i < 1 + r[7] % 15; ++i) {
                m->ServicePass();
                m->LoaderPass();
                CSonvikWaveBox::ServicePass();
                plat::audio::headless::Advance(100);
            }
            break;
        }
    }
    m->StopAll();
    for (uint32_t h : handles)
        m->ChannelFree(h);
    // A refused pop ends the loop, which would otherwise never finish.
    while (!keys.empty() && m->PopPrepared(keys.back()))
        keys.pop_back();
    for (int i = 0; i < 3; ++i)
        m->ServicePass();
    // The device keeps every mixed frame for the tests: an input's frames
    // are not wanted after it.
    plat::audio::headless::ClearCapture();
    return 0;
}
