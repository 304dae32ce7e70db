#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"
#include "pxlkit/gui/SpriteMovil.h"

// A moving sprite driven by a table of states. The first record of a state
// says what it plays, walks and waits for; every record of the state is a
// transition to its next state on the events of its mask.
class CPxlPersonaje : public CPxlSpriteMovil {
public:
    static constexpr uint32_t kTimeOutTimer = 66;
    // Event bits.
    enum : long {
        kEvAnimEnd = 1,
        kEvPathEnd = 2,
        kEvClick = 4,
        kEvDoubleClick = 8,
        kEvDragMove = 16,
        kEvDrop = 32,
        kEvMove = 64,
        kEvMouseIn = 128,
        kEvMouseOut = 256,
        kEvTimeOut = 512,
    };

    struct State {
        int32_t state;
        int32_t repetitions;
        int32_t mode;
        uint16_t period;
        int32_t animation;
        int32_t events;
        int32_t next;
        CPath* path;  // the caller's, walked once on entry
        int32_t timeOut;  // milliseconds, -1 none
    };

    explicit CPxlPersonaje(int initialState) : state_(initialState) {}
    ~CPxlPersonaje() override;

    void PxlEvMouseMove(CPunto point, uint16_t keys) override;
    void PxlEvMouseLDown(CPunto point, uint16_t keys) override;
    void PxlEvMouseLUp(CPunto point, uint16_t keys) override;
    void PxlEvMouseLDblClick(CPunto point, uint16_t keys) override;
    void PxlEvMouseIn(CPunto point, uint16_t keys) override;
    void PxlEvMouseOut(CPunto point, uint16_t keys) override;
    void PxlEvTimer(uint32_t id, long count) override;
    void PxlEvOnAnimTermination(int passesLeft) override;
    void PxlEvOnPathTermination() override;

    // Answers the new count of records.
    int AddState(int state, int animation, int repetitions, int mode, int16_t period, long events, int next,
                 CPath* path, int timeOut);
    // A transition of a state that has a record, with that record's play.
    bool AddState(int state, long events, int next, int timeOut);
    void RemoveState(int state);
    void GoToState(int state);
    bool GoToManagerState(long events);
    int Find(int state, int first) const;

    int CurrentState() const { return state_; }
    int States() const { return table_.count; }
    const State& StateAt(int i) const { return table_.items[i]; }

protected:
    int32_t state_;
    CLista<State> table_;
    CPunto pressAt_{0, 0};
    bool dragged_ = false;
};
