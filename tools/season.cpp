// season [--seasons N] [--simplified] [--world DIR] [--save-at DAY FILE] [--dump] <seed> <days> [club]
// season [--world DIR] [--save-at DAY FILE] [--dump] --load FILE <days>:
// generates the sample world's tables, all that a career without screens or
// sound reads, in a temporary folder (or plays on the data folder DIR, as
// the game would from its working folder, through links in a temporary
// folder that keeps the career's working files, so that DIR's own "save"
// and "actliga" stay as they are), starts a new career there with
// one manager at the club (301 unless given), the screens answered by script,
// and plays that many days (or until N seasons are over). Every country
// plays its full leagues; --simplified plays the simplified ones instead
// (the English leagues always play theirs; --full-leagues is still
// accepted and changes nothing). At the end of each season it prints
// "season <k> ended <dd/mm/yyyy>", every competition's champion and
// runner-up and each club that played twice on one day ("twice on ...");
// at the end a short summary, those lines again, the club's record in each
// competition it played and the table of every league that plays its
// fixtures; the same seed gives the same output.
//
// --save-at DAY FILE saves the career into FILE when DAY days have been played
// (0: before the first) and plays on (it may be given more than once); --load FILE plays on from a saved game
// instead of a new career. A FILE, like DIR, may be relative (".." too); one
// whose folder does not exist is refused before anything is played. --dump
// prints, as the days go, each day's date and the generator's state and
// every message filed, and after the summary the
// whole state: every club's money and ledgers, every competition's clubs
// taking part and its table, and the checksum of the saved game's body. A career saved at day D and loaded
// prints, after D, the same lines as the career played straight on, the
// seasons numbered as there; what the tool itself saw (the "twice on" lines,
// the summary's days, messages, turns and digest, --seasons) counts from the load.
//
// Exit codes: 0 played; 1 a data file or the run failed (one line on standard
// error says what); 2 the arguments were refused (the line names which).
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

#include "manager/app/program/Career.h"
#include "manager/app/savegame/SavedGame.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "pxlkit/core/PxlException.h"
#include "tools/world/HeadlessCareer.h"
#include "tools/world/WorldFiles.h"

namespace {

// One line: the refusals are one line each.
constexpr const char* kUsage = "usage: season [--seasons N] [--simplified] [--world DIR] [--save-at DAY FILE] [--dump] "
                                "<seed> <days> [club], or with --load FILE: <days> alone\n";
constexpr unsigned long long kMaxSeed = 0xFFFFFFFFull;
constexpr unsigned long long kMaxDays = 36500; // a century: longer runs are typing slips
constexpr unsigned long long kMaxSeasons = 100;
constexpr unsigned long long kMaxClubId = 0xFFFF;

struct Arguments {
    uint32_t seed = 0;
    int days = 0;
    uint32_t club = 301;
    int seasons = 0; // 0: no limit
    bool fullLeagues = true;
    const char* world = nullptr;
    // Each --save-at: the days played before the save, and the file.
    std::vector<std::pair<int, std::string>> saves;
    std::string loadFile;
    bool dump = false;
};

// The game's texts are Windows-1252: a line is formatted as the game wrote
// it (so widths count characters) and goes out as UTF-8.
[[gnu::format(printf, 2, 3)]] void WriteTo(std::FILE* to, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int size = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    if (size > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    std::fputs(plat::Utf8FromWindows1252(text.c_str()).c_str(), to);
}

bool Refuse(const char* what, const char* text, const char* why)
{
    std::fprintf(stderr, "season: %s \"%s\": %s\n", what, text, why);
    return false;
}

// Plain decimal digits, from low to high; anything else (a sign, spaces,
// letters, an empty text) is refused with a line saying which argument.
bool ParseNumber(const char* what, const char* text, unsigned long long low, unsigned long long high,
                 unsigned long long& value)
{
    if (!*text)
        return Refuse(what, text, "is empty");
    value = 0;
    for (const char* c = text; *c; ++c) {
        if (*c < '0' || *c > '9')
            return Refuse(what, text, "must be written with the digits 0-9 only");
        value = value * 10 + static_cast<unsigned>(*c - '0');
        if (value > high)
            break;
    }
    char why[64];
    if (value > high) {
        std::snprintf(why, sizeof why, "is above %llu", high);
        return Refuse(what, text, why);
    }
    if (value < low) {
        std::snprintf(why, sizeof why, "is below %llu", low);
        return Refuse(what, text, why);
    }
    return true;
}

// A file named on the command line, as the path the game's file names take:
// absolute, with no "." or ".." left (the game refuses a name that climbs out
// of its folder) and in a folder that exists, so that a save due after many
// days cannot fail on its name. Taken before the run enters its own folder.
bool HostFile(const char* what, const char* text, std::string& out)
{
    if (!*text)
        return Refuse(what, text, "is empty");
    // The game reads a backslash as a folder separator.
    if (std::strchr(text, '\\'))
        return Refuse(what, text, "has a backslash, which the game reads as a folder separator");
    std::error_code ec;
    const std::filesystem::path given = std::filesystem::absolute(text, ec);
    const std::filesystem::path folder = ec ? std::filesystem::path() : given.parent_path();
    if (ec || !given.has_filename() || given.filename() == "." || given.filename() == ".." ||
        !std::filesystem::is_directory(folder, ec))
        return Refuse(what, text, "is no file name in a folder that exists");
    const std::filesystem::path resolved = std::filesystem::canonical(folder, ec) / given.filename();
    if (ec || std::filesystem::is_directory(resolved, ec))
        return Refuse(what, text, "is no file name in a folder that exists");
    out = resolved.string();
    return true;
}

// The options first, then the seed, the days and the club; false after a
// line on standard error.
bool ParseArguments(int argc, char** argv, Arguments& out)
{
    unsigned long long n = 0;
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        const std::string option = argv[i];
        if (option == "--full-leagues" || option == "--simplified") {
            out.fullLeagues = option == "--full-leagues";
            continue;
        }
        if (option == "--dump") {
            out.dump = true;
            continue;
        }
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (option != "--seasons" && option != "--world" && option != "--save-at" && option != "--load")
            return Refuse("option", argv[i], "is not known");
        if (!value || (option == "--save-at" && i + 2 >= argc))
            return Refuse("option", argv[i], option == "--save-at" ? "needs a day and a file after it"
                                                                  : "needs a value after it");
        ++i;
        if (option == "--save-at") {
            if (!ParseNumber("--save-at", value, 0, kMaxDays, n))
                return false;
            std::string file;
            if (!HostFile("--save-at", argv[++i], file))
                return false;
            out.saves.emplace_back(static_cast<int>(n), file);
        } else if (option == "--load") {
            if (!HostFile("--load", value, out.loadFile))
                return false;
        } else if (option == "--seasons") {
            if (!ParseNumber("--seasons", value, 1, kMaxSeasons, n))
                return false;
            out.seasons = static_cast<int>(n);
        } else {
            out.world = value;
        }
    }
    if (!out.loadFile.empty()) {
        if (argc - i != 1) {
            std::fputs(kUsage, stderr);
            return false;
        }
        if (!ParseNumber("days", argv[i], 0, kMaxDays, n))
            return false;
        out.days = static_cast<int>(n);
        return true;
    }
    if (argc - i < 2 || argc - i > 3) {
        std::fputs(kUsage, stderr);
        return false;
    }
    if (!ParseNumber("seed", argv[i], 0, kMaxSeed, n))
        return false;
    out.seed = static_cast<uint32_t>(n);
    if (!ParseNumber("days", argv[i + 1], 0, kMaxDays, n))
        return false;
    out.days = static_cast<int>(n);
    if (argc - i == 3) {
        if (!ParseNumber("club", argv[i + 2], 1, kMaxClubId, n))
            return false;
        out.club = static_cast<uint32_t>(n);
    }
    // National sides and the free-transfer and youth holders take no manager.
    if (out.club >= kFirstNationalTeamId)
        return Refuse("club", argv[i + 2], "is a national, free-transfer or youth team, which no manager can take");
    return true;
}

// What an exception that ended the run says, for a person.
std::string DescribeFailure(const CPxlException& e)
{
    std::string text = static_cast<const char*>(e.text);
    const char* meaning = e.code == kPxlErrorOutOfMemory         ? "out of memory"
                          : e.code == kPxlErrorFileNotFound      ? "a file was not found"
                          : e.code == kPxlErrorModalDestroyed    ? "a window was destroyed while it ran"
                          : e.code == static_cast<int32_t>(kFlowExit) ? "a screen asked to leave the game"
                          : e.code == 0                          ? "a competition failed its start check"
                                                                 : nullptr;
    if (meaning)
        text = text.empty() ? meaning : text + " (" + meaning + ")";
    if (text.empty())
        text = "error " + std::to_string(e.code);
    return text;
}

const char* ClubName(uint16_t id)
{
    const CTeam* team = id ? gTeamTable.FindById(id) : nullptr;
    return team && team->name ? team->name : "";
}

// A line per registered competition with its champion and runner-up (0 while
// unknown).
void PrintChampions()
{
    if (!gRegistry)
        return;
    for (int i = 0; i < gRegistry->Count(); ++i) {
        CCompetition* c = gRegistry->items.items[i];
        const uint16_t champion = c->GetChampion();
        const uint16_t runnerUp = c->GetRunnerUp();
        WriteTo(stdout, "%s: champion %u %s, runner-up %u %s\n", c->GetNameText(), champion, ClubName(champion),
                    runnerUp, ClubName(runnerUp));
    }
}

// The champions, then the club's record in each competition it took part in.
void PrintCompetitions(uint16_t club)
{
    if (!gRegistry)
        return;
    PrintChampions();
    for (int i = 0; i < gRegistry->Count(); ++i) {
        CCompetition* c = gRegistry->items.items[i];
        if (!c->TakesPart(club) && c->GetPlayed(club) == 0)
            continue;
        WriteTo(stdout, "in %s: played %d, won %d, drawn %d, lost %d, goals %d-%d\n", c->GetNameText(),
                    c->GetPlayed(club), c->GetWon(club), c->GetDrawn(club), c->GetLost(club), c->GetGoalsFor(club),
                    c->GetGoalsAgainst(club));
    }
}

// Each full league's table as it stands: place, id, name, played, points.
// The simplified leagues keep no table and print none.
void PrintLeagueTables()
{
    if (!gRegistry)
        return;
    for (int i = 0; i < gRegistry->Count(); ++i) {
        CCompetition* c = gRegistry->items.items[i];
        const CCompetitionTypeRecord* type = c->GetTypeRecord();
        if (!type || !type->isLeague)
            continue;
        for (int g = 0; g < c->GetGroupCount(); ++g) {
            const uint16_t group = static_cast<uint16_t>(g);
            CLista<uint16_t> order;
            c->GetGroupTeamList(group, order);
            if (order.count == 0)
                continue;
            const int lastRound = c->GetMatchdayCount(group) - 1;
            // A league of groups names each group's table.
            char name[256];
            const char* title = c->GetGroupCount() > 1 ? c->GetGroupName(group, name, sizeof name) : nullptr;
            WriteTo(stdout, "%s table\n", title ? title : c->GetNameText());
            for (int k = 0; k < order.count; ++k) {
                const uint16_t team = order.items[k];
                WriteTo(stdout, "%2d %5u %-24s %3d %3d\n", k + 1, team, ClubName(team), c->GetPlayed(team),
                            c->GetGroupTeamPointsAt(group, team, lastRound));
            }
        }
    }
}

void PrintSummary(world::CHeadlessCareer& run, uint32_t club)
{
    const CTeam* team = gTeamTable.FindById(club);
    const CHumanManager* manager = gHumanManagers.Get(0);
    WriteTo(stdout, "date %02u/%02u/%04d, week %u, %d days played\n", gCurrentDate.day, gCurrentDate.month,
                gCurrentDate.year, gWeekCounter, run.daysRun);
    if (team) {
        WriteTo(stdout, "club %u %s: cash %.0f", club, team->name ? team->name : "", team->cash);
        if (CCompetition* league = gRegistry->Find(team->leagueId)) {
            const uint16_t id = static_cast<uint16_t>(club);
            WriteTo(stdout, ", %s: place %d, played %d won %d drawn %d lost %d, goals %d-%d", league->GetNameText(),
                        league->GetTeamPosition(id) + 1, league->GetPlayed(id), league->GetWon(id),
                        league->GetDrawn(id), league->GetLost(id), league->GetGoalsFor(id),
                        league->GetGoalsAgainst(id));
        }
        WriteTo(stdout, "\n");
    }
    if (manager && manager->teamId == club)
        WriteTo(stdout, "manager: directors %u, supporters %u\n", manager->directorsConfidence,
                    manager->supportersConfidence);
    else
        WriteTo(stdout, "manager: no longer at the club\n");
    WriteTo(stdout, "messages filed %zu, manager turns %d\n", run.filed.size(), run.screens.turns);
    WriteTo(stdout, "digest %016llx\n", static_cast<unsigned long long>(run.Digest()));
    PrintCompetitions(static_cast<uint16_t>(club));
    PrintLeagueTables();
}

// Each club that played more than once on a day among the matches from the
// given one on: the day, the club and the competitions.
void PrintClubsTwiceOnADay(const world::CHeadlessCareer& run, size_t from)
{
    for (const world::MatchesOnOneDay& day : run.ClubsTwiceOnADay(from)) {
        WriteTo(stdout, "twice on %02u/%02u/%04d: club %u %s:", day.date.day, day.date.month, day.date.year, day.team,
                    ClubName(day.team));
        for (size_t i = 0; i < day.competitions.size(); ++i) {
            CCompetition* c = gRegistry ? gRegistry->Find(day.competitions[i]) : nullptr;
            WriteTo(stdout, "%s %s", i ? "," : "", c ? c->GetNameText() : std::to_string(day.competitions[i]).c_str());
        }
        WriteTo(stdout, "\n");
    }
}

// The saves due after this many days; false after a line on standard error.
bool SaveHere(world::CHeadlessCareer& run, const Arguments& args, int day)
{
    for (const auto& [at, file] : args.saves) {
        std::string error;
        if (at == day && !SaveCareer(run.career, file.c_str(), error)) {
            std::fprintf(stderr, "season: %s\n", error.c_str());
            return false;
        }
    }
    return true;
}

// Plays the days, with the champions at the end of every season, stopping
// early once the given number of seasons (0: no limit) is over in this run.
bool RunSeasons(world::CHeadlessCareer& run, const Arguments& args)
{
    const int days = args.days;
    const int seasons = args.seasons;
    int ended = 0;
    size_t seasonFrom = 0;
    for (int i = 0; i < days; ++i) {
        if (!SaveHere(run, args, i))
            return false;
        const bool wasInSeason = run.career.InSeason();
        const CGameDate day = gCurrentDate;
        if (args.dump)
            WriteTo(stdout, "day %02u/%02u/%04d rand %08x\n", day.day, day.month, day.year, plat::GetRandState());
        run.RunDay();
        if (!wasInSeason || run.career.InSeason())
            continue;
        // The career's own count, which a saved game carries: a loaded
        // career names its seasons as the unbroken one does.
        ++ended;
        WriteTo(stdout, "season %d ended %02u/%02u/%04d\n", run.career.SeasonsStarted(), day.day, day.month, day.year);
        PrintChampions();
        PrintClubsTwiceOnADay(run, seasonFrom);
        seasonFrom = run.played.size();
        if (seasons > 0 && ended >= seasons)
            return true;
    }
    if (!SaveHere(run, args, days))
        return false;
    return true;
}

// False when the new game screen finds no such club: the scripted screen
// then quits the game, as a player would.
bool StartCareer(world::CHeadlessCareer& run, const Arguments& args)
{
    try {
        const bool fullLeagues = args.fullLeagues;
        return run.Start(args.seed, args.club, [fullLeagues] { optFullLeagues = fullLeagues ? 1 : 0; });
    } catch (const CPxlException& e) {
        if (e.code != static_cast<int32_t>(kFlowQuit))
            throw;
    }
    return false;
}

// The career of the saved game, its manager's club answered by the scripted
// screens from then on; false after a line on standard error.
bool LoadHere(world::CHeadlessCareer& run, const Arguments& args, uint32_t& club)
{
    std::string error;
    if (!LoadCareer(run.career, args.loadFile.c_str(), error)) {
        std::fprintf(stderr, "season: %s\n", error.c_str());
        return false;
    }
    const CHumanManager* manager = gHumanManagers.Get(0);
    club = manager ? manager->teamId : 0;
    run.screens.humanTeam = club;
    return true;
}

// Loads, starts and plays in the working folder, which holds the world.
int PlayHere(const Arguments& args)
{
    int status = 0;
    try {
        LoadStartUpTables();
        world::CHeadlessCareer run;
        if (args.dump)
            run.onMessage = [](const world::FiledMessage& m) {
                WriteTo(stdout, "message %02u/%02u/%04d club %u inbox %u id %u/%u %u %u %u %s|%s\n", m.date.day,
                            m.date.month, m.date.year, m.teamId, m.inbox, m.id, m.variant, m.param1, m.param2,
                            m.param3, m.text1.c_str(), m.text2.c_str());
            };
        uint32_t club = args.club;
        if (!args.loadFile.empty()) {
            if (!LoadHere(run, args, club)) {
                FreeStartUpTables();
                return 1;
            }
        } else if (!StartCareer(run, args)) {
            std::fprintf(stderr, "season: club \"%u\": there is no such club in the world\n", args.club);
            FreeStartUpTables();
            return 2;
        }
        try {
            if (!RunSeasons(run, args))
                status = 1;
        } catch (const CPxlException& e) {
            if (e.code == static_cast<int32_t>(kFlowQuit)) {
                WriteTo(stdout, "the career ended: no manager is left at a club\n");
            } else {
                WriteTo(stderr, "season: the career stopped on %02u/%02u/%04d: %s\n", gCurrentDate.day,
                             gCurrentDate.month, gCurrentDate.year, DescribeFailure(e).c_str());
                status = 1;
            }
        }
        PrintSummary(run, club);
        if (args.dump && run.career.IsPrepared())
            WriteTo(stdout, "%s", run.StateDump().c_str());
    } catch (const CPxlException& e) {
        WriteTo(stderr, "season: %s\n", DescribeFailure(e).c_str());
        status = 1;
    }
    FreeStartUpTables();
    return status;
}

// The game's own working folders under its data folder, which the career
// empties, fills and removes: a running game's are not the tool's.
bool IsWorkFolderName(const std::string& name)
{
    std::string folded = name;
    for (char& c : folded)
        c = plat::UpperChar(c);
    return folded == "SAVE" || folded == "ACTLIGA";
}

// A temporary folder that stands for the data folder DIR: a link to each of
// its entries but the working folders, which the career makes in the
// temporary folder itself. False after a line on standard error.
bool LinkWorld(const std::filesystem::path& world, const std::string& folder)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(world, ec)) {
        const std::string name = entry.path().filename().string();
        if (IsWorkFolderName(name))
            continue;
        std::filesystem::create_symlink(entry.path(), std::filesystem::path(folder) / name, ec);
        if (ec)
            break;
    }
    if (ec)
        std::fprintf(stderr, "season: cannot stand in for the folder \"%s\": %s\n", world.c_str(), ec.message().c_str());
    return !ec;
}

} // namespace

int main(int argc, char** argv)
{
    plat::IgnoreFileSizeSignal();
    Arguments args;
    if (!ParseArguments(argc, argv, args))
        return 2;
    std::error_code ec;
    std::filesystem::path world;
    if (args.world) {
        if (!std::filesystem::is_directory(args.world, ec)) {
            Refuse("--world", args.world, "is not a folder");
            return 2;
        }
        world = std::filesystem::canonical(args.world, ec);
        if (ec) {
            std::fprintf(stderr, "season: cannot enter the folder \"%s\": %s\n", args.world, ec.message().c_str());
            return 1;
        }
    }
    const std::filesystem::path previous = std::filesystem::current_path(ec);
    // The career plays in a temporary folder of its own: the sample world
    // generated there, or the given one seen through links, so that a game
    // running on that folder keeps its working files.
    std::string folder = (std::filesystem::temp_directory_path(ec) / "season.XXXXXX").string();
    if (ec || !mkdtemp(folder.data())) {
        std::fprintf(stderr, "season: cannot make a temporary folder for the world\n");
        return 1;
    }
    int status = 1;
    if (args.world ? LinkWorld(world, folder) : true) {
        std::filesystem::current_path(folder, ec);
        if (ec)
            std::fprintf(stderr, "season: cannot enter the temporary folder %s\n", folder.c_str());
        else if (!args.world && !sample::GenerateWorldTables(".", 1))
            std::fprintf(stderr, "season: could not write the sample world into %s\n", folder.c_str());
        else
            status = PlayHere(args);
    }
    std::filesystem::current_path(previous, ec);
    // Links are removed, never followed.
    std::filesystem::remove_all(folder, ec);
    return status;
}
