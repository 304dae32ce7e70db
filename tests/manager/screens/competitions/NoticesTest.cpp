// The program's competition screens post the notices of the knock-out rounds
// to the human club's inbox: a template of the competition's own or the
// general one with the competition's name.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "support/SeasonRun.h"
#include "tools/world/Templates.h"

namespace {

// The sample world's template file has no notices: the test's world adds them.
constexpr world::TemplateText kNoticeTexts[] = {
    {1081, 3, 0, 1, "The club is out of the {S1}."},        {1082, 3, 0, 1, "The club is through in the {S1}."},
    {1083, 3, 0, 1, "The club is in the final of the {S1}."}, {1181, 3, 0, 1, "Out of the English Cup."},
    {1183, 3, 0, 1, "Out of the Valdoria Trophy."},          {1185, 3, 0, 1, "Out of the Valdoria Cup."},
    {1189, 3, 0, 1, "Through in the English Cup."},          {1190, 3, 0, 1, "Through in the Valdoria Trophy."},
    {1193, 3, 0, 1, "In the English Cup final."},            {1194, 3, 0, 1, "In the Valdoria Trophy final."},
    {1196, 3, 0, 1, "In the Valdoria Cup final."},           {1520, 3, 0, 1, "Through in the Inter Club Cup."},
};

class Notices : public SeasonRun {
protected:
    static void SetUpTestSuite()
    {
        WorldSuite::SetUpTestSuite();
        ASSERT_TRUE(world::WriteMessageTemplates(kNoticeTexts, std::size(kNoticeTexts)));
        ASSERT_TRUE(gMessageTemplates.Load());
    }
};

struct Expected {
    uint32_t competition; // 0: any other
    uint32_t eliminated, qualified, finalist;
};
constexpr Expected kExpected[] = {
    {5002, 1183, 1190, 1194}, {5001, 1081, 1520, 1520}, {5000, 1185, 1192, 1196},
    {3001, 1181, 1189, 1193}, {0, 1081, 1082, 1083},
};

TEST_F(Notices, EveryNoticeOfTheClubReachesItsInboxWithTheCompetitionsTemplate)
{
    StartCareer(1999, 301);
    std::vector<FiledMessage> notices;
    onMessage = [&](const FiledMessage& m) {
        for (const world::TemplateText& t : kNoticeTexts)
            if (m.id == t.id || m.id == 1192)
                notices.push_back(m);
    };
    RunFirstSeason();

    std::vector<world::PostedNotice> own;
    for (const world::PostedNotice& n : screens.notices)
        if (n.team == 301)
            own.push_back(n);
    ASSERT_FALSE(own.empty());
    ASSERT_EQ(notices.size(), own.size());
    bool general = false, special = false, out = false;
    for (size_t i = 0; i < own.size(); ++i) {
        const world::PostedNotice& n = own[i];
        const Expected* e = std::begin(kExpected);
        while (e->competition && e->competition != n.competition)
            ++e;
        const uint32_t id = !n.qualified ? e->eliminated : n.finalist ? e->finalist : e->qualified;
        EXPECT_EQ(notices[i].date, n.date);
        EXPECT_EQ(notices[i].teamId, 301u);
        EXPECT_EQ(notices[i].id, id) << n.competition;
        const bool named = id >= 1081 && id <= 1083;
        const CCompetition* competition = gRegistry->Find(n.competition);
        ASSERT_NE(competition, nullptr);
        EXPECT_EQ(notices[i].text1, named ? competition->GetNameText() : "") << n.competition;
        EXPECT_EQ(notices[i].param3, 0u);
        general |= named;
        special |= !named;
        out |= !n.qualified;
    }
    EXPECT_TRUE(special);
    EXPECT_TRUE(general);
    EXPECT_TRUE(out);
}

} // namespace
