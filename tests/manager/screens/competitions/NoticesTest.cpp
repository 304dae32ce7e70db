// The program's competition screens post the notices of the knock-out rounds
// to the human club's inbox: a template of the competition's own or the
// general one with the competition's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "support/SeasonRun.h"

namespace {

// The notices' templates, as the sample world writes them.
constexpr uint32_t kNoticeIds[] = {1081, 1082, 1083, 1181, 1183, 1185, 1189, 1190, 1192, 1193, 1194, 1196, 1520};

class Notices : public SeasonRun {};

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
        for (uint32_t id : kNoticeIds)
            if (m.id == id)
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
