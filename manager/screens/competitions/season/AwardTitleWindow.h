#pragma once
#include <cstdint>
#include <vector>

#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Window.h"

class CMatchRecord;
class CPxlDrawContext;

// The box of one competition's final on the season screens: the
// competition's long name on a title strip, the two finalists with their
// goals, the winner upper-cased in blue; a two-legged final shows the return
// leg's goals in a second column. The records are borrowed from the
// competition; a final not set or not played shows only the title.
class CAwardTitleWindow : public CPxlWindow {
public:
    static constexpr int kWidth = 169, kWideWidth = 206, kHeight = 45;
    static constexpr int kStripHeight = 14;

    // At (x, y), 169 x 45 or 206 x 45 when two-legged.
    bool Create(CPxlWindow* parent, int x, int y, bool twoLegged, uint32_t competitionId);
    void SetFinal(uint32_t winnerId, const CMatchRecord* firstRecord, const CMatchRecord* secondRecord);
    void PaintWindow(CPxlDrawContext& ctx) override;

    // The title, upper-cased ("" for an unknown competition).
    std::vector<char> Title() const;
    // The lines under the title: names and goals.
    std::vector<CPaintedText> Texts() const;

    uint32_t competition = 0;
    bool wide = false;
    uint32_t winner = 0;
    const CMatchRecord* first = nullptr;
    const CMatchRecord* second = nullptr;

private:
    using CPxlWindow::Create;
};
