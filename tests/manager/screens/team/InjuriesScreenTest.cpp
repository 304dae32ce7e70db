// The injuries screen (933) over the sample world's club: the rows that can
// be treated, the doctor's capacity, treatment lengths, what the insurance
// pays and the body picture of each injury type.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "TeamScreenFixture.h"
#include "manager/club/Staff.h"
#include "manager/database/Format.h"
#include "manager/screens/team/InjuriesScreen.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

// Sets up injuries and a doctor directly on the sample club, opens screen 933 over them and checks
// both the rows and the players' injury records. The club's state is laid out before the screen
// opens, and a changed state gets a newly opened screen. A row is tied to its player by the
// pointer it holds as its value. Clicks that raise a box go through a script that answers it; the
// others are sent straight to the row.
class Injuries : public TeamScreens {
protected:
    CInjuriesScreen& OpenInjuries() { return Open<CInjuriesScreen>(933); }

    // No injuries in the squad but the ones the test gives.
    void Heal()
    {
        // Twenty players fit in the 22 rows, so no player is out of view. A squad already resized
        // is kept when a test heals again in a loop.
        if (savedSquad.empty())
            SquadOf(20); // every player on a row
        for (int i = 0; i < team->squad.count; ++i)
            team->squad.items[i]->injury.Clear();
    }
    // Treatment 0 means untreated; any other value is the level of the doctor who took the case.
    // The default type 4 is one of those drawn as a leg.
    void Injure(CPlayer* p, uint8_t weeks, uint8_t treatment = 0, uint8_t type = 4)
    {
        p->injury.weeksLeft = p->injury.weeksTotal = weeks;
        p->injury.type = type;
        p->injury.treatment = treatment;
    }
    void Doctor(uint32_t level)
    {
        // The post is emptied first, so level 0 leaves the club with no doctor at all.
        team->humanClub->SetEmployee(kJobDoctor, nullptr);
        if (level == 0)
            return;
        auto* e = new CEmployee;
        e->kind = kJobDoctor;
        e->Init("Doc Holliday", level);
        team->humanClub->SetEmployee(kJobDoctor, e);
    }
    static CInjuryRow* RowOf(CInjuriesScreen& s, const CPlayer* p)
    {
        // Null when the player has no row. Several callers use the result unchecked, so the squad
        // must fit on the page.
        for (int i = 0; i < s.rowCount; ++i)
            if (s.rows[i].Value() == reinterpret_cast<uintptr_t>(p))
                return &s.rows[i];
        return nullptr;
    }
    CPlayer* P(int i) { return team->squad.items[i]; }
};

TEST_F(Injuries, UpToTwentyTwoRowsAndABarBeyond)
{
    // The 23rd player adds the bar, not a row; the bar's range counts the whole squad, 23, and not
    // the one hidden.
    for (const auto& [squad, rows, bar] : {std::tuple{22, 22, false}, std::tuple{23, 22, true}}) {
        SquadOf(squad);
        CInjuriesScreen& s = OpenInjuries();
        EXPECT_EQ(s.rowCount, rows);
        EXPECT_EQ(s.scrollBar.Created(), bar);
        if (bar) {
            EXPECT_EQ(s.scrollBar.CtlId(), 1550u);
            EXPECT_EQ(s.scrollBar.Range(), 23);
        }
    }
}

// The body figure stands inside its row: head and feet keep clear of the
// row's top and foot, where the rows above and below meet it.
TEST_F(Injuries, TheBodyFigureStandsInsideItsRow)
{
    Heal();
    Injure(P(1), 3);
    CInjuriesScreen& s = OpenInjuries();
    // One healthy player and one injured, so the figure is measured both with and without a hurt
    // part.
    for (const CPlayer* p : {P(0), P(1)}) {
        CInjuryRow* row = RowOf(s, p);
        ASSERT_NE(row, nullptr);
        CPxlDrawContext ctx;
        // The context has the row's own size, so a pixel's y is directly its distance from the
        // row's top.
        ASSERT_TRUE(ctx.Create(row->Width(), row->Height(), PxlGetDepth(), 0, kNoColorKey));
        ctx.SetFont(row->Font());
        row->PaintWindow(ctx);
        // The figure's white and its hurt part's red, over the row's pinks.
        int top = row->Height(), bottom = -1;
        for (int y = 0; y < row->Height(); ++y)
            for (int x = 191; x < 211; ++x) {
                const uint32_t c = ctx.GetPixel(x, y);
                const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
                // The channels must be nearly equal, which keeps pink out: 255, 200, 200 is
                // neither white (55 apart) nor red (green is not below 90).
                const bool white = r >= 0xE0 && std::abs(r - g) < 8 && std::abs(g - b) < 8;
                const bool red = r > 200 && g < 90 && b < 90;
                if (white || red) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        ASSERT_GE(bottom, 0) << "no figure";
        EXPECT_GE(top, 2);
        EXPECT_LE(bottom, row->Height() - 3);
    }
}

TEST_F(Injuries, OnlyTheUntreatedInjuredCanBeClicked)
{
    Heal();
    Injure(P(3), 4);
    Injure(P(5), 6, 3);
    CInjuriesScreen& s = OpenInjuries();
    EXPECT_STREQ(s.helpPage, "ayuda\\lesionados.htm");
    for (int i = 0; i < team->squad.count; ++i)
        EXPECT_EQ(RowOf(s, P(i))->Enabled(), i == 3) << i;
    // A treatment begun before the screen opened is counted too: player 5's.
    EXPECT_EQ(s.treatedCount, 1u);
}

TEST_F(Injuries, TreatmentFollowsTheDoctorsLevel)
{
    struct Case {
        uint32_t level;
        uint8_t weeks, after;
    };
    // Level 10 halves ten weeks, level 1 takes one off, and a single week stays at one instead of
    // falling to zero.
    for (const Case& c : {Case{10, 10, 5}, Case{1, 10, 9}, Case{10, 1, 1}, Case{5, 4, 3}}) {
        Heal();
        Doctor(c.level);
        Injure(P(2), c.weeks);
        CInjuriesScreen& s = OpenInjuries();
        Click(*RowOf(s, P(2)));
        EXPECT_EQ(P(2)->injury.weeksLeft, c.after) << c.level << " " << int(c.weeks);
        EXPECT_EQ(P(2)->injury.treatment, c.level);
        // The treated row closes at once, so a second click cannot shorten the same injury again.
        EXPECT_FALSE(RowOf(s, P(2))->Enabled());
        EXPECT_EQ(s.treatedCount, 1u);
    }
}

TEST_F(Injuries, ADoctorTreatsNoMoreThanHisCapacity)
{
    Heal();
    Doctor(2); // one at a time
    // This treatment under way fills the doctor's one place before the screen opens.
    Injure(P(1), 8, 2);
    Injure(P(4), 10);
    CInjuriesScreen& s = OpenInjuries();
    EXPECT_EQ(s.physio.doctor, team->GetEmployee(kJobDoctor));
    // The refusal leaves the screen open, so the last step has to end it.
    RunScript(s, {Press(*RowOf(s, P(4))), Answer(), [](CPxlWindow& w) { w.EndModal(1); }});
    EXPECT_EQ(boxes, (std::vector<std::string>{"Medical services cannot treat any more players."}));
    EXPECT_EQ(P(4)->injury.weeksLeft, 10);
    EXPECT_EQ(P(4)->injury.treatment, 0);
    EXPECT_TRUE(RowOf(s, P(4))->Enabled());

    // A level-4 doctor treats two: the second fits, a third would not.
    Doctor(4);
    Injure(P(6), 2);
    CInjuriesScreen& again = OpenInjuries();
    // Player 1 is still under treatment, so player 4 takes the second and last place.
    Click(*RowOf(again, P(4)));
    EXPECT_EQ(P(4)->injury.treatment, 4);
    boxes.clear();
    RunScript(again, {Press(*RowOf(again, P(6))), Answer(), [](CPxlWindow& w) { w.EndModal(1); }});
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(P(6)->injury.treatment, 0);

    // Without a doctor a click does nothing.
    Doctor(0);
    CInjuriesScreen& none = OpenInjuries();
    EXPECT_EQ(none.physio.doctor, nullptr);
    Click(*RowOf(none, P(6)));
    EXPECT_EQ(P(6)->injury.treatment, 0);
    EXPECT_TRUE(RowOf(none, P(6))->Enabled());
}

TEST_F(Injuries, TheInsurancePaysItsShareOfTheCost)
{
    CInjury injury = {};
    injury.weeksLeft = injury.weeksTotal = 3;
    EXPECT_EQ(injury.GetCost(), 900000u);
    char expected[64], text[64];
    for (const auto& [group, pay] : {std::pair{0, 900000u}, std::pair{1, 900000u}, std::pair{2, 450000u}}) {
        EXPECT_EQ(InjuryAmountToPay(injury, static_cast<uint8_t>(group)), pay) << group;
        FormatMoneyInt(expected, pay);
        EXPECT_STREQ(FormatInjuryPayment(text, sizeof text, injury, static_cast<uint8_t>(group)), expected);
    }
    // Group 3 pays nothing and gets a word in place of a formatted zero.
    EXPECT_EQ(InjuryAmountToPay(injury, 3), 0u);
    EXPECT_STREQ(FormatInjuryPayment(text, sizeof text, injury, 3), "Costless");

    // Type 0 and the other types not named here fall to the leg.
    for (uint8_t type = 0; type < 18; ++type) {
        const InjuryBody want = (type == 1 || type == 3 || type == 9 || type == 13) ? InjuryBody::Head
                                : type == 2                                         ? InjuryBody::Trunk
                                                                                    : InjuryBody::Leg;
        EXPECT_EQ(InjuryBodyOf(type), want) << int(type);
    }
}

TEST_F(Injuries, TheTrainerTabOpensItFromTheManagerMenu)
{
    EXPECT_TRUE(FromTheMenu<CInjuriesScreen>(0, [](CInjuriesScreen& s) { EXPECT_GT(s.rowCount, 0); }));
}

} // namespace
