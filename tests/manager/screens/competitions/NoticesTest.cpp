// The program's competition screens post the notices of the knock-out rounds
// to the human club's inbox: a template of the competition's own or the
// general one with the competition's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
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

namespace {

// Each notice as a round driver posts it while its competition's day runs:
// the template, and the competition's name only with the general ones.
TEST_F(Notices, EachNoticeNamesItsTemplateWhileItsCompetitionIsDriven)
{
    // The national leagues in full: the Copa del Rey plays.
    StartCareer(1999, 301, [] { optFullLeagues = 1; });
    CTeam* club = gTeamTable.FindById(301);
    ASSERT_TRUE(club && club->humanClub);
    std::vector<FiledMessage> filed;
    onMessage = [&](const FiledMessage& m) { filed.push_back(m); };
    enum Kind { Out, Through, Final };
    struct Case {
        uint32_t competition;
        Kind kind;
        uint32_t id;
        const char* text;
    };
    const Case cases[] = {
        {5002, Final, 1194, ""},   {3000, Final, 1083, "Copa del Rey"}, {5001, Out, 1081, "Inter Club Cup"},
        {5001, Through, 1520, ""}, {5001, Final, 1520, ""},             {5000, Out, 1185, ""},
        {3001, Through, 1189, ""},
    };
    const auto post = [](Kind kind, uint16_t team) {
        kind == Out ? PostEliminatedNotice(team) : kind == Through ? PostQualifiedNotice(team) : PostFinalistNotice(team);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.competition);
        CCompetition* competition = gRegistry->Find(c.competition);
        ASSERT_NE(competition, nullptr);
        gCurrentCompetition = competition;
        *gCurrentCompetitionId = c.competition;
        // The same notice already in the inbox would not be filed twice.
        club->humanClub->inboxes.RemoveKind(c.id);
        filed.clear();
        post(c.kind, 301);
        ASSERT_EQ(filed.size(), 1u);
        EXPECT_EQ(filed[0].id, c.id);
        EXPECT_EQ(filed[0].text1, c.text);
        // A computer club's inbox stays as it was.
        filed.clear();
        post(c.kind, 302);
        EXPECT_TRUE(filed.empty());
    }
    // Outside a competition's day nothing is posted.
    gCurrentCompetition = nullptr;
    *gCurrentCompetitionId = kNoCompetition;
    club->humanClub->inboxes.RemoveKind(1189);
    post(Through, 301);
    EXPECT_TRUE(filed.empty());
}

} // namespace
