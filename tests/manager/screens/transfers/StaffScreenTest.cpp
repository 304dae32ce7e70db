// The staff screen (928) with its sign and sack dialogs, and the manager
// menu's hire buttons that open the same sign dialog: what a signing and a
// sacking change in the club, its ledger and the job market.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CardFixture.h"
#include "manager/app/menus/ManagerMenuScreen.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/Staff.h"
#include "manager/screens/transfers/staff/StaffScreen.h"
#include "manager/screens/transfers/staff/StaffSigning.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "support/Contrast.h"
#include "support/ScreenShot.h"

namespace {

using Step = std::function<void(CPxlWindow&)>;

class StaffScreens : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        savedWeek = gWeekCounter;
        gStaffMarket.Refresh(1); // three candidates a job
        club->humanClub->FreeStaff();
        manager = club->GetHumanManager();
        ASSERT_NE(manager, nullptr);
        manager->directorsConfidence = manager->supportersConfidence = 50;
    }
    void TearDown() override
    {
        gWeekCounter = savedWeek;
        gStaffMarket.Free();
        CardFixture::TearDown();
    }

    CEmployee* Member(uint8_t kind, uint8_t level, uint16_t wage, const char* name)
    {
        auto* e = new CEmployee;
        e->kind = kind;
        e->level = level;
        e->wage = wage;
        e->SetName(name);
        return e;
    }
    CLista<CEmployee>& Market(uint32_t kind) { return gStaffMarket.jobs.items[kind]; }
    std::vector<std::string> MarketNames(uint32_t kind)
    {
        std::vector<std::string> names;
        for (int i = 0; i < Market(kind).count; ++i)
            names.emplace_back(Market(kind).items[i].name);
        return names;
    }

    // A step that answers the message box with its button captioned
    // `button`, noting the box's text.
    Step Answer(const char* button)
    {
        return [this, button](CPxlWindow& box) {
            std::string text;
            for (CPxlWindow* w = box.FirstChild(); w; w = w->NextWnd())
                if (w->GetWndType() != kWndButton)
                    text += w->GetText();
            // The box breaks lines where they fit: compare the words.
            std::string words;
            for (char ch : text) {
                const char c = ch == '\n' ? ' ' : ch;
                if (!(c == ' ' && (words.empty() || words.back() == ' ')))
                    words += c;
            }
            boxes.push_back(words);
            shots::KeepShown(box, "928-question");
            for (CPxlWindow* w = box.FirstChild(); w; w = w->NextWnd())
                if (w->GetWndType() == kWndButton && std::strstr(w->GetText(), button)) {
                    Click(*w);
                    return;
                }
            ADD_FAILURE() << "no button " << button;
        };
    }
    static Step Press(CPxlWindow& control)
    {
        return [&control](CPxlWindow&) { Click(control); };
    }
    template <class Dialog>
    static Step On(const std::function<void(Dialog&)>& check)
    {
        return [check](CPxlWindow& w) {
            auto* d = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(d, nullptr);
            check(*d);
        };
    }
    // The sign dialog over a window, run through the script; what it ends with.
    uint32_t Sign(CPxlWindow& over, uint32_t kind, const std::vector<Step>& steps)
    {
        CSignStaffDialog dialog;
        EXPECT_TRUE(dialog.Create(&over, club, kind));
        return RunScript(dialog, steps);
    }

    uint32_t savedWeek = 0;
    CHumanManager* manager = nullptr;
    std::vector<std::string> boxes;
};

TEST_F(StaffScreens, TheSignDialogOpensOnItsJobWithItsCaptions)
{
    struct Case {
        uint32_t kind;
        const char* current;
        const char* available;
    };
    const Case cases[] = {
        {7, "CURRENT SCOUT", "SCOUTS AVAILABLE"},
        {9, "CURRENT YOUTH TEAM SCOUT", "SCOUTS YOUTH TEAM AVAILABLE"},
        {0, "CURRENT TACTICAL C.", "TACTICAL COACHES AVAILABLE"},
    };
    CStaffScreen* s = Open<CStaffScreen>(928);
    ASSERT_NE(s, nullptr);
    for (const Case& c : cases) {
        CSignStaffDialog d;
        ASSERT_TRUE(d.Create(s, club, c.kind));
        for (uint32_t k = 0; k < kStaffJobs; ++k)
            EXPECT_EQ(d.jobButtons[k].Checked(), k == c.kind) << c.kind << " " << k;
        EXPECT_EQ(d.jobButtons[c.kind].CtlId(), 200 + c.kind);
        EXPECT_STREQ(d.currentCaption.GetText(), c.current);
        EXPECT_STREQ(d.availableCaption.GetText(), c.available);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(reinterpret_cast<CEmployee*>(d.rows[r].Value()), &Market(c.kind).items[r]);
    }
}

// A member of level 10 shows five whole stars in his slot and one of 9 four
// and a half: the stars start 80 pixels before the slot's right end, where
// the fifth of a 10 must stand whole (a star cut by the slot's end leaves
// 5 and 4 1/2 alike).
TEST_F(StaffScreens, TheFifthStarOfALevelTenStandsWholeInItsSlot)
{
    CStaffScreen* s = Open<CStaffScreen>(928);
    ASSERT_NE(s, nullptr);
    const int star = gLargeBlackStars.full.Width();
    const auto fifthStarInk = [&](uint8_t level) {
        club->SetEmployee(kJobDoctor, Member(kJobDoctor, level, 20, "Doctor"));
        CStaffSlot& slot = s->slots[kJobDoctor];
        CPxlDrawContext ctx;
        EXPECT_TRUE(ctx.Create(slot.Width(), slot.Height(), PxlGetDepth(), 0, kNoColorKey));
        ctx.SetColorFG(CColor(255, 255, 255));
        ctx.FillRect(slot.CliRect());
        slot.PaintWindow(ctx);
        int ink = 0;
        for (int y = 21; y < 38; ++y)
            for (int x = slot.Width() - 80 + 4 * star; x < slot.Width(); ++x)
                ink += contrast::Luminance(shots::Rgb(ctx, x, y)) < 0.1;
        return ink;
    };
    const int half = fifthStarInk(9), whole = fifthStarInk(10);
    EXPECT_GT(half, 0);
    EXPECT_GT(whole, half * 3 / 2) << "a whole fifth star inks " << whole << " pixels, a half " << half;
}

TEST_F(StaffScreens, SigningTheSecondCandidateCopiesHimIntoThePostAndTakesHimOffTheMarket)
{
    struct Case {
        uint16_t wage;
        uint32_t directors, supporters;
    };
    // 60 units (12,000,000 a year) move each confidence by a point, 49 neither.
    for (const Case& c : {Case{60, 49, 51}, Case{49, 50, 50}}) {
        club->humanClub->FreeStaff();
        gStaffMarket.Refresh(1);
        manager->directorsConfidence = manager->supportersConfidence = 50;
        CEmployee& second = Market(kJobScout).items[1];
        second.level = 6;
        second.wage = c.wage;
        const std::string name = second.name;
        const std::vector<std::string> before = MarketNames(kJobScout);
        CStaffScreen* s = Open<CStaffScreen>(928);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Sign(*s, kJobScout,
                       {On<CSignStaffDialog>([](CSignStaffDialog& d) { ClickMiddle(d.signButtons[1]); }),
                        On<CSignStaffDialog>([&](CSignStaffDialog& d) {
                            EXPECT_EQ(reinterpret_cast<CEmployee*>(d.currentPanel.Value()),
                                      club->GetEmployee(kJobScout));
                            EXPECT_STREQ(reinterpret_cast<CEmployee*>(d.rows[0].Value())->name, before[0].c_str());
                            EXPECT_STREQ(reinterpret_cast<CEmployee*>(d.rows[1].Value())->name, before[2].c_str());
                            EXPECT_EQ(d.rows[2].Value(), 0u);
                            EXPECT_FALSE(d.signButtons[2].Enabled());
                            ClickMiddle(d.okButton);
                        })}),
                  101u);
        const CEmployee* hired = club->GetEmployee(kJobScout);
        ASSERT_NE(hired, nullptr);
        EXPECT_EQ(hired->kind, kJobScout);
        EXPECT_EQ(hired->level, 6);
        EXPECT_EQ(hired->wage, c.wage);
        EXPECT_EQ(hired->name, std::string(name));
        EXPECT_EQ(club->humanClub->scoutList.count, 12);
        EXPECT_EQ(MarketNames(kJobScout), (std::vector<std::string>{before[0], before[2]}));
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(manager->directorsConfidence, c.directors) << c.wage;
        EXPECT_EQ(manager->supportersConfidence, c.supporters) << c.wage;
    }
}

// A left click at a point of the dialog, to the window the point search
// finds there, as the main window hands the mouse on.
void ClickAt(CPxlWindow& dialog, CPunto at)
{
    CPunto p = at;
    CPxlWindow* w = dialog.PointWindow(p);
    ASSERT_NE(w, nullptr);
    w->Pxl_OnLButtonDown(p, kMkLButton);
    w->Pxl_OnLButtonUp(p, kMkLButton);
}

// The box of a mask's shown pixels.
CRectangulo ShownPart(const char* mask)
{
    CPxlSurface m;
    EXPECT_TRUE(m.CreateAlpha(mask, 0, kNoColorKey)) << mask;
    CRectangulo box;
    for (int y = 0; y < m.Height(); ++y)
        for (int x = 0; x < m.Width(); ++x)
            if (m.GetPixel(x, y) & 0xFF)
                box |= CRectangulo(x, y, x + 1, y + 1);
    return box;
}

// STAFF's SIGN and SACK hear the mouse over their 76 x 20 plates alone: a
// point of the 95 x 34 button outside the plate finds the screen under it.
TEST_F(StaffScreens, TheScreensButtonsHearTheMouseOverTheirPlatesAlone)
{
    const CRectangulo plate = ShownPart("Graficos\\botones\\General\\bot_off_alpha.bmp");
    ASSERT_EQ(plate.right - plate.left, 76);
    ASSERT_EQ(plate.bottom - plate.top, 20);
    CStaffScreen* s = Open<CStaffScreen>(928);
    ASSERT_NE(s, nullptr);
    for (CLabelButton* button : {&s->signButton, &s->sackButton}) {
        const CRectangulo box = button->rect;
        ASSERT_EQ(box.right - box.left, 95);
        const CRectangulo shown = plate + box.TopLeft();
        const struct {
            CPunto at;
            bool hears;
        } points[] = {
            {shown.TopLeft(), true},
            {CPunto(shown.right - 1, shown.bottom - 1), true},
            {CPunto(box.left + 1, box.top + 1), false},
            {CPunto(shown.left, shown.top - 1), false},
            {CPunto(box.right - 1, shown.bottom), false},
        };
        for (const auto& [at, hears] : points) {
            CPunto p = at;
            EXPECT_EQ(s->PointWindow(p) == button, hears) << button->GetText() << " at " << at.x << "," << at.y;
        }
    }
}

// The three SIGN buttons, 22 apart in boxes 34 tall, show faces that stand
// apart and clear of their rows' names (from 2 past the row's left); a
// click anywhere on a face signs that row's candidate, into his post.
TEST_F(StaffScreens, EachSignFaceStandsApartAndSignsItsOwnRowsCandidate)
{
    const CRectangulo face = ShownPart("Graficos\\botones\\General\\bot_off_alpha.bmp");
    ASSERT_TRUE(face);
    CStaffScreen* s = Open<CStaffScreen>(928);
    ASSERT_NE(s, nullptr);
    struct Row {
        int row;
        uint32_t job;
        CPunto in;  // on the face, from its top-left or bottom-right corner
        bool fromBottom;
    };
    const Row rows[] = {{0, kJobTacticalCoach, {3, 3}, true}, {1, kJobTechnicalCoach, {3, 3}, true},
                        {2, kJobFitnessCoach, {3, 3}, false}, {1, kJobDoctor, {3, 3}, false}};
    std::vector<std::string> wanted;
    int step = 0;
    std::vector<Step> steps = {Press(s->signButton)};
    for (const Row& r : rows)
        steps.push_back(On<CSignStaffDialog>([&, r](CSignStaffDialog& d) {
            const CRectangulo sign = d.signButtons[r.row].rect;
            const CRectangulo shown = face + sign.TopLeft();
            if (r.row < 2) {
                const CRectangulo below = face + d.signButtons[r.row + 1].rect.TopLeft();
                EXPECT_LE(shown.bottom, below.top) << "face " << r.row << " runs under the next";
            }
            EXPECT_LE(shown.right, d.rows[r.row].rect.left + 2) << "face " << r.row << " covers the name";
            if (step == 0)
                shots::KeepShown(d, "928-sign-staff");
            // The job's radio button, then the face.
            const CRectangulo radio = d.jobButtons[r.job].rect;
            ClickAt(d, CPunto(radio.left + 7, radio.top + 7));
            ASSERT_EQ(d.selectedJob, r.job);
            wanted.push_back(reinterpret_cast<CEmployee*>(d.rows[r.row].Value())->name);
            ClickAt(d, r.fromBottom ? CPunto(shown.right - r.in.x, shown.bottom - r.in.y)
                                    : CPunto(shown.left + r.in.x, shown.top + r.in.y));
            ++step;
        }));
    steps.push_back(On<CSignStaffDialog>([](CSignStaffDialog& d) { ClickAt(d, d.okButton.rect.TopLeft() + CPunto(47, 17)); }));
    RunScript(*s, steps);
    ASSERT_EQ(step, 4);
    for (size_t i = 0; i < wanted.size(); ++i) {
        const CEmployee* hired = club->GetEmployee(rows[i].job);
        ASSERT_NE(hired, nullptr) << rows[i].job;
        EXPECT_EQ(std::string(hired->name), wanted[i]) << "row " << rows[i].row;
    }
    EXPECT_TRUE(boxes.empty());
}

// The dialog as its buffer holds it, but for the box of the SIGN just
// pressed, which the pointer may still light, and the top-left pixel, where a
// script run on the dialog itself keeps its 1 x 1 helper window.
std::vector<uint32_t> SignDialogPixels(CSignStaffDialog& d, const CRectangulo& pressed)
{
    std::vector<uint32_t> pixels;
    CPxlDrawContext* buffer = d.buffer ? d.buffer : d.SurfOwner() ? d.SurfOwner()->buffer : nullptr;
    if (!buffer)
        return pixels;
    const CPunto origin = buffer->Width() == d.Width() ? CPunto(0, 0) : d.AbsRect().TopLeft();
    for (int y = 0; y < d.Height(); ++y)
        for (int x = 0; x < d.Width(); ++x)
            if (!(x >= pressed.left && x < pressed.right && y >= pressed.top && y < pressed.bottom) && (x || y))
                pixels.push_back(shots::Rgb(*buffer, origin.x + x, origin.y + y));
    return pixels;
}

// The pixels that differ, and where the first is (as an index).
std::string PixelsApart(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    if (a.size() != b.size())
        return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    size_t apart = 0, first = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && apart++ == 0)
            first = i;
    if (!apart)
        return "";
    char text[96];
    std::snprintf(text, sizeof text, "%zu pixels from index %zu (%06X, not %06X)", apart, first, a[first], b[first]);
    return text;
}

// After each SIGN, whether the post was empty or its holder is sacked on the
// question, the dialog shows what a dialog opened afresh on the same job
// shows: no name over another, no wage over another, no stale row; from the
// staff screen and from the manager menu's hire button alike.
TEST_F(StaffScreens, EachSignRepaintsTheDialogAsAFreshOneShowsIt)
{
    struct Opener {
        const char* name;
        bool fromMenu;
    };
    for (const Opener& o : {Opener{"staff screen", false}, Opener{"manager menu", true}}) {
        club->humanClub->FreeStaff();
        gStaffMarket.Refresh(1);
        std::vector<uint32_t> after;
        CRectangulo pressed;
        // SIGN on the row, then the dialog's pixels once it has answered.
        const auto signRow = [&](int row, bool asked) {
            std::vector<Step> steps = {On<CSignStaffDialog>([&, row](CSignStaffDialog& d) {
                ASSERT_EQ(d.selectedJob, kJobDoctor);
                ClickMiddle(d.signButtons[row]);
            })};
            if (asked)
                steps.push_back(Answer("Yes"));
            steps.push_back(On<CSignStaffDialog>([&, row](CSignStaffDialog& d) {
                pressed = d.signButtons[row].rect;
                after = SignDialogPixels(d, pressed);
                shots::KeepShown(d, std::string("928-after-sign-") + (o.fromMenu ? "menu" : "screen"));
                ClickMiddle(d.okButton);
            }));
            return steps;
        };
        const auto likeFresh = [&](CSignStaffDialog& d) {
            const std::vector<uint32_t> fresh = SignDialogPixels(d, pressed);
            ASSERT_FALSE(fresh.empty());
            EXPECT_EQ(PixelsApart(after, fresh), "") << o.name;
        };
        // The doctor's post is empty: the second candidate comes in.
        if (o.fromMenu) {
            CManagerMenuScreen* menu = Open<CManagerMenuScreen>(911);
            ASSERT_NE(menu, nullptr);
            std::vector<Step> steps = {Press(menu->staffButtons[1])};
            for (const Step& step : signRow(1, false))
                steps.push_back(step);
            RunScript(*menu, steps);
        } else {
            CStaffScreen* s = Open<CStaffScreen>(928);
            ASSERT_NE(s, nullptr);
            Sign(*s, kJobDoctor, signRow(1, false));
        }
        ASSERT_NE(club->GetEmployee(kJobDoctor), nullptr) << o.name;
        CStaffScreen* s = Open<CStaffScreen>(928);
        ASSERT_NE(s, nullptr);
        // Afresh; then the first candidate in the filled post, after the question.
        std::vector<Step> steps = {On<CSignStaffDialog>(likeFresh)};
        for (const Step& step : signRow(0, true))
            steps.push_back(step);
        Sign(*s, kJobDoctor, steps);
        Sign(*s, kJobDoctor,
             {On<CSignStaffDialog>(likeFresh), On<CSignStaffDialog>([](CSignStaffDialog& d) { ClickMiddle(d.okButton); })});
        EXPECT_EQ(MarketNames(kJobDoctor).size(), 1u) << o.name;
    }
}

TEST_F(StaffScreens, SigningForAFilledPostAsksAndYesPaysTheHolderTheRestOfTheSeason)
{
    gWeekCounter = 26;
    CStaffScreen* s = Open<CStaffScreen>(928);
    ASSERT_NE(s, nullptr);
    const std::vector<std::string> market = MarketNames(kJobDoctor);

    // No: the holder stays, the candidate stays on the market.
    club->SetEmployee(kJobDoctor, Member(kJobDoctor, 5, 43, "Holder"));
    Sign(*s, kJobDoctor,
         {On<CSignStaffDialog>([](CSignStaffDialog& d) { ClickMiddle(d.signButtons[0]); }), Answer("No"),
          On<CSignStaffDialog>([](CSignStaffDialog& d) { ClickMiddle(d.okButton); })});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "You already have signed an employee for this job. Are you sure you want to sack him ? "
                        "If you do, you must pay him for the rest of the season as compensation.");
    EXPECT_STREQ(club->GetEmployee(kJobDoctor)->name, "Holder");
    EXPECT_EQ(MarketNames(kJobDoctor), market);

    // Yes: 43 units in week 26 cost 26 x 8,600,000 / 52 on the staff-salary line.
    CFinanceWeek& week = club->humanClub->Week();
    const float salaries = week.staffSalaries;
    const uint32_t payments = week.counters[kCountStaffSalaries];
    const double cash = club->cash;
    Sign(*s, kJobDoctor,
         {On<CSignStaffDialog>([](CSignStaffDialog& d) { ClickMiddle(d.signButtons[0]); }), Answer("Yes"),
          On<CSignStaffDialog>([](CSignStaffDialog& d) { ClickMiddle(d.okButton); })});
    EXPECT_EQ(week.staffSalaries - salaries, 4300000.0f);
    EXPECT_EQ(week.counters[kCountStaffSalaries], payments + 1);
    EXPECT_DOUBLE_EQ(cash - club->cash, 4300000.0);
    EXPECT_STREQ(club->GetEmployee(kJobDoctor)->name, market[0].c_str());
    EXPECT_EQ(MarketNames(kJobDoctor), (std::vector<std::string>{market[1], market[2]}));
}

TEST_F(StaffScreens, TheSackDialogSacksTheMarkedMembersOnlyOnOk)
{
    gWeekCounter = 0;
    CStaffScreen* s = Open<CStaffScreen>(928);
    ASSERT_NE(s, nullptr);
    club->SetEmployee(kJobDoctor, Member(kJobDoctor, 8, 20, "Doctor"));
    club->SetEmployee(kJobGroundsman, Member(kJobGroundsman, 3, 2, "Groundsman"));
    club->SetEmployee(kJobPsychologist, Member(kJobPsychologist, 3, 5, "Psychologist"));
    // A treated injury: 4 weeks of 10 left under the doctor.
    CPlayer* injured = Own(0);
    injured->injury = {};
    injured->injury.weeksTotal = 10;
    injured->injury.weeksLeft = 4;
    injured->injury.treatment = 8;
    const auto mark = [this](int k) {
        return std::vector<Step>{On<CSackStaffDialog>([k](CSackStaffDialog& d) { ClickMiddle(d.sackButtons[k]); }),
                                 Answer("Yes")};
    };
    for (const uint32_t end : {902u, 101u}) {
        std::vector<Step> steps = mark(kJobDoctor);
        for (const Step& step : mark(kJobGroundsman))
            steps.push_back(step);
        steps.push_back(On<CSackStaffDialog>([end](CSackStaffDialog& d) {
            EXPECT_FALSE(d.sackButtons[kJobDoctor].Enabled());
            EXPECT_TRUE(d.sackButtons[kJobPsychologist].Enabled());
            EXPECT_FALSE(d.sackButtons[kJobScout].Enabled()); // an empty post
            ClickMiddle(end == 101 ? d.okButton : d.cancelButton);
        }));
        const float salaries = club->humanClub->Week().staffSalaries;
        EXPECT_EQ(RunScript(*s, {Press(s->sackButton), [&](CPxlWindow& w) { steps[0](w); }, steps[1], steps[2],
                                 steps[3], steps[4]}),
                  1u);
        if (end == 902) {
            EXPECT_NE(club->GetEmployee(kJobDoctor), nullptr);
            EXPECT_NE(club->GetEmployee(kJobGroundsman), nullptr);
            EXPECT_EQ(injured->injury.weeksLeft, 4);
            EXPECT_EQ(club->humanClub->Week().staffSalaries, salaries);
        } else {
            EXPECT_EQ(club->GetEmployee(kJobDoctor), nullptr);
            EXPECT_EQ(club->GetEmployee(kJobGroundsman), nullptr);
            EXPECT_NE(club->GetEmployee(kJobPsychologist), nullptr);
            // Week 0: a full year's wage each.
            EXPECT_EQ(club->humanClub->Week().staffSalaries - salaries, 4000000.0f + 400000.0f);
            EXPECT_EQ(injured->injury.weeksLeft, 10);
            EXPECT_EQ(injured->injury.treatment, 0);
        }
    }
}

TEST_F(StaffScreens, ThePhotosFollowThePostsAfterEachDialog)
{
    club->SetEmployee(kJobGoalkeepingCoach, Member(kJobGoalkeepingCoach, 4, 9, "Keeper"));
    CStaffScreen* s = Open<CStaffScreen>(928);
    ASSERT_NE(s, nullptr);
    const auto staffPicture = [&](int photo) -> std::string {
        CPxlWndImgInfo* info = s->photos[photo].images[0].count ? &s->photos[photo].images[0].items[0] : nullptr;
        return info ? info->fileName : "";
    };
    EXPECT_EQ(staffPicture(0), "Graficos\\Empleados\\0\\foto_normal.bmp");
    for (int photo = 1; photo < kStaffDepartments; ++photo)
        EXPECT_EQ(staffPicture(photo), "") << photo;
    for (int photo = 0; photo < kStaffDepartments; ++photo)
        EXPECT_NE(s->photos[photo].Image(CStaffPhoto::kBaseRow), nullptr);
    // Its mask comes beside it.
    ASSERT_NE(s->photos[0].ImageMask(0), nullptr);
    EXPECT_TRUE(s->photos[0].ImageMask(0)->Created());

    // SIGN a chief scout: his department's photo as the dialog closes.
    RunScript(*s, {Press(s->signButton),
                   On<CSignStaffDialog>([](CSignStaffDialog& d) {
                       EXPECT_TRUE(d.jobButtons[0].Checked());
                       Click(d.jobButtons[kJobChiefScout]);
                   }),
                   On<CSignStaffDialog>([](CSignStaffDialog& d) { ClickMiddle(d.signButtons[0]); }),
                   On<CSignStaffDialog>([](CSignStaffDialog& d) { ClickMiddle(d.okButton); })});
    EXPECT_NE(club->GetEmployee(kJobChiefScout), nullptr);
    EXPECT_EQ(staffPicture(2), "Graficos\\Empleados\\9\\foto_normal.bmp");

    // SACK the keepers' coach: the coaches' photo goes back to the base one.
    RunScript(*s, {Press(s->sackButton),
                   On<CSackStaffDialog>([](CSackStaffDialog& d) {
                       shots::KeepShown(d, "928-sack-staff");
                       ClickMiddle(d.sackButtons[kJobGoalkeepingCoach]);
                   }),
                   Answer("Yes"), On<CSackStaffDialog>([](CSackStaffDialog& d) { ClickMiddle(d.okButton); })});
    EXPECT_EQ(club->GetEmployee(kJobGoalkeepingCoach), nullptr);
    EXPECT_EQ(staffPicture(0), "");
}

TEST_F(StaffScreens, TheManagerMenusHireButtonsOpenTheSignDialogOnTheirJob)
{
    struct Case {
        uint32_t category;
        uint32_t job;
    };
    // The trainers' area, the club doctor's and the scout's.
    for (const Case& c : {Case{0, kJobTacticalCoach}, Case{1, kJobDoctor}, Case{4, kJobScout}}) {
        club->humanClub->FreeStaff();
        CManagerMenuScreen* menu = Open<CManagerMenuScreen>(911);
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->staffButtons[c.category].Created()) << c.category;
        uint32_t checked = kStaffJobs;
        RunScript(*menu, {Press(menu->staffButtons[c.category]),
                          On<CSignStaffDialog>([&](CSignStaffDialog& d) {
                              for (uint32_t k = 0; k < kStaffJobs; ++k)
                                  if (d.jobButtons[k].Checked())
                                      checked = k;
                              ClickMiddle(d.signButtons[0]);
                          }),
                          On<CSignStaffDialog>([](CSignStaffDialog& d) { ClickMiddle(d.okButton); })});
        EXPECT_EQ(checked, c.job) << c.category;
        ASSERT_NE(club->GetEmployee(c.job), nullptr) << c.category;
        // The signing shows in the area at once.
        EXPECT_TRUE(menu->characters[c.category].Created()) << c.category;
    }
}

} // namespace
