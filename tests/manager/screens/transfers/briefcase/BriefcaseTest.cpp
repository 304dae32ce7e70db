// The players briefcase (959) and its player list dialog: SIGN without a
// scout, the rows a scout's level gives, ADD through the world map and a
// club's squad, DELETE, and the scout's numbered reports.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "manager/club/HumanClub.h"
#include "manager/club/ScoutEntry.h"
#include "manager/club/Staff.h"
#include "manager/screens/transfers/CardFixture.h"
#include "manager/screens/transfers/briefcase/BriefcasePlayerListDialog.h"
#include "manager/screens/transfers/briefcase/BriefcaseScreen.h"
#include "manager/screens/transfers/staff/StaffSigning.h"
#include "manager/screens/transfers/team_search/TeamSearchDialog.h"

namespace {

using Step = std::function<void(CPxlWindow&)>;

// Plays the briefcase as a user does: a scout is hired for the human club, the screen shows the
// club's scout slots as rows, and ADD leads through the world map and a squad list back into a
// slot. Checks compare the slots in the club's scout list with the rows, buttons and report text
// on the screen. A scout must be in place before slots are used, because his level decides how
// many there are. The dialogs are modal, so clicks in them are given as script steps, one for each
// window in the order they come up.
class Briefcase : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        // Each test starts without a scout and without slots; those that need him call HireScout.
        club->humanClub->FreeStaff();
        club->humanClub->FreeScoutList();
        other = gTeamTable.FindById(kOther);
        for (int i = 0; i < other->squad.count; ++i)
            other->squad.items[i]->marketFlags = 0;
    }
    void TearDown() override
    {
        // One test fills the global staff market, which would otherwise last into the next test.
        gStaffMarket.Free();
        CardFixture::TearDown();
    }

    // Gives the club a scout of the level. The employee is made with new and handed to the club,
    // and the fixture keeps no pointer to delete. The slots exist as soon as this returns: level 8
    // gives 15.
    void HireScout(uint8_t level)
    {
        auto* e = new CEmployee;
        e->kind = kJobScout;
        e->level = level;
        e->wage = 20;
        e->SetName("Scout");
        club->SetEmployee(kJobScout, e);
    }
    // A reference into the club's own list, so checks see the slot as it is now; the index is
    // valid only once a scout has given the list its slots.
    CScoutEntry& Slot(int i) const { return club->humanClub->scoutList.items[i]; }
    CPlayer& Theirs(int i) const { return *other->squad.items[i]; }

    // Turns line breaks into spaces, so a sentence can be compared wherever the screen wraps it.
    static std::string Words(const char* text)
    {
        std::string s = text;
        for (char& c : s)
            if (c == '\n')
                c = ' ';
        return s;
    }
    // The map's badge of the club.
    static Step ChooseClub(uint32_t teamId)
    {
        // The id is captured by value because the step runs long after ChooseClub has returned. A
        // club without a badge gets no click.
        return [teamId](CPxlWindow& modal) {
            auto* map = dynamic_cast<CTeamSearchDialog*>(&modal);
            ASSERT_NE(map, nullptr);
            for (int i = 0; i < map->BadgeCount(); ++i)
                if (map->Badge(i)->Value() == teamId)
                    Click(*map->Badge(i));
        };
    }
    static Step CloseMap()
    {
        return [](CPxlWindow& modal) { Click(dynamic_cast<CTeamSearchDialog&>(modal).cross); };
    }
    // ADD on row k, the club, then the list's row r (the player on the
    // transfer list when asked); the player picked.
    CPlayer* Add(CBriefcaseScreen& s, int k, int r, bool listed = false)
    {
        // Stays null if the script never reaches the list, which callers check for.
        CPlayer* picked = nullptr;
        RunScript(s, {[&s, k](CPxlWindow&) { Click(s.addButtons[k]); }, ChooseClub(kOther),
                      [&](CPxlWindow& modal) {
                          // A cast to a reference throws if another window is on top, so a wrong
                          // order of dialogs cannot pass unnoticed.
                          auto& d = dynamic_cast<CBriefcasePlayerListDialog&>(modal);
                          picked = reinterpret_cast<CPlayer*>(d.rows[r].Value());
                          ASSERT_NE(picked, nullptr);
                          // Set before the click, because the pick itself decides whether the slot
                          // starts at stage 1 or is reported at once.
                          picked->marketFlags = listed ? 1 : 0;
                          Click(d.rows[r]);
                      }});
        return picked;
    }
    // Walks the screen's child windows and counts the briefcase rows among them, so a row counts
    // only when it is attached to the screen.
    int CreatedRows(CBriefcaseScreen& s) const
    {
        int n = 0;
        for (CPxlWindow* w = s.FirstChild(); w; w = w->NextWnd())
            n += dynamic_cast<CBriefcaseRow*>(w) != nullptr;
        return n;
    }

    CTeam* other = nullptr;
};

TEST_F(Briefcase, WithoutAScoutOnlySignShows)
{
    CBriefcaseScreen* s = Open<CBriefcaseScreen>(959);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->signButton.Created());
    EXPECT_EQ(s->signButton.rect.left, 507);
    EXPECT_EQ(s->signButton.rect.top, 431);
    EXPECT_EQ(Words(s->reportText.GetText()), "You need to sign a scout.");
    EXPECT_EQ(CreatedRows(*s), 0);
    EXPECT_FALSE(s->reportButtons[0].Created());
    // The panel's value is the scout's address as an integer, and 0 stands for no scout.
    EXPECT_EQ(s->scoutPanel.Value(), 0u);
}

TEST_F(Briefcase, AScoutSignedThereBringsHisSixRowsAtOnce)
{
    gStaffMarket.Refresh(1);
    // The level is set before the dialog opens, so the number of rows to expect does not hang on
    // what the market drew: level 3 gives six.
    gStaffMarket.jobs.items[kJobScout].items[0].level = 3;
    CBriefcaseScreen* s = Open<CBriefcaseScreen>(959);
    ASSERT_NE(s, nullptr);
    // The signing dialog takes two steps, first the candidate's sign button and then OK.
    RunScript(*s, {[&](CPxlWindow&) { Click(s->signButton); },
                   [](CPxlWindow& modal) {
                       auto& d = dynamic_cast<CSignStaffDialog&>(modal);
                       ClickMiddle(d.signButtons[0]);
                   },
                   [](CPxlWindow& modal) { ClickMiddle(dynamic_cast<CSignStaffDialog&>(modal).okButton); }});
    ASSERT_NE(club->GetEmployee(kJobScout), nullptr);
    // The same screen object is read without opening it again, so the signing itself must have
    // rebuilt it.
    EXPECT_FALSE(s->signButton.Created());
    EXPECT_EQ(CreatedRows(*s), 6);
    for (int k = 0; k < 6; ++k)
        EXPECT_STREQ(s->addButtons[k].GetText(), "ADD") << k;
    EXPECT_FALSE(s->addButtons[6].Created());
    EXPECT_FALSE(s->scrollBar.Created());
    EXPECT_EQ(Words(s->reportText.GetText()), "Prees ADD to include any interesting player in your briefcase.");
    EXPECT_EQ(s->scoutPanel.Value(), reinterpret_cast<uintptr_t>(club->GetEmployee(kJobScout)));
}

TEST_F(Briefcase, ALevelEightScoutWatchesFifteenThroughEightRows)
{
    HireScout(8);
    ASSERT_EQ(club->humanClub->scoutList.count, 15);
    // Slot 9 lies below the eight rows shown at position 0, so its player can be seen only after
    // scrolling.
    Slot(9).Init(&Theirs(4));
    CBriefcaseScreen* s = Open<CBriefcaseScreen>(959);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(CreatedRows(*s), 8);
    ASSERT_TRUE(s->scrollBar.Created());
    s->scrollBar.SetPos(99);
    // Fifteen slots through eight rows leave 15 - 8 = 7 as the last position, and 99 is cut down
    // to it.
    EXPECT_EQ(s->scrollBar.Pos(), 7);
    // Scrolling moves the slots through the rows.
    s->scrollBar.SetPos(2);
    // The test calls the handler itself after setting the position. At position 2, row 7 shows
    // slot 2 + 7 = 9, the one filled, and row 6 shows slot 8, which is empty.
    s->OnScroll(s->scrollBar);
    EXPECT_EQ(s->rows[7].player, &Theirs(4));
    EXPECT_STREQ(s->addButtons[7].GetText(), "DELETE");
    EXPECT_EQ(s->rows[6].player, nullptr);
    EXPECT_FALSE(s->rows[6].Enabled());
}

TEST_F(Briefcase, AddStartsTheSlotAndAListedPlayerIsReportedAtOnce)
{
    HireScout(3);
    CBriefcaseScreen* s = Open<CBriefcaseScreen>(959);
    ASSERT_NE(s, nullptr);
    // The first ADD button and row 2 of the squad list; the player is unlisted, so the slot waits
    // at stage 1 and the contract stays unknown.
    CPlayer* first = Add(*s, 0, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->contract.teamId, kOther);
    EXPECT_EQ(Slot(0).playerId, first->id);
    EXPECT_EQ(Slot(0).stage, 1);
    EXPECT_EQ(Slot(0).notice.id, 1103u);
    EXPECT_EQ(Slot(0).notice.param1, first->id);
    EXPECT_EQ(s->rows[0].player, first);
    EXPECT_FALSE(s->rows[0].contractKnown);
    EXPECT_STREQ(s->addButtons[0].GetText(), "DELETE");

    // Marked as listed before the pick, this player goes straight to stage 3 with his contract
    // known.
    CPlayer* listed = Add(*s, 1, 3, true);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(Slot(1).playerId, listed->id);
    EXPECT_EQ(Slot(1).stage, 3);
    EXPECT_TRUE(s->rows[1].contractKnown);

    // The same player again changes nothing.
    EXPECT_EQ(Add(*s, 2, 2), first);
    EXPECT_EQ(Slot(2).playerId, 0u);
    EXPECT_EQ(Slot(0).playerId, first->id);
    EXPECT_STREQ(s->addButtons[2].GetText(), "ADD");

    // DELETE frees the slot.
    Click(s->addButtons[0]);
    EXPECT_EQ(Slot(0).playerId, 0u);
    EXPECT_EQ(s->rows[0].player, nullptr);
    EXPECT_STREQ(s->addButtons[0].GetText(), "ADD");
}

TEST_F(Briefcase, ReportsOfThreeSlotsGetButtonsOneToThreeTheFirstShown)
{
    HireScout(4);
    // Slots with gaps between them show that the buttons are numbered by report, not by slot:
    // slots 0, 2 and 5 get 1, 2 and 3.
    for (int e : {0, 2, 5})
        Slot(e).Init(&Theirs(e));
    CBriefcaseScreen* s = Open<CBriefcaseScreen>(959);
    ASSERT_NE(s, nullptr);
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(s->reportButtons[k].Created());
        EXPECT_STREQ(s->reportButtons[k].GetText(), std::to_string(k + 1).c_str());
        // The buttons stand 17 apart: 305, 322 and 339.
        EXPECT_EQ(s->reportButtons[k].rect.left, 305 + 17 * k);
    }
    EXPECT_FALSE(s->reportButtons[3].Created());
    // The button of the report on show is the disabled one, so the click on the third below swaps
    // which of them is enabled.
    EXPECT_FALSE(s->reportButtons[0].Enabled());
    char text[256];
    // The expected text is formatted from the first report's own message, so the check does not
    // depend on its wording.
    gMessageTemplates.FormatMessage(text, sizeof text, *s->reports[0].message);
    EXPECT_EQ(Words(s->reportText.GetText()), text);
    Click(s->reportButtons[2]);
    EXPECT_TRUE(s->reportButtons[0].Enabled());
    EXPECT_FALSE(s->reportButtons[2].Enabled());
    // DELETE rebuilds them without that slot's report.
    Click(s->addButtons[2]);
    EXPECT_TRUE(s->reportButtons[1].Created());
    EXPECT_FALSE(s->reportButtons[2].Created());
}

// Needs no club or screen, as it calls only the function that finds the place. Key 6 among 9, 7,
// 5, 3 goes to place 2, before the 5. Key 7 goes to place 1, ahead of the equal 7 already there.
TEST(BriefcaseReports, TheReportsKeepDescendingKeysAndStopAtAnEqualOne)
{
    struct Case {
        std::vector<uint32_t> keys;
        uint32_t key;
        size_t place;
    };
    const Case cases[] = {
        {{}, 5, 0}, {{5}, 3, 1}, {{5}, 7, 0}, {{9, 7, 5, 3}, 6, 2}, {{9, 7, 5, 3}, 1, 4}, {{9, 7, 5, 3}, 7, 1},
    };
    for (const Case& c : cases) {
        std::vector<CMessageRef> reports;
        for (uint32_t k : c.keys)
            reports.push_back({k, nullptr});
        EXPECT_EQ(ReportInsertPlace(reports, c.key), c.place) << c.key;
    }
}

// ---- the list dialog ----------------------------------------------------------------------------

TEST_F(Briefcase, AbandoningTheFirstSearchShowsNoListAndKeepsTheSlot)
{
    HireScout(3);
    CBriefcaseScreen* s = Open<CBriefcaseScreen>(959);
    ASSERT_NE(s, nullptr);
    std::vector<uint32_t> disabled;
    RunScript(*s, {[&](CPxlWindow&) { Click(s->addButtons[0]); },
                   [&](CPxlWindow& modal) {
                       auto& map = dynamic_cast<CTeamSearchDialog&>(modal);
                       // The ids are copied while the map is open; the human's own club is the
                       // only one disabled.
                       for (int i = 0; i < map.disabledTeams.count; ++i)
                           disabled.push_back(map.disabledTeams.items[i]);
                       // The cross is the script's last step, so no squad list is expected to
                       // follow the map.
                       Click(map.cross);
                   }});
    EXPECT_EQ(disabled, std::vector<uint32_t>{kClub});
    EXPECT_EQ(Slot(0).playerId, 0u);
    EXPECT_STREQ(s->addButtons[0].GetText(), "ADD");
}

TEST_F(Briefcase, ElevenPlayersNeedNoBarTwelveABarOfTwoPositions)
{
    HireScout(3);
    CBriefcaseScreen* s = Open<CBriefcaseScreen>(959);
    ASSERT_NE(s, nullptr);
    // Twelve comes first because the loop below can only shrink the squad.
    for (int n : {12, 11}) {
        // Players go from the end of the squad, and the check after the loop fails if there were
        // fewer than n to begin with.
        while (other->squad.count > n)
            other->RemovePlayer(other->squad.items[other->squad.count - 1]->id);
        ASSERT_EQ(other->squad.count, n);
        bool bar = false;
        long last = -1;
        CBriefcasePlayerListDialog d;
        const uint32_t answer = RunScriptOver(*s,
                                              {ChooseClub(kOther),
                                               [&](CPxlWindow&) {
                                                   bar = d.scrollBar.Created();
                                                   d.scrollBar.SetPos(5);
                                                   last = d.scrollBar.Pos();
                                                   Click(d.cancelButton);
                                               }},
                                              [&] { return d.Create(s, s->faces, club) ? d.RunModal(0) : 99u; });
        EXPECT_EQ(answer, 0u) << n;
        EXPECT_EQ(d.GetRowCount(0), n);
        EXPECT_EQ(bar, n == 12) << n;
        if (n == 12) {
            // Twelve players in a list that holds eleven leave positions 0 and 1, so the 5 asked
            // for becomes 1. Without a bar the position has no meaning and is not checked.
            EXPECT_EQ(last, 1);
        }
    }
}

} // namespace
