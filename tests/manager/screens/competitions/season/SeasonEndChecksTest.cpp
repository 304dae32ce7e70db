// The three checks by which the awards competition knows a stage of the
// season's end has come, over a registry of the career's competition ids.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "manager/app/frame/CompetitionScreen.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/screens/competitions/season/SeasonEndChecks.h"

namespace {

class Legend : public CTableLegendWindow {
public:
    CPunto GetSize() const override { return CPunto(10, 10); }
};

// A competition whose end, legend and decided places the test sets.
class Checked : public CTestCompetition {
public:
    Checked(uint32_t id, CCompetitionTypeRecord kind) : CTestCompetition(id) { type = kind; }
    bool IsAfterEnd(const CGameDate*) override { return ended; }
    bool HasLegend(uint32_t) const override { return legend; }
    // A null result stands for a group whose places are still open. With undecidedFrom at 1, group
    // 0 gets a window and group 1 gets null; at the default 99 the groups used here all get one.
    CTableLegendWindow* CreateLegendScreen(uint32_t group) override
    {
        return group < undecidedFrom ? new Legend : nullptr;
    }

    // The defaults describe a competition that holds nothing back: over, without a legend, its
    // groups decided. A case changes just the fields it is about.
    bool ended = true;
    bool legend = false;
    uint32_t undecidedFrom = 99; // groups from this one cannot name their places
};

constexpr CCompetitionTypeRecord kCupType = {8, 16, 30, 0, 1, 0};
constexpr CCompetitionTypeRecord kLeagueType = {8, 16, 30, 1, 0, 1};
constexpr CCompetitionTypeRecord kPrizesType = {0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0};

// Every cup of the full list, and the ones outside it.
constexpr uint32_t kCups[] = {3005, 4004, 3003, 4002, 3000, 4000, 3001, 3002,
                              4001, 3004, 5002, 6001, 5000, 5003, 4003, 5001};
constexpr uint32_t kTopLeagues[] = {1000, 1003, 1007, 1010, 1012};

// Puts a registry of its own and a chosen date into the globals the checks read, and gives the
// former values back afterwards. The tests change competitions through At, then call the checks,
// which take no arguments.
class SeasonEndChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = gRegistry;
        gRegistry = &registry;
        savedDate = gCurrentDate;
        for (uint32_t id : kCups)
            Add(id, kCupType);
        for (uint32_t id : kTopLeagues)
            Add(id, kLeagueType);
        Add(7000, kPrizesType);
        Add(8000, kPrizesType);
        // A Monday.
        gCurrentDate = CGameDate(1, 5, 2000);
        // Weekday 0 is Monday, so the loop steps forward at most six days. The cup check can be
        // true on a Monday alone, so the tests need this starting point.
        while (gCurrentDate.GetWeekday() != 0)
            gCurrentDate.NextDay();
    }
    void TearDown() override
    {
        // The global must stop pointing at the fixture's registry here, because that member is
        // destroyed with the fixture right after.
        gRegistry = saved;
        gCurrentDate = savedDate;
        ResetGameConfig();
    }
    Checked* Add(uint32_t id, CCompetitionTypeRecord kind)
    {
        auto* c = new Checked(id, kind);
        registry.Adopt(c);
        return c;
    }
    // The cast holds because SetUp fills this registry through Add, which creates Checked objects.
    // The id must be one that SetUp added, as the result of Find is used without a check.
    Checked& At(uint32_t id) { return *static_cast<Checked*>(registry.Find(id)); }

    CCompetitionRegistry registry;
    CCompetitionRegistry* saved = nullptr;
    CGameDate savedDate;
};

TEST_F(SeasonEndChecks, TheCupsWaitForAMondayAndTheirOwnListTheTopLeaguesForTheFullLeagues)
{
    struct Case {
        const char* what;
        uint8_t fullLeagues;
        int daysAfterMonday;
        // Ids of the competitions still being played; the rest count as over.
        std::vector<uint32_t> running;
        bool cups, topLeagues;
    };
    const Case cases[] = {
        {"every cup over on a Monday", 1, 0, {}, true, true},
        {"every cup over on a Tuesday", 1, 1, {}, false, true},
        {"every cup over on a Sunday", 1, 6, {}, false, true},
        {"the Copa del Rey still on", 1, 0, {3000}, false, true},
        {"simplified: the Spanish, Italian, French and German cups on", 0, 0, {3005, 4004, 3003, 4002, 3000, 4000, 3004},
         true, true},
        {"simplified: the English Cup on", 0, 0, {3001}, false, true},
        {"simplified: the Valdoria Super Trophy on", 0, 0, {5003}, false, true},
        {"the French supercup and the Inter Club Cup are not waited for", 1, 0, {4003, 5001}, true, true},
        {"a first division on", 1, 0, {1007}, true, false},
        {"simplified: the first divisions are never waited for", 0, 0, {1000, 1003}, true, true},
    };
    const CGameDate monday = gCurrentDate;
    for (const Case& c : cases) {
        optFullLeagues = c.fullLeagues;
        // Each case counts its days from the same Monday, otherwise the offsets would add up. Six
        // days after it is the Sunday case.
        gCurrentDate = monday;
        for (int d = 0; d < c.daysAfterMonday; ++d)
            gCurrentDate.NextDay();
        // The previous case may have left some competitions running, so all are set back to ended
        // before this case's own list is applied.
        for (uint32_t id : kCups)
            At(id).ended = true;
        for (uint32_t id : kTopLeagues)
            At(id).ended = true;
        for (uint32_t id : c.running)
            At(id).ended = false;
        // Both checks are asked about the same state, which shows that they are independent: a
        // Tuesday fails the cups but not the leagues, and 1007 still running does the reverse.
        EXPECT_EQ(AllCupsEnded(), c.cups) << c.what;
        EXPECT_EQ(TopLeaguesEnded(), c.topLeagues) << c.what;
    }
}

TEST_F(SeasonEndChecks, ACompetitionTheCareerLacksHasNothingLeftToPlay)
{
    optFullLeagues = 1;
    // None of the ids the checks look for is here, so each lookup finds nothing. The date is still
    // SetUp's Monday, which the cup check also needs to be true.
    CCompetitionRegistry empty;
    gRegistry = &empty;
    EXPECT_TRUE(AllCupsEnded());
    EXPECT_TRUE(TopLeaguesEnded());
    EXPECT_TRUE(AllLeagueTablesDecided());
}

TEST_F(SeasonEndChecks, OnlyALeagueGroupThatCannotMakeItsLegendHoldsTheEndOfSeason)
{
    struct Case {
        const char* what;
        uint32_t id;
        CCompetitionTypeRecord kind;
        bool legend;
        int groups;
        // Read together with groups: 0 leaves even the first group open, 1 with two groups leaves
        // just the second open, and 99 leaves none.
        uint32_t undecidedFrom;
        bool decided;
    };
    const Case cases[] = {
        {"a league whose places are named", 1003, kLeagueType, true, 1, 99, true},
        {"a league with its champion known and its relegation places open", 1003, kLeagueType, true, 1, 0, false},
        {"the second group of a league still open", 1003, kLeagueType, true, 2, 1, false},
        {"a league without a legend", 1003, kLeagueType, false, 1, 0, true},
        {"a knock-out cup", 3001, kCupType, true, 1, 0, true},
        {"the awards competition", 7000, kPrizesType, true, 1, 0, true},
        {"the pre-season", 8000, kPrizesType, true, 1, 0, true},
    };
    for (const Case& c : cases) {
        // Clears what the previous case set on its subject, so that one competition at most has a
        // legend when the check runs.
        for (uint32_t id : {1000u, 1003u, 1007u, 1010u, 1012u, 3001u, 7000u, 8000u}) {
            At(id).legend = false;
            At(id).undecidedFrom = 99;
        }
        Checked& subject = At(c.id);
        subject.legend = c.legend;
        // The champion is set in the undecided cases too, so a known champion alone is not enough
        // to make a table count as decided.
        subject.champion = 301;
        subject.groups.assign(static_cast<size_t>(c.groups), std::vector<uint16_t>{301, 302});
        subject.undecidedFrom = c.undecidedFrom;
        EXPECT_EQ(AllLeagueTablesDecided(), c.decided) << c.what;
        subject.groups.clear();
    }
}

} // namespace
