#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionScreen.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/screens/competitions/widgets/LeagueViews.h"
#include "manager/screens/competitions/widgets/MatchdayResults.h"
#include "manager/screens/competitions/widgets/SelectorBars.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CEnglishLeagueBase;
class CRoundRobinLeague;
class CSegundaDivisionB;
class CLeagueMenuScreen;

// The view button of a league with play-offs: its four pictures (picture,
// mask, lit picture, lit mask), its captions in the league view and in the
// play-off view, and whether the league's logo stays on the screen in the
// play-off view.
struct CPlayOffButtonRules {
    const char* pictures[4];
    const char* leagueCaption;
    const char* playOffCaption;
    bool keepsLogo;
};

// The strip at the bottom right holding the view button; a click asks the
// owner for the other view.
class CLeaguePanelDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kViewButtonId = 1;

    int OnViewButton(CPxlWindow& button);

    CPxlButtonControl viewButton;
    CPxlSurface picture, pictureMask, lit, litMask;
    CLeagueMenuScreen* owner = nullptr;
};

// A league's menu on the results screen: the common background, a selector
// strip with the league's logo stepping through the season and, under it,
// the matches of the week or round shown. A league with play-offs adds the
// view button, which swaps the league view for the play-off view (shown in
// the menu's control group + 1) and back. Nothing is cached: each step reads
// the league's match records again.
class CLeagueMenuScreen : public CCompetitionScreen, public CLeagueMenuView {
public:
    // Where the selector strip hangs and the view button sits.
    static constexpr int kSelectorX = 14, kSelectorY = 125;
    static constexpr int kPanelX = 482, kPanelY = 517;
    static constexpr int kPlayOffOpenMode = 4;

    explicit CLeagueMenuScreen(const CPlayOffButtonRules* playOffRules);
    ~CLeagueMenuScreen() override;

    CCompetition* GetCompetition() override { return competition; }
    // The other kind's operations: a week menu has no rounds and a round
    // menu no weeks.
    void SetRound(uint32_t) override {}
    CGameDate GetWeekDate(uint32_t) override { return CGameDate(); }
    void SetWeek(uint32_t) override {}

    // Leaves the view shown and builds the other: the league view on the last
    // complete week or the first round chosen, or the play-off view once the
    // league's play-offs exist.
    void SetPlayOffView(bool view);
    bool HasPlayOffs() const { return playOffRules != nullptr; }

    uint32_t shownNumber = 1;
    uint16_t teamId = 0;
    CCompetition* competition = nullptr;
    CPxlDialog* parent = nullptr;
    uint16_t controlGroup = 0;
    uint32_t playOffView = 0;
    CLeaguePanelDialog viewPanel;
    CCompetitionScreen* playOffScreen = nullptr;

    // The colours every menu hands its results panel.
    static const CResultLineColours kLineColours;

protected:
    // Records where the menu's windows go; the destructor closes that group.
    void RecordParent(CPxlDialog* host, uint16_t group);
    // The play-off leagues' Show: the view button, then the league view.
    bool ShowWithViewButton();
    // "Graficos\comps\fondo_001.jpg" behind the menu.
    void LoadBackground();
    // Enables the view button exactly while the play-off view has something.
    void ProbePlayOffs();

    // The league view's widgets: opened on its first number, closed (the
    // logo only when the league does not keep it in the play-off view).
    virtual void OpenLeagueView() = 0;
    virtual void CloseLeagueView(bool closeLogo) = 0;

    const CPlayOffButtonRules* playOffRules;
};

// Closes a league view's selector, the logo it placed on the screen (unless
// told to keep it) and the results panel.
template <class Selector> void CloseLeagueWidgets(Selector& selector, CMatchdayResults& results, bool closeLogo)
{
    selector.Close();
    if (closeLogo)
        selector.emblem.Close();
    results.Close();
}

// What sets one English league's menu apart.
struct CWeekMenuRules {
    uint32_t competition;
    const char* title;
    const CPlayOffButtonRules* playOffs;
};

// The menu of an English league: the week is a match day (a distinct
// fixture date), the selector shows its date, the panel its matches, with
// the scores up to the last complete week.
class CWeekMenuScreen : public CLeagueMenuScreen {
public:
    explicit CWeekMenuScreen(const CWeekMenuRules& leagueRules);
    ~CWeekMenuScreen() override;

    bool Show(CPxlDialog* host, CCompetition* league, uint16_t group, uint16_t team) override;
    // The date of week n (from 1), clamped into the league's weeks.
    CGameDate GetWeekDate(uint32_t week) override;
    // Shows week n; the week shown changes nothing.
    void SetWeek(uint32_t week) override;
    uint32_t GetWeek() const { return shownNumber; }
    // The week a league view opens on: the last complete one, at least 1.
    uint32_t FirstWeek() const;

    const CWeekMenuRules& rules;
    CWeekSelector selector;
    CMatchdayResults results;

protected:
    void OpenLeagueView() override;
    void CloseLeagueView(bool closeLogo) override;

private:
    CEnglishLeagueBase* League() const;
};

// How a round menu counts its rounds and picks the one it opens on.
enum class ERoundCount { Stored, ByClubs };
enum class EFirstRound { ByCalendar, ByResults };

// What sets one round league's menu apart.
struct CRoundMenuRules {
    uint32_t competition;
    const char* title; // null: the league's name (the Serie C1 groups)
    int lines;         // the match slots; 0: half the league's clubs (the virtual league)
    ERoundCount count;
    EFirstRound first;
    const CPlayOffButtonRules* playOffs;
    bool panelEachRound; // the panel is made anew for every round
};

// The menu of a round league (Spain, Italy, France, Germany, the virtual
// competition's): the selector shows the round number, the panel the
// round's matches, every score once the whole round is played.
class CRoundMenuScreen : public CLeagueMenuScreen {
public:
    static constexpr int kMaxLines = 11;
    static constexpr int kVirtualLines = 10;

    // bound: the group league the menu stays with whatever Show is given (a
    // Serie C1 group); null otherwise.
    CRoundMenuScreen(const CRoundMenuRules& leagueRules, CRoundRobinLeague* bound);
    ~CRoundMenuScreen() override;

    // False without rounds to show or when the selector cannot be made.
    bool Show(CPxlDialog* host, CCompetition* league, uint16_t group, uint16_t team) override;
    // Shows round n (from 1); the round shown changes nothing.
    void SetRound(uint32_t round) override;
    uint32_t GetRound() const { return shownNumber; }
    // The Segunda B group shown (0-3); once shown, its round's matches.
    void SetGroup(uint16_t group);

    // The league whose rounds are read: the bound group, the Segunda B's
    // group shown, or the league shown.
    CRoundRobinLeague* League() const;
    uint32_t RoundCount() const;
    // The panel's lines: the league's fixed count, or half its clubs.
    int LineCount() const;
    // The round a league view opens on: by the calendar, the rounds dated
    // before today; by the results, the last complete round; at least 1.
    uint32_t FirstRound() const;

    const CRoundMenuRules& rules;
    CRoundRobinLeague* boundLeague = nullptr;
    uint16_t leagueGroup = 0;
    CMatchRecord* roundMatches[kMaxLines] = {};
    CRoundSelectorBar selector;
    CMatchdayResults results;

protected:
    void OpenLeagueView() override;
    void CloseLeagueView(bool closeLogo) override;

private:
    // Points the slots at round n's matches (at most the slots); true when
    // every match of the round is played.
    bool FillRound(uint32_t round);
    void CreatePanel();
    const char* Title(char* buffer, uint32_t size) const;
};

// The view buttons of the play-off leagues.
extern const CPlayOffButtonRules kFirstDivisionButton, kSecondDivisionButton, kThirdDivisionButton,
    kSegundaBButton, kSerieC1Button;

// The menus of the leagues, by rules.
extern const CWeekMenuRules kPremierMenu, kFirstDivisionMenu, kSecondDivisionMenu, kThirdDivisionMenu;
extern const CRoundMenuRules kPrimeraMenu, kSegundaMenu, kSegundaBMenu, kSerieAMenu, kSerieBMenu, kSerieC1Menu,
    kDivision1Menu, kDivision2Menu, kBundesliga1Menu, kBundesliga2Menu, kVirtualLeagueMenu;

// A league's menu (null for any other competition): a Segunda B group's
// shows its group, a Serie C1 group's stays with its group.
CCompetitionScreen* CreateLeagueMenu(CCompetition& competition, uint32_t group);
