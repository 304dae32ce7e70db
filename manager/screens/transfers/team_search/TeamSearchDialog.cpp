/*
 * Lets the user pick a club by region, country and division, from choosers or by clicking a
 * country on a map, and hands back its team id, or 0 when none was picked. Each choice feeds the
 * next: a region reloads the map and the country list, while a country reloads the divisions and
 * then the strip of club badges. The map button reports the country under the pointer to the
 * dialog, which shows its name and flag. Clicking a badge or the cross stores the result as the
 * dialog's value and ends the modal run, after a slide-out when open modes are enabled. The
 * current country, competition and group are shared state that the strip is rebuilt from, so they
 * must be set before it is refilled.
 */
#include "manager/screens/transfers/team_search/TeamSearchDialog.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>

#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/Team.h"
#include "manager/screens/transfers/team_search/WorldRegions.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

// The height is fixed, while the width comes from the background picture when the dialog is
// created.
constexpr int kDialogHeight = 405;
constexpr uint32_t kOpenStyle = 0x800;
constexpr uint32_t kSlideStyle = 2;
constexpr uint32_t kSlidePeriod = 66;
constexpr uint32_t kChooserStyle = 0x800;
constexpr uint32_t kTeamSearchCaptionStyle = 0x810;
constexpr uint32_t kTeamSearchLabelStyle = 0x800;
constexpr uint32_t kBadgeStyle = 0x200800;
constexpr int kBadgeWidth = 26, kBadgeHeight = 36;
// The strip spans x 225 to 617; the badges are spread evenly over this width.
constexpr int kStripLeft = 225, kStripWidth = 392;
constexpr int kFirstLineY = 245, kSecondLineY = 277;
// Up to this many clubs share one line; from 11 on they are split over two.
constexpr int kOneLineMost = 10;
constexpr int32_t kOpenSound = 53, kCloseSound = 54;
constexpr int32_t kBadgePress = 75, kBadgeIn = 73, kBadgeOut = 74;
constexpr uint8_t kTeamSearchOpaque = 255;
const CColor kTeamSearchCaptionColour(214, 246, 255);
const CColor kTeamSearchValueColour(85, 223, 255);
// The slide-in's step, a 45th of the width doubled, as the single-precision
// value it always was.
constexpr float kSlideInStep = 0.044444446f;
// A slide-out step is this fraction of the width: a width of 600 gives 40 pixels for a timer count
// of 1.
constexpr int kSlideOutSteps = 15;

// Joined to the file names by string literal concatenation, so it can stand only before another
// literal.
#define MAPAMUNDI "Graficos\\mapamundi\\"

struct ChooserPlace {
    CRectangulo button, firstItem, caption, value;
    const char* text;
};
// Region, country and division: the chooser, its first item, its caption
// and the label of the value chosen.
const ChooserPlace kChoosers[3] = {
    {CRectangulo(106, 8, 131, 25), CRectangulo(0, 24, 131, 39), CRectangulo(0, 9, 106, 26), CRectangulo(0, 27, 131, 45),
     "REGION"},
    {CRectangulo(242, 8, 267, 25), CRectangulo(138, 24, 267, 39), CRectangulo(138, 9, 242, 26),
     CRectangulo(138, 27, 242, 45), "COUNTRY"},
    {CRectangulo(377, 8, 402, 25), CRectangulo(273, 24, 402, 39), CRectangulo(273, 9, 377, 26),
     CRectangulo(273, 27, 387, 45), "DIVISION"},
};

// The frames of an animated picture; a damaged file gives none.
bool LoadFrames(CPxlSurfaceList& list, const char* name, bool mask)
{
    list.Destroy();
    try {
        // An empty list counts as a failure, so after true a caller may use items[0] without a
        // check of its own.
        if ((mask ? list.AddGIFALPHA(name, 0, kNoColour) : list.AddGIF(name, 0, kNoColour)) && list.count > 0)
            return true;
    } catch (const CPxlException&) {
    }
    // A load that fails part way may leave some frames behind; dropping them keeps the list either
    // complete or empty.
    list.Destroy();
    return false;
}

std::string UpperAscii(const char* text)
{
    // A null text becomes an empty string, so callers can pass a name straight from a table.
    std::string out = text ? text : "";
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // accented letters give where char is signed.
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The 8-bit pixel at the point, for a picture locked or lockable; false
// outside the picture or for another depth.
bool ReadByte(CPxlSurface& surface, CPunto p, uint8_t& out)
{
    if (!surface.Created() || surface.Depth() != 8)
        return false;
    // The upper bounds are exclusive: a picture 100 wide accepts x from 0 to 99.
    if (p.x < 0 || p.y < 0 || p.x >= surface.Width() || p.y >= surface.Height())
        return false;
    // The lock state is left as it was found: a picture already locked by its user stays locked,
    // and one locked here is released after the read.
    const bool locked = surface.Locked();
    if (!locked && !surface.Lock())
        return false;
    // Rows are ScanWidth bytes apart, which can be more than Width, so the row offset must not be
    // computed from the width.
    out = surface.Bytes()[static_cast<size_t>(p.y) * static_cast<size_t>(surface.ScanWidth()) +
                          static_cast<size_t>(p.x)];
    if (!locked)
        surface.Unlock();
    return true;
}

} // namespace

// ---- CRegionButton ------------------------------------------------------------------------

CRegionButton::CRegionButton() { std::fill(std::begin(highlights), std::end(highlights), nullptr); }

// The highlights are owned here. Those never asked for are still null, which delete accepts.
CRegionButton::~CRegionButton()
{
    for (CPxlSurface*& h : highlights) {
        delete h;
        h = nullptr;
    }
}

// Swaps in the three pictures of a region: the one drawn, its mask and the colour map that gives a
// country code for each pixel. The result covers only the drawn picture; without the mask it is
// painted unmasked, and without the colour map no country is found.
bool CRegionButton::LoadRegion(const char* base)
{
    const std::string stem = std::string(MAPAMUNDI "region\\") + base;
    // The previous region's colour map is still locked for pointer reads and has to be released
    // before another is loaded into the same surface.
    if (colourMap.Locked())
        colourMap.Unlock();
    // The old code belongs to the previous region; keeping it would paint that country's highlight
    // over the new map.
    hoveredCode = 0;
    const bool loaded = LoadPicture(picture, (stem + ".bmp").c_str());
    LoadMask(mask, (stem + "_alpha.bmp").c_str());
    LoadMask(colourMap, (stem + "_colores.bmp").c_str());
    // Kept locked: the pointer reads it at every move.
    if (colourMap.Created())
        colourMap.Lock();
    return loaded;
}

// Gives the country code stored in the colour map at a point of the picture. 0 means no country,
// and is also the answer for a point outside or a map that cannot be read.
uint32_t CRegionButton::CodeAt(CPunto p)
{
    // A map that does not cover the picture pixel for pixel names nothing.
    if (!picture.Created() || colourMap.Width() != picture.Width() || colourMap.Height() != picture.Height())
        return 0;
    uint8_t code = 0;
    return ReadByte(colourMap, p, code) ? code : 0;
}

// Only the full level of 255 counts, so the soft edges of the mask do not. Without a readable
// 8-bit mask the answer is false everywhere, and map clicks then select nothing.
bool CRegionButton::MaskOpaqueAt(CPunto p)
{
    uint8_t level = 0;
    return ReadByte(mask, p, level) && level == kTeamSearchOpaque;
}

// Besides answering the hit test, this tracks the pointer: it keeps the point for a later click,
// updates the highlighted country, tells the dialog and sets the cursor. It answers true only over
// a country, not over the rest of the rectangle.
bool CRegionButton::HitTest(CPunto p)
{
    lastPoint = p;
    uint32_t code = 0;
    if (p.x >= 0 && p.y >= 0 && p.x < Width() && p.y < Height()) {
        code = CodeAt(p);
        // Compared before hoveredCode is overwritten below, so that moving about inside one
        // country causes no repaint.
        if (code != hoveredCode)
            Invalidate(false);
    }
    hoveredCode = code;
    if (owner)
        owner->ShowHoveredCountry(code);
    const char* cursor = code ? "curbot1" : "";
    SetCursor(cursor);
    ChangeCursor(cursor);
    return code != 0;
}

// Loads a country's highlight the first time it is asked for and keeps it for the life of the
// button. Code 7 reads map007.bmp. Null means there is nothing to show, and the caller falls back
// to the plain region.
CPxlSurface* CRegionButton::Highlight(uint32_t code)
{
    if (code == 0 || code >= kCodes)
        return nullptr;
    if (!highlights[code]) {
        // The surface stays in the table even when its picture fails to load, so a missing file is
        // tried once and not at every paint.
        highlights[code] = NewOrThrow<CPxlSurface>();
        char name[96];
        std::snprintf(name, sizeof name, MAPAMUNDI "region\\map%03u.bmp", code);
        LoadPicture(*highlights[code], name);
    }
    return highlights[code]->Created() ? highlights[code] : nullptr;
}

void CRegionButton::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlSurface* shown = Highlight(hoveredCode);
    // A highlight of another size than the region would be drawn through a
    // mask it does not fit.
    if (!shown || shown->Width() != picture.Width() || shown->Height() != picture.Height())
        shown = &picture;
    if (!shown->Created())
        return;
    const CRectangulo at(0, 0, shown->Width(), shown->Height());
    // The mask is applied only when it matches the picture's size; otherwise the picture is drawn
    // whole.
    if (mask.Created() && mask.Width() == shown->Width() && mask.Height() == shown->Height())
        ctx.DrawMix(at, mask, CPunto(0, 0), *shown, CPunto(0, 0));
    else
        ctx.DrawBitmap(at, *shown, CPunto(0, 0), 256);
}

// ---- CTeamSearchDialog --------------------------------------------------------------------

const PXLW_MSGENTRY CTeamSearchDialog::pxlwMsgEntry[] = {
    {kNcClick, kRegionItemId, kRegionItemId, PxlwOn(&CTeamSearchDialog::OnRegionChosen)},
    {kNcClick, kCountryItemId, kCountryItemId, PxlwOn(&CTeamSearchDialog::OnCountryChosen)},
    {kNcClick, kDivisionItemId, kDivisionItemId, PxlwOn(&CTeamSearchDialog::OnDivisionChosen)},
    {kNcClick, kBadgeId, kBadgeId, PxlwOn(&CTeamSearchDialog::OnTeamChosen)},
    {kNcClick, kCrossId, kCrossId, PxlwOn(&CTeamSearchDialog::OnClose)},
    {kNcMouseIn, kBadgeId, kBadgeId, PxlwOn(&CTeamSearchDialog::OnBadgeMouseIn)},
    {kNcMouseOut, kBadgeId, kBadgeId, PxlwOn(&CTeamSearchDialog::OnBadgeMouseOut)},
    {kNcLDown, kMapId, kMapId, PxlwOn(&CTeamSearchDialog::OnMapClick)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CTeamSearchDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CTeamSearchDialog::pxlwMsgEntry};

CTeamSearchDialog::CTeamSearchDialog()
{
    // The map calls back through this pointer from its hit test, so it is set before the map
    // window exists.
    map.owner = this;
    for (int32_t& code : cross.soundCodes)
        code = -1;
}

CTeamSearchDialog::~CTeamSearchDialog()
{
    // The badges go before the surfaces they borrow.
    CloseCtrlGroup(kBadgeGroup);
    // Loading a region leaves its colour map locked, so the lock is released here before the
    // surface is destroyed.
    if (map.colourMap.Locked())
        map.colourMap.Unlock();
}

// Builds the window and its controls and makes the first selection; returns 1 on success and 0
// when the window could not be made. A null disabled list means every club can be chosen. It must
// succeed before the dialog is run.
int CTeamSearchDialog::Create(CPxlWindow* parent, const CLista<uint32_t>* disabled)
{
    LoadPicture(background, MAPAMUNDI "mapmundi_fondo.jpg");
    LoadMask(backgroundMask, MAPAMUNDI "mapmundi_alpha.bmp");
    const int width = background.Created() ? background.Width() : 0;
    // Centres the background in a height of 600: a picture 400 high starts at 100. A missing
    // picture counts as 0 high.
    const int top = (600 - (background.Created() ? background.Height() : 0)) / 2;
    const bool slide = OpenModesEnabled();
    // With sliding on, the dialog starts wholly beyond the left edge and the timer brings it in.
    const int left = slide ? -width : 0;
    if (!CPxlDialog::Create(parent, CRectangulo(left, top, left + width, top + kDialogHeight), "",
                            slide ? kSlideStyle : kOpenStyle, 0, CColor(kNoColour), CColor(kNoColour)))
        return 0;

    // The default result: no club chosen.
    SetValue(0);
    // The list is copied, in the order given, so the caller's own list is not needed afterwards.
    disabledTeams.RemoveAll();
    if (disabled)
        for (int i = 0; i < disabled->count; ++i)
            disabledTeams.Add(disabled->items[i]);
    region = 0;
    country = kFirstCountry;
    competition = kNoCompetition;
    group = 0;
    LoadPicture(badgeHighlight, MAPAMUNDI "over.bmp");
    LoadFrames(flagMasks, "dbdat\\aniband\\alpha.gif", true);
    LoadPicture(arrowOff, "Graficos\\botones\\barras\\barr_42_off.bmp");
    LoadPicture(arrowOn, "Graficos\\botones\\barras\\barr_42_on.bmp");
    LoadMask(arrowMask, "Graficos\\botones\\barras\\barr_42_alpha.bmp");
    LoadPicture(crossOn, "graficos\\tiradores\\cruz_on.bmp");
    LoadPicture(crossOff, "graficos\\tiradores\\cruz_off.bmp");

    cross.Create(this, CRectangulo(563, 225, 591, 249), "", 0x200800, kCrossId, CColor(kNoColour), CColor(kNoColour));
    for (int32_t& code : cross.soundCodes)
        code = -1;
    cross.SetImage(crossOn, 2, 64, 50, 0);
    cross.SetImage(crossOff, 0, 64, 50, 0);
    // The cross leaves without a club: Escape's way out.
    AddAccelerator(kPxlKeyEscape, kCrossId);

    CMapChooserButton* choosers[3] = {&regionChooser, &countryChooser, &divisionChooser};
    CPxlButtonControl* captions[3] = {&regionCaption, &countryCaption, &divisionCaption};
    CPxlStaticControl* values[3] = {&regionValue, &countryValue, &divisionValue};
    // The three arrays run parallel to kChoosers, so index k must mean the same chooser in all
    // four. Within a turn the chooser has to be made before its caption.
    for (int k = 0; k < 3; ++k) {
        const ChooserPlace& place = kChoosers[k];
        choosers[k]->CreatePopup(this, place.button, "", place.firstItem);
        choosers[k]->AddStyle(kChooserStyle);
        choosers[k]->SetImage(arrowOff, arrowMask, 0, 0, 50, 0);
        choosers[k]->SetImage(arrowOn, arrowMask, 1, 0, 50, 0);
        // The caption hands its mouse to the chooser made just before it.
        captions[k]->Create(this, place.caption, place.text, kTeamSearchCaptionStyle, 0, kTeamSearchCaptionColour, CColor(kNoColour));
        captions[k]->SetFont("helneb9");
        values[k]->Create(this, place.value, "", kTeamSearchLabelStyle, 0, kTeamSearchValueColour, CColor(kNoColour));
        values[k]->SetFont("helneb9");
    }
    clubName.Create(this, CRectangulo(440, 311, 618, 329), "", 0x840, 0, kWhite, CColor(kNoColour));
    clubName.SetFont("helneb9");
    // Created with an empty rectangle; selecting a region gives it the size and place of that
    // region's picture, so this must come before the first SelectRegion.
    map.Create(this, CRectangulo(), "", 0x200800, kMapId, CColor(kNoColour), CColor(kNoColour));
    hoveredCountry.Create(this, CRectangulo(0, 88, 160, 102), "", kTeamSearchLabelStyle, 0, kWhite, CColor(kNoColour));
    hoveredCountry.SetFont("helneb9");

    // The region list is filled once and stays; the country and division lists are refilled with
    // each selection.
    for (uint32_t r = 0; r < kWorldRegionCount; ++r)
        regionChooser.AddItem(kRegionItemId, kWorldRegions[r].name, r, 0);
    // Both calls are needed: selecting a region fills the country list but selects no country, and
    // it is the country that fills the divisions and the strip.
    SelectRegion(0);
    SelectCountry(kFirstCountry);

    SetOpenMode(0);
    // When sliding, the cursor is set and the open style added only once the slide has ended.
    if (slide)
        SetTimer(kSlideInTimer, kSlidePeriod);
    else
        ChangeCursor("");
    return 1;
}

// Shows another region's map and lists its countries. The country, the division and the badges
// stay as they were until the user picks a country. An index past the table is ignored.
void CTeamSearchDialog::SelectRegion(uint32_t index)
{
    if (index >= kWorldRegionCount)
        return;
    region = index;
    const CWorldRegion& r = kWorldRegions[index];
    countryChooser.RemoveAllItems();
    map.LoadRegion(r.base);
    const int w = map.picture.Created() ? map.picture.Width() : 0;
    const int h = map.picture.Created() ? map.picture.Height() : 0;
    // The window is fitted to the new picture, because hit tests compare window points with
    // picture pixels one to one.
    map.Move(CRectangulo(0, r.top, w, r.top + h), 1);
    for (const uint8_t code : r.countries)
        countryChooser.AddItem(kCountryItemId, gCountryTable.GetName(code), code, 0);
    regionValue.SetText(r.name, true);
}

// Makes a country current, lists the groups of all its leagues as divisions and selects group 0 of
// the first league. A country without a league gets an empty, disabled division chooser, and its
// clubs come from the team table instead.
void CTeamSearchDialog::SelectCountry(uint32_t code)
{
    country = code;
    divisionChooser.RemoveAllItems();
    CLista<uint32_t> leagues;
    const CCompetitionTypeRecord pattern = {0xFFFF, 0xFFFF, static_cast<uint16_t>(code), 1, 0, 0};
    // Without a registry the list stays empty, so first remains null and the registry is not
    // touched further down.
    if (gRegistry)
        gRegistry->SelectByType(leagues, &pattern);
    char name[256];
    CCompetition* first = nullptr;
    if (leagues.count > 0) {
        uint32_t key = leagues.items[0];
        first = gRegistry->Find(key);
    }
    if (first) {
        competition = first->id;
        group = 0;
        // Cleared before each query, so a group that writes no name shows as empty and not as the
        // previous one.
        name[0] = '\0';
        first->GetGroupName(0, name, sizeof name);
        divisionValue.SetText(UpperAscii(name).c_str(), true);
        divisionChooser.EnableIfNecessary(true);
        for (int i = 0; i < leagues.count; ++i) {
            uint32_t key = leagues.items[i];
            const CCompetition* league = gRegistry->Find(key);
            if (!league)
                continue;
            // One item per group, with the league id in the high 16 bits and the group in the low
            // 16: league 3, group 2 is stored as 0x30002. OnDivisionChosen takes it apart again,
            // so both numbers must fit in 16 bits.
            for (int g = 0; g < league->GetGroupCount(); ++g) {
                name[0] = '\0';
                league->GetGroupName(static_cast<uint16_t>(g), name, sizeof name);
                divisionChooser.AddItem(kDivisionItemId, UpperAscii(name).c_str(),
                                        (league->id << 16) | static_cast<uint32_t>(g), 0);
            }
        }
    } else {
        competition = kNoCompetition;
        group = 0;
        divisionValue.SetText("", true);
        divisionChooser.EnableIfNecessary(false);
    }
    countryValue.SetText(gCountryTable.GetName(code), true);
    // Comes last, as it reads the country, competition and group set above.
    FillTeamStrip();
}

// A binary search, so the list given to Create must be in ascending order; in another order
// disabled clubs could be missed.
bool CTeamSearchDialog::IsDisabled(uint32_t teamId) const
{
    return std::binary_search(disabledTeams.items, disabledTeams.items + disabledTeams.count, teamId);
}

// Replaces the badges with those of the current group or, when no league is found, of the whole
// country. Every change of country or division ends here.
void CTeamSearchDialog::FillTeamStrip()
{
    CloseCtrlGroup(kBadgeGroup);
    CCompetition* league = nullptr;
    if (competition != kNoCompetition && gRegistry) {
        uint32_t key = competition;
        league = gRegistry->Find(key);
    }
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    const uint32_t n = league ? static_cast<uint32_t>(std::max(0, league->GetGroupTeamCount(static_cast<uint16_t>(group))))
                              : static_cast<uint32_t>(std::max(0, gTeamTable.CountCountryClubs(static_cast<uint8_t>(country))));
    // Also keeps perLine from being 0, which the placing below divides by.
    if (n == 0)
        return;
    // An odd club goes to the first line: 11 clubs make lines of 6 and 5.
    const uint32_t perLine = n <= kOneLineMost ? n : (n + 1) / 2;
    const int room = kStripWidth - kBadgeWidth * static_cast<int>(perLine);
    // When the badges alone are wider than the strip nothing is left to share out, and they stand
    // edge to edge.
    const uint32_t spare = room > 0 ? static_cast<uint32_t>(room) : 0;
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t teamId = league ? league->GetGroupTeam(static_cast<uint16_t>(group), i)
                                       : gTeamTable.GetCountryClub(static_cast<uint8_t>(country), i);
        const uint32_t line = i < perLine ? 0 : 1;
        const uint32_t slot = i - line * perLine;
        // Each badge gets an equal share of the spare width, with half a share before the first.
        // For 20 clubs perLine is 10 and spare is 132: slot 0 lies at 225 + 0 + 6 + 0 = 231 and
        // slot 1 at 225 + 26 + 6 + 13 = 270. Multiplying before dividing keeps the rounding from
        // adding up along the line.
        const int x = kStripLeft + kBadgeWidth * static_cast<int>(slot) + static_cast<int>(spare / (2 * perLine)) +
                      static_cast<int>(slot * spare / perLine);
        const int y = line == 0 ? kFirstLineY : kSecondLineY;
        std::unique_ptr<CTeamBadgeButton> badge(NewOrThrow<CTeamBadgeButton>());
        // The club's name is the badge's text, which OnBadgeMouseIn copies to the name label.
        badge->Create(this, CRectangulo(x, y, x + kBadgeWidth, y + kBadgeHeight),
                      UpperAscii(gTeamTable.GetTeamName(teamId)).c_str(), kBadgeStyle, kBadgeId, kBlack, kWhite);
        badge->SetImage(badgeHighlight, 0, 0, 50, 0);
        // The team id travels as the badge's value and becomes the dialog's result when it is
        // clicked.
        badge->SetValue(teamId);
        for (int32_t& code : badge->soundCodes)
            code = -1;
        badge->soundCodes[CIconButtonBase::kLeftDown] = kBadgePress;
        badge->soundCodes[CIconButtonBase::kMouseIn] = kBadgeIn;
        badge->soundCodes[CIconButtonBase::kMouseOut] = kBadgeOut;
        // A disabled club keeps its place in the strip.
        if (IsDisabled(teamId))
            badge->Enable(false, false);
        AddCtrlToGroup(badge.get(), kBadgeGroup);
        // Released only once the group holds the badge; an exception before that still frees it.
        badge.release();
    }
}

// The i-th badge of the strip, in the order the clubs were added. The group index is checked
// first, because the group may not exist yet; a bad index gives null.
CPxlWindow* CTeamSearchDialog::Badge(int i) const
{
    if (kBadgeGroup >= ctrlGroups.count || i < 0 || i >= ctrlGroups.items[kBadgeGroup].count)
        return nullptr;
    return ctrlGroups.items[kBadgeGroup].items[i].window;
}

// Shows the name and flag of the country under the pointer, or clears both for code 0. The map
// calls it at every hit test, so it must cost little while the country stays the same.
void CTeamSearchDialog::ShowHoveredCountry(uint32_t code)
{
    if (code == 0) {
        hoveredCountry.SetText("", true);
        if (flagWindow.Created())
            flagWindow.Close();
        return;
    }
    hoveredCountry.SetText(gCountryTable.GetName(code), true);
    // The flag window's value is the code of the flag on show, so the same country does not reload
    // its file.
    if (flagWindow.Created() && flagWindow.Value() == code)
        return;
    if (flagWindow.Created())
        flagWindow.Close();
    // The frames are destroyed only after the window that shows them has been closed.
    flagFrames.Destroy();
    char name[64];
    std::snprintf(name, sizeof name, "dbdat\\aniband\\ba%04u.gif", code);
    // A flag that is missing or will not load shows no flag.
    if (!CMvFile::ExisteFichero(name) || !LoadFrames(flagFrames, name, false))
        return;
    flagWindow.Create(this, CRectangulo(20, 37, 100, 97), "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    flagWindow.RemoveStyle(0x800000);
    // The shared masks serve only flags of their own size.
    const bool masksFit = flagMasks.count >= flagFrames.count &&
                          flagMasks.items[0]->Width() == flagFrames.items[0]->Width() &&
                          flagMasks.items[0]->Height() == flagFrames.items[0]->Height();
    // The size test can read items[0] of both lists: the flag has at least one frame, and the mask
    // list was first found to be no shorter.
    if (masksFit)
        flagWindow.SetImage(flagFrames, flagMasks, 0, 0, 50, -1);
    else
        flagWindow.SetImage(flagFrames, 0, 0, 50, -1);
    // Set last, to mark which flag is showing for the next call.
    flagWindow.SetValue(code);
}

void CTeamSearchDialog::PaintWindow(CPxlDrawContext& ctx)
{
    if (!background.Created())
        return;
    const CRectangulo at(0, 0, background.Width(), background.Height());
    if (backgroundMask.Created())
        ctx.DrawMix(at, backgroundMask, CPunto(0, 0), background, CPunto(0, 0));
    else
        ctx.DrawBitmap(at, background, CPunto(0, 0), 256);
}

// Moves the dialog in and out. Both branches step from the current left edge, so the steps add up
// from one tick to the next. Other timers go to the base class.
void CTeamSearchDialog::PxlEvTimer(uint32_t id, long count)
{
    const int width = background.Created() ? background.Width() : 0;
    if (id == kSlideInTimer) {
        // With a width of 600 and a count of 1 the step is 26 pixels, so the left edge goes from
        // -600 to -574.
        int x = rect.left + static_cast<int>(static_cast<float>(width * count) * kSlideInStep);
        if (x < 0) {
            Move(CRectangulo(x, rect.top, x + width, rect.bottom), 1);
            return;
        }
        // The last step would pass 0, so the dialog is put exactly at the left edge.
        Move(CRectangulo(0, rect.top, width, rect.bottom), 1);
        KillTimer(kSlideInTimer);
        ChangeCursor("");
        AddStyle(kOpenStyle);
        return;
    }
    if (id == kSlideOutTimer) {
        const int x = rect.left - static_cast<int>(width * count) / kSlideOutSteps;
        if (x <= -width) {
            KillTimer(kSlideOutTimer);
            // The result was stored by Finish before the slide began and is read back here.
            EndModal(static_cast<uint32_t>(Value()));
        }
        Move(CRectangulo(x, rect.top, x + width, rect.bottom), 1);
        return;
    }
    CPxlDialog::PxlEvTimer(id, count);
}

// The one way out for both a chosen club and the cross; 0 stands for no club.
void CTeamSearchDialog::Finish(uintptr_t result)
{
    PlayMenuEffect(kCloseSound);
    // Stored before the slide, as the modal run ends only in a later timer call that no longer has
    // the argument.
    SetValue(result);
    if (OpenModesEnabled()) {
        // The user may choose before the slide-in is over; left running, that timer would pull the
        // dialog back against the slide-out.
        KillTimer(kSlideInTimer);
        SetTimer(kSlideOutTimer, kSlidePeriod);
        RemoveStyle(kOpenStyle);
        return;
    }
    EndModal(static_cast<uint32_t>(result));
}

int CTeamSearchDialog::OnRegionChosen(CPxlWindow& item)
{
    const uint32_t index = static_cast<CPopupItem&>(item).data;
    // Picking the current region again does nothing, which saves reloading its pictures.
    if (index < kWorldRegionCount && index != region)
        SelectRegion(index);
    return 1;
}

int CTeamSearchDialog::OnCountryChosen(CPxlWindow& item)
{
    const uint32_t code = static_cast<CPopupItem&>(item).data;
    // Selecting the current country again would reset the division to the first one, so it is
    // skipped. The item itself stays valid during the call, since SelectCountry empties only the
    // division list.
    if (code < gCountryTable.GetCount() && code != country)
        SelectCountry(code);
    return 1;
}

int CTeamSearchDialog::OnDivisionChosen(CPxlWindow& item)
{
    const CPopupItem& chosen = static_cast<CPopupItem&>(item);
    // Undoes the packing made in SelectCountry: 0x30002 gives league 3 and group 2.
    const uint32_t league = chosen.data >> 16;
    const uint32_t g = chosen.data & 0xFFFF;
    if (league == competition && g == group)
        return 1;
    competition = league;
    group = g;
    divisionValue.SetText(chosen.itemText, true);
    // The division list is left alone, as it depends only on the country.
    FillTeamStrip();
    return 1;
}

int CTeamSearchDialog::OnTeamChosen(CPxlWindow& badge)
{
    Finish(badge.Value());
    return 1;
}

int CTeamSearchDialog::OnClose(CPxlWindow&)
{
    Finish(0);
    return 1;
}

int CTeamSearchDialog::OnBadgeMouseIn(CPxlWindow& badge)
{
    clubName.SetText(badge.GetText(), true);
    return 1;
}

int CTeamSearchDialog::OnBadgeMouseOut(CPxlWindow&)
{
    clubName.SetText("", true);
    return 1;
}

int CTeamSearchDialog::OnMapClick(CPxlWindow&)
{
    // The point comes from the map's last hit test, as the handler is given only the window.
    const CPunto at = map.lastPoint;
    if (!map.MaskOpaqueAt(at))
        return 1;
    const uint32_t code = map.CodeAt(at);
    // Code 0 is no country, and a code past the table has no entry. The current country is
    // skipped, so a click on it keeps the chosen division.
    if (code >= 1 && code < gCountryTable.GetCount() && code != country)
        SelectCountry(code);
    return 1;
}

// Runs the whole search and returns the chosen team id. It returns 0 when the user closes the
// dialog without a club or when it could not be created.
uint32_t RunTeamSearch(CPxlWindow* parent, const CLista<uint32_t>* disabled)
{
    std::unique_ptr<CTeamSearchDialog> dialog(NewOrThrow<CTeamSearchDialog>());
    uint32_t chosen = 0;
    if (dialog->Create(parent, disabled)) {
        // Played only once the dialog exists, so a failed creation stays silent.
        PlayMenuEffect(kOpenSound);
        chosen = dialog->RunModal(0);
    }
    return chosen;
}

#undef MAPAMUNDI
