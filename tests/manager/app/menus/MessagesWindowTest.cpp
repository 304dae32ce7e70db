// The messages window over a human club of the sample world: its number
// buttons, answers that change the club and post follow-ups, answers that
// lead to other screens through the parent's timer, the empty inbox, and the
// sample world's templates behind every answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/app/menus/MessagesWindow.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/club/ManagerMessage.h"
#include "manager/club/Merchandise.h"
#include "manager/club/PlayerSearch.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "pxlkit/core/Str.h"
#include "pxlkit/graphics2d/GlyphRows.h"
#include "pxlkit/graphics2d/TextWatch.h"
#include "support/InkContrast.h"
#include "support/ScreenShot.h"
#include "support/SuiteTables.h"
#include "tools/world/Templates.h"

namespace {

constexpr uint32_t kTeam = 301;

// The manager menu's part: it hears timer 103 and notes when.
class MenuStandIn : public CPxlDialog {
public:
    void PxlEvTimer(uint32_t id, long) override
    {
        if (id != CMessagesWindow::kCloseTimer)
            return;
        // Killed on its first tick, so one close request leaves one entry; a timer left running
        // could add more and spoil the count a test checks.
        KillTimer(id);
        closedAt.push_back(plat::TimeGetTime());
    }
    std::vector<uint32_t> closedAt;
};

class MessagesWindowTest : public WithCareerTables<ScreenFrameFixture> {
protected:
    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        ResetGameConfig();
        // Set after the reset, which would otherwise overwrite it, and before the team becomes
        // human managed. The tests count on a club without staff until they call Hire.
        optInitialStaff = 0;
        gHumanManagers.Resize(1);
        gHumanManagers.entries.items[0].teamId = kTeam;
        team = gTeamTable.FindById(kTeam);
        ASSERT_NE(team, nullptr);
        // Manager index 0 matches the single entry filled above. The club pointer is read only
        // after this call.
        team->SetHumanManaged(0);
        club = team->humanClub;
        menu.Create(main, CRectangulo(0, 0, 800, 600), "", 0, 0, CColor(0u), CColor(0u));
    }
    void TearDown() override
    {
        // The window is a child of the menu, so it goes first. Deleting null is harmless, which
        // covers tests that deleted their window and cleared the pointer.
        delete window;
        menu.Close();
        team->SetHumanManaged(kComputerManaged);
        ScreenFrameFixture::TearDown();
    }

    // Overwrites the window pointer without deleting what it held, so the caller must delete an
    // earlier window first. EXPECT is used because a fatal ASSERT cannot stand in a function that
    // returns a value.
    CMessagesWindow& Open(uint32_t category)
    {
        window = new CMessagesWindow;
        EXPECT_TRUE(window->Create(&menu, team, category, 0, 2));
        return *window;
    }
    // Puts an employee of the given level into the job. Who holds a job decides where messages
    // land: without the specialist, some that would be his reach the assistant's inbox. A second
    // call for the same job puts a new employee in the place, as the scout search test does for
    // each level.
    void Hire(uint32_t job, uint32_t level = 5)
    {
        auto* e = new CEmployee;
        e->kind = static_cast<uint8_t>(job);
        e->Init("STAFF", level);
        club->SetEmployee(job, e);
    }
    // The answer buttons shown, as their template ids.
    std::vector<uint32_t> Answers() const
    {
        std::vector<uint32_t> ids;
        for (uint32_t i = 0; i < window->answerCount; ++i)
            ids.push_back(static_cast<uint32_t>(window->answers[i].Value()));
        return ids;
    }
    // Finds an answer by template id rather than by place, as the places shift with what is
    // offered. A missing id fails the test, but a reference must still be returned, so the first
    // button stands in and the test runs on.
    CAnswerButton& AnswerOf(uint32_t id)
    {
        for (uint32_t i = 0; i < window->answerCount; ++i)
            if (window->answers[i].Value() == id)
                return window->answers[i];
        ADD_FAILURE() << "answer " << id << " not shown";
        return window->answers[0];
    }
    CInbox& Inbox(uint32_t category) { return club->inboxes[category]; }
    // A message of the terms offered to each of the squad's first n players.
    void PostTerms(int n)
    {
        for (int k = 0; k < n; ++k) {
            CManagerMessage m;
            // The player's id as first parameter makes each message distinguishable, so a test can
            // follow one through a deletion. The squad must hold at least n players.
            m.Set(1128, team->squad.items[k]->id, 0, 0, "TERMS", nullptr);
            team->PostMessage(m);
        }
    }

    CTeam* team = nullptr;
    CHumanClub* club = nullptr;
    MenuStandIn menu;
    CMessagesWindow* window = nullptr;
};

TEST_F(MessagesWindowTest, TwelveMessagesGiveElevenButtonsAndTheTwelfthGetsOneOnceAnotherIsRetired)
{
    ASSERT_GE(team->squad.count, 12);
    PostTerms(12);
    CMessagesWindow& w = Open(kAssistantCategory);
    ASSERT_EQ(w.MessageCount(), 12u);
    ASSERT_EQ(w.messageButtons.count, 11);
    // Buttons carry control ids 300 to 310 and stand 17 pixels apart: the first has its top at 17,
    // the eleventh at 187. Their captions count from 1.
    for (int k = 0; k < 11; ++k) {
        const CPxlButtonControl& b = *w.messageButtons.items[k];
        EXPECT_EQ(b.CtlId(), 300u + k);
        EXPECT_EQ(b.rect.top, 17 * (k + 1));
        EXPECT_EQ(b.rect.left, 267);
        EXPECT_STREQ(b.GetText(), std::to_string(k + 1).c_str());
    }
    EXPECT_TRUE(w.messageButtons.items[0]->Checked());
    // Copied before the deletion, because afterwards the list has only eleven entries and this
    // message sits at index 10 instead of 11.
    const uint32_t twelfth = w.messages.items[11].message->param1;

    Click(w.deleteButton);
    EXPECT_EQ(Inbox(kAssistantCategory).messages.count, 11);
    ASSERT_EQ(w.messageButtons.count, 11);
    EXPECT_EQ(w.messages.items[10].message->param1, twelfth);
    EXPECT_FALSE(w.Closing());
    EXPECT_TRUE(w.Changed());
}

// Deleting the last of four shows the third: its number is the lit one, and
// the first, no longer lit, opens on a click.
TEST_F(MessagesWindowTest, AfterADeletionTheLitNumberIsTheMessageShown)
{
    PostTerms(4);
    CMessagesWindow& w = Open(kAssistantCategory);
    ASSERT_EQ(w.messageButtons.count, 4);
    // Moves off the message shown at opening, so the deletion hits the end of the list, where no
    // later message can slide into the freed place.
    Click(*w.messageButtons.items[3]);
    EXPECT_EQ(w.Shown(), w.messages.items[3].message);
    Click(w.deleteButton);
    ASSERT_EQ(w.messageButtons.count, 3);
    EXPECT_EQ(w.Shown(), w.messages.items[2].message);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(w.messageButtons.items[k]->Checked(), k == 2) << k;
    Click(*w.messageButtons.items[0]);
    EXPECT_EQ(w.Shown(), w.messages.items[0].message);
    EXPECT_TRUE(w.messageButtons.items[0]->Checked());
    EXPECT_FALSE(w.messageButtons.items[2]->Checked());
}

// Each message's number reads 4.5:1 in white on its ball: the shown one's
// lit ball, the others' at rest.
TEST_F(MessagesWindowTest, EveryMessageNumberReadsOnItsBall)
{
    PostTerms(3);
    CMessagesWindow& w = Open(kAssistantCategory);
    ASSERT_EQ(w.messageButtons.count, 3);
    // Must exist before the menu runs, so that it records the inks laid while the window is
    // painted.
    contrast::InkWatch watch;
    RunWith(menu, [&] {
        shots::KeepShown(menu, "messages");
        menu.EndModal(1);
    });
    int numbers = 0;
    for (const contrast::LaidInk& ink : watch.Laid())
        if (ink.text == "1" || ink.text == "2" || ink.text == "3") {
            ++numbers;
            EXPECT_GE(ink.ratio, 4.5) << ink.text;
        }
    // Laid texts are counted, not distinct numbers, so a repaint may take the count past three.
    EXPECT_GE(numbers, 3);
}

namespace {

// A text laid while a test watches: its font and its fully inked pixels.
struct LaidText {
    std::string text;
    const CPxlFontInfo* font;
    std::vector<CPunto> points;
};
// Holds what the text watcher collects. The watcher lambda captures nothing, so it reaches its
// results through this function's static list, which outlives a test and is cleared before use.
std::vector<LaidText>& LaidTexts()
{
    static std::vector<LaidText> laid;
    return laid;
}

} // namespace

// The message's colon, laid in its text, shows two dots with a blank row
// between them: a bar there read "start:" as "start" and a dotless "i".
TEST_F(MessagesWindowTest, TheTextsColonShowsTwoDots)
{
    CManagerMessage m;
    m.Set(1151);
    team->PostMessage(m);
    Open(kAssistantCategory);
    LaidTexts().clear();
    // Keeps only texts with a colon, copying the string and the points because they are examined
    // after the run has ended. The font is kept as a pointer.
    PxlSetTextWatcher([](const CTextInk& ink) {
        if (ink.text && std::strchr(ink.text, ':'))
            LaidTexts().push_back({ink.text, ink.font, ink.points});
    });
    RunWith(menu, [&] {
        shots::KeepShown(menu, "messages-colon");
        menu.EndModal(1);
    });
    // Taken off before the text is drawn again below, so that nothing further is recorded.
    PxlSetTextWatcher(nullptr);
    ASSERT_FALSE(LaidTexts().empty()) << "the message's text was not laid";
    const LaidText& laid = LaidTexts().back();
    const std::string& text = laid.text;
    EXPECT_NE(text.find("start:"), std::string::npos) << text;
    // The text drawn again in its font, where the colon's place is known:
    // its ink's corner meets the laid ink's.
    const CPxlFontInfo& font = *laid.font;
    const plat::SIZE size = font.TextSize(text.c_str());
    // One byte per pixel, row after row, with the text's width as the row stride.
    std::vector<uint8_t> mask(static_cast<size_t>(size.cx * size.cy), 0);
    const CRectangulo box(0, 0, size.cx, size.cy);
    pxlrows::DrawGlyphs(reinterpret_cast<const uint8_t*>(text.c_str()), box, 1, font, box, mask.data(), size.cx);
    // The minimums start at values no inked pixel should reach, so the first one found replaces
    // them. Comparing the top left ink corners of both drawings then gives the offset from mask to
    // screen.
    long maskLeft = size.cx, maskTop = size.cy, laidLeft = 1 << 20, laidTop = 1 << 20;
    for (long y = 0; y < size.cy; ++y)
        for (long x = 0; x < size.cx; ++x)
            if (mask[static_cast<size_t>(y * size.cx + x)]) {
                maskLeft = std::min(maskLeft, x);
                maskTop = std::min(maskTop, y);
            }
    std::set<std::pair<long, long>> inked;
    for (const CPunto& p : laid.points) {
        inked.emplace(p.x, p.y);
        laidLeft = std::min(laidLeft, static_cast<long>(p.x));
        laidTop = std::min(laidTop, static_cast<long>(p.y));
    }
    const size_t colon = text.find(':');
    // Start of the line holding the colon: one past the newline before it, or 0 on the first line.
    // For "AB\nstart:" the colon is at 8 and the newline at 2, so the line starts at 3 and one
    // newline precedes the colon.
    const size_t lineStart = text.rfind('\n', colon) == std::string::npos ? 0 : text.rfind('\n', colon) + 1;
    const long line = std::count(text.begin(), text.begin() + static_cast<long>(colon), '\n');
    // Laid origin plus the width of the text before the colon on its line, which gives the colon's
    // first pixel column. The row below is found the same way, one font height for each line
    // above.
    const long x = laidLeft - maskLeft + font.TextWidth(text.substr(lineStart, colon - lineStart).c_str());
    const long top = laidTop - maskTop + line * font.FontHeight();
    std::string column;
    for (long y = top; y < top + font.FontHeight(); ++y)
        column += inked.count({x, y}) ? '#' : '.';
    int marks = 0;
    // Counts where a run of ink begins, so the height of a dot does not matter: "..##..##.." gives
    // 2, while an unbroken bar "..####.." gives 1.
    for (size_t y = 0; y < column.size(); ++y)
        marks += column[y] == '#' && (y == 0 || column[y - 1] == '.');
    EXPECT_EQ(marks, 2) << "the colon's column, top down: " << column;
}

// Follows one answer through all its effects: the price changes, the notice leaves the inbox, and
// the follow-up takes its place in the window, which stays open because there is still a message
// to show.
TEST_F(MessagesWindowTest, PriceAnswerSetsTheLinesPriceAndTheFollowUpStaysInView)
{
    const uint32_t product = 2;
    CManagerMessage notice;
    notice.Set(1156, product, "shirts", nullptr);
    team->PostMessage(notice);
    CMessagesWindow& w = Open(kAssistantCategory);
    ASSERT_EQ(Answers(), (std::vector<uint32_t>{1237, 1238, 1239}));
    EXPECT_EQ(w.answers[0].CtlId(), 1u);
    EXPECT_EQ(w.answers[0].rect.top, 214);
    EXPECT_EQ(w.answers[1].rect.top, w.answers[0].rect.bottom);

    Click(AnswerOf(1237));
    EXPECT_EQ(club->merchandise.lines[product].price, 10000u);
    const CInbox& box = Inbox(kAssistantCategory);
    // One message, not two: the answered notice is retired and only the follow-up remains.
    ASSERT_EQ(box.messages.count, 1);
    const CManagerMessage& follow = box.messages.items[0];
    EXPECT_EQ(follow.id, 1501u);
    EXPECT_EQ(follow.param3, 0u);
    CStr<32> price;
    price.FormatNumber(10000);
    EXPECT_STREQ(follow.text1, price());
    // The product's own name in lower case, looked up by the number in the notice; the notice's
    // text "shirts" is not what is compared.
    EXPECT_STREQ(follow.text2, CStr<64>(MerchandiseProductName(product)).Lower()());
    // The follow-up is the message shown now, and the window stays.
    EXPECT_FALSE(w.Closing());
    ASSERT_NE(w.Shown(), nullptr);
    EXPECT_EQ(w.Shown()->id, 1501u);
    EXPECT_TRUE(w.Shown()->flags[1]);
    EXPECT_EQ(w.answerCount, 0u);
}

TEST_F(MessagesWindowTest, NavigationAnswerClosesThroughTheParentsTimerAndLaterClicksDoNothing)
{
    Hire(kJobScout);
    team->PostMessage(CManagerMessage(1039));
    // The second message keeps the inbox from running empty, so the close comes from the answer
    // itself, and it leaves something the later delete click could wrongly remove.
    team->PostMessage(CManagerMessage(1041));
    CMessagesWindow& w = Open(4);
    ASSERT_EQ(w.MessageCount(), 2u);
    ASSERT_EQ(Answers(), (std::vector<uint32_t>{1211, 10007}));

    // Read before the click, so the delay measured below cannot come out too short. The close is
    // due 50 after the click: nothing at 45, noted by 55.
    const uint32_t clicked = plat::TimeGetTime();
    Click(AnswerOf(10007));
    EXPECT_TRUE(w.Closing());
    EXPECT_EQ(w.Result(), 926u);
    EXPECT_EQ(Inbox(4).messages.count, 1);
    Advance(45);
    EXPECT_TRUE(menu.closedAt.empty());
    Advance(10);
    ASSERT_EQ(menu.closedAt.size(), 1u);
    EXPECT_GE(menu.closedAt[0] - clicked, 50u);

    // Closing: neither the delete button nor a number button acts.
    Click(w.deleteButton);
    Click(*w.messageButtons.items[0]);
    EXPECT_EQ(Inbox(4).messages.count, 1);
    EXPECT_EQ(w.Result(), 926u);
}

TEST_F(MessagesWindowTest, RetiringTheLastMessageClosesWithNoScreen)
{
    team->PostMessage(CManagerMessage(1090));
    CMessagesWindow& w = Open(3);
    ASSERT_EQ(w.MessageCount(), 1u);
    Click(w.deleteButton);
    EXPECT_TRUE(w.Closing());
    // A result of 0 asks for no further screen, unlike the navigation answers, whose result is a
    // screen number such as 926.
    EXPECT_EQ(w.Result(), 0u);
    EXPECT_EQ(Inbox(3).messages.count, 0);
}

TEST_F(MessagesWindowTest, EmptyInboxOffersDismissalOnlyForStaffAndTheCategorysScreen)
{
    struct Case {
        uint32_t category;
        bool assistMarket;
        std::vector<uint32_t> answers;
    };
    Hire(kJobDoctor);
    // Only a doctor is hired, so only category 1 can offer the dismissal, 1240, and the assisted
    // market option withholds even that. The answer leading to the category's screen is present in
    // each case.
    const Case cases[] = {
        {1, false, {1240, 10013}},
        {1, true, {10013}},
        {3, false, {10020}},
        {0, false, {10012}},
        {8, false, {10008}},
    };
    for (const Case& c : cases) {
        optAssistMarket = c.assistMarket;
        CMessagesWindow& w = Open(c.category);
        EXPECT_EQ(Answers(), c.answers) << "category " << c.category;
        // With no message to show, the text view is not created at all.
        EXPECT_FALSE(w.textView.Created());
        delete window;
        window = nullptr;
    }
    optAssistMarket = 0;

    // Navigation is tried before dismissal because it leaves the doctor in his job, so the second
    // window still has someone to dismiss.
    Open(1);
    Click(AnswerOf(10013));
    EXPECT_EQ(window->Result(), 933u);
    EXPECT_NE(club->staff[kJobDoctor], nullptr);
    delete window;
    Open(1);
    Click(AnswerOf(1240));
    EXPECT_EQ(club->staff[kJobDoctor], nullptr);
    EXPECT_TRUE(window->Closing());
    EXPECT_EQ(window->Result(), 0u);
    EXPECT_TRUE(window->Changed());
}

TEST_F(MessagesWindowTest, PlayerAnswersFollowTheirOfferingRulesAndActions)
{
    // Without a doctor or a psychologist both messages reach the assistant.
    CPlayer& player = *team->squad.items[0];
    // Uninsured and unlisted at the start, so the answers and the changes checked below do not
    // depend on the player's stored state.
    player.insuranceGroup = 0;
    player.marketFlags = 0;
    CManagerMessage worry;
    worry.Set(1056, player.id, kTeam);
    team->PostMessage(worry);
    CManagerMessage unhappy;
    unhappy.Set(1374, player.id, kTeam);
    team->PostMessage(unhappy);

    // Insurance is offered to a fit player only.
    player.injury.weeksLeft = 3;
    Open(kAssistantCategory);
    ASSERT_EQ(window->Shown()->id, 1056u);
    EXPECT_TRUE(Answers().empty());
    delete window;
    player.injury.weeksLeft = 0;
    Open(kAssistantCategory);
    ASSERT_EQ(Answers(), (std::vector<uint32_t>{1206, 1207, 1209}));
    Click(AnswerOf(1207));
    EXPECT_EQ(player.insuranceGroup, 2);
    EXPECT_EQ(window->Shown()->id, 1233u);

    // Listing is offered while he is not listed, and the follow-up says so.
    Click(*window->messageButtons.items[1]);
    // Checked before the answers are read, because the number clicked says only where a message
    // stands in the list, not which one it is.
    ASSERT_EQ(window->Shown()->id, 1374u);
    ASSERT_EQ(Answers(), (std::vector<uint32_t>{1249, 1248, 1198}));
    Click(AnswerOf(1249));
    EXPECT_TRUE(player.IsTransferListed());
    EXPECT_EQ(window->Shown()->id, 6012u);
    delete window;
    team->PostMessage(unhappy);
    Open(kAssistantCategory);
    Click(*window->messageButtons.items[1]);
    ASSERT_EQ(window->Shown()->id, 1374u);
    EXPECT_EQ(Answers(), (std::vector<uint32_t>{1248, 1198}));
    player.marketFlags = 0;
}

// Expects a full exchange: the substitute gets both of the starter's slot values and the starter
// gets both of his. All four are saved first and written back at the end.
TEST_F(MessagesWindowTest, LineUpAnswerPutsTheBestSubstituteInAnUnavailableStartersPlace)
{
    // The first outfield starter whose position someone on the bench can play.
    CPlayer* starter = nullptr;
    CPlayer* sub = nullptr;
    // Slot 1 is left out. The loop stops as soon as a substitute is found, so the starter variable
    // still names the player he can replace.
    for (uint8_t slot = 2; slot <= 11 && !sub; ++slot) {
        starter = team->FindPlayerBySlot(slot);
        sub = starter ? team->BestSubstitute(starter->currentPosition) : nullptr;
    }
    ASSERT_NE(sub, nullptr);
    const uint8_t starterSlots[2] = {starter->lineupSlot, starter->secondSlot};
    starter->injury.weeksLeft = 3;
    // Asked again after the injury, to be sure that the injury does not change who the best
    // substitute is; the checks after the click rely on this player.
    ASSERT_EQ(team->BestSubstitute(starter->currentPosition), sub);
    const uint8_t starterSlot = starter->lineupSlot;
    const uint8_t subSlots[2] = {sub->lineupSlot, sub->secondSlot};
    team->PostMessage(CManagerMessage(1026));
    Open(kAssistantCategory);
    ASSERT_EQ(Answers(), (std::vector<uint32_t>{1425, 10004}));
    Click(AnswerOf(1425));
    EXPECT_EQ(team->FindPlayerBySlot(starterSlot), sub);
    EXPECT_EQ(starter->lineupSlot, subSlots[0]);
    EXPECT_EQ(starter->secondSlot, subSlots[1]);
    EXPECT_EQ(sub->secondSlot, starterSlots[1]);
    ASSERT_NE(window->Shown(), nullptr);
    EXPECT_TRUE(window->Shown()->id == 1497 || window->Shown()->id == 1498);
    starter->injury.weeksLeft = 0;
    starter->lineupSlot = starterSlots[0];
    starter->secondSlot = starterSlots[1];
    sub->lineupSlot = subSlots[0];
    sub->secondSlot = subSlots[1];
}

TEST_F(MessagesWindowTest, EveryLinkedAnswerAndNavigationAnswerHasAText)
{
    char text[kMessageTextSize];
    const CManagerMessage empty;
    // An id passes when a template exists for it and its text is not empty even when formatted
    // with a blank message, so the wording cannot come from message parameters alone.
    auto hasText = [&](uint32_t id) {
        const CMessageTemplate* t = gMessageTemplates.Find(id);
        return t && t->FormatText(text, sizeof text, empty)[0] != 0;
    };
    for (int i = 0; i < gMessageTemplates.templates.count; ++i) {
        const CMessageTemplate& t = gMessageTemplates.templates.items[i];
        for (int k = 0; k < t.links.count; ++k)
            EXPECT_TRUE(hasText(t.links.items[k])) << t.id << " links " << t.links.items[k];
    }
    for (uint32_t id = 10001; id <= 10028; ++id)
        EXPECT_TRUE(hasText(id)) << id;
    // The dismissal answer is offered on an empty inbox, where no message's links lead to it, so
    // it is checked by itself.
    EXPECT_TRUE(hasText(1240));
    EXPECT_EQ(gMessageTemplates.Find(1156)->links.count, 3);
}

TEST_F(MessagesWindowTest, GroundAnswersRaiseTheFacilityTheFineWasForUpToItsLastLevel)
{
    struct Case {
        uint32_t fine;
        uint32_t answer;
        // A pointer to member names the level each answer raises, so one loop can set it to 0,
        // click and expect 1 for all five facilities.
        uint32_t CStadiumWorks::*level;
        uint32_t followUp;
    };
    const Case cases[] = {
        {1068, 1431, &CStadiumWorks::floodlights, 1444},   {1069, 1432, &CStadiumWorks::changingRooms, 1445},
        {1071, 1433, &CStadiumWorks::scoreboard, 1446},    {1070, 1353, &CStadiumWorks::stadiumAccess, 1448},
        {1072, 1434, &CStadiumWorks::sickroom, 1447},
    };
    CStadiumWorks* ground = team->stadiumWorks;
    ASSERT_NE(ground, nullptr);
    for (const Case& c : cases) {
        ground->*c.level = 0;
        team->PostMessage(CManagerMessage(c.fine));
        Open(3);
        ASSERT_EQ(Answers(), (std::vector<uint32_t>{c.answer, 10011})) << c.fine;
        Click(AnswerOf(c.answer));
        EXPECT_EQ(ground->*c.level, 1u) << c.answer;
        // Without a groundsman his follow-up reaches the assistant.
        ASSERT_EQ(Inbox(kAssistantCategory).messages.count, 1);
        EXPECT_EQ(Inbox(kAssistantCategory).messages.items[0].id, c.followUp);
        // Clears the follow-up, so the count of one holds again for the next case.
        Inbox(kAssistantCategory).messages.RemoveAll();
        delete window;
        window = nullptr;
    }

    // The last level is never passed: floodlights 0-3, the sickroom 0-2.
    auto offered = [&](uint32_t fine) {
        team->PostMessage(CManagerMessage(fine));
        Open(3);
        const std::vector<uint32_t> ids = Answers();
        delete window;
        window = nullptr;
        Inbox(3).messages.RemoveAll();
        return ids.size() == 2;
    };
    ground->floodlights = 2;
    EXPECT_TRUE(offered(1068));
    ground->floodlights = 3;
    EXPECT_FALSE(offered(1068));
    ground->sickroom = 2;
    EXPECT_FALSE(offered(1072));
    // A facility work under way leaves only the sickroom; an extras work not even that.
    ground->floodlights = 0;
    ground->sickroom = 0;
    ground->underWay[kUnderWayFacilities] = 1;
    EXPECT_FALSE(offered(1068));
    EXPECT_TRUE(offered(1072));
    ground->underWay[kUnderWayFacilities] = 0;
    // With the facility flag cleared, the extras flag acts alone and the outcome is reversed:
    // floodlights can be raised again and the sickroom cannot.
    ground->underWay[kUnderWayExtras] = 1;
    EXPECT_TRUE(offered(1068));
    EXPECT_FALSE(offered(1072));
    ground->underWay[kUnderWayExtras] = 0;
}

TEST_F(MessagesWindowTest, TreatmentAnswerPutsTheInjuryUnderTheDoctorWhileHeHasRoom)
{
    Hire(kJobDoctor, 5); // room for three injuries
    CPlayer& hurt = *team->squad.items[1];
    const CInjury saved = hurt.injury;
    hurt.injury.weeksLeft = hurt.injury.weeksTotal = 8;
    hurt.injury.treatment = 0;
    CManagerMessage notice;
    notice.Set(3002, hurt.id, kTeam);
    team->PostMessage(notice);

    // Three injuries already under treatment fill the doctor's hands.
    std::vector<CInjury> others;
    // With these three the doctor has no room left, so the treatment answer is missing. Their
    // injuries are saved in order: squad index i is kept at i - 2.
    for (int i = 2; i < 5; ++i) {
        others.push_back(team->squad.items[i]->injury);
        team->squad.items[i]->injury.weeksLeft = 4;
        team->squad.items[i]->injury.treatment = 5;
    }
    Open(1);
    EXPECT_EQ(Answers(), (std::vector<uint32_t>{10013}));
    delete window;
    // Giving one player his own injury back frees a place, and the answer appears. This also
    // completes his restoring, which is why the last loop covers only indexes 2 and 3.
    team->squad.items[4]->injury = others[2];
    Open(1);
    ASSERT_EQ(Answers(), (std::vector<uint32_t>{1245, 10013}));
    Click(AnswerOf(1245));
    // Treated at the doctor's level 5: (20 - 5) x 8 weeks x 5 / 100 = 6 weeks.
    EXPECT_EQ(hurt.injury.treatment, 5);
    EXPECT_EQ(hurt.injury.weeksLeft, 6);
    EXPECT_EQ(Inbox(1).messages.items[0].id, 1354u);
    hurt.injury = saved;
    for (int i = 2; i < 4; ++i)
        team->squad.items[i]->injury = others[static_cast<size_t>(i - 2)];
}

TEST_F(MessagesWindowTest, BonusAnswersPromiseTheWinIncentiveOnlyWhenNoneIsPromised)
{
    Hire(kJobPsychologist);
    // Posted once for all the cases: the loop only reads the answers and never clicks, so the
    // message stays in the inbox.
    team->PostMessage(CManagerMessage(1159));
    struct Case {
        uint32_t money;     // the field before the incentive
        uint32_t incentive;
        bool assistMarket;
        std::vector<uint32_t> answers;
    };
    // The two promises appear only in the first case, with both amounts at zero and the market
    // option off. Any one of the three conditions set otherwise leaves just the navigation answer.
    const Case cases[] = {
        {0, 0, false, {1246, 1247, 10009}},
        {0, 5000000, false, {10009}},
        {2000000, 0, false, {10009}},
        {0, 0, true, {10009}},
    };
    for (const Case& c : cases) {
        team->objectiveBonus = c.money;
        team->winBonus = c.incentive;
        optAssistMarket = c.assistMarket;
        Open(2);
        EXPECT_EQ(Answers(), c.answers) << c.money << " " << c.incentive;
        delete window;
        window = nullptr;
    }
    team->objectiveBonus = team->winBonus = 0;
    optAssistMarket = 0;
    Open(2);
    Click(AnswerOf(1247));
    EXPECT_EQ(team->winBonus, 20000000u);
    ASSERT_NE(window->Shown(), nullptr);
    EXPECT_EQ(window->Shown()->id, 1499u);
    team->winBonus = 0;
}

TEST_F(MessagesWindowTest, SearchAnswerStartsTheScoutLookingForALikePlayerAsFarAsHisLevelAllows)
{
    CPlayer& seen = *team->squad.items[3];
    uint8_t saved[4];
    std::copy(seen.attributes, seen.attributes + 4, saved);
    std::fill(seen.attributes, seen.attributes + 4, uint8_t{70});
    // Quality 70 + 4 falls in the band up to 75, the third.
    struct Case {
        uint32_t level;
        uint8_t position;
        uint8_t group;
    };
    // The scout's level decides how closely the search follows the player seen: at 6 the exact
    // position from the notice, 9; at 4 only the player's position group; at 2 neither, so both
    // fields stay open.
    const Case cases[] = {
        {6, 9, kSearchAny},
        {4, kSearchAny, seen.positionGroup},
        {2, kSearchAny, kSearchAny},
    };
    for (const Case& c : cases) {
        Hire(kJobScout, c.level);
        CManagerMessage notice;
        notice.Set(1108, seen.id, 0, 9, nullptr, nullptr);
        team->PostMessage(notice);
        Open(4);
        ASSERT_EQ(Answers(), (std::vector<uint32_t>{1439}));
        Click(AnswerOf(1439));
        EXPECT_TRUE(window->Closing());
        EXPECT_EQ(window->Result(), 0u);
        // The cast gives null both when no search was started and when it is of another kind, so
        // the assertion covers both.
        auto* search = dynamic_cast<CScoutSearch*>(club->scoutSearch);
        ASSERT_NE(search, nullptr) << c.level;
        EXPECT_EQ(search->teamId, kTeam);
        EXPECT_EQ(search->qualityBand, 2);
        EXPECT_EQ(search->position, c.position) << c.level;
        EXPECT_EQ(search->positionGroup, c.group) << c.level;
        EXPECT_EQ(search->GetMark(team->leagueId), 1);
        // The duration is checked as a range of 2 to 4 weeks, not as one value.
        EXPECT_GE(search->weeksLeft, 2);
        EXPECT_LE(search->weeksLeft, 4);
        delete window;
        window = nullptr;
        // Removes the search, so one found in the next case must have been started by that case's
        // click.
        club->SetScoutSearch(nullptr);
    }
    std::copy(saved, saved + 4, seen.attributes);
}

TEST_F(MessagesWindowTest, LoanAnswerWithdrawsTheOffersAndCardAnswersHandThePlayerOver)
{
    // A player of another club whose club turns the fee down.
    CTeam* other = gTeamTable.FindById(gTeamTable.records[0].id == kTeam ? gTeamTable.records[1].id
                                                                            : gTeamTable.records[0].id);
    ASSERT_NE(other, nullptr);
    CPlayer& wanted = *other->squad.items[0];
    wanted.contract.teamId = static_cast<uint16_t>(other->id);
    const uint16_t approach = wanted.approachTeam;
    CClubOffer fee = {};
    fee.teamId = kTeam;
    fee.fee = 1000000;
    team->MakeOffer(wanted, nullptr, &fee, 1);
    ASSERT_NE(wanted.FindPlayerOffer(kTeam), nullptr);
    // Empties every inbox after the offer, so the refusal posted next is the only message the
    // window can show.
    for (uint32_t i = 0; i < kSenderCategories; ++i)
        Inbox(i).messages.RemoveAll();
    CManagerMessage refusal;
    refusal.Set(1169, wanted.id, other->id);
    team->PostMessage(refusal);
    Open(kAssistantCategory);
    ASSERT_EQ(Answers(), (std::vector<uint32_t>{1210}));
    // The loan dialog asks the weeks: OK as it opens asks for four.
    std::string weeks;
    // The script step works on the dialog the answer opens, looking through its children for the
    // button 1422. The string is set only when that button is found, so a dialog that never came
    // up fails the check below.
    RunScriptOver(menu, {[&](CPxlWindow& dialog) {
                      for (CPxlWindow* w = dialog.FirstChild(); w; w = w->NextWnd())
                          if (w->CtlId() == 1422) {
                              weeks = "shown";
                              Click(*w);
                          }
                  }},
                  [&] {
                      Click(AnswerOf(1210));
                      return 0u;
                  });
    EXPECT_EQ(weeks, "shown");
    EXPECT_EQ(wanted.FindPlayerOffer(kTeam), nullptr);
    // Shows that the player was not already approached by this team, so the value on the next line
    // comes from the answer. The approach value of 4 is the number of weeks asked for.
    EXPECT_NE(approach, kTeam);
    EXPECT_EQ(wanted.approachTeam, kTeam);
    EXPECT_EQ(wanted.approachValue, 4);
    EXPECT_EQ(wanted.approachFlags, 0);
    EXPECT_TRUE(window->Closing());
    EXPECT_EQ(window->Result(), 0u);
    delete window;
    window = nullptr;

    CPlayer& own = *team->squad.items[0];
    CManagerMessage question;
    question.Set(1065, own.id, kTeam);
    team->PostMessage(question);
    // Cleared before the click, so the player, page and flags read below can only come from the
    // answer, and cleared again at the end because the hand-over is global.
    gPlayerInfoHandOver = {};
    Open(kAssistantCategory);
    Click(AnswerOf(1050));
    EXPECT_EQ(window->Result(), 955u);
    // Compares addresses: the hand-over points at the squad's own player object, not at a copy.
    EXPECT_EQ(gPlayerInfoHandOver.player, &own);
    EXPECT_EQ(gPlayerInfoHandOver.page, 5u);
    EXPECT_EQ(gPlayerInfoHandOver.flags[0], 1);
    EXPECT_EQ(gPlayerInfoHandOver.flags[1], 1);
    EXPECT_EQ(gPlayerInfoHandOver.flags[2], 0);
    gPlayerInfoHandOver = {};
}

} // namespace
