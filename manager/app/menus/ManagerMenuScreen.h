#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/menus/StaffCharacters.h"
#include "manager/club/ManagerMessage.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CMessagesWindow;

// The staff areas of the menu, one per sender category: five on the first
// row at a pitch of 128, four on the second shifted by 64.
extern const CRectangulo kStaffAreaRects[kSenderCategories];

// The hub of a manager's turn (screens 900 and 911): nine staff areas, each
// with its animated staff member, his two message counters and a new-message
// icon; the SAVE GAME and NEWS buttons; the plate of the manager or of
// today's match, the date and competition captions and the picture of
// today's competition. When it is shown the board judges the manager and may
// dismiss him; CONTINUE ends the turn after the line-up checks.
class CManagerMenuScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 911;
    static constexpr uint32_t kNewsId = 914;
    static constexpr uint32_t kSaveGameId = 912;
    static constexpr uint32_t kFirstHireId = 100;
    static constexpr uint32_t kFirstMessagesId = 200;
    static constexpr uint32_t kCloseMessagesTimer = 103;
    static constexpr size_t kTextSize = 512;

    CManagerMenuScreen() = default;
    ~CManagerMenuScreen() override;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void OnShow() override;
    void PxlEvTimer(uint32_t id, long count) override;

    void RefreshStaffAreas();
    void UpdateStaffArea(uint32_t category, bool hasSender, const char* title);
    // Deletes the open messages window and acts on its result.
    void CloseMessagesWindow();
    void DrawCompetitionPicture();
    void RequestPreMatchReport();
    // The SAVE GAME action: the slot list and the save; the menu stays.
    void SaveGame();

    // Message-map handlers.
    int OnContinue(CPxlWindow& control);
    int OnSaveGame(CPxlWindow& control);
    int OnNews(CPxlWindow& control);
    int OnScreenLink(CPxlWindow& control);
    int OnHireStaff(CPxlWindow& control);
    int OnStaffMessages(CPxlWindow& control);

    CTeam* homeTeam = nullptr;
    CTeam* awayTeam = nullptr;
    CPxlButtonControl newsButton, saveButton;
    CPxlStaticControl newsLabel, saveLabel;
    CImageWindow managerPlate;
    CTwoImageWindow matchPlate;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CPxlButtonControl staffButtons[kSenderCategories];
    CStaffCharacter characters[kSenderCategories];
    CPxlStaticControl unreadCounters[kSenderCategories];
    CPxlStaticControl answerCounters[kSenderCategories];
    CPxlStaticControl newMessageIcons[kSenderCategories];
    CPxlSurface newMessagePicture, newMessageMask;
    char textBuffer[kTextSize] = {};
    CMessagesWindow* messagesWindow = nullptr;
    CPxlStaticControl senderCaption;

private:
    void PostBoardWarnings();
    void Dismiss(uint32_t templateId);
    // Leaving the menu for another screen drops the finance reminder.
    void ClearFinanceReminder();
};

CManagerScreen* CreateManagerMenuScreen();
