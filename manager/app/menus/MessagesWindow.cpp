/*
 * Shows one sender category's inbox as numbered buttons, the text of the chosen message and the
 * answers it allows. Create collects the messages, builds the buttons and shows the first;
 * ShowMessage rebuilds the answers through Offered and AddAnswer. A clicked answer goes to Answer,
 * which carries it out and calls FinishMessage to remove the message and either refill the window
 * or close it. The window does not delete itself: CloseLater stores a result and starts a timer on
 * the parent, and the owner reads Result, Changed and Category before the delete.
 */
#include "manager/app/menus/MessagesWindow.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <new>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/app/frame/StaffDialogs.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/club/HumanClub.h"
#include "manager/club/MessageAnswers.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"

// OnAnswer casts the sender of ids 1 to kMaxAnswers to CAnswerButton, so the number buttons and
// the delete button must keep their ids outside that range. Id 0 goes to the character.
const PXLW_MSGENTRY CMessagesWindow::pxlwMsgEntry[] = {
    {kNcClick, 0, 0, PxlwOn(&CMessagesWindow::OnCharacterClick)},
    {kNcClick, 1, kMaxAnswers, PxlwOn(&CMessagesWindow::OnAnswer)},
    {kNcClick, kFirstNumberId, kFirstNumberId + kNumberButtons - 1, PxlwOn(&CMessagesWindow::OnMessageButton)},
    {kNcClick, kDeleteId, kDeleteId, PxlwOn(&CMessagesWindow::OnDeleteMessage)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CMessagesWindow::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CMessagesWindow::pxlwMsgEntry};

namespace {

constexpr const char* kFolder = "graficos\\MenuManager\\";
const CColor kAnswerText(148, 243, 238);
const CColor kAnswerLit(255, 223, 0);
const CColor kNone(0xFFFFFFFFu);
constexpr uint32_t kAnswerStyle = 0x200920;
constexpr long kAnswersTop = 214;
constexpr int32_t kSpeechEvent = 71;

// The navigation answer an empty inbox offers, by sender category.
constexpr uint32_t kEmptyInboxAnswers[kSenderCategories] = {10012, 10013, 10008, 10020, 10017,
                                                            10018, 10018, 10011, 10008};

// Only the default branch of Offered looks here, so an id that gains a case of its own there no
// longer depends on this list.
constexpr uint32_t kNeverOffered[] = {1244, 1047, 1048, 1062, 1164, 1172, 1256, 1260,
                                      1261, 1262, 1263, 1264, 1265, 1421};

bool IsNeverOffered(uint32_t id)
{
    return std::find(std::begin(kNeverOffered), std::end(kNeverOffered), id) != std::end(kNeverOffered);
}

CHumanClub* ClubOf(CTeam* team) { return team ? team->humanClub : nullptr; }

bool LoadInto(CPxlSurface& surface, const char* name, bool mask)
{
    char path[128];
    std::snprintf(path, sizeof path, "%s%s", kFolder, name);
    return mask ? LoadMask(surface, path) : LoadPicture(surface, path);
}

// The squad player the "release someone" answer suggests: the one who has
// played least and is weakest, weighed in steps of four.
CPlayer* WeakestUnusedPlayer(const CTeam& team)
{
    // The first player found is the starting choice. A later one replaces him only if his
    // counters[0] is no higher and his rounded sum is strictly lower, so ties keep the earlier
    // player and squad order matters. A list without players gives null.
    CPlayer* chosen = nullptr;
    for (int i = 0; i < team.squad.count; ++i) {
        CPlayer* p = team.squad.items[i];
        if (!p)
            continue;
        if (!chosen) {
            chosen = p;
            continue;
        }
        // Clearing the two low bits rounds down to a multiple of four: 243 and 241 both become 240
        // and tie, while 239 becomes 236 and counts as weaker.
        const uint32_t mine = p->SumFirstFourAttributes() & ~3u;
        const uint32_t theirs = chosen->SumFirstFourAttributes() & ~3u;
        if (p->seasonStats.counters[0] <= chosen->seasonStats.counters[0] && mine < theirs)
            chosen = p;
    }
    return chosen;
}

} // namespace

// ---- CAnswerButton ---------------------------------------------------------------------

void CAnswerButton::PaintWindow(CPxlDrawContext& ctx)
{
    CColor fg = ColorFG();
    if (State(kOver))
        fg = ColorHiTx();
    // The button only points to the bullet surfaces of the messages window, and draws its text
    // alone if one of them was not loaded.
    if (bullet && bulletMask && bulletMask->Created() && bullet->Created())
        ctx.DrawMix(CRectangulo(3, 4, 3 + bulletMask->Width(), 4 + bulletMask->Height()), *bulletMask, CPunto(0, 0),
                    *bullet, CPunto(0, 0));
    ctx.SetColorFG(fg);
    ctx.SetFont(Font());
    // The text starts 12 pixels in, clear of the bullet. AddAnswer counts on this offset when it
    // sets the final rectangle.
    ctx.Text(GetText(), CRectangulo(12, 0, Width(), Height()), 256, 0);
}

// ---- CMessagesWindow -------------------------------------------------------------------

CMessagesWindow::~CMessagesWindow()
{
    // FreeAnswers does not free the current array but moves it to retiredAnswers, so the delete
    // after it is what releases it.
    FreeAnswers();
    delete[] retiredAnswers;
    FreeMessageButtons();
    messages.RemoveAll();
}

bool CMessagesWindow::Create(CPxlWindow* parent, CTeam* owner, uint32_t senderCategory, uint32_t low, uint32_t high)
{
    team = owner;
    category = senderCategory;
    lowestClass = low;
    highestClass = high;
    currentIndex = 0;
    changed = false;
    result = 0;
    if (!CPxlDialog::Create(parent, CRectangulo(0, 240, 557, 575), "", 0x800, 0, kWhite, kNone))
        return true;
    SetFont("helneb10");
    closing = false;
    LoadInto(bullet, "bolita_mensa.bmp", false);
    LoadInto(bulletMask, "bolita_mensa_alpha.bmp", true);
    LoadInto(answerPane, "venta_mensa.bmp", false);
    LoadInto(answerPaneMask, "venta_mensa_alpha.bmp", true);
    LoadInto(closeOff, "bola_cerrar_off.bmp", false);
    LoadInto(closeOn, "bola_cerrar_on.bmp", false);
    LoadInto(closeMask, "bola_cerrar_on_alpha.bmp", true);
    LoadInto(numberOn, "bola_mensa_on.bmp", false);
    LoadInto(numberMask, "bola_mensa_off_alpha.bmp", true);
    LoadInto(numberOff, "bola_mensa_off.bmp", false);
    LoadInto(numberRead, "bola_mensa_leido.bmp", false);
    LoadInto(numberUrgent, "bola_mensa_urgente.bmp", false);

    deleteButton.Create(this, CRectangulo(231, 176, 258, 203), "", 0x800, kDeleteId, kNone, kNone);
    deleteButton.SetImage(closeOff, closeMask, 0, 0, 50, 0);
    deleteButton.SetImage(closeOn, closeMask, 1, 0, 50, 0);
    CreateTextView();

    // The order matters: the buttons are built from the collected list, and ShowMessage lights one
    // of them. The character is created only afterwards, so showing the first message does not
    // start one of ShowMessage's random animations.
    CollectMessages();
    BuildMessageButtons();
    ShowMessage(0);
    character.Create(this, CPunto(290, 0), category, messages.count > 0);
    Speak();
    return true;
}

void CMessagesWindow::CreateTextView()
{
    textView.Create(this, CRectangulo(298, 213, 549, 320), "", 0x820, 0, kWhite, kNone);
    textView.SetFont("helneb9");
}

// Refills the list from scratch. A team without a human club, or a category out of range, leaves
// it empty, and ShowMessage then turns to the empty inbox.
void CMessagesWindow::CollectMessages()
{
    messages.RemoveAll();
    CHumanClub* club = ClubOf(team);
    if (club && category < kSenderCategories)
        club->inboxes[category].SelectByAttribute(lowestClass, highestClass, messages);
}

// Returns null when currentIndex lies outside the list, as it does for an empty inbox, so callers
// test the pointer and not the index.
const CManagerMessage* CMessagesWindow::Shown() const
{
    if (currentIndex < 0 || currentIndex >= messages.count)
        return nullptr;
    return messages.items[currentIndex].message;
}

void CMessagesWindow::FreeMessageButtons()
{
    for (int i = 0; i < messageButtons.count; ++i) {
        messageButtons.items[i]->Close();
        delete messageButtons.items[i];
    }
    messageButtons.RemoveAll();
}

void CMessagesWindow::BuildMessageButtons()
{
    FreeMessageButtons();
    // Messages beyond kNumberButtons get no button, but they stay in the list and move up as
    // earlier ones are removed.
    const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(messages.count), kNumberButtons);
    for (uint32_t k = 0; k < n; ++k) {
        auto* button = new (std::nothrow) CPxlButtonControl;
        if (!button)
            throw CPxlException("", kPxlErrorOutOfMemory);
        messageButtons.Add(button);
        char number[16];
        std::snprintf(number, sizeof number, "%u", k + 1);
        // Rows are 17 apart and buttons 15 high: the first spans 17 to 32, the second 34 to 49.
        const long y = 17 * static_cast<long>(k + 1);
        button->Create(this, CRectangulo(267, y, 282, y + 15), number, 0x20800, kFirstNumberId + k, kNone, kNone);
        button->SetMargin(0);
        button->SetFont("helneb10");
        button->SetColorHiTx(kBlack, kNone);
        const CManagerMessage& m = *messages.items[k].message;
        const CMessageTemplate* t = gMessageTemplates.Find(m.id);
        // A message already shown has flags[1] set and gets numberOff. Otherwise a template class
        // other than 0 gives numberUrgent, and class 0 or an unknown template gives numberRead.
        CPxlSurface& still = m.flags[1] ? numberOff : (t && t->attributes[kAttrClass] != 0 ? numberUrgent : numberRead);
        button->SetImage(still, numberMask, 0, 0, 50, 0);
        button->SetImage(numberOn, numberMask, 2, 0, 50, 0);
    }
    if (n > 0)
        messageButtons.items[0]->SetCheck(true);
}

void CMessagesWindow::FreeAnswers()
{
    // An answer's click replaces the answers from inside the clicked button:
    // the array is freed one replacement later.
    delete[] retiredAnswers;
    // Over two replacements, array A is closed and kept here by the first call while B takes its
    // place; the second call frees A and keeps B.
    retiredAnswers = answers;
    if (answers)
        for (uint32_t i = 0; i < answerCount; ++i)
            if (answers[i].Created())
                answers[i].Close();
    answers = nullptr;
    answerCount = 0;
}

// Fills the next free slot of answers, which the caller must have allocated. An unknown id or an
// empty text returns null and uses no slot, so the caller keeps its y and no gap appears.
CAnswerButton* CMessagesWindow::AddAnswer(uint32_t answerId, const CManagerMessage& answer, long y)
{
    const CMessageTemplate* t = gMessageTemplates.Find(answerId);
    if (!t)
        return nullptr;
    char text[kMessageTextSize];
    t->FormatText(text, sizeof text, answer);
    // An answer without a text has nothing to show.
    if (!text[0])
        return nullptr;
    CAnswerButton& b = answers[answerCount];
    // Control ids are one above the slot index, because a click with id 0 belongs to
    // OnCharacterClick.
    const uint32_t id = ++answerCount;
    b.Create(this, CRectangulo(40, y, 290, y + 25), "", kAnswerStyle, id, kAnswerText, kNone);
    b.SetMargin(0);
    b.SetColorHiTx(kAnswerLit, kNone);
    b.SetFont("helncb12");
    b.SetImage(bullet, bulletMask, 0, 0, 50, 0);
    b.bullet = &bullet;
    b.bulletMask = &bulletMask;
    // The id and the parameter travel with the button, as Offered may have replaced either;
    // OnAnswer reads them back.
    b.SetValue(answerId);
    b.answerParam = answer.param1;
    SetWrappedText(b, text);
    // The text was wrapped for a button from 40 to 290. The button now grows 12 to the left for
    // the bullet, and as painting starts 12 in, the text still begins at 40. With a text height of
    // 28 and y at 214, the bottom is 248, where the next answer starts.
    b.Move(CRectangulo(28, y, 290, y + b.TextHeight(b.GetText()) + 6), false);
    return &b;
}

// Decides whether an answer fits the message shown. Both arguments may be rewritten: the id can
// turn into another answer, and the message can be made to name a player picked here, whom
// AddAnswer then puts in the text and the button. Cases that depend on a player, team or offer
// return false without it.
bool CMessagesWindow::Offered(uint32_t& answerId, CManagerMessage& answer) const
{
    const CManagerMessage* m = Shown();
    CPlayer* player = m && m->param1 ? gPlayerTable.FindById(m->param1) : nullptr;
    const uint32_t own = team ? team->id : 0;
    const uint32_t p2 = m ? m->param2 : 0;
    switch (answerId) {
    case 10024:
        // For a player under contract to this team the answer becomes 10008; otherwise it is
        // offered unchanged.
        if (player && player->contract.teamId == own)
            answerId = 10008;
        return true;
    case 1049:
    case 1249:
    case 1422:
        return player && !player->IsTransferListed();
    case 1166: {
        const CContractTerms* terms = player ? player->FindClubOffer(p2) : nullptr;
        return terms && (terms->clauseFlags & 2) == 0;
    }
    case 1205:
        return player && player->injury.weeksLeft == 0 && player->contract.teamId == own;
    case 1206:
    case 1207:
    case 1209:
        return player && player->injury.weeksLeft == 0;
    case 1210:
        return team && (team->CountThreads() < 4 || team->CountLoanedInPlayers() < 4);
    case 1217:
    case 1218: {
        const CClubOffer* offer = player ? player->FindPlayerOffer(p2) : nullptr;
        // With bit 0x20 set, clubFee must exceed the offered fee: 500 against 400 keeps the
        // answer, 500 against 500 drops it. With the bit clear the fees are not compared.
        return offer && ((player->contractFlags & 0x20) == 0 || player->contract.clubFee > offer->fee);
    }
    case 1245:
        // Needs spare capacity: with a doctor effect of 3, two treated injuries leave room for one
        // more and three leave none.
        return player && player->injury.treatment == 0 && team &&
               team->CountTreatedInjuries() < team->GetDoctorEffect();
    case 1246:
    case 1247:
        return !optAssistMarket && team && team->objectiveBonus == 0 && team->winBonus == 0;
    case 1427: {
        // Appears from 17 players on. The player picked below replaces the message's own in the
        // answer.
        if (!team || team->squad.count <= 16)
            return false;
        CPlayer* chosen = WeakestUnusedPlayer(*team);
        if (!chosen)
            return false;
        answer.Set(1427, chosen->id, chosen->teamId);
        return true;
    }
    case 1435: {
        CPlayer* sub = player && team ? team->BestSubstitute(player->currentPosition) : nullptr;
        if (!sub)
            return false;
        answer.Set(1435, sub->id, sub->teamId);
        return true;
    }
    case 1459: {
        const CContractTerms* terms = player ? player->FindClubOffer(p2) : nullptr;
        return terms && terms->years >= 3;
    }
    case 1215:
    case 10010:
        return !optAssistMarket;
    case 10002:
        return !(gCurrentCompetition && gCurrentCompetition->GetId() == 6005);
    default:
        if (IsWorksAnswer(answerId))
            return WorksAnswerOpen(team, answerId);
        return !IsNeverOffered(answerId);
    }
}

void CMessagesWindow::ShowMessage(int32_t k)
{
    if (messages.count == 0) {
        ShowEmptyInbox();
        return;
    }
    currentIndex = k;
    const CManagerMessage* m = Shown();
    if (!m)
        return;
    // A copy by value, because Answer and FinishMessage use it when the inbox and the pointers in
    // the list may already have changed.
    shownCopy = *m;
    showing = true;
    const CMessageTemplate* t = gMessageTemplates.Find(m->id);
    // The cap keeps the control ids of the answers within the range that the message map sends to
    // OnAnswer.
    const uint32_t n = t ? std::min<uint32_t>(static_cast<uint32_t>(t->links.count), kMaxAnswers) : 0;
    FreeAnswers();
    if (n > 0) {
        // One slot per link, though Offered and AddAnswer may turn some down; answerCount tells
        // how many are in use.
        answers = new (std::nothrow) CAnswerButton[n];
        if (!answers)
            throw CPxlException("", kPxlErrorOutOfMemory);
        long y = kAnswersTop;
        for (uint32_t i = 0; i < n; ++i) {
            // A fresh copy for each link, since Offered may rewrite it and one answer's player
            // must not reach the next.
            CManagerMessage answer(*m);
            uint32_t id = t->links.items[i];
            if (!Offered(id, answer))
                continue;
            if (CAnswerButton* b = AddAnswer(id, answer, y))
                y = b->rect.bottom;
        }
    }
    char text[kMessageTextSize];
    if (!textView.Created())
        CreateTextView();
    textView.SetText("", false);
    if (t)
        SetWrappedText(textView, t->FormatText(text, sizeof text, *m));
    // Marks the listed message itself as read, not the copy taken above; BuildMessageButtons tests
    // this flag when it next chooses the pictures.
    const_cast<CManagerMessage*>(m)->flags[1] = 1;
    if (k < messageButtons.count) {
        CPxlButtonControl* b = messageButtons.items[k];
        b->SetImage(numberOff, numberMask, 0, 0, 50, 0);
        // The lit number is the message shown: after a deletion the shown one
        // need not be the first, and a lit button takes no click.
        for (int i = 0; i < messageButtons.count; ++i)
            if (messageButtons.items[i]->Checked() != (i == k))
                messageButtons.items[i]->SetCheck(i == k);
        b->Invalidate(false);
    }
    if (character.Created() && character.CurrentState() != 4 && character.CurrentState() != 5) {
        // With r from 0 to 99, values up to 32 play animation 2, 33 to 65 play 3 and the rest play
        // 4. States 4 and 5 are left to run on.
        const uint32_t r = RandomBelow(100);
        character.PlayAnimation(r < 33 ? 2 : r < 66 ? 3 : 4);
    }
    Invalidate(false);
}

// With showing cleared, FinishMessage has nothing to remove and Answer works on a default message.
// The text view closed here is made again by ShowMessage when a message returns.
void CMessagesWindow::ShowEmptyInbox()
{
    showing = false;
    textView.Close();
    FreeAnswers();
    // Two slots cover the most this method can add: the dismissal and the navigation answer.
    answers = new (std::nothrow) CAnswerButton[2];
    if (!answers)
        throw CPxlException("", kPxlErrorOutOfMemory);
    const CManagerMessage empty;
    long y = kAnswersTop;
    if (category != 0 && category != 3 && category != kAssistantCategory && !optAssistMarket)
        if (CAnswerButton* b = AddAnswer(kDismissStaffAnswer, empty, y))
            y = b->rect.bottom;
    if (category < kSenderCategories)
        AddAnswer(kEmptyInboxAnswers[category], empty, y);
    Invalidate(false);
}

// Removes the message shown, then goes on with the inbox or closes. A follow-up is posted only if
// the window is to stay open, while changed is set in both cases so that the owner can refresh its
// counters.
void CMessagesWindow::FinishMessage(bool close, uint32_t screenId, const CManagerMessage* followUp)
{
    // The answer's action may have filed messages and moved the inbox: the
    // copy taken when the message was shown is what is retired.
    CHumanClub* club = ClubOf(team);
    if (showing && club) {
        club->inboxes[category].Remove(shownCopy);
        club->inboxes[kAssistantCategory].Remove(shownCopy);
    }
    showing = false;
    // The list holds pointers to messages, so it is emptied before another message is posted and
    // refilled afterwards.
    messages.RemoveAll();
    if (!close) {
        // Posted before CollectMessages, so that the new list can contain it.
        if (followUp && team)
            team->PostMessage(*followUp);
        CollectMessages();
        // With nothing left to read the window closes with result 0, which leads to no other
        // screen.
        if (messages.count == 0) {
            close = true;
            screenId = 0;
        } else {
            // Moves to the follow-up if it landed in this inbox; among several with the same id
            // the last one is chosen.
            if (followUp)
                for (int i = 0; i < messages.count; ++i)
                    if (messages.items[i].message->id == followUp->id)
                        currentIndex = i;
            BuildMessageButtons();
            // A removal pulls the next message into the same index. Of three, removing index 1
            // shows the former third, and removing index 2 falls back to index 1.
            ShowMessage(std::min<int32_t>(currentIndex, messages.count - 1));
        }
    }
    changed = true;
    if (close)
        CloseLater(screenId);
}

// Leaves the deletion to the parent's timer, as the call can come from a click on one of this
// window's own controls, which must outlive its handler. Once closing is set, the click handlers
// return without acting.
void CMessagesWindow::CloseLater(uint32_t screenId)
{
    closing = true;
    result = screenId;
    if (CPxlWindow* p = Parent())
        p->SetTimer(kCloseTimer, kClosePeriod);
}

void CMessagesWindow::Speak()
{
    const CManagerMessage* m = Shown();
    if (!optStaffSpeech || !m)
        return;
    if (CMenuSoundDirector* director = MainSoundDirector())
        director->PlayEffect(kSpeechEvent, static_cast<int32_t>(category), static_cast<int32_t>(m->id),
                             static_cast<int32_t>(m->variant));
}

void CMessagesWindow::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlDialog::PaintWindow(ctx);
    if (answers && answerPaneMask.Created() && answerPane.Created())
        ctx.DrawMix(CRectangulo(25, 208, 25 + answerPaneMask.Width(), 208 + answerPaneMask.Height()), answerPaneMask,
                    CPunto(0, 0), answerPane, CPunto(0, 0));
}

// ---- handlers ---------------------------------------------------------------------------

int CMessagesWindow::OnCharacterClick(CPxlWindow&)
{
    if (!closing)
        CloseLater(0);
    return 1;
}

int CMessagesWindow::OnMessageButton(CPxlWindow& control)
{
    if (closing)
        return 1;
    ShowMessage(static_cast<int32_t>(control.CtlId() - kFirstNumberId));
    Speak();
    return 1;
}

int CMessagesWindow::OnDeleteMessage(CPxlWindow&)
{
    if (!closing)
        FinishMessage(false, 0, nullptr);
    return 1;
}

int CMessagesWindow::OnAnswer(CPxlWindow& control)
{
    if (closing)
        return 1;
    auto& button = static_cast<CAnswerButton&>(control);
    // Both values are passed by value, since the clicked button is closed when the answers are
    // replaced.
    Answer(static_cast<uint32_t>(button.Value()), button.answerParam);
    return 1;
}

void CMessagesWindow::Answer(uint32_t answerId, uint32_t answerParam)
{
    const CManagerMessage m = showing ? shownCopy : CManagerMessage();
    CPlayer* player = m.param1 ? gPlayerTable.FindById(m.param1) : nullptr;
    // Answers that only lead to another screen change nothing in the game.
    if (const uint32_t screen = AnswerScreen(answerId)) {
        // The message shown is still removed from the inbox, and the screen id becomes the
        // window's result.
        FinishMessage(true, screen, nullptr);
        return;
    }
    if (const uint32_t page = AnswerCardPage(answerId)) {
        // The player and the page go through a global, because the result can carry only the
        // screen id.
        gPlayerInfoHandOver.player = player;
        gPlayerInfoHandOver.page = page;
        gPlayerInfoHandOver.flags[0] = 1;
        gPlayerInfoHandOver.flags[1] = 1;
        gPlayerInfoHandOver.flags[2] = 0;
        FinishMessage(true, 955, nullptr);
        return;
    }
    // The loan's weeks are asked before the answer acts: the answer a saved
    // turn keeps holds them.
    const uint32_t weeks = answerId == kLoanAnswer && player && team ? RunLoanDialog(this) : 0;
    const CAnswerOutcome outcome = turnlog::AnswerMessage(team, category, m, answerId, answerParam, weeks);
    if (outcome.animation)
        character.PlayAnimation(outcome.animation);
    // A follow-up with id 0 means there is none. The outcome lives until this method returns, so
    // passing its address is enough.
    FinishMessage(outcome.close, outcome.screen, outcome.close || !outcome.follow.id ? nullptr : &outcome.follow);
}
