/*
 * Lists logged transfers for one division of a chosen country. Control runs from a flag to
 * SelectCountry, which builds the division balls and selects the first, and from a ball to
 * OnDivisionClicked, which filters the log into shown. FillRows then sorts that array if asked and
 * hands each visible row the address of its entry, or 0. Rows therefore depend on shown staying
 * put: whatever refilters or sorts it must be followed by FillRows. Refresh changes the sort
 * order, while OnScroll just moves the window over the entries.
 */
#include "manager/screens/transfers/latest/LatestTransfersScreen.h"

#include <cstdio>
#include <string>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/season/SortByCallbacks.h"
#include "manager/screens/competitions/widgets/CountrySelector.h"
#include "manager/screens/team/RowPaint.h"
#include "manager/screens/team/ScrollEntries.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "pxlkit/gui/Window.h"

namespace {

constexpr uint32_t kLatestTransfersFirstInGroup = 0x30000, kLatestTransfersInGroup = 0x20000;
// Strength of a row with an entry and of an empty one. The end rows get it through their masks and
// the centre rows as a drawing level, so both kinds must use the same pair.
constexpr uint16_t kShownLevel = 192, kBlankLevel = 100;
constexpr uint16_t kAnyCountry = 0xFFFF;

// The screen's fixed places: flags with their labels, balls with theirs.
constexpr CRectangulo kLatestTransfersFlagPlaces[CLatestTransfersScreen::kFlags] = {
    {384, 457, 411, 484}, {329, 400, 356, 427}, {361, 422, 388, 449}, {375, 500, 402, 527}, {331, 531, 358, 558},
};
constexpr CRectangulo kCountryLabelPlaces[CLatestTransfersScreen::kFlags] = {
    {386, 483, 405, 493}, {331, 426, 349, 436}, {365, 448, 382, 458}, {378, 526, 397, 536}, {333, 557, 352, 567},
};
constexpr CRectangulo kDivisionPlaces[CLatestTransfersScreen::kDivisions] = {
    {295, 413, 316, 435}, {270, 432, 291, 454}, {262, 458, 283, 480},
    {263, 485, 284, 507}, {273, 510, 294, 532}, {294, 533, 315, 555},
};
// The labels stand right-aligned against their balls. The last one reaches 4
// pixels further left: "2ndB IV" is a pixel wider than 41 pixels leave inside
// the margins, and a text too wide for its box is laid from the box's left
// edge and loses its last column.
constexpr CRectangulo kDivisionLabelPlaces[CLatestTransfersScreen::kDivisions] = {
    {233, 417, 297, 428}, {213, 436, 274, 447}, {196, 462, 264, 473},
    {201, 490, 267, 501}, {230, 515, 277, 526}, {251, 539, 296, 550},
};

// Null for an id the registry does not have, and also while there is no registry.
CCompetition* FindLeague(uint32_t id) { return gRegistry && gRegistry->Exists(id) ? gRegistry->Find(id) : nullptr; }

// An unknown club or one without a name gives an empty text, so the result can be drawn without a
// test.
const char* LatestClubName(uint16_t id)
{
    const CTeam* club = gTeamTable.FindById(id);
    return club && club->name ? club->name : "";
}

} // namespace

// Day 5, month 9, year 3 gives "5/ 9/ 03": the year alone is padded to two digits. A buffer that
// is too small cuts the text but still ends it.
void FormatTransferDate(char* buffer, size_t size, const CGameDate& date)
{
    std::snprintf(buffer, size, "%u/ %u/ %02u", unsigned(date.day), unsigned(date.month), unsigned(date.year));
}

// Sorts the array in place. IsBefore gives the order, and the negated DiffersByKey tells the sort
// which entries count as equal.
void SortTransferEntries(CTransferLogEntry* entries, int count)
{
    SortByCallbacks<CTransferLogEntry>(
        entries, count, [](const CTransferLogEntry* a, const CTransferLogEntry* b) { return a->IsBefore(*b); },
        [](const CTransferLogEntry* a, const CTransferLogEntry* b) { return !a->DiffersByKey(*b); });
}

// ---- a row --------------------------------------------------------------------------------------

void CTransferRowButton::PaintWindow(CPxlDrawContext& ctx)
{
    const CTransferLogEntry* entry = Entry();
    if (CPxlSurface* face = Image(0)) {
        // A row with a mask is an end row: image 0 has the strong mask and image 2 the dim one, so
        // the entry decides which image is drawn. Centre rows have a single image without a mask
        // and are dimmed by the level instead.
        if (ImageMask(0)) {
            const int row = entry ? 0 : 2;
            if (Image(row) && ImageMask(row))
                ctx.DrawBitmapEx(16, 0, 0, CPunto(0, 0), *Image(row), *ImageMask(row), 256);
        } else {
            ctx.DrawBitmapEx(0, 0, 0, CPunto(0, 0), *face, entry ? kShownLevel : kBlankLevel);
        }
    }
    // An empty row ends here, with its dimmed face and no text.
    if (!entry)
        return;
    // The code is an index into the icons, so one beyond them leaves the icon out instead of
    // reading past the table.
    if (entry->positionCode < kRoleIcons)
        rowpaint::Picture(ctx, CPunto(422, 2), gRoleIcons[entry->positionCode]);
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kBlack);
    // Left alignment is for the player's name alone and is taken off again before the other
    // columns are drawn.
    ctx.AddStyle(kAlignLeft);
    ctx.Text(entry->playerName, CRectangulo(9, 1, 104, 18), 256, 0);
    ctx.RemoveStyle(kAlignLeft);
    ctx.Text(LatestClubName(entry->buyerId), CRectangulo(102, 1, 220, 18), 256, 0);
    ctx.Text(LatestClubName(entry->sellerId), CRectangulo(224, 1, 342, 18), 256, 0);
    // One buffer serves the date and then the fee, so the date must be drawn before the fee is
    // formatted.
    char text[64];
    FormatTransferDate(text, sizeof text, entry->date);
    ctx.Text(text, CRectangulo(341, 1, 401, 18), 256, 0);
    if (entry->positionGroup < 4)
        ctx.Text(kPositionGroupNames[entry->positionGroup], CRectangulo(446, 1, 478, 18), 256, 0);
    ctx.Text(FormatMoneyM(text, entry->fee), CRectangulo(478, 1, 533, 18), 256, 0);
    rowpaint::Number(ctx, entry->years, CRectangulo(533, 1, 579, 18));
    // The quality comes last although its column lies further left, so its blue does not have to
    // be set back to black for other columns.
    ctx.SetColorFG(CColor(0, 27, 132));
    rowpaint::Number(ctx, entry->quality, CRectangulo(399, 1, 420, 18));
}

// ---- the screen ---------------------------------------------------------------------------------

const PXLW_MSGENTRY CLatestTransfersScreen::pxlwMsgEntry[] = {
    PXLW_SCROLL_ENTRIES(kScrollId, &CLatestTransfersScreen::OnScroll),
    {kNcClick, kDivisionId, kDivisionId, PxlwOn(&CLatestTransfersScreen::OnDivisionClicked)},
    {kNcClick, kFlagId, kFlagId, PxlwOn(&CLatestTransfersScreen::OnCountryClicked)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CLatestTransfersScreen::pxlwMsgMap = {&CPlayerListScreen::pxlwMsgMap,
                                                        CLatestTransfersScreen::pxlwMsgEntry};

CManagerScreen* CreateLatestTransfersScreen() { return NewOrThrow<CLatestTransfersScreen>(); }

bool CLatestTransfersScreen::Setup(CManagerMainWindow* main, CTeam* club, uint32_t)
{
    if (!club || !CreateFrame(main, kScreenId, club))
        return false;
    helpPage = "ayuda\\ultimos_fichajes.htm";
    SetTitle("LATEST TRANSFERS");
    CManagerPlate::Create(managerPlate, this, club->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, club->id);

    LoadPicture(upFace, "Graficos\\Ultimos_fichajes\\linea07_up_off.bmp");
    LoadPicture(downFace, "Graficos\\Ultimos_fichajes\\linea07_down_off.bmp");
    LoadPicture(centreFace, "Graficos\\Ultimos_fichajes\\linea07_center_off.bmp");
    // Each alpha file is loaded twice because DoFactor changes the surface it is called on: one
    // copy becomes the strong mask and the other the dim one.
    const struct {
        CPxlSurface& mask;
        const char* file;
        uint16_t factor;
    } masks[] = {
        {upMask, "Graficos\\Ultimos_fichajes\\linea07_up_alpha.bmp", kShownLevel},
        {upMaskDim, "Graficos\\Ultimos_fichajes\\linea07_up_alpha.bmp", kBlankLevel},
        {downMask, "Graficos\\Ultimos_fichajes\\linea07_down_alpha.bmp", kShownLevel},
        {downMaskDim, "Graficos\\Ultimos_fichajes\\linea07_down_alpha.bmp", kBlankLevel},
    };
    for (const auto& m : masks)
        if (LoadMask(m.mask, m.file))
            m.mask.DoFactor(m.factor);
    LoadPicture(ballOff, "Graficos\\comps\\bola_off.bmp");
    LoadPicture(ballOn, "Graficos\\comps\\bola_on.bmp");
    LoadMask(ballMask, "Graficos\\comps\\bola_alpha.bmp");
    LoadMask(bigFlagMask, "Graficos\\comps\\banbig_alpha.bmp");

    bigFlag.Create(this, CRectangulo(291, 445, 361, 512), "", kWsTransparent, 0, CColor(kNoColour), CColor(kNoColour));
    countryName.Create(this, CRectangulo(288, 515, 288 + 80, 515 + 17), "", kWsTransparent, 0, CColor(kNoColour),
                       CColor(kNoColour));
    countryName.SetFont("helncb12");
    const uint32_t country = club->leagueCountry;
    // The flags must exist before SelectCountry, which goes through them to mark the chosen one.
    // SelectCountry also picks a division and so fills shown before there are any row windows.
    CreateFlags(country);
    SelectCountry(country);
    AddPlayerList(16, 84, 9, 3, 1);
    CreateRows();
    // The rows exist only now: show what the first division selected.
    FillRows(false);
    return true;
}

// Makes one flag for each country met among the national leagues, in the order they come, until
// the places run out. Two leagues of one country followed by one of another give two flags, not
// three.
void CLatestTransfersScreen::CreateFlags(uint32_t country)
{
    const CLista<uint32_t> leagues = NationalLeagues(kAnyCountry);
    flagCount = 0;
    for (int i = 0; i < leagues.count && flagCount < kFlags; ++i) {
        const CCompetition* league = FindLeague(leagues.items[i]);
        const CCompetitionTypeRecord* type = league ? league->GetTypeRecord() : nullptr;
        // A league that is not registered or has no type record has no country to show and takes
        // no place.
        if (!type)
            continue;
        bool seen = false;
        // The flags made so far serve as the list of countries already seen, since each keeps its
        // country as its value.
        for (int k = 0; k < flagCount; ++k)
            seen = seen || flags[k].Value() == type->country;
        if (seen)
            continue;
        const int k = flagCount++;
        CCountryFlagButton& flag = flags[k];
        flag.Create(this, kLatestTransfersFlagPlaces[k], (k == 0 ? kLatestTransfersFirstInGroup : kLatestTransfersInGroup) | kWsTransparent, kFlagId);
        flag.SetCountry(type->country);
        flag.SetValue(type->country);
        // The club's own country starts out selected: checked and disabled. Without optFullLeagues
        // the other flags are disabled too, so no other country can be chosen.
        if (type->country == country) {
            flag.SetCheck(true);
            flag.EnableIfNecessary(false);
        } else if (!optFullLeagues) {
            flag.EnableIfNecessary(false);
        }
    }
    // The labels are 19 pixels wide: a country's name is cut to its first
    // three letters, as on the league table's flags.
    for (int k = 0; k < flagCount; ++k) {
        const std::string name = gCountryTable.GetName(static_cast<uint32_t>(flags[k].Value()));
        countryLabels[k].Create(this, kCountryLabelPlaces[k], name.substr(0, 3).c_str(), kWsTransparent, 0,
                                CColor(kNoColour), CColor(kNoColour));
        countryLabels[k].SetFont("helncb12");
    }
}

void CLatestTransfersScreen::CreateRows()
{
    for (int r = 0; r < kRows; ++r) {
        CTransferRowButton& row = rows[r];
        const int y = 105 + 18 * r;
        row.Create(this, CRectangulo(16, y, 16 + 579, y + 17), "", 0, 0, CColor(kNoColour), CColor(kNoColour));
        row.AddStyle(kWsTransparent);
        // The first and last rows have shaped faces with masks and get two images, strong in state
        // 0 and dim in state 2. The rows between need one image, as the paint code dims it.
        if (r == 0 || r == kRows - 1) {
            CPxlSurface& face = r == 0 ? upFace : downFace;
            row.SetImage(face, r == 0 ? upMask : downMask, 0, 0, 50, 0);
            row.SetImage(face, r == 0 ? upMaskDim : downMaskDim, 2, 0, 50, 0);
        } else {
            row.SetImage(centreFace, 0, 0, 50, 0);
        }
        // Rows are for display and stay disabled; FillRows repeats this at each fill.
        row.EnableIfNecessary(false);
    }
}

void CLatestTransfersScreen::SelectCountry(uint32_t country)
{
    // A country without a picture file leaves the big flag with the image it had.
    if (const char* file = BigFlagFile(static_cast<uint16_t>(country)); file && LoadPicture(bigFlagPicture, file)) {
        bigFlag.SetImage(bigFlagPicture, bigFlagMask, 0, 0, 50, 0);
        bigFlag.Invalidate(true);
    }
    countryName.SetText(gCountryTable.GetName(country), true);
    // Disables the chosen flag and enables the rest. Without optFullLeagues the flags stay as
    // CreateFlags left them, or this loop would open the other countries.
    if (optFullLeagues)
        for (int k = 0; k < flagCount; ++k)
            flags[k].EnableIfNecessary(flags[k].Value() != country);

    const CLista<uint32_t> leagues = NationalLeagues(static_cast<uint16_t>(country));
    int k = 0;
    for (int i = 0; i < leagues.count; ++i) {
        CCompetition* league = FindLeague(leagues.items[i]);
        // k runs on across the leagues while g starts again in each: leagues with one and four
        // groups take ball 0 and balls 1 to 4. Groups beyond the fixed places are dropped.
        for (int g = 0; league && g < league->GetGroupCount() && k < kDivisions; ++g, ++k) {
            CPxlButtonControl& ball = divisions[k];
            // The ball may still exist from the country shown before, with another league behind
            // it.
            ball.Close();
            ball.Create(this, kDivisionPlaces[k], "", (k == 0 ? kLatestTransfersFirstInGroup : kLatestTransfersInGroup) | kWsTransparent, kDivisionId,
                        CColor(kNoColour), CColor(kNoColour));
            ball.SetImage(ballOff, ballMask, 0, 0, 50, 0);
            ball.SetImage(ballOn, ballMask, 2, 0, 50, 0);
            // League and group share one value, the league in the upper half: league 3, group 2
            // gives 0x30002. The group must fit in 16 bits, and so must the league id, because the
            // click handler passes on 32 bits.
            ball.SetValue((static_cast<uintptr_t>(league->GetId()) << 16) | static_cast<uint32_t>(g));
            char name[32];
            LeagueTabLabel(*league, g, name, sizeof name);
            CPxlStaticControl& label = divisionLabels[k];
            label.Close();
            label.Create(this, kDivisionLabelPlaces[k], name, kWsTransparent | 0x40, 0, kWhite, CColor(kNoColour));
            label.SetFont("helcb11");
            // Label boxes reach into those of the balls, the first ending at x 297 where its ball
            // begins at 295, so the labels go beneath.
            label.MoveToBottom(true);
            label.SetStepShadowText(16);
            label.SetMaxShadowText(128);
        }
    }
    // Closes what is left over from a country with more divisions.
    for (int j = k; j < kDivisions; ++j) {
        divisions[j].Close();
        divisionLabels[j].Close();
    }
    divisionCount = k;
    if (k == 0)
        return;
    divisions[0].SetCheck(true);
    // Calls the click handler directly, so the first division is filtered and listed without a
    // click.
    OnDivisionClicked(divisions[0]);
}

int CLatestTransfersScreen::OnCountryClicked(CPxlWindow& flag)
{
    SelectCountry(static_cast<uint32_t>(flag.Value()));
    return 1;
}

// The ball's value names the league and group to filter for. The chosen ball is disabled and the
// others enabled, so it cannot be clicked again while its division is listed.
int CLatestTransfersScreen::OnDivisionClicked(CPxlWindow& ball)
{
    gTransferLog.FilterByLeagueGroup(static_cast<uint32_t>(ball.Value()), shown);
    if (shown.entries.count > kRows) {
        if (!scrollBar.Created())
            scrollBar.Create(this, CRectangulo(599, 102, 613, 396), kScrollId);
        scrollBar.SetRangeStep(shown.entries.count, kRows, 1, kRows);
        // Back to the top, since the old position belongs to another list and could lie beyond the
        // end of this one.
        scrollBar.SetPos(0);
    } else {
        scrollBar.Close();
    }
    for (int k = 0; k < divisionCount; ++k)
        divisions[k].EnableIfNecessary(&divisions[k] != &ball);
    FillRows(true);
    return 1;
}

int CLatestTransfersScreen::OnScroll(CPxlWindow&)
{
    // The order has not changed, so the entries are not sorted again.
    FillRows(false);
    return 1;
}

void CLatestTransfersScreen::Refresh()
{
    const uint32_t column = GetSortKey(0);
    // The key orders the log's later entries too: the turn list keeps it.
    turnlog::SortTransferLog(column, column == gTransferLogSortKey && !gTransferLogDescending);
    // shown has its own array, which sorting the log leaves alone, so it is sorted here as well.
    FillRows(true);
}

void CLatestTransfersScreen::FillRows(bool sort)
{
    const int count = shown.entries.count;
    // Sorting moves entries within the array, so it has to come before the rows take their
    // addresses below.
    if (sort && count >= 2)
        SortTransferEntries(shown.entries.items, count);
    const int first = scrollBar.Created() ? static_cast<int>(scrollBar.Pos()) : 0;
    for (int r = 0; r < kRows; ++r) {
        const int i = first + r;
        // Rows past the last entry get 0, which the paint code shows as an empty, dimmed row.
        rows[r].SetValue(i >= 0 && i < count ? reinterpret_cast<uintptr_t>(&shown.entries.items[i]) : 0);
        // The value is set even when the row has no window yet, as happens during Setup; enabling
        // and redrawing wait until it has one.
        if (!rows[r].Created())
            continue;
        rows[r].EnableIfNecessary(false);
        rows[r].Invalidate(true);
    }
}
