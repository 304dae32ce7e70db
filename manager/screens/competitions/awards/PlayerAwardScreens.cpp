/*
 * Shows the player of the month and of the year as a list of bars, one for each club of a league
 * group. Create of either screen makes the frame and BuildRows the fixed parts: background,
 * headings and country tabs. ShowCompetition then replaces the rows for a league and group, asking
 * the virtual DivisionText for the heading and PlayerOfClub for each club's player. Each
 * CPlayerBarRow is a window of its own that keeps a player id and looks up the names when it
 * paints.
 */
#include "manager/screens/competitions/awards/PlayerAwardScreens.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/gui/MainWindow.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/GameDate.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/awards/AwardCountries.h"
#include "platform/Text.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

const CColor kClubColour(0, 52, 112);
constexpr uint32_t kPlayerAwardScreensLeft = kWsTransparent | 0x20;

// "ñ" is byte 0xF1 of the system's code page.
#define PXL_BARS "Graficos\\comps\\jugadores_del_a\xF1o\\"
constexpr const char* kPlayerAwardScreensBackground = PXL_BARS "fondo_jugadores.jpg";
// By kind (top, middle, bottom): light and dark pictures and the mask.
struct Bars {
    const char* light;
    const char* dark;
    const char* mask;
};
// The first row is number 0 and so takes the light picture, which is why both top entries name the
// same file. The middle bar has no mask.
constexpr Bars kBars[3] = {
    {PXL_BARS "barra_top_clara.bmp", PXL_BARS "barra_top_clara.bmp", PXL_BARS "barra_top_alpha.bmp"},
    {PXL_BARS "barra_med_clara.bmp", PXL_BARS "barra_med_oscura.bmp", nullptr},
    {PXL_BARS "barra_down_clara.bmp", PXL_BARS "barra_down_oscura.bmp", PXL_BARS "barra_down_alpha.bmp"},
};
#undef PXL_BARS

// With four rows, row 0 is the top, rows 1 and 2 the middle and row 3 the bottom. A single row
// counts as the top, because j == 0 is tested first.
const Bars& BarsOf(int j, int n) { return kBars[j == 0 ? 0 : j == n - 1 ? 2 : 1]; }

void Label(CPxlStaticControl& label, CPxlWindow* parent, const CRectangulo& at, const char* text, uint32_t style,
           CColor colour)
{
    label.Create(parent, at, text, style, 0, colour, kUnset);
    label.SetFont("helcb11");
}

} // namespace

// ---- the row ------------------------------------------------------------------------------

const char* CPlayerBarRow::Picture(int j, int n) { return j % 2 == 0 ? BarsOf(j, n).light : BarsOf(j, n).dark; }
// Null for a middle row, which tells Create to set the picture without a mask.
const char* CPlayerBarRow::Mask(int j, int n) { return BarsOf(j, n).mask; }

bool CPlayerBarRow::Create(CPxlWindow* parent, int j, int n)
{
    // Loaded before the window is made, because the picture's width and height become the window's
    // size.
    picture.Create(Picture(j, n), 0, kNoColorKey, PxlGetDepth());
    if (const char* file = Mask(j, n)) {
        mask.CreateAlpha(file, 0, kNoColorKey);
        SetImage(picture, mask, 0, 0, 50, 0);
    } else {
        SetImage(picture, 0, 0, 50, 0);
    }
    const int x = CPlayerAwardScreen::kRowX, y = CPlayerAwardScreen::kFirstRowY + CPlayerAwardScreen::kRowStep * j;
    return CPxlWindow::Create(parent, CRectangulo(x, y, x + picture.Width(), y + picture.Height()), "", 0x800, 0,
                              kUnset, kUnset) != 0;
}

// Positions are relative to the row, not the screen: the club stands on the left from 5, the
// player from 197. A row whose id is 0 or unknown gives no texts and shows as a bare bar.
std::vector<CPaintedText> CPlayerBarRow::Texts() const
{
    std::vector<CPaintedText> out;
    const CPlayer* p = player ? gPlayerTable.FindById(player) : nullptr;
    if (!p)
        return out;
    out.emplace_back().Set(p->firstName, CRectangulo(197, 0, 355, 17), kPlayerAwardScreensLeft, kBlack);
    out.emplace_back().Set(gTeamTable.GetTeamName(p->teamId), CRectangulo(5, 0, 163, 17), kPlayerAwardScreensLeft, kClubColour);
    return out;
}

void CPlayerBarRow::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlWindow::PaintWindow(ctx);
    ctx.SetFont("helcb11");
    DrawTexts(ctx, Texts());
}

// ---- the rows screen ------------------------------------------------------------------------

void CPlayerAwardScreen::BuildRows(const char* titleText, const CRectangulo& titleAt, uint32_t titleStyle)
{
    background.Create(kPlayerAwardScreensBackground, 0, kNoColorKey, PxlGetDepth());
    // Created empty; ShowCompetition writes the division's name into it.
    Label(divisionLabel, this, CRectangulo(110, 99, 110 + 268, 99 + 15), "", 0x800, kBlack);
    Label(playerHeader, this, CRectangulo(290, 114, 290 + 80, 114 + 15), "PLAYER", 0x800, kWhite);
    Label(clubHeader, this, CRectangulo(111, 114, 111 + 69, 114 + 15), "CLUB", 0x800, kWhite);
    Label(title, this, titleAt, titleText, titleStyle, kWhite);
    CreateCountryTabs(0, 0);
}

// Can be called again for another league or group, as it first drops what the last call showed.
// For an unregistered competition it returns false with the new key stored and no rows left.
bool CPlayerAwardScreen::ShowCompetition(uint32_t& competition, uint32_t shownGroup)
{
    CloseExtras();
    // The old row windows go before new ones are made, and rowCount falls to 0 with them so that
    // it never counts rows that are gone.
    rows.reset();
    rowCount = 0;
    competitionKey = competition;
    group = shownGroup;
    CCompetition* league = RegisteredById(competition);
    if (!league)
        return false;
    const uint16_t g = static_cast<uint16_t>(group);
    const int n = league->GetGroupTeamCount(g);
    char text[501];
    DivisionText(*league, static_cast<int>(g), text, sizeof text);
    plat::CharUpperText(text);
    divisionLabel.SetText(text, true);
    if (n > 0) {
        // A failed allocation gives null here, and the check below turns it into the library's own
        // exception in place of std::bad_alloc.
        rows.reset(new (std::nothrow) CPlayerBarRow[static_cast<size_t>(n)]);
        if (!rows)
            throw CPxlException("", kPxlErrorOutOfMemory);
        rowCount = n;
        for (int j = 0; j < n; ++j) {
            CPlayerBarRow& row = rows[static_cast<size_t>(j)];
            const uint16_t club = league->GetGroupTeam(g, static_cast<uint32_t>(j));
            // The player is stored before the window exists, so the first paint already finds him.
            row.player = PlayerOfClub(*league, static_cast<int>(g), club);
            // The row needs the total as well as its number, since the last one gets the bottom
            // picture.
            row.Create(this, j, n);
        }
    }
    Invalidate(false);
    return true;
}

// ---- the player of the month ------------------------------------------------------------------

bool CPlayerOfTheMonthScreen::Eligible(uint16_t country, int month, int year)
{
    // The September test looks at the first manager's club and not at the country asked about, so
    // it turns down all countries alike.
    if (NationalLeagues(country).count == 0 || SerieC1InSeptember())
        return false;
    for (const CAwardDivision& d : AwardDivisions(country, false)) {
        // A group without season awards is passed over: it neither qualifies the country nor rules
        // it out.
        if (!gRegistry->HasSeasonAwards(d.id, d.group))
            continue;
        const uint16_t g = static_cast<uint16_t>(d.group);
        bool everyClub = true;
        // Stops at the first club without a player of the month. One group where no club lacks one
        // is enough for the country, while a group of 20 with 19 named does not count.
        for (int j = 0; j < d.league->GetGroupTeamCount(g) && everyClub; ++j)
            everyClub = d.league->GetTeamPlayerOfMonth(g, d.league->GetGroupTeam(g, static_cast<uint32_t>(j)), month,
                                                       year) != 0;
        if (everyClub)
            return true;
    }
    return false;
}

bool CPlayerOfTheMonthScreen::Create(int awardMonth, int awardYear)
{
    if (!AnyManagerCountryPasses([&](uint16_t c) { return Eligible(c, awardMonth, awardYear); }))
        return false;
    CGameDate date;
    date.month = static_cast<uint8_t>(awardMonth);
    const char* name = date.GetMonthName();
    std::string text = "PLAYER OF THE MONTH";
    // Without a month name the title stays without its bracket.
    if (name) {
        std::vector<char> upper(name, name + std::strlen(name) + 1);
        plat::CharUpperText(upper.data());
        text += std::string(" (") + upper.data() + ")";
    }
    // PlayerOfClub passes these two to the league, so they must be set before any rows are filled.
    month = awardMonth;
    year = awardYear;
    if (!CreateFrame(CPxlMainWindow::MainWnd(), kScreenId, nullptr))
        return false;
    helpButton.Close();
    BuildRows(text.c_str(), CRectangulo(123, 82, 364, 97), 0x800);
    return true;
}

// The group is ignored, so all groups of a league carry the league's name here, unlike the player
// of the year.
void CPlayerOfTheMonthScreen::DivisionText(CCompetition& league, int, char* out, size_t size) const
{
    out[0] = 0;
    league.GetName(out, static_cast<uint32_t>(size));
}

uint16_t CPlayerOfTheMonthScreen::PlayerOfClub(CCompetition& league, int shownGroup, uint16_t club) const
{
    return league.GetTeamPlayerOfMonth(static_cast<uint16_t>(shownGroup), club, month, year);
}

// ---- the player of the year --------------------------------------------------------------------

bool CPlayerOfTheYearScreen::Setup(CManagerMainWindow* main, CTeam* team, uint32_t param)
{
    // A null team becomes 0. Create uses neither the team nor the parameter, so the call from the
    // awards table with null and 0 builds the full screen.
    return Create(main, team ? team->id : 0, param);
}

// Has no eligibility test, unlike the player of the month: it fails just when the frame cannot be
// made.
bool CPlayerOfTheYearScreen::Create(CManagerMainWindow* main, uint32_t, uint32_t)
{
    if (!CreateFrame(main, kScreenId, nullptr))
        return false;
    // "ñ" is byte 0xF1 of the system's code page.
    helpPage = "ayuda\\jugadores_del_a\xF1o.htm";
    BuildRows("PLAYER OF THE YEAR", CRectangulo(167, 80, 167 + 200, 80 + 15), 0x820);
    return true;
}

uint16_t CPlayerOfTheYearScreen::BestOfSquad(uint16_t club)
{
    const CTeam* team = gTeamTable.FindById(club);
    if (!team || team->squad.count == 0)
        return 0;
    const CPlayer* best = team->squad.items[0];
    for (int i = 1; i < team->squad.count; ++i) {
        const CPlayer* p = team->squad.items[i];
        // Entries may be null, the first included; in that case the first real player found
        // becomes the best.
        if (p && (!best || p->SumFirstFourAttributes() / 4 > best->SumFirstFourAttributes() / 4))
            best = p;
    }
    return best ? static_cast<uint16_t>(best->id) : 0;
}

void CPlayerOfTheYearScreen::DivisionText(CCompetition& league, int shownGroup, char* out, size_t size) const
{
    out[0] = 0;
    // A league with a single group goes by its own name, since the group's name is needed just to
    // tell several apart.
    if (league.GetGroupCount() == 1)
        league.GetName(out, static_cast<uint32_t>(size));
    else
        league.GetGroupName(static_cast<uint16_t>(shownGroup), out, static_cast<uint32_t>(size));
}

// The league's own choice comes first; 0 means it has none, and the squad is searched instead. The
// row stays bare if that gives 0 too.
uint16_t CPlayerOfTheYearScreen::PlayerOfClub(CCompetition& league, int shownGroup, uint16_t club) const
{
    const uint16_t named = league.GetTeamPlayerOfSeason(static_cast<uint16_t>(shownGroup), club);
    return named != 0 ? named : BestOfSquad(club);
}

void CPlayerOfTheYearScreen::CloseExtras()
{
    // Closes the windows but leaves the elements in extras.
    for (CPxlWindow& w : extras)
        w.Close();
}
