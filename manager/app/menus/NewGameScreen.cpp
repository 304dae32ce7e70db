/*
 * Runs the screen on which human managers are entered: type a name, pick a country, a league and
 * then a club badge. Data flows down that chain: a country rebuilds the league buttons, a league
 * rebuilds the badges, and a click on a badge joins the typed name and the club into a new entry
 * of gHumanManagers. The member managerCount follows the size of that table and decides which row
 * is lit, which number the caption shows and whether the game may continue. Teams are told about
 * their managers only at the end, in OnStart.
 */
#include "manager/app/menus/NewGameScreen.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

// One handler serves the whole range of badge ids and finds the club from the control it is given.
// The five scroll notifications can share OnScroll because it reads the bar's position instead of
// the kind of movement. The zero entry ends the table and must stay last.
const PXLW_MSGENTRY CNewGameScreen::pxlwMsgEntry[] = {
    {kNcClick, kCountryId, kCountryId, PxlwOn(&CNewGameScreen::OnCountry)},
    {kNcClick, kLeagueId, kLeagueId, PxlwOn(&CNewGameScreen::OnLeague)},
    {kNcMouseIn, kFirstClubId, kLastClubId, PxlwOn(&CNewGameScreen::OnClubIn)},
    {kNcMouseOut, kFirstClubId, kLastClubId, PxlwOn(&CNewGameScreen::OnClubOut)},
    {kNcClick, kFirstClubId, kLastClubId, PxlwOn(&CNewGameScreen::OnClub)},
    {kNcClick, kNewPlayerId, kNewPlayerId, PxlwOn(&CNewGameScreen::OnNewPlayer)},
    {kNcClick, kDeleteId, kDeleteId, PxlwOn(&CNewGameScreen::OnDelete)},
    {kNcScrollBack, kScrollId, kScrollId, PxlwOn(&CNewGameScreen::OnScroll)},
    {kNcScrollForward, kScrollId, kScrollId, PxlwOn(&CNewGameScreen::OnScroll)},
    {kNcPageBack, kScrollId, kScrollId, PxlwOn(&CNewGameScreen::OnScroll)},
    {kNcPageForward, kScrollId, kScrollId, PxlwOn(&CNewGameScreen::OnScroll)},
    {kNcScrollDrag, kScrollId, kScrollId, PxlwOn(&CNewGameScreen::OnScroll)},
    {kNcClick, kContinueId, kContinueId, PxlwOn(&CNewGameScreen::OnStart)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CNewGameScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CNewGameScreen::pxlwMsgEntry};

namespace {

const CColor kButtonText(200, 220, 240);
const CColor kClubText(0, 52, 112);
// Limits the edit field and also sizes the buffer in OnClub, so a name the field accepts fits
// there whole.
constexpr uint32_t kNameLimit = 14;
// Derived from the id range, so that kFirstClubId + i can't run past the ids the message map
// listens to.
constexpr uint32_t kMostClubs = CNewGameScreen::kLastClubId - CNewGameScreen::kFirstClubId + 1;
constexpr uint16_t kAny = 65535;

// The code is the key for the country table and for the league search. The picture's button and
// the name's label are separate controls with their own rectangles.
struct Country {
    uint32_t code;
    const char* picture;
    CRectangulo label;
    CRectangulo button;
    uint32_t style;
};
// The position in this list is also the index into countryPictures, countryLabels and
// countryButtons. Reordering it means changing kEngland too.
const Country kCountryList[CNewGameScreen::kCountries] = {
    {22, "graficos\\seleccioneuro\\espa_on.bmp", CRectangulo(393, 146, 497, 161), CRectangulo(402, 71, 488, 154),
     0x30800},
    {36, "graficos\\seleccioneuro\\ital_on.bmp", CRectangulo(141, 146, 245, 161), CRectangulo(150, 71, 236, 154),
     0x20800},
    {30, "graficos\\seleccioneuro\\ingla_on.bmp", CRectangulo(267, 134, 371, 149), CRectangulo(276, 59, 362, 142),
     0x20800},
    {2, "graficos\\seleccioneuro\\alem_on.bmp", CRectangulo(15, 170, 119, 185), CRectangulo(24, 95, 110, 178),
     0x20800},
    {24, "graficos\\seleccioneuro\\franc_on.bmp", CRectangulo(519, 170, 623, 185), CRectangulo(528, 95, 614, 178),
     0x20800},
};
// An index into kCountryList, not a country code. The entry there has code 30, which Setup uses as
// the starting country, so the checked button and the listed leagues agree.
constexpr int kEngland = 2;

// Filled in list order: left, right, then down to the next pair, so two leagues face each other in
// the top row.
const CRectangulo kLeagueRects[CNewGameScreen::kLeaguePlaces] = {
    CRectangulo(8, 400, 130, 434), CRectangulo(513, 400, 635, 434), CRectangulo(0, 432, 122, 466),
    CRectangulo(522, 432, 644, 466), CRectangulo(8, 464, 130, 498), CRectangulo(513, 464, 635, 498),
};

// Club badges: ten to a row, two rows beyond ten, spread over 344 pixels.
constexpr int kBadgeWidth = 26, kBadgeHeight = 36;
constexpr int kClubsLeft = 150, kClubsSpan = 344;
// A badge is 36 high, so the first row ends at 447 and the second starts one pixel lower.
constexpr int kFirstClubRow = 411, kSecondClubRow = 448;
// Only the threshold for a second row. Beyond it the clubs are split in halves, so 12 clubs make 6
// and 6, not 10 and 2.
constexpr uint32_t kOneRow = 10;

constexpr uint32_t kPressed = 0x01, kNewGameScreenLit = 0x02;

// Turns a missing name into an empty string, so the result can go straight to drawing and to
// Create.
const char* TeamName(uint32_t id)
{
    const char* name = gTeamTable.GetTeamName(id);
    return name ? name : "";
}

} // namespace

// The caller receives the screen and has to release it. A failed allocation leaves as a
// CPxlException, not as a null pointer.
CManagerScreen* CreateNewGameScreen()
{
    CManagerScreen* screen = new (std::nothrow) CNewGameScreen;
    if (!screen)
        throw CPxlException("", kPxlErrorOutOfMemory);
    return screen;
}

// ---- the list rows and the club badges ----------------------------------------------

void CManagerRow::PaintWindow(CPxlDrawContext& ctx)
{
    // CreateManagerRows sets the pointer before it creates the row; without it there is no count
    // to compare with.
    if (!screen)
        return;
    const int h = Height();
    // The row just after the last manager is the one being filled and takes picture 2. With 3
    // managers that is index 3, shown as number 4.
    const int row = managerIndex == screen->managerCount ? 2 : 0;
    CPxlSurface* picture = Image(row);
    CPxlSurface* mask = ImageMask(row);
    // Only the first and last rows have masks, and LoadPictures has already scaled those by 192.
    // An unlit middle row has no mask, so it gets the same 192 in the draw call, while a lit
    // middle row is drawn without it.
    if (picture && mask)
        ctx.DrawMix(CliRect(), *mask, CPunto(0, 0), *picture, CPunto(0, 0));
    else if (picture && row == 0)
        ctx.DrawBitmap(CliRect(), *picture, CPunto(0, 0), 192);
    else if (picture)
        ctx.DrawBitmap(CliRect(), *picture, CPunto(0, 0));
    // Rows past the last manager skip this part and show just their number.
    if (managerIndex < screen->managerCount) {
        const CHumanManager* manager = gHumanManagers.Get(managerIndex);
        ctx.AddStyle(0x20);
        ctx.SetColorFG(CColor(0, 0, 0));
        ctx.Text(manager ? static_cast<const char*>(manager->name) : "", CRectangulo(33, 0, 146, h), 256, 0);
        ctx.SetColorFG(kClubText);
        // A missing entry falls back to kComputerManaged, so the lookups below still have an id to
        // work with.
        const uint32_t club = manager ? manager->teamId : kComputerManaged;
        ctx.Text(TeamName(club), CRectangulo(157, 0, 268, h), 256, 0);
        ctx.RemoveStyle(0x20);
        // Both the team and its country's flag may be missing; the row is then drawn without a
        // flag.
        const CTeam* team = gTeamTable.FindById(club);
        if (CPxlSurface* flag = team ? gCountryTable.GetMiniFlag(team->country) : nullptr)
            ctx.DrawBitmap(CRectangulo(268, 4, 268 + flag->Width(), 4 + flag->Height()), *flag, CPunto(0, 0));
    }
    char number[16];
    // The index counts from 0 and the shown number from 1. Even the largest 32-bit value has 10
    // digits and fits the buffer.
    std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(managerIndex + 1));
    ctx.SetColorFG(kClubText);
    ctx.SetFont("helneb10");
    ctx.SetStyle(0);
    ctx.Text(number, CRectangulo(0, 0, 23, h), 256, 0);
}

// Paints in layers: the highlight first, then the badge over it. The badge's position and shade
// show whether the button is down.
void CTeamButton::PaintWindow(CPxlDrawContext& ctx)
{
    CTeam* team = gTeamTable.FindById(clubId);
    CPxlSurface* badge = team ? team->GetNanoBadge() : nullptr;
    // A disabled badge is a club that already has a manager. It returns early, so it shows neither
    // the highlight nor a pressed look.
    if (!Enabled()) {
        if (badge)
            ctx.DrawBitmapEx(0x10, 0, 0, CRectangulo(1, 2, 1 + badge->Width(), 2 + badge->Height()), *badge, nullptr,
                             CPunto(0, 0), 128);
        return;
    }
    if (State(kNewGameScreenLit))
        if (CPxlSurface* over = Image(actRow))
            ctx.DrawBitmap(CRectangulo(0, 0, over->Width(), over->Height()), *over, CPunto(0, 0));
    if (!badge)
        return;
    // Exclusive or: pressing an unchecked badge pushes it in, while pressing a checked one lifts
    // it. Down puts the badge at (2, 4), up at (1, 2).
    const bool down = (State(kPressed) != 0) != (State(kChecked) != 0);
    const int at = down ? 2 : 1;
    const uint8_t shade = down ? 0x50 : 0x40;
    ctx.DrawBitmapEx(0x10, shade, 0xFF, CRectangulo(at, 2 * at, at + badge->Width(), 2 * at + badge->Height()),
                     *badge, nullptr, CPunto(0, 0), 256);
}

// ---- set-up -----------------------------------------------------------------------------

CNewGameScreen::~CNewGameScreen()
{
    // The group buttons show this screen's pictures: they go first.
    CloseCtrlGroup(kLeagueGroup);
    CloseCtrlGroup(kClubGroup);
}

// Returns false before anything else is made when the frame fails. Pictures are loaded before the
// controls that show them, and the labels are created before the league buttons, because selecting
// the first league writes to leagueLabel.
bool CNewGameScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    if (!CreateFrame(main, kScreenId, screenTeam))
        return false;
    // Must be set before BuildLeagueButtons, which searches by it, and must match the button that
    // CreateCountries checks.
    country = 30;
    helpPage = "ayuda\\introduce_nombre_y_equipo.htm";
    // fixedManagers keeps the count at entry as the floor for OnDelete. Entering with 2 managers
    // and adding a third, DELETE can go back to 2 but no further.
    fixedManagers = managerCount = gHumanManagers.Count();
    LoadPictures();
    CreateManagerRows();
    // With no manager there is nobody to play, so the button waits for the first club picked in
    // OnClub.
    if (continueButton.Created() && managerCount == 0)
        continueButton.Enable(false, true);
    title.Create(this, CRectangulo(534, 4, 800, 40));
    SetTitle("ENTER NAME\nAND TEAM");
    playerCaption.Create(this, CRectangulo(240, 167, 396, 182), "", 0x808, 0, CColor(kNoColour), CColor(kNoColour));
    playerCaption.SetFont("helncb12");
    ShowNextNumber();
    leagueLabel.Create(this, CRectangulo(212, 375, 428, 394), "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    leagueLabel.SetFont("helncb14");
    teamLabel.Create(this, CRectangulo(212, 506, 428, 528), "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    teamLabel.SetFont("helncb14");
    CreateCountries();
    // Holds a reference to the member button, so the loop sets up the real controls and not
    // copies.
    struct Command {
        CFrameButton& button;
        const char* text;
        uint32_t id;
        CRectangulo rect;
    };
    const Command commands[] = {{deleteButton, "DELETE", kDeleteId, CRectangulo(445, 532, 567, 566)},
                                {newPlayerButton, "New Player", kNewPlayerId, CRectangulo(71, 532, 193, 566)}};
    for (const Command& c : commands) {
        c.button.Create(this, c.rect, c.text, 0x800, c.id, kButtonText, CColor(kNoColour));
        c.button.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
        c.button.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
    }
    if (returnButton.Created())
        returnButton.Close();
    BuildLeagueButtons();
    CreateNameField();
    return true;
}

// The surfaces are members because the controls keep showing them after this method ends.
void CNewGameScreen::LoadPictures()
{
    const uint32_t depth = PxlGetDepth();
    overPicture.Create("graficos\\mapamundi\\over.bmp", 0, kNoColorKey, depth);
    buttonOff.Create("Graficos\\botones\\General\\bot03_off.bmp", 0, kNoColorKey, depth);
    buttonOn.Create("Graficos\\botones\\General\\bot03_on.bmp", 0, kNoColorKey, depth);
    buttonOffMask.CreateAlpha("Graficos\\botones\\General\\bot03_off_alpha.bmp", 0, kNoColorKey);
    buttonOnMask.CreateAlpha("Graficos\\botones\\General\\bot03_on_alpha.bmp", 0, kNoColorKey);
    for (int i = 0; i < kCountries; ++i)
        countryPictures[i].Create(kCountryList[i].picture, 0, kNoColorKey, depth);
    // One mask serves all five country buttons.
    countryMask.CreateAlpha("graficos\\seleccioneuro\\espa_on_alpha.bmp", 0, kNoColorKey);
    rowUpOff.Create("graficos\\seleccioneuro\\linea_up_off.bmp", 0, kNoColorKey, depth);
    rowUpOn.Create("graficos\\seleccioneuro\\linea_up_on.bmp", 0, kNoColorKey, depth);
    rowUpMask.CreateAlpha("graficos\\seleccioneuro\\linea_up_alpha.bmp", 0, kNoColorKey);
    // The middle rows have no mask, which is why CManagerRow::PaintWindow has a separate path for
    // them.
    rowCenterOff.Create("graficos\\seleccioneuro\\linea_center_off.bmp", 0, kNoColorKey, depth);
    rowCenterOn.Create("graficos\\seleccioneuro\\linea_center_on.bmp", 0, kNoColorKey, depth);
    rowDownOff.Create("graficos\\seleccioneuro\\linea_down_off.bmp", 0, kNoColorKey, depth);
    rowDownOn.Create("graficos\\seleccioneuro\\linea_down_on.bmp", 0, kNoColorKey, depth);
    rowDownMask.CreateAlpha("graficos\\seleccioneuro\\linea_down_alpha.bmp", 0, kNoColorKey);
    // The factor goes into the masks here because the masked draw in CManagerRow::PaintWindow is
    // given no such value.
    rowUpMask.DoFactor(192);
    rowDownMask.DoFactor(192);
}

// Makes a fixed set of row controls. Scrolling never moves them; it changes the managerIndex each
// one shows.
void CNewGameScreen::CreateManagerRows()
{
    rowScroll.Create(this, CRectangulo(468, 208, 484, 352), kScrollId);
    rowScroll.SetRangeStep(kMostManagers, kListRows, 1, kListRows);
    for (int i = 0; i < kListRows; ++i) {
        CManagerRow& row = managerRows[i];
        row.screen = this;
        row.managerIndex = firstRow + static_cast<uint32_t>(i);
        // Rows are 18 apart and 17 high: the first spans 208 to 225 and the second starts at 226.
        row.Create(this, CRectangulo(174, 208 + 18 * i, 463, 225 + 18 * i), "", 0x800, 0, CColor(kNoColour),
                   CColor(kNoColour));
        row.SetFont("helncb12");
        // The end rows use one mask for both the lit and the unlit picture.
        if (i == 0) {
            row.SetImage(rowUpOff, rowUpMask, 0, 0, 50, 0);
            row.SetImage(rowUpOn, rowUpMask, 2, 0, 50, 0);
        } else if (i == kListRows - 1) {
            row.SetImage(rowDownOff, rowDownMask, 0, 0, 50, 0);
            row.SetImage(rowDownOn, rowDownMask, 2, 0, 50, 0);
        } else {
            row.SetImage(rowCenterOff, 0, 0, 50, 0);
            row.SetImage(rowCenterOn, 2, 0, 50, 0);
        }
    }
}

// The names first, then the buttons: the five buttons must be consecutive
// siblings to make one radio group.
void CNewGameScreen::CreateCountries()
{
    for (int i = 0; i < kCountries; ++i) {
        const Country& c = kCountryList[i];
        countryLabels[i].Create(this, c.label, gCountryTable.GetName(c.code), 0x800, 0, CColor(kNoColour),
                                CColor(kNoColour));
        countryLabels[i].SetFont("helneb11");
    }
    for (int i = 0; i < kCountries; ++i) {
        // All five buttons share one id, so OnCountry has to tell them apart by address.
        countryButtons[i].Create(this, kCountryList[i].button, "", kCountryList[i].style, kCountryId,
                                 CColor(kNoColour), CColor(kNoColour));
        countryButtons[i].SetImage(countryPictures[i], countryMask, 2, 0, 50, 0);
    }
    countryButtons[kEngland].SetCheck(true);
}

// Besides Setup, New Player and the deletion of the last manager come here, since OnClub may have
// closed the field.
void CNewGameScreen::CreateNameField()
{
    nameEdit.Create(this, CRectangulo(240, 190, 396, 205), "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    nameEdit.SetFont("helncb12");
    nameEdit.SetTextLimit(kNameLimit);
    nameEdit.SetKeyboardFocus();
}

// A click on a country, a league or a row takes the keys from the name
// field, whose strip shows nothing to click back into: while the field is
// shown, what the player types is his name.
bool CNewGameScreen::TakeKeysForName()
{
    // False means the key takes its normal path: there is no field, it is disabled because the
    // list is full, or it already has the focus.
    if (!nameEdit.Created() || !nameEdit.Enabled() || nameEdit.HaveKeyboardFocus())
        return false;
    return nameEdit.SetKeyboardFocus() != 0;
}

void CNewGameScreen::PxlEvChar(uint16_t character, uint16_t repeat)
{
    // Moving the focus doesn't redirect the key already on its way, so it is passed on by hand.
    // Otherwise the first letter typed would be lost.
    if (TakeKeysForName())
        return nameEdit.PxlEvChar(character, repeat);
    CManagerScreen::PxlEvChar(character, repeat);
}

void CNewGameScreen::PxlEvKeyDown(uint16_t key, uint16_t repeat, uint16_t virtualKey)
{
    if (TakeKeysForName())
        return nameEdit.PxlEvKeyDown(key, repeat, virtualKey);
    CManagerScreen::PxlEvKeyDown(key, repeat, virtualKey);
}

// The number belongs to the manager still to be entered: with none yet it reads PLAYER 1, the same
// number as the lit row.
void CNewGameScreen::ShowNextNumber()
{
    char caption[32];
    std::snprintf(caption, sizeof caption, "%s %u", "PLAYER", static_cast<unsigned>(managerCount + 1));
    playerCaption.SetText(caption, true);
}

// ---- leagues and clubs ----------------------------------------------------------------------

CLeagueButton* CNewGameScreen::LeagueButton(uint32_t i) const
{
    // The group may not exist yet or may be shorter than the index; both give null. The cast
    // relies on the group holding only league buttons.
    if (kLeagueGroup >= ctrlGroups.count || i >= static_cast<uint32_t>(ctrlGroups.items[kLeagueGroup].count))
        return nullptr;
    return static_cast<CLeagueButton*>(ctrlGroups.items[kLeagueGroup].items[i].window);
}

uint32_t CNewGameScreen::LeagueButtonCount() const
{
    return static_cast<uint32_t>(GroupSize(kLeagueGroup));
}

CTeamButton* CNewGameScreen::ClubButton(uint32_t i) const
{
    // Same rule as LeagueButton. The index follows the order in which BuildClubButtons added the
    // badges.
    if (kClubGroup >= ctrlGroups.count || i >= static_cast<uint32_t>(ctrlGroups.items[kClubGroup].count))
        return nullptr;
    return static_cast<CTeamButton*>(ctrlGroups.items[kClubGroup].items[i].window);
}

// Drops the old buttons and the old choice first, so a country without leagues is left with
// kNoLeague and its clubs come from the team table.
void CNewGameScreen::BuildLeagueButtons()
{
    CloseCtrlGroup(kLeagueGroup);
    leagueId = kNoLeague;
    leagueGroup = 0;
    // Only the country changes from one search to the next.
    const CCompetitionTypeRecord pattern = {kAny, kAny, static_cast<uint16_t>(country), 1, 0, 0};
    leagueKeys.RemoveAll();
    if (gRegistry)
        gRegistry->SelectByType(leagueKeys, &pattern);
    // Counts across competitions, not within one. If the first has 1 group and the next has 2,
    // they take places 0, 1 and 2; groups beyond kLeaguePlaces get no button.
    uint32_t place = 0;
    for (int k = 0; k < leagueKeys.count; ++k) {
        CCompetition* competition = gRegistry->Find(leagueKeys.items[k]);
        if (!competition)
            continue;
        for (int g = 0; g < competition->GetGroupCount() && place < kLeaguePlaces; ++g, ++place) {
            char name[256] = "";
            competition->GetGroupName(static_cast<uint16_t>(g), name, sizeof name);
            auto* button = new (std::nothrow) CLeagueButton;
            if (!button)
                throw CPxlException("", kPxlErrorOutOfMemory);
            // The group is how the button is found again and how the next rebuild closes it, so
            // nothing else here keeps the pointer.
            AddCtrlToGroup(button, kLeagueGroup);
            // Packs both numbers into one word: competition 5, group 2 gives 0x50002. SelectLeague
            // splits it again, which works as long as each half fits 16 bits.
            button->leagueKey = competition->GetId() << 16 | static_cast<uint32_t>(g);
            button->Create(this, kLeagueRects[place], name, 0x220800, kLeagueId, kButtonText, CColor(kNoColour));
            button->SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
            button->SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
            button->SetCheck(place == 0);
        }
    }
    // The button checked above is also the one selected, and selecting it builds the badges.
    // Without leagues the badges must be rebuilt directly, or those of the previous country would
    // stay.
    if (CLeagueButton* first = LeagueButton(0))
        SelectLeague(*first);
    else
        BuildClubButtons();
}

// The id and group must be stored before BuildClubButtons, which reads them to find the clubs.
void CNewGameScreen::SelectLeague(CLeagueButton& button)
{
    leagueId = button.leagueKey >> 16;
    leagueGroup = button.leagueKey & 0xFFFF;
    BuildClubButtons();
    leagueLabel.SetText(button.GetText(), true);
}

void CNewGameScreen::BuildClubButtons()
{
    CloseCtrlGroup(kClubGroup);
    // No league, no registry or an id the registry doesn't find all end in null, and then every
    // lookup below uses the country's clubs instead.
    CCompetition* league = leagueId != kNoLeague && gRegistry ? gRegistry->Find(leagueId) : nullptr;
    const int32_t all = league ? league->GetGroupTeamCount(static_cast<uint16_t>(leagueGroup))
                               : gTeamTable.CountCountryClubs(static_cast<uint8_t>(country));
    // A negative count becomes 0 before the conversion to unsigned, which would otherwise turn it
    // into a huge number.
    const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(std::max(all, 0)), kMostClubs);
    // An odd club goes to the upper row: 11 clubs make 6 above and 5 below.
    const uint32_t k = n <= kOneRow ? n : (n + 1) / 2;
    // The width left over is shared out between the badges, with half a share before the first.
    // For 12 clubs k is 6 and gap 188, so the first badge is at 150 + 15 = 165 and the next ones
    // follow every 26 + 31 = 57 pixels.
    const int gap = std::max(kClubsSpan - kBadgeWidth * static_cast<int>(k), 0);
    const int kk = std::max(static_cast<int>(k), 1);
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t id = league ? league->GetGroupTeam(static_cast<uint16_t>(leagueGroup), i)
                                   : gTeamTable.GetCountryClub(static_cast<uint8_t>(country), i);
        const int c = static_cast<int>(i < k ? i : i - k);
        const int x = kClubsLeft + gap / (2 * kk) + c * (kBadgeWidth + gap / kk);
        const int y = i < k ? kFirstClubRow : kSecondClubRow;
        auto* button = new (std::nothrow) CTeamButton;
        if (!button)
            throw CPxlException("", kPxlErrorOutOfMemory);
        AddCtrlToGroup(button, kClubGroup);
        button->clubId = id;
        button->Create(this, CRectangulo(x, y, x + kBadgeWidth, y + kBadgeHeight), TeamName(id), 0x200800,
                       kFirstClubId + i, CColor(kNoColour), CColor(kNoColour));
        button->SetImage(overPicture, 0, 0, 50, 0);
        // Keeps a club from being chosen twice, also when its badge is built again after a change
        // of league or country.
        if (IsTeamTaken(id))
            button->Enable(false, true);
    }
    teamButtonCount = n;
}

// Looks at all managers, including those present when the screen opened. An entry that can't be
// fetched counts as no match.
bool CNewGameScreen::IsTeamTaken(uint32_t teamId) const
{
    for (uint32_t i = 0; i < managerCount; ++i)
        if (const CHumanManager* m = gHumanManagers.Get(i); m && m->teamId == teamId)
            return true;
    return false;
}

// ---- the screen's controls -------------------------------------------------------------------

int CNewGameScreen::OnCountry(CPxlWindow& control)
{
    // The address identifies the button, and its index gives the code in kCountryList.
    for (int i = 0; i < kCountries; ++i)
        if (&control == &countryButtons[i])
            country = kCountryList[i].code;
    BuildLeagueButtons();
    return 1;
}

int CNewGameScreen::OnLeague(CPxlWindow& control)
{
    // With the list full no club can be picked, so the badges are left as they are.
    if (managerCount < kMostManagers)
        SelectLeague(static_cast<CLeagueButton&>(control));
    return 1;
}

int CNewGameScreen::OnClubIn(CPxlWindow& control)
{
    // The cast holds because this handler is mapped only to the badge ids.
    teamLabel.SetText(TeamName(static_cast<CTeamButton&>(control).clubId), true);
    return 1;
}

int CNewGameScreen::OnClubOut(CPxlWindow&)
{
    teamLabel.SetText("", true);
    return 1;
}

int CNewGameScreen::OnClub(CPxlWindow& control)
{
    // A click without a typed name, without a field or with a full list does nothing.
    if (managerCount >= kMostManagers || !nameEdit.Created() || !*nameEdit.GetText())
        return 1;
    CTeamButton& club = static_cast<CTeamButton&>(control);
    gHumanManagers.Resize(gHumanManagers.Count() + 1);
    // Taken after Resize, because it refers to an element of the array that was just resized.
    CHumanManager& manager = gHumanManagers.entries.items[gHumanManagers.Count() - 1];
    char name[kNameLimit + 1] = "";
    std::snprintf(name, sizeof name, "%s", nameEdit.GetText());
    manager.name = name;
    manager.teamId = club.clubId;
    // Raised before the caption and rows are refreshed, since both work out the next free place
    // from it.
    ++managerCount;
    nameEdit.SetText("", true);
    if (managerCount < kMostManagers)
        ShowNextNumber();
    else
        nameEdit.Enable(false, true);
    ShowManager(managerCount - 1);
    // The first manager makes the game playable. The field closes, and New Player brings it back
    // for a further name.
    if (managerCount == 1) {
        if (continueButton.Created())
            continueButton.Enable(true, true);
        nameEdit.Close();
    }
    club.Enable(false, true);
    // In these years the field closes after every pick, so each further manager starts with New
    // Player.
    if (gCurrentDate.year > 1999)
        nameEdit.Close();
    return 1;
}

int CNewGameScreen::OnNewPlayer(CPxlWindow&)
{
    CreateNameField();
    return 1;
}

int CNewGameScreen::OnDelete(CPxlWindow&)
{
    // Managers who were there when the screen opened can't be removed. Others go one at a time,
    // the latest first.
    if (managerCount <= fixedManagers)
        return 1;
    --managerCount;
    // The club must be read before Resize drops the entry.
    const CHumanManager* last = gHumanManagers.Get(managerCount);
    const uint32_t club = last ? last->teamId : kComputerManaged;
    gHumanManagers.Resize(managerCount);
    // The club's badge is found only if its league is on show. If not, IsTeamTaken gives the right
    // state when the badges are next built.
    for (uint32_t i = 0; i < teamButtonCount; ++i)
        if (CTeamButton* button = ClubButton(i); button && button->clubId == club)
            button->Enable(true, true);
    // The count is now the index of the freed row, which becomes the lit one.
    ShowManager(managerCount);
    ShowNextNumber();
    if (nameEdit.Created())
        nameEdit.SetText("", true);
    // Back to the starting state: no continuing, and a field ready for the first name.
    if (managerCount == 0) {
        if (continueButton.Created())
            continueButton.Enable(false, true);
        CreateNameField();
    }
    return 1;
}

int CNewGameScreen::OnScroll(CPxlWindow&)
{
    firstRow = static_cast<uint32_t>(rowScroll.Pos());
    PlaceRows();
    return 1;
}

// Repaints each row even if its index is unchanged, because a new or deleted manager changes
// contents and the lit row without any scrolling.
void CNewGameScreen::PlaceRows()
{
    for (int i = 0; i < kListRows; ++i) {
        managerRows[i].managerIndex = firstRow + static_cast<uint32_t>(i);
        managerRows[i].Invalidate(false);
    }
}

// Scrolls no further than needed. An index of firstRow + kListRows, one below the view, moves the
// list by a single row; an index already in view moves nothing. The bar is set along with firstRow
// so that the next OnScroll starts from the same place.
void CNewGameScreen::ShowManager(uint32_t index)
{
    if (index >= firstRow + kListRows) {
        firstRow = index - (kListRows - 1);
        rowScroll.SetPos(firstRow);
    } else if (index < firstRow) {
        firstRow = index;
        rowScroll.SetPos(firstRow);
    }
    // The row of the next manager changes its picture as well.
    PlaceRows();
}

int CNewGameScreen::OnStart(CPxlWindow&)
{
    // Testing before the decrement lets the unsigned index reach 0 and stop there without
    // wrapping.
    for (uint32_t i = gHumanManagers.Count(); i-- > 0;) {
        const CHumanManager* manager = gHumanManagers.Get(i);
        // Such an entry has no club, so there is no team to mark.
        if (manager->teamId == kComputerManaged)
            continue;
        // A team that already carries this manager's index is left alone, so only new or changed
        // links are written.
        if (CTeam* team = gTeamTable.FindById(manager->teamId); team && team->GetManagerIndex() != i)
            team->SetHumanManaged(i);
    }
    // Comes after the loop, so the teams know their managers by the time the screen's result is
    // delivered.
    EndModal(kContinueId);
    return 1;
}
