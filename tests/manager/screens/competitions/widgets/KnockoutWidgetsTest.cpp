// The knock-out widgets: the tie box's three forms, the tie list's
// geometry, masking and scrolling, the bracket's cells, the match box and
// the winner box, each on a framed results screen over the sample world.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "manager/database/Stadium.h"
#include "manager/screens/competitions/widgets/KnockoutFixture.h"
#include "manager/screens/competitions/widgets/Bracket.h"
#include "manager/screens/competitions/widgets/CupBoxes.h"
#include "manager/screens/competitions/widgets/TieList.h"
#include "support/InkContrast.h"
#include "support/ScreenShot.h"

namespace {

using KnockoutWidgets = KnockoutFixture;

const CColor kLoser(38, 32, 90), kStart(23, 10, 75);

std::vector<std::string> Words(const std::vector<CPaintedText>& texts)
{
    std::vector<std::string> out;
    for (const CPaintedText& t : texts)
        out.push_back(t.text);
    return out;
}

const CPaintedText* Find(const std::vector<CPaintedText>& texts, const char* text)
{
    for (const CPaintedText& t : texts)
        if (std::string(t.text) == text)
            return &t;
    return nullptr;
}

// The figures a tie box writes in a column's x range, left to right as listed.
std::vector<std::string> Column(const std::vector<CPaintedText>& texts, int left, int right)
{
    std::vector<std::string> out;
    for (const CPaintedText& t : texts)
        if (t.box.top == 55 && t.box.left >= left && t.box.right <= right && std::string(t.text) != "-")
            out.push_back(t.text);
    return out;
}

int Dashes(const std::vector<CPaintedText>& texts)
{
    int n = 0;
    for (const CPaintedText& t : texts)
        n += std::string(t.text) == "-";
    return n;
}

// A second leg that carries the first leg's goals, as the cups write it.
CMatchRecord SecondLeg(CMatchRecord leg, const CMatchRecord& first)
{
    leg.decidingMatch = true;
    leg.firstLegHome = first.awayGoals;
    leg.firstLegAway = first.homeGoals;
    return leg;
}

// The three forms, as the tie box writes them.
TEST_F(KnockoutWidgets, TheTieBoxReadsEachForm)
{
    const uint16_t a = ClubId(0), b = ClubId(1);
    const CMatchRecord none;

    // One match, 3-2 after extra time that ended 1-1.
    CMatchRecord single = Match(a, b, 3, 2, true);
    single.extraTimePlayed = true;
    single.extraTimeHome = 1;
    single.extraTimeAway = 1;
    CCupTieResultsView box;
    ASSERT_TRUE(box.Create(host, CPunto(24, 159), &single, &none, true, true, false, true));
    EXPECT_EQ(box.rect, CRectangulo(24, 159, 482, 231));
    std::vector<CPaintedText> t = box.Texts();
    EXPECT_EQ(Column(t, 79, 140), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(Column(t, 204, 234), (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(Column(t, 303, 365), (std::vector<std::string>{"3", "2"}));
    EXPECT_TRUE(Find(t, "RES.") && Find(t, "REPLAY") && Find(t, "TOTAL"));
    EXPECT_EQ(Find(t, Club(0).name)->colour, kBlack);
    EXPECT_EQ(Find(t, Club(1).name)->colour, kStart);

    // Without extra time: the score and lone dashes.
    single.extraTimePlayed = false;
    single.extraTimeHome = single.extraTimeAway = 0;
    CCupTieResultsView plain;
    ASSERT_TRUE(plain.Create(host, CPunto(24, 245), &single, &none, true, true, false, true));
    t = plain.Texts();
    EXPECT_EQ(Column(t, 79, 140), (std::vector<std::string>{"3", "2"}));
    EXPECT_TRUE(Column(t, 204, 234).empty());
    EXPECT_TRUE(Column(t, 303, 365).empty());
    EXPECT_EQ(Dashes(t), 3);

    // Two legs, A 2-1 B and B 1-0 A: level at 2, B through on away goals.
    const CMatchRecord first = Match(a, b, 2, 1, true);
    const CMatchRecord second = SecondLeg(Match(b, a, 1, 0, true), first);
    CCupTieResultsView legs;
    ASSERT_TRUE(legs.Create(host, CPunto(24, 332), &first, &second, true, true, false, false));
    t = legs.Texts();
    EXPECT_TRUE(Find(t, "1ST LEG") && Find(t, "2ND LEG"));
    EXPECT_EQ(Column(t, 303, 365), (std::vector<std::string>{"2", "2"}));
    EXPECT_EQ(Find(t, Club(1).name)->colour, kBlack);
    EXPECT_EQ(Find(t, Club(0).name)->colour, kLoser);

    // The second leg not shown: column 1 alone, nobody through.
    CCupTieResultsView half;
    ASSERT_TRUE(half.Create(host, CPunto(24, 420), &first, &second, true, false, false, false));
    t = half.Texts();
    EXPECT_EQ(Column(t, 79, 140), (std::vector<std::string>{"2", "1"}));
    EXPECT_TRUE(Column(t, 204, 234).empty());
    EXPECT_TRUE(Column(t, 303, 365).empty());
    EXPECT_EQ(Dashes(t), 1);
    EXPECT_EQ(Find(t, Club(0).name)->colour, kStart);
    EXPECT_EQ(Find(t, Club(1).name)->colour, kStart);
    EXPECT_NE(PaintChecksum(half), PaintChecksum(legs));
}

// A replay form's record that answers 3 (an unfinished goal-limit match)
// names nobody; a side without a club, or one the table lacks, shows none.
TEST_F(KnockoutWidgets, ARecordWithoutAWinnerOrAClubNamesNobody)
{
    CMatchRecord limit = Match(ClubId(0), ClubId(1), 2, 2, true);
    limit.decidingMatch = true;
    limit.goalLimitFlag = true;
    limit.goalLimit = 5;
    limit.firstLegHome = 1;
    limit.firstLegAway = 1;
    ASSERT_EQ(limit.GetWinner(), 3);
    EXPECT_EQ(TieBoxState(limit, CMatchRecord(), ETieForm::Replay).winner, 0);
    EXPECT_EQ(TieBoxState(limit, CMatchRecord(), ETieForm::Single).winner, 0);
    const CMatchRecord drawn = Match(ClubId(0), ClubId(1), 1, 1, true);
    EXPECT_EQ(TieBoxState(drawn, CMatchRecord(), ETieForm::Single).winner, 0);

    const CMatchRecord lone = Match(ClubId(0), 65000, 1, 0, true);
    CCupTieResultsView box;
    ASSERT_TRUE(box.Create(host, CPunto(24, 159), &lone, nullptr, true, true, true, false));
    const std::vector<std::string> words = Words(box.Texts());
    EXPECT_EQ(std::count(words.begin(), words.end(), std::string(Club(0).name)), 1);
    EXPECT_EQ(words.size(), 3u + 1 + 2 + 2 + 2); // captions, one name, dashes and figures of two columns
    PaintChecksum(box);
}

std::vector<CMatchRecord*> Pointers(std::vector<CMatchRecord>& records)
{
    std::vector<CMatchRecord*> out;
    for (CMatchRecord& r : records)
        out.push_back(&r);
    return out;
}

// Fewer ties than rows: one row each, the list as high as they need; more:
// a scroll bar in a list 16 pixels wider.
TEST_F(KnockoutWidgets, TheTieListIsSizedByItsTies)
{
    const CRectangulo place(6, 169, 478, 426);
    CTieList few;
    ASSERT_TRUE(few.Create(host, place, 0, 16, 8, false, false));
    EXPECT_EQ(few.visibleRows, 8);
    EXPECT_EQ(few.rect, CRectangulo(6, 169, 478, 291));
    EXPECT_FALSE(few.scrollBar.Created());
    EXPECT_EQ(few.rows[0].connector, 0);
    EXPECT_EQ(few.rows[7].connector, 1);
    EXPECT_EQ(few.rows[3].connector, 2);

    CTieList many;
    ASSERT_TRUE(many.Create(host, place, 0, 16, 32, false, false));
    EXPECT_EQ(many.rect, CRectangulo(6, 169, 494, 426));
    ASSERT_TRUE(many.scrollBar.Created());
    EXPECT_EQ(many.scrollBar.rect, CRectangulo(460, 2, 472, 255));
    EXPECT_EQ(many.scrollBar.range, 32);
    EXPECT_EQ(many.scrollBar.page, 16);
    EXPECT_EQ(many.scrollBar.step, 1);
    EXPECT_EQ(many.scrollBar.pageStep, 15);
    EXPECT_TRUE(many.rows[0].scrolls);

    CTieList one;
    ASSERT_TRUE(one.Create(host, place, 0, 16, 1, false, false));
    EXPECT_EQ(one.rows[0].connector, 0);

    CTieList none;
    EXPECT_FALSE(none.Create(host, place, 0, 16, 0, false, false));
    EXPECT_TRUE(none.Created());
}

// A leg's figures show once every tie with both clubs has played it.
TEST_F(KnockoutWidgets, OneUnplayedLegHidesItsFiguresInEveryRow)
{
    std::vector<CMatchRecord> first = Ties(8, true), second = Ties(8, false);
    std::vector<CMatchRecord*> a = Pointers(first), b = Pointers(second);
    first[5].played = false;
    CTieList list;
    ASSERT_TRUE(list.Create(host, CRectangulo(6, 169, 478, 426), ClubId(0), 16, 8, false, false));
    list.SetTies(a.data(), b.data());
    for (int r = 0; r < 8; ++r)
        EXPECT_FALSE(list.rows[r].firstRecord.played) << r;

    // A tie whose clubs are not both known does not hold the others back.
    first[5].awayTeam = 0;
    list.SetTies(a.data(), b.data());
    EXPECT_TRUE(list.rows[0].firstRecord.played);
    EXPECT_NE(Find(list.rows[0].Texts(), "0"), nullptr);
    // The highlighted club's row wears the highlight.
    EXPECT_EQ(list.rows[0].colours[2], CColor(255, 223, 0));
    EXPECT_EQ(list.rows[1].colours[2], CColor(0, 0, 0));
}

// The player's club's amber name stands on its dark plate with 2 px or more
// of the plate beyond its ink on either side, set right at home, left away.
TEST_F(KnockoutWidgets, TheTieListPlatesThePlayersClubsNameWithAMargin)
{
    std::vector<CMatchRecord> first = Ties(8, true), second = Ties(8, true);
    std::vector<CMatchRecord*> a = Pointers(first), b = Pointers(second);
    HumanManaged away(Club(1)), home(Club(2));
    CTieList list;
    ASSERT_TRUE(list.Create(host, CRectangulo(6, 169, 478, 426), 0, 16, 8, false, false));
    list.SetTies(a.data(), b.data());
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        CTieListRow& row = list.rows[r];
        CPxlDrawContext ctx;
        ASSERT_TRUE(ctx.Create(row.Width(), row.Height(), PxlGetDepth(), 0, kNoColorKey));
        row.PaintWindow(ctx);
        int plateLeft = row.Width(), plateRight = -1, inkLeft = row.Width(), inkRight = -1;
        for (int y = 0; y < row.Height(); ++y)
            for (int x = 0; x < row.Width(); ++x) {
                const uint32_t c = shots::Rgb(ctx, x, y);
                const int red = static_cast<int>(c >> 16), green = static_cast<int>((c >> 8) & 0xFF),
                          blue = static_cast<int>(c & 0xFF);
                if (std::abs(red - 26) < 8 && std::abs(green - 58) < 8 && std::abs(blue - 122) < 8) {
                    plateLeft = std::min(plateLeft, x);
                    plateRight = std::max(plateRight, x);
                } else if (red > 200 && green > 140 && blue < 60) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
            }
        ASSERT_GE(plateRight, 0) << "no plate";
        ASSERT_GE(inkRight, 0) << "no amber name";
        EXPECT_GE(inkLeft - plateLeft, 2);
        EXPECT_GE(plateRight - inkRight, 2);
        EXPECT_LE(inkLeft - plateLeft + plateRight - inkRight, 12);
        const std::array<CRectangulo, 2> boxes = row.NameBoxes();
        EXPECT_LT(r == 0 ? boxes[1].left - inkLeft : inkRight - boxes[0].right, 3);
    }
}

// The player's club's tie marks its winner, name and figures, in yellow on
// a row as bright as the yellow: each yellow text stands on a dark plate of
// its own, while the loser's dark blue beside it keeps the light row. The
// player's club at home loses (row 0) or wins (row 2).
TEST_F(KnockoutWidgets, TheTieListPlatesThePlayersTiesYellowAndNoOtherText)
{
    const CColor kYellow(255, 223, 0), kRowText(38, 64, 144);
    std::vector<CMatchRecord> first = Ties(8, true), second = Ties(8, true);
    std::vector<CMatchRecord*> a = Pointers(first), b = Pointers(second);
    for (const int r : {0, 2}) {
        SCOPED_TRACE(r);
        HumanManaged human(Club(static_cast<uint32_t>(2 * r)));
        CTieList list;
        ASSERT_TRUE(list.Create(host, CRectangulo(6, 169, 478, 426), ClubId(static_cast<uint32_t>(2 * r)), 16, 8,
                                false, false));
        list.SetTies(a.data(), b.data());
        // Shown on its screen, over the row's own ground.
        contrast::InkWatch watch;
        RunWith(*host, [this] { host->EndModal(1); });
        int yellow = 0, blue = 0;
        for (const contrast::LaidInk& ink : watch.Laid()) {
            SCOPED_TRACE(ink.text);
            const bool isYellow = ink.colour == (kYellow.Value() & 0xFFFFFF);
            yellow += isYellow;
            blue += ink.colour == (kRowText.Value() & 0xFFFFFF);
            EXPECT_GE(ink.ratio, isYellow ? 4.5 : 3.0);
        }
        EXPECT_GE(yellow, 2);
        EXPECT_GE(blue, 2);
    }
}

// Scrolled to the end the rows show the last ties; a position past it reads
// no further than the last tie.
TEST_F(KnockoutWidgets, TheTieListScrollsWithinItsTies)
{
    std::vector<CMatchRecord> first = Ties(32, true), second = Ties(32, true);
    std::vector<CMatchRecord*> a = Pointers(first), b = Pointers(second);
    for (int i = 0; i < 32; ++i)
        first[i].venue = static_cast<uint16_t>(1000 + i);
    CTieList list;
    ASSERT_TRUE(list.Create(host, CRectangulo(6, 169, 478, 426), 0, 16, 32, false, false));
    list.SetTies(a.data(), b.data());
    EXPECT_EQ(list.rows[0].firstRecord.venue, 1000);
    list.scrollBar.SetPos(16);
    list.OnScroll(list.scrollBar);
    EXPECT_EQ(list.rows[0].firstRecord.venue, 1016);
    EXPECT_EQ(list.rows[15].firstRecord.venue, 1031);
    list.ShowFrom(40);
    EXPECT_EQ(list.shownFrom, 16);
    EXPECT_EQ(list.rows[15].firstRecord.venue, 1031);
    list.ShowFrom(-3);
    EXPECT_EQ(list.rows[0].firstRecord.venue, 1000);
    PaintChecksum(list.rows[0]);
}

// The cells' places; one unplayed first leg hides every first-leg figure.
TEST_F(KnockoutWidgets, TheBracketsCellsAndTheirFirstLegs)
{
    CBracket bracket;
    ASSERT_TRUE(bracket.Create(host, CPunto(6, 157), 0, false, false));
    EXPECT_EQ(bracket.rect, CRectangulo(6, 157, 494, 414));
    const int tops[8] = {4, 34, 68, 97, 127, 158, 189, 221};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bracket.cells[i].rect, CRectangulo(8, tops[i], 478, tops[i] + 24)) << i;

    std::vector<CMatchRecord> first = Ties(8, true), second = Ties(8, false);
    first[3].played = false;
    std::vector<CMatchRecord*> a = Pointers(first), b = Pointers(second);
    bracket.SetTies(a.data(), b.data());
    for (const CBracketCell& cell : bracket.cells) {
        EXPECT_FALSE(cell.firstRecord.played);
        EXPECT_EQ(Dashes(cell.Texts()), 0);
    }
    first[3].played = true;
    bracket.SetTies(a.data(), b.data());
    EXPECT_EQ(Dashes(bracket.cells[0].Texts()), 1);
    EXPECT_NE(PaintChecksum(bracket.cells[0]), 0u);

    CSixTieBracket six;
    ASSERT_TRUE(six.Create(host, CPunto(6, 157), 0, false, false));
    EXPECT_EQ(six.rect, CRectangulo(6, 157, 494, 382));
    EXPECT_TRUE(six.sixCells[5].Created());
    EXPECT_FALSE(six.cells[0].Created());
}

// The winner box's caption, name and badge; winner 0 leaves them empty.
TEST_F(KnockoutWidgets, TheWinnerBox)
{
    CWinnerBox won;
    ASSERT_TRUE(won.Create(host, CPunto(22, 424), ClubId(4), CColor(200, 220, 240), true));
    EXPECT_EQ(won.rect, CRectangulo(22, 424, 335, 574));
    EXPECT_STREQ(won.caption.GetText(), "WINNER (on penalties)");
    EXPECT_STREQ(won.teamName.GetText(), Club(4).name);
    EXPECT_TRUE(won.badge.Created());

    CWinnerBox open;
    ASSERT_TRUE(open.Create(host, CPunto(22, 424), 0, CColor(200, 220, 240), false));
    EXPECT_STREQ(open.caption.GetText(), "WINNER");
    EXPECT_STREQ(open.teamName.GetText(), "");
    EXPECT_FALSE(open.badge.Created());
}

// The match box: the ground of venue 0 is "X"; an unplayed match shows the
// names without goals; a played one its goals, read at each paint.
TEST_F(KnockoutWidgets, TheMatchBox)
{
    CMatchRecord final = Match(ClubId(5), ClubId(6), 2, 0, false);
    CVenueLabel box;
    ASSERT_TRUE(box.Create(host, CPunto(279, 156)));
    box.SetMatch(&final, gStadiumTable.GetName(final.venue), final.played);
    EXPECT_EQ(Words(box.Texts()), (std::vector<std::string>{"GROUND", "X", Club(5).name, Club(6).name}));
    EXPECT_TRUE(box.homeShadow.Created());
    const uint32_t unplayed = PaintChecksum(box);

    box.SetMatch(&final, gStadiumTable.GetName(final.venue), true);
    final.homeGoals = 3;
    EXPECT_EQ(Words(box.Texts()), (std::vector<std::string>{"GROUND", "X", Club(5).name, "3", Club(6).name, "0"}));
    EXPECT_NE(PaintChecksum(box), unplayed);

    // A side without a club: nothing of it, no badge.
    CMatchRecord lone = Match(ClubId(5), 0, 0, 0, false);
    box.SetMatch(&lone, nullptr, false);
    EXPECT_EQ(Words(box.Texts()), (std::vector<std::string>{Club(5).name}));
    EXPECT_EQ(box.awayBadge, nullptr);
}

} // namespace
