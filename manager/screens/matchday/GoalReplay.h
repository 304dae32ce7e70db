#pragma once
// Goal replay files: one goal each, a still picture in the library's QIM
// memory form followed by a fixed record of texts. A program outside the game
// writes them into "goles\"; the game lists, shows and deletes them.
//
// File layout (little-endian): u32 N, N bytes of picture, the 1028-byte goal
// record; bytes after the record are not read. The whole file may be packed
// ("MVZ1"). Everything in it is outside input: a file whose sizes, offsets or
// texts do not hold is not a goal.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"

// The goal record as the file stores it.
struct CGoalReplayInfo {
    static constexpr size_t kSize = 1028;
    uint8_t bytes[kSize];
};

// The picture part's header, as read: 28 bytes, then pitch x height bytes of
// 24-bit rows, top row first.
struct CQimHeader {
    static constexpr uint32_t kMagic = 0x51494D2D; // "-MIQ"
    static constexpr size_t kSize = 28;
    uint32_t magic, width, height;
    int32_t originX, originY;
    uint32_t pitch;
};

// What a goal file holds once every size and text in it has been checked.
struct CGoalFileView {
    const uint8_t* picture; // the N bytes
    uint32_t pictureSize;
    const uint8_t* record; // CGoalReplayInfo::kSize bytes
};

// Why a file is not a goal; kGoal when it is one.
enum class EGoalFileCheck { kGoal, kTooShort, kPictureBeyondEnd, kPictureCut, kTooManyPixels, kRecordCut, kTextUnended };

// Checks a goal file's bytes (unpacked). A picture part shorter than its
// header or than its rows, more than 2^24 pixels, rows narrower than 3 x
// width, a record cut short or a text without its zero inside its field make
// the file no goal. A picture part whose magic is not "-MIQ" is not checked
// further: the goal shows no picture.
EGoalFileCheck CheckGoalFile(const uint8_t* data, size_t size, CGoalFileView& out);

// Reads the header at the start of a picture part of at least kSize bytes.
CQimHeader ReadQimHeader(const uint8_t* part);

// Copies the rows of a checked picture part into rows of `toPitch` bytes: at
// once when the pitches agree, else 3 x width bytes of each row.
void CopyQimRows(const CQimHeader& header, const uint8_t* rows, uint8_t* to, int toPitch);

// The library's picture format in memory, as a 24-bit surface.
class CQIMPicture : public CPxlSurface {
public:
    // Builds the surface from a checked picture part of `size` bytes. Mode 3
    // lays the surface over the given rows; any other mode copies them into a
    // new surface created with that mode. False (nothing held) for another
    // magic or a surface that cannot be made.
    bool CreateFromMemory(const uint8_t* part, uint32_t size, int mode, uint32_t colorKey);
};

// One goal of the gallery: its texts, its path, its picture at the screen's
// depth and its record.
class CGoalReplay {
public:
    static constexpr size_t kText = 256;

    // Fills the goal from the file at the system path (packed files are
    // unpacked); false when it cannot be opened, is no goal (CheckGoalFile)
    // or its path does not fit.
    bool Read(const char* path);
    // The same from the file's bytes, unpacked.
    bool ReadFrom(const uint8_t* data, size_t size, const char* path);
    // "a" alone gives "a  ", both parts "a - b".
    std::string Footer() const;
    // The score line: "2 - 1 ".
    std::string Score() const;

    char firstTeam[kText] = "";
    char secondTeam[kText] = "";
    char firstGoals[kText] = "";
    char secondGoals[kText] = "";
    char detail[kText] = "";
    char secondHeading[kText] = "";
    char firstHeading[kText] = "";
    char footerFirst[kText] = "";
    char footerSecond[kText] = "";
    char path[kText] = "";
    CQIMPicture picture;
    CGoalReplayInfo info = {};

private:
    void MakePicture(const CGoalFileView& view);
};

// Every entry of the folder (a system path ending in '\') in the order the
// directory search gives them, "." and ".." and subfolders included; a
// missing folder gives none.
void ListFolderFiles(const char* folder, std::vector<std::string>& names);

// The goals of the folder that read, in listing order (owned by the caller).
void ReadGoalFolder(const char* folder, CLista<CGoalReplay*>& goals);

// The questions and notes of the gallery's delete and locate buttons.
std::string DeleteQuestion(const CGoalReplay& goal);
std::string LocateNote(const CGoalReplay& goal);
