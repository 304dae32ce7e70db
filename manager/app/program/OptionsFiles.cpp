/*
 * Loads and stores the player's options: three text files of "KEY: value" lines and one binary
 * match record. On reading, each line is matched to a key table and its value text goes to a
 * handler, which parses it and sets a global, the window class or the sound director; unacceptable
 * numbers leave the current value alone. On writing, the whole content is built in memory and
 * replaces the file in one call. The display and info options must be read before the sound
 * options, which copy the transitions switch and the speech volume to the director.
 */
#include "manager/app/program/OptionsFiles.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "manager/app/program/MatchDisplaySettings.h"
#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/database/GameConfig.h"
#include "platform/FileSystem.h"
#include "platform/Memory.h"
#include "platform/RunLog.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/CpuId.h"
#include "pxlkit/core/FileManager.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/core/Punto.h"
#include "pxlkit/gui/Window.h"

namespace {

// The position in kSettingsFiles decides which file is which, so reordering that table would swap
// the contents of the files.
constexpr const char* kDisplayFile = kSettingsFiles[0];
constexpr const char* kInfoFile = kSettingsFiles[1];
constexpr const char* kSoundFile = kSettingsFiles[2];
constexpr const char* kMatchSettingsFile = kSettingsFiles[3];

constexpr const char* kDisplayKeys[] = {"TRANSITIONS", "FULL SCREEN", "SCREEN POSITION"};
// The enumerators are indices into the key table above them and must keep its order, both for the
// reading handlers and for the writers. The same holds for the two pairs below.
enum { kTransitions, kFullScreen, kScreenPosition };

constexpr const char* kInfoKeys[] = {"PIS LEVEL", "STAFF SPEECH", "SPEECH VOLUME", "ANIMATED STAFF"};
enum { kPisLevel, kStaffSpeech, kSpeechVolume, kAnimatedStaff };

// A key that begins another must stand before it. MatchOptionKey compares only as many characters
// as the line has before its colon, so "MUSIC" would also match "MUSIC VOLUME" if that came first;
// likewise "SOUND" and the two longer sound keys.
constexpr const char* kSoundKeys[] = {"TOTALE", "VOLUME TOTALE", "MUSIC", "MUSIC VOLUME",
                                      "SOUND", "SOUND VOLUME", "MIDI DRIVER", "SOUND DRIVER"};
enum { kTotale, kVolumeTotale, kMusic, kMusicVolume, kSound, kSoundVolume, kMidiDriver, kSoundDriver };

constexpr uint32_t kLineBuffer = 256;
// An exclusive limit, so 1999 is the largest coordinate accepted. The info level and volume limits
// are inclusive.
constexpr uint32_t kMaxPosition = 2000;
constexpr uint32_t kMaxInfoLevel = 4;
constexpr uint32_t kMaxVolume = 100;
// Machines with no more memory than this do not animate the staff.
constexpr uint32_t kSmallMemory = 33554432;

// Every exit writes the settings files, so one that is nowhere has never
// been stored: no fault, and not noted as a missing file. Found on disk or
// in a pack, it is opened as any data file.
bool OpenStoredSettings(CMvReadBinaryFile& file, const char* name)
{
    Tmx_FileManager* files = Pxl_Tmx_FileManager();
    if (!plat::FileExists(name) && !(files && files->ExistFile(name)))
        return false;
    return file.OpenEx(name, kMvDefaultRead);
}

// Reads the file line by line and hands each known key with its value text
// to the handler; false when the file does not open.
template <size_t N>
bool ReadOptionsFile(const char* name, const char* const (&keys)[N], const std::function<void(int, const char*)>& handle)
{
    CMvReadBinaryFile file;
    if (!OpenStoredSettings(file, name))
        return false;
    char line[kLineBuffer];
    for (;;) {
        // Null means that nothing more could be read; otherwise the result points just past the
        // text, which the length test below relies on.
        char* end = file.ReadString(line, kLineBuffer);
        if (!end)
            break;
        // The rest of a longer line is dropped, not read as a line of its own.
        if (end - line == static_cast<long>(kLineBuffer - 1) && end[-1] != '\n') {
            // The read in the condition does the work: it swallows bytes up to and including the
            // line's end, so that a colon in the tail cannot be taken for another option.
            while (!file.EndOfFile() && file.ReadByte() != '\n') {
            }
        }
        const char* value = nullptr;
        const int key = MatchOptionKey(line, keys, static_cast<int>(N), &value);
        // Lines without a colon or with an unknown key are skipped. A key that appears twice is
        // handled twice, in file order.
        if (key >= 0)
            handle(key, value);
        // Tested after the line has been handled, so a last line without a line end still counts.
        if (file.EndOfFile())
            break;
    }
    file.Close();
    return true;
}

// The text is complete before the file is touched. The result of the write is not passed on; a
// failure is reported by WriteSettingsFile.
void WriteOptionsFile(const char* name, const std::function<void(std::string&)>& compose)
{
    std::string text;
    compose(text);
    WriteSettingsFile(name, text.data(), text.size());
}

// Gives for example "MUSIC: ON" with a carriage return and line feed. The capital O matters, as
// OptionSwitch searches for it.
void AddSwitch(std::string& text, const char* key, bool on)
{
    char line[kLineBuffer];
    std::snprintf(line, sizeof line, "%s: %s\r\n", key, on ? "ON" : "OFF");
    text += line;
}

void AddNumber(std::string& text, const char* key, uint32_t value)
{
    char line[kLineBuffer];
    std::snprintf(line, sizeof line, "%s: %u\r\n", key, value);
    text += line;
}

// The comma directly follows the first number because OptionPosition accepts no blank before it;
// the blank after it is skipped by ParseNumber.
void AddPosition(std::string& text, const char* key, uint32_t x, uint32_t y)
{
    char line[kLineBuffer];
    std::snprintf(line, sizeof line, "%s: %u, %u\r\n", key, x, y);
    text += line;
}

// Blanks, then digits, as the formatted input's %u takes them; a minus sign
// gives a value no option accepts.
bool ParseNumber(const char*& p, uint32_t& value)
{
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    if (*p == '+')
        ++p;
    else if (*p == '-')
        return false;
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return false;
    uint64_t v = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        v = v * 10 + static_cast<uint64_t>(*p++ - '0');
        // Once past 32 bits the value is pinned at 4294967296, so further digits cannot overflow
        // the 64-bit sum and the number is still refused at the end. 4294967295 is the largest
        // accepted.
        if (v > 0xFFFFFFFFu)
            v = 0xFFFFFFFFu + uint64_t{1};
    }
    if (v > 0xFFFFFFFFu)
        return false;
    // Stored only on success, with the text pointer left on the first character after the digits.
    // OptionPosition needs that to find its comma.
    value = static_cast<uint32_t>(v);
    return true;
}

bool InRange(uint32_t value, uint32_t limit) { return value <= limit; }

} // namespace

// A failure is told on the error stream and in the run log, and the caller gets false. The
// functions here that call it carry on regardless, so an unwritten file does not stop the
// shutdown.
bool WriteSettingsFile(const char* name, const void* data, size_t size)
{
    const int error = plat::ReplaceFileContent(name, data, size);
    if (error == 0)
        return true;
    const std::string line = "settings not written " + plat::ShownPath(name) + ": " + std::strerror(error);
    std::fprintf(stderr, "manager: %s\n", line.c_str());
    plat::RunLogLine(line);
    return false;
}

// Returns the index of the first key that agrees with the text before the colon, ignoring case, or
// -1. On a match the value points at the colon itself, which OptionNumber and OptionPosition
// expect as their first character; otherwise it is not set.
int MatchOptionKey(const char* line, const char* const* keys, int keyCount, const char** value)
{
    const char* colon = std::strchr(line, ':');
    if (!colon)
        return -1;
    const size_t length = static_cast<size_t>(colon - line);
    for (int i = 0; i < keyCount; ++i) {
        // The length is that of the line's text, not of the key, so a shortened key matches too:
        // "FULL" finds "FULL SCREEN".
        if (strncasecmp(line, keys[i], length) == 0) {
            *value = colon;
            return i;
        }
    }
    return -1;
}

// Only the first capital O counts, followed by N or n: "ON" and "On" are on, while "OFF", "on" and
// a value without that letter are off. There is no third answer, so an unreadable switch turns the
// option off.
bool OptionSwitch(const char* value)
{
    const char* o = std::strchr(value, 'O');
    return o && (o[1] == 'N' || o[1] == 'n');
}

// Text after the digits is ignored, which lets the line end through. The number is left alone when
// false is returned.
bool OptionNumber(const char* value, uint32_t& number)
{
    if (*value != ':')
        return false;
    const char* p = value + 1;
    return ParseNumber(p, number);
}

bool OptionPosition(const char* value, uint32_t& x, uint32_t& y)
{
    if (*value != ':')
        return false;
    const char* p = value + 1;
    // Both numbers are parsed into locals first, so a broken second one does not leave the caller
    // with half a position.
    uint32_t a = 0, b = 0;
    if (!ParseNumber(p, a) || *p != ',')
        return false;
    ++p;
    if (!ParseNumber(p, b))
        return false;
    x = a;
    y = b;
    return true;
}

// Keys absent from an existing file leave their settings as they are; the defaults at the end
// apply only when there is no file. The window position has no default here and keeps the caller's
// value.
void ReadDisplayOptions(CPunto& windowPosition)
{
    const bool found = ReadOptionsFile(kDisplayFile, kDisplayKeys, [&windowPosition](int key, const char* value) {
        uint32_t x = 0, y = 0;
        switch (key) {
        case kTransitions: CPxlWindow::openModesOn = OptionSwitch(value); break;
        case kFullScreen: CPxlWindow::startFull = OptionSwitch(value); break;
        case kScreenPosition:
            if (OptionPosition(value, x, y) && x < kMaxPosition && y < kMaxPosition)
                windowPosition = CPunto(static_cast<int>(x), static_cast<int>(y));
            break;
        default: break;
        }
    });
    if (!found) {
        // Without stored options, transitions are on only for a processor with MMX and of family 6
        // or later.
        CPxlWindow::openModesOn = cpuID.HasMMX() && cpuID.family >= 6;
        CPxlWindow::startFull = true;
    }
}

void WriteDisplayOptions(const CPunto& windowPosition)
{
    WriteOptionsFile(kDisplayFile, [&windowPosition](std::string& text) {
        AddSwitch(text, kDisplayKeys[kTransitions], CPxlWindow::openModesOn);
        // Stores whether the window is full screen now; reading puts it into startFull, so the
        // next run starts in the state this one ended in.
        AddSwitch(text, kDisplayKeys[kFullScreen], CPxlWindow::fullScreen);
        // A negative coordinate turns into a huge number: -1 is written as 4294967295. Reading
        // finds it above the limit and keeps the position it had.
        AddPosition(text, kDisplayKeys[kScreenPosition], static_cast<uint32_t>(windowPosition.x),
                    static_cast<uint32_t>(windowPosition.y));
    });
}

void ReadInfoOptions()
{
    const bool found = ReadOptionsFile(kInfoFile, kInfoKeys, [](int key, const char* value) {
        uint32_t n = 0;
        switch (key) {
        case kPisLevel:
            if (OptionNumber(value, n) && InRange(n, kMaxInfoLevel))
                optInfoLevel = n;
            break;
        case kStaffSpeech: optStaffSpeech = OptionSwitch(value); break;
        case kSpeechVolume:
            if (OptionNumber(value, n) && InRange(n, kMaxVolume))
                optSpeechVolume = static_cast<uint8_t>(n);
            break;
        case kAnimatedStaff: optAnimatedStaff = OptionSwitch(value); break;
        default: break;
        }
    });
    // The staff switch is the one option here that depends on the machine, and only while no file
    // exists. A stored choice stands even with little memory.
    if (!found && plat::GlobalMemoryStatus().totalPhys <= kSmallMemory)
        optAnimatedStaff = 0;
}

void WriteInfoOptions(CMenuSoundDirector* director)
{
    // Without an active director the player's own speech volume is written,
    // not the 100 that an inactive director reports.
    const uint32_t speech = director && director->IsActive() ? static_cast<uint32_t>(director->GetSpeechVolume())
                                                               : optSpeechVolume;
    WriteOptionsFile(kInfoFile, [speech](std::string& text) {
        AddNumber(text, kInfoKeys[kPisLevel], optInfoLevel);
        AddSwitch(text, kInfoKeys[kStaffSpeech], optStaffSpeech);
        AddNumber(text, kInfoKeys[kSpeechVolume], speech);
        AddSwitch(text, kInfoKeys[kAnimatedStaff], optAnimatedStaff);
    });
}

// Applies values as the lines come, then restarts the director once all of them, the chosen
// devices included, are in place.
void ReadSoundOptions(CMenuSoundDirector& director)
{
    CMenuSoundLibrary& library = director.Library();
    const bool found = ReadOptionsFile(kSoundFile, kSoundKeys, [&](int key, const char* value) {
        uint32_t n = 0;
        const bool number = OptionNumber(value, n);
        switch (key) {
        case kTotale: director.SetSoundOn(OptionSwitch(value)); break;
        case kVolumeTotale:
            if (number && InRange(n, kMaxVolume))
                library.SetGlobalVolume(static_cast<int>(n));
            break;
        case kMusic: director.SetMusicOn(OptionSwitch(value)); break;
        case kMusicVolume:
            if (number && InRange(n, kMaxVolume))
                director.SetMusicVolume(static_cast<int>(n));
            break;
        case kSound:
            // The file counts effect levels from 0 and the director from 1: 0 gives 1, 1 gives 2
            // and anything higher gives 3. WriteSoundOptions subtracts the 1 again.
            if (number)
                director.effectsLevel = n == 0 ? 1 : n == 1 ? 2 : 3;
            break;
        case kSoundVolume:
            if (number && InRange(n, kMaxVolume))
                director.SetEffectsVolume(static_cast<int>(n));
            break;
        case kMidiDriver:
            // Compared in 64 bits so that a number above the signed 32-bit range cannot turn
            // negative and pass. With no devices present no number is accepted and the current
            // choice stays.
            if (number && static_cast<int64_t>(n) < library.N_MIDI_Devices()) {
                director.restartPending = static_cast<int32_t>(n) != director.midiDevice;
                director.midiDevice = static_cast<int32_t>(n);
            }
            break;
        case kSoundDriver:
            if (number && static_cast<int64_t>(n) < library.NDevices()) {
                director.restartPending = static_cast<int32_t>(n) != director.device;
                director.device = static_cast<int32_t>(n);
            }
            break;
        default: break;
        }
    });
    if (found) {
        director.Restart();
    } else {
        // Without a file the director is not restarted, and the overall switch and volume stay as
        // they were.
        director.SetMusicOn(true);
        director.SetMusicVolume(100);
        director.effectsLevel = 3;
        director.SetEffectsVolume(60);
    }
    // Done with or without a file, since these two values come from the info and display options,
    // not from this one.
    director.SetSpeechVolume(optSpeechVolume);
    director.transitionsOn = CPxlWindow::openModesOn;
}

void WriteSoundOptions(CMenuSoundDirector& director)
{
    WriteOptionsFile(kSoundFile, [&director](std::string& text) {
        AddSwitch(text, kSoundKeys[kTotale], director.soundOn);
        AddNumber(text, kSoundKeys[kVolumeTotale], static_cast<uint32_t>(director.Library().GetGlobalVolume()));
        // Music is stored as on only while sound as a whole is on, so a file with TOTALE off also
        // has MUSIC off.
        AddSwitch(text, kSoundKeys[kMusic], director.musicOn && director.soundOn);
        AddNumber(text, kSoundKeys[kMusicVolume], static_cast<uint32_t>(director.GetMusicVolume()));
        AddNumber(text, kSoundKeys[kSound], static_cast<uint32_t>(director.effectsLevel - 1));
        AddNumber(text, kSoundKeys[kSoundVolume], static_cast<uint32_t>(director.GetEffectsVolume()));
        AddNumber(text, kSoundKeys[kMidiDriver], static_cast<uint32_t>(director.midiDevice));
        AddNumber(text, kSoundKeys[kSoundDriver], static_cast<uint32_t>(director.device));
    });
}

// The settings are usable on return in every case. The director matters only for the defaults, and
// a missing file is not noted as damaged, while a refused record is.
void ReadMatchSettings(CMatchDisplaySettings& settings, CMenuSoundDirector* director)
{
    CMvReadBinaryFile file;
    if (!OpenStoredSettings(file, kMatchSettingsFile)) {
        settings.SetDefaults(director);
        return;
    }
    // A record too short or out of range is not half taken: the defaults stand.
    if (!settings.Read(file)) {
        plat::NoteDamagedFile(kMatchSettingsFile);
        settings.SetDefaults(director);
    }
    file.Close();
}

void WriteMatchSettings(CMatchDisplaySettings& settings)
{
    // The buffer is exactly one record long, so the file holds the record and nothing else. Encode
    // may update the resolution index, which is why the settings are not const.
    uint8_t record[CMatchDisplaySettings::kFileSize];
    settings.Encode(record);
    WriteSettingsFile(kMatchSettingsFile, record, sizeof record);
}
