#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/screens/competitions/widgets/CountrySelectorScreen.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

struct CPressEvent;

// A headline row: its user data word holds the press item it shows.
class CHeadlineButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface* lit = nullptr;
    CPxlSurface* litMask = nullptr;
    CPxlSurface* normal = nullptr;
    CPxlSurface* normalMask = nullptr;
    CPxlSurface* disabledMask = nullptr;
};

// The chosen headline's article: its headline, a photo or the clubs' badges,
// and its text in lines.
class CNewsArticleView : public CPxlControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    const CPressEvent* article = nullptr;
};

// The article's lines: a line ends at the last space within its first 43
// characters once the rest is longer than 42.
std::vector<std::string> BreakArticleLines(const char* text);

// The career's newspaper (screen 914): the headlines of the week's press
// items of the league group chosen on the country tabs below them, and the
// chosen headline's article.
class CNewsScreen : public CCountrySelectorScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 914;
    static constexpr int kHeadlines = 19;
    static constexpr uint32_t kFirstHeadlineId = 120;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    // The headlines of the competition group the two keys name.
    bool Refresh(uint16_t* key1, uint16_t key2) override;
    bool ShowCompetition(uint32_t& competition, uint32_t group) override;
    int OnHeadline(CPxlWindow& control);

    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CImageWindow managerPlate;
    CPxlSurface barLit, barNormal, barMask, barMaskNormal, barMaskDisabled;
    CHeadlineButton headlines[kHeadlines];
    CNewsArticleView articleView;
};

CManagerScreen* CreateNewsScreen();
