// Goal replay files: what the gallery lists of a folder of them, the texts
// and picture of each goal, and the files that are no goals.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "GalleryFixture.h"
#include "manager/screens/matchday/GoalReplay.h"

namespace {

using goalfiles::Bytes;
using goalfiles::Goal;

// Reads the goal folder into one list and hands it out keyed by file path. The list holds bare
// pointers, so the goals belong to this fixture until TearDown deletes them; the map from Listed
// only borrows them.
class GoalFiles : public GalleryFixture {
protected:
    void TearDown() override
    {
        for (int i = 0; i < goals.count; ++i)
            delete goals.items[i];
        goals.RemoveAll();
        GalleryFixture::TearDown();
    }
    // The goals of "goles\" by the name of their file.
    std::map<std::string, CGoalReplay*> Listed()
    {
        ReadGoalFolder("goles\\", goals);
        // The map sorts by path, so a test's expected names do not depend on the order in which
        // the folder gives its files.
        std::map<std::string, CGoalReplay*> byName;
        for (int i = 0; i < goals.count; ++i)
            byName[goals.items[i]->path] = goals.items[i];
        return byName;
    }
    // The picture's pixels, row by row.
    static std::vector<uint32_t> Pixels(CPxlSurface& s)
    {
        std::vector<uint32_t> out;
        if (!s.Lock())
            return out;
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x)
                out.push_back(s.GetPixel(x, y));
        s.Unlock();
        return out;
    }

    CLista<CGoalReplay*> goals;
};

Goal WithFooter(const char* first, const char* second)
{
    Goal g;
    g.footerFirst = first;
    g.footerSecond = second;
    return g;
}

TEST_F(GoalFiles, AFolderListsEveryFileThatHoldsAGoalWithItsTexts)
{
    Goal wide;
    // Five pixels of 3 bytes make 15 bytes a row, so a pitch of 23 leaves 8 spare bytes after each
    // row.
    wide.width = 5, wide.height = 4, wide.pitch = 23;
    Goal tight = wide;
    tight.pitch = 0;
    // The listing goes by content, not by name: a .txt file and one without an extension count as
    // goals, while the .gol file of no bytes does not.
    struct File {
        const char* name;
        Bytes bytes;
        bool packed;
    } files[] = {
        {"goles\\plain.gol", goalfiles::File(Goal{}), false},
        {"goles\\packed.gol", goalfiles::File(Goal{}), true},
        {"goles\\any name.txt", goalfiles::File(WithFooter("a", "")), false},
        {"goles\\both", goalfiles::File(WithFooter("a", "b")), false},
        {"goles\\wide.gol", goalfiles::File(wide), false},
        {"goles\\tight.gol", goalfiles::File(tight), false},
        {"goles\\empty.gol", {}, false},
    };
    for (const File& f : files)
        ASSERT_TRUE(f.packed ? goalfiles::WritePacked(f.name, f.bytes) : goalfiles::Write(f.name, f.bytes));
    // Shows that the file on disk is really packed; otherwise the comparison with the plain one
    // would say nothing about unpacking.
    ASSERT_EQ(TempWorkDir::Read("goles/packed.gol").substr(0, 4), "MVZ1");
    std::filesystem::create_directory("goles/sub");

    std::map<std::string, CGoalReplay*> listed = Listed();
    std::vector<std::string> names;
    for (const auto& [name, goal] : listed)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"goles\\any name.txt", "goles\\both", "goles\\packed.gol",
                                               "goles\\plain.gol", "goles\\tight.gol", "goles\\wide.gol"}));

    for (const char* name : {"goles\\plain.gol", "goles\\packed.gol"}) {
        const CGoalReplay& g = *listed[name];
        EXPECT_STREQ(g.firstHeading, "LEAGUE") << name;
        EXPECT_STREQ(g.secondHeading, "MATCHDAY 3");
        EXPECT_STREQ(g.detail, "MINUTE 27");
        EXPECT_STREQ(g.firstTeam, "NORTHPORT");
        EXPECT_STREQ(g.secondTeam, "ASHFORD");
        EXPECT_STREQ(g.firstGoals, "2");
        EXPECT_STREQ(g.secondGoals, "1");
        EXPECT_EQ(g.Score(), "2 - 1 ");
        EXPECT_EQ(g.Footer(), "HEADER - FROM A CORNER");
        EXPECT_EQ(g.picture.Width(), 96);
        EXPECT_EQ(g.picture.Height(), 108);
    }
    EXPECT_EQ(Pixels(listed["goles\\plain.gol"]->picture), Pixels(listed["goles\\packed.gol"]->picture));
    // With an empty second part the footer is the first and two spaces; the dash comes only
    // between two parts.
    EXPECT_EQ(listed["goles\\any name.txt"]->Footer(), "a  ");
    EXPECT_EQ(listed["goles\\both"]->Footer(), "a - b");

    // Rows stored 23 bytes apart show as the same rows stored 15 apart.
    const std::vector<uint32_t> wideRows = Pixels(listed["goles\\wide.gol"]->picture);
    // 5 x 4 pixels: the count shows that the lock succeeded, so the next check does not compare
    // two empty lists.
    EXPECT_EQ(wideRows.size(), 20u);
    EXPECT_EQ(wideRows, Pixels(listed["goles\\tight.gol"]->picture));
}

TEST_F(GoalFiles, RowsAreCopiedWholeAtEitherPitch)
{
    Goal g;
    // Each row has 3 x 3 = 9 bytes of pixels in 12 stored bytes. The targets try the same pitch,
    // the tightest possible one and a wider one.
    g.width = 3, g.height = 2, g.pitch = 12;
    const Bytes part = goalfiles::Picture(g);
    const CQimHeader header = ReadQimHeader(part.data());
    for (int toPitch : {12, 9, 16}) {
        std::vector<uint8_t> to(size_t(toPitch) * 2, 0x11);
        CopyQimRows(header, part.data() + CQimHeader::kSize, to.data(), toPitch);
        for (int y = 0; y < 2; ++y)
            EXPECT_TRUE(std::equal(to.begin() + y * toPitch, to.begin() + y * toPitch + 9,
                                   part.begin() + CQimHeader::kSize + y * 12))
                << toPitch;
        // Only at 16 is byte 9 sure to be filler: at pitch 9 it is the first pixel byte of row 1,
        // and at 12 the padding may come along.
        if (toPitch == 16) {
            EXPECT_EQ(to[9], 0x11); // nothing past the row's pixels
        }
    }
}

TEST_F(GoalFiles, AFolderMissingOrEmptyListsNothing)
{
    EXPECT_TRUE(Listed().empty());
    std::filesystem::remove_all("goles");
    EXPECT_TRUE(Listed().empty());
    std::vector<std::string> names;
    ListFolderFiles("goles\\", names);
    EXPECT_TRUE(names.empty());
}

// Sizes, offsets and texts that do not hold: the file is no goal, and
// nothing is read past its end (the sanitizers watch every copy).
TEST_F(GoalFiles, FilesWhoseSizesOrTextsDoNotHoldAreNotGoals)
{
    const Bytes good = goalfiles::File(Goal{});
    const auto with = [&](size_t at, uint32_t value) {
        Bytes b = good;
        goalfiles::PutU32(b, at, value);
        return b;
    };
    // The file is a 4-byte size word N, N bytes of picture part and a 1028-byte record, so the
    // record starts at good.size() - 1028.
    const size_t part = 4, record = 4 + good.size() - 4 - 1028;
    Bytes unended = good;
    std::fill_n(unended.begin() + record + 4, 24, 'X');
    Bytes unendedTeam = good;
    std::fill_n(unendedTeam.begin() + record + 616, 32, 'Y');
    Bytes cut = good;
    cut.pop_back();
    // The expected answers also fix the order of the checks. Four zero bytes give N = 0 and lack a
    // record too, yet the picture is blamed first. N = good.size() is 4 more than the bytes after
    // the size word, and 4 + 0xFFFFFFFF would wrap to 3 in 32 bits. Pitch 289 needs 108 bytes more
    // than 96 x 3 = 288 a row. The huge width also makes the pitch too small, but the pixel count
    // is reported.
    const struct {
        const char* what;
        Bytes bytes;
        EGoalFileCheck check;
    } cases[] = {
        {"size word alone", Bytes(4, 0), EGoalFileCheck::kPictureCut},
        {"three bytes", Bytes(3, 0), EGoalFileCheck::kTooShort},
        {"N beyond the file", with(0, static_cast<uint32_t>(good.size())), EGoalFileCheck::kPictureBeyondEnd},
        {"N of 0xFFFFFFFF", with(0, 0xFFFFFFFFu), EGoalFileCheck::kPictureBeyondEnd},
        {"N shorter than the header", with(0, 20), EGoalFileCheck::kPictureCut},
        {"height past the part", with(part + 8, 109), EGoalFileCheck::kPictureCut},
        {"pitch past the part", with(part + 20, 289), EGoalFileCheck::kPictureCut},
        {"pitch under 3 x width", with(part + 20, 287), EGoalFileCheck::kPictureCut},
        {"more than 2^24 pixels", with(part + 4, 0x10000000u), EGoalFileCheck::kTooManyPixels},
        {"record cut short", cut, EGoalFileCheck::kRecordCut},
        {"heading without its zero", unended, EGoalFileCheck::kTextUnended},
        {"team name without its zero", unendedTeam, EGoalFileCheck::kTextUnended},
    };
    for (const auto& c : cases) {
        CGoalFileView view{};
        EXPECT_EQ(CheckGoalFile(c.bytes.data(), c.bytes.size(), view), c.check) << c.what;
        CGoalReplay goal;
        EXPECT_FALSE(goal.ReadFrom(c.bytes.data(), c.bytes.size(), "goles\\x")) << c.what;
    }
    // The folder takes 6 characters, so 250 more make a path of 256, which is refused, and 249
    // make 255, which fits. The same goal object can be read into after a refusal.
    CGoalReplay goal;
    EXPECT_FALSE(goal.ReadFrom(good.data(), good.size(), ("goles\\" + std::string(250, 'n')).c_str()));
    EXPECT_TRUE(goal.ReadFrom(good.data(), good.size(), ("goles\\" + std::string(249, 'n')).c_str()));
}

// Another magic leaves the goal without a picture; its texts still show.
TEST_F(GoalFiles, APictureOfAnotherFormatLeavesTheGoalWithoutOne)
{
    Goal g;
    g.magic = 0x12345678;
    const Bytes bytes = goalfiles::File(g);
    CGoalReplay goal;
    ASSERT_TRUE(goal.ReadFrom(bytes.data(), bytes.size(), "goles\\odd"));
    // The check goes by sizes and texts, so the unknown magic does not fail the read; it only
    // leaves the surface uncreated.
    EXPECT_FALSE(goal.picture.Created());
    EXPECT_STREQ(goal.firstTeam, "NORTHPORT");
}

} // namespace
