/*
 * Turns mouse, timer, animation and path events into event bits and moves the sprite from state to
 * state by them. The handlers pass a bit to GoToManagerState, which looks for a transition out of
 * state_ and hands its target to GoToState. Both search the table from the start, so the order in
 * which records were added decides which one plays and which transition wins.
 */
#include "pxlkit/gui/Personaje.h"

#include <algorithm>

CPxlPersonaje::~CPxlPersonaje() { table_.RemoveAll(); }

int CPxlPersonaje::AddState(int state, int animation, int repetitions, int mode, int16_t period, long events,
                            int next, CPath* path, int timeOut) {
    // The period is kept unsigned and cast back in GoToState, so -1 is held as 65535 and comes out
    // as -1 again.
    table_.Add(State{state, repetitions, mode, static_cast<uint16_t>(period), animation, static_cast<int32_t>(events),
                     next, path, timeOut});
    return table_.count;
}

bool CPxlPersonaje::AddState(int state, long events, int next, int timeOut) {
    const int first = Find(state, 0);
    if (first < 0) return false;
    // A copy, so the record being added does not refer into the list that Add may enlarge.
    State record = table_.items[first];
    record.events = static_cast<int32_t>(events);
    record.next = next;
    record.timeOut = timeOut;
    table_.Add(record);
    return true;
}

void CPxlPersonaje::RemoveState(int state) {
    int kept = 0;
    for (int i = 0; i < table_.count; ++i)
        if (table_.items[i].state != state) table_.items[kept++] = table_.items[i];
    table_.SetSize(kept);
}

// To walk all records of a state, pass the last index found plus one; -1 ends the walk.
int CPxlPersonaje::Find(int state, int first) const {
    for (int i = std::max(first, 0); i < table_.count; ++i)
        if (table_.items[i].state == state) return i;
    return -1;
}

void CPxlPersonaje::GoToState(int state) {
    const int at = Find(state, 0);
    if (at < 0) return;
    // Set before Play, so handlers that run during the play already see the new state.
    state_ = state;
    // Copied: the play may run handlers that change the table.
    const State record = table_.items[at];
    Play(record.animation, record.repetitions, record.mode, 0, -1, static_cast<int16_t>(record.period));
    if (record.path) MovePath(*record.path, 1);
    if (record.timeOut != -1) SetTimer(kTimeOutTimer, static_cast<uint32_t>(record.timeOut));
}

bool CPxlPersonaje::GoToManagerState(long events) {
    for (int i = 0; i < table_.count; ++i) {
        const State& record = table_.items[i];
        // One shared bit is enough: events 5 matches a record waiting for 1 or for 4.
        if (record.state != state_ || !(record.events & events)) continue;
        GoToState(record.next);
        // Returns at once, because GoToState may run handlers that change the table under the loop
        // and the reference. True means a transition matched, even if its target has no record.
        return true;
    }
    return false;
}

void CPxlPersonaje::PxlEvOnAnimTermination(int) {
    if (Stopped()) GoToManagerState(kEvAnimEnd);
}

void CPxlPersonaje::PxlEvOnPathTermination() {
    if (StoppedMove()) GoToManagerState(kEvPathEnd);
}

void CPxlPersonaje::PxlEvTimer(uint32_t id, long count) {
    if (id != kTimeOutTimer) {
        CPxlSpriteMovil::PxlEvTimer(id, count);
        return;
    }
    // A disabled character keeps waiting; the time-out fires once enabled.
    if (!Enabled() || DisabledForModal()) return;
    // Killed before the transition, because the next state may start the same timer id and a later
    // kill would remove its time-out.
    KillTimer(kTimeOutTimer);
    GoToManagerState(kEvTimeOut);
}

void CPxlPersonaje::PxlEvMouseLDown(CPunto point, uint16_t keys) {
    CPxlWindow::PxlEvMouseLDown(point, keys);
    pressAt_ = GetPos();
    dragged_ = false;
}

void CPxlPersonaje::PxlEvMouseMove(CPunto point, uint16_t keys) {
    CPxlWindow::PxlEvMouseMove(point, keys);
    if (!IsDragging()) {
        GoToManagerState(kEvMove);
        return;
    }
    GoToManagerState(kEvDragMove);
    // Once set it stays set until release, even if the sprite is dragged back to where it was
    // pressed.
    if (!dragged_) dragged_ = GetPos() != pressAt_;
}

void CPxlPersonaje::PxlEvMouseLUp(CPunto point, uint16_t keys) {
    // Pressed and released at (10, 10) is a click; moved to (12, 10) while dragging, it is a drop.
    // The base handler runs last here, so IsDragging is read before it sees the release.
    if (IsDragging() && dragged_) {
        GoToManagerState(kEvDrop);
        dragged_ = false;
    } else {
        GoToManagerState(kEvClick);
    }
    CPxlWindow::PxlEvMouseLUp(point, keys);
}

void CPxlPersonaje::PxlEvMouseLDblClick(CPunto point, uint16_t keys) {
    CPxlWindow::PxlEvMouseLDblClick(point, keys);
    GoToManagerState(kEvDoubleClick);
}

void CPxlPersonaje::PxlEvMouseIn(CPunto point, uint16_t keys) {
    CPxlWindow::PxlEvMouseIn(point, keys);
    GoToManagerState(kEvMouseIn);
}

// RunModal also calls this on the window under the mouse when a modal loop starts, so opening a
// dialog can trigger a kEvMouseOut transition.
void CPxlPersonaje::PxlEvMouseOut(CPunto point, uint16_t keys) {
    CPxlWindow::PxlEvMouseOut(point, keys);
    GoToManagerState(kEvMouseOut);
}
