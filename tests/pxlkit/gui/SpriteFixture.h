#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "WindowFixture.h"
#include "pxlkit/graphics2d/SurfaceList.h"
#include "pxlkit/gui/Personaje.h"

// Sprites on the fixture's main window, with frames made in memory and the
// timers stepped one period at a time.
class SpriteFixture : public WindowFixture {
protected:
    // n frames of w x h; frame i is filled with colour + i.
    static void Fill(CPxlSurfaceList& list, int n, int w, int h, uint32_t colour = 0x100000) {
        for (int i = 0; i < n; ++i) {
            auto* s = new CPxlSurface;
            list.Add(s);
            ASSERT_TRUE(s->Create(w, h, kDepth32, 0, kNoColorKey));
            s->FillRect(CColor(colour + static_cast<uint32_t>(i)));
        }
    }
    // Lets `periods` periods of `ms` pass at once, then fires the due timers.
    static void Tick(uint32_t ms = 50, uint32_t periods = 1) {
        plat::AdvanceVirtualClock(ms * periods);
        CPxlWindow::StepTimers();
    }
};

// A character that records the events it reports.
template <class Base>
class Recording : public Base {
public:
    template <class... A>
    explicit Recording(A... args) : Base(args...) {}
    void PxlEvOnAnimTermination(int passes) override {
        passesReported.push_back(passes);
        Base::PxlEvOnAnimTermination(passes);
    }
    std::vector<int> passesReported;
};
