// season [--seasons N] [--full-leagues] <seed> <days> [club]: generates the
// sample world in a temporary folder, starts a new career there with one
// manager at the club (301 unless given), the screens answered by script, and
// plays that many days (or until N seasons are over); --full-leagues plays the
// other countries' full leagues in place of the simplified ones (the English
// leagues always play theirs). Prints a short summary, every competition's
// champion and runner-up, the club's record in each competition it played and
// the table of every league that plays its fixtures; the same seed gives the
// same summary.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "manager/database/Country.h"
#include "pxlkit/core/PxlException.h"
#include "tools/world/Generator.h"
#include "tools/world/HeadlessCareer.h"

namespace {

bool ParseNumber(const char* text, unsigned long& value)
{
    char* end = nullptr;
    value = std::strtoul(text, &end, 10);
    return end && !*end && end != text;
}

const char* ClubName(uint16_t id)
{
    const CTeam* team = id ? gTeamTable.FindById(id) : nullptr;
    return team && team->name ? team->name : "";
}

// A line per registered competition with its champion and runner-up (0 while
// unknown), then the club's record in each competition it took part in.
void PrintCompetitions(uint16_t club)
{
    if (!gRegistry)
        return;
    for (int i = 0; i < gRegistry->Count(); ++i) {
        CCompetition* c = gRegistry->items.items[i];
        const uint16_t champion = c->GetChampion();
        const uint16_t runnerUp = c->GetRunnerUp();
        std::printf("%s: champion %u %s, runner-up %u %s\n", c->GetNameText(), champion, ClubName(champion),
                    runnerUp, ClubName(runnerUp));
    }
    for (int i = 0; i < gRegistry->Count(); ++i) {
        CCompetition* c = gRegistry->items.items[i];
        if (!c->TakesPart(club) && c->GetPlayed(club) == 0)
            continue;
        std::printf("in %s: played %d, won %d, drawn %d, lost %d, goals %d-%d\n", c->GetNameText(),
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
            std::printf("%s table\n", c->GetNameText());
            for (int k = 0; k < order.count; ++k) {
                const uint16_t team = order.items[k];
                std::printf("%2d %5u %-24s %3d %3d\n", k + 1, team, ClubName(team), c->GetPlayed(team),
                            c->GetGroupTeamPointsAt(group, team, lastRound));
            }
        }
    }
}

void PrintSummary(world::CHeadlessCareer& run, uint32_t club)
{
    const CTeam* team = gTeamTable.FindById(club);
    const CHumanManager* manager = gHumanManagers.Get(0);
    std::printf("date %02u/%02u/%04d, week %u, %d days played\n", gCurrentDate.day, gCurrentDate.month,
                gCurrentDate.year, gWeekCounter, run.daysRun);
    if (team) {
        std::printf("club %u %s: cash %.0f", club, team->name ? team->name : "", team->cash);
        if (CCompetition* league = gRegistry->Find(team->leagueId)) {
            const uint16_t id = static_cast<uint16_t>(club);
            std::printf(", %s: place %d, played %d won %d drawn %d lost %d, goals %d-%d", league->GetNameText(),
                        league->GetTeamPosition(id) + 1, league->GetPlayed(id), league->GetWon(id),
                        league->GetDrawn(id), league->GetLost(id), league->GetGoalsFor(id),
                        league->GetGoalsAgainst(id));
        }
        std::printf("\n");
    }
    if (manager && manager->teamId == club)
        std::printf("manager: directors %u, supporters %u\n", manager->directorsConfidence,
                    manager->supportersConfidence);
    else
        std::printf("manager: no longer at the club\n");
    std::printf("messages filed %zu, manager turns %d\n", run.filed.size(), run.screens.turns);
    std::printf("digest %016llx\n", static_cast<unsigned long long>(run.Digest()));
    PrintCompetitions(static_cast<uint16_t>(club));
    PrintLeagueTables();
}

// Plays the days, stopping early once the given number of seasons (0: no
// limit) is over.
void RunSeasons(world::CHeadlessCareer& run, int days, int seasons)
{
    int ended = 0;
    for (int i = 0; i < days; ++i) {
        const bool wasInSeason = run.career.InSeason();
        run.RunDay();
        if (wasInSeason && !run.career.InSeason() && seasons > 0 && ++ended >= seasons)
            return;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const char* const usage = "usage: season [--seasons N] [--full-leagues] <seed> <days> [club]\n";
    unsigned long seed = 0, days = 0, club = 301, seasons = 0;
    bool fullLeagues = false;
    while (argc >= 2 && std::string(argv[1]).rfind("--", 0) == 0) {
        const std::string option = argv[1];
        int used = 1;
        if (option == "--full-leagues") {
            fullLeagues = true;
        } else if (option == "--seasons" && argc >= 3 && ParseNumber(argv[2], seasons) && seasons != 0) {
            used = 2;
        } else {
            std::fputs(usage, stderr);
            return 2;
        }
        argc -= used;
        argv += used;
    }
    if (argc < 3 || argc > 4 || !ParseNumber(argv[1], seed) || !ParseNumber(argv[2], days) ||
        (argc == 4 && !ParseNumber(argv[3], club))) {
        std::fputs(usage, stderr);
        return 2;
    }
    std::error_code ec;
    std::string folder = (std::filesystem::temp_directory_path(ec) / "season.XXXXXX").string();
    if (ec || !mkdtemp(folder.data())) {
        std::fprintf(stderr, "season: no temporary folder\n");
        return 1;
    }
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    int status = 0;
    if (!world::GenerateWorld(".", 1)) {
        std::fprintf(stderr, "season: could not write the sample world\n");
        status = 1;
    } else {
        gCountryTable.Load();
        gMessageTemplates.Load();
        try {
            world::CHeadlessCareer run;
            const auto options = [fullLeagues] { GameOptionFullLeagues = fullLeagues ? 1 : 0; };
            if (!run.Start(static_cast<uint32_t>(seed), static_cast<uint32_t>(club), options)) {
                std::fprintf(stderr, "season: there is no club %lu\n", club);
                status = 1;
            } else {
                try {
                    RunSeasons(run, static_cast<int>(days), static_cast<int>(seasons));
                } catch (const CPxlException& e) {
                    std::printf("the career ended with code %d\n", e.code);
                }
                PrintSummary(run, static_cast<uint32_t>(club));
            }
        } catch (const CPxlException& e) {
            std::fprintf(stderr, "season: error %d %s\n", e.code, static_cast<const char*>(e.text));
            status = 1;
        }
        gMessageTemplates.Free();
        gCountryTable.Free();
    }
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder, ec);
    return status;
}
