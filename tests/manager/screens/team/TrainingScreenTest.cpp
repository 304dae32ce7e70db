// The training screen (932) over the sample world's club: the week's rows,
// the plan editor and the trainers panel as the club's staff allows them,
// slot edits, AUTO's standard week and the selection kept through sorting.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "TeamScreenFixture.h"
#include "manager/app/playerlist/PlayerList.h"
#include "manager/club/Staff.h"
#include "manager/club/TrainingPlan.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/screens/team/TrainingDialogs.h"
#include "manager/screens/team/TrainingScreen.h"
#include "support/ScreenShot.h"

namespace {

class Training : public TeamScreens {
protected:
    void SetUp() override
    {
        TeamScreens::SetUp();
        gCurrentDate = CGameDate(11, 8, 1999); // a Wednesday
        career = gRegistry;
        gRegistry = &registry;
        // The season start gives every human club its plan.
        if (!team->humanClub->trainingPlan)
            team->humanClub->trainingPlan = new CTrainingPlan(*team);
    }
    void TearDown() override
    {
        gRegistry = career;
        TeamScreens::TearDown();
    }

    CTrainingScreen& OpenTraining() { return Open<CTrainingScreen>(932); }
    CTrainingPlan& Plan() { return *team->humanClub->trainingPlan; }

    // Exactly these posts filled, each at its level.
    void Staff(std::initializer_list<std::pair<uint32_t, uint32_t>> posts)
    {
        for (uint32_t job = 0; job < kJobKinds; ++job)
            team->humanClub->SetEmployee(job, nullptr);
        for (const auto& [job, level] : posts) {
            auto* e = new CEmployee;
            e->kind = static_cast<uint8_t>(job);
            e->Init(job == kJobDoctor ? "Doc Holliday" : "Coach Carter", level);
            team->humanClub->SetEmployee(job, e);
        }
    }
    void FullStaff()
    {
        Staff({{kJobTacticalCoach, 5}, {kJobTechnicalCoach, 5}, {kJobFitnessCoach, 5}, {kJobGoalkeepingCoach, 5},
               {kJobDoctor, 5}});
    }

    CPlayer* OfGroup(uint8_t group, uint32_t n = 0) { return team->GetPlayerOfGroup(group, n); }
    static CTrainingPlayerRow* RowOf(CTrainingScreen& s, const CPlayer* p)
    {
        for (int i = 0; i < s.rowCount; ++i)
            if (s.rows[i].Value() == reinterpret_cast<uintptr_t>(p))
                return &s.rows[i];
        return nullptr;
    }
    // Whether the player's entry in the slot has the kind, in that group's list.
    bool Holds(uint32_t group, uint32_t slot, const CPlayer* p, uint32_t kind)
    {
        const CLista<CTrainingEntry>& list = Plan().sessions[group][slot];
        for (int i = 0; i < list.count; ++i)
            if (list.items[i].playerId == p->id)
                return list.items[i].exercise == kind;
        return false;
    }
    // Every entry of the plan, slot by slot and group by group.
    std::string Dump(uint32_t slot)
    {
        std::string out;
        for (uint32_t g = 0; g < kTrainingGroups; ++g)
            for (int i = 0; i < Plan().sessions[g][slot].count; ++i)
                out += std::to_string(g) + ":" + std::to_string(Plan().sessions[g][slot].items[i].playerId) + "=" +
                       std::to_string(Plan().sessions[g][slot].items[i].exercise) + " ";
        return out;
    }
    // The ids of the enabled exercise buttons of an editor.
    static std::string Enabled(CTrainingPlanEditor& editor, int items)
    {
        std::string out;
        for (int k = 0; k < items; ++k)
            if (editor.exercises[k].Enabled())
                out += std::to_string(k) + " ";
        return out;
    }

    CCompetitionRegistry registry;
    CCompetitionRegistry* career = nullptr;
};

// With no player chosen a session draws only its count: the background
// shows each of the 21 sessions' places, grass with a dark badge under the
// white count, the last day's whole above the bottom bar's shade.
TEST_F(Training, TheBackgroundShowsEverySessionsPlaceWithRoomForItsCount)
{
    CTrainingScreen& s = OpenTraining();
    ASSERT_EQ(s.background.Width(), 650);
    for (const CTrainingSlotButton& slot : s.slots) {
        const CRectangulo r = slot.AbsRect();
        const auto at = [&](int x, int y) { return s.background.GetPixel(r.left + x, r.top - 52 + y) & 0xFFFFFF; };
        const uint32_t grass = at(12, 40), badge = at(46, 56);
        EXPECT_GT(grass >> 8 & 0xFF, (grass >> 16 & 0xFF) + 20) << r.left << "," << r.top;
        EXPECT_LT((badge >> 16 & 0xFF) + (badge >> 8 & 0xFF) + (badge & 0xFF), 150u) << r.left << "," << r.top;
    }
}

TEST_F(Training, TheEditorOffersWhatTheClubsCoachesRun)
{
    CTrainingScreen& s = OpenTraining();
    CLista<CPlayer*> none;
    struct Case {
        std::initializer_list<std::pair<uint32_t, uint32_t>> staff;
        const char* keepers;
        const char* outfield;
    };
    const Case cases[] = {
        {{}, "12 ", "15 "},
        {{{kJobGoalkeepingCoach, 3}}, "0 1 2 3 4 5 6 7 8 9 10 11 12 ", "15 "},
        {{{kJobDoctor, 3}}, "12 ", "13 14 15 "},
        {{{kJobTacticalCoach, 3}}, "12 ", "3 9 11 15 "},
    };
    for (const Case& c : cases) {
        Staff(c.staff);
        for (const bool keepers : {true, false}) {
            CTrainingPlanEditor editor;
            ASSERT_NE(editor.Create(&s, 238, 50, none, 0, keepers ? 1 : 0, kClub), 0u);
            EXPECT_EQ(Enabled(editor, keepers ? kGoalkeeperExercises : kOutfieldExercises),
                      keepers ? c.keepers : c.outfield);
            EXPECT_STREQ(editor.title.GetText(), keepers ? "GOALKEEPERS" : "OUTFIELD PLAYERS");
            editor.Close();
        }
    }

    // The goalkeeper catalogue: items 0-7 on the left, 8-12 on the right.
    CTrainingPlanEditor keepers;
    ASSERT_NE(keepers.Create(&s, 238, 50, none, 20, 1, kClub), 0u);
    EXPECT_EQ(keepers.exercises[7].rect, CRectangulo(2, 56 + 54 * 7, 162, 110 + 54 * 7));
    EXPECT_EQ(keepers.exercises[8].rect, CRectangulo(162, 56, 322, 110));
    EXPECT_EQ(keepers.exercises[12].rect, CRectangulo(162, 56 + 54 * 4, 322, 110 + 54 * 4));
    EXPECT_FALSE(keepers.exercises[13].Created());
    EXPECT_STREQ(keepers.exercises[12].captions[0].GetText(), "REST");
    EXPECT_STREQ(keepers.dateLabel.GetText(), "14-8-1999");
    EXPECT_STREQ(keepers.sessionLabel.GetText(), "Session 3");
    EXPECT_EQ(RunScript(keepers, {Press(keepers.exercises[12])}), 13u);
    keepers.Close();

    CTrainingPlanEditor outfield;
    ASSERT_NE(outfield.Create(&s, 238, 50, none, 0, 0, kClub), 0u);
    EXPECT_STREQ(outfield.dateLabel.GetText(), "8-8-1999");
    EXPECT_STREQ(outfield.sessionLabel.GetText(), "Session 1");
    EXPECT_STREQ(outfield.exercises[13].captions[1].GetText(), "TRAINING");
    EXPECT_EQ(RunScript(outfield, {Press(outfield.exercises[15])}), 16u);
    EXPECT_EQ(RunScript(outfield, {Press(outfield.cancelButton)}), 0u);
    outfield.Close();

    // What callers store for a result.
    EXPECT_EQ(ExerciseKindOfResult(16, false), 0u);
    EXPECT_EQ(ExerciseKindOfResult(3, false), 3u);
    EXPECT_EQ(ExerciseKindOfResult(1, true), 16u);
    EXPECT_EQ(ExerciseKindOfResult(13, true), kTrainingRest);
}

TEST_F(Training, ThePanelNamesThePostsAndBarsTheirLevels)
{
    CTrainingScreen& s = OpenTraining();
    Staff({});
    {
        CTrainerPanel panel;
        ASSERT_NE(panel.Create(&s, 238, 50, team), 0u);
        for (int job = 0; job < 4; ++job)
            EXPECT_STREQ(panel.rows[job].nameLabel.GetText(), "Without trainer") << job;
        EXPECT_STREQ(panel.rows[4].nameLabel.GetText(), "Without Club Doctor");
        EXPECT_STREQ(panel.rows[1].titleLabel.GetText(), "TECNICAL C.");
        EXPECT_FALSE(panel.coachPhoto.Created());
        EXPECT_FALSE(panel.doctorPhoto.Created());
        EXPECT_EQ(panel.rows[4].rect, CRectangulo(39, 380, 39 + 275, 380 + 54));
        panel.Close();
    }
    Staff({{kJobGoalkeepingCoach, 10}});
    CTrainerPanel panel;
    ASSERT_NE(panel.Create(&s, 238, 50, team), 0u);
    EXPECT_TRUE(panel.coachPhoto.Created());
    EXPECT_FALSE(panel.doctorPhoto.Created());
    EXPECT_STREQ(panel.rows[3].nameLabel.GetText(), "Coach Carter");
    EXPECT_STREQ(panel.rows[2].nameLabel.GetText(), "Without trainer");
    EXPECT_EQ(panel.rows[3].Holder(), team->GetEmployee(kJobGoalkeepingCoach));
    EXPECT_EQ(panel.rows[2].Holder(), nullptr);
    EXPECT_EQ(RunScript(panel, {Press(panel.cancelButton)}), 0u);
    panel.Close();

    CEmployee e;
    for (const auto& [level, bar] : {std::pair{10u, 99u}, std::pair{1u, 9u}, std::pair{5u, 49u}}) {
        e.level = static_cast<uint8_t>(level);
        EXPECT_EQ(LevelBarValue(e), bar);
    }
}

TEST_F(Training, TheWeekRunsFromSundayWithTheClubsMatchDays)
{
    auto* league = new CTestCompetition(1003);
    league->teams = {static_cast<uint16_t>(kClub)};
    league->hasFixtures = true;
    league->first = CGameDate(11, 8, 1999);
    registry.Adopt(league);
    CTrainingScreen& s = OpenTraining();
    const char* const days[] = {"SUNDAY 8",   "MONDAY 9", "TUESDAY 10", "WEDNESDAY 11",
                                "THURSDAY 12", "FRIDAY 13", "SATURDAY 14"};
    for (int k = 0; k < 7; ++k) {
        EXPECT_STREQ(s.dayLabels[k].GetText(), days[k]);
        EXPECT_EQ(s.matchDayLabels[k].Created(), k == 3) << k;
    }
    EXPECT_STREQ(s.matchDayLabels[3].GetText(), "MATCH DAY");
    EXPECT_EQ(s.slots[20].CtlId(), 301u);
    EXPECT_EQ(s.slots[5].rect.left, 419 + 2 * 69);
    EXPECT_EQ(s.slots[5].rect.top, 159);
}

TEST_F(Training, UpToTwentyFiveRowsAndABarBeyond)
{
    for (const auto& [squad, rows, bar] : {std::tuple{1, 1, false}, std::tuple{25, 25, false},
                                           std::tuple{26, 25, true}}) {
        SquadOf(squad);
        CTrainingScreen& s = OpenTraining();
        EXPECT_EQ(s.rowCount, rows);
        EXPECT_EQ(s.scrollBar.Created(), bar);
        if (bar) {
            EXPECT_EQ(s.scrollBar.Range(), 26);
        }
        EXPECT_NE(s.rows[rows - 1].Value(), 0u);
    }
}

// The pointer over an exercise of either column and off it again: the
// editor shows as it opened, not the screen behind it.
TEST_F(Training, AnExerciseThePointerLeavesLeavesTheEditorWhole)
{
    FullStaff();
    CPlayer* keeper = OfGroup(0);
    CTrainingScreen& s = OpenTraining();
    const auto shown = [](CPxlWindow& w) {
        std::vector<uint32_t> pixels;
        const CRectangulo at = w.SurfOwnerRect();
        for (int y = at.top; y < at.bottom; y += 3)
            for (int x = at.left; x < at.right; x += 3)
                pixels.push_back(shots::Rgb(CPxlWindow::screenBack, x, y));
        return pixels;
    };
    for (const int exercise : {0, 8, 12}) {
        std::vector<uint32_t> opened, left;
        std::vector<std::function<void(CPxlWindow&)>> steps = {
            [&](CPxlWindow& w) { opened = shown(w); },
            [exercise](CPxlWindow& w) {
                CPxlWindow& e = dynamic_cast<CTrainingPlanEditor&>(w).exercises[exercise];
                e.PxlEvMouseIn(CPunto(e.Width() / 2, e.Height() / 2), 0);
            },
            [exercise](CPxlWindow& w) {
                CPxlWindow& e = dynamic_cast<CTrainingPlanEditor&>(w).exercises[exercise];
                e.PxlEvMouseOut(CPunto(-1, -1), 0);
            },
            [&](CPxlWindow& w) {
                left = shown(w);
                w.EndModal(0);
            },
        };
        if (exercise == 0)
            steps.insert(steps.begin(), Press(*RowOf(s, keeper)));
        steps.insert(steps.begin() + (exercise == 0 ? 1 : 0), Press(s.slots[0]));
        RunScript(s, steps);
        ASSERT_FALSE(opened.empty()) << exercise;
        EXPECT_TRUE(left == opened) << "exercise " << exercise << ": the editor did not stay whole";
    }
}

TEST_F(Training, ASlotEditStoresEachGroupsChoiceAndRestRemovesIt)
{
    FullStaff();
    CPlayer* keeper = OfGroup(0);
    CPlayer* d1 = OfGroup(1, 0);
    CPlayer* d2 = OfGroup(1, 1);
    // d2 already trains in slot 4, in the fitness group.
    Plan().AssignPlayer(d2, 4, 13);
    CTrainingScreen& s = OpenTraining();
    std::vector<std::string> titles;
    RunScript(s, {Press(*RowOf(s, keeper)), Press(*RowOf(s, d1)), Press(*RowOf(s, d2)), Press(s.slots[4]),
                  [&](CPxlWindow& w) {
                      auto& editor = dynamic_cast<CTrainingPlanEditor&>(w);
                      titles.push_back(editor.title.GetText());
                      ClickMiddle(editor.exercises[0]); // ONE ON ONES: 1
                  },
                  [&](CPxlWindow& w) {
                      auto& editor = dynamic_cast<CTrainingPlanEditor&>(w);
                      titles.push_back(editor.title.GetText());
                      ClickMiddle(editor.exercises[2]); // TACKLING PRACTICE: 3
                  },
                  [](CPxlWindow& w) { w.EndModal(1); }});
    EXPECT_EQ(titles, (std::vector<std::string>{"GOALKEEPERS", "OUTFIELD PLAYERS"}));
    EXPECT_EQ(s.selection.count, 3);
    EXPECT_EQ(s.ShownPlayer(), d2);
    EXPECT_TRUE(Holds(3, 4, keeper, 16));
    EXPECT_TRUE(Holds(1, 4, d1, 3));
    EXPECT_TRUE(Holds(1, 4, d2, 3));
    EXPECT_EQ(Plan().CountPlayers(4, 2), 0u); // moved, not doubled
    EXPECT_EQ(Plan().CountPlayers(4, kTrainingAllGroups), 3u);

    // Cancelling the goalkeepers' editor keeps theirs; REST takes the others out.
    RunScript(s, {Press(s.slots[4]), [](CPxlWindow& w) { ClickMiddle(dynamic_cast<CTrainingPlanEditor&>(w).cancelButton); },
                  [](CPxlWindow& w) { ClickMiddle(dynamic_cast<CTrainingPlanEditor&>(w).exercises[15]); },
                  [](CPxlWindow& w) { w.EndModal(1); }});
    EXPECT_EQ(Dump(4), "3:" + std::to_string(keeper->id) + "=16 ");
    RunScript(s, {Press(s.slots[4]), [](CPxlWindow& w) { ClickMiddle(dynamic_cast<CTrainingPlanEditor&>(w).exercises[12]); },
                  [](CPxlWindow& w) { ClickMiddle(dynamic_cast<CTrainingPlanEditor&>(w).cancelButton); },
                  [](CPxlWindow& w) { w.EndModal(1); }});
    EXPECT_EQ(Dump(4), "");

    // Without a selection a slot opens nothing.
    Press(*RowOf(s, keeper))(s);
    Press(*RowOf(s, d1))(s);
    Press(*RowOf(s, d2))(s);
    EXPECT_EQ(s.selection.count, 0);
    EXPECT_EQ(RunScript(s, {Press(s.slots[4]), [](CPxlWindow& w) { w.EndModal(7); }}), 7u);
}

TEST_F(Training, HoveringPreviewsAndReverseAndSortKeepTheSelection)
{
    FullStaff(); // AUTO then has nothing to say
    CTrainingScreen& s = OpenTraining();
    CPlayer* a = reinterpret_cast<CPlayer*>(s.rows[2].Value());
    CPlayer* b = reinterpret_cast<CPlayer*>(s.rows[5].Value());
    s.rows[2].PxlEvMouseIn(CPunto(1, 1), 0);
    EXPECT_TRUE(s.preview);
    EXPECT_EQ(s.ShownPlayer(), a);
    s.rows[2].PxlEvMouseOut(CPunto(1, 1), 0);
    EXPECT_EQ(s.selection.count, 0);

    Click(s.rows[2]);
    Click(s.rows[5]);
    EXPECT_EQ(s.ShownPlayer(), b);
    // Sorting by another column re-marks exactly the two.
    CPlayerList* list = s.lists.items[0];
    ASSERT_TRUE(list->headers[1].Created());
    ClickMiddle(list->headers[1]);
    ClickMiddle(list->headers[1]);
    EXPECT_TRUE(RowOf(s, a)->Checked());
    EXPECT_TRUE(RowOf(s, b)->Checked());
    int checked = 0;
    for (int i = 0; i < s.rowCount; ++i)
        checked += s.rows[i].Checked();
    EXPECT_EQ(checked, 2);

    Click(s.autoButton); // no effect on the selection
    Click(s.reverseButton);
    EXPECT_EQ(s.selection.count, s.rowCount - 2);
    EXPECT_FALSE(s.IsSelected(a));
    EXPECT_FALSE(RowOf(s, b)->Checked());
}

// The kinds of a player's week, in order.
std::vector<uint32_t> Week(CTrainingPlan& plan, const CPlayer* p)
{
    std::vector<uint32_t> kinds;
    for (uint32_t slot = 0; slot < kTrainingSlots; ++slot)
        if (uint32_t kind = plan.GetExercise(p, slot))
            kinds.push_back(kind);
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

// AUTO lays down the standard week in place of the plan, each position's
// exercises with a coach of their own or another the club has, in sessions
// no larger than the coach's effect + 3 while they fit (the crowding rule's
// divisor 4); it says which base attributes no coach of the club trains.
TEST_F(Training, AutoLaysDownTheWeekForTheCoachesThereAndSaysWhatTheyLack)
{
    const auto everyone = [&] {
        std::string all;
        for (uint32_t slot = 0; slot < kTrainingSlots; ++slot)
            all += Dump(slot) + "|";
        return all;
    };
    // AUTO, and the box it shows answered; with none the screen ends.
    const auto pressAuto = [&](CTrainingScreen& s) {
        boxes.clear();
        RunScript(s, {Press(s.autoButton), [&](CPxlWindow& w) {
                          if (&w == &s)
                              w.EndModal(1);
                          else
                              Answer()(w);
                      },
                      [](CPxlWindow& w) { w.EndModal(1); }});
    };
    const std::string quality = "Without a technical or tactical coach nobody trains the squad's QUALITY, which will fall.";
    const std::string speed =
        "Without a fitness or technical coach or a club doctor nobody trains the squad's SPEED, which will fall.";
    const std::string stamina =
        "Without a fitness or technical coach or a club doctor nobody trains the squad's STAMINA, which will fall.";
    const std::string aggression = "Without a tactical coach nobody trains the squad's AGGRESSION, which will fall.";

    Staff({});
    CTrainingScreen& s = OpenTraining();
    Plan().AssignPlayer(OfGroup(2), 2, 12);
    const std::string mine = everyone();
    pressAuto(s);
    EXPECT_EQ(everyone(), mine);
    EXPECT_EQ(boxes, (std::vector<std::string>{quality + " " + speed + " " + stamina + " " + aggression}));

    // A doctor alone: his exercises, for speed and stamina, in every player's week.
    Staff({{kJobDoctor, 4}});
    pressAuto(s);
    EXPECT_EQ(boxes, (std::vector<std::string>{quality + " " + aggression}));
    const uint32_t effect = Plan().coaches[kJobDoctor]->GetEffect();
    for (uint32_t slot = 0; slot < kTrainingSlots; ++slot) {
        EXPECT_EQ(Plan().CountPlayers(slot, kTrainingAllGroups), Plan().CountPlayers(slot, 4)) << slot;
        EXPECT_LE(Plan().CountPlayers(slot, 4), effect + 10) << slot;
    }
    EXPECT_EQ(Week(Plan(), OfGroup(1)), (std::vector<uint32_t>{14, 14, 14, 15, 15, 15}));
    EXPECT_EQ(Week(Plan(), OfGroup(3)), (std::vector<uint32_t>{14, 15, 15, 15}));

    // The whole staff: each position's week as the table lays it, three
    // practice matches for the outfield (the manager's own entry gone), and
    // nothing to say.
    FullStaff();
    pressAuto(s);
    EXPECT_EQ(boxes, std::vector<std::string>{});
    EXPECT_EQ(Week(Plan(), OfGroup(0)), (std::vector<uint32_t>{5, 6, 15, 16, 17, 21, 22, 24, 24, 25, 26}));
    EXPECT_EQ(Week(Plan(), OfGroup(1)), (std::vector<uint32_t>{1, 2, 3, 5, 6, 10, 11, 12, 12, 12, 13, 15}));
    EXPECT_EQ(Week(Plan(), OfGroup(2)), (std::vector<uint32_t>{1, 2, 4, 5, 6, 10, 11, 12, 12, 12, 13, 15}));
    EXPECT_EQ(Week(Plan(), OfGroup(3)), (std::vector<uint32_t>{1, 2, 5, 7, 8, 9, 10, 12, 12, 12, 13, 15}));
    for (uint32_t g = 0; g < kTrainingGroups; ++g)
        for (uint32_t slot = 0; slot < kTrainingSlots; ++slot)
            EXPECT_LE(Plan().CountPlayers(slot, g), Plan().coaches[g]->GetEffect() + 3) << g << " " << slot;
    // The goalkeepers' ONE-TWOS are their own, with their coach.
    for (uint32_t n = 0; const CPlayer* keeper = OfGroup(0, n); ++n) {
        uint32_t inGroup3 = 0;
        for (uint32_t slot = 0; slot < kTrainingSlots; ++slot)
            inGroup3 += Holds(3, slot, keeper, Plan().GetExercise(keeper, slot));
        EXPECT_EQ(inGroup3, 8u) << n;
    }
}

// A turn from the manager menu to TRAINING and AUTO at a club whose coaches
// cannot train its quality or aggression: the box says what it lacks, over
// the week AUTO laid down with the coaches it has.
TEST_F(Training, FromTheMenuAutoSaysWhatTheClubLacks)
{
    Staff({{kJobFitnessCoach, 6}, {kJobGoalkeepingCoach, 6}, {kJobDoctor, 6}});
    std::string said;
    bool pressed = false;
    int menuSteps = 0;
    ManagerTurn(team, 911, [&](CPxlWindow& window) {
        auto* modal = dynamic_cast<CManagerScreen*>(&window);
        if (!modal) {
            main->UpdateAll();
            shots::Keep(CPxlWindow::screenBack, "932-auto-lacks");
            said = BoxText(window);
            window.PxlEvChar(13, 1);
            return;
        }
        if (auto* s = dynamic_cast<CTrainingScreen*>(modal)) {
            if (!pressed) {
                pressed = true;
                Click(s->autoButton);
            }
            s->EndModal(915);
        } else if (menuSteps++ == 0) {
            ClickMiddle(modal->Tab(0));
            for (uint32_t i = 0; i < modal->tabMenuCount; ++i)
                if (modal->tabMenu[i].CtlId() == CTrainingScreen::kScreenId)
                    Click(modal->tabMenu[i]);
        } else {
            modal->EndModal(915);
        }
    });
    ASSERT_TRUE(pressed);
    EXPECT_EQ(said, "Without a technical or tactical coach nobody trains the squad's QUALITY, which will fall. "
                    "Without a tactical coach nobody trains the squad's AGGRESSION, which will fall.");
    for (int i = 0; i < team->squad.count; ++i)
        EXPECT_TRUE(Plan().HasPlayer(team->squad.items[i], kTrainingAnySlot)) << i;
    for (uint32_t slot = 0; slot < kTrainingSlots; ++slot)
        EXPECT_EQ(Plan().CountPlayers(slot, 0) + Plan().CountPlayers(slot, 1), 0u) << slot;
}

// AUTO from the TRAINER tab fills sessions with the whole squad (23): each
// two-figure count stands in white inside its round badge, clear of the
// badge's ring, and its 2 reads as a 2, with its waist across (a Z has a
// lone pixel there).
TEST_F(Training, AutosTwoFigureCountsStandReadableInsideTheirBadges)
{
    FullStaff();
    constexpr int kBadgeX = 46, kBadgeY = 56, kInside = 7;  // the badge's dark disc, in the slot
    int counted = 0;
    EXPECT_TRUE(FromTheMenu<CTrainingScreen>(0, [&](CTrainingScreen& s) {
        Click(s.autoButton);
        s.Invalidate(false);
        main->UpdateAll();
        shots::Keep(CPxlWindow::screenBack, "932-auto");
        for (uint32_t slot = 0; slot < kTrainingSlots; ++slot) {
            const uint32_t count = Plan().CountPlayers(slot, kTrainingAllGroups);
            if (count < 20 || count > 29)
                continue;
            ++counted;
            const CRectangulo r = s.slots[slot].AbsRect();
            // The count's white pixels, by row, in the badge's box.
            std::vector<std::string> rows;
            for (int y = kBadgeY - 10; y <= kBadgeY + 10; ++y) {
                std::string row;
                for (int x = kBadgeX - 10; x <= kBadgeX + 10; ++x) {
                    const uint32_t c = CPxlWindow::screenBack.GetPixel(r.left + x, r.top + y) & 0xFFFFFF;
                    const bool white = (c >> 16 & 0xFF) > 0xF0 && (c >> 8 & 0xFF) > 0xF0 && (c & 0xFF) > 0xF0;
                    row += white ? '#' : '.';
                    if (white) {
                        const int dx = x - kBadgeX, dy = y - kBadgeY;
                        EXPECT_LE(dx * dx + dy * dy, kInside * kInside)
                            << "slot " << slot << ": the count's ink at " << x << "," << y << " leaves its badge";
                    }
                }
                rows.push_back(row);
            }
            // The first figure: its columns up to the first empty one.
            size_t first = std::string::npos, end = 0;
            for (size_t x = 0; x < rows[0].size(); ++x) {
                bool inked = false;
                for (const std::string& row : rows)
                    inked = inked || row[x] == '#';
                if (inked && first == std::string::npos)
                    first = x;
                if (!inked && first != std::string::npos) {
                    end = x;
                    break;
                }
            }
            ASSERT_NE(first, std::string::npos) << "slot " << slot << " shows no count";
            std::vector<std::string> figure;
            for (const std::string& row : rows)
                if (row.find('#') != std::string::npos)
                    figure.push_back(row.substr(first, end - first));
            ASSERT_GE(figure.size(), 5u) << "slot " << slot;
            const std::string& waist = figure[figure.size() / 2];
            EXPECT_EQ(waist, std::string(waist.size(), '#')) << "slot " << slot << ": the 2's waist is " << waist;
        }
    }));
    EXPECT_GT(counted, 0) << "AUTO filled no session with twenty or more";
}

TEST_F(Training, TheTrainerTabOpensItFromTheManagerMenu)
{
    EXPECT_TRUE(FromTheMenu<CTrainingScreen>(0, [](CTrainingScreen& s) { EXPECT_STREQ(s.helpPage, "ayuda\\entrenamiento.htm"); }));
}

} // namespace
