/*
 * Runs a window modally: each pass does idle work, drawing, timers and mouse tracking, then
 * dispatches a few events, until EndModal or the pass limit stops it. modalWindow and prevModal
 * work as a stack: RunModal saves the current modal window and EndModal puts it back, so nested
 * loops unwind from the inside out. Handlers end the loop only by changing this state, which the
 * loop condition checks. The two disabled tests read the same state.
 */
#include <algorithm>
#include <string>

#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/gui/HostBridge.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/MessageBox.h"
#include "pxlkit/gui/Window.h"

namespace {

constexpr int kMaxBudget = 12;

// Every top-level dialog (and the main window) composes and presents its
// dirty area.
void UpdateTopLevelDialogs() {
    for (CPxlWindow* w = CPxlWindowNode::rootOfWindows.FirstChild(); w; w = w->NextWnd())
        if (w->GetWndType() == kWndMain || w->GetWndType() == kWndDialog) static_cast<CPxlDialog*>(w)->DoUpdate();
}

// The box's caption and text, or the dialog's id.
std::string ModalName(const CPxlWindow& window) {
    // Caption "Error" with message "Disk full" gives "Error: Disk full"; a window with neither
    // gives its id as digits.
    std::string name = window.GetText();
    if (const auto* box = dynamic_cast<const CPxlMessageBox*>(&window); box && !box->message.empty())
        name += (name.empty() ? "" : ": ") + box->message;
    return name.empty() ? std::to_string(window.CtlId()) : name;
}

} // namespace

// With passes 0 the loop runs until it is ended; a positive count also stops it after that many
// passes.
uint32_t CPxlWindow::RunModal(long passes) {
    // prevModal holds a single window, so entering the same window twice would overwrite the link
    // to the outer loop.
    if (modalWindow == this || prevModal) throw CPxlModalQuit{};

    // The window under the mouse is told that the mouse left, with a point outside it, before the
    // new modal window takes over.
    if (passes == 0 && mouseWindow) {
        mouseWindow->PxlEvMouseOut(CPunto(-1, -1), lastMouseKeys);
        mouseWindow = nullptr;
        lastPointWindow = nullptr;
    }

    const bool wasCreated = created;
    CPunto cursorAt(0, 0);
    pxlhost::CursorPos(cursorAt);
    prevModal = modalWindow;
    modalWindow = this;
    if (passes == 0 && cursor) pxlhost::ShowCursor(cursor->handle);

    int budget = 1;
    long pass = 0;
    long idleCount = 0;
    bool firstPass = true;
    bool closed = false;
    while (modalWindow == this && (passes == 0 || pass < passes)) {
        if (!paused) {
            ModalIdle();
            UpdateTopLevelDialogs();
            StepTimers();
            CPxlMainWindow* main = CPxlMainWindow::MainWnd();
            // Idle calls get 0, 1, 2 and so on while ProcessIdle asks for more. Then -1 switches
            // them off until a dispatched event restarts the count.
            while (idleCount >= 0) {
                if (main && main->ProcessIdle(idleCount)) ++idleCount;
                else idleCount = -1;
            }
            CPunto now(0, 0);
            if (pxlhost::CursorPos(now)) {
                // A resting cursor still gets one move report, so a window that opened under it
                // can notice it. While no window holds the mouse, each unpaused pass reports.
                const bool still = now == cursorAt && mouseWindow;
                const bool move = !still || firstPass;
                if (still) firstPass = false;
                if (move) {
                    cursorAt = now;
                    if (mouseMoveInternal) {
                        CPunto p = now;
                        AbsToCli(p);
                        OnMouseMove(lastMouseKeys, p);
                    }
                }
            }
        }

        int dispatched = 0;
        bool emptyAtFirst = false;
        for (; dispatched < budget; ++dispatched) {
            if (!pxlhost::EventWaiting()) {
                emptyAtFirst = dispatched == 0;
                break;
            }
            bool restarts = false;
            if (!pxlhost::DispatchNext(restarts)) {
                // The quit is posted again so that the outer modal loops receive it too.
                pxlhost::PostQuit();
                EndModal(0xFFFFFFFFu);
            } else if (!created) {
                closed = true;
                EndModal(0xFFFFFFFFu);
            }
            idleCount = restarts ? 0 : -1;
        }
        // A used-up script whose close this loop does not act on: the run
        // ends as the system's quit message ends it.
        if (modalWindow == this && pxlhost::ScriptOverdue()) {
            pxlhost::EndUsedUpScript(ModalName(*this));
            pxlhost::PostQuit();
            EndModal(0xFFFFFFFFu);
        }
        // A pass that uses up its budget raises it by one, up to 12, and one that finds no event
        // lowers it, down to 1. With a budget of 4, two events leave it at 4.
        if (dispatched == budget) budget = std::min(budget + 1, kMaxBudget);
        else if (emptyAtFirst) budget = std::max(budget - 1, 1);
        ++pass;
        // Nothing to do: wait for an event or the next timer instead of spinning.
        // Paused (a minimised window), the timers do not run: one that is due
        // must not keep the loop from waiting.
        if (emptyAtFirst && modalWindow == this && (passes == 0 || pass < passes))
            pxlhost::WaitIdle(paused ? 0xFFFFFFFFu : TimeToNextTimer());
    }

    // Restores the outer modal window after the pass limit ran out. If the loop was already ended
    // this does nothing, so the earlier result stays.
    EndModal(0);
    // Closed by any handler, a timer's included.
    closed = closed || (wasCreated && !created);
    // Tested before the quit value, because closing can also leave 0xFFFFFFFF in modalResult and
    // would then be taken for a quit.
    if (closed) throw CPxlException("", kPxlErrorModalDestroyed);
    if (modalResult == 0xFFFFFFFFu) throw CPxlModalQuit{};
    return modalResult;
}

void CPxlWindow::EndModal(uint32_t result) {
    // Only the innermost modal window can be ended; a call on an outer one has no effect while a
    // nested loop runs.
    if (modalWindow != this) return;
    modalWindow = prevModal;
    prevModal = nullptr;
    modalResult = result;
}

int CPxlWindow::DisabledForModal() const {
    // With no modal window, or with the main window as the modal one, nothing is disabled.
    // Otherwise only the modal window and its descendants stay enabled, unless it is marked
    // modalExcluded.
    if (!modalWindow || modalWindow == CPxlMainWindow::MainWnd()) return 0;
    if (modalWindow == this && !modalExcluded) return 0;
    for (const CPxlWindow* w = parent; w; w = w->parent)
        if (w == modalWindow && !w->modalExcluded) return 0;
    return 1;
}

// Makes no exception for a missing modal window or for the main window: with modalWindow null it
// answers 1.
int CPxlWindow::RDisabledForModal() const {
    for (const CPxlWindow* w = this; w; w = w->parent)
        if (w == modalWindow && !w->modalExcluded) return 0;
    return 1;
}
