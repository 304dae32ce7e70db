#pragma once
// A whole career run headless on the sample world: one scripted human manager,
// screens answered by script, national leagues simplified, the day loop of the
// game itself. The tests' SeasonRun fixture, the season tool and the season
// benchmark drive it. The world must be generated in the working folder and
// the country table and message templates loaded (they live for the program).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "manager/app/program/Career.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/app/savegame/SavedGame.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/ProgramCompetitionScreens.h"
#include "platform/Random.h"
#include "pxlkit/core/BinaryFile.h"
#include <zlib.h>

namespace world {

// A message as it was filed, with the day and the club.
struct FiledMessage {
    CGameDate date;
    uint32_t teamId;
    uint32_t inbox;
    uint32_t id;
    uint32_t variant;
    uint32_t param1, param2, param3;
    std::string text1, text2;
};

// A notice that a club is through (or out), as it was posted.
struct PostedNotice {
    CGameDate date;
    uint32_t competition;
    uint16_t team;
    bool qualified;
    bool finalist = false;
};

// A match as one of its clubs played it.
struct PlayedMatch {
    CGameDate date;
    uint16_t team;
    uint32_t competition;
    bool deciding = false; // the record's deciding-match flag
};

// A club that played more than one match on one day, with the competitions
// in the order they were played.
struct MatchesOnOneDay {
    CGameDate date;
    uint16_t team;
    std::vector<uint32_t> competitions;
};

// Screens that answer by script: the new game screen makes one manager take
// the chosen club; every other setup screen is missing; a manager's turn runs
// the test's callback (none: he presses continue at once). The competitions'
// screens are the program's, with the draw screens ending with
// drawScreenResult (continue unless scripted; onDraw, when set, runs them
// instead) and the planner running the
// test's callback when there is one; draw captions, home screens, notices,
// messages and the season screens built are recorded.
class ScriptedScreens : public CCareerScreens, public CProgramCompetitionScreens {
public:
    uint32_t humanTeam = 301;
    const char* managerName = "HEADLESS";
    std::function<void(CTeam* team, uint32_t startScreen, uint32_t param)> onTurn;
    std::vector<std::string> statusTexts;
    int turns = 0;
    int seasonChanges = 0;
    bool asksSeasonChange = false;

    bool RunScreen(uint32_t screenId, uint32_t& result) override
    {
        if (screenId != kScreenNewGame)
            return false;
        CTeam* team = gTeamTable.FindById(humanTeam);
        if (!team) {
            result = kFlowQuit;
            return true;
        }
        gHumanManagers.Resize(1);
        CHumanManager& manager = gHumanManagers.entries.items[0];
        manager.name = managerName;
        manager.teamId = humanTeam;
        team->SetHumanManaged(0);
        result = kFlowContinue;
        return true;
    }
    void RunManagerTurn(CTeam* team, uint32_t startScreen, uint32_t param) override
    {
        ++turns;
        // As the program's turns: counted, and a loaded game's kept calls played.
        turnlog::BeginTurn(team);
        if (turnlog::PlayKeptCalls())
            return;
        if (onTurn)
            onTurn(team, startScreen, param);
        turnlog::ScreenClosed();
    }
    void ShowStatus(const char* text) override { statusTexts.emplace_back(text ? text : ""); }
    bool AsksSeasonChange() override { return asksSeasonChange; }
    void RunSeasonChange() override { ++seasonChanges; }
    std::vector<std::string> careerNotices;
    void ShowNotice(const char* text) override { careerNotices.emplace_back(text ? text : ""); }

    uint32_t drawScreenResult = kFlowContinue;
    std::function<uint32_t(const CDrawScreenRequest& request)> onDraw;
    std::vector<std::string> drawCaptions;
    std::vector<uint32_t> drawCompetitions; // beside each caption
    std::vector<PostedNotice> notices;
    int homeScreens = 0;
    std::vector<uint32_t> homeCompetitions;
    // The program's champion screens run only when a test asks for them: no
    // one presses CONTINUE in a scripted career.
    bool runsHome = false;

    uint32_t RunDrawScreen(const CDrawScreenRequest& request) override
    {
        drawCaptions.emplace_back(request.caption ? request.caption : "");
        drawCompetitions.push_back(request.competition);
        return onDraw ? onDraw(request) : drawScreenResult;
    }
    void ShowCompetitionHome(uint32_t competition, uint16_t team) override
    {
        ++homeScreens;
        homeCompetitions.push_back(competition);
        if (runsHome)
            CProgramCompetitionScreens::ShowCompetitionHome(competition, team);
    }
    void PostQualifiedNotice(uint32_t competition, uint16_t team) override
    {
        notices.push_back({gCurrentDate, competition, team, true});
        CProgramCompetitionScreens::PostQualifiedNotice(competition, team);
    }
    void PostFinalistNotice(uint32_t competition, uint16_t team) override
    {
        notices.push_back({gCurrentDate, competition, team, true, true});
        CProgramCompetitionScreens::PostFinalistNotice(competition, team);
    }
    void PostEliminatedNotice(uint32_t competition, uint16_t team) override
    {
        notices.push_back({gCurrentDate, competition, team, false});
        CProgramCompetitionScreens::PostEliminatedNotice(competition, team);
    }
    // No box is shown: the texts are kept.
    std::vector<std::string> messages;
    std::vector<int> openModes;
    void ShowMessage(const char*, const char* text, uint32_t) override { messages.emplace_back(text ? text : ""); }
    void SetMainWindowOpenMode(int mode) override { openModes.push_back(mode); }

    std::function<uint32_t(CPreseasonPlan& plan)> onPlanner;
    int planners = 0;
    uint32_t seasonScreenResult = kFlowContinue;
    std::vector<ESeasonScreen> seasonScreens; // built, in order

    uint32_t RunPreseasonPlanner(CPreseasonPlan& plan) override
    {
        ++planners;
        return onPlanner ? onPlanner(plan) : BookHomeFriendlies(plan);
    }
    // The scripted manager's plan: on each date a home friendly against the
    // first club of his own league not yet taken.
    static uint32_t BookHomeFriendlies(CPreseasonPlan& plan)
    {
        const CTeam* team = gTeamTable.FindById(plan.club);
        CCompetition* league = team && gRegistry ? gRegistry->Find(team->leagueId) : nullptr;
        int next = 0;
        for (int d = plan.firstDate; d < kPreseasonDates && league; ++d) {
            uint16_t opponent = 0;
            while (opponent == 0 && next < league->GetTeamCount()) {
                const uint16_t candidate = league->GetTeam(uint32_t(next++));
                if (candidate != plan.club && !(plan.takenOpponents && ContainsId(*plan.takenOpponents, candidate)))
                    opponent = candidate;
            }
            plan.opponents[d] = opponent;
            plan.venues[d] = opponent ? plan.club : 0;
        }
        return kFlowContinue;
    }
    // The program's season screens are built (never run) only when a test
    // asks for them, over a main window; else each counts as built, but for
    // the monthly awards, which the program does not build.
    bool buildsSeasonScreens = false;

    bool ShowSeasonScreen(ESeasonScreen screen, int month, int year, bool run, uint32_t& endCode) override
    {
        const bool monthly = screen == ESeasonScreen::ManagerOfMonth || screen == ESeasonScreen::PlayerOfMonth ||
                             screen == ESeasonScreen::TeamOfMonth;
        const bool built = buildsSeasonScreens
                               ? CProgramCompetitionScreens::ShowSeasonScreen(screen, month, year, false, endCode)
                               : !monthly;
        if (!built)
            return false;
        seasonScreens.push_back(screen);
        if (run)
            endCode = seasonScreenResult;
        return true;
    }
};

class CHeadlessCareer {
public:
    CHeadlessCareer() : previousScreens(gCompetitionScreens)
    {
        current = this;
        gMessageFiledHook = &CHeadlessCareer::Filed;
        gCompetitionScreens = &screens;
    }
    ~CHeadlessCareer()
    {
        career.EndCareer();
        if (gCompetitionScreens == &screens)
            gCompetitionScreens = previousScreens;
        if (current == this) {
            gMessageFiledHook = nullptr;
            if (gMatchPlayHooks.afterMatch == &CHeadlessCareer::AfterMatch)
                gMatchPlayHooks.afterMatch = chainedAfterMatch;
            current = nullptr;
        }
    }
    CHeadlessCareer(const CHeadlessCareer&) = delete;
    CHeadlessCareer& operator=(const CHeadlessCareer&) = delete;

    // A new game as the program starts one (configuration reset, national
    // leagues simplified), seeded, with one manager at the club; false when
    // the new game screen did not confirm.
    bool Start(uint32_t seed, uint32_t club, const std::function<void()>& options = nullptr)
    {
        Configure(seed, club, options);
        career.PrepareCareer();
        if (career.RunSetupScreen(kScreenNewGame) != kFlowContinue)
            return false;
        career.EnterFirstDay();
        return true;
    }
    // The same settings without starting: for a test that runs the whole
    // career loop (career.RunCareer()) itself.
    void Configure(uint32_t seed, uint32_t club, const std::function<void()>& options = nullptr)
    {
        ResetGameConfig();
        optFullLeagues = 0;
        // The scripted screens stand for a player who watches the competitions.
        optScreenInfo = 1;
        if (options)
            options();
        screens.humanTeam = club;
        career.UseSeed(seed);
        career.afterCompetitionsCreated = [this] {
            if (addCompetitions)
                addCompetitions();
        };
    }

    // One day of the career; the observers hear of it after it is played.
    void RunDay()
    {
        const CGameDate day = gCurrentDate;
        WatchMatches();
        career.Step();
        ++daysRun;
        if (onDay)
            onDay(day);
        if (day.IsSaturday() && onSaturday)
            onSaturday(day);
    }
    void RunDays(int n)
    {
        for (int i = 0; i < n; ++i)
            RunDay();
    }
    // Runs until the season is over (at most limit days of this call); the
    // date is then the day after it.
    void RunFirstSeason(int limit = 800)
    {
        const int start = daysRun;
        do {
            RunDay();
        } while (career.InSeason() && daysRun - start < limit);
    }

    // Runs the days of the competitions' fixtures, up to the day after the
    // latest last date, even when the career's season goes on.
    void RunLeagueSeason()
    {
        CGameDate stop = gRegistry->GetLatestEndDate();
        stop.NextDay();
        CGameDate day;
        do {
            day = gCurrentDate;
            RunDay();
        } while (career.InSeason() && day < stop);
    }

    // Every club that played twice or more on one day, by date and club, among
    // the matches played from the given index of `played` on.
    std::vector<MatchesOnOneDay> ClubsTwiceOnADay(size_t from = 0) const
    {
        std::vector<PlayedMatch> sorted(played.begin() + static_cast<std::ptrdiff_t>(std::min(from, played.size())),
                                        played.end());
        const auto key = [](const PlayedMatch& m) { return std::make_pair(DateKey(m.date), m.team); };
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&key](const PlayedMatch& a, const PlayedMatch& b) { return key(a) < key(b); });
        std::vector<MatchesOnOneDay> twice;
        for (size_t i = 0; i < sorted.size();) {
            size_t j = i;
            MatchesOnOneDay day{sorted[i].date, sorted[i].team, {}};
            for (; j < sorted.size() && key(sorted[j]) == key(sorted[i]); ++j)
                day.competitions.push_back(sorted[j].competition);
            if (day.competitions.size() > 1)
                twice.push_back(day);
            i = j;
        }
        return twice;
    }

    CTeam* HumanTeam() const { return gTeamTable.FindById(screens.humanTeam); }
    CHumanManager* Manager() const { return gHumanManagers.Get(0); }

    // FNV-1a over the season's state: every match record of every competition
    // (file form), every club's money and counters, the human club's ledgers,
    // every player's changing fields, and the message log.
    uint64_t Digest() const
    {
        uint64_t h = 1469598103934665603ull;
        const auto bytes = [&h](const void* data, size_t n) {
            const uint8_t* p = static_cast<const uint8_t*>(data);
            for (size_t i = 0; i < n; ++i)
                h = (h ^ p[i]) * 1099511628211ull;
        };
        const auto value = [&bytes](const auto& v) { bytes(&v, sizeof v); };

        CMvWriteBinaryFile file;
        if (file.OpenEx("season digest", kMvTemporary)) {
            for (int c = 0; c < gRegistry->Count(); ++c) {
                CCompetition* competition = gRegistry->items.items[c];
                CLista<CMatchRecord*> list;
                for (int m = 0; m < competition->GetMatchdayCount(0); ++m) {
                    competition->GetMatchdayMatches(0, list, m);
                    for (int i = 0; i < list.count; ++i)
                        list.items[i]->Write(file);
                }
            }
            std::fflush(file.stream);
            std::vector<uint8_t> all(static_cast<size_t>(file.Tell()));
            std::rewind(file.stream);
            if (!all.empty() && std::fread(all.data(), 1, all.size(), file.stream) == all.size())
                bytes(all.data(), all.size());
        }
        for (uint32_t i = 0; i < gTeamTable.count; ++i) {
            const CTeam& t = gTeamTable.records[i];
            value(t.id), value(t.cash), value(t.cashCopy), value(t.valueQ), value(t.matchMinutes);
            value(t.clubLevel), value(t.leagueId), value(t.squad.count);
            for (int p = 0; p < t.squad.count; ++p)
                value(t.squad.items[p]->id);
            if (!t.humanClub)
                continue;
            for (const CFinanceWeek& w : t.humanClub->ledgers) {
                value(w.balance), value(w.playerSalaries), value(w.staffSalaries), value(w.stadiumRunningCosts);
                value(w.tax), value(w.scoutExpenses), value(w.homeSpectators);
                for (int c = 0; c < w.competitions.count; ++c) {
                    const CCompetitionIncome& e = w.competitions.items[c];
                    value(e.competitionId), value(e.tickets), value(e.sponsorship), value(e.television);
                }
            }
        }
        CLista<CPlayer*> players;
        gPlayerTable.CollectAll(players);
        for (int i = 0; i < players.count; ++i) {
            const CPlayer& p = *players.items[i];
            value(p.id), value(p.teamId), value(p.fitness), value(p.formA), value(p.formB), value(p.happiness);
            value(p.seasonStats), value(p.injury), value(p.status), value(p.lineupSlot);
            bytes(p.attributes, sizeof p.attributes);
        }
        for (const FiledMessage& m : filed) {
            value(m.date), value(m.teamId), value(m.inbox), value(m.id), value(m.variant);
            value(m.param1), value(m.param2), value(m.param3);
            bytes(m.text1.data(), m.text1.size()), bytes(m.text2.data(), m.text2.size());
        }
        return h;
    }

    // The whole state as text, for comparing a loaded career with one played
    // straight on: the date, the generator, the checksum of the saved game's
    // body, every club's money and each human club's ledgers, and every
    // competition's clubs taking part and groups with each club's record.
    std::string StateDump() const
    {
        std::string out;
        char line[512];
        const auto add = [&out, &line] { out += line; };
        std::snprintf(line, sizeof line, "state %02u/%02u/%04d week %u rand %08x\n", gCurrentDate.day,
                      gCurrentDate.month, gCurrentDate.year, gWeekCounter, plat::GetRandState());
        add();
        const std::vector<uint8_t> saved = SaveCareerToBytes(career);
        // The header holds the time of writing, and the closing checksum covers
        // it: the body alone is compared.
        size_t body = saved.size() - 4;
        if (saved.size() >= 20)
            body = 16 + (saved[12] | saved[13] << 8 | saved[14] << 16 | size_t(saved[15]) << 24);
        const uLong crc = crc32(0L, saved.data() + body, static_cast<uInt>(saved.size() - 4 - body));
        std::snprintf(line, sizeof line, "saved body %zu bytes, crc %08lx\n", saved.size() - 4 - body, crc);
        add();
        for (uint32_t i = 0; i < gTeamTable.count; ++i) {
            const CTeam& t = gTeamTable.records[i];
            std::snprintf(line, sizeof line, "club %u cash %.2f copy %.2f value %u level %u league %u squad %d\n",
                          t.id, t.cash, t.cashCopy, static_cast<unsigned>(t.valueQ),
                          static_cast<unsigned>(t.clubLevel), t.leagueId, t.squad.count);
            add();
            if (!t.humanClub)
                continue;
            for (const CFinanceWeek& w : t.humanClub->ledgers) {
                std::snprintf(line, sizeof line,
                              "  week balance %.2f salaries %.2f %.2f running %.2f tax %.2f scouts %.2f crowd %u\n",
                              w.balance, w.playerSalaries, w.staffSalaries, w.stadiumRunningCosts, w.tax,
                              w.scoutExpenses, static_cast<unsigned>(w.homeSpectators));
                add();
            }
        }
        for (int i = 0; i < gRegistry->Count(); ++i) {
            CCompetition* c = gRegistry->items.items[i];
            std::snprintf(line, sizeof line, "competition %u %s: champion %u runner-up %u\n", c->id,
                          c->GetNameText(), c->GetChampion(), c->GetRunnerUp());
            add();
            // Who takes part, as the next draws ask.
            out += "  takes part:";
            for (uint32_t t = 0; t < gTeamTable.count; ++t) {
                const uint32_t team = gTeamTable.records[t].id;
                if (team <= 0xFFFF && c->TakesPart(static_cast<uint16_t>(team))) {
                    out += ' ';
                    out += std::to_string(team);
                }
            }
            out += "\n";
            for (int g = 0; g < c->GetGroupCount(); ++g) {
                const uint16_t group = static_cast<uint16_t>(g);
                CLista<uint16_t> order;
                c->GetGroupTeamList(group, order);
                const int last = c->GetMatchdayCount(group) - 1;
                for (int k = 0; k < order.count; ++k) {
                    const uint16_t team = order.items[k];
                    std::snprintf(line, sizeof line, "  %d.%d %u P%d W%d D%d L%d %d-%d pts %d\n", g, k + 1, team,
                                  c->GetPlayed(team), c->GetWon(team), c->GetDrawn(team), c->GetLost(team),
                                  c->GetGoalsFor(team), c->GetGoalsAgainst(team),
                                  c->GetGroupTeamPointsAt(group, team, last));
                    add();
                }
            }
        }
        return out;
    }

    ScriptedScreens screens;
    CCareer career{screens};
    int daysRun = 0;
    std::vector<FiledMessage> filed;
    std::function<void(const CGameDate& day)> onDay;
    std::function<void(const CGameDate& day)> onSaturday;
    std::function<void(const FiledMessage& message)> onMessage;
    // Adds competitions of the test's own to a new career's registry.
    std::function<void()> addCompetitions;
    // Every club's every match, in the order played.
    std::vector<PlayedMatch> played;

private:
    // The career puts the clubs' after-match steps in place when it starts or
    // loads: each day the recorder goes in front of them again.
    void WatchMatches()
    {
        if (gMatchPlayHooks.afterMatch == &CHeadlessCareer::AfterMatch)
            return;
        chainedAfterMatch = gMatchPlayHooks.afterMatch;
        gMatchPlayHooks.afterMatch = &CHeadlessCareer::AfterMatch;
    }
    static void AfterMatch(CTeam* team)
    {
        if (current && team)
            current->played.push_back({gCurrentDate, static_cast<uint16_t>(team->id),
                                       gCurrentCompetitionId ? *gCurrentCompetitionId : 0,
                                       gCurrentMatch && gCurrentMatch->decidingMatch});
        if (chainedAfterMatch)
            chainedAfterMatch(team);
    }
    static inline void (*chainedAfterMatch)(CTeam*) = nullptr;
    CCompetitionScreens* previousScreens;
    static void Filed(const CHumanClub& club, const CManagerMessage& m, uint32_t inbox)
    {
        if (!current)
            return;
        const CHumanManager* manager = gHumanManagers.Get(club.managerIndex);
        FiledMessage entry{gCurrentDate, manager ? manager->teamId : 0, inbox, m.id, m.variant,
                           m.param1, m.param2, m.param3, m.text1 ? m.text1 : "", m.text2 ? m.text2 : ""};
        current->filed.push_back(entry);
        if (current->onMessage)
            current->onMessage(current->filed.back());
    }
    static inline CHeadlessCareer* current = nullptr;
};

} // namespace world
