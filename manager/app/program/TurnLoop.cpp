// The manager's turn: the screen factory and the navigation loop with its
// back stack.
#include <cstdint>
#include <memory>
#include <string>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/app/menus/SaveSlotDialog.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "pxlkit/core/PxlException.h"

namespace {

constexpr uint32_t kBack = 900;
constexpr uint32_t kPlayerInfo = 955;
constexpr uint32_t kReplays = 986;
constexpr uint32_t kReplayPlayed = 0;
constexpr uint32_t kMatchOptions = 998;

bool EndsTurn(uint32_t r) { return r == kFlowQuit || r == kFlowContinue || r == kFlowExit; }

bool NeverPushed(uint32_t screen) { return screen == kPlayerInfo || screen == kMatchOptions; }

// The five most recent screens, the newest on top.
class CBackStack {
public:
    bool Empty() const { return top_ < 0; }
    uint32_t Top() const { return ids_[top_]; }
    uint32_t Pop() { return ids_[top_--]; }
    void Push(uint32_t id)
    {
        if (top_ == CManagerMainWindow::kBackStack - 1) {
            for (int i = 0; i < top_; ++i)
                ids_[i] = ids_[i + 1];
            --top_;
        }
        ids_[++top_] = id;
    }

private:
    uint32_t ids_[CManagerMainWindow::kBackStack] = {};
    int top_ = -1;
};

} // namespace

CManagerScreen* CManagerMainWindow::CreateScreen(uint32_t screenId, CTeam* team, uint32_t param)
{
    const ScreenCreator creator = FindScreenCreator(screenId);
    if (!creator)
        return nullptr;
    // Held until it is set up and shown: a Setup that answers false or throws
    // frees it.
    std::unique_ptr<CManagerScreen> screen(creator());
    if (!screen)
        throw CPxlException("", kPxlErrorOutOfMemory);
    if (!screen->Setup(this, team, param))
        return nullptr;
    screen->OnShow();
    return screen.release();
}

bool CManagerMainWindow::RunScreen(uint32_t screenId, uint32_t& result)
{
    const std::unique_ptr<CManagerScreen> screen(CreateScreen(screenId, nullptr, 0));
    if (!screen)
        return false;
    result = screen->RunModal(0);
    return true;
}

void CManagerMainWindow::RunManagerTurn(CTeam* team, uint32_t startScreenId, uint32_t param)
{
    RunLogToday("turn", std::to_string(team ? team->id : 0) + " " + std::to_string(startScreenId));
    turnlog::BeginTurn(team);
    // The weekly save comes before a match's turn: the match preparation
    // opens it with the manager menu of a match.
    if (optWeeklySave && startScreenId == kScreenMatchMenu && team && team->humanClub)
        WeeklySave(career);
    // A loaded game's turns of the day do again what they did; one that the
    // player had ended before he saved ends again.
    if (turnlog::PlayKeptCalls())
        return;
    // The market screens' hand-over values join these once those screens exist.
    gPlayerInfoHandOver = {};
    gSquadFilterIndex = 0;
    gMarketView = 0;
    CBackStack stack;
    uint32_t current = startScreenId;
    uint32_t result = kFlowContinue;
    for (;;) {
        if (current == kMatchOptions) {
            // Confirmed options go back to the screen that opened them.
            result = matchSettings && gRunMatchOptions ? gRunMatchOptions(this, matchSettings) : kBack;
            if (result == kFlowContinue)
                result = kBack;
        } else {
            std::unique_ptr<CManagerScreen> screen(CreateScreen(current, team, param));
            if (!screen) {
                result = kFlowContinue;
            } else {
                if (team && team->humanClub) {
                    result = screen->RunModal(0);
                    param = screen->nextScreenParam;
                    // The gallery's play keeps its goal and goes back.
                    if (current == kReplays && result == kReplayPlayed)
                        result = kBack;
                }
                screen.reset();
                turnlog::ScreenClosed();
                // A manager who left his club in this turn ends it.
                if (!team || !team->humanClub)
                    result = gTeamTable.CountHumanTeams() == 0 && !optKeepDismissedManagers ? kFlowQuit
                                                                                         : kFlowContinue;
            }
        }
        if (EndsTurn(result))
            break;
        if (stack.Empty()) {
            if (!NeverPushed(current))
                stack.Push(current);
            current = result;
        } else if (result == kBack || result == stack.Top()) {
            // Going forward to the previous screen counts as going back.
            current = stack.Pop();
        } else if (NeverPushed(current)) {
            current = result;
        } else {
            stack.Push(current);
            current = result;
        }
    }
    if (result == kFlowQuit || result == kFlowExit)
        throw CPxlException("", static_cast<int32_t>(result));
}
