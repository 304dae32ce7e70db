// A check that knows no screen's actions: a career walks the screens a turn
// reaches by a fixed list of presses drawn from the test's own seed, each on
// one of the enabled controls of the window in front (the script's pick
// step, which the game resolves against its windows), ending
// each walked turn through the manager menu's NEXT; in the save's turn it
// walks on, presses a few buttons that record what a save must keep, saves,
// walks on, ends the turn and saves at the next turn's start; a second run
// loads the save in the turn and makes the same clicks after it. Whatever a
// screen changed before the save and the save did not keep shows as a
// difference between the two next-turn saves.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "manager/app/savegame/SaveStream.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace walkrun {

using namespace std::chrono_literals;

// The walk's own generator: std::mt19937's outputs are fixed by the
// standard, so the list of presses is the same with every compiler; the
// game's generator draws nothing for it. The seeds are taken in order;
// PXL_WALK_SEED=<n> tries another walk, and PXL_WALK_UNSCRIPTED=1 leaves out
// the save's turn's own presses (kTurnWork), to see what the walk alone
// keeps: the saved turn's contents are then printed, not required. Every
// dialog the walk opens has a keyboard way out (N, Escape or Enter), and the
// test fails when a walk saves in the wrong turn, leaves a turn unended or
// is stopped in a dialog.
constexpr uint32_t kWalkSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int kWalkedTurns = 2;          // turns walked whole before the save's turn
constexpr int kPressesATurn = 100;       // in each of those turns
constexpr int kPressesBeforeSave = 400;  // in the save's turn, before the save
constexpr int kPressesAfterSave = 60;    // and after it, made by both runs

// Never pressed (a control whose middle lies there, on any screen), with a
// margin: QUIT, RESIGN and EXIT TO WINDOWS of the frame, its CONTINUE (the
// walk ends its turns itself, where the script says) and the manager menu's
// SAVE GAME; the frame's CONFIGURATION, whose sound options are kept in
// their own file, not in the saved game; and the left column of GAME
// OPTIONS, whose game modes and assistants could take the team assistant
// away. Nor TRAINER's LINE-UP: a starter the walk swapped for a banned or
// injured player would keep NEXT from ending the turn (the team assistant
// picks the line-up only as the turn begins); nor a message's answer that
// opens the slot list to save in.
const std::string kNeverPressed = "avoid 600 544 638 582\navoid 569 558 607 596\navoid 629 528 667 566\n"
                                  "avoid 740 561 796 597\navoid 613 307 656 353\navoid 700 474 738 512\n"
                                  "avoid 90 95 130 365\navoid text Line-up\navoid text Save the game.\n";

// Back to the manager menu from wherever the walk stands: N answers a Yes/No
// box, Escape a dialog's CANCEL (the only answer of one that informs), Enter
// a box's OK, three times over for a dialog opened from another; then
// RETURN a few times. On the menu none of them does anything.
const std::string kToTheMenu = [] {
    std::string steps;
    for (int i = 0; i < 3; ++i)
        steps += "key n\nwait 300\nkey ESCAPE\nwait 300\nkey RETURN\nwait 300\n";
    for (int i = 0; i < 6; ++i)
        steps += "click 717 579\nwait 500\n";
    return steps;
}();
// The menu's NEXT (C) ends the turn; C on the match's reports and Enter on a
// box until the next turn begins, and not one key after it (the walk may
// have marked other clubs' matches for viewing, each with its reports).
const std::string kEndTheTurn = kToTheMenu + "repeat 64 until turn\nkey c\nwait 1200\nkey RETURN\nwait 300\nend\n";
// The slot list: row r, OK; SAVE GAME on the manager menu into a slot, Enter
// on its box; LOAD on the main menu.
std::string ListRow(int row) { return "click 390 " + std::to_string(190 + 18 * row) + "\nwait 300\n"; }
std::string SaveIntoSlot(int slot)
{
    return kToTheMenu + "click 634 330\nwait 500\n" + ListRow(slot - 1) + "click 450 447\nwait 500\nkey RETURN\nwait 500\n";
}
// A manager menu made afresh (NEWS, RETURN) showing TRAINER's menu, as a
// load shows it: the presses after the save meet the same controls in both
// runs, not a messages window the walk left open or another tab's menu.
const std::string kFreshMenu = kToTheMenu + "click 606 460\nwait 800\nclick 717 579\nwait 800\nclick 729 124\nwait 300\n";
const std::string kLoadFirstSlot = "wait 400\nclick 635 522\nwait 500\n" + ListRow(0) + "click 450 447\nwait 2000\n";
const std::string kQuitAndLeave = kToTheMenu + "click 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
// The team assistant on at the first menu: each turn begins with a line-up
// that plays.
const std::string kAssistant = "click 742 466\nwait 500\nclick 109 263\nwait 300\nkey RETURN\nwait 500\n";
// In the save's turn, from the manager menu, what the save must keep of each
// kind: GAME OPTIONS' ANIMATED STAFF switch (an option); ADVANCED TACT.'s
// second tactic (the team's record), the second starter's strip, its
// position fit and the roles dialog's LEFT FORWARD (a player's current
// position); BOARD's first APPLY FOR and OK (a bank loan, a recorded call).
const std::string kTurnWork = kToTheMenu + "click 742 466\nwait 500\nclick 389 175\nwait 300\nkey RETURN\nwait 500\n"
                              "click 729 124\nwait 300\nclick 715 254\nwait 1000\nclick 100 524\nwait 300\n"
                              "click 167 195\nwait 500\nclick 680 205\nwait 800\nclick 320 460\nwait 500\n"
                              "click 717 579\nwait 500\nclick 769 178\nwait 300\nclick 715 254\nwait 800\n"
                              "click 435 387\nwait 800\nclick 352 343\nwait 800\n";

// The screen's own part of the window, left of the frame's tabs and menus
// and above its buttons.
constexpr const char* kScreenPart = " 0 0 640 560";

class Walk {
public:
    explicit Walk(uint32_t seed) : gen(seed) {}

    // n steps: presses on the controls of the window in front, each at a
    // point of its own, more than half of them on the screen's own controls
    // rather than the frame's tabs, menus and RETURN (the screen's work takes
    // several presses in a row: a row, a button, a box's answer); now and
    // then Enter for a box.
    std::string Steps(int n)
    {
        std::string out;
        for (int i = 0; i < n; ++i) {
            const uint32_t kind = Draw(100);
            if (kind < 5) {
                out += "key RETURN\nwait 300\n";
                continue;
            }
            const uint32_t choice = static_cast<uint32_t>(gen());
            const uint32_t across = Draw(1000);
            const uint32_t down = Draw(1000);
            out += "pick " + std::to_string(choice) + " " + std::to_string(across) + " " + std::to_string(down) +
                   (kind < 40 ? "" : kScreenPart) + "\nwait 250\n";
        }
        return out;
    }

private:
    uint32_t Draw(uint32_t n) { return static_cast<uint32_t>(gen() % n); }
    std::mt19937 gen;
};

std::vector<uint8_t> FileBytes(const char* path)
{
    const std::string s = TempWorkDir::Read(path);
    return std::vector<uint8_t>(s.begin(), s.end());
}

constexpr size_t kBodyFrom = 16; // magic, format version, header length

// The header's time of writing and the checksum at the end, zeroed: what two
// saves of one state may differ in. False for a file too short to hold them.
bool ClearTimeAndChecksum(std::vector<uint8_t>& b)
{
    if (b.size() < kBodyFrom + 4)
        return false;
    try {
        CSaveReader in(b.data() + kBodyFrom, b.size() - kBodyFrom, kBodyFrom, "header");
        in.Text();
        in.Date();
        in.U32();
        const size_t at = in.Offset();
        in.U64();
        std::memset(b.data() + at, 0, 8);
    } catch (const CSaveError&) {
        return false;
    }
    std::memset(b.data() + b.size() - 4, 0, 4);
    return true;
}

uint32_t U32At(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 3]} << 24;
}

// Where the byte stands: the header, a section of the body by its tag (the
// sections' run as the file gives it), or the checksum.
std::string PlaceOf(const std::vector<uint8_t>& b, size_t at)
{
    const size_t body = kBodyFrom + U32At(b, 12);
    if (at < body)
        return "the header";
    if (at + 4 >= b.size())
        return "the checksum";
    for (size_t s = body; s + 8 <= b.size() - 4;) {
        const size_t end = s + 8 + U32At(b, s + 4);
        if (at < end || end > b.size())
            return "section " + std::string(reinterpret_cast<const char*>(&b[s]), 4);
        s = end;
    }
    return "past the last section";
}

// The body's sections in the file's order: tag and bytes.
std::vector<std::pair<std::string, std::vector<uint8_t>>> Sections(const std::vector<uint8_t>& b)
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    for (size_t s = kBodyFrom + U32At(b, 12); s + 8 <= b.size() - 4;) {
        const size_t end = s + 8 + U32At(b, s + 4);
        if (end > b.size() - 4)
            break;
        out.emplace_back(std::string(reinterpret_cast<const char*>(&b[s]), 4),
                         std::vector<uint8_t>(b.begin() + static_cast<long>(s), b.begin() + static_cast<long>(end)));
        s = end;
    }
    return out;
}

// "" when the two saves are the same but for the time and the checksum;
// otherwise the section and byte where they first part, and every section
// that differs.
std::string FirstDifference(std::vector<uint8_t> a, std::vector<uint8_t> b)
{
    if (!ClearTimeAndChecksum(a) || !ClearTimeAndChecksum(b))
        return "a save too short to read";
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    if (n == a.size() && n == b.size())
        return "";
    const std::vector<uint8_t>& longer = n < a.size() ? a : b;
    std::string out = PlaceOf(longer, n) + ", byte " + std::to_string(n) + " (of " + std::to_string(a.size()) +
                      " and " + std::to_string(b.size()) + " bytes); sections that differ:";
    const auto sa = Sections(a), sb = Sections(b);
    for (size_t i = 0; i < sa.size() || i < sb.size(); ++i)
        if (i >= sa.size() || i >= sb.size() || sa[i] != sb[i])
            out += " " + (i < sa.size() ? sa[i].first : std::string("-")) + "/" +
                   (i < sb.size() ? sb[i].first : std::string("-"));
    return out;
}

class ScreenWalkRun : public headless::GameFolderSuite, public testing::WithParamInterface<uint32_t> {
protected:
    static inline int kept = 0;
    static headless::RunResult Run(const std::string& script)
    {
        // Each run starts from the same settings; the weekly save the walk
        // may switch on would head the load list.
        for (const char* f :
             {"manager.ini", "sip.ini", "sound.ini", "save/partido.dat", "save/default.cfg", "save/weekly.sav"})
            std::filesystem::remove(f);
        // Without the screens' opening and closing transitions, which cost
        // most of a walk's time and keep nothing.
        TempWorkDir::Write("manager.ini", "TRANSITIONS: OFF\r\nFULL SCREEN: ON\r\n");
        headless::RunResult r = headless::Run(script, {}, 600s);
        // PXL_WALK_KEEP=<path>: each run's script and log kept as <path>.<n>.txt and .log.
        if (const char* keep = std::getenv("PXL_WALK_KEEP")) {
            const std::string to = std::string(keep) + "." + std::to_string(++kept);
            std::filesystem::copy_file("script.txt", to + ".txt", std::filesystem::copy_options::overwrite_existing);
            std::filesystem::copy_file("run.log", to + ".log", std::filesystem::copy_options::overwrite_existing);
        }
        return r;
    }
};

bool Holds(const std::vector<std::string>& log, const std::string& line)
{
    for (const std::string& l : log)
        if (l == line)
            return true;
    return false;
}

// What the save's own turn kept in the file's turn list: its calls (the
// kinds that touch other clubs, the markets or the staff and money), and
// the parts of the club's own state it changed (options 1, team record 2,
// club parts 4, players 8).
struct KeptInTheTurn {
    int calls = 0;
    uint8_t parts = 0;
    std::string kinds; // the calls' kinds, in their order
};

KeptInTheTurn SavedTurn(const std::vector<uint8_t>& file)
{
    KeptInTheTurn kept;
    for (const auto& [tag, section] : Sections(file)) {
        if (tag != "TURN" || section.size() < 20)
            continue;
        const uint32_t turns = U32At(section, 8), count = U32At(section, 16);
        for (size_t at = 20, i = 0; i < count && at + 13 <= section.size(); ++i) {
            const uint32_t turn = U32At(section, at), length = U32At(section, at + 9);
            const uint8_t kind = section[at + 4];
            const size_t args = at + 13;
            if (turn == turns) {
                constexpr uint8_t kClubState = 21;
                if (kind == kClubState && args + 5 <= section.size())
                    kept.parts = static_cast<uint8_t>(kept.parts | section[args + 4]);
                else if (kind != 1 && kind != 7 && (kind < 12 || kind > 19)) {
                    ++kept.calls;
                    kept.kinds += " " + std::to_string(kind);
                }
            }
            at = args + length;
        }
    }
    return kept;
}

// The walk's turns before the save, the save in slot 1 amid the save's turn,
// the same clicks after it in both runs, the turn ended and the next turn's
// start saved (slot 2, slot 3 after the load): equal but for the time and the
// checksum.
TEST_P(ScreenWalkRun, AWalkOfTheScreensSavedInATurnGoesOnAsTheUnbrokenOne)
{
    for (const char* slot : {"save/slot01.sav", "save/slot02.sav", "save/slot03.sav"})
        std::filesystem::remove(slot);
    const char* seed = std::getenv("PXL_WALK_SEED");
    Walk walk(seed && *seed ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)) : GetParam());
    const char* unscripted = std::getenv("PXL_WALK_UNSCRIPTED");
    const bool scripted = !unscripted || std::strcmp(unscripted, "1") != 0;
    std::string before =
        kNeverPressed + "wait 400\n" + std::string(headless::kNewCareer) + "key c\nwait 2000\n" + kAssistant;
    for (int t = 0; t < kWalkedTurns; ++t)
        before += walk.Steps(kPressesATurn) + kEndTheTurn;
    before += walk.Steps(kPressesBeforeSave) + (scripted ? kTurnWork : kToTheMenu);
    const std::string after = kFreshMenu + walk.Steps(kPressesAfterSave) + kEndTheTurn;

    const headless::RunResult unbroken = Run(before + SaveIntoSlot(1) + after + SaveIntoSlot(2) + kQuitAndLeave);
    ASSERT_EQ(unbroken.code, 0) << TempWorkDir::Read("stderr.txt");
    // Each walked turn ended through NEXT, the save's turn between the saves.
    int turnsBefore = 0, turnsBetween = 0, saves = 0;
    std::string lastTurn;
    std::set<std::string> screens;
    for (const std::string& l : unbroken.log) {
        if (l.rfind("game box The game has been saved", 0) == 0)
            ++saves;
        else if (l.rfind("turn ", 0) == 0)
            ++(saves == 0 ? turnsBefore : turnsBetween), lastTurn = l;
        else if (l.rfind("screen ", 0) == 0)
            screens.insert(l);
    }
    RecordProperty("screens", static_cast<int>(screens.size()));
    ASSERT_EQ(saves, 2) << "the walk left the game where SAVE GAME could not be pressed";
    ASSERT_EQ(turnsBefore, kWalkedTurns + 1) << "turns begun before the save";
    ASSERT_EQ(turnsBetween, 1) << "the save's turn did not end between the saves";
    // The save's turn holds what each kind of omission at LOAD would lose.
    const KeptInTheTurn kept = SavedTurn(FileBytes("save/slot01.sav"));
    if (scripted) {
        EXPECT_GT(kept.calls, 0) << "no call recorded in the save's turn";
        EXPECT_EQ(kept.parts & 11, 11) << "parts of the club's state kept: " << int{kept.parts};
    } else {
        std::printf("the saved turn: %d calls (kinds%s), parts %d\n", kept.calls, kept.kinds.c_str(), int{kept.parts});
    }

    const headless::RunResult loaded = Run(kNeverPressed + kLoadFirstSlot + after + SaveIntoSlot(3) + kQuitAndLeave);
    ASSERT_EQ(loaded.code, 0) << TempWorkDir::Read("stderr.txt");
    ASSERT_TRUE(std::filesystem::is_regular_file("save/slot03.sav"));
    // The loaded run met the next turn the unbroken one saved at.
    EXPECT_TRUE(Holds(loaded.log, lastTurn)) << lastTurn;

    EXPECT_EQ(FirstDifference(FileBytes("save/slot02.sav"), FileBytes("save/slot03.sav")), "")
        << "the next turn's saves of the unbroken and the loaded run part there";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ScreenWalkRun, testing::ValuesIn(kWalkSeeds), [](const auto& seed) {
    return "seed" + std::to_string(seed.param);
});

} // namespace walkrun
