// The match-day flow as the match engine plays a match: when the report
// shows, which club and phase the screens get, the team screens at half
// time, the pre-match dialog of a watched match, the flow codes, and what
// the match type and the match-in-progress flag are afterwards.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "MatchDayFixture.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/database/Player.h"
#include "manager/screens/matchday/MatchDayDialog.h"
#include "platform/FileSystem.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/ShellPictures.h"

namespace {

using matchscript::Answer;
using matchscript::Built;

// The tests that play a match queue answers in matchscript::answers, run Play() and compare
// matchscript::built, so they check the flow by the order, club and parameter of the screens it
// builds. A screen for which no answer is queued ends with 915, which lets the match go on.
class MatchDayFlow : public MatchDayFixture {
protected:
    // The match type the main window keeps after a match that started with 0.
    static uint32_t TypeAfter() { return CPxlMainWindow::Is3DOK() ? 0u : 4u; }
};

// Runs one match per table row. A human club on either side brings the report up twice; screen
// information or the mark alone brings up none.
TEST_F(MatchDayFlow, WhoseMatchShowsTheReportAtHalfTimeAndAtFullTime)
{
    struct Case {
        const char* name;
        bool homeHuman, awayHuman, marked, screenInformation;
        std::vector<Built> reports;
    };
    // Team 0 means the screen was set up with a null team. The parameter tells the phase: 1 at
    // half time, 6 at full time.
    const std::vector<Built> both = {{942, 0, 1}, {942, 0, 6}};
    const Case cases[] = {
        {"two computer clubs", false, false, false, true, {}},
        {"a human home club", true, false, false, true, both},
        {"a human away club, screen information off", false, true, false, false, both},
        {"a marked match, screen information off", false, false, true, false, {}},
    };
    Script({942});
    for (const Case& c : cases) {
        // The list grows with each screen, so it is emptied for each row; otherwise the reports of
        // the row before would be compared too.
        matchscript::built.clear();
        // A fresh record drops the played flag and the goals of the previous row, and with them
        // the team ids, which are set again.
        match = CMatchRecord();
        match.homeTeam = kHome;
        match.awayTeam = kAway;
        match.viewing = c.marked;
        // The team gets a plain pointer; the fixture keeps the club, and its TearDown sets both
        // pointers back to null.
        home->humanClub = c.homeHuman ? homeClub.get() : nullptr;
        away->humanClub = c.awayHuman ? awayClub.get() : nullptr;
        gScreenInformation = c.screenInformation;
        // Set for each row because a match played without 3D leaves 4 here, and TypeAfter() holds
        // only for a start from 0.
        main->matchSettings->matchType = 0;
        Play();
        EXPECT_EQ(matchscript::built, c.reports) << c.name;
        EXPECT_TRUE(match.played) << c.name;
        EXPECT_EQ(main->matchSettings->matchType, TypeAfter()) << c.name;
        EXPECT_FALSE(gInSimulation) << c.name;
        EXPECT_EQ(gMatchSettingsInUse, nullptr) << c.name;
    }
}

TEST_F(MatchDayFlow, TheReportAtFullTimeShowsTheManOfTheMatchMarkedInTheRecord)
{
    Script({942});
    home->humanClub = homeClub.get();
    uint16_t star = 0;
    int marked = 0, entries = 0;
    bool inSimulation = false;
    // The empty answer serves the half-time report. The second one's action runs at full time
    // before the screen ends, while Play() is still on the stack, so it sees the simulation flag
    // as the report does.
    matchscript::answers = {Answer{}, Answer{915, 0, [&] {
                                           inSimulation = gInSimulation;
                                           star = match.manOfTheMatch;
                                           // Goes through both sides' entries and counts those
                                           // that carry the mark and also belong to the player
                                           // named in the record.
                                           for (const auto* list : {&match.homeStats, &match.awayStats})
                                               for (int i = 0; i < list->count; ++i, ++entries)
                                                   marked += list->items[i].counters[kStatManOfMatch] != 0 &&
                                                             list->items[i].playerId == star;
                                       }}};
    Play();
    EXPECT_TRUE(inSimulation);
    EXPECT_NE(star, 0);
    EXPECT_EQ(marked, 1);
    // Eleven entries for each side, with no substitutes.
    EXPECT_EQ(entries, 22);
}

TEST_F(MatchDayFlow, TheAwayClubsLineUpOpensWithThatClubAndComesBackToItsReport)
{
    Script({923, 942});
    away->humanClub = awayClub.get();
    // The first report asks for 923 with parameter 2, which opens the line-up with the away club.
    // Its answer 942 brings the report back with that club and phase 1, although the answer's
    // parameter is 0. The two 915 end half time and full time.
    matchscript::answers = {{923, 2}, {942, 0}, {915, 0}, {915, 0}};
    Play();
    EXPECT_EQ(matchscript::built,
              (std::vector<Built>{{942, 0, 1}, {923, kAway, 2}, {942, kAway, 1}, {942, 0, 6}}));
}

TEST_F(MatchDayFlow, AnIdTheLoopCannotBuildGoesBackToTheReport)
{
    Script({942});
    home->humanClub = homeClub.get();
    // 967 made a screen whose set-up fails: the loop cannot build it and the
    // report comes back with the home club.
    SetScreenCreator(967, []() { return new CManagerScreen; });
    // The failed 967 takes no answer from the queue: the second entry goes to the report that
    // comes back and the third to the one at full time.
    matchscript::answers = {{967, 1}, {915, 0}, {915, 0}};
    Play();
    EXPECT_EQ(matchscript::built, (std::vector<Built>{{942, 0, 1}, {942, kHome, 1}, {942, 0, 6}}));
    // TearDown takes away only the creators of 923 and 942, so this one has to be removed here.
    SetScreenCreator(967, nullptr);
}

TEST_F(MatchDayFlow, AMarkedMatchOfComputerClubsPassesThePreMatchDialogAndItsOptions)
{
    Script({942});
    match.viewing = true;
    main->matchSettings->matchType = 0;
    // Static because the lambda below captures nothing and can still reach them. The counter is
    // set to 0 again since a static keeps its value when the test is repeated in one process.
    static int optionRuns = 0;
    static uint32_t typeInOptions = 99;
    optionRuns = 0;
    // Takes the place of the options screens: it notes the type it is given and returns 900, after
    // which the pre-match dialog is expected again. TearDown removes it.
    gRunMatchOptions = [](CManagerMainWindow*, CMatchDisplaySettings* settings) -> uint32_t {
        ++optionRuns;
        typeInOptions = settings->matchType;
        return 900;
    };
    // GAME OPTIONS in the first dialog, CONTINUE in the second.
    int dialogs = 0;
    bool sameMatch = true;
    EveryTick(
        *main,
        [&](CPxlWindow& modal) {
            // The scripted reports are modal windows too and end by their own timer, so only the
            // pre-match dialog is clicked.
            if (auto* dialog = dynamic_cast<CMatchDayDialog*>(&modal)) {
                ++dialogs;
                sameMatch = sameMatch && dialog->match == &match;
                // The cast gives both arms of the conditional the common type CPxlWindow&.
                Click(dialogs == 1 ? static_cast<CPxlWindow&>(dialog->gameOptionsButton) : dialog->continueButton);
            }
        },
        [&] { Play(); });
    EXPECT_EQ(dialogs, 2);
    EXPECT_TRUE(sameMatch);
    EXPECT_EQ(optionRuns, 1);
    // The stored type 0 has already been changed when the options open: 3 with a 3D interface, 4
    // without one.
    EXPECT_EQ(typeInOptions, CPxlMainWindow::Is3DOK() ? 3u : 4u);
    EXPECT_EQ(matchscript::built, (std::vector<Built>{{942, 0, 1}, {942, 0, 6}}));
    EXPECT_EQ(main->matchSettings->matchType, TypeAfter());
    EXPECT_TRUE(match.played);
}

TEST_F(MatchDayFlow, QuitAtHalfTimeLeavesThePlayWithItsCodeAndTheMatchTypeRestored)
{
    Script({942});
    home->humanClub = homeClub.get();
    main->matchSettings->matchType = 0;
    matchscript::answers = {{20030, 0}};
    try {
        Play();
        // Reached only if Play() returns normally; the code 20030 has to come out as an exception.
        FAIL() << "no exception";
    } catch (const CPxlException& e) {
        EXPECT_EQ(e.code, 20030);
    }
    // The exception must not skip the clean-up: type, flag and viewer are as after a finished
    // match, but the record does not count as played.
    EXPECT_EQ(main->matchSettings->matchType, TypeAfter());
    EXPECT_FALSE(gInSimulation);
    EXPECT_EQ(gMatchViewer, nullptr);
    EXPECT_FALSE(match.played);
}

TEST_F(MatchDayFlow, APlayerTakenOffAtHalfTimeKeepsHisGoalAndScoresNoMore)
{
    Script({923, 942});
    home->humanClub = homeClub.get();
    // Only slot 10 can score for the home side: the others play where no
    // goals are drawn.
    uint8_t positions[12] = {};
    // Saves each position before changing it, because the players belong to the shared team table.
    for (uint8_t slot = 2; slot <= 11; ++slot) {
        positions[slot] = home->FindPlayerBySlot(slot)->currentPosition;
        home->FindPlayerBySlot(slot)->currentPosition = slot == 10 ? 8 : 0;
    }
    CPlayer* scorer = home->FindPlayerBySlot(10);
    CPlayer* substitute = nullptr;
    // Takes the first player outside slots 1 to 11 whose status is StatusNone.
    for (int i = 0; i < home->squad.count && !substitute; ++i)
        if (home->squad.items[i]->lineupSlot > 11 && home->squad.items[i]->status == StatusNone)
            substitute = home->squad.items[i];
    ASSERT_TRUE(scorer && substitute);
    const uint8_t benchSlot = substitute->lineupSlot;
    const uint8_t substitutePosition = substitute->currentPosition;
    // Keeps the substitute from scoring after he comes on, so that the final check on the home
    // goals holds.
    substitute->currentPosition = 0;

    // The line-up screen at half time brings the substitute on for slot 10
    // once the home side has scored; the first seed where it has.
    bool swapped = false;
    int firstHalf = 0, secondHalf = 0, tookPart = -1;
    // Tries seeds 1 to 299 and stops after the first match in which the swap took place.
    for (int seed = 1; seed < 300 && !swapped; ++seed) {
        plat::SRand(seed);
        match = CMatchRecord();
        match.homeTeam = kHome;
        match.awayTeam = kAway;
        // Runs as the line-up screen ends. Without a home goal it changes nothing, and the loop
        // goes on to the next seed.
        const auto swap = [&] {
            if (match.homeGoals == 0)
                return;
            swapped = true;
            scorer->lineupSlot = benchSlot;
            substitute->lineupSlot = 10;
        };
        // Reads the record at the full-time report: the scorer's goals by half, and whether the
        // substitute took part, with -1 when he has no entry.
        const auto fullTime = [&] {
            firstHalf = secondHalf = 0;
            for (int i = 0; i < match.GetEventCount(); ++i) {
                const CMatchEvent e = match.GetEvent(i);
                if (e.scorer == scorer->id)
                    ++(e.period == 1 ? firstHalf : secondHalf);
            }
            const CPlayerMatchStats* entry = match.FindPlayerStats(static_cast<uint16_t>(substitute->id));
            tookPart = entry ? entry->counters[kStatTookPart] : -1;
        };
        // Queued anew for each seed, as a match uses up all four: report to line-up, line-up with
        // the swap, report, full time.
        matchscript::answers = {{923, 1}, {942, 0, swap}, {915, 0}, {915, 0, fullTime}};
        Play();
    }
    // The slots go back first, because the loop below finds the players by slot. All of it comes
    // before the ASSERT, which would leave the test at once.
    scorer->lineupSlot = 10;
    substitute->lineupSlot = benchSlot;
    substitute->currentPosition = substitutePosition;
    for (uint8_t slot = 2; slot <= 11; ++slot)
        home->FindPlayerBySlot(slot)->currentPosition = positions[slot];

    ASSERT_TRUE(swapped);
    EXPECT_GE(firstHalf, 1);
    EXPECT_EQ(secondHalf, 0);
    EXPECT_EQ(match.homeGoals, firstHalf) << "nobody else of the side scores";
    EXPECT_EQ(tookPart, 1);
}

// A competition whose picture the test writes: 40 x 20, red.
class PicturedCompetition : public CTestCompetition {
public:
    PicturedCompetition() : CTestCompetition(1003, "Pictured") {}
    const char* GetDrawBackgroundPath(uint32_t) const override { return "matchday_picture.bmp"; }
};

// The competition's picture stands centred on (162, 353); with an "_alpha"
// companion only what its mask holds is drawn, without one all of it.
TEST_F(MatchDayFlow, TheCompetitionsPictureShowsThroughItsMaskWhenItHasOne)
{
    constexpr int kW = 40, kH = 20;
    std::string maskPath;
    plat::DiskPath("matchday_picture_alpha.bmp", maskPath);
    std::remove(maskPath.c_str());
    // Centred on (162, 353), a 40 x 20 picture covers x from 142 to 181 and y from 343 to 362.
    ASSERT_TRUE(world::WriteShellFile("matchday_picture.bmp",
                                      world::pic::Bmp(kW, kH, 24, std::vector<uint32_t>(kW * kH, 0xFF0000))));
    PicturedCompetition competition;
    // The competition is a local object, so the globals must point away from it again before the
    // test ends.
    CCompetition* savedCompetition = gCurrentCompetition;
    uint32_t* savedId = gCurrentCompetitionId;
    gCurrentCompetition = &competition;
    gCurrentCompetitionId = nullptr;
    // Whether the left and the right half of the picture's place show red.
    const auto shown = [&] {
        // Each call makes a new dialog, so the second one finds the mask file written in between.
        CMatchDayDialog dialog;
        EXPECT_TRUE(dialog.Create(main, &match));
        CPxlDrawContext ctx;
        EXPECT_TRUE(ctx.Create(800, 600, PxlGetDepth(), 0, kNoColorKey));
        ctx.FillRect(CColor(0, 0, 0));
        dialog.PaintWindow(ctx);
        // Uses limits instead of an exact colour, so that rounding to the context's colour depth
        // does not matter.
        const auto red = [&](int x) {
            const uint32_t c = ctx.GetPixel(x, 353);
            return ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) < 40 && (c & 0xFF) < 40;
        };
        // Samples x = 152 and x = 172, the middle of each half.
        const std::pair<bool, bool> halves(red(162 - kW / 4), red(162 + kW / 4));
        dialog.Close();
        return halves;
    };
    EXPECT_EQ(shown(), std::make_pair(true, true));
    std::vector<uint32_t> mask(kW * kH);
    // Index 255 on the left half keeps the picture there, index 0 on the right half hides it.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            mask[y * kW + x] = x < kW / 2 ? 255 : 0;
    // The 8-bit file stores palette indexes, so it needs a grey ramp: index 255 becomes 0xFFFFFF
    // and index 0 black.
    std::vector<uint32_t> greys;
    for (uint32_t i = 0; i < 256; ++i)
        greys.push_back(i * 0x010101u);
    ASSERT_TRUE(world::WriteShellFile("matchday_picture_alpha.bmp", world::pic::Bmp(kW, kH, 8, mask, greys)));
    EXPECT_EQ(shown(), std::make_pair(true, false));
    std::remove(maskPath.c_str());
    gCurrentCompetition = savedCompetition;
    gCurrentCompetitionId = savedId;
}

} // namespace
