#pragma once
#include <cstdint>
#include <vector>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/core/Lista.h"

// Screen 977, EURO CLASSIFICATIONS: the final top six of the five first
// divisions side by side, each by its own league's table, with the points.
// The awards competition builds it once the first divisions have ended;
// with simplified leagues its first paint ends it with 915.
class CAwardDialog : public CManagerScreen {
public:
    static constexpr uint32_t kScreenId = 977;
    static constexpr int kCountries = 5, kShown = 6;

    CAwardDialog() = default;
    ~CAwardDialog() override;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    // The texts of panel k (none when it is skipped): positions, names and
    // points of its rows.
    std::vector<CPaintedText> PanelTexts(int k) const;
    // Panel k's origin and title.
    static CPunto PanelOrigin(int k);
    static const char* PanelTitle(int k);

    // Per country (Italy, Germany, Spain, England, France): the first
    // division's order as of its last matchday, and the first six's points.
    CLista<CLista<uint16_t>> orders;
    CLista<CLista<uint32_t>> points;
};
