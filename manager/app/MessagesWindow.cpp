/*
 * Runs a message list inside a dialog and turns button clicks into a delayed close. The map sends
 * clicks to the handlers; a character click goes to CloseLater, which records the next screen and
 * starts a timer on the parent. The closing flag links them: once it is up, further character and
 * delete clicks are swallowed.
 */
#include "manager/app/MessagesWindow.h"

#include "pxlkit/graphics2d/DrawContext.h"

// Each entry gives the notification, the first and last control id, both included, and the
// handler; hence the minus one in the number buttons' range. The entry with a null handler ends
// the table.
const PXLW_MSGENTRY CMessagesWindow::pxlwMsgEntry[] = {
    {kNcClick, 0, 0, PxlwOn(&CMessagesWindow::OnCharacterClick)},
    {kNcClick, 1, kMaxAnswers, PxlwOn(&CMessagesWindow::OnAnswer)},
    {kNcClick, kFirstNumberId, kFirstNumberId + kNumberButtons - 1, PxlwOn(&CMessagesWindow::OnMessageButton)},
    {kNcClick, kDeleteId, kDeleteId, PxlwOn(&CMessagesWindow::OnDeleteMessage)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CMessagesWindow::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CMessagesWindow::pxlwMsgEntry};

CMessagesWindow::~CMessagesWindow()
{
    FreeAnswers();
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
    if (!CPxlDialog::Create(parent, CRectangulo(0, 240, 557, 575), "", 0x800, 0, CColor(255, 255, 255),
                            CColor(0xFFFFFFFFu)))
        return true;
    closing = false;
    return true;
}

const CManagerMessage* CMessagesWindow::Shown() const
{
    // Covers the empty list as well: with a count of 0, index 0 already fails the second test.
    if (currentIndex < 0 || currentIndex >= messages.count)
        return nullptr;
    return messages.items[currentIndex].message;
}

void CMessagesWindow::ShowMessage(int32_t) {}
void CMessagesWindow::FinishMessage(bool close, uint32_t screenId, const CManagerMessage*)
{
    changed = true;
    if (close)
        CloseLater(screenId);
}

void CMessagesWindow::CloseLater(uint32_t screenId)
{
    // Raised first, because the click handlers test it: a second click can then neither replace
    // the result nor restart the timer.
    closing = true;
    result = screenId;
    // Without a parent there is no timer, and only closing and result record the request.
    if (CPxlWindow* p = Parent())
        p->SetTimer(kCloseTimer, kClosePeriod);
}

void CMessagesWindow::Speak() {}
void CMessagesWindow::BuildMessageButtons() {}
void CMessagesWindow::FreeMessageButtons() {}
void CMessagesWindow::FreeAnswers()
{
    delete[] answers;
    // Clearing the pointer and count lets this run again, since delete[] on null does nothing.
    answers = nullptr;
    answerCount = 0;
}
void CMessagesWindow::PaintWindow(CPxlDrawContext& ctx) { CPxlDialog::PaintWindow(ctx); }
void CAnswerButton::PaintWindow(CPxlDrawContext& ctx) { CPxlButtonControl::PaintWindow(ctx); }

int CMessagesWindow::OnCharacterClick(CPxlWindow&)
{
    if (!closing)
        CloseLater(0);
    return 1;
}
int CMessagesWindow::OnAnswer(CPxlWindow&) { return 1; }
int CMessagesWindow::OnMessageButton(CPxlWindow&) { return 1; }
int CMessagesWindow::OnDeleteMessage(CPxlWindow&)
{
    if (!closing)
        FinishMessage(false, 0, nullptr);
    return 1;
}
