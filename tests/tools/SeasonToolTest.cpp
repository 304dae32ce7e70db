#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "support/SampleWorld.h"
#include "support/TempDir.h"

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The tools are built beside the test programs.
std::string Tool(const char* name)
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

// Runs a tool of the build in the working folder with the arguments as given
// to the shell.
ToolRun RunTool(const char* tool, const std::string& arguments, const std::string& shellBefore = "")
{
    ToolRun run;
    // The outputs stay in the test's folder, whatever folder shellBefore enters.
    const std::string out = std::filesystem::absolute("run.out").string();
    const std::string err = std::filesystem::absolute("run.err").string();
    const std::string command = shellBefore + Tool(tool) + " " + arguments + " >" + out + " 2>" + err;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = TempWorkDir::Read("run.out");
    run.err = TempWorkDir::Read("run.err");
    return run;
}

// 64-bit FNV-1a, to compare whole outputs with the ones recorded below.
uint64_t Checksum(const std::string& bytes, uint64_t hash = 0xcbf29ce484222325ull)
{
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Every name under the folder in byte order, each followed by its bytes (or
// "d" for a folder).
uint64_t FolderChecksum(const std::filesystem::path& root)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        names.push_back(std::filesystem::relative(entry.path(), root).string());
    std::sort(names.begin(), names.end());
    uint64_t hash = Checksum("");
    for (const std::string& name : names) {
        hash = Checksum(name + '\0', hash);
        const std::filesystem::path path = root / name;
        hash = Checksum(std::filesystem::is_directory(path) ? std::string("d") : TempWorkDir::Read(path.string()), hash);
        hash = Checksum(std::string(1, '\0'), hash);
    }
    return hash;
}

// Each file under the folder (its path with "/", in byte order) with the
// checksum of its bytes.
std::map<std::string, uint64_t> FileChecksums(const std::filesystem::path& root)
{
    std::map<std::string, uint64_t> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), root).generic_string()] =
                Checksum(TempWorkDir::Read(entry.path().string()));
    return files;
}

// The table beside this file: a line "<16 hex digits> <path>" a file.
std::string FileTable(const std::map<std::string, uint64_t>& files)
{
    std::string text;
    char hex[20];
    for (const auto& [name, sum] : files) {
        std::snprintf(hex, sizeof hex, "%016llx ", static_cast<unsigned long long>(sum));
        text += hex + name + "\n";
    }
    return text;
}

std::map<std::string, uint64_t> ReadFileTable(const std::string& text)
{
    std::map<std::string, uint64_t> files;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.size() > 17 && line[16] == ' ')
            files[line.substr(17)] = std::stoull(line.substr(0, 16), nullptr, 16);
    return files;
}

// What differs between the table and the files written: "changed", "new" or
// "gone" and the path.
std::vector<std::string> MovedFiles(const std::map<std::string, uint64_t>& table,
                                    const std::map<std::string, uint64_t>& written)
{
    std::vector<std::string> moved;
    for (const auto& [name, sum] : written) {
        const auto at = table.find(name);
        if (at == table.end())
            moved.push_back("new " + name);
        else if (at->second != sum)
            moved.push_back("changed " + name);
    }
    for (const auto& [name, sum] : table)
        if (!written.count(name))
            moved.push_back("gone " + name);
    return moved;
}

// What the tools wrote before the season's and the world's work was made
// cheaper: the same draws in the same order give these bytes exactly. The
// world's figure moves only when the sample world gains or changes art,
// sounds, names or help pages (or the list of them, its mark world.files);
// a commit that moves it commits the new figure and the new table of its
// files' checksums, kWorldOneFiles, with it. The seasons' figures move only
// when the world's names change (clubs renamed to fit the screens' boxes print
// under their new names, with the same results), the later seasons' dates
// or their play change (the season change's contract ends, say) or the tool
// prints more.
constexpr uint64_t kWorldOneChecksum = 0x9042973438d4f6a0ull;      // makeworld world 1
// The checksum of each file of `makeworld world 1`, so that a changed
// figure comes with the files that moved. To write it anew (and print the
// new kWorldOneChecksum) after a change of the world:
//   PXL_WRITE_WORLD_FILES=1 PXL_SOURCE_DIR=$PWD build-ci/bin/test_tools --gtest_filter='SeasonTool.GivenWorld*'
constexpr const char* kWorldOneFiles = "tests/tools/data/world-one-files.txt";
constexpr uint64_t kThreeSeasonsChecksum = 0xe09bd93158182aaeull;  // season --seasons 3 1999 1200
constexpr uint64_t kSeed7Checksum = 0xb13cfb927ea1d8e4ull;         // season 7 400
constexpr uint64_t kSeed42Checksum = 0x8873fd285990e69aull;        // season --seasons 3 42 1200 201

// The "twice on" lines of the seasons after the first: each club that played
// two matches on one day, with the competitions.
std::vector<std::string> LaterSeasonsTwiceOnADay(const std::string& out)
{
    std::vector<std::string> lines;
    const size_t second = out.find("season 2 ended ");
    for (size_t at = out.find("\ntwice on ", second); second != std::string::npos && at != std::string::npos;
         at = out.find("\ntwice on ", at + 1))
        lines.push_back(out.substr(at + 1, out.find('\n', at + 1) - at - 1));
    return lines;
}

// From the second season on the two qualifying cups' days that are league
// days of their clubs are moved; the days where the other competitions'
// own calendars meet stay.
void ExpectNoLaterLeagueDayInTheQualifyingCups(const std::string& out)
{
    for (const std::string& line : LaterSeasonsTwiceOnADay(out)) {
        EXPECT_EQ(line.find("Inter Club Cup"), std::string::npos) << line;
        EXPECT_EQ(line.find("Premier League, Valdoria Cup"), std::string::npos) << line;
    }
}

// The k-th season's "ended" line with the champion lines after it.
std::string SeasonEndLines(const std::string& out, int k)
{
    size_t at = out.find("season " + std::to_string(k) + " ended ");
    if (at == std::string::npos)
        return std::string();
    const size_t from = at;
    at = out.find('\n', at) + 1;
    while (at < out.size() && out.find(": champion ", at) < out.find('\n', at))
        at = out.find('\n', at) + 1;
    return out.substr(from, at - from);
}

// Most runs play on a copy of the sample world, written once per test run,
// rather than on one the tool writes itself: writing it costs seconds under
// the sanitizers, and GivenWorldPlaysAsTheGeneratedOne shows that both play alike.
class SeasonTool : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(std::filesystem::exists(Tool("season"))) << Tool("season"); }
    TempWorkDir dir;
};

TEST_F(SeasonTool, RefusedArgumentsEndWithCodeTwoAndNameTheArgument)
{
    struct Case {
        const char* arguments;
        const char* named;
    };
    const Case cases[] = {
        {"1 365 -1", "club \"-1\""},
        {"1 365 +301", "club \"+301\""},
        {"x 365", "seed \"x\""},
        {"' 1' 365", "seed \" 1\""},
        {"4294967296 365", "seed \"4294967296\": is above 4294967295"},
        {"1 99999999", "days \"99999999\""},
        {"1 365 9956", "club \"9956\""},
        {"1 365 9950", "club \"9950\""},
        {"--seasons 0 1 365", "--seasons \"0\""},
        {"--world 1 365", "usage"},
        {"--bogus 1 1 365", "option \"--bogus\""},
        {"1 365 7777", "club \"7777\": there is no such club"},
        {"--full-leagues --seasons 1 1 365 -1", "club \"-1\""},
        {"--seasons 1 --full-leagues --world", "option \"--world\": needs a value"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool("season", c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << c.arguments << " -> " << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
}

// An option in the folder's place is refused, not taken for a folder name.
TEST_F(SeasonTool, MakeworldRefusesAnOptionForItsFolder)
{
    const ToolRun run = RunTool("makeworld", "--help");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("usage: makeworld"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists("--help"));
}

TEST_F(SeasonTool, GivenWorldPlaysAsTheGeneratedOneAndAMissingFileIsNamed)
{
    ASSERT_EQ(RunTool("makeworld", "world 1").status, 0);
    const char* source = std::getenv("PXL_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "PXL_SOURCE_DIR names the checkout, where the table of the world's files is";
    const std::string table = std::string(source) + "/" + kWorldOneFiles;
    const std::map<std::string, uint64_t> written = FileChecksums("world");
    const uint64_t whole = FolderChecksum("world");
    if (std::getenv("PXL_WRITE_WORLD_FILES")) {
        std::ofstream(table, std::ios::binary) << FileTable(written);
        std::printf("%s written; kWorldOneChecksum = 0x%016llxull\n", table.c_str(),
                    static_cast<unsigned long long>(whole));
    }
    EXPECT_EQ(MovedFiles(ReadFileTable(TempWorkDir::Read(table)), written), std::vector<std::string>{})
        << "the world's files moved from " << kWorldOneFiles;
    EXPECT_EQ(whole, kWorldOneChecksum) << std::hex << "the world is now 0x" << whole;
    const ToolRun generated = RunTool("season", "7 150");
    const ToolRun given = RunTool("season", "--world world 7 150");
    ASSERT_EQ(generated.status, 0) << generated.err;
    ASSERT_EQ(given.status, 0) << given.err;
    EXPECT_NE(generated.out.find("digest "), std::string::npos);
    // The headless planner books the club's five pre-season dates.
    EXPECT_NE(generated.out.find("\nin Preseason: played 5, "), std::string::npos);
    EXPECT_EQ(given.out, generated.out);
    // The options combine in any order.
    const ToolRun full = RunTool("season", "--full-leagues --world world --seasons 1 7 150");
    const ToolRun fullGiven = RunTool("season", "--world world --seasons 1 --full-leagues 7 150");
    ASSERT_EQ(full.status, 0) << full.err;
    EXPECT_NE(full.out.find("Bundesliga 1 table"), std::string::npos);
    EXPECT_EQ(fullGiven.out, full.out);

    std::filesystem::remove("world/dbdat/est99030.qvx");
    const ToolRun broken = RunTool("season", "--world world 7 150");
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.out, "");
    EXPECT_EQ(broken.err, "season: dbdat\\est99030.qvx: the file is missing\n");
}

} // namespace

namespace {

TEST_F(SeasonTool, TheEnglishCupsAndLeaguesNameTheirChampionsAndRunnersUp)
{
    ASSERT_TRUE(sample::CopyWorld("world"));
    const ToolRun run = RunTool("season", "--world world --seasons 1 1999 800");
    ASSERT_EQ(run.status, 0) << run.err;
    // The first season ends on its own once the leagues' season ends are played.
    EXPECT_EQ(run.out.rfind("season 1 ended ", 0), 0u);
    EXPECT_EQ(run.out.substr(21, 5), "2000\n") << run.out.substr(0, 40);
    for (const char* cup : {"English League Trophy", "English Cup", "English Supercup", "Premier League",
                            "First Division", "Second Division", "Third Division"}) {
        const size_t at = run.out.find(std::string("\n") + cup + ": champion ");
        ASSERT_NE(at, std::string::npos) << cup;
        const std::string line = run.out.substr(at + 1, run.out.find('\n', at + 1) - at - 1);
        EXPECT_EQ(line.find(": champion 0 "), std::string::npos) << line;
        EXPECT_EQ(line.find("runner-up 0 "), std::string::npos) << line;
    }
}

} // namespace

namespace {

TEST_F(SeasonTool, TheItalianCompetitionsNameTheirChampionsAndRunnersUpWithFullLeagues)
{
    ASSERT_TRUE(sample::CopyWorld("world"));
    const ToolRun run = RunTool("season", "--world world --full-leagues --seasons 1 1999 800");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* competition : {"Serie A", "Italian Cup", "Italian Supercup"}) {
        const size_t at = run.out.find(std::string("\n") + competition + ": champion ");
        ASSERT_NE(at, std::string::npos) << competition;
        const std::string line = run.out.substr(at + 1, run.out.find('\n', at + 1) - at - 1);
        EXPECT_EQ(line.find(": champion 0 "), std::string::npos) << line;
        EXPECT_EQ(line.find("runner-up 0 "), std::string::npos) << line;
    }
}

} // namespace

namespace {

// Three seasons, each ending within its own year with its champions named;
// --simplified plays the stub leagues, which print no table.
TEST_F(SeasonTool, ThreeSeasonsEachEndWithinTheirYearWithTheirChampions)
{
    ASSERT_TRUE(sample::CopyWorld("world"));
    const ToolRun run = RunTool("season", "--world world --save-at 700 second.sav --seasons 3 1999 1200");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Checksum(run.out), kThreeSeasonsChecksum);
    size_t from = 0;
    for (int k = 1; k <= 3; ++k) {
        const std::string head = "season " + std::to_string(k) + " ended ";
        const size_t at = run.out.find(head, from);
        ASSERT_NE(at, std::string::npos) << head;
        EXPECT_EQ(run.out.substr(at + head.size() + 6, 4), std::to_string(1999 + k)) << head;
        const size_t line = run.out.find("\nPremier League: champion ", at);
        ASSERT_NE(line, std::string::npos);
        EXPECT_NE(run.out.substr(line + 26, 2), "0 ") << head;
        from = at + 1;
    }
    EXPECT_EQ(run.out.find("season 4 ended"), std::string::npos);
    EXPECT_NE(run.out.find("Bundesliga 1 table"), std::string::npos);
    // The first season's calendar gives the Premier League and the cup's
    // second qualifying round one Wednesday, and the English club of that
    // round plays both.
    EXPECT_NE(run.out.find("\ntwice on 11/08/1999: club 312 "), std::string::npos);
    ExpectNoLaterLeagueDayInTheQualifyingCups(run.out);

    // Saved in May of the second season and loaded, the career ends that
    // season under its own number, on the same day with the same champions.
    const ToolRun loaded = RunTool("season", "--world world --seasons 1 --load second.sav 200");
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    const std::string secondEnd = SeasonEndLines(run.out, 2);
    ASSERT_FALSE(secondEnd.empty());
    EXPECT_EQ(loaded.out.substr(0, secondEnd.size()), secondEnd);

    const ToolRun simplified = RunTool("season", "--world world --simplified --seasons 1 1999 800");
    ASSERT_EQ(simplified.status, 0) << simplified.err;
    EXPECT_EQ(simplified.out.rfind("season 1 ended 29/05/2000\n", 0), 0u) << simplified.out.substr(0, 40);
    EXPECT_EQ(simplified.out.find("Bundesliga 1 table"), std::string::npos);
}

TEST_F(SeasonTool, OtherSeedsAndClubsPlayAsRecorded)
{
    ASSERT_TRUE(sample::CopyWorld("world"));
    const ToolRun seven = RunTool("season", "--world world 7 400");
    ASSERT_EQ(seven.status, 0) << seven.err;
    EXPECT_EQ(Checksum(seven.out), kSeed7Checksum);
    const ToolRun fortyTwo = RunTool("season", "--world world --seasons 3 42 1200 201");
    ASSERT_EQ(fortyTwo.status, 0) << fortyTwo.err;
    EXPECT_EQ(Checksum(fortyTwo.out), kSeed42Checksum);
    ASSERT_NE(fortyTwo.out.find("season 3 ended"), std::string::npos);
    ExpectNoLaterLeagueDayInTheQualifyingCups(fortyTwo.out);
}

} // namespace

namespace {

// Whether the bytes are UTF-8 throughout: every byte past ASCII a lead byte
// of a two- or three-byte sequence with its continuation bytes.
bool IsUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 9;
        if (extra == 9 || i + extra >= text.size())
            return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

// The game's texts are Windows-1252; the tool prints them as UTF-8, so that
// a terminal shows them and grep takes the output for text.
TEST_F(SeasonTool, TheGamesTextsComeOutAsUtf8)
{
    ASSERT_TRUE(sample::CopyWorld("world"));
    const ToolRun run = RunTool("season", "--world world 7 1");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\nChampion\xE2\x80\x99s trophy: champion "), std::string::npos);
    EXPECT_TRUE(IsUtf8(run.out));
}

} // namespace

namespace {

// The lines of a --dump run before its summary, and its state after it.
// The run's lines before its summary, without the "twice on" report of the
// season's double fixtures, which a run loaded mid-season cannot know whole.
std::string RunLines(const std::string& out)
{
    std::string lines;
    const std::string run = out.substr(0, out.find("\ndate ") + 1);
    for (size_t at = 0; at < run.size();) {
        const size_t end = run.find('\n', at);
        const size_t next = end == std::string::npos ? run.size() : end + 1;
        if (run.compare(at, 9, "twice on ") != 0)
            lines += run.substr(at, next - at);
        at = next;
    }
    return lines;
}
std::string StateLines(const std::string& out) { return out.substr(out.find("\nstate ") + 1); }
// What follows the given number of day lines.
std::string AfterDays(const std::string& lines, int days)
{
    int seen = 0;
    for (size_t at = 0; at < lines.size(); at = lines.find('\n', at) + 1) {
        if (lines.compare(at, 4, "day ") == 0 && seen++ == days)
            return lines.substr(at);
        if (lines.find('\n', at) == std::string::npos)
            break;
    }
    return std::string();
}

} // namespace

TEST_F(SeasonTool, AGameSavedOnADayAndLoadedPrintsWhatTheStraightRunPrintsFromThatDay)
{
    ASSERT_TRUE(sample::CopyWorld("world"));
    const ToolRun straight = RunTool("season", "--world world --dump 9 70");
    ASSERT_EQ(straight.status, 0) << straight.err;
    // Saving on the way changes nothing the run prints.
    const ToolRun saving = RunTool("season", "--world world --dump --save-at 48 day48.sav --save-at 0 day0.sav 9 70");
    ASSERT_EQ(saving.status, 0) << saving.err;
    EXPECT_EQ(saving.out, straight.out);
    for (const int day : {0, 48}) {
        const std::string file = "day" + std::to_string(day) + ".sav";
        const ToolRun loaded = RunTool("season", "--world world --dump --load " + file + " " + std::to_string(70 - day));
        ASSERT_EQ(loaded.status, 0) << loaded.err;
        EXPECT_EQ(RunLines(loaded.out), AfterDays(RunLines(straight.out), day)) << day;
        EXPECT_EQ(StateLines(loaded.out), StateLines(straight.out)) << day;
    }
    const ToolRun missing = RunTool("season", "--world world --load nothing.sav 10");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("nothing.sav: there is no such file"), std::string::npos) << missing.err;
    const ToolRun both = RunTool("season", "--load day0.sav 9 10");
    EXPECT_EQ(both.status, 2);
    // Under a file-size limit below a save's size the write fails and says
    // so; the program ends itself and leaves no part of the file behind.
    const ToolRun limited = RunTool("season", "--world world --save-at 1 limited.sav 9 2", "ulimit -f 128; ");
    EXPECT_EQ(limited.status, 1) << limited.err;
    EXPECT_NE(limited.err.find("limited.sav: File too large"), std::string::npos) << limited.err;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        EXPECT_EQ(entry.path().filename().string().rfind("limited.sav", 0), std::string::npos) << entry.path();
}

// Names given relative to the folder the tool starts in, ".." too, reach
// their files; a file in no folder is refused before a day is played; and a
// data folder with a game's working files in it (that game running) keeps
// them, and gains no folder.
TEST_F(SeasonTool, RelativeNamesWorkAndADataFolderKeepsAGamesWorkingFiles)
{
    ASSERT_TRUE(sample::CopyWorld("world"));
    TempWorkDir::Write("world/save/actual/estpart.dat", "a running game's");
    TempWorkDir::Write("world/save/slot01.sav", "a saved game");
    std::filesystem::create_directory("sub");
    const uint64_t world = FolderChecksum("world");
    const ToolRun saving = RunTool("season", "--world ../world --save-at 3 ../day3.sav 9 4", "cd sub && ");
    ASSERT_EQ(saving.status, 0) << saving.err;
    EXPECT_TRUE(std::filesystem::is_regular_file("day3.sav"));
    const ToolRun loading = RunTool("season", "--world ../world --load ./../day3.sav 1", "cd sub && ");
    ASSERT_EQ(loading.status, 0) << loading.err;
    EXPECT_EQ(loading.out.rfind("date 23/06/1999, ", 0), 0u) << loading.out;
    EXPECT_EQ(FolderChecksum("world"), world) << "the data folder changed";
    EXPECT_FALSE(std::filesystem::exists("world/actliga"));

    const std::string refused[] = {"--save-at 3 ../nowhere/day3.sav 9 4", "--save-at 3 .. 9 4",
                                   "--load ../nowhere/day3.sav 1"};
    for (const std::string& arguments : refused) {
        const ToolRun run = RunTool("season", "--world ../world " + arguments, "cd sub && ");
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_NE(run.err.find(arguments.substr(0, arguments.find(' ')) + " \""), std::string::npos) << run.err;
    }
}

// With the full leagues (the game's default) the first season change redraws
// the national cups from who takes part in the European cups: a career saved
// on the change and just after it (for two clubs also a week before) goes on
// as the unbroken one, and its state a week past the change names the same
// clubs taking part in every competition. One club of each country, each on
// its own seed; every load costs more than the days it plays, so there are few.
TEST_F(SeasonTool, ACareerSavedAroundTheSeasonChangeGoesOnAsTheUnbrokenOne)
{
    ASSERT_TRUE(sample::CopyWorld("world"));
    struct Case {
        uint32_t seed;
        uint32_t club;
        const char* lastDay; // the first season's last day
        int change;          // days played when it is over: the next day changes the season
        bool weekBefore;
    };
    const Case cases[] = {
        {1, 301, "19/06/2000", 367, true},      // England
        {1999, 6, "19/06/2000", 367, true},     // Spain
        {42, 201, "19/06/2000", 367, false},    // Italy
        {7, 409, "19/06/2000", 367, false},     // Germany
        {77777, 517, "19/06/2000", 367, false}, // France
    };
    constexpr int kDaysPast = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        const int end = c.change + kDaysPast;
        std::vector<int> saves = {c.change, c.change + 1};
        if (c.weekBefore)
            saves.push_back(c.change - 7);
        std::string arguments = "--world world --dump";
        for (const int day : saves)
            arguments += " --save-at " + std::to_string(day) + " day" + std::to_string(day) + ".sav";
        const ToolRun straight = RunTool("season", arguments + " " + std::to_string(c.seed) + " " +
                                                       std::to_string(end) + " " + std::to_string(c.club));
        ASSERT_EQ(straight.status, 0) << straight.err;
        ASSERT_NE(straight.out.find(std::string("season 1 ended ") + c.lastDay + "\n"), std::string::npos)
            << "the saves no longer fall around the change";
        for (const int day : saves) {
            const ToolRun loaded = RunTool("season", "--world world --dump --load day" + std::to_string(day) +
                                                         ".sav " + std::to_string(end - day));
            ASSERT_EQ(loaded.status, 0) << loaded.err;
            EXPECT_EQ(RunLines(loaded.out), AfterDays(RunLines(straight.out), day)) << day;
            EXPECT_EQ(StateLines(loaded.out), StateLines(straight.out)) << day;
        }
    }
}
