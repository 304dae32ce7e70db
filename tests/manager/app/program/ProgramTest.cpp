#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "pxlkit/graphics2d/DrawContext.h"
#include "manager/app/ShellFixture.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "platform/audio/HeadlessAudio.h"
#include "pxlkit/gui/AppFixture.h"
#include "sonvik/device/ServiceThread.h"
#include "sonvik/manager/SoundManager.h"
#include "support/SampleWorld.h"
#include "support/TempDir.h"
#include "tools/world/SoundEffects.h"

namespace {

// The whole program on the headless backend, in a folder holding the sample
// world, with scripted screens.
class Program : public AppFixture {
protected:
    static void SetUpTestSuite()
    {
        dir = new TempWorkDir;
        ASSERT_TRUE(sample::CopyWorldWithFonts());
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }
    void SetUp() override
    {
        AppFixture::SetUp();
        RegisterScreens();
        script::PlugAll();
        sound.devices = 0;
        app.soundLibrary = &sound;
        CManagerMainWindow::shutDowns = 0;
        gExitCode = -1;
        for (const char* f : {"manager.ini", "sip.ini", "sound.ini", "save/partido.dat"})
            std::filesystem::remove(f);
    }
    void TearDown() override
    {
        script::UnplugAll();
        ResetGameConfig();
        AppFixture::TearDown();
    }
    int Run() { return PxlRunApplication(app, 0, nullptr); }
    static bool AllFourWritten()
    {
        for (const char* f : {"manager.ini", "sip.ini", "sound.ini", "save/partido.dat"})
            if (!std::filesystem::exists(f))
                return false;
        return std::filesystem::file_size("save/partido.dat") == 111;
    }

    static inline TempWorkDir* dir = nullptr;
    RecordingSound sound;
    CManagerApp app;
};

TEST_F(Program, ExitFromTheMainMenuEndsWithCode1AndOneShutdown)
{
    script::answers = {20027};
    Run();
    EXPECT_EQ(gExitCode, 1);
    EXPECT_EQ(CManagerMainWindow::shutDowns, 1);
    EXPECT_EQ(script::shown, std::vector<uint32_t>{20030});
    EXPECT_TRUE(AllFourWritten());
    EXPECT_TRUE(plat::headless::MessageBoxes().empty());
}

TEST_F(Program, ExitThrownInsideACareerEndsTheSameWay)
{
    // The game mode clears the virtual mode and the extra teams before the
    // career; the new game screen then leaves for Windows.
    script::answers = {20022, 20027};
    bool checked = false;
    script::onShow = [&checked](uint32_t id) {
        if (id != 975)
            return;
        checked = true;
        EXPECT_EQ(optVirtualMode, 0);
        EXPECT_EQ(optExtraTeams, 0);
        EXPECT_GT(gTeamTable.count, 0u);
    };
    Run();
    EXPECT_TRUE(checked);
    EXPECT_EQ(gExitCode, 1);
    EXPECT_EQ(CManagerMainWindow::shutDowns, 1);
    EXPECT_EQ(gTeamTable.count, 0u);  // the career was freed on the way out
    EXPECT_TRUE(plat::headless::MessageBoxes().empty());
}

TEST_F(Program, AMissingCountryTableShowsTheFileNotFoundBox)
{
    char name[64];
    std::snprintf(name, sizeof name, kCountryNamesFormat, kFallbackNameSet);
    const std::string table = "dbdat/textos/paises." + std::to_string(kFallbackNameSet);
    ASSERT_TRUE(std::filesystem::exists(table));
    std::filesystem::rename(table, table + ".away");
    Run();
    std::filesystem::rename(table + ".away", table);
    EXPECT_EQ(gExitCode, 0);
    EXPECT_EQ(CManagerMainWindow::shutDowns, 1);
    ASSERT_EQ(plat::headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(plat::headless::MessageBoxes()[0].caption, "File not found");
    EXPECT_EQ(plat::headless::MessageBoxes()[0].text, name);
}

TEST_F(Program, ClosingTheWindowAtTheMainMenuWritesTheFilesWithoutABox)
{
    script::onShow = [](uint32_t id) {
        if (id == 20030)
            Post(plat::EventKind::Close);
    };
    // A window: in full screen the close button is not offered.
    TempWorkDir::Write("manager.ini", "FULL SCREEN: OFF\r\n");
    script::answers = {20030};  // never reached: the close ends the menu first
    Run();
    EXPECT_EQ(gExitCode, 0);
    EXPECT_EQ(CManagerMainWindow::shutDowns, 1);
    EXPECT_TRUE(AllFourWritten());
    for (const auto& box : plat::headless::MessageBoxes())
        ADD_FAILURE() << box.caption << ": " << box.text;
}

// Threads of the process, the caller's included.
size_t ThreadCount()
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

// How closely the left channel of a stereo mix follows an effect's frames
// somewhere in it: the best normalised correlation (1: the effect alone).
double Follows(const std::vector<int16_t>& stereo, uint32_t rate, const std::vector<int16_t>& effect)
{
    std::vector<double> wanted;   // the effect at the mix's rate
    for (double at = 0; at + 1 < static_cast<double>(effect.size()); at += double(world::sfx::kEffectRate) / rate) {
        const auto i = static_cast<size_t>(at);
        wanted.push_back(effect[i] + (at - static_cast<double>(i)) * (effect[i + 1] - effect[i]));
    }
    double wantedEnergy = 0, best = 0;
    for (const double v : wanted)
        wantedEnergy += v * v;
    for (size_t lag = 0; 2 * (lag + wanted.size()) <= stereo.size(); ++lag) {
        double dot = 0, energy = 0;
        for (size_t i = 0; i < wanted.size(); ++i) {
            const double heard = stereo[2 * (lag + i)];
            dot += heard * wanted[i];
            energy += heard * heard;
        }
        best = std::max(best, dot / std::sqrt(std::max(energy * wantedEnergy, 1.0)));
    }
    return best;
}

TEST_F(Program, TheGameStartsWithItsSoundAndAButtonPlaysItsEffectFromTheRepository)
{
    // The game's own sound library on the headless device, its threads running in real time.
    app.soundLibrary = nullptr;
    Sonvik_SetManualThreads(false);
    plat::UseRealClock();
    plat::audio::headless::Reset();
    TempWorkDir::Write("sound.ini", "VOLUME TOTALE: 90\r\nMUSIC VOLUME: 40\r\nSOUND VOLUME: 70\r\n");
    // ThreadSanitizer adds a thread of its own at the first the program
    // starts: one started and ended first keeps it out of the count.
    std::thread([] {}).join();
    const size_t threads = ThreadCount();
    bool ready = false;
    int volumes[3] = {};
    double follows = 0;
    script::onShow = [&](uint32_t id) {
        CSonvikSoundManager* m = Sonvik_Man();
        ready = id == 20030 && m && m->Ready();
        if (!ready)
            return;
        volumes[0] = m->GetGlobalVolume();
        volumes[1] = m->GetControlVolume(CMenuSoundDirector::kMusicControl);
        volumes[2] = m->GetControlVolume(CMenuSoundDirector::kEffectsControl);
        static_cast<CManagerMainWindow*>(CPxlMainWindow::MainWnd())->soundDirector->PlayEffect(73);
        // The button's tick, and the jingle where it has started.
        for (int waited = 0; waited < 3000 && m->NPlayingChannels() < 2; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const uint32_t rate = plat::audio::headless::OutputRate();
        follows = Follows(plat::audio::headless::Mix(rate / 4), rate, world::sfx::EffectWave(297));
    };
    script::answers = {20027};
    Run();
    EXPECT_TRUE(ready);
    EXPECT_EQ(volumes[0], 90);
    EXPECT_EQ(volumes[1], 40);
    EXPECT_EQ(volumes[2], 70);
    // 297's tick (a neighbour's sound follows it less than 0.3).
    EXPECT_GT(follows, 0.8);
    EXPECT_EQ(Sonvik_Man(), nullptr);
    EXPECT_EQ(ThreadCount(), threads);
    const std::string written = TempWorkDir::Read("sound.ini");
    for (const char* line : {"VOLUME TOTALE: 90\r\n", "MUSIC VOLUME: 40\r\n", "SOUND VOLUME: 70\r\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line;
}

} // namespace
