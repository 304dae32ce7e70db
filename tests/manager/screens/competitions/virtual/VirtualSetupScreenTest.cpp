// The virtual competition set-up (984) over a headless career of the sample
// world, built by the factory by its id: the form and the places, the
// managers' rows, the team search and the fills, and the competition that
// CONTINUE leaves for the career to make before its next day.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "manager/club/HumanManager.h"
#include "manager/club/TeamStrength.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/europe_special/VirtualCompetitionPlan.h"
#include "manager/competitions/europe_special/VirtualLeague.h"
#include "manager/competitions/europe_special/VirtualRounds.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/screens/competitions/SeasonScreensFixture.h"
#include "manager/screens/competitions/virtual/VirtualSetupScreen.h"
#include "manager/screens/transfers/team_search/TeamSearchDialog.h"

namespace {

constexpr uint32_t kSetup = CVirtualSetupScreen::kScreenId;
using Config = CVirtualSetupConfig;

// The tests act on the screen through its controls and then read gVirtualSetupConfig, the shared
// set-up that the screen edits. Some write places straight into that config, and the screen takes
// them up at its next action.
class VirtualSetup : public SeasonScreensFixture<CVirtualSetupScreen> {
protected:
    // Opening with parameter 1 starts from a reset config, so values a test wants to keep have to
    // be written after this call.
    CVirtualSetupScreen& Fresh() { return OpenScreen(kSetup, 1); }

    // Opens a popup and clicks its item of the value.
    static void Choose(CListRowButton& popup, uint32_t value)
    {
        // Closing first makes the click below start from a closed popup, whatever an earlier step
        // left. The items are searched after that click, and a value that is not offered fails the
        // test.
        popup.ClosePopup();
        Click(popup);
        for (int i = 0; i < popup.ItemCount(); ++i)
            if (popup.Item(i)->data == value)
                return Click(*popup.Item(i));
        ADD_FAILURE() << "no item " << value;
    }
    static std::vector<uint32_t> Values(const CListRowButton& popup)
    {
        std::vector<uint32_t> out;
        for (int i = 0; i < popup.ItemCount(); ++i)
            out.push_back(popup.Item(i)->data);
        return out;
    }
    // The text goes in one character at a time through the edit's character event, so the row
    // reacts as it does to a keyboard: the name is cut to its limit and the place becomes human.
    // The cast keeps characters above 127 from turning negative.
    static void Type(CVirtualTeamRow& row, const std::string& text)
    {
        row.nameEdit.SetText("", false);
        for (char c : text)
            row.nameEdit.PxlEvChar(static_cast<uint8_t>(c), 1);
    }
    // The team search over the screen, its badge of the team clicked.
    static std::function<void(CPxlWindow&)> PickOnMap(uint32_t team)
    {
        // The team is captured by value because the step runs later, after this function has
        // returned.
        return [team](CPxlWindow& modal) {
            auto* map = dynamic_cast<CTeamSearchDialog*>(&modal);
            ASSERT_NE(map, nullptr);
            for (int i = 0; i < map->BadgeCount(); ++i)
                if (map->Badge(i)->Value() == team)
                    return Click(*map->Badge(i));
            ADD_FAILURE() << "no badge " << team;
            // Ends the dialog even when the badge is missing, so that the script does not stay
            // inside the modal.
            map->EndModal(0);
        };
    }
    // A club of the English top division, as the map first shows it.
    uint32_t MapClub(int n)
    {
        uint32_t found = 0;
        CVirtualSetupScreen& s = *shown;
        // The search is opened just to read a badge. It ends with 0, which SearchTeam passes on as
        // no choice, so the config is left as it was and the club found can still be placed by the
        // test.
        RunScript(s, {[&](CPxlWindow&) { EXPECT_EQ(s.SearchTeam(), 0u); },
                      [&](CPxlWindow& modal) {
                          auto& map = dynamic_cast<CTeamSearchDialog&>(modal);
                          ASSERT_GT(map.BadgeCount(), n);
                          found = map.Badge(n)->Value();
                          map.EndModal(0);
                      }});
        return found;
    }
};

TEST_F(VirtualSetup, AResetShowsAOneLeggedCupOfTwoComputerPlaces)
{
    StartFull();
    // A place beyond the two in use, so the loop below shows that the reset clears every place and
    // not just the visible ones.
    gVirtualSetupConfig.teams[5] = 301;
    CVirtualSetupScreen& s = Fresh();
    const Config& c = gVirtualSetupConfig;
    EXPECT_EQ(c.form, Config::kOneLeggedCup);
    EXPECT_EQ(c.teamCount, 2u);
    for (int i = 0; i < Config::kPlaces; ++i) {
        EXPECT_STREQ(c.names[i], "COMPUTER");
        EXPECT_EQ(c.teams[i], 0);
        EXPECT_EQ(c.human[i], 0);
    }
    EXPECT_STREQ(s.helpPage, "ayuda\\crear.equipo.competicion.virtual.htm");
    EXPECT_STREQ(s.formLabel.GetText(), "ONE LEGGED CUP");
    EXPECT_STREQ(s.countLabel.GetText(), "2");
    // A cup offers powers of two up to 16, so that each round halves the field.
    EXPECT_EQ(Values(s.countPopup), (std::vector<uint32_t>{2, 4, 8, 16}));
    EXPECT_TRUE(s.background.Created());
    // Two rows, 120 apart from y 230; the others closed.
    EXPECT_EQ(s.rows[0].rect, CRectangulo(3, 230, 3 + 345, 230 + 22));
    EXPECT_EQ(s.rows[1].rect.top, 350);
    EXPECT_FALSE(s.rows[2].Created());
    EXPECT_STREQ(s.rows[0].nameEdit.GetText(), "COMPUTER");
    EXPECT_FALSE(s.rows[0].humanButton.Checked());
    EXPECT_FALSE(s.rows[0].customButton.Enabled());
    // Nothing is ready to start: no place has a team and none is human. Delete is off because
    // there is no human place, while both fills are on because there are places to fill.
    EXPECT_FALSE(s.continueButton.Enabled());
    EXPECT_FALSE(s.deleteButton.Enabled());
    EXPECT_TRUE(s.englishButton.Enabled());
    EXPECT_TRUE(s.anyButton.Enabled());
}

TEST_F(VirtualSetup, TheFormAndTheCountChooseThePlacesAndTheirRows)
{
    StartFull();
    CVirtualSetupScreen& s = Fresh();
    Config& c = gVirtualSetupConfig;

    // A league offers every even count; the rows follow the count's table.
    Choose(s.formPopup, Config::kTwoLeggedLeague);
    EXPECT_STREQ(s.formLabel.GetText(), "TWO LEGGED LEAGUE");
    EXPECT_EQ(Values(s.countPopup), (std::vector<uint32_t>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
    Choose(s.countPopup, 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(s.rows[i].rect.top, 127 + 70 * i) << i;
    EXPECT_FALSE(s.rows[6].Created());
    Choose(s.countPopup, 20);
    // The spacing shrinks as the count grows: six rows are 70 apart and start at 127, twenty are
    // 26 apart and start at 59. The last one is then at 59 + 494 = 553.
    EXPECT_EQ(s.rows[19].rect.top, 59 + 26 * 19);
    EXPECT_STREQ(s.countLabel.GetText(), "20");

    // Made a cup: 12 becomes 16; 16 made a league stays 16; 2, 4 and 8 stay.
    struct Case {
        uint32_t fromForm, count, toForm, expected;
    };
    // A count the new form does not offer moves to one that it does. For a cup, 12 goes up to 16,
    // and 20 comes down to 16 because a cup has nothing larger.
    const Case cases[] = {
        {Config::kOneLeggedLeague, 12, Config::kTwoLeggedCup, 16}, {Config::kTwoLeggedLeague, 20, Config::kOneLeggedCup, 16},
        {Config::kOneLeggedLeague, 8, Config::kOneLeggedCup, 8},    {Config::kTwoLeggedCup, 16, Config::kOneLeggedLeague, 16},
        {Config::kOneLeggedCup, 4, Config::kTwoLeggedLeague, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.count);
        // The form has to be chosen before the count, since the count popup offers only what the
        // current form allows. A cup has no 12 to click.
        Choose(s.formPopup, k.fromForm);
        Choose(s.countPopup, k.count);
        Choose(s.formPopup, k.toForm);
        EXPECT_EQ(c.form, k.toForm);
        EXPECT_EQ(c.teamCount, k.expected);
        EXPECT_TRUE(s.rows[k.expected - 1].Created());
        // The count is checked against 20 first, so that the row after the last one is looked up
        // only while it lies within the 20 places.
        EXPECT_FALSE(k.expected < 20 && s.rows[k.expected].Created());
    }

    // Places that come back keep their teams, unless a place in use holds it.
    Choose(s.formPopup, Config::kOneLeggedLeague);
    Choose(s.countPopup, 4);
    c.teams[0] = 301;
    c.teams[4] = 301;
    c.teams[5] = 302;
    // Places 4 and 5 were written while out of use. Going to 2 and then to 6 brings them back:
    // place 4 holds 301, which place 0 already has, so it is emptied, while 302 is held nowhere
    // else and stays.
    Choose(s.countPopup, 2);
    Choose(s.countPopup, 6);
    EXPECT_EQ(c.teams[0], 301);
    EXPECT_EQ(c.teams[4], 0);
    EXPECT_EQ(c.teams[5], 302);
}

TEST_F(VirtualSetup, ANameMakesAPlaceHumanAndTheButtonMakesItComputerAgain)
{
    StartFull();
    CVirtualSetupScreen& s = Fresh();
    Config& c = gVirtualSetupConfig;
    CVirtualTeamRow& row = s.rows[1];

    Type(row, "MARGARET THATCHERINA");
    EXPECT_EQ(c.human[1], 1);
    EXPECT_TRUE(row.humanButton.Checked());
    // The name is cut after 14 characters, the space included.
    EXPECT_STREQ(c.names[1], "MARGARET THATC");
    EXPECT_TRUE(s.deleteButton.Enabled());
    // A human place alone is not enough to continue, because the places have no teams yet.
    EXPECT_FALSE(s.continueButton.Enabled());

    // The button works as a switch: the first click turns the place back into a computer's and
    // resets its name, the second makes it human again.
    Click(row.humanButton);
    EXPECT_EQ(c.human[1], 0);
    EXPECT_STREQ(c.names[1], "COMPUTER");
    EXPECT_STREQ(row.nameEdit.GetText(), "COMPUTER");
    EXPECT_FALSE(s.deleteButton.Enabled());
    Click(row.humanButton);
    EXPECT_EQ(c.human[1], 1);

    // Removing the team unchecks the button and names the place
    // "COMPUTER", but the place still counts as human.
    c.teams[1] = 302;
    Click(row.removeButton);
    EXPECT_EQ(c.teams[1], 0);
    EXPECT_FALSE(row.humanButton.Checked());
    EXPECT_STREQ(c.names[1], "COMPUTER");
    EXPECT_EQ(c.human[1], 1);
    EXPECT_TRUE(s.deleteButton.Enabled());

    // Delete works from the human flag in the config and not from the row's button, which is
    // already unchecked here. It is enabled for the same reason.
    Click(s.deleteButton);
    EXPECT_EQ(c.human[1], 0);
    EXPECT_FALSE(s.deleteButton.Enabled());
}

TEST_F(VirtualSetup, TheTeamSearchPlacesATeamAndLeavesPlacedTeamsOut)
{
    StartFull();
    CVirtualSetupScreen& s = Fresh();
    // Both clubs are looked up before anything is placed, so neither is in use when the searches
    // below begin.
    const uint32_t first = MapClub(1), second = MapClub(2);
    ASSERT_NE(first, 0u);
    // The click in the first step opens the search, and the second step runs inside it.
    RunScript(s, {[&](CPxlWindow&) { Click(s.rows[0].selectButton); }, PickOnMap(first)});
    EXPECT_EQ(gVirtualSetupConfig.teams[0], first);
    EXPECT_TRUE(s.rows[0].badge.Created());
    EXPECT_FALSE(s.rows[1].badge.Created());
    // The second search shows the first team but will not take it.
    std::vector<uint32_t> leftOut;
    RunScript(s, {[&](CPxlWindow&) { Click(s.rows[1].selectButton); },
                  [&](CPxlWindow& modal) {
                      auto& map = dynamic_cast<CTeamSearchDialog&>(modal);
                      // The list is copied while the dialog is open, and the pick that closes it
                      // comes afterwards in the same step.
                      leftOut.assign(map.disabledTeams.items, map.disabledTeams.items + map.disabledTeams.count);
                      PickOnMap(second)(modal);
                  }});
    EXPECT_EQ(leftOut, std::vector<uint32_t>{first});
    EXPECT_EQ(gVirtualSetupConfig.teams[1], second);
    EXPECT_FALSE(s.englishButton.Enabled());
    // Both places now have teams, which turns the fills off, but Continue also needs a human
    // place. Typing a name gives it one.
    EXPECT_FALSE(s.continueButton.Enabled());
    Type(s.rows[1], "ANNA");
    EXPECT_TRUE(s.continueButton.Enabled());

    // The cross chooses nothing.
    RunScript(s, {[&](CPxlWindow&) { Click(s.rows[0].removeButton), Click(s.rows[0].selectButton); },
                  [](CPxlWindow& modal) { Click(dynamic_cast<CTeamSearchDialog&>(modal).cross); }});
    // The first step removes the team and then opens the search, so a cross that chose something
    // would show up here as a team in place 0.
    EXPECT_EQ(gVirtualSetupConfig.teams[0], 0);
    EXPECT_FALSE(s.rows[0].badge.Created());
}

// The test first strips the chosen squad to 15 players with one line-up position unfilled. It then
// places the club through the search and checks who was added and where he came from.
TEST_F(VirtualSetup, AChosenSquadOf15GetsTwoPlayersFirstForAPositionItLacks)
{
    StartFull();
    CVirtualSetupScreen& s = Fresh();
    const uint32_t chosen = MapClub(3);
    CTeam* team = gTeamTable.FindById(chosen);
    ASSERT_NE(team, nullptr);
    // A donor club far from the map's first league takes what the team gives up.
    CTeam* donor = nullptr;
    // The loop ends at the first null club. The donor is the last club outside country 30 that has
    // players, so it cannot be the team itself if that team is English.
    for (uint32_t i = 0; CTeam* club = gTeamTable.GetClubByIndex(i); ++i)
        if (club->country != 30 && club->squad.count > 0)
            donor = club;
    ASSERT_NE(donor, nullptr);
    // A move has three parts: leaving one squad, joining the other and the club id in the
    // contract. All three are done so that the player's records agree.
    const auto give = [&](CPlayer* p) {
        team->RemovePlayer(p->id);
        donor->AddPlayer(p);
        p->contract.teamId = donor->id;
    };
    // Nobody left for line-up place 5's position, and 15 players.
    int place = 5;
    // Moves on past positions that line-up places 0 or 1 also ask for, so the position taken away
    // is not one of theirs. The assertion after it stops the test if no such place is left.
    while (place < 11 && (team->lineupOrder[place] == team->lineupOrder[0] ||
                          team->lineupOrder[place] == team->lineupOrder[1]))
        ++place;
    ASSERT_LT(place, 11);
    // Line-up entries count positions from 1 while currentPosition counts from 0, so an entry of 4
    // means position 3. The same step of one returns in `asked` and in the check below.
    const uint8_t lacking = static_cast<uint8_t>(team->lineupOrder[place] - 1);
    const auto holding = [&](uint8_t position) {
        return std::count_if(team->squad.items, team->squad.items + team->squad.count,
                             [&](const CPlayer* p) { return p->currentPosition == position; });
    };
    // Goes backwards because give() removes from the squad being walked. Going forwards would skip
    // the player who moves into the freed slot.
    for (int i = team->squad.count - 1; i >= 0; --i)
        if (team->squad.items[i]->currentPosition == lacking)
            give(team->squad.items[i]);
    const auto asked = [&](uint8_t position) {
        return std::any_of(team->lineupOrder, team->lineupOrder + 11, [&](uint8_t k) { return k - 1 == position; });
    };
    // Gives up a player only if another holds his position or the line-up does not ask for it, so
    // no second position becomes empty. The holders are counted anew for each player because the
    // squad shrinks on the way.
    for (int i = team->squad.count - 1; i >= 0 && team->squad.count > 15; --i)
        if (const uint8_t at = team->squad.items[i]->currentPosition; holding(at) > 1 || !asked(at))
            give(team->squad.items[i]);
    ASSERT_EQ(team->squad.count, 15);
    // Confirms the starting point: every position of the line-up has a player except the lacking
    // one.
    for (int k = 0; k < 11; ++k)
        ASSERT_EQ(holding(static_cast<uint8_t>(team->lineupOrder[k] - 1)) > 0, team->lineupOrder[k] - 1 != lacking) << k;

    // The best player of that position outside the placed teams comes.
    const CPlayer* best = nullptr;
    // The expected player is worked out before the team is placed, because placing it moves him.
    // The comparison is strict, so among equals the first in the table's order is kept, and the
    // quarter of the sum is what counts, not the sum itself.
    CLista<CPlayer*> all;
    gPlayerTable.CollectAll(all);
    for (int i = 0; i < all.count; ++i) {
        const CPlayer* p = all.items[i];
        if (p->teamId == chosen || p->currentPosition != lacking)
            continue;
        if (!best || p->SumFirstFourAttributes() / 4 > best->SumFirstFourAttributes() / 4)
            best = p;
    }
    ASSERT_NE(best, nullptr);
    // Kept now because teamId changes with the move, and the last check needs the club he came
    // from.
    const uint16_t bestClub = best->teamId;

    RunScript(s, {[&](CPxlWindow&) { Click(s.rows[0].selectButton); }, PickOnMap(chosen)});
    EXPECT_EQ(gVirtualSetupConfig.teams[0], chosen);
    ASSERT_EQ(team->squad.count, 17);
    // Two players bring 15 to 17 and are added at the end, so index 15 is the first newcomer. He
    // has to be the one for the lacking position.
    EXPECT_EQ(team->squad.items[15], best);
    EXPECT_EQ(best->teamId, chosen);
    CTeam* old = gTeamTable.FindById(bestClub);
    EXPECT_TRUE(std::none_of(old->squad.items, old->squad.items + old->squad.count,
                             [&](const CPlayer* p) { return p == best; }));
}

TEST_F(VirtualSetup, FillsTakeDistinctClubsNearThePlacedStrength)
{
    StartFull();
    CVirtualSetupScreen& s = Fresh();
    Config& c = gVirtualSetupConfig;
    Choose(s.formPopup, Config::kOneLeggedLeague);
    Choose(s.countPopup, 8);
    c.teams[0] = 301;
    // Place 0 is the one filled place when the first fill starts, so its club sets the strength
    // the others are drawn around. The value is cut to a whole number, as are the strengths
    // compared with it below.
    const int reference = static_cast<int>(AverageStrength(*gTeamTable.FindById(301)));

    Click(s.englishButton);
    std::set<uint16_t> placed(c.teams, c.teams + 8);
    EXPECT_EQ(placed.size(), 8u);
    // Starts at 1 because club 301 was placed by hand and not drawn.
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(gTeamTable.FindById(c.teams[i])->country, 30) << i;
    EXPECT_FALSE(s.englishButton.Enabled());
    EXPECT_FALSE(s.anyButton.Enabled());

    // With enough clubs near the reference, every one drawn is within 6 of it.
    for (int i = 1; i < 8; ++i)
        Click(s.rows[i].removeButton);
    // Removing the seven drawn teams makes room again, and the fill turns back on. Place 0 keeps
    // its club, so the reference is unchanged.
    ASSERT_TRUE(s.anyButton.Enabled());
    Click(s.anyButton);
    // Counts the clubs that differ from the reference by at most 6. Club 301 differs by 0 and is
    // one of them, so 8 means there are seven others for the seven free places. With fewer, the
    // draw has to go further and the limit is not checked.
    int near = 0;
    for (uint32_t i = 0; CTeam* club = gTeamTable.GetClubByIndex(i); ++i)
        near += std::abs(static_cast<int>(AverageStrength(*club)) - reference) <= 6 ? 1 : 0;
    placed = std::set<uint16_t>(c.teams, c.teams + 8);
    EXPECT_EQ(placed.size(), 8u);
    if (near >= 8) {
        for (int i = 1; i < 8; ++i)
            EXPECT_LE(std::abs(static_cast<int>(AverageStrength(*gTeamTable.FindById(c.teams[i]))) - reference), 6);
    }
}

TEST_F(VirtualSetup, AFillWithTooFewClubsLeavesPlacesEmptyAndEnds)
{
    StartFull();
    CVirtualSetupScreen& s = Fresh();
    Config& c = gVirtualSetupConfig;
    Choose(s.countPopup, 4);
    // Two English clubs in the whole world.
    std::vector<uint32_t> english;
    // The first two clubs of country 30 keep it and the later ones are moved to country 2, which
    // leaves the English fill two clubs for four places.
    for (uint32_t i = 0; CTeam* club = gTeamTable.GetClubByIndex(i); ++i)
        if (club->country == 30 && english.size() < 2)
            english.push_back(club->id);
        else if (club->country == 30)
            club->country = 2;
    Click(s.englishButton);
    // Compared as sets because the order in which the two clubs are drawn does not matter. The
    // call also has to return although two places can find no club.
    EXPECT_EQ(std::set<uint16_t>(c.teams, c.teams + 2), std::set<uint16_t>(english.begin(), english.end()));
    EXPECT_EQ(c.teams[2], 0);
    EXPECT_EQ(c.teams[3], 0);
    // Two places are still empty, so the fill stays available.
    EXPECT_TRUE(s.englishButton.Enabled());
}

TEST_F(VirtualSetup, ContinueLeavesTheVirtualCompetitionForTheCareersNextDay)
{
    struct Case {
        uint32_t form, competition;
    };
    // Leagues and cups become different competitions with different ids, so one form of each kind
    // goes through the whole path from the form to the first day.
    for (const Case k : {Case{Config::kTwoLeggedLeague, kVirtualLeagueId}, Case{Config::kOneLeggedCup, kVirtualRoundsId}}) {
        SCOPED_TRACE(k.competition);
        StartFull();
        CTeam* own = run.HumanTeam();
        ASSERT_NE(own, nullptr);
        // The game's road: the factory builds the screen in a manager's turn.
        gCareerScreens = main;
        // A failed assertion inside the step leaves just that lambda. The flag is set in its last
        // line, so checking it afterwards shows that the step ran to its end.
        uint32_t ended = 0;
        RunScriptOver(*main,
                      {[&](CPxlWindow& modal) {
                          auto& s = dynamic_cast<CVirtualSetupScreen&>(modal);
                          Choose(s.formPopup, k.form);
                          Choose(s.countPopup, 4);
                          // Gives all four places a team. Names then go to places 0, 2 and 3, so
                          // place 1 stays with the computer and the managers do not match the
                          // places one to one.
                          Click(s.anyButton);
                          Type(s.rows[0], "ANNA");
                          Type(s.rows[2], "BEA");
                          Type(s.rows[3], "CARLA");
                          ASSERT_TRUE(s.continueButton.Enabled());
                          Click(s.continueButton);
                          ended = 1;
                      }},
                      [&] {
                          main->RunManagerTurn(own, kSetup, 1);
                          return 0u;
                      });
        // The career gets its own screens back before the next day is run.
        gCareerScreens = &run.screens;
        ASSERT_EQ(ended, 1u);
        const Config& c = gVirtualSetupConfig;
        // Nothing changes until the next day starts.
        ASSERT_TRUE(PendingVirtualCompetition().has_value());
        EXPECT_GT(gRegistry->Count(), 1);
        run.RunDay();
        EXPECT_FALSE(PendingVirtualCompetition().has_value());
        // The day has taken up the pending competition and left it as the only one in the
        // registry, where there was more than one before.
        ASSERT_EQ(gRegistry->Count(), 1);
        CCompetition* made = gRegistry->Find(k.competition);
        ASSERT_NE(made, nullptr);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(made->TakesPart(c.teams[i])) << i;
        ASSERT_EQ(gHumanManagers.Count(), 3u);
        // Maps managers to places: manager 1 is BEA at place 2 and manager 2 is CARLA at place 3.
        // The computer's place is skipped without leaving a gap in the managers' indices.
        const int places[] = {0, 2, 3};
        const char* names[] = {"ANNA", "BEA", "CARLA"};
        for (uint32_t m = 0; m < 3; ++m) {
            const CHumanManager& entry = gHumanManagers.entries.items[m];
            EXPECT_STREQ(entry.name, names[m]);
            EXPECT_EQ(entry.teamId, c.teams[places[m]]);
            CTeam* team = gTeamTable.FindById(entry.teamId);
            EXPECT_EQ(team->leagueId, k.competition);
            EXPECT_EQ(team->GetManagerIndex(), m);
        }
        // A club no place keeps is handed to the computer.
        if (!c.HoldsPlace(own->id)) {
            EXPECT_FALSE(own->IsHumanManaged());
        }
        // The competition has changed the clubs' leagues and managers, so the career is ended and
        // the tables are loaded again before the next case starts its own.
        run.career.EndCareer();
        world::LoadTables();
    }
}

TEST_F(VirtualSetup, EveryLabelAndButtonTextFitsItsBox)
{
    StartFull();
    CVirtualSetupScreen& s = Fresh();
    // Widths are measured by each control on the text it shows, so a longer caption or a narrower
    // box fails here with the text in the message.
    for (CPxlWindow* w : std::initializer_list<CPxlWindow*>{&s.competitionLabel, &s.countCaption, &s.fillLabels[0],
                                                            &s.fillLabels[1], &s.englishButton, &s.anyButton,
                                                            &s.deleteButton})
        EXPECT_LE(w->TextWidth(w->GetText()), w->Width()) << w->GetText();
    for (uint32_t form : {Config::kOneLeggedLeague, Config::kTwoLeggedLeague, Config::kOneLeggedCup,
                          Config::kTwoLeggedCup}) {
        // The form label changes with the choice, so its text is measured once for each of the
        // four forms.
        Choose(s.formPopup, form);
        EXPECT_LE(s.formLabel.TextWidth(s.formLabel.GetText()), s.formLabel.Width()) << form;
    }
}

} // namespace
