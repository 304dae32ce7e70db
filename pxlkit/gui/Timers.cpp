/*
 * Keeps the timers of the windows in two shared lists, one with fixed periods and one whose
 * periods drift toward a target. StepTimers fires what is due through PxlTimer, which serves the
 * window's own ids and passes the rest to PxlEvTimer, while TimeToNextTimer tells how long nothing
 * will be due. StopTimers parks a window's entries in lists of its own and PlayTimers puts them
 * back. Entries hold plain window pointers, so they must be gone before their window is.
 */
#include "pxlkit/gui/Timers.h"

#include <algorithm>

#include "platform/Time.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/gui/Window.h"

CLista<CPxlTimerEntry> timers;
CLista<CPxlTimerAccel> timersAccel;

namespace {

// A period of 0 would divide the firing arithmetic by zero.
uint32_t SanePeriod(uint32_t period) { return std::max<uint32_t>(period, 1); }

// Window and id together are the key: two windows may use the same id.
template <class T>
int FindTimer(const CLista<T>& list, const CPxlWindow* w, uint32_t id) {
    for (int i = 0; i < list.count; ++i)
        if (list.items[i].window == w && list.items[i].id == id) return i;
    return -1;
}

template <class T>
void RemoveAt(CLista<T>& list, int i) {
    std::copy(list.items + i + 1, list.items + list.count, list.items + i);
    list.SetSize(list.count - 1);
}

// Moves every entry of w from one list to the end of another, scanning the
// source from its end.
template <class T>
void MoveEntries(CLista<T>& from, CLista<T>& to, const CPxlWindow* w) {
    // Going backwards, a removal shifts only entries already visited.
    for (int i = from.count - 1; i >= 0; --i) {
        if (from.items[i].window != w) continue;
        to.Add(from.items[i]);
        RemoveAt(from, i);
    }
}

template <class T>
void AppendReversed(CLista<T>& from, CLista<T>& to) {
    for (int i = from.count - 1; i >= 0; --i) to.Add(from.items[i]);
}

} // namespace

bool CPxlWindow::SetTimer(uint32_t id, uint32_t period) {
    period = SanePeriod(period);
    // While the window is stopped the entry goes to its parked list, so it does not fire until
    // PlayTimers.
    CLista<CPxlTimerEntry>& list = timersStopped && stoppedTimers ? *stoppedTimers : timers;
    const int at = FindTimer(list, this, id);
    if (at >= 0) {
        CPxlTimerEntry& e = list.items[at];
        // Counts the new period from the last firing, not from now: due at 1000 with period 100
        // becomes 1150 when the period changes to 250. Unsigned wrap makes a shorter period work
        // too.
        e.due += period - e.period;
        e.period = period;
    } else {
        list.Add(CPxlTimerEntry{id, plat::TimeGetTime() + period, period, this});
    }
    return true;
}

bool CPxlWindow::SetTimerAccel(uint32_t id, uint32_t period, uint32_t target, int steps, bool kill) {
    period = SanePeriod(period);
    target = SanePeriod(target);
    // The difference is taken unsigned and read back as signed, so a falling period gets a
    // negative step: 100 to 50 in 5 steps is -10. With 0 steps the period stays as it is.
    const float step =
        steps != 0 ? static_cast<float>(static_cast<int32_t>(target - period)) / static_cast<float>(steps) : 0.0f;
    CLista<CPxlTimerAccel>& list = timersStopped && stoppedAccelTimers ? *stoppedAccelTimers : timersAccel;
    const int at = FindTimer(list, this, id);
    if (at >= 0) {
        CPxlTimerAccel& e = list.items[at];
        e.due += period - e.period;
        e.period = period;
        e.exact = static_cast<float>(period);
        e.target = target;
        e.step = step;
        e.killAtTarget = kill;
    } else {
        list.Add(CPxlTimerAccel{id, plat::TimeGetTime() + period, period, this, target, step,
                                static_cast<float>(period), kill});
    }
    return true;
}

bool CPxlWindow::KillTimer(uint32_t id) {
    bool removed = false;
    int at = FindTimer(timers, this, id);
    if (at >= 0) {
        RemoveAt(timers, at);
        removed = true;
    } else if ((at = FindTimer(timersAccel, this, id)) >= 0) {
        RemoveAt(timersAccel, at);
        removed = true;
    }
    if (id == kTimerAnimation) nextFrameTime = kNoTime;
    return removed;
}

// With steps the timer slows or quickens to finalPeriod and is then removed; with none it goes at
// once. From 50 to 500 in 9 steps the period grows by 50 a firing, and the ninth firing is the
// last.
bool CPxlWindow::KillTimer(uint32_t id, int steps, uint32_t finalPeriod) {
    if (finalPeriod == 0) finalPeriod = 500;
    bool found = false;
    const int accel = FindTimer(timersAccel, this, id);
    if (accel >= 0) {
        found = true;
        if (steps != 0) SetTimerAccel(id, timersAccel.items[accel].period, finalPeriod, steps, true);
        else RemoveAt(timersAccel, accel);
    } else {
        const int plain = FindTimer(timers, this, id);
        if (plain >= 0) {
            found = true;
            const int16_t period = static_cast<int16_t>(timers.items[plain].period);
            RemoveAt(timers, plain);
            if (steps != 0) SetTimerAccel(id, static_cast<uint32_t>(int32_t(period)), finalPeriod, steps, true);
        }
    }
    // Without a start time the next AnimationTick only sets its clock, so the idle time is not
    // played back.
    if (id == kTimerAnimation) nextFrameTime = kNoTime;
    return found;
}

void CPxlWindow::KillTimers() {
    for (int i = timers.count - 1; i >= 0; --i)
        if (timers.items[i].window == this) RemoveAt(timers, i);
    for (int i = timersAccel.count - 1; i >= 0; --i)
        if (timersAccel.items[i].window == this) RemoveAt(timersAccel, i);
    nextFrameTime = kNoTime;
}

void CPxlWindow::StopTimers() {
    timersStopped = true;
    if (!stoppedTimers) stoppedTimers = new (std::nothrow) CLista<CPxlTimerEntry>;
    if (!stoppedAccelTimers) stoppedAccelTimers = new (std::nothrow) CLista<CPxlTimerAccel>;
    if (!stoppedTimers || !stoppedAccelTimers) throw CPxlException("", kPxlErrorOutOfMemory);
    // Parking reverses the order and PlayTimers reverses it again, so A, B, C come back as A, B,
    // C, at the end of the shared list.
    MoveEntries(timers, *stoppedTimers, this);
    MoveEntries(timersAccel, *stoppedAccelTimers, this);
    nextFrameTime = kNoTime;
}

void CPxlWindow::PlayTimers() {
    timersStopped = false;
    // Due times are left as they were: a timer that fell due while parked fires at the next
    // StepTimers, with the missed periods in its count.
    if (stoppedTimers) AppendReversed(*stoppedTimers, timers);
    if (stoppedAccelTimers) AppendReversed(*stoppedAccelTimers, timersAccel);
    delete stoppedTimers;
    delete stoppedAccelTimers;
    stoppedTimers = nullptr;
    stoppedAccelTimers = nullptr;
}

void CPxlWindow::ClearTimers() {
    timers.RemoveAll();
    timersAccel.RemoveAll();
}

// The millisecond count wraps after about 49 days: a time is due when the
// signed distance to it is not positive, which holds across the wrap.
static bool NotYet(uint32_t now, uint32_t due) { return static_cast<int32_t>(now - due) < 0; }

// With now at 0xFFFFFFF0 and due at 0x10 the answer is 32, although due is the smaller number.
static uint32_t Until(uint32_t now, uint32_t due) { return NotYet(now, due) ? due - now : 0; }

void CPxlWindow::StepTimers() {
    const uint32_t now = plat::TimeGetTime();
    // Handlers may add and remove timers: the count is read again each step
    // and nothing is held across a call.
    for (int i = 0; i < timers.count; ++i) {
        CPxlTimerEntry& e = timers.items[i];
        if (NotYet(now, e.due)) continue;
        // Due at 1000 with period 50 and now at 1120, the count is 120 / 50 + 1 = 3 and the next
        // due time is 1150, past now.
        const uint32_t count = (now - e.due) / e.period + 1;
        // Written before the call, because the handler may change the list and leave e dangling.
        e.due += e.period * count;
        e.window->PxlTimer(e.id, static_cast<long>(count));
    }
    for (int i = 0; i < timersAccel.count; ++i) {
        CPxlTimerAccel& e = timersAccel.items[i];
        if (NotYet(now, e.due)) continue;
        const uint32_t elapsed = now - e.due;
        const uint32_t count = elapsed / e.period + 1;
        e.due += e.period * count;
        // Copied out because e may not outlive the handler; they find the entry again afterwards.
        CPxlWindow* w = e.window;
        const uint32_t id = e.id;
        w->PxlTimer(id, static_cast<long>(count));

        // The handler may have moved or removed the entry.
        int at = i < timersAccel.count && timersAccel.items[i].window == w && timersAccel.items[i].id == id
                     ? i
                     : FindTimer(timersAccel, w, id);
        if (at < 0) continue;
        CPxlTimerAccel& t = timersAccel.items[at];
        if (t.step == 0.0f) continue;
        // All missed firings step the period at once: at period 100, step -10 and 250 ms late, the
        // value is 3 * -10 + 100 = 70. The float in exact keeps the fractions that the whole
        // period loses.
        const float value = static_cast<float>(elapsed / t.period + 1) * t.step + t.exact;
        if ((t.step > 0 && value >= static_cast<float>(t.target)) || (t.step < 0 && value <= static_cast<float>(t.target))) {
            if (t.killAtTarget) {
                w->KillTimer(id);
                // The following entry has slid into the freed place, so the index steps back to
                // visit it.
                if (at <= i) --i;
            } else {
                // At the target a zero step turns the entry into a timer of constant period.
                t.step = 0.0f;
                t.due += t.target - t.period;
                t.period = t.target;
            }
        } else {
            t.exact = value;
            const uint32_t period = SanePeriod(static_cast<uint32_t>(static_cast<int32_t>(value)));
            // As in SetTimer, the time to the next firing is measured from the last one with the
            // new period.
            t.due += period - t.period;
            t.period = period;
        }
    }
}

// An overdue timer gives 0, and no timers at all give 0xFFFFFFFF.
uint32_t CPxlWindow::TimeToNextTimer() {
    const uint32_t now = plat::TimeGetTime();
    uint32_t next = 0xFFFFFFFFu;
    for (int i = 0; i < timers.count; ++i) next = std::min(next, Until(now, timers.items[i].due));
    for (int i = 0; i < timersAccel.count; ++i)
        next = std::min(next, Until(now, timersAccel.items[i].due));
    return next;
}

void CPxlWindow::PxlTimer(uint32_t id, long count) {
    switch (id) {
    case kTimerAnimation:
        AnimationTick();
        return;
    case kTimerToolTip:
        ShowToolTip();
        return;
    case kTimerEndModal:
        if (modalWindow == this) EndModal(modalResult);
        else Close();
        return;
    default:
        PxlEvTimer(id, count);
    }
}

void CPxlWindow::AnimationTick() {
    // These returns leave nextFrameTime alone, so the next tick that gets through catches up on
    // the frames.
    if (paintPending || !Enabled() || DisabledForModal()) return;
    if (actRow < 0 || actRow >= kRows) return;
    CLista<CPxlWndImgInfo>& row = images[actRow];
    if (row.count < 2) return;
    const uint32_t now = plat::TimeGetTime();
    if (nextFrameTime == kNoTime) {
        nextFrameTime = now;
        return;
    }
    const int32_t before = actFrame;
    while (nextFrameTime < now) {
        const int frame = actFrame >= 0 && actFrame < row.count ? actFrame : 0;
        // A frame without a positive duration would never move the clock on.
        nextFrameTime += static_cast<uint32_t>(std::max<int32_t>(row.items[frame].duration, 1));
        if (++actFrame >= row.count) {
            actFrame = 0;
            ++timesAnimated;
        }
    }
    // Catching up can run a whole cycle back to the same frame, which needs no repaint.
    if (actFrame != before) Invalidate(false);
}
