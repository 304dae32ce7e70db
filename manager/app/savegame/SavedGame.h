#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "manager/database/GameDate.h"

class CCareer;

// A saved game is one file: a header that a slot list reads alone, the body
// (the whole career as sections, see SaveStream.h) and a CRC-32 of both.
// Slots are "save\slot01.sav" to "save\slot10.sav"; the weekly save is
// "save\weekly.sav". Names reach the disk through plat::DiskPath.
constexpr int kSaveSlots = 10;
constexpr int kWeeklySaveSlot = 0;

struct CSaveHeader {
    struct Manager {
        std::string name;
        uint32_t clubId = 0;
        std::string clubName;
    };
    uint32_t formatVersion = 0;
    std::string programVersion;
    CGameDate date;           // the career's date
    uint32_t weekCounter = 0;
    int64_t writtenAt = 0;    // seconds since 1970, UTC
    std::vector<Manager> managers;
    bool turnFollows = false; // a TURN section ends the body (format 4 on)
};

// "save\slotNN.sav" for 1-10, "save\weekly.sav" for kWeeklySaveSlot.
std::string SaveSlotFileName(int slot);

// Reads the header alone (and checks magic and format version); false with
// the reason in error for a missing file, one that is no regular file or is
// too large for a saved game, or a damaged header. The body is checked when
// the file is loaded.
bool ReadSaveHeader(const char* fileName, CSaveHeader& out, std::string& error);

// Removes temporary files of the file's earlier saves that were never
// finished (the program ended during them): the names a save writes
// ("<file>.<pid>.<n>.tmp", and "<file>.tmp" of earlier programs), exactly;
// one that a running game is writing now stays, as does every other file.
void RemoveStraySaveFiles(const char* fileName);
// The same beside every slot and the weekly save (at the program's start).
void RemoveStraySavesOfEverySlot();

// The whole career as the bytes of a saved game (header, body, CRC). Saving
// changes nothing in the career: no draw, no reordering. `room`, when given,
// is a buffer whose memory the bytes are written into (its contents are not kept).
std::vector<uint8_t> SaveCareerToBytes(const CCareer& career, std::vector<uint8_t> room = {});

// Writes the bytes to the file safely: a temporary name of its own in the
// same folder, flushed, synced and renamed over it. On any failure the temporary file is
// gone, the previous file is as it was, and error names the file and reason.
bool WriteSaveFile(const char* fileName, const std::vector<uint8_t>& bytes, std::string& error);

// Whether the bytes load: read whole into fresh tables as a load reads them,
// then dropped; the career and the generator are as they were. False with
// the reason in error.
bool SaveReadsBack(const std::vector<uint8_t>& bytes, std::string& error);

// SaveCareerToBytes, stamped with the time of writing, read back
// (SaveReadsBack: a game that would not load is not written, the file keeps
// what it held, and error says why), then WriteSaveFile.
bool SaveCareer(const CCareer& career, const char* fileName, std::string& error);

// Reads and checks the whole file, builds the career in fresh tables and only
// then swaps it in for what the career held (a prepared career is replaced;
// an empty one becomes prepared). On failure nothing in memory has changed
// and error says what is wrong and where.
bool LoadCareer(CCareer& career, const char* fileName, std::string& error);
bool LoadCareerFromBytes(CCareer& career, const uint8_t* data, size_t size, std::string& error);
