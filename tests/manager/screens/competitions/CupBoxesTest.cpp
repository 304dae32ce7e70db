#include <gtest/gtest.h>

#include "CompetitionWidgetsFixture.h"
#include "manager/screens/competitions/widgets/CupBoxes.h"

namespace {

using CupBoxes = CompetitionWidgetsFixture;

const CColor kC1(1, 1, 1), kC2(2, 2, 2), kC3(3, 3, 3), kC4(4, 4, 4), kC5(5, 5, 5), kC6(6, 6, 6), kC7(7, 7, 7);

// A filled tie box emptied by a null match: no badges, empty names and
// goals, the caption and venue still set.
TEST_F(CupBoxes, ANullMatchEmptiesTheTieBox)
{
    CCupTieLabels box;
    ASSERT_TRUE(box.Create(host, CPunto(40, 200)));
    EXPECT_EQ(box.rect, CRectangulo(40, 200, 247, 321));
    CMatchRecord match = Match(ClubId(0), ClubId(1), 2, 1, true);
    box.SetMatch(&match, "2ND LEG", "GROUND", true);
    EXPECT_STREQ(box.homeName.GetText(), Club(0).name);
    EXPECT_STREQ(box.awayGoals.GetText(), "1");
    EXPECT_TRUE(box.homeBadge.Created());

    box.SetMatch(nullptr, "1ST LEG", "X", true);
    EXPECT_FALSE(box.homeBadge.Created());
    EXPECT_FALSE(box.awayBadge.Created());
    for (CPxlStaticControl* label : {&box.homeName, &box.awayName, &box.homeGoals, &box.awayGoals})
        EXPECT_STREQ(label->GetText(), "");
    EXPECT_STREQ(box.caption.GetText(), "1ST LEG");
    EXPECT_STREQ(box.venue.GetText(), "X");

    // Goals stay empty when not shown; an away side not known yet (or not
    // in the table) shows nothing.
    CTeam& away = Club(1);
    away.FreeBadges();
    CMatchRecord half = Match(ClubId(0), 0, 3, 0, true);
    CCupTieLabels fresh;
    ASSERT_TRUE(fresh.Create(host, CPunto(40, 200)));
    fresh.SetMatch(&half, "", "", false);
    EXPECT_STREQ(fresh.homeGoals.GetText(), "");
    EXPECT_FALSE(fresh.awayBadge.Created());
    CMatchRecord unknown = Match(ClubId(0), 65000, 3, 0, true);
    fresh.SetMatch(&unknown, "", "", true);
    EXPECT_STREQ(fresh.awayName.GetText(), "");
    EXPECT_STREQ(fresh.awayGoals.GetText(), "");
}

// A human club's name keeps its orange only when the colours came first;
// a badge of odd width centres on x 23 rounding toward zero.
TEST_F(CupBoxes, TheTieBoxColoursAndBadges)
{
    HumanManaged human(Club(2));
    CMatchRecord match = Match(ClubId(2), ClubId(3), 0, 0, false);
    CCupTieLabels first, after;
    ASSERT_TRUE(first.Create(host, CPunto(10, 10)));
    ASSERT_TRUE(after.Create(host, CPunto(220, 10)));
    first.SetColors(kC1, kC2, kC3, kC4, kC5, kC6, kC7);
    first.SetMatch(&match, "FINAL", "", true);
    after.SetMatch(&match, "FINAL", "", true);
    after.SetColors(kC1, kC2, kC3, kC4, kC5, kC6, kC7);
    EXPECT_EQ(first.homeName.ColorFG().Value(), CColor(255, 180, 0).Value());
    EXPECT_EQ(first.awayName.ColorFG().Value(), kC6.Value());
    EXPECT_EQ(after.homeName.ColorFG().Value(), kC6.Value());
    EXPECT_EQ(after.caption.ColorFG().Value(), kC2.Value());
    EXPECT_EQ(after.caption.ColorBG().Value(), kC1.Value());
    EXPECT_EQ(after.homeGoals.ColorFG().Value(), kC4.Value());
    EXPECT_EQ(after.venue.ColorFG().Value(), CColor(0, 0, 0).Value());

    CTeam& club = Club(3);
    club.FreeBadges();
    club.tinyBadge = new CPxlSurface;
    ASSERT_TRUE(club.tinyBadge->Create(31, 20, PxlGetDepth(), 0, kNoColorKey));
    CMatchRecord odd = Match(ClubId(3), ClubId(2), 0, 0, false);
    CCupTieLabels box;
    ASSERT_TRUE(box.Create(host, CPunto(0, 0)));
    box.SetMatch(&odd, "", "", false);
    EXPECT_EQ(box.homeBadge.rect, CRectangulo(8, 64, 39, 84));
}

// The finalist box: a club's name and nano badge; club 0 keeps them while
// the caption and text change.
TEST_F(CupBoxes, TheFinalistBoxKeepsItsClubForIdZero)
{
    CFinalistBox box;
    ASSERT_TRUE(box.Create(host, CPunto(300, 300), CColor(250, 250, 0)));
    EXPECT_EQ(box.rect, CRectangulo(300, 300, 551, 366));
    EXPECT_EQ(box.textLabel.ColorFG().Value(), CColor(250, 250, 0).Value());
    box.SetTeam("FINALIST 1", ClubId(4), "WINNER SF 1");
    EXPECT_STREQ(box.teamName.GetText(), Club(4).name);
    ASSERT_TRUE(box.badge.Created());
    EXPECT_EQ(box.badge.rect.left, 10);
    EXPECT_EQ(box.badge.MaxShadow(), 0x80);

    box.SetTeam("FINALIST 2", 0, "");
    EXPECT_STREQ(box.caption.GetText(), "FINALIST 2");
    EXPECT_STREQ(box.textLabel.GetText(), "");
    EXPECT_STREQ(box.teamName.GetText(), Club(4).name);
    EXPECT_TRUE(box.badge.Created());

    CVenueLabel venue;
    ASSERT_TRUE(venue.Create(host, CPunto(20, 30)));
    EXPECT_EQ(venue.rect, CRectangulo(20, 30, 213, 186));
}

} // namespace
