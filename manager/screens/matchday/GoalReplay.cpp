#include "manager/screens/matchday/GoalReplay.h"

#include <cstdio>
#include <cstring>

#include "platform/FileSystem.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/Str.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint64_t kMostPixels = uint64_t(1) << 24;
constexpr size_t kTeamBlock = 392;
constexpr size_t kGoalsInBlock = 32;

uint32_t U32At(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The texts of the record: where each lies, its field's size and the goal's
// text it fills.
struct RecordText {
    size_t offset, size;
    char (CGoalReplay::*field)[CGoalReplay::kText];
};
constexpr RecordText kRecordTexts[] = {
    {4, 24, &CGoalReplay::firstHeading},
    {28, 40, &CGoalReplay::secondHeading},
    {68, 32, &CGoalReplay::detail},
    {100, 20, &CGoalReplay::footerFirst},
    {120, 104, &CGoalReplay::footerSecond},
    {224, 32, &CGoalReplay::firstTeam},
    {224 + kTeamBlock, 32, &CGoalReplay::secondTeam},
};

bool TextsEnd(const uint8_t* record)
{
    for (const RecordText& t : kRecordTexts)
        if (!std::memchr(record + t.offset, 0, t.size))
            return false;
    return true;
}

} // namespace

CQimHeader ReadQimHeader(const uint8_t* part)
{
    return CQimHeader{U32At(part),
                      U32At(part + 4),
                      U32At(part + 8),
                      static_cast<int32_t>(U32At(part + 12)),
                      static_cast<int32_t>(U32At(part + 16)),
                      U32At(part + 20)};
}

EGoalFileCheck CheckGoalFile(const uint8_t* data, size_t size, CGoalFileView& out)
{
    if (!data || size < 4)
        return EGoalFileCheck::kTooShort;
    const uint64_t n = U32At(data);
    if (n > size - 4)
        return EGoalFileCheck::kPictureBeyondEnd;
    if (n < CQimHeader::kSize)
        return EGoalFileCheck::kPictureCut;
    const uint8_t* part = data + 4;
    const CQimHeader h = ReadQimHeader(part);
    if (h.magic == CQimHeader::kMagic) {
        if (uint64_t(h.width) * h.height > kMostPixels)
            return EGoalFileCheck::kTooManyPixels;
        if (h.height > 0 && (uint64_t(h.pitch) < uint64_t(h.width) * 3 ||
                             uint64_t(h.pitch) * h.height > n - CQimHeader::kSize))
            return EGoalFileCheck::kPictureCut;
    }
    if (size - 4 - n < CGoalReplayInfo::kSize)
        return EGoalFileCheck::kRecordCut;
    const uint8_t* record = part + n;
    if (!TextsEnd(record))
        return EGoalFileCheck::kTextUnended;
    out = CGoalFileView{part, static_cast<uint32_t>(n), record};
    return EGoalFileCheck::kGoal;
}

void CopyQimRows(const CQimHeader& header, const uint8_t* rows, uint8_t* to, int toPitch)
{
    if (static_cast<int64_t>(header.pitch) == toPitch) {
        std::memcpy(to, rows, size_t(header.pitch) * header.height);
        return;
    }
    const size_t row = size_t(header.width) * 3;
    for (uint32_t y = 0; y < header.height; ++y)
        std::memcpy(to + ptrdiff_t(y) * toPitch, rows + size_t(y) * header.pitch, row);
}

bool CQIMPicture::CreateFromMemory(const uint8_t* part, uint32_t size, int mode, uint32_t colorKey)
{
    Destroy();
    if (!part || size < CQimHeader::kSize)
        return false;
    const CQimHeader h = ReadQimHeader(part);
    if (h.magic != CQimHeader::kMagic || h.width == 0 || h.height == 0 ||
        uint64_t(h.width) * h.height > kMostPixels || uint64_t(h.pitch) < uint64_t(h.width) * 3 ||
        uint64_t(h.pitch) * h.height > size - CQimHeader::kSize)
        return false;
    const int w = static_cast<int>(h.width), height = static_cast<int>(h.height);
    uint8_t* rows = const_cast<uint8_t*>(part + CQimHeader::kSize);
    if (mode == 3) {
        Create(rows, w, height, kDepth24, colorKey, static_cast<int>(h.pitch));
    } else {
        if (!Create(w, height, kDepth24, mode, colorKey) || !Lock()) {
            Destroy();
            return false;
        }
        CopyQimRows(h, rows, Bytes(), ScanWidth());
        Unlock();
    }
    SetOffs(CPunto(h.originX, h.originY));
    return true;
}

bool CGoalReplay::Read(const char* name)
{
    CMvReadBinaryFile file;
    if (!name || !file.OpenEx(name, kMvDefaultRead | kMvPacked))
        return false;
    return ReadFrom(file.start, file.size, name);
}

bool CGoalReplay::ReadFrom(const uint8_t* data, size_t size, const char* name)
{
    CGoalFileView view{};
    if (!name || std::strlen(name) >= kText || CheckGoalFile(data, size, view) != EGoalFileCheck::kGoal)
        return false;
    std::memcpy(info.bytes, view.record, CGoalReplayInfo::kSize);
    for (const RecordText& t : kRecordTexts)
        std::snprintf(this->*t.field, kText, "%s", reinterpret_cast<const char*>(info.bytes + t.offset));
    CStr<32> goals;
    goals.FormatNumber(static_cast<int32_t>(U32At(info.bytes + 224 + kGoalsInBlock)));
    std::snprintf(firstGoals, kText, "%s", static_cast<const char*>(goals));
    goals.FormatNumber(static_cast<int32_t>(U32At(info.bytes + 224 + kTeamBlock + kGoalsInBlock)));
    std::snprintf(secondGoals, kText, "%s", static_cast<const char*>(goals));
    std::snprintf(path, kText, "%s", name);
    MakePicture(view);
    return true;
}

// The picture converted to the screen's depth; a picture that cannot be
// built leaves the goal without one.
void CGoalReplay::MakePicture(const CGoalFileView& view)
{
    picture.Destroy();
    CQIMPicture read;
    if (!read.CreateFromMemory(view.picture, view.pictureSize, 0, kNoColorKey))
        return;
    if (!picture.Create(read.Width(), read.Height(), PxlGetDepth(), 0, kNoColorKey)) {
        picture.Destroy();
        return;
    }
    picture.DrawBitmap(CRectangulo(0, 0, read.Width(), read.Height()), read, CPunto(0, 0), 256);
}

std::string CGoalReplay::Footer() const
{
    const char* separator = footerFirst[0] && footerSecond[0] ? "-" : "";
    char text[3 * kText + 3];
    std::snprintf(text, sizeof text, "%s %s %s", footerFirst, separator, footerSecond);
    return text;
}

std::string CGoalReplay::Score() const { return std::string(firstGoals) + " - " + secondGoals + " "; }

void ListFolderFiles(const char* folder, std::vector<std::string>& names)
{
    names.clear();
    plat::FindData found;
    const std::string pattern = std::string(folder) + "*.*";
    const plat::FindHandle search = plat::FindFirst(pattern.c_str(), found);
    if (search == plat::kInvalidFind)
        return;
    do
        names.push_back(found.name);
    while (plat::FindNext(search, found));
    plat::FindClose(search);
}

void ReadGoalFolder(const char* folder, CLista<CGoalReplay*>& goals)
{
    std::vector<std::string> names;
    ListFolderFiles(folder, names);
    for (const std::string& name : names) {
        CGoalReplay* goal = NewOrThrow<CGoalReplay>();
        if (goal->Read((folder + name).c_str()))
            goals.Add(goal);
        else
            delete goal;
    }
}

std::string DeleteQuestion(const CGoalReplay& goal)
{
    return std::string("\tDo you really want to delete this file?: \n") + goal.path + "?";
}

std::string LocateNote(const CGoalReplay& goal)
{
    return std::string("\tYou can access, via Windows Explorer, the file for this goal.\nIn this way, you can share "
                       "goals with your friends using a diskette, e-mail or whichever medium you like.\n \tThe file "
                       "for this goal will be located in a directory where the game is installed:\n\n") +
           goal.path;
}
