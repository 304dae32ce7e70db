/*
 * Builds the manager's menu for a team and runs it until a button or an answer ends the modal
 * loop. Setup comes first: it creates the frame, works out the two sides of today's match and
 * loads the pictures, then RefreshStaffAreas fills one area per sender category from the human
 * club's staff and inboxes. OnShow lets the board dismiss the manager or post warnings. Clicks
 * arrive through the message map; a staff click opens a messages window, owned through
 * messagesWindow, and the close timer leads to CloseMessagesWindow, which acts on its result.
 */
#include "manager/app/menus/ManagerMenuScreen.h"

#include <cstdio>
#include <new>
#include <string>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/menus/MessagesWindow.h"
#include "manager/app/menus/SaveSlotDialog.h"
#include "manager/app/frame/StaffDialogs.h"
#include "manager/club/Board.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "platform/RunLog.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/gui/ScreenDepth.h"

// Ids 100 to 108 and 200 to 208 are kFirstHireId and kFirstMessagesId plus a sender category from
// 0 to 8. If the number of categories changes, both ranges must follow, or clicks on the added
// areas find no handler here.
const PXLW_MSGENTRY CManagerMenuScreen::pxlwMsgEntry[] = {
    {kNcClick, 915, 915, PxlwOn(&CManagerMenuScreen::OnContinue)},
    {kNcClick, 912, 912, PxlwOn(&CManagerMenuScreen::OnSaveGame)},
    {kNcClick, 914, 914, PxlwOn(&CManagerMenuScreen::OnNews)},
    {kNcClick, 920, 1000, PxlwOn(&CManagerMenuScreen::OnScreenLink)},
    {kNcClick, 100, 108, PxlwOn(&CManagerMenuScreen::OnHireStaff)},
    {kNcClick, 200, 208, PxlwOn(&CManagerMenuScreen::OnStaffMessages)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CManagerMenuScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CManagerMenuScreen::pxlwMsgEntry};

// Indexed by sender category. UpdateStaffArea places the button, the character, both counters and
// the icon by offsets from the left and top of the rectangle, so moving one entry moves its whole
// area.
const CRectangulo kStaffAreaRects[kSenderCategories] = {
    CRectangulo(7, 74, 74, 144),    CRectangulo(135, 74, 202, 144), CRectangulo(263, 74, 330, 144),
    CRectangulo(391, 74, 458, 144), CRectangulo(519, 74, 585, 144), CRectangulo(71, 152, 138, 222),
    CRectangulo(199, 152, 266, 222), CRectangulo(327, 152, 394, 222), CRectangulo(455, 152, 522, 222),
};

namespace {

const CColor kUnreadColour(148, 243, 238);
const CColor kAnswerColour(233, 85, 58);
constexpr int32_t kStaffSpeechFade = 72;

// The board's warnings.
constexpr uint32_t kSupportersWarning = 1521;
constexpr uint32_t kDirectorsWarning = 1522;
constexpr uint32_t kFinanceReminder = 1090;
// A confidence of 9 brings a warning and 10 does not, as the test is strictly less than.
constexpr uint32_t kWarningConfidence = 10;
constexpr uint32_t kWarningEveryWeeks = 3;

// Message classes: news, then those that wait for an answer.
constexpr uint32_t kNewsClass = 0;
// The answer classes must follow the news class without a gap: UpdateStaffArea counts 0 and 1 to 2
// apart, while OnStaffMessages passes 0 to 2 to the window as one range.
constexpr uint32_t kFirstAnswerClass = 1;
constexpr uint32_t kLastAnswerClass = 2;

constexpr const char* kNewMessagePicture = "graficos\\MenuManager\\mensaje_on.bmp";
constexpr const char* kNewMessageMask = "graficos\\MenuManager\\mensaje_on_alpha.bmp";
constexpr const char* kSavePicture = "graficos\\MenuManager\\grabar_on.bmp";
constexpr const char* kNewsPicture = "graficos\\MenuManager\\noticias_on.bmp";

struct CompetitionPicture {
    uint32_t competition;
    const char* picture;
};
// What today's competition shows under the staff; other ids show nothing.
constexpr CompetitionPicture kCompetitionPictures[] = {
    {1000, "pmenu_manager_liga.jpg"},
    {1003, "pmenu_manager_liga_inglesa.jpg"},
    {1007, "pmenu_manager_liga_italia.jpg"},
    {1010, "pmenu_manager_liga_francia.jpg"},
    {1012, "pmenu_manager_liga_alema.jpg"},
    {3000, "pmenu_manager_coparey.jpg"},
    {3001, "pmenu_manager_fa_cup.jpg"},
    {3002, "pmenu_manager_worthington.jpg"},
    {3003, "pmenu_manager_copa_italia.jpg"},
    {3004, "pmenu_manager_copa_francia.jpg"},
    {3005, "pmenu_manager_copa_alema.jpg"},
    {4000, "pmenu_manager_supercopa.jpg"},
    {4001, "pmenu_manager_charity.jpg"},
    {4002, "pmenu_manager_supercopa_italia.jpg"},
    {4003, "pmenu_manager_supercopa_francia.jpg"},
    {4004, "pmenu_manager_supercopa_alema.jpg"},
    {5000, "pmenu_manager_uefa.jpg"},
    {5002, "pmenu_manager_liga_campeo.jpg"},
    {5003, "pmenu_manager_supercopa_europea.jpg"},
    {6001, "pmenu_manager_copa_intercon.jpg"},
    {6004, "pmenu_manager_competicion_virtual.jpg"},
    {6005, "pmenu_manager_competicion_virtual.jpg"},
};
constexpr const char* kCompetitionPictureFolder = "graficos\\MenuManager\\";
constexpr int kCompetitionPictureTop = 98;

// {right - left, bottom - top}: negative for a reversed rectangle.
plat::SIZE SizeOf(const CRectangulo& r) { return plat::SIZE{r.right - r.left, r.bottom - r.top}; }

// Every label, counter and button of the menu writes from its very edge.
void NoIndent(CPxlControl& control) { control.SetMargin(0); }

void CreateLabel(CPxlStaticControl& label, CPxlWindow* parent, const CRectangulo& r, const char* text,
                 uint32_t style, CColor colour, const char* font)
{
    label.Create(parent, r, text, style, 0, colour, CColor(kNoColour));
    NoIndent(label);
    label.SetFont(font);
}

// A counter of a staff area: created once, its text replaced afterwards.
void SetCounter(CPxlStaticControl& counter, CPxlWindow* parent, CPunto at, uint32_t value, CColor colour)
{
    // Holds the longest value, 4294967295, which takes ten digits and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%u", value);
    // An existing counter takes only the new text. Position and colour matter at creation alone,
    // so a later call cannot move or recolour it.
    if (counter.Created()) {
        counter.SetText(text, true);
        return;
    }
    CreateLabel(counter, parent, CRectangulo(at.x, at.y, at.x + 16, at.y + 20), text, 0x800, colour, "helneb10");
}

// What the menu reads of a messages window it deletes.
struct ClosedWindow {
    uint32_t result;
    bool changed;
    uint32_t category;
};

// Copies the three values before the delete, as the window cannot be asked afterwards, and nulls
// the caller's pointer through the reference so that it is not used or deleted again.
ClosedWindow DeleteMessagesWindow(CMessagesWindow*& window)
{
    const ClosedWindow closed = {window->Result(), window->Changed(), window->Category()};
    delete window;
    window = nullptr;
    plat::RunLogLine("messages closed " + std::to_string(closed.category));
    return closed;
}

} // namespace

CManagerScreen* CreateManagerMenuScreen() { return NewOrThrow<CManagerMenuScreen>(); }

// A messages window still open when the menu goes is deleted here, and its result is ignored.
CManagerMenuScreen::~CManagerMenuScreen()
{
    if (messagesWindow)
        DeleteMessagesWindow(messagesWindow);
}

// ---- building the screen ----------------------------------------------------------------

bool CManagerMenuScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    if (!CreateFrame(main, kScreenId, screenTeam))
        return false;
    const CMatchRecord* match = gCurrentMatch;
    // Without a match the team stands as the home side with no opponent. With one, the team must
    // be one of the two sides: if its id is not that of homeTeam, it is taken as the visitor.
    if (!match || !team) {
        homeTeam = team;
        awayTeam = nullptr;
    } else if (team->id == match->homeTeam) {
        homeTeam = team;
        awayTeam = gTeamTable.FindById(match->awayTeam);
    } else {
        homeTeam = gTeamTable.FindById(match->homeTeam);
        awayTeam = team;
    }
    // Reads homeTeam and awayTeam, so it has to wait until both are settled.
    RequestPreMatchReport();

    // Loaded before RefreshStaffAreas, which gives this picture and its mask to the icons of areas
    // with messages.
    newMessagePicture.Create(kNewMessagePicture, 0, kNoColorKey, PxlGetDepth());
    newMessageMask.CreateAlpha(kNewMessageMask, 0, kNoColorKey);
    SetFont("helneb14");
    helpPage = optVirtualMode ? "ayuda\\menu_manager_competicion_virtual.htm" : "ayuda\\menu_manager.htm";
    title.Close();

    saveButton.Create(this, CRectangulo(618, 312, 651, 348), "", 0x200800, kSaveGameId, CColor(kNoColour),
                      CColor(kNoColour));
    NoIndent(saveButton);
    saveButton.SetImage(kSavePicture, 1, 64, 50, 0);
    CreateLabel(saveLabel, this, CRectangulo(590, 350, 666, 363), "SAVE GAME", 0x200800, kWhite, "helcb11");
    newsButton.Create(this, CRectangulo(585, 446, 628, 474), "", 0x200800, kNewsId, CColor(kNoColour),
                      CColor(kNoColour));
    NoIndent(newsButton);
    newsButton.SetImage(kNewsPicture, 1, 64, 50, 0);
    CreateLabel(newsLabel, this, CRectangulo(577, 477, 629, 489), "NEWS", 0x200800, kWhite, "helcb11");
    AddAccelerator('C', kContinueId);

    if (!gCurrentMatch)
        CManagerPlate::Create(managerPlate, this, team ? team->id : 0);
    else
        CManagerPlate::CreateForMatch(matchPlate, this, team);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, team ? team->id : 0);

    CreateLabel(senderCaption, this, CRectangulo(520, 222, 656, 263), "", 0x800, kWhite, "helncb14");
    RefreshStaffAreas();
    DrawCompetitionPicture();
    return true;
}

// Has the line-up checked against the level of today's opponent. Nothing happens without a match
// or a team, when optAssistTeam is set, or when the opponent is null.
void CManagerMenuScreen::RequestPreMatchReport()
{
    if (!gCurrentMatch || optAssistTeam || !team)
        return;
    // Setup stores the team pointer itself as one of the two sides, so comparing pointers is
    // enough to pick the other.
    const CTeam* opponent = homeTeam == team ? awayTeam : homeTeam;
    if (opponent)
        team->CheckLineUp(opponent->clubLevel);
}

void CManagerMenuScreen::DrawCompetitionPicture()
{
    if (!gCurrentMatch || !gCurrentCompetition)
        return;
    const uint32_t id = gCurrentCompetition->GetId();
    for (const CompetitionPicture& entry : kCompetitionPictures) {
        if (entry.competition != id)
            continue;
        // The folder's 21 characters and the longest name's 37 make 58, so there is room to spare;
        // a name too long for the buffer would be cut short by snprintf.
        char name[96];
        std::snprintf(name, sizeof name, "%s%s", kCompetitionPictureFolder, entry.picture);
        CPxlSurface picture;
        // A picture that cannot be loaded or has no size leaves the background as it was.
        if (picture.Create(name, 0, kNoColorKey, PxlGetDepth()) && picture.Width() > 0 && picture.Height() > 0 &&
            background.Created()) {
            background.DrawBitmap(CRectangulo(0, kCompetitionPictureTop, picture.Width(),
                                              kCompetitionPictureTop + picture.Height()),
                                  picture, CPunto(0, 0));
        }
        // The ids in the table are unique, so the search ends at the first hit, whether or not it
        // was drawn.
        return;
    }
}

// ---- the staff areas ------------------------------------------------------------------------

void CManagerMenuScreen::RefreshStaffAreas()
{
    for (uint32_t i = 0; i < kSenderCategories; ++i)
        UpdateStaffArea(i, team && team->humanClub && team->humanClub->HasSenderStaff(i), MessageSenderName(i));
}

// Rebuilds one area in one of two forms. Without staff, the character, counters and icon are
// closed and a hire button may take their place; with staff, they are shown and a messages button
// lies on the character. It can be called repeatedly: the button is made anew, and the other
// controls are created only if missing and otherwise updated.
void CManagerMenuScreen::UpdateStaffArea(uint32_t i, bool hasSender, const char* senderTitle)
{
    const CRectangulo& r = kStaffAreaRects[i];
    // Category 0 has the rectangle (7, 74, 74, 144), which gives the corner (5, 71) and a button
    // of 67 by 70.
    const CPunto corner(r.left - 2, r.top - 3);
    CPxlButtonControl& button = staffButtons[i];
    CStaffCharacter& character = characters[i];
    // The button's parent and id differ between the two forms, so it is not reused. It is closed
    // before the character, whose child it may be.
    if (button.Created())
        button.Close();
    if (!hasSender || !team || !team->humanClub) {
        character.Close();
        if (!optAssistMarket) {
            // Category 3 gets id 103 here and 203 once it has staff, which is how the message map
            // tells hiring from reading.
            button.Create(this, CRectangulo(corner, SizeOf(r)), "",
                          0x800, kFirstHireId + i, CColor(kNoColour), CColor(kNoColour));
            NoIndent(button);
        }
        unreadCounters[i].Close();
        answerCounters[i].Close();
        newMessageIcons[i].Close();
        button.SetToolTipText(senderTitle);
        return;
    }
    const CInbox& inbox = team->humanClub->inboxes[i];
    const uint32_t unread = inbox.CountByAttribute(kNewsClass, kNewsClass);
    const uint32_t waiting = inbox.CountByAttribute(kFirstAnswerClass, kLastAnswerClass);
    const bool any = unread > 0 || waiting > 0;
    if (!character.Created()) {
        character.Create(this, corner, i, true, any);
    } else {
        character.SetActive(true);
        character.SetHasMessages(any);
    }
    // With optAssistMarket set, an area without messages gets no button, so its empty inbox cannot
    // be opened from here.
    if (!optAssistMarket || any) {
        button.Create(&character, CRectangulo(CPunto(0, 0), SizeOf(r)), "", 0x800, kFirstMessagesId + i,
                      CColor(kNoColour), CColor(kNoColour));
        NoIndent(button);
    }
    // For category 0 the two counters start at (80, 105) and (80, 125).
    SetCounter(unreadCounters[i], this, CPunto(r.left + 73, r.top + 31), unread, kUnreadColour);
    SetCounter(answerCounters[i], this, CPunto(r.left + 73, r.top + 51), waiting, kAnswerColour);

    CPxlStaticControl& icon = newMessageIcons[i];
    if (!any) {
        icon.Close();
    } else {
        if (!icon.Created()) {
            icon.Create(this, CRectangulo(r.left + 58, r.top - 2, r.left + 69, r.top + 9), "", 0x800, 0,
                        CColor(kNoColour), CColor(kNoColour));
            NoIndent(icon);
        } else {
            // An icon kept from an earlier refresh drops its old image before it is given the
            // picture again.
            icon.FreeImage(0, -1);
        }
        icon.SetImage(newMessagePicture, newMessageMask, 0, 0, 50, 0);
    }
    button.SetToolTipText(senderTitle);
}

// ---- the board's judgement ------------------------------------------------------------------

void CManagerMenuScreen::Dismiss(uint32_t templateId)
{
    CManagerMessage message;
    message.Set(templateId);
    gMessageTemplates.FormatMessage(textBuffer, sizeof textBuffer, message);
    ShowMessage(kGameTitle, textBuffer, 1, 0, 0);
    const uint32_t index = team->GetManagerIndex();
    if (optKeepDismissedManagers)
        gHumanManagers.Dismiss(index);
    else
        gHumanManagers.Remove(index);
}

// Warnings come only when the week counter divides by three: week 6 passes, week 7 leaves 1 and is
// skipped. The two confidences are tested separately, so one call can post both messages, one or
// none.
void CManagerMenuScreen::PostBoardWarnings()
{
    const CHumanManager* manager = team->GetHumanManager();
    if (!manager || gWeekCounter % kWarningEveryWeeks != 0)
        return;
    if (manager->supportersConfidence < kWarningConfidence)
        team->PostMessage(CManagerMessage(kSupportersWarning));
    if (manager->directorsConfidence < kWarningConfidence)
        team->PostMessage(CManagerMessage(kDirectorsWarning));
}

void CManagerMenuScreen::OnShow()
{
    CManagerScreen::OnShow();
    if (!team || !team->humanClub)
        return;
    // A verdict ends the method, so a dismissed manager gets no warnings on top.
    if (const CBoardVerdict verdict = JudgeManager(*team)) {
        Dismiss(verdict.message);
        return;
    }
    PostBoardWarnings();
}

// ---- the buttons ----------------------------------------------------------------------------

int CManagerMenuScreen::OnContinue(CPxlWindow&)
{
    CCompetition* competition = gCurrentCompetition;
    // With no match today there is no line-up to check, and the menu ends at once.
    if (!gCurrentMatch || !team) {
        EndModal(kContinueId);
        return 1;
    }
    // The limit itself is allowed: with a limit of 3, three such starters pass and a fourth keeps
    // the menu open. Without a competition the test is skipped.
    if (competition && static_cast<int>(team->CountForeignStarters()) > competition->GetNonEuPlayingLimit()) {
        const char* text = competition->GetNonEuPlayingMessage();
        ShowMessage(kGameTitle, text ? text : "", 1, 0, 0);
        return 1;
    }
    // An unavailable starter holds up the turn only while an available substitute could replace
    // him. Without such a substitute the match goes ahead, or a depleted squad would be stuck in
    // this menu.
    if (team->HasUnavailableStarter() && team->HasAvailableSubstitute()) {
        ShowMessage(kGameTitle, "The initial line-up is not correct.", 1, 0, 0);
        return 1;
    }
    EndModal(kContinueId);
    PlayMenuEffect(kStaffSpeechFade);
    return 1;
}

// Shared by the SAVE GAME button and by a messages window that closes with kSaveGameId.
void CManagerMenuScreen::SaveGame() { SaveGameThroughSlotList(this); }

int CManagerMenuScreen::OnSaveGame(CPxlWindow&)
{
    SaveGame();
    return 1;
}

int CManagerMenuScreen::OnNews(CPxlWindow&)
{
    // Refused before anything is touched: the menu stays open and the finance reminder stays in
    // the inbox.
    if (optVirtualMode) {
        ShowMessage(kGameTitle, "This option is only available in Tessaline.", 1, 0, 0);
        return 1;
    }
    ClearFinanceReminder();
    EndModal(kNewsId);
    return 1;
}

int CManagerMenuScreen::OnScreenLink(CPxlWindow& control)
{
    ClearFinanceReminder();
    return OnScreenEntry(control);
}

void CManagerMenuScreen::ClearFinanceReminder()
{
    if (team && team->humanClub)
        team->humanClub->inboxes.RemoveKind(kFinanceReminder);
}

int CManagerMenuScreen::OnHireStaff(CPxlWindow& control)
{
    // The trainers' area stands for the four coaches and hires the first.
    const uint32_t category = control.CtlId() - kFirstHireId;
    const uint32_t job = category == 0 ? kJobTacticalCoach : MessageCategoryToJob(category);
    // A category whose job is not below kJobKinds opens no dialog, but the areas are refreshed all
    // the same.
    if (job < kJobKinds)
        RunSignStaffDialog(this, team, job);
    // This closes the very button that was clicked, so its id has to be read before this point.
    RefreshStaffAreas();
    return 1;
}

// ---- the messages window ---------------------------------------------------------------------

int CManagerMenuScreen::OnStaffMessages(CPxlWindow& control)
{
    const uint32_t category = control.CtlId() - kFirstMessagesId;
    // One messages window is open at a time. A click on its own area changes nothing; a click on
    // another area deletes it without acting on its result and refreshes the areas only if it had
    // changed something.
    if (messagesWindow) {
        if (messagesWindow->Category() == category)
            return 1;
        const ClosedWindow closed = DeleteMessagesWindow(messagesWindow);
        characters[closed.category].SetTalking(false);
        if (closed.changed)
            RefreshStaffAreas();
    }
    characters[category].SetTalking(true);
    SetWrappedText(senderCaption, MessageSenderName(category));
    messagesWindow = NewOrThrow<CMessagesWindow>();
    messagesWindow->Create(this, team, category, kNewsClass, kLastAnswerClass);
    plat::RunLogLine("messages open " + std::to_string(category));
    return 1;
}

// A result of 0 just closes the window. kSaveGameId saves and then tidies up in the same way,
// keeping the menu open. Other results end the menu's modal loop with that value, and the caption
// and counters are left alone because the menu is ending.
void CManagerMenuScreen::CloseMessagesWindow()
{
    if (!messagesWindow)
        return;
    const ClosedWindow closed = DeleteMessagesWindow(messagesWindow);
    if (closed.result == kSaveGameId) {
        SaveGame();
    } else if (closed.result != 0) {
        EndModal(closed.result);
        return;
    }
    senderCaption.SetText("", true);
    characters[closed.category].SetTalking(false);
    if (closed.changed)
        RefreshStaffAreas();
}

void CManagerMenuScreen::PxlEvTimer(uint32_t id, long count)
{
    if (id != kCloseMessagesTimer) {
        CManagerScreen::PxlEvTimer(id, count);
        return;
    }
    // Killed before the close, so that one request closes the window once even if a save follows
    // and takes a while.
    KillTimer(kCloseMessagesTimer);
    CloseMessagesWindow();
}
