/*
 * Lets a manager fill five friendly dates with an opponent and a ground, and hands the choices
 * back in the caller's plan. RunPreseasonScreen builds the screen, gives it the earlier bookings,
 * runs it modally and then reads its arrays. The state lies in arrays indexed by slot, and each
 * slot button carries its slot number as its value, so one handler per kind of button serves the
 * five slots. A choice changes the arrays and invalidates the window; painting then works out the
 * texts and badges from those arrays afresh.
 */
#include "manager/screens/competitions/awards/PreseasonScreen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/database/Stadium.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "manager/screens/transfers/team_search/TeamSearchDialog.h"
#include "platform/Text.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/ScreenDepth.h"

// OnPlay calls the search through this variable, so assigning another function replaces it without
// touching the screen.
std::function<uint32_t(CPxlWindow* parent, const CLista<uint32_t>* excluded)> gPreseasonTeamSearch = &RunTeamSearch;

namespace {

const CColor kButtonText(200, 220, 240);
const CColor kPreseasonDateColour(254, 254, 254);
const CColor kNameColour(12, 15, 78);
constexpr uint32_t kPlain = kWsTransparent, kPreseasonScreenCentred = kWsTransparent | 0x20;
constexpr int kSlotStep = 100;
// The slot's texts stand from this base point down.
constexpr int kBaseX = 93, kBaseY = 80;
// The badge centre of slot 0; PaintWindow adds 100 pixels to y for each further slot.
const CPunto kBadgeCentre(123, 109);
constexpr const char* kCaptions[CPreseasonScreen::kSlots] = {"FIRST MATCH", "SECOND MATCH", "THIRD MATCH",
                                                             "FOURTH MATCH", "FIFTH MATCH"};

// The three buttons of a slot beside it: their id, text and top.
struct SlotButton {
    uint32_t id;
    const char* text;
    int top;
};
// The order HOME, AWAY, DELETE must match the array of button pointers in Create, which pairs the
// two by index.
constexpr SlotButton kSlotButtons[3] = {
    {CPreseasonScreen::kHomeId, "HOME", 68}, {CPreseasonScreen::kAwayId, "AWAY", 98},
    {CPreseasonScreen::kDeleteId, "DELETE", 128}};

// The Preseason hands the booked dates as the date's four bytes.
uint32_t DateWord(const CGameDate& d)
{
    // Copying the raw bytes makes two dates equal only when all four bytes agree, which is the
    // comparison ExcludedFor makes against takenDates.
    uint32_t word = 0;
    std::memcpy(&word, &d, sizeof word);
    return word;
}

// Turns a position relative to the slot's base point into window coordinates. For example, (57, 1,
// 63, 22) in slot 1 has its top at 80 + 1 + 100 = 181 and gives the rectangle 150, 181, 213, 203.
CRectangulo Offset(int x, int y, int w, int h, int slot)
{
    const int top = kBaseY + y + kSlotStep * slot;
    return CRectangulo(kBaseX + x, top, kBaseX + x + w, top + h);
}

} // namespace

// The five buttons of a kind share one id, so an entry tells only what was clicked; the handler
// asks SlotOf which slot it was. The zero entry ends the table.
const PXLW_MSGENTRY CPreseasonScreen::pxlwMsgEntry[] = {
    {kNcClick, kContinueId, kContinueId, PxlwOn(&CPreseasonScreen::OnContinue)},
    {kNcClick, kPlayId, kPlayId, PxlwOn(&CPreseasonScreen::OnPlay)},
    {kNcClick, kDeleteId, kDeleteId, PxlwOn(&CPreseasonScreen::OnDelete)},
    {kNcClick, kHomeId, kHomeId, PxlwOn(&CPreseasonScreen::OnHome)},
    {kNcClick, kAwayId, kAwayId, PxlwOn(&CPreseasonScreen::OnAway)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CPreseasonScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CPreseasonScreen::pxlwMsgEntry};

bool CPreseasonScreen::Setup(CManagerMainWindow* main, CTeam* team, uint32_t param)
{
    return Create(main, team ? team->id : 0, param);
}

// Builds the frame first, then loads the pictures, and only then looks at the competition, so a
// false answer can come from a screen that is already partly built. The slot buttons are created
// last, once the five dates are known to exist.
bool CPreseasonScreen::Create(CPxlWindow* main, uint32_t clubId, uint32_t)
{
    CTeam* team = gTeamTable.FindById(clubId);
    if (!CreateFrame(main, kScreenId, team))
        return false;
    helpPage = "ayuda\\pretemporada.htm";
    background.Create("Graficos\\comps\\pretemporada\\fondo_pretemporada.jpg", 0, kNoColorKey, PxlGetDepth());
    playOff.Create("Graficos\\botones\\otros\\bot_ne_play.bmp", 0, kNoColorKey, PxlGetDepth());
    playOn.Create("Graficos\\botones\\otros\\bot_ne_play_on.bmp", 0, kNoColorKey, PxlGetDepth());
    playMask.CreateAlpha("Graficos\\botones\\otros\\bot_ne_alpha.bmp", 0, kNoColorKey);
    LoadGeneralButtonFaces(buttonOn, buttonOff, buttonOnMask, buttonOffMask);
    club = static_cast<uint16_t>(clubId);
    std::vector<char> title(64 + 256, 0);
    std::snprintf(title.data(), title.size(), "PRE-SEASON\n%s", team && team->name ? team->name : "");
    plat::CharUpperText(title.data());
    SetTitle(title.data());

    CCompetition* preseason =
        gRegistry && gRegistry->Exists(kPreseasonId) ? gRegistry->Find(kPreseasonId) : nullptr;
    // The dates, opponents, venues and button arrays all have kSlots entries, so another number of
    // rounds could not be mapped onto them.
    if (!preseason || preseason->GetRoundDateCount() != kSlots)
        return false;
    // A round without a date leaves the slot's date as it was constructed.
    for (int i = 0; i < kSlots; ++i)
        if (const CGameDate* d = preseason->GetRoundDate(i))
            dates[i] = *d;

    // The three side buttons take their size from the plate picture; 64 by 22 stands in when that
    // picture did not load.
    const int w = buttonOff.Created() ? buttonOff.Width() : 64, h = buttonOff.Created() ? buttonOff.Height() : 22;
    for (int i = 0; i < kSlots; ++i) {
        // Slot 2, for example, is shifted by 200 pixels: its play button starts at y 311 and its
        // HOME button at 268.
        const int dy = kSlotStep * i;
        // The slot number is what SlotOf reads back when the button is clicked; without it the
        // shared handlers could not tell the slots apart.
        play[i].SetValue(static_cast<uintptr_t>(i));
        play[i].Create(this, CRectangulo(323, 111 + dy, 323 + 17, 111 + dy + 17), "", 0x800, kPlayId, kUnset, kUnset);
        play[i].SetImage(playOff, playMask, 0, 0, 50, 0);
        for (int row = 1; row <= 3; ++row)
            play[i].SetImage(playOn, playMask, row, 0, 50, 0);
        CIconButton* buttons[3] = {&homeButtons[i], &awayButtons[i], &deleteButtons[i]};
        for (int b = 0; b < 3; ++b) {
            CIconButton& button = *buttons[b];
            const SlotButton& s = kSlotButtons[b];
            button.SetValue(static_cast<uintptr_t>(i));
            button.Create(this, CRectangulo(450, s.top + dy, 450 + w, s.top + dy + h), s.text, 0x800, s.id,
                          kButtonText, kUnset);
            button.SetFont("helcb11");
            button.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
            HearOverPlate(button, buttonOffMask);
            button.SetImage(buttonOn, buttonOnMask, 1, 0, 50, 0);
            // HOME, AWAY and DELETE mean nothing without an opponent, so they stay disabled until
            // Arrange fills the slot.
            button.EnableIfNecessary(false);
        }
    }
    std::fill(std::begin(opponents), std::end(opponents), 0);
    std::fill(std::begin(venues), std::end(venues), 0);
    return true;
}

// Days and months are not padded: 5 August 1998 prints as 5/8/98, while a date in 2003 keeps its
// four digits.
void CPreseasonScreen::FormatDate(const CGameDate& date, char* out, size_t size)
{
    const int year = date.year < 2000 ? date.year % 100 : date.year;
    std::snprintf(out, size, "%d/%d/%d", date.day, date.month, year);
}

// An empty slot gives a single prompt. A filled one gives date, caption and opponent, and a fourth
// text once a ground is chosen.
std::vector<CPaintedText> CPreseasonScreen::SlotTexts() const
{
    std::vector<CPaintedText> out;
    for (int i = 0; i < kSlots; ++i) {
        if (opponents[i] == 0) {
            out.emplace_back().Set("SELECT A TEAM", Offset(115, 1, 248, 21, i), kPreseasonScreenCentred, kWhite);
            continue;
        }
        char date[32];
        FormatDate(dates[i], date, sizeof date);
        out.emplace_back().Set(date, Offset(57, 1, 63, 22, i), kPlain, kPreseasonDateColour);
        out.emplace_back().Set(kCaptions[i], Offset(92, 1, 192, 22, i), kPlain, kWhite);
        out.emplace_back().Set(gTeamTable.GetTeamName(opponents[i]), Offset(75, 20, 248, 21, i), kPreseasonScreenCentred,
                               kNameColour);
        // A venue is stored as the id of the club whose ground it is, so the stadium is looked up
        // by club id; 0 means not chosen yet.
        if (venues[i] != 0)
            out.emplace_back().Set(gStadiumTable.GetName(venues[i]), Offset(75, 40, 248, 21, i), kPreseasonScreenCentred,
                                   kNameColour);
    }
    return out;
}

void CPreseasonScreen::PaintWindow(CPxlDrawContext& ctx)
{
    CManagerScreen::PaintWindow(ctx);
    const CPunto origin(0, 0);
    for (int i = 0; i < kSlots; ++i) {
        // Opponent 0 marks an empty slot, so no lookup is made for it.
        CTeam* opponent = opponents[i] ? gTeamTable.FindById(opponents[i]) : nullptr;
        CPxlSurface* badge = opponent ? opponent->GetMiniBadge() : nullptr;
        CPxlSurface mask, shadow;
        // The shadow is made from the mask and the mask from the badge, so the order of these
        // tests matters. If a step fails, only this badge is left out; the slot's texts are still
        // drawn below.
        if (!badge || !mask.CreateMask(*badge, 256) || !shadow.CreateShadow(mask, 32, 128, 256))
            continue;
        // Centres badges of differing sizes on the same point: one of 40 by 50 in slot 1 starts at
        // x 123 - 20 = 103 and y 109 + 100 - 25 = 184.
        const int x = kBadgeCentre.x - badge->Width() / 2, y = kBadgeCentre.y + kSlotStep * i - badge->Height() / 2;
        ctx.DrawMix(CRectangulo(x, y, x + badge->Width(), y + badge->Height()), shadow, origin, *badge, origin);
    }
    ctx.SetFont("helcb11");
    DrawTexts(ctx, SlotTexts());
}

// Answers -1 for a value outside 0 to 4, which the handlers take as a reason to do nothing. The
// comparison is unsigned, so one test covers the whole range.
int CPreseasonScreen::SlotOf(const CPxlWindow& control)
{
    const uintptr_t slot = control.Value();
    return slot < static_cast<uintptr_t>(kSlots) ? static_cast<int>(slot) : -1;
}

CLista<uint32_t> CPreseasonScreen::ExcludedFor(int slot) const
{
    std::vector<uint32_t> ids = {club};
    for (uint32_t m = 0; m < gHumanManagers.Count(); ++m)
        ids.push_back(gHumanManagers.Get(m)->teamId);
    const uint32_t date = slot >= 0 && slot < kSlots ? DateWord(dates[slot]) : 0;
    // The two lists are parallel, entry i of one belonging to entry i of the other, so the loop
    // stops at the end of the shorter.
    for (int i = 0; i < takenOpponents.count && i < takenDates.count; ++i)
        if (takenDates.items[i] == date)
            ids.push_back(takenOpponents.items[i]);
    // std::unique drops only neighbouring duplicates, hence the sort before it. With club 12,
    // human managers at 12 and 40 and club 7 booked on this date, the result is 7, 12, 40.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    CLista<uint32_t> out;
    for (uint32_t id : ids)
        out.Add(id);
    return out;
}

// Also serves to replace an opponent already set. Both checks are cleared with the venue, so the
// buttons never show a ground that is no longer stored.
void CPreseasonScreen::Arrange(int slot, uint16_t opponent)
{
    if (slot < 0 || slot >= kSlots || opponent == 0)
        return;
    opponents[slot] = opponent;
    // A new opponent's ground is chosen afresh.
    venues[slot] = 0;
    homeButtons[slot].SetCheck(false);
    awayButtons[slot].SetCheck(false);
    deleteButtons[slot].EnableIfNecessary(true);
    homeButtons[slot].EnableIfNecessary(true);
    awayButtons[slot].EnableIfNecessary(true);
    Invalidate(false);
}

int CPreseasonScreen::OnContinue(CPxlWindow&)
{
    EndModal(kContinueId);
    return 1;
}

int CPreseasonScreen::OnPlay(CPxlWindow& control)
{
    const int slot = SlotOf(control);
    // An empty std::function would throw when called, so it is tested along with the slot.
    if (slot < 0 || !gPreseasonTeamSearch)
        return 1;
    const CLista<uint32_t> excluded = ExcludedFor(slot);
    const uint32_t chosen = gPreseasonTeamSearch(this, &excluded);
    // The range test comes before the cast to 16 bits; without it an id of 65548 would be cut down
    // to 12 and name another club.
    bool allowed = chosen != 0 && chosen < 0xFFFF && gTeamTable.FindById(chosen);
    // The answer is checked against the exclusions again, so the rule holds whichever search
    // function is installed.
    for (int i = 0; allowed && i < excluded.count; ++i)
        allowed = excluded.items[i] != chosen;
    if (allowed)
        Arrange(slot, static_cast<uint16_t>(chosen));
    return 1;
}

int CPreseasonScreen::OnDelete(CPxlWindow& control)
{
    const int slot = SlotOf(control);
    if (slot < 0)
        return 1;
    // With opponent 0 the slot shows its prompt again and loses its badge; the three side buttons
    // stay off until Arrange is called for it.
    opponents[slot] = 0;
    deleteButtons[slot].EnableIfNecessary(false);
    awayButtons[slot].SetCheck(false);
    homeButtons[slot].SetCheck(false);
    awayButtons[slot].EnableIfNecessary(false);
    homeButtons[slot].EnableIfNecessary(false);
    Invalidate(false);
    return 1;
}

int CPreseasonScreen::OnHome(CPxlWindow& control)
{
    const int slot = SlotOf(control);
    if (slot < 0)
        return 1;
    // The manager's own club id stands for the home ground. HOME and AWAY exclude each other, so
    // checking one unchecks the other.
    venues[slot] = club;
    awayButtons[slot].SetCheck(false);
    awayButtons[slot].Invalidate(false);
    homeButtons[slot].SetCheck(true);
    // The ground's name is painted by the screen and not by a button, so the whole window has to
    // be redrawn.
    Invalidate(false);
    return 1;
}

int CPreseasonScreen::OnAway(CPxlWindow& control)
{
    const int slot = SlotOf(control);
    if (slot < 0)
        return 1;
    // The opponent's club id stands for the away ground; Arrange must have set it, which is when
    // this button becomes enabled.
    venues[slot] = opponents[slot];
    homeButtons[slot].SetCheck(false);
    homeButtons[slot].Invalidate(false);
    awayButtons[slot].SetCheck(true);
    Invalidate(false);
    return 1;
}

uint32_t RunPreseasonScreen(CPreseasonPlan& plan)
{
    auto screen = std::unique_ptr<CPreseasonScreen>(NewOrThrow<CPreseasonScreen>());
    // When the screen cannot be built the plan is left untouched.
    if (!screen->Create(CPxlMainWindow::MainWnd(), plan.club, 0))
        return CManagerScreen::kContinueId;
    // The bookings must be in the screen before RunModal, since OnPlay reads them through
    // ExcludedFor. Either list of the plan may be null.
    if (plan.takenOpponents)
        for (int i = 0; i < plan.takenOpponents->count; ++i)
            screen->takenOpponents.Add(plan.takenOpponents->items[i]);
    if (plan.takenDates)
        for (int i = 0; i < plan.takenDates->count; ++i)
            screen->takenDates.Add(plan.takenDates->items[i]);
    screen->OnShow();
    const uint32_t code = screen->RunModal(0);
    // Plan entries before firstDate keep what they held; only the later ones are overwritten.
    for (int d = plan.firstDate; d < kPreseasonDates; ++d) {
        plan.opponents[d] = screen->opponents[d];
        plan.venues[d] = screen->venues[d];
    }
    return code;
}
