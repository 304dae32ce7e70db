#pragma once
#include <cstdint>

#include "manager/app/menus/StaffCharacters.h"
#include "manager/club/ManagerMessage.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CPlayer;
class CTeam;

// An answer of the messages window: the button's user data word holds the
// answer's template id, `answerParam` the first parameter of the answer
// message it stands for.
class CAnswerButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface* bullet = nullptr;
    CPxlSurface* bulletMask = nullptr;
    uint32_t answerParam = 0;
};

// Where a staff member delivers his category's messages over the lower left
// of the manager menu: numbered buttons for the messages, the shown message's
// text with up to three answers, and a delete button. The window never runs
// modally: it closes by setting timer 103 on its parent, whose handler deletes
// it and acts on `result`.
class CMessagesWindow : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

private:
    // Made only through its own Create below.
    using CPxlDialog::Create;

public:
    static constexpr uint32_t kCloseTimer = 103;
    static constexpr uint32_t kClosePeriod = 50;
    static constexpr uint32_t kFirstNumberId = 300;
    static constexpr uint32_t kNumberButtons = 11;
    static constexpr uint32_t kDeleteId = 905;
    static constexpr uint32_t kMaxAnswers = 3;
    // The menu's SAVE GAME action as a result.
    static constexpr uint32_t kSaveGame = 912;

    CMessagesWindow() = default;
    ~CMessagesWindow() override;

    // Builds the window over the parent with the messages of the category
    // whose template class lies in [lowestClass, highestClass]; true even
    // when the dialog itself cannot be made (nothing else is then made).
    bool Create(CPxlWindow* parent, CTeam* team, uint32_t category, uint32_t lowestClass, uint32_t highestClass);
    void ShowMessage(int32_t index);
    // Retires the shown message; with `close` the window then closes with the
    // screen id, else the follow-up (when given) is posted and it stays.
    void FinishMessage(bool close, uint32_t screenId, const CManagerMessage* followUp);
    void CloseLater(uint32_t screenId);
    void Speak();
    void BuildMessageButtons();
    void FreeMessageButtons();
    void PaintWindow(CPxlDrawContext& ctx) override;

    // Message-map handlers.
    int OnCharacterClick(CPxlWindow& control);
    int OnAnswer(CPxlWindow& control);
    int OnMessageButton(CPxlWindow& control);
    int OnDeleteMessage(CPxlWindow& control);

    uint32_t Result() const { return result; }
    bool Changed() const { return changed; }
    uint32_t Category() const { return category; }
    bool Closing() const { return closing; }
    uint32_t MessageCount() const { return static_cast<uint32_t>(messages.count); }
    const CManagerMessage* Shown() const;

    CTeam* team = nullptr;
    CLista<CMessageRef> messages;
    uint32_t category = 0;
    uint32_t lowestClass = 0;
    uint32_t highestClass = 2;
    int32_t currentIndex = 0;
    CLista<CPxlButtonControl*> messageButtons;
    bool changed = false;
    CPxlButtonControl deleteButton;
    CAnswerButton* answers = nullptr;
    CAnswerButton* retiredAnswers = nullptr;
    uint32_t answerCount = 0;
    CPxlStaticControl textView;
    CPxlSurface bullet, bulletMask, answerPane, answerPaneMask;
    CStaffMonitorCharacter character;
    uint32_t result = 0;
    bool closing = false;
    // The shown message as it was when shown.
    CManagerMessage shownCopy;
    bool showing = false;
    CPxlSurface closeOff, closeOn, closeMask;
    CPxlSurface numberOn, numberMask, numberOff, numberRead, numberUrgent;

private:
    void CreateTextView();
    void CollectMessages();
    void FreeAnswers();
    void ShowEmptyInbox();
    // The answer for a linked id of the shown message: false when it is not
    // offered; the answer message may be changed by the rule.
    bool Offered(uint32_t& answerId, CManagerMessage& answer) const;
    CAnswerButton* AddAnswer(uint32_t answerId, const CManagerMessage& answer, long y);
    // An answer clicked: what it does (MessageAnswers), then the next message.
    void Answer(uint32_t answerId, uint32_t answerParam);
};
