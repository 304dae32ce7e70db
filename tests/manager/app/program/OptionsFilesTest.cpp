/*
 * Exercises the text options files manager.ini, sip.ini and sound.ini, both line by line and as a
 * round trip. The readers put values into static switches of CPxlWindow, the opt globals and a
 * sound director, and the writers take them from there, so the fixture saves or resets that shared
 * state around each test. Most tests start from values that differ from the file's, which shows
 * that a line was really taken or really skipped. The last test runs the writers in a forked child
 * that cannot make a file grow, to show that the player's old files survive.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "manager/app/sound/RecordingSound.h"
#include "manager/app/program/MatchDisplaySettings.h"
#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/app/program/OptionsFiles.h"
#include "manager/database/GameConfig.h"
#include "platform/Memory.h"
#include "platform/RunLog.h"
#include "platform/Time.h"
#include "pxlkit/core/Punto.h"
#include "pxlkit/gui/Window.h"
#include "support/TempDir.h"

namespace {

// The options files in a fresh working folder, with a director over an
// inactive sound library (the sound switch's wait runs on the virtual clock).
class OptionsFiles : public testing::Test {
protected:
    void SetUp() override
    {
        plat::UseVirtualClock(1000);
        // These switches are static and outlive the fixture, so they are put back in TearDown;
        // otherwise one test's display options would reach the next.
        savedModes = CPxlWindow::openModesOn;
        savedStartFull = CPxlWindow::startFull;
        savedFull = CPxlWindow::fullScreen;
        sound.devices = 0;
        ResetGameConfig();
    }
    void TearDown() override
    {
        CPxlWindow::openModesOn = savedModes;
        CPxlWindow::startFull = savedStartFull;
        CPxlWindow::fullScreen = savedFull;
        // Ends the memory size that a test may have pretended, so later tests see the machine's
        // own again.
        plat::SetMemoryStatusOverride(nullptr);
        plat::UseRealClock();
        ResetGameConfig();
    }
    void WriteAll()
    {
        WriteDisplayOptions(position);
        WriteInfoOptions(&director);
        WriteSoundOptions(director);
    }

    // Members are built in this order and destroyed in reverse: the folder outlives everything
    // that uses it, and the sound library outlives the director that is constructed over it.
    TempWorkDir dir;
    RecordingSound sound;
    CMenuSoundDirector director{sound};
    CPunto position{40, 30};
    bool savedModes = false, savedStartFull = false, savedFull = false;
};

TEST_F(OptionsFiles, LinesAreReadByTheirKeysAndWrittenInFull)
{
    // TRANS is enough for TRANSITIONS, the small "on" counts as off, and 2000 is just past the
    // largest coordinate, so the position stays 40, 30.
    TempWorkDir::Write("manager.ini", "TRANS: On\r\nFULL SCREEN: on\r\nSCREEN POSITION: 2000, 10\r\n");
    // 7 is above the highest effects level and is brought down to 3, as the change from 1 to 3
    // below shows.
    TempWorkDir::Write("sound.ini", "SOUND: 7\r\n");
    CPxlWindow::openModesOn = false;
    CPxlWindow::startFull = true;
    director.effectsLevel = 1;
    ReadDisplayOptions(position);
    ReadSoundOptions(director);
    EXPECT_TRUE(CPxlWindow::openModesOn);
    EXPECT_FALSE(CPxlWindow::startFull);
    EXPECT_EQ(position, CPunto(40, 30));
    EXPECT_EQ(director.effectsLevel, 3);
    EXPECT_TRUE(director.transitionsOn);

    // Reading sets startFull, the mode to start in; the value set for writing is fullScreen.
    CPxlWindow::fullScreen = false;
    optInfoLevel = 2;
    optSpeechVolume = 35;
    WriteAll();
    EXPECT_EQ(TempWorkDir::Read("manager.ini"), "TRANSITIONS: ON\r\nFULL SCREEN: OFF\r\nSCREEN POSITION: 40, 30\r\n");
    // Without an active director the player's own speech volume is kept.
    EXPECT_EQ(TempWorkDir::Read("sip.ini"),
              "PIS LEVEL: 2\r\nSTAFF SPEECH: OFF\r\nSPEECH VOLUME: 35\r\nANIMATED STAFF: OFF\r\n");
    // The effects level of 3 goes out as SOUND: 2, and 4294967295 is -1 printed as an unsigned
    // 32-bit number.
    EXPECT_EQ(TempWorkDir::Read("sound.ini"),
              "TOTALE: ON\r\nVOLUME TOTALE: 100\r\nMUSIC: ON\r\nMUSIC VOLUME: 100\r\nSOUND: 2\r\n"
              "SOUND VOLUME: 100\r\nMIDI DRIVER: 4294967295\r\nSOUND DRIVER: 0\r\n");
}

TEST_F(OptionsFiles, KeysMatchByTheirBeginningAndSwitchesByACapitalO)
{
    static const char* const keys[] = {"TRANSITIONS", "FULL SCREEN", "SCREEN POSITION"};
    // The text before the colon must be a beginning of a key, in either case. An empty text begins
    // every key, so ": ON" gives the first, 0. Blanks count as part of the text, so " TRANS" and
    // "TRANS " match nothing, and -1 is the answer for no match or no colon.
    struct Case {
        const char* line;
        int key;
    } cases[] = {
        {"TRANS: ON", 0}, {"transitions: ON", 0}, {": ON", 0},          {"FULL: ON", 1},
        {"SCREEN: 1, 2", 2}, {"TRANSITIONSX: ON", -1}, {"TRANS : ON", -1}, {"NO COLON", -1},
        {" TRANS: ON", -1},
    };
    for (const Case& c : cases) {
        const char* value = nullptr;
        EXPECT_EQ(MatchOptionKey(c.line, keys, 3, &value), c.key) << c.line;
    }
    // These helpers get the text from the colon on, with or without a blank. The first letter must
    // be a capital O and the second an n in either case: "On" and "ON" are on, "on" and "OFF" are
    // not.
    EXPECT_TRUE(OptionSwitch(": On"));
    EXPECT_TRUE(OptionSwitch(":ON"));
    EXPECT_FALSE(OptionSwitch(": on"));
    EXPECT_FALSE(OptionSwitch(": OFF"));
    uint32_t x = 0, y = 0, n = 0;
    EXPECT_TRUE(OptionPosition(": 1999, 1999", x, y));
    EXPECT_EQ(x, 1999u);
    // A blank before the comma spoils the position, while one after it is accepted as in the line
    // above.
    EXPECT_FALSE(OptionPosition(": 10 , 20", x, y));
    EXPECT_FALSE(OptionNumber(": -3", n));
    // 99999999999 does not fit in 32 bits and is refused rather than wrapped. In the next line the
    // digits end at the x, which is ignored, and 42 is taken.
    EXPECT_FALSE(OptionNumber(": 99999999999", n));
    EXPECT_TRUE(OptionNumber(":  42x", n));
    EXPECT_EQ(n, 42u);
}

TEST_F(OptionsFiles, AScreenPositionBelow2000IsTakenAndBadValuesAreSkipped)
{
    TempWorkDir::Write("manager.ini", "SCREEN POSITION: 1999, 1999\r\n");
    ReadDisplayOptions(position);
    EXPECT_EQ(position, CPunto(1999, 1999));
    // Levels 5 and x are both refused, so the level stays 3. The valid volume comes last, which
    // shows that refused lines do not stop the reading.
    TempWorkDir::Write("sip.ini", "PIS LEVEL: 5\r\nSPEECH VOLUME: 101\r\nPIS LEVEL: x\r\nSPEECH VOLUME: 100\r\n");
    optInfoLevel = 3;
    ReadInfoOptions();
    EXPECT_EQ(optInfoLevel, 3u);
    EXPECT_EQ(optSpeechVolume, 100);
}

TEST_F(OptionsFiles, WithoutSipIniOnlyAMachineOfMoreThan32MegabytesAnimatesTheStaff)
{
    struct Case {
        uint32_t memory;
        uint8_t animated;
    } cases[] = {{33554432u, 0}, {33554433u, 1}, {67108864u, 1}};
    // 33554432 is 32 x 1024 x 1024, exactly 32 megabytes, and is not enough; one byte more is.
    for (const Case& c : cases) {
        const plat::MemoryStatus status{c.memory, c.memory, 0x7FFE0000u, 0x7FFE0000u};
        plat::SetMemoryStatusOverride(&status);
        // Set to 1 before each read, so the 0 of the first case must come from the read itself.
        optAnimatedStaff = 1;
        ReadInfoOptions();
        EXPECT_EQ(optAnimatedStaff, c.animated) << c.memory;
    }
}

TEST_F(OptionsFiles, WrittenFilesReadBackToTheSameSettings)
{
    // The directors' workers run on the real clock.
    plat::UseRealClock();
    sound.devices = 2;
    sound.midiPorts = 3;
    ASSERT_TRUE(director.Start(nullptr, -1, -1));
    // Device numbers count from 0, so port 2 of 3 and device 1 of 2 are the last that exist. The
    // four volumes differ from each other, so two mixed-up lines would show.
    director.effectsLevel = 2;
    director.midiDevice = 2;
    director.device = 1;
    director.SetMusicVolume(45);
    director.SetEffectsVolume(12);
    director.SetSpeechVolume(77);
    sound.globalVolume = 66;
    CPxlWindow::openModesOn = true;
    CPxlWindow::fullScreen = false;
    optInfoLevel = 1;
    optStaffSpeech = 1;
    optAnimatedStaff = 1;
    WriteAll();
    // Stopped only after WriteAll: the speech volume of 77 is taken from the director while it is
    // active.
    director.Stop();

    // A second library and director share nothing with the first, and the globals and switches are
    // reset or reversed below, so every value checked must have come through the files.
    RecordingSound other;
    other.devices = 2;
    other.midiPorts = 3;
    CMenuSoundDirector reader(other);
    ASSERT_TRUE(reader.Start(nullptr, -1, -1));
    CPunto readPosition(0, 0);
    CPxlWindow::openModesOn = false;
    CPxlWindow::startFull = true;
    ResetGameConfig();
    ReadDisplayOptions(readPosition);
    ReadInfoOptions();
    ReadSoundOptions(reader);
    EXPECT_EQ(readPosition, position);
    EXPECT_TRUE(CPxlWindow::openModesOn);
    EXPECT_FALSE(CPxlWindow::startFull);
    EXPECT_EQ(optInfoLevel, 1u);
    EXPECT_EQ(optStaffSpeech, 1);
    EXPECT_EQ(optSpeechVolume, 77);
    EXPECT_EQ(optAnimatedStaff, 1);
    EXPECT_EQ(reader.effectsLevel, 2);
    EXPECT_EQ(reader.midiDevice, 2);
    EXPECT_EQ(reader.device, 1);
    EXPECT_EQ(reader.GetMusicVolume(), 45);
    EXPECT_EQ(reader.GetEffectsVolume(), 12);
    EXPECT_EQ(reader.GetSpeechVolume(), 77);
    EXPECT_EQ(other.globalVolume, 66);
    reader.Stop();
}

TEST_F(OptionsFiles, EachDriverLineSetsTheRestartRequestFromItsOwnComparison)
{
    sound.devices = 2;
    sound.midiPorts = 2;
    director.device = 0;
    director.midiDevice = -1;
    director.restartPending = false;
    // MIDI port 1 differs from -1 and asks for a restart, but the sound driver line then finds
    // device 0 unchanged and clears the request. The order of the lines therefore decides the
    // result.
    TempWorkDir::Write("sound.ini", "MIDI DRIVER: 1\r\nSOUND DRIVER: 0\r\n");
    ReadSoundOptions(director);
    EXPECT_EQ(director.midiDevice, 1);
    EXPECT_FALSE(director.restartPending);
    // Device 1 differs from 0 and sets the request; the refused MIDI line after it does not clear
    // it.
    TempWorkDir::Write("sound.ini", "SOUND DRIVER: 1\r\nMIDI DRIVER: 5\r\n");
    ReadSoundOptions(director);
    EXPECT_EQ(director.device, 1);
    EXPECT_EQ(director.midiDevice, 1);  // port 5 does not exist
    EXPECT_TRUE(director.restartPending);
}

TEST_F(OptionsFiles, TheRestOfALongLineIsNotReadAsALine)
{
    // PIS LEVEL: 0 starts after 318 characters of the same line and must be dropped with it, so
    // the level stays 4. Reading resumes after the line's end, where STAFF SPEECH still counts.
    TempWorkDir::Write("sip.ini", "ANIMATED STAFF: ON" + std::string(300, ' ') + "PIS LEVEL: 0\r\nSTAFF SPEECH: ON\r\n");
    optInfoLevel = 4;
    ReadInfoOptions();
    EXPECT_EQ(optInfoLevel, 4u);
    EXPECT_EQ(optAnimatedStaff, 1);
    EXPECT_EQ(optStaffSpeech, 1);
}

// Runs the write in a child process that may not make any file grow, with
// its standard error and run log on a pipe. `killed`: the first write ends
// the child as a signal does; otherwise that write fails as on a full disk.
// Answers what the child said, or "signal" when it was killed.
std::string WriteWithoutRoom(const std::function<void()>& write, bool killed)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        // Opening the pipe by its /dev/fd name lets the run log share it with standard error. The
        // file size limit set below does not hold for pipes, so the child can still report.
        plat::OpenRunLog(("/dev/fd/" + std::to_string(pipeEnds[1])).c_str());
        // A write past the limit raises SIGXFSZ. Its default action kills the child; when it is
        // ignored, the write returns the error "File too large" instead.
        std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered, and only in the child; at 0 no write can add a byte to a
        // file.
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
        write();
        plat::CloseRunLog();
        // Leaves without the exit handlers and buffered output inherited from the test program,
        // which would otherwise run twice.
        _exit(0);
    }
    // The parent must drop its own writing end, or the read loop would never see the end of the
    // pipe. Reading comes before waitpid, because a child blocked on a full pipe would never
    // finish.
    close(pipeEnds[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGXFSZ ? "signal" : "other signal";
    return said;
}

// The shutdown's four writers, each killed at its first write or failing for
// want of room: the old file stays byte for byte, and a failure names the
// file by its path on the disk.
TEST_F(OptionsFiles, AWriteKilledOrFailingKeepsTheOldFileByteForByte)
{
    std::filesystem::create_directory("save");
    CMatchDisplaySettings settings;
    struct Writer {
        const char* name;   // as the game names it
        const char* path;   // on the disk
        std::function<void()> write;
    };
    const Writer writers[] = {
        {"manager.ini", "manager.ini", [this] { WriteDisplayOptions(position); }},
        {"sip.ini", "sip.ini", [this] { WriteInfoOptions(&director); }},
        {"sound.ini", "sound.ini", [this] { WriteSoundOptions(director); }},
        {"save\\partido.dat", "save/partido.dat", [&settings] { WriteMatchSettings(settings); }},
    };
    for (const Writer& w : writers) {
        const std::string old = std::string("the player's own ") + w.name + "\r\n";
        TempWorkDir::Write(w.path, old);
        EXPECT_EQ(WriteWithoutRoom(w.write, true), "signal") << w.name;
        EXPECT_EQ(TempWorkDir::Read(w.path), old) << w.name;

        const std::string said = WriteWithoutRoom(w.write, false);
        // The message is expected twice: on standard error after "manager: ", and in the run log
        // at the start of a line. The leading newline in the second search keeps the first copy
        // from satisfying it.
        const std::string line = std::string("settings not written ") + w.path + ": File too large\n";
        EXPECT_NE(said.find("manager: " + line), std::string::npos) << said;
        EXPECT_NE(said.find("\n" + line), std::string::npos) << "run log: " << said;
        EXPECT_EQ(TempWorkDir::Read(w.path), old) << w.name;
        EXPECT_FALSE(std::filesystem::exists(std::string(w.path) + ".tmp")) << w.name;

        // Run in this process without a limit, the same writer must replace the file; this rules
        // out that the old text survived because the writer did nothing.
        w.write();
        EXPECT_NE(TempWorkDir::Read(w.path), old) << w.name;
    }
}

} // namespace
