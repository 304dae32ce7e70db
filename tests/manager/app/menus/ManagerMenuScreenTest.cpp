#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/app/menus/ManagerMenuScreen.h"
#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/app/menus/MessagesWindow.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "platform/Time.h"
#include "pxlkit/core/PxlException.h"
#include "support/LiveBytes.h"
#include "support/SuiteTables.h"
#include "tools/world/Load.h"
#include "tools/world/ManagerMenuPictures.h"
#include "tools/world/Templates.h"

namespace {

constexpr uint32_t kClub = 301;   // an English club of the sample world
constexpr uint32_t kOther = 302;  // another, for a second manager or an opponent

// Plays a turn from a timer: every message box is noted and answered with
// OK; each time the menu runs, the next step of the script is done on it
// (none left: CONTINUE's code ends it).
class TurnPlayer : public CPxlWindow {
public:
    void PxlEvTimer(uint32_t, long) override
    {
        CPxlWindow* modal = ModalWindow();
        if (!modal || modal == this)
            return;
        if (auto* menu = dynamic_cast<CManagerMenuScreen*>(modal)) {
            ++menuTicks;
            if (steps.empty()) {
                menu->EndModal(915);
                return;
            }
            const auto step = steps.front();
            steps.pop_front();
            step(*menu);
            return;
        }
        std::string text;
        for (CPxlWindow* w = modal->FirstChild(); w; w = w->NextWnd())
            if (w->GetWndType() != kWndButton)
                text += w->GetText();
        for (char& c : text)
            if (c == '\n')
                c = ' ';
        boxes.push_back(text);
        modal->PxlEvChar(13, 1);
    }
    std::deque<std::function<void(CManagerMenuScreen&)>> steps;
    std::vector<std::string> boxes;
    int menuTicks = 0;
};

class ManagerMenu : public WithMessageTemplates<ScreenFrameFixture> {
protected:
    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        script::UnplugAll();
        world::LoadTables();
        // As a career's preparation loads them.
        LoadStaffMenuPictures();
        LoadStaffMonitorPictures();
        gCurrentDate = CGameDate(4, 9, 1999);
        gWeekCounter = 10;
        gHumanManagers.Resize(1);
        gHumanManagers.entries.items[0].teamId = kClub;
        team = gTeamTable.FindById(kClub);
        ASSERT_NE(team, nullptr);
        team->SetHumanManaged(0);
        director = std::make_unique<CodeDirector>(sound);
        main->soundDirector = director.get();
        player.Create(main, CRectangulo(0, 0, 1, 1), "", 0, 0, CColor(0u), CColor(0u));
        player.SetTimer(1, 20);
    }
    void TearDown() override
    {
        player.Close();
        main->soundDirector = nullptr;
        gCurrentMatch = nullptr;
        gCurrentCompetition = nullptr;
        delete competition;
        competition = nullptr;
        gHumanManagers.Clear();
        // The clubs a test handed to managers give their club records back.
        for (uint32_t id : {kClub, kOther})
            if (CTeam* t = gTeamTable.FindById(id))
                t->SetHumanManaged(kComputerManaged);
        FreeStaffMenuPictures(true);
        FreeStaffMonitorPictures(true);
        world::FreeTables();
        ScreenFrameFixture::TearDown();
    }

    // The turn as the club simulation opens it: 915 when it ended, else the
    // code it was thrown with.
    uint32_t PlayTurn(uint32_t start = 900)
    {
        try {
            main->RunManagerTurn(team, start, 0);
        } catch (const CPxlException& e) {
            return static_cast<uint32_t>(e.code);
        }
        return 915;
    }

    static std::string TemplateText(uint32_t id)
    {
        char text[kMessageTextSize];
        return gMessageTemplates.FormatMessage(text, sizeof text, CManagerMessage(id));
    }

    static bool InInbox(const CTeam& t, uint32_t category, uint32_t id)
    {
        const CInbox& inbox = t.humanClub->inboxes[category];
        for (int i = 0; i < inbox.messages.count; ++i)
            if (inbox.messages.items[i].id == id)
                return true;
        return false;
    }

    // The list moves its entries when it grows: always ask for them anew.
    static CHumanManager* Manager() { return gHumanManagers.Get(0); }

    // A second human manager at another club.
    void AddSecondManager()
    {
        gHumanManagers.Resize(2);
        gHumanManagers.entries.items[1].teamId = kOther;
        gTeamTable.FindById(kOther)->SetHumanManaged(1);
    }

    // Weeks that open in debt, one after the other, as the week's ledger
    // opens them.
    void OpenWeeksInDebt(int weeks)
    {
        team->SetCash(-5000000);
        for (int w = 0; w < weeks; ++w) {
            ++gWeekCounter;
            gCurrentDate = gCurrentDate.AddDays(7);
            team->StartLedgerWeek();
        }
    }

    // Today's league match against the other club at home, the line-up
    // picked as for a computer club.
    void MatchToday(uint32_t id = 1003)
    {
        competition = CreateCompetition(id);
        ASSERT_NE(competition, nullptr);
        gCurrentCompetition = competition;
        match.homeTeam = kClub;
        match.awayTeam = kOther;
        gCurrentMatch = &match;
        team->PrepareLineUp();
    }

    CTeam* team = nullptr;
    std::unique_ptr<CodeDirector> director;
    TurnPlayer player;
    CCompetition* competition = nullptr;
    CMatchRecord match;
};

} // namespace

// ---- the board's judgement ----------------------------------------------------------

TEST_F(ManagerMenu, FourWeeksOpenedInDebtDismissWithTheBoardsFinanceVerdict)
{
    AddSecondManager();
    OpenWeeksInDebt(3);
    EXPECT_EQ(PlayTurn(), 915u);
    EXPECT_TRUE(player.boxes.empty());
    ASSERT_NE(team->humanClub, nullptr);

    OpenWeeksInDebt(1);
    // Each week in debt costs the directors' confidence too; restored, the
    // fourth week alone dismisses.
    Manager()->AdjustDirectorsConfidence(100);
    EXPECT_EQ(PlayTurn(), 915u);  // another manager is left: the turn just ends
    ASSERT_EQ(player.boxes.size(), 1u);
    EXPECT_EQ(player.boxes[0], TemplateText(1012));
    EXPECT_EQ(team->humanClub, nullptr);
    EXPECT_EQ(gHumanManagers.Count(), 1u);
}

TEST_F(ManagerMenu, ASquadOfFifteenDismissesTheLastManagerAndEndsTheCareer)
{
    while (team->squad.count > 16)
        team->RemovePlayer(team->squad.items[team->squad.count - 1]->id);
    EXPECT_EQ(PlayTurn(), 915u);
    EXPECT_EQ(player.menuTicks, 1);
    EXPECT_TRUE(player.boxes.empty());

    team->RemovePlayer(team->squad.items[team->squad.count - 1]->id);
    const int ticks = player.menuTicks;
    EXPECT_EQ(PlayTurn(), 20030u);
    EXPECT_EQ(player.menuTicks, ticks);  // the menu was never run
    ASSERT_EQ(player.boxes.size(), 1u);
    EXPECT_EQ(player.boxes[0], TemplateText(1015));
    EXPECT_EQ(gHumanManagers.Count(), 0u);
}

TEST_F(ManagerMenu, TheRulesOfTheBoardAndTheOptionsThatSoftenThem)
{
    struct Case {
        const char* name;
        std::function<void(CHumanClub&, CHumanManager&)> state;
        uint8_t keepDismissed, virtualMode, assistMarket;
        uint32_t dismissal; // 0 none
    };
    const Case cases[] = {
        {"supporters at 1", [](CHumanClub&, CHumanManager& m) { m.AdjustSupportersConfidence(-49); }, 0, 0, 0, 1014},
        {"supporters at 1, careers kept", [](CHumanClub&, CHumanManager& m) { m.AdjustSupportersConfidence(-49); },
         1, 0, 0, 1014},
        {"supporters at 2", [](CHumanClub&, CHumanManager& m) { m.AdjustSupportersConfidence(-48); }, 0, 0, 0, 0},
        {"supporters at 1, virtual mode", [](CHumanClub&, CHumanManager& m) { m.AdjustSupportersConfidence(-49); },
         0, 1, 0, 0},
        {"six poor weeks", [](CHumanClub& c, CHumanManager&) { c.objectiveFailures = 6; }, 0, 0, 0, 0},
        {"six poor weeks, careers kept", [](CHumanClub& c, CHumanManager&) { c.objectiveFailures = 6; }, 1, 0, 0,
         1014},
        {"five poor weeks, careers kept", [](CHumanClub& c, CHumanManager&) { c.objectiveFailures = 5; }, 1, 0, 0, 0},
        {"directors at 1", [](CHumanClub&, CHumanManager& m) { m.AdjustDirectorsConfidence(-49); }, 0, 0, 0, 1012},
        {"directors at 1, computer market", [](CHumanClub&, CHumanManager& m) { m.AdjustDirectorsConfidence(-49); },
         0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        team->SetHumanManaged(0);
        gHumanManagers.Clear();
        gHumanManagers.Resize(1);
        gHumanManagers.entries.items[0].teamId = kClub;
        optKeepDismissedManagers = c.keepDismissed;
        optVirtualMode = c.virtualMode;
        optAssistMarket = c.assistMarket;
        c.state(*team->humanClub, *gHumanManagers.Get(0));
        player.boxes.clear();
        const uint32_t result = PlayTurn();
        if (c.dismissal == 0) {
            EXPECT_EQ(result, 915u);
            EXPECT_TRUE(player.boxes.empty());
            EXPECT_NE(team->humanClub, nullptr);
            continue;
        }
        ASSERT_EQ(player.boxes.size(), 1u);
        EXPECT_EQ(player.boxes[0], TemplateText(c.dismissal));
        EXPECT_EQ(team->humanClub, nullptr);
        // A kept career leaves its manager in the game without a club.
        EXPECT_EQ(result, c.keepDismissed ? 915u : 20030u);
        EXPECT_EQ(gHumanManagers.Count(), c.keepDismissed ? 1u : 0u);
        if (c.keepDismissed) {
            EXPECT_EQ(gHumanManagers.Get(0)->teamId, 65535u);
        }
    }
}

TEST_F(ManagerMenu, LowConfidenceWarnsEveryThirdWeek)
{
    Manager()->AdjustSupportersConfidence(-41);  // 9
    Manager()->AdjustDirectorsConfidence(-41);
    for (uint32_t week : {4u, 3u}) {
        gWeekCounter = week;
        EXPECT_EQ(PlayTurn(), 915u);
        EXPECT_EQ(InInbox(*team, 3, 1521), week == 3) << week;
        EXPECT_EQ(InInbox(*team, 3, 1522), week == 3) << week;
    }
    team->humanClub->inboxes.Clear();
    Manager()->AdjustSupportersConfidence(1);  // 10: no more warnings from the supporters
    EXPECT_EQ(PlayTurn(), 915u);
    EXPECT_FALSE(InInbox(*team, 3, 1521));
    EXPECT_TRUE(InInbox(*team, 3, 1522));
}

// ---- CONTINUE -------------------------------------------------------------------------------

TEST_F(ManagerMenu, ContinueWithoutAMatchEndsTheTurnAtOnce)
{
    player.steps = {[](CManagerMenuScreen& menu) { Click(menu.continueButton); }};
    EXPECT_EQ(PlayTurn(), 915u);
    EXPECT_EQ(player.menuTicks, 1);
    EXPECT_TRUE(player.boxes.empty());
}

TEST_F(ManagerMenu, ContinueChecksTheForeignersAndTheLineUpBeforeTheMatch)
{
    MatchToday();
    std::vector<CPlayer*> starters;
    for (int i = 0; i < team->squad.count; ++i)
        if (team->squad.items[i]->lineupSlot < 12)
            starters.push_back(team->squad.items[i]);
    ASSERT_EQ(starters.size(), 11u);
    uint16_t foreign = 1;
    while (!competition->IsForeignNationality(foreign))
        ++foreign;
    const int limit = competition->GetNonEuPlayingLimit();
    const auto continueClick = [](CManagerMenuScreen& menu) { Click(menu.continueButton); };

    // One foreigner too many: the competition's message, and the menu stays.
    std::vector<uint16_t> nationalities;
    for (int i = 0; i <= limit; ++i) {
        nationalities.push_back(starters[i]->nationality);
        starters[i]->nationality = foreign;
        starters[i]->secondNationality = 0;
    }
    player.steps = {continueClick, continueClick};
    EXPECT_EQ(PlayTurn(911), 915u);
    EXPECT_EQ(player.menuTicks, 3);  // two clicks, then the script's own end
    ASSERT_EQ(player.boxes.size(), 2u);
    EXPECT_EQ(player.boxes[0], competition->GetNonEuPlayingMessage());
    starters[0]->nationality = nationalities[0];

    // A starter who cannot play while a substitute could: banned in this
    // competition, or injured (his competition status stays 0 then).
    const std::function<void(CPlayer&)> outOfPlay[] = {
        [](CPlayer& p) { p.status = StatusRedCard; },
        [](CPlayer& p) { p.injury.Start(5); },
    };
    for (const auto& out : outOfPlay) {
        out(*starters[1]);
        player.boxes.clear();
        player.steps = {continueClick};
        EXPECT_EQ(PlayTurn(911), 915u);
        ASSERT_EQ(player.boxes.size(), 1u);
        EXPECT_EQ(player.boxes[0], "The initial line-up is not correct.");
        EXPECT_TRUE(director->codes.empty() || director->codes.back() != 72);
        starters[1]->status = StatusNone;
        starters[1]->injury.Clear();
    }

    // Everything in order: the turn ends and the staff's speech fades out.
    player.boxes.clear();
    const int ticks = player.menuTicks;
    player.steps = {continueClick};
    EXPECT_EQ(PlayTurn(911), 915u);
    EXPECT_EQ(player.menuTicks, ticks + 1);
    EXPECT_TRUE(player.boxes.empty());
    ASSERT_FALSE(director->codes.empty());
    EXPECT_EQ(director->codes.back(), 72);
}

// ---- the screen --------------------------------------------------------------------------------

TEST_F(ManagerMenu, StaffAreasShowTheirMembersCountersAndHireButtons)
{
    // No doctor: his area is a hire button; the board has two unread news
    // and one message that waits for an answer (a squad too large: release
    // a player).
    team->humanClub->SetEmployee(kJobDoctor, nullptr);
    CInbox& board = team->humanClub->inboxes[3];
    board.Clear();
    board.Add(CManagerMessage(1521));
    board.Add(CManagerMessage(1522));
    board.Add(CManagerMessage(1053));
    std::unique_ptr<CManagerScreen> screen(main->CreateScreen(900, team, 0));
    ASSERT_NE(screen, nullptr);
    auto& menu = dynamic_cast<CManagerMenuScreen&>(*screen);
    EXPECT_EQ(menu.CtlId(), 911u);

    EXPECT_FALSE(menu.characters[1].Created());
    EXPECT_TRUE(menu.staffButtons[1].Created());
    EXPECT_EQ(menu.staffButtons[1].CtlId(), 101u);
    EXPECT_EQ(menu.staffButtons[1].rect, CRectangulo(133, 71, 200, 141));
    EXPECT_FALSE(menu.unreadCounters[1].Created());

    ASSERT_TRUE(menu.characters[3].Created());
    EXPECT_EQ(menu.staffButtons[3].CtlId(), 203u);
    EXPECT_STREQ(menu.staffButtons[3].ToolTipText(), "BOARD");
    EXPECT_STREQ(menu.unreadCounters[3].GetText(), "2");
    EXPECT_STREQ(menu.answerCounters[3].GetText(), "1");
    EXPECT_EQ(menu.answerCounters[3].rect, CRectangulo(464, 125, 480, 145));
    EXPECT_TRUE(menu.newMessageIcons[3].Created());
    EXPECT_EQ(menu.newMessageIcons[3].rect, CRectangulo(449, 72, 460, 83));
}

TEST_F(ManagerMenu, OnAMatchDayTheMenuShowsBothTeamsTheCompetitionAndAsksForTheSquadReport)
{
    std::unique_ptr<CManagerScreen> quiet(main->CreateScreen(900, team, 0));
    ASSERT_NE(quiet, nullptr);
    auto& plain = dynamic_cast<CManagerMenuScreen&>(*quiet);
    EXPECT_TRUE(plain.managerPlate.Created());
    EXPECT_FALSE(plain.matchPlate.Created());
    EXPECT_FALSE(plain.competitionCaption.Created());
    EXPECT_EQ(plain.homeTeam, team);
    EXPECT_EQ(plain.awayTeam, nullptr);
    const uint32_t plainPixel = plain.background.GetPixel(20, 118);
    quiet.reset();

    MatchToday();
    match.homeTeam = kOther;  // away today
    match.awayTeam = kClub;
    for (int i = 0; i < team->squad.count; ++i)
        if (team->squad.items[i]->lineupSlot == 5)
            team->squad.items[i]->status = StatusInjured;
    const auto lineUpNotices = [this] {
        int n = 0;
        for (uint32_t id : kLineUpNoticeIds)
            n += InInbox(*team, 0, id);
        return n;
    };
    for (uint8_t assisted : {1, 0}) {
        optAssistTeam = assisted;
        team->humanClub->inboxes[0].Clear();
        std::unique_ptr<CManagerScreen> screen(main->CreateScreen(911, team, 0));
        ASSERT_NE(screen, nullptr);
        auto& menu = dynamic_cast<CManagerMenuScreen&>(*screen);
        EXPECT_EQ(menu.homeTeam, gTeamTable.FindById(kOther));
        EXPECT_EQ(menu.awayTeam, team);
        EXPECT_TRUE(menu.matchPlate.Created());
        EXPECT_FALSE(menu.managerPlate.Created());
        // The squad report waits for a manager who picks his own line-up.
        EXPECT_EQ(lineUpNotices() > 0, assisted == 0);
        ASSERT_TRUE(menu.competitionCaption.Created());
        char name[256];
        competition->GetName(name, sizeof name);
        std::string upper = name;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(std::string(menu.competitionCaption.longName), upper);
        // The Premier League's picture lies on the background from (0, 98).
        EXPECT_NE(menu.background.GetPixel(20, 118), plainPixel);
    }
}

// On a match day the menu lays today's competition picture on its
// background from (0, 98), which the frame shows from the screen's (0, 150):
// a backdrop behind the second row of staff. Its cup and name, the pixels
// far off the plain background, lie outside every staff member's place,
// counters and new-message mark, where only a faint wash shows; the name is
// the one the menu's caption gives the competition.
TEST_F(ManagerMenu, EachCompetitionsBackdropKeepsItsCupAndNameClearOfTheStaff)
{
    constexpr int kBackgroundTop = 52;
    std::vector<uint32_t> plain;
    {
        std::unique_ptr<CManagerScreen> quiet(main->CreateScreen(900, team, 0));
        ASSERT_NE(quiet, nullptr);
        CPxlSurface& b = dynamic_cast<CManagerMenuScreen&>(*quiet).background;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                plain.push_back(b.GetPixel(x, y) & 0xFFFFFF);
    }
    // Each area's figure and hire button, its two counters and its mark, on
    // the screen.
    std::vector<CRectangulo> staff;
    for (const CRectangulo& r : kStaffAreaRects) {
        staff.emplace_back(r.left - 2, r.top - 3, r.right - 2, r.bottom - 3);
        staff.emplace_back(r.left + 73, r.top + 31, r.left + 89, r.top + 71);
        staff.emplace_back(r.left + 58, r.top - 2, r.left + 69, r.top + 9);
    }
    const auto far = [](uint32_t a, uint32_t b) {
        for (int shift : {16, 8, 0})
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 80)
                return true;
        return false;
    };
    for (const world::menu::CompetitionPicture& picture : world::menu::kCompetitionPictures) {
        MatchToday(picture.competition);
        std::unique_ptr<CManagerScreen> screen(main->CreateScreen(911, team, 0));
        ASSERT_NE(screen, nullptr) << picture.file;
        auto& menu = dynamic_cast<CManagerMenuScreen&>(*screen);
        std::string caption = menu.competitionCaption.longName;
        std::replace(caption.begin(), caption.end(), '\x92', '\''); // as the picture's font writes it
        EXPECT_EQ(world::menu::CompetitionName(picture.competition), caption) << picture.file;
        CPxlSurface& b = menu.background;
        ASSERT_EQ(static_cast<size_t>(b.Width() * b.Height()), plain.size());
        int ink = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) {
                if (!far(b.GetPixel(x, y) & 0xFFFFFF, plain[static_cast<size_t>(y * b.Width() + x)]))
                    continue;
                ++ink;
                const CPunto on(x, y + kBackgroundTop);
                for (const CRectangulo& r : staff)
                    ASSERT_FALSE(on.x >= r.left && on.x < r.right && on.y >= r.top && on.y < r.bottom)
                        << picture.file << " at " << on.x << "," << on.y;
            }
        EXPECT_GE(ink, 300) << picture.file << " shows no cup or name";
        screen.reset();
        gCurrentMatch = nullptr;
        gCurrentCompetition = nullptr;
        delete competition;
        competition = nullptr;
    }
}

TEST_F(ManagerMenu, AStaffMembersMessagesOpenInOneWindowWhoseResultTheMenuFollows)
{
    CMessagesWindow* first = nullptr;
    // The window is deleted by the menu's timer 50 ms after it asks: the
    // script lets three of its 20 ms ticks pass.
    const auto wait = [](CManagerMenuScreen&) {};
    player.steps = {
        [](CManagerMenuScreen& menu) { Click(menu.staffButtons[3]); },
        [&first](CManagerMenuScreen& menu) {
            first = menu.messagesWindow;
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->Category(), 3u);
            EXPECT_TRUE(menu.characters[3].Talking());
            EXPECT_STREQ(menu.senderCaption.GetText(), "BOARD");
            Click(menu.staffButtons[3]);  // his window is already open
            EXPECT_EQ(menu.messagesWindow, first);
            Click(menu.staffButtons[8]);  // another sender's replaces it
            ASSERT_NE(menu.messagesWindow, nullptr);
            EXPECT_EQ(menu.messagesWindow->Category(), 8u);
            EXPECT_FALSE(menu.characters[3].Talking());
            EXPECT_TRUE(menu.characters[8].Talking());
            // SAVE GAME from the window: the menu stays where it is.
            menu.messagesWindow->CloseLater(912);
        },
        wait, wait,
        [](CManagerMenuScreen& menu) {
            EXPECT_EQ(menu.messagesWindow, nullptr);
            EXPECT_FALSE(menu.characters[8].Talking());
            EXPECT_STREQ(menu.senderCaption.GetText(), "");
            Click(menu.staffButtons[0]);
        },
        // A screen chosen in the window: 50 ms later the menu leaves for it.
        [](CManagerMenuScreen& menu) { menu.messagesWindow->CloseLater(926); },
        wait, wait, wait,
    };
    SetScreenCreator(926, [] () -> CManagerScreen* { return new script::Screen(926); });
    script::shown.clear();
    script::answers = {915};
    {
        // SAVE GAME reaches the running career: its slot list comes up, is
        // answered with Enter, and the box tells how the save went.
        CCareer::RunningScope running(&main->career);
        EXPECT_EQ(PlayTurn(), 915u);
    }
    SetScreenCreator(926, nullptr);
    std::string shown;
    for (const std::string& box : player.boxes)
        shown += "[" + box + "]";
    // The slot list, the box, then screen 926.
    ASSERT_EQ(player.boxes.size(), 3u) << shown;
    EXPECT_EQ(player.boxes[0], "");  // the slot list: rows and buttons only
    EXPECT_NE(player.boxes[1].find("The game could not be saved. cannot save to save\\slot01.sav: no career is being played"),
              std::string::npos) << player.boxes[1];
    EXPECT_EQ(player.steps.size(), 1u);  // the menu left before the last wait
    EXPECT_EQ(script::shown, std::vector<uint32_t>{926});
}

// The staff member in his window clicked as a player clicks him, through
// the main window's pointer: the window is gone within 0.2 s, and the next
// staff member opened reads his message out.
TEST_F(ManagerMenu, AClickOnTheStaffMemberInHisWindowClosesItAndTheNextOneSpeaks)
{
    optStaffSpeech = 1;
    team->PostMessage(CManagerMessage(1089));   // the board's
    team->PostMessage(CManagerMessage(1052));   // the assistant's
    uint32_t clickedAt = 0, goneAt = 0;
    size_t spoken = 0;
    const auto watch = [&](CManagerMenuScreen& menu) {
        if (!goneAt && !menu.messagesWindow)
            goneAt = plat::TimeGetTime();
    };
    player.steps = {
        [](CManagerMenuScreen& menu) { Click(menu.staffButtons[3]); },
        [&](CManagerMenuScreen& menu) {
            ASSERT_NE(menu.messagesWindow, nullptr);
            spoken = director->codes.size();
            // The middle of the character, where no other control lies.
            CStaffMonitorCharacter& him = menu.messagesWindow->character;
            ASSERT_GT(him.Width(), 0);
            CPunto at(him.Width() / 2, him.Height() / 2);
            him.CliToAbs(at);
            main->DoLButtonDown(at, kMkLButton);
            main->DoLButtonUp(at, 0);
            clickedAt = plat::TimeGetTime();
            watch(menu);
        },
        watch, watch, watch, watch, watch, watch, watch, watch, watch,
        [&](CManagerMenuScreen& menu) {
            watch(menu);
            ASSERT_EQ(menu.messagesWindow, nullptr) << "a click on the staff member leaves his window open";
            EXPECT_FALSE(menu.characters[3].Talking());
            Click(menu.staffButtons[8]);
            ASSERT_NE(menu.messagesWindow, nullptr);
            EXPECT_EQ(menu.messagesWindow->Category(), 8u);
        },
    };
    EXPECT_EQ(PlayTurn(), 915u);
    ASSERT_NE(goneAt, 0u);
    EXPECT_LE(goneAt - clickedAt, 200u);
    // Nothing spoken by the click; the assistant's opening speaks.
    ASSERT_GT(director->codes.size(), spoken);
    EXPECT_EQ(std::count(director->codes.begin() + std::ptrdiff_t(spoken), director->codes.end(), 71), 1);
}

// Five hundred openings of the staff's messages in one turn, each window
// replacing the last (the board's and the assistant's in turn, their
// characters arriving, telling and speaking): the memory the program holds
// after them is what it held after the first fifty.
TEST_F(ManagerMenu, FiveHundredOpeningsOfTheStaffsMessagesHoldNoMoreMemoryThanFifty)
{
    optStaffSpeech = 1;
    optAnimatedStaff = 1;
    team->PostMessage(CManagerMessage(1089));
    team->PostMessage(CManagerMessage(1052));
    int openings = 0;
    size_t afterFifty = 0, afterFiveHundred = 0;
    const std::function<void(CManagerMenuScreen&)> open = [&](CManagerMenuScreen& menu) {
        for (int i = 0; i < 10; ++i) {
            Click(menu.staffButtons[openings % 2 == 0 ? 3 : 8]);
            ++openings;
        }
        if (openings == 50)
            afterFifty = LiveBytes();
        if (openings == 500)
            afterFiveHundred = LiveBytes();
        else
            player.steps.push_front(open);
    };
    player.steps = {open};
    EXPECT_EQ(PlayTurn(), 915u);
    ASSERT_EQ(openings, 500);
    std::printf("live bytes after 50 openings %zu, after 500 %zu\n", afterFifty, afterFiveHundred);
    EXPECT_LT(double(afterFiveHundred), double(afterFifty) + 1e6);
}

TEST_F(ManagerMenu, ALongBoardTextIsCutToTheMenusBuffer)
{
    // A template file whose dismissal text runs past the board's 512
    // characters and names a player the message does not carry.
    std::string text = "{NJ}";
    while (text.size() < 600)
        text += " The board has had enough.";
    const char* texts[] = {text.c_str()};
    const CTemplateSource source = {1015, {1, 1, 3, 0, 1}, texts, 1};
    {
        char name[32];
        std::snprintf(name, sizeof name, kTemplateFileFormat, kTemplateFileSet, kTemplateFileSet);
        CMvWriteBinaryFile file;
        ASSERT_TRUE(file.OpenEx(name, kMvDefaultWrite));
        ASSERT_TRUE(WriteTemplateFile(file, &source, 1));
        ASSERT_TRUE(file.Close());
    }
    ASSERT_TRUE(gMessageTemplates.Load());
    while (team->squad.count > 15)
        team->RemovePlayer(team->squad.items[0]->id);
    const uint32_t result = PlayTurn();
    ASSERT_TRUE(world::WriteMessageTemplates());
    ASSERT_TRUE(gMessageTemplates.Load());
    EXPECT_EQ(result, 20030u);
    ASSERT_EQ(player.boxes.size(), 1u);
    EXPECT_EQ(player.boxes[0], text.substr(4, CManagerMenuScreen::kTextSize - 1));
}
