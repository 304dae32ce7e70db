// The player card (955): the menus that fit the player, the actions on him
// and the texts of his panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CardFixture.h"
#include "manager/club/FinanceWeek.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"
#include "manager/screens/transfers/player_card/PlayerPanels.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "support/BadgeShots.h"

namespace {

using Items = std::vector<CMenuItemChoice>;

// Opens the player card for a prepared player, drives it with scripted clicks and checks the
// menus, message boxes, club and player state and painted pixels that result. A test changes the
// player, club or league first and then calls OpenCard, which hands the player over and builds a
// fresh screen. OpenCard also deletes the previous screen, so a card pointer from an earlier call
// must not be used after it. Choose runs the card as a modal window and returns its result, while
// PaintAlone renders one panel into a context of its own for the pixel checks.
class PlayerCardTest : public CardFixture {
protected:
    // The items of a menu as the card made it; none when it is not shown.
    static Items Shown(CGroupMenuButton& menu)
    {
        // The second member stays null here and in Ids, so two lists can differ only in their ids
        // and the order of these.
        Items items;
        // A menu that was not created gives the same empty list as one without items; tests that
        // need the difference ask Created() themselves.
        if (!menu.Created())
            return items;
        for (int i = 0; i < menu.ItemCount(); ++i)
            items.push_back({menu.Item(i)->itemId, nullptr});
        return items;
    }
    static Items Ids(std::initializer_list<uint32_t> ids)
    {
        Items items;
        for (uint32_t id : ids)
            items.push_back({id, nullptr});
        return items;
    }
    // The panel painted alone into the context, at its own size.
    static void PaintAlone(CPxlWindow& panel, CPxlDrawContext& ctx)
    {
        // The context has the panel's size, so pixel positions read from it later are panel
        // coordinates. A failed ASSERT leaves only this helper, which is why callers wrap the call
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(ctx.Create(panel.Width(), panel.Height(), PxlGetDepth(), 0, kNoColorKey));
        // PaintWindow is called directly here, so the panel's font is selected into the context
        // first.
        ctx.SetFont(panel.Font());
        panel.PaintWindow(ctx);
    }
    // The menu opened and its item clicked; the steps after it answer the
    // boxes the action shows, noting their texts.
    uint32_t Choose(CPlayerInfoScreen& card, CGroupMenuButton& menu, uint32_t item,
                    std::vector<std::string>& boxes, uint32_t answer = 1)
    {
        // When an action shows no box, the step is handed the card itself; it must then neither be
        // noted as a box nor be closed with the answer.
        auto box = [&](CPxlWindow& modal) {
            if (&modal == &card)
                return;
            boxes.push_back(BoxText(modal));
            modal.EndModal(answer);
        };
        // Three steps: open the menu and click the item, answer a first box, then answer a
        // possible second box and close the card. An id that the menu lacks clicks nothing.
        return RunScript(card, {[&](CPxlWindow&) {
                                    Click(menu);
                                    for (int i = 0; i < menu.ItemCount(); ++i)
                                        if (menu.Item(i)->itemId == item)
                                            Click(*menu.Item(i));
                                },
                                box, [&](CPxlWindow& modal) {
                                    box(modal);
                                    // An action may have ended the card already, as sacking does
                                    // with 900. Closing it only while it still runs keeps that
                                    // result, so a return of 1 means the action left the card
                                    // open.
                                    if (card.RunningModal())
                                        card.EndModal(1);
                                }});
    }
};

TEST_F(PlayerCardTest, TheMenusHoldOnlyWhatFitsThePlayer)
{
    CTeam* other = gTeamTable.FindById(kOther);
    CPlayer* stranger = other->squad.items[0];
    // Puts the first n squad players under the other club's contract, which makes them loans, and
    // all the rest under the club's own. Since it writes the whole squad, a later call with a
    // smaller n also takes loans back.
    auto loanIn = [&](int n) {
        for (int i = 0; i < club->squad.count; ++i)
            Own(i)->contract.teamId = static_cast<uint16_t>(i < n ? kOther : kClub);
    };

    // Another club's player, neither offers nor contract known.
    loanIn(2);
    // Both hand-over flags are 0: the contract heading then says that the information is not
    // available, and no contract panel is created.
    CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(stranger, 0, 0);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->trainerMenu.Created());
    EXPECT_EQ(Shown(card->marketMenu), Ids({kItemLoanPlayer, kItemContract}));
    EXPECT_STREQ(card->marketMenu.Item(1)->itemText, "OFFER");
    EXPECT_FALSE(card->followUpMenu.Created());
    EXPECT_FALSE(card->contractPanel.Created());
    EXPECT_STREQ(card->contractHeading.GetText(), "INFORMATION NOT AVAILABLE");
    // Three players on loan are the limit: with two the loan item was still there, with three only
    // the offer is left. The card is opened again so that its menu is built from the new count.
    loanIn(3);
    card = OpenCard<CPlayerInfoScreen>(stranger, 0, 0);
    EXPECT_EQ(Shown(card->marketMenu), Ids({kItemContract}));
    loanIn(0);

    // An own contracted youth-list player near his initial form.
    CPlayer* youth = Own(0);
    // He stays in the squad and is entered in the youth list as well; RemoveAll below takes him
    // out again before the next cards are opened.
    club->youthTeam.Add(youth);
    youth->nationality = 0;
    // Each ceiling lies 15 above its attribute, for example 60 gives 75, and must be set before
    // the card is built.
    for (int a = 0; a < 4; ++a)
        youth->ceilings[a] = static_cast<uint8_t>(youth->attributes[a] + 15);
    card = OpenCard<CPlayerInfoScreen>(youth);
    EXPECT_EQ(Shown(card->trainerMenu), Ids({kItemPhysio, kItemPromote, kItemTactics}));
    EXPECT_EQ(Shown(card->marketMenu), Ids({kItemOffers, kItemContract}));
    EXPECT_STREQ(card->marketMenu.Item(1)->itemText, "RENEW");
    EXPECT_STREQ(card->contractHeading.GetText(), "CONTRACT");
    club->youthTeam.RemoveAll();

    // A global option, not a property of the card, so it goes back to 0 before the next card is
    // opened. While it is on, the trainer menu keeps only the tactics item.
    optVirtualMode = 1;
    EXPECT_EQ(Shown(OpenCard<CPlayerInfoScreen>(Own(1))->trainerMenu), Ids({kItemTactics}));
    optVirtualMode = 0;

    // His team id alone decides here: he still sits in the squad array, yet the trainer menu is
    // not created.
    Own(1)->teamId = kYouthTeamId;
    EXPECT_FALSE(OpenCard<CPlayerInfoScreen>(Own(1))->trainerMenu.Created());
}

// A menu's items stand in a column directly above it, one button height
// each; the role arrow shows the roles the player can fill while it is held.
TEST_F(PlayerCardTest, MenusOpenUpwardsAndTheRoleArrowListsTheRolesWhileHeld)
{
    CPlayer* p = Own(2);
    CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(p);
    CGroupMenuButton& market = card->marketMenu;
    // With two items or more the loop below tests the stacking and not just the first place.
    ASSERT_GE(market.ItemCount(), 2);
    Click(market);
    for (int i = 0; i < market.ItemCount(); ++i) {
        CRectangulo expected = market.rect;
        // Item 0 stands 16 pixels above the button and item 1 stands 32 above; left and right stay
        // those of the button.
        expected.top -= 16 * (i + 1);
        expected.bottom -= 16 * (i + 1);
        EXPECT_EQ(market.Item(i)->rect, expected) << i;
    }
    // A second click on the open menu closes it, and its items are then no longer created windows.
    Click(market);
    EXPECT_FALSE(market.Item(0)->Created());

    struct Case {
        uint8_t positions[kPlayerPositions];
        int roles;
    };
    // In the first row 3, 7 and 12 count as roles, and the empty slot between them does not end
    // the list. 18 and 98 do not count, as the second row shows with its result of 0.
    const Case cases[] = {{{3, 7, kPositionNone, 12, 18, 98}, 3}, {{18, 20, 98, 98, 98, 98}, 0}};
    for (const Case& c : cases) {
        std::memcpy(p->positions, c.positions, sizeof c.positions);
        card = OpenCard<CPlayerInfoScreen>(p);
        CRoleListButton& arrow = card->detailsPanel.roleButton;
        // Press and release are sent to the handlers separately, because the list has to be
        // examined between the two.
        arrow.Pxl_OnLButtonDown(CPunto(1, 1), kMkLButton);
        int shown = 0;
        for (const CRoleItem& item : arrow.items)
            shown += item.Created();
        EXPECT_EQ(shown, c.roles);
        if (c.roles) {
            // The items are filled in the order of the positions, so index 1 holds position 7 of
            // the first case. The second case has no item to read.
            EXPECT_STREQ(arrow.items[1].GetText(), kPositions[7].shortName);
        }
        arrow.Pxl_OnLButtonUp(CPunto(1, 1), kMkLButton);
        for (const CRoleItem& item : arrow.items)
            EXPECT_FALSE(item.Created());
    }
}

TEST_F(PlayerCardTest, NoPlayerHandedOverBuildsNoCard)
{
    // Setup refuses a null player; Open then deletes the screen it made and returns null, so no
    // card is left behind.
    EXPECT_EQ(OpenCard<CPlayerInfoScreen>(nullptr), nullptr);
}

TEST_F(PlayerCardTest, TheBoardRefusesToSackFromASquadOfSixteen)
{
    // SquadOf cuts from the end of the squad, so the player at index 3 is still a member
    // afterwards.
    SquadOf(16);
    CPlayer* sacked = Own(3);
    std::vector<std::string> boxes;
    CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(sacked);
    EXPECT_EQ(Choose(*card, card->marketMenu, kItemSack, boxes), 1u);
    EXPECT_EQ(boxes, std::vector<std::string>{"The directors board will not let you sack this player."});
    EXPECT_EQ(club->squad.count, 16);

    // One player more makes the sacking possible, since 16 remain after it. SquadOf only adds a
    // player here, so the pointer to the chosen one stays good.
    SquadOf(17);
    sacked->contract.yearlyWage = 52000000.0f;
    const uint32_t week = gWeekCounter;
    // The week may have no finance entry yet, which counts as 0. After the sacking the entry must
    // exist and its compensation must have grown.
    const float before = club->GetFinanceWeek(week) ? club->GetFinanceWeek(week)->compensation : 0.0f;
    boxes.clear();
    card = OpenCard<CPlayerInfoScreen>(sacked);
    // Answer 2 confirms the question. The sacking then ends the card itself with 900, where the
    // refusal above left it open and gave 1.
    EXPECT_EQ(Choose(*card, card->marketMenu, kItemSack, boxes, 2), 900u);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Are You Sure ?"), std::string::npos);
    EXPECT_EQ(club->squad.count, 16);
    EXPECT_EQ(sacked->teamId, kFreeTransferTeamId);
    ASSERT_NE(club->GetFinanceWeek(week), nullptr);
    EXPECT_GT(club->GetFinanceWeek(week)->compensation, before);
}

TEST_F(PlayerCardTest, TransferAndLoanListsToggleTheStatusLine)
{
    CPlayer* p = Own(2);
    // Both listings start cleared, so the first click can only switch the transfer listing on.
    p->marketFlags = 0;
    CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(p);
    std::vector<std::string> boxes;
    Choose(*card, card->marketMenu, kItemTransfer, boxes);
    EXPECT_STREQ(card->marketStatusText.GetText(), "ON TRANSFER MARKET");
    // Choose ends the card's modal run but does not delete the card, so the same object is run
    // again and its status line can be read between the runs.
    Choose(*card, card->marketMenu, kItemTransfer, boxes);
    EXPECT_STREQ(card->marketStatusText.GetText(), "");
    EXPECT_EQ(boxes, (std::vector<std::string>{"The player is now on the tranfer market.",
                                               "The player has been removed from the transfer market."}));
    Choose(*card, card->marketMenu, kItemLoanable, boxes);
    EXPECT_STREQ(card->marketStatusText.GetText(), "AVAILABLE FOR LOAN");
    // The loan listing is still on, so this click leaves him on both lists, and the line shortens
    // to the common word.
    Choose(*card, card->marketMenu, kItemTransfer, boxes);
    EXPECT_STREQ(card->marketStatusText.GetText(), "AVAILABLE");
    // Both listings are withdrawn while the player still exists; TearDown frees the tables.
    p->SetTransferListed(false);
    p->SetLoanListed(false);
}

TEST_F(PlayerCardTest, NationalisationNeedsThreeYearsAndASecondPressWithdrawsIt)
{
    CPlayer* p = Own(2);
    league->foreignCountry = 7;
    p->nationality = 7;
    p->secondNationality = 0;
    struct Case {
        uint8_t before, after;
        const char* box;
    };
    // The low seven bits of byteA hold the years in the country and the top bit marks an open
    // offer: 3 + 128 = 131, and withdrawing the offer gives 3 again. With 2 years the value must
    // stay untouched.
    const Case cases[] = {
        {2, 2, "The player has been in the country less than 3 years. Therefore, it is not possible to nationalise "
               "him."},
        {3, 131, "You have offered the player the chance to nationalise. You must now wait for his decision."},
        {131, 3, "DONT NATIONALIZE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.before));
        p->byteA = c.before;
        CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(p);
        std::vector<std::string> boxes;
        Choose(*card, card->marketMenu, kItemNationalise, boxes);
        EXPECT_EQ(p->byteA, c.after);
        EXPECT_EQ(boxes, std::vector<std::string>{c.box});
    }
    // Just nationalised: the item is no longer offered.
    p->byteA = 127;
    for (const CMenuItemChoice& item : Shown(OpenCard<CPlayerInfoScreen>(p)->marketMenu))
        EXPECT_NE(item.id, kItemNationalise);
}

TEST_F(PlayerCardTest, AnOfferOfNationalisationIsTakenUpInTheWeekAndTheClubPays)
{
    CPlayer* p = Own(2);
    league->foreignCountry = 7;
    p->nationality = 7;
    p->byteA = 5;
    CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(p);
    std::vector<std::string> boxes;
    Choose(*card, card->marketMenu, kItemNationalise, boxes);
    // 5 years plus the offer bit, 5 + 128 = 133.
    ASSERT_EQ(p->byteA, 133);
    const CFinanceWeek* week = club->GetFinanceWeek(gWeekCounter);
    ASSERT_NE(week, nullptr);
    // Read after the offer was made and before the weekly update, so the difference below is only
    // what the update books when he accepts.
    const float before = week->nationalization;
    p->WeeklyUpdate();
    EXPECT_EQ(p->byteA, kJustNationalised);
    EXPECT_FLOAT_EQ(week->nationalization - before, 10000000.0f);
    EXPECT_STREQ(DescribeNationalisation(*p).state, "JUST NATIOMALIZED");
    EXPECT_STREQ(DescribeNationalisation(*p).years, "");
}

TEST_F(PlayerCardTest, PromotionIsRefusedAtTheForeignLimitAndElseJoinsTheSquad)
{
    CPlayer* youth = club->RemovePlayer(Own(0)->id);
    ASSERT_NE(youth, nullptr);
    // RemovePlayer handed him back, so he now belongs to the youth team alone and not to both
    // lists. The promotion must reverse exactly this.
    club->AddYouthPlayer(youth);
    for (int a = 0; a < 4; ++a)
        youth->ceilings[a] = youth->attributes[a];
    league->foreignCountry = 7;
    // His second nationality does not save him: the first one decides.
    youth->nationality = 7;
    youth->secondNationality = 3;
    // This squad player is the foreigner the club already has; the youth would be the second.
    Own(1)->nationality = 7;
    Own(1)->secondNationality = 0;
    struct Case {
        int limit;
        uint32_t result;
        bool promoted;
    };
    // At limit 1 the place is taken and he stays in the youth team; at limit 2 he fits. The
    // refusal has to run first, because a promotion moves him out of the youth team for good.
    for (const Case c : {Case{1, 1, false}, Case{2, 900, true}}) {
        SCOPED_TRACE(c.limit);
        // The league returns this field whenever its limit is asked for, so it can change between
        // two cards without a new league.
        league->limit = c.limit;
        CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(youth);
        ASSERT_NE(card, nullptr);
        std::vector<std::string> boxes;
        EXPECT_EQ(Choose(*card, card->trainerMenu, kItemPromote, boxes), c.result);
        EXPECT_EQ(club->SquadHasPlayer(youth), c.promoted);
        EXPECT_EQ(club->YouthTeamHasPlayer(youth), !c.promoted);
        ASSERT_EQ(boxes.size(), 1u);
        if (!c.promoted) {
            EXPECT_EQ(boxes[0], "Too many foreigners.");
        }
    }
}

TEST_F(PlayerCardTest, ThePanelsTexts)
{
    CPlayer* p = Own(2);
    char text[128];
    // The four values add up to 286, a mean of 71.5, and the card shows 71%: the fraction is
    // dropped.
    const uint8_t four[4] = {70, 71, 72, 73};
    std::memcpy(p->attributes, four, 4);
    FormatCardRating(*p, text, sizeof text);
    EXPECT_STREQ(text, "71%");

    p->teamId = kFreeTransferTeamId;
    p->contract.teamId = kFreeTransferTeamId;
    FormatClubLine(*p, text, sizeof text);
    EXPECT_STREQ(text, "FREE TRANSFER");
    p->teamId = p->contract.teamId = static_cast<uint16_t>(kClub);
    // Playing for one club under another's contract is what makes a loan. The name shown is that
    // of the club he plays for.
    p->contract.teamId = static_cast<uint16_t>(kOther);
    FormatClubLine(*p, text, sizeof text);
    EXPECT_EQ(std::string(text), std::string(club->name) + "- ON LOAN");
    p->contract.teamId = static_cast<uint16_t>(kClub);

    league->foreignCountry = 7;
    p->nationality = 7;
    // 128 for the open offer plus 2 years, so the state line and the years line both have a text.
    p->byteA = 130;
    const CNationalisationLines lines = DescribeNationalisation(*p);
    EXPECT_STREQ(lines.state, "OFFER OF NATIONALIZATION");
    EXPECT_STREQ(lines.years, "2 YEARS");

    struct Years {
        uint8_t years, yearsLeft;
        bool renewal;
        const char* shownYears;
        const char* shownLeft;
    };
    CTransferOffer renewal{};
    renewal.contract.teamId = static_cast<uint16_t>(kClub);
    renewal.contract.years = 3;
    renewal.contract.yearsLeft = 3;
    // 255 stands for no value and gives a dash. A renewal of 3 years with the same club is added
    // behind both figures, and without one the plain numbers appear.
    for (const Years& y : {Years{255, 255, false, "-", "-"}, Years{2, 2, true, "2 + 3", "2 + 3"},
                           Years{4, 2, false, "4", "2"}}) {
        p->contract.years = y.years;
        p->contract.yearsLeft = y.yearsLeft;
        // The offer is a local variable of this test, so the player's pointer to it must be null
        // again before the test returns.
        p->pendingOffer = y.renewal ? &renewal : nullptr;
        FormatContractYears(*p, false, text, sizeof text);
        EXPECT_STREQ(text, y.shownYears);
        // The flag selects the years left; with false the full length of the contract is written.
        FormatContractYears(*p, true, text, sizeof text);
        EXPECT_STREQ(text, y.shownLeft);
    }
    // A renewal with another club adds nothing.
    renewal.contract.teamId = static_cast<uint16_t>(kOther);
    // The last case left him with 4 years, so the 4 must now stand alone.
    p->pendingOffer = &renewal;
    FormatContractYears(*p, false, text, sizeof text);
    EXPECT_STREQ(text, "4");
    p->pendingOffer = nullptr;
}

// "ROL." is written whole inside its dark tab (1, 75)-(35, 89), centred
// across it, clear of the panel's frame at x 0.
TEST_F(PlayerCardTest, RolSitsWholeAndCentredInItsTab)
{
    CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(Own(2));
    CPlayerDetailsPanel& panel = card->detailsPanel;
    CPxlDrawContext ctx;
    ASSERT_NO_FATAL_FAILURE(PaintAlone(panel, ctx));
    // Start values outside the searched columns: without any white pixel right stays -1, and the
    // ASSERT below stops the test before the margins are compared.
    int left = 99, right = -1;
    // The tab's own columns: the panel's white ground starts at 35.
    for (int y = 74; y < 90; ++y)
        for (int x = 0; x < 35; ++x)
            if ((ctx.GetPixel(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0) << "no white ink in the tab";
    EXPECT_GE(left, 2);
    EXPECT_LE(right, 33);
    // The tab's inside runs from column 1 to 34, so left - 1 and 34 - right are the free columns
    // on each side. Ink from 8 to 26 leaves 7 and 8, a difference of 1, which passes.
    EXPECT_LE(std::abs(left - 1 - (34 - right)), 2) << left << ".." << right;
}

// The attribute rows differ in height (MORAL 8 px, HANDLING 13 px); their
// labels still stand evenly spaced, each 12 or 13 px under the one above.
TEST_F(PlayerCardTest, TheAttributeRowsStandEvenlySpaced)
{
    CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(Own(2));
    CPlayerAttributesPanel& panel = card->attributesPanel;
    CPxlDrawContext ctx;
    ASSERT_NO_FATAL_FAILURE(PaintAlone(panel, ctx));
    // The first line of ink of each label in the label column, under RATING.
    std::vector<int> tops;
    // Remembers whether the row above had ink. Only an inked row below an empty one starts a
    // label, so the further rows of the same letters are not counted.
    bool inked = false;
    for (int y = 20; y < panel.Height(); ++y) {
        bool ink = false;
        for (int x = 11; x < 108 && !ink; ++x)
            ink = (ctx.GetPixel(x, y) & 0xFFFFFF) == 0;
        if (ink && !inked)
            tops.push_back(y);
        inked = ink;
    }
    // The count comes first: two labels without an empty row between them would merge into one,
    // and the distances below would then mean nothing.
    ASSERT_EQ(tops.size(), 17u);
    for (size_t i = 1; i < tops.size(); ++i) {
        EXPECT_GE(tops[i] - tops[i - 1], 12) << "row " << i;
        EXPECT_LE(tops[i] - tops[i - 1], 13) << "row " << i;
    }
}

// The club's name starts clear of its badge: no letter in the three columns
// right of the badge.
TEST_F(PlayerCardTest, TheClubNameStartsClearOfItsBadge)
{
    CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(Own(2));
    CPlayerDetailsPanel& panel = card->detailsPanel;
    CPxlSurface* badge = club->GetTinyBadge();
    ASSERT_TRUE(badge && badge->Created());
    CPxlDrawContext ctx;
    ASSERT_NO_FATAL_FAILURE(PaintAlone(panel, ctx));
    // The badge is painted from x 4, so this is the first column to its right. A badge 16 wide
    // gives 20: columns 20 to 22 must stay free and the name is counted from 23 on.
    const int right = 4 + badge->Width();
    int gap = 0, name = 0;
    for (int y = 133; y < 145; ++y)
        for (int x = right; x < 211; ++x)
            if ((ctx.GetPixel(x, y) & 0xFFFFFF) == 0)
                ++(x < right + 3 ? gap : name);
    EXPECT_EQ(gap, 0);
    // Without this check a missing name would pass too, since it leaves the gap empty as well.
    EXPECT_GT(name, 0) << "no club name";
}

// The club's badge, drawn with its drop shadow, shows in its own colours.
TEST_F(PlayerCardTest, TheClubsBadgeShowsInItsColours)
{
    CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(Own(2));
    CPxlSurface* badge = club->GetTinyBadge();
    ASSERT_TRUE(badge && badge->Created());
    CPxlDrawContext ctx;
    ASSERT_NO_FATAL_FAILURE(PaintAlone(card->detailsPanel, ctx));
    shots::Keep(ctx, "player-card-details");
    // The rectangle is the part of the panel in which the badge is looked for. Asking for more
    // than 0.7 rather than a full match leaves room for some pixels that differ.
    EXPECT_GT(shots::BadgeShown(ctx, CRectangulo(0, 125, 40, 160), *badge), 0.7);
}

// "RIGHT FTD." and "NOT TRAINING" (boxes from the panel's x 0) start clear
// of the panel's frame: their first ink two columns inside it or more.
TEST_F(PlayerCardTest, TheFootAndTrainingLinesStartInsideTheFrame)
{
    CPlayer* p = Own(2);
    p->extraByte = 0;
    CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(p);
    CPlayerDetailsPanel& panel = card->detailsPanel;
    CPxlDrawContext ctx;
    ASSERT_NO_FATAL_FAILURE(PaintAlone(panel, ctx));
    for (const int top : {152, 167}) {
        // Starts at the panel's width, so a line without any black ink fails the upper bound of 8
        // instead of passing unnoticed.
        int left = panel.Width();
        for (int y = top; y < top + 14; ++y)
            for (int x = 1; x < panel.Width() - 1; ++x)
                if ((ctx.GetPixel(x, y) & 0xFFFFFF) == 0)
                    left = std::min(left, x);
        EXPECT_GE(left, 3) << "line at " << top;
        EXPECT_LT(left, 8) << "line at " << top;
    }
}

// The clause cross shows on a bonus of 0.4 pesetas only where the rule tests
// the exact amount: the goalscoring bonus.
TEST_F(PlayerCardTest, ABonusBelowOnePesetaIsMarkedOnlyForGoals)
{
    CPlayer* p = Own(2);
    // Everything else that could raise a mark is cleared, so only the two bonuses of 0.4 remain.
    // As whole pesetas both would be 0.
    p->contract.clauseFlags = 0;
    p->contract.matchesToRenewal = 0;
    p->contract.goalBonus = 0.4f;
    p->contract.cupBonus = 0.4f;
    p->contract.europeanBonus = p->contract.leagueBonus = p->contract.objectiveBonus = 0.0f;
    CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(p);
    CPlayerContractPanel& panel = card->contractPanel;
    CPxlDrawContext ctx;
    ASSERT_TRUE(ctx.Create(panel.Width(), panel.Height(), PxlGetDepth(), 0, kNoColorKey));
    // PaintAlone does not fill the ground, so the context is set up by hand here: the check takes
    // any pixel that is not white as part of a mark, which needs a white ground before painting.
    ctx.FillRect(CColor(255, 255, 255));
    ctx.SetFont(panel.Font());
    panel.PaintWindow(ctx);
    auto marked = [&](int top) {
        int n = 0;
        for (int y = top; y < top + 10; ++y)
            for (int x = 16; x < 26; ++x)
                n += (ctx.GetPixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return n > 0;
    };
    // The goalscoring row is marked and the row 15 pixels lower is not, although the cup bonus has
    // the same amount.
    EXPECT_TRUE(marked(152));
    EXPECT_FALSE(marked(167));
}

// The page area reaches the frame's corner, where QUIT and EXIT TO WINDOWS
// sit: no page, of the club's own player or of another club's, may hide any
// part of a frame button.
TEST_F(PlayerCardTest, NoPageHidesAFrameButton)
{
    using Opener = int (CPlayerInfoScreen::*)(CPxlWindow&);
    const auto check = [&](CPlayer* player, std::initializer_list<Opener> openers) {
        CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(player);
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->exitButton.Created() && card->quitButton.Created());
        // Repaints the whole card and reads the created frame buttons back from the screen buffer
        // in absolute coordinates, so whatever was painted over a button shows up in the values.
        const auto pixels = [&] {
            card->Invalidate(false);
            main->DoUpdate();
            std::vector<uint32_t> out;
            for (int i = 0; i < 8; ++i) {
                if (!card->NavigationButton(i).Created())
                    continue;
                const CRectangulo r = card->NavigationButton(i).AbsRect();
                for (int32_t y = r.top; y < r.bottom; ++y)
                    for (int32_t x = r.left; x < r.right; ++x)
                        out.push_back(CPxlWindow::screenBack.GetPixel(x, y));
            }
            return out;
        };
        // The reference is taken with no page open; each page opened afterwards must leave exactly
        // these button pixels.
        card->ClosePages();
        const std::vector<uint32_t> bare = pixels();
        for (Opener open : openers) {
            (card->*open)(card->trainerMenu);
            // Comparing the vectors as wholes also fails when a button appears or vanishes, since
            // their lengths then differ. Inside EXPECT_TRUE a mismatch prints one message and not
            // the pixel lists.
            EXPECT_TRUE(pixels() == bare) << "a page covers a frame button";
        }
    };
    check(club->squad.items[0],
          {&CPlayerInfoScreen::OpenTacticsPage, &CPlayerInfoScreen::OpenPhysioPage,
           &CPlayerInfoScreen::OpenTrainingPage, &CPlayerInfoScreen::OpenPersonalInfoPage,
           &CPlayerInfoScreen::OpenHistoryPage, &CPlayerInfoScreen::OpenContractPage,
           &CPlayerInfoScreen::OpenPlayerOffersPage});
    // For another club's player only the contract and offers pages are opened.
    check(gTeamTable.FindById(kOther)->squad.items[0],
          {&CPlayerInfoScreen::OpenContractPage, &CPlayerInfoScreen::OpenPlayerOffersPage});
}

} // namespace
