#pragma once
// The sweep's visits and the steps they take, shared by the sweep's files:
// ScreenSweepTest.cpp walks the screens, SweepDialogs.cpp adds the dialogs
// opened from them and the shared buttons' faces on full screens.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "manager/app/frame/ManagerScreen.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Window.h"

class CInjuriesScreen;
class CPxlDialog;
class CPlayer;
class CTeam;

namespace sweep {

// A step on the screen shown (which a step may have changed).
using Step = std::function<void(CPxlWindow& shown)>;
// A walk through a screen's states, one a step after the visit's steps,
// until it answers false.
using Walk = std::function<bool(CPxlWindow& shown)>;

// A screen reached from the manager menu: the tab (0 TRAINER, 1 FINANCES,
// 2 MARKET, 3 FOLLOW-UP; -1 for the menu's own NEWS or SAVE button) and the
// entry's screen; the steps run on it (and on the screens they open), each
// followed by a pause, then its walk; the way back is RETURN until the menu
// shows again. `inDialog` runs on a dialog or box a step opened, once its
// buttons' faces were shown: true when it acted on it (or ended it itself),
// false to have it closed.
struct Visit {
    int tab;
    uint32_t screen;
    std::vector<Step> steps;
    Walk walk = nullptr;
    Walk inDialog = nullptr;
};

inline CPunto Middle(const CPxlWindow& c) { return CPunto(c.Width() / 2, c.Height() / 2); }

// A click in the control's middle.
inline void PressMiddle(CPxlWindow& c)
{
    c.Pxl_OnLButtonDown(Middle(c), kMkLButton);
    c.Pxl_OnLButtonUp(Middle(c), kMkLButton);
}

// The control under the pointer, then pressed, and the pointer gone off it:
// released without a click.
inline void Hover(CPxlWindow& c) { c.PxlEvMouseIn(Middle(c), 0); }
inline void HoldDown(CPxlWindow& c) { c.Pxl_OnLButtonDown(Middle(c), kMkLButton); }
inline void LeaveUnclicked(CPxlWindow& c)
{
    c.PxlEvMouseOut(Middle(c), 0);
    c.Pxl_OnLButtonUp(Middle(c), 0);
}

// The enabled buttons under the window that carry a caption.
inline void FindCaptionedButtons(CPxlWindow& w, std::vector<CPxlButtonControl*>& out)
{
    for (CPxlWindow* c = w.FirstChild(); c; c = c->NextWnd()) {
        if (auto* b = dynamic_cast<CPxlButtonControl*>(c); b && b->Enabled() && b->GetText() && *b->GetText())
            out.push_back(b);
        FindCaptionedButtons(*c, out);
    }
}

// A step on a screen or dialog of the class, when it is the one shown.
template <class Screen, class Act>
Step OnShown(Act act)
{
    return [act](CPxlWindow& shown) {
        if (auto* s = dynamic_cast<Screen*>(&shown))
            act(*s);
    };
}

// The first row of a list clicked as the squad's is: at its corner.
inline void ClickRow(CPxlWindow& row)
{
    row.Pxl_OnLButtonDown(CPunto(1, 1), kMkLButton);
    row.Pxl_OnLButtonUp(CPunto(1, 1), kMkLButton);
}

// A round button of the frame, where the screen shows it.
Step FrameButton(CFrameButton CManagerScreen::*button);

// Steps that click, one a step, the controls of a screen of the class that
// `control` gives by index.
template <class Screen>
std::vector<Step> Press(CPxlWindow& (*control)(Screen&, int), std::vector<int> indices)
{
    std::vector<Step> steps;
    for (int i : indices)
        steps.push_back([control, i](CPxlWindow& shown) {
            if (auto* s = dynamic_cast<Screen*>(&shown))
                PressMiddle(control(*s, i));
        });
    return steps;
}

// On a player's card: each of its three menus opened by a click with the
// pointer on its button, shown a tick with its items at rest, and closed as
// the pointer leaves it; two steps a menu.
std::vector<Step> CardMenus();

// The visits that open the game's dialogs from their screens (staff, market,
// offers, the player's card), with what they do inside them; run after the
// sweep's screens.
std::vector<Visit> DialogVisits();
// The dialogs those visits open, each by its class's name as typeid gives
// it or a part of that name (the game's message box: the questions and
// answers).
std::vector<std::string> DialogsOpened();
// The visits that open the team and match screens' dialogs from the
// manager menu (SweepDialogsTeam.cpp), cancelling the choices they offer,
// and the dialogs they open, named as DialogsOpened names them.
std::vector<Visit> TeamDialogVisits();
std::vector<std::string> TeamDialogsOpened();
// On a match day's turn: GAME OPTIONS from a screen whose frame has it.
std::vector<Visit> MatchDayDialogVisits();
std::vector<std::string> MatchDayDialogsOpened();
// From the pre-match dialog of the match marked there: MATCH TYPE (by the
// dialog's GAME OPTIONS).
std::vector<Visit> MatchOptionsVisits();
// A scripted 3D card, held while the options run: MATCH TYPE then offers
// CONFIGURATION (SweepMatchStates.cpp). From the pre-match dialog, MATCH TYPE's
// 3D types and CONFIGURATION in its states, then in the virtual competition.
std::shared_ptr<void> ScriptedThreeDCard();
std::vector<Visit> MatchConfigVisits();
// A goal kept in "goles\" while held; VIEW REPLAYS from the main menu with
// its views and its monitor's questions.
std::shared_ptr<void> KeptGoal();
std::vector<Visit> ReplayGalleryVisits();
// The states of those visits that never showed.
std::vector<std::string> MatchStatesUnseen();
// The same for the club and transfer screens' dialogs (SweepDialogsClub.cpp).
std::vector<Visit> ClubDialogVisits();
std::vector<std::string> ClubDialogsOpened();
// The boxes those visits should have shown and did not, each as its
// screen's id and a part of its text.
std::vector<std::string> ClubBoxesUnseen();
// INJURIES: the injured put in the doctor's care one by one, until the
// doctor treats no more and says so (SweepDialogsTeam.cpp).
void TreatUntilTheDoctorIsFull(CInjuriesScreen& s);
// The states the sweep reaches late in a season or by a player's doing
// (SweepStatesFull.cpp), each noted by its name when met.
inline constexpr const char* kOffersFullState = "OFFERS: a club's squad past a page, scrolled to its end";
inline constexpr const char* kBriefcaseFullState = "BRIEFCASE: every slot watched, past a page, scrolled to the end";
inline constexpr const char* kInjuriesBoxState = "INJURIES: the box once the doctor treats no more";
inline constexpr const char* kLoanedOutBoxState = "OFFERS: \"now in your squad\" for the club's player out on loan";
// The lists full past a page, at a season's last fixtures: OFFERS with the
// club of most players the map shows, the briefcase filled from the map's
// clubs.
std::vector<Visit> FullListVisits();
// The club's loan business, a turn's visits at a time (none on a turn with
// nothing to do): its first players put on the loan market; a club's
// request for one accepted on his card; once he is out on loan, OFFERS with
// the borrower found on the map and his row pressed. Where it stands is the
// career's, kept by its test.
struct LoanBusiness {
    int phase = 0; // 0 list, 1 wait for a request, 2 wait for the loan, 3 done
    const CPlayer* player = nullptr; // the one whose request was accepted
};
std::vector<Visit> LoanVisits(const CTeam& club, LoanBusiness& loans);
// On the world map's search: the club's region, country and then each
// division in turn chosen, a click a call, until its badge shows, which is
// pressed; false on any other window, or when the map cannot show the club.
Walk ChooseOnTheMap(uint16_t club);
// LATEST TRANSFERS: each country's divisions in turn, each paged to its end.
Walk EveryDivisionPaged();
// Whether the club has more injured waiting than its doctor treats at once,
// and INJURIES then, each waiting one put in the doctor's care.
bool MoreInjuredThanTheDoctorTreats(const CTeam& club);
Visit InjuriesPastTheDoctor();
// The states named that the sweep has not met.
std::vector<std::string> Unseen(const std::vector<std::string>& states);
// How a dialog of the shown one's class opens afresh over the same parent in
// the state the shown one stands in, as a player who closed and opened it
// again would see it; empty for a class the sweep does not open afresh.
std::function<std::unique_ptr<CPxlDialog>()> OpenAfresh(CPxlWindow& shown);
// A key for a control's look: its class, its pictures at rest, lit and
// pressed, and its caption's colour and font.
std::string LookOf(CPxlWindow& c);
// A walk on each screen before the sweep leaves it: the shared buttons (the
// menu tabs and their entries, the frame's round buttons, the captioned
// faces) under the pointer and pressed, each kind of face and caption colour
// once in a sweep.
Walk SharedFaces();

} // namespace sweep
