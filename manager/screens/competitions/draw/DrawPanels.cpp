/*
 * Fills the draw screen's widgets with flags, badges, names and grounds looked up by team id. The
 * fill methods for ties and teams follow one pattern: close the old children, look the teams up,
 * create again just the children that have something to show, then ask for a repaint. Team id 0,
 * or an id that is not found, leaves that side blank. The pair and group rows also remember the
 * ids they were given, and the pair row takes its layout from PlacesFor, which the large row
 * overrides.
 */
#include "manager/screens/competitions/draw/DrawPanels.h"

#include "manager/database/Country.h"
#include "manager/database/Stadium.h"
#include "manager/database/Team.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

namespace {

constexpr uint32_t kDrawPanelsNoFill = 0x800;
constexpr const char* kFont = "helcb11";

// A picture child at (x, y) in the picture's own size; a team without the
// picture leaves the child closed.
void PlacePicture(CPxlWindow* parent, CPxlStaticControl& child, CPxlSurface* picture, int x, int y)
{
    // Closed even when a new picture follows, so the child never keeps a picture or size from the
    // previous team.
    child.Close();
    if (!picture || !picture->Created())
        return;
    child.Create(parent, CRectangulo(x, y, x + picture->Width(), y + picture->Height()), "", kDrawPanelsNoFill, 0,
                 CColor(kNoColour), CColor(kNoColour));
    child.SetImage(*picture, 0, 0, 50, 0);
}

void PlaceText(CPxlWindow* parent, CPxlStaticControl& child, int x, int y, int w, int h, const char* text,
               uint32_t style, CColor colour)
{
    // Takes a width and height and turns them into corners: x 91 and width 145 give a right edge
    // of 236. The child is not closed here, so callers run CloseAll first.
    child.Create(parent, CRectangulo(x, y, x + w, y + h), text, style, 0, colour, CColor(kNoColour));
}

void CloseAll(CPxlStaticControl* children, int n)
{
    // The count must match the widget's own array, which is why each class passes its kChildren.
    for (int i = 0; i < n; ++i)
        children[i].Close();
}

// Id 0 means no team and is not looked up. Callers must still test the result for other ids.
CTeam* TeamOf(uint16_t id) { return id ? gTeamTable.FindById(id) : nullptr; }

// Gives an empty string instead of null, so the result can go straight into a control.
const char* NameOf(const CTeam* team) { return team && team->name ? team->name : ""; }

CColor NameColour(const CTeam* team, CColor otherwise)
{
    return team && team->IsHumanManaged() ? kDrawHumanColour : otherwise;
}

CPxlSurface* BigFlag(CTeam* team) { return team ? gCountryTable.GetFlag(team->country) : nullptr; }
CPxlSurface* MiniFlag(CTeam* team) { return team ? gCountryTable.GetMiniFlag(team->country) : nullptr; }
CPxlSurface* MiniBadge(CTeam* team) { return team ? team->GetMiniBadge() : nullptr; }
CPxlSurface* NanoBadge(CTeam* team) { return team ? team->GetNanoBadge() : nullptr; }
CPxlSurface* TinyBadge(CTeam* team) { return team ? team->GetTinyBadge() : nullptr; }

// A missing badge counts as 0 pixels wide, which lets the row layout close the gap.
int DrawPanelsWidthOf(CPxlSurface* picture) { return picture && picture->Created() ? picture->Width() : 0; }

int CreatePlain(CPxlControl& panel, CPxlWindow* parent, const CRectangulo& rect)
{
    // The qualified call reaches the base class's full Create directly, past the two-argument
    // versions that the panels declare under the same name.
    return panel.CPxlControl::Create(parent, rect, "", kDrawPanelsNoFill, 0, CColor(kNoColour), CColor(kNoColour));
}

} // namespace

const char* DrawGroupCaption(int group)
{
    static const char* const kCaptions[] = {"GROUP A", "GROUP B", "GROUP C", "GROUP D",
                                            "GROUP E", "GROUP F", "GROUP G", "GROUP H"};
    // The captions are static, so the returned pointer stays valid and must not be freed.
    return group >= 0 && group < 8 ? kCaptions[group] : kCaptions[0];
}

// ---- the current-tie and current-team panels ----------------------------------------------

int CCupDrawPairsPanel::Create(CPxlWindow* parent, const CRectangulo& rect) { return CreatePlain(*this, parent, rect); }

void CCupDrawPairsPanel::ShowPair(uint16_t home, uint16_t away, const char*, const char*, bool singleLeg)
{
    // Needed because the steps below create only what applies. Without it, a single-leg tie shown
    // after a two-legged one would keep the old second-leg caption and ground.
    CloseAll(children, kChildren);
    SetFont(kFont);
    CTeam* h = TeamOf(home);
    CTeam* a = TeamOf(away);
    // The away side repeats the home side lower down and to the right: flags and badges 38 pixels
    // lower, names 40.
    PlacePicture(this, children[kHomeFlag], BigFlag(h), 5, 11);
    PlacePicture(this, children[kAwayFlag], BigFlag(a), 298, 49);
    PlacePicture(this, children[kHomeBadge], MiniBadge(h), 36, 4);
    PlacePicture(this, children[kAwayBadge], MiniBadge(a), 241, 42);
    if (h)
        PlaceText(this, children[kHomeName], 91, 35, 145, 17, NameOf(h), kDrawPanelsNoFill | kAlignLeft,
                  NameColour(h, kDrawWhiteColour));
    if (a)
        PlaceText(this, children[kAwayName], 91, 75, 145, 17, NameOf(a), kDrawPanelsNoFill | kAlignRight,
                  NameColour(a, kDrawWhiteColour));
    // A single match gets no leg captions, but the home ground is still shown further down.
    if (!singleLeg) {
        PlaceText(this, children[kFirstLeg], 39, 114, 65, 15, "1ST LEG", kDrawPanelsNoFill | kAlignRight, kDrawWhiteColour);
        PlaceText(this, children[kSecondLeg], 39, 141, 65, 15, "2ND LEG", kDrawPanelsNoFill | kAlignRight, kDrawWhiteColour);
    }
    // The grounds are the stadiums that carry the teams' ids.
    if (h)
        PlaceText(this, children[kFirstGround], 99, 114, 180, 15, gStadiumTable.GetName(home), kDrawPanelsNoFill,
                  kDrawWhiteColour);
    // The away club's ground matters only when there is a second leg to play there.
    if (a && !singleLeg)
        PlaceText(this, children[kSecondGround], 99, 141, 180, 15, gStadiumTable.GetName(away), kDrawPanelsNoFill,
                  kDrawWhiteColour);
    Invalidate(false);
}

int CCupDrawLabels::Create(CPxlWindow* parent, const CRectangulo& rect) { return CreatePlain(*this, parent, rect); }

void CCupDrawLabels::ShowTeam(uint16_t team)
{
    CloseAll(children, kChildren);
    SetFont(kFont);
    CTeam* t = TeamOf(team);
    // Uses the same positions as the home side of the pairs panel.
    PlacePicture(this, children[kFlag], BigFlag(t), 5, 11);
    PlacePicture(this, children[kBadge], MiniBadge(t), 36, 4);
    if (t)
        PlaceText(this, children[kName], 91, 35, 145, 17, NameOf(t), kDrawPanelsNoFill | kAlignLeft,
                  NameColour(t, kDrawWhiteColour));
    Invalidate(false);
}

// ---- the rows of the list of ties -----------------------------------------------------------

int CDrawPairRow::Create(CPxlWindow* parent, const CRectangulo& rect, uint32_t id)
{
    // Back to "no tie", so a row that is created again does not report the teams of an earlier
    // draw.
    homeTeam = awayTeam = 0;
    return CPxlButtonControl::Create(parent, rect, "", kDrawPanelsNoFill, id, CColor(kNoColour), CColor(kNoColour));
}

void CDrawPairRow::SetPair(uint16_t home, uint16_t away)
{
    CloseAll(children, kChildren);
    SetFont(kFont);
    // The ids are kept as given, even if a team is not found and its side stays blank.
    homeTeam = home;
    awayTeam = away;
    CTeam* h = TeamOf(home);
    CTeam* a = TeamOf(away);
    // Both badges are fetched before anything is placed, because their widths decide where the
    // names go.
    CPxlSurface* homeBadge = NanoBadge(h);
    CPxlSurface* awayBadge = NanoBadge(a);
    const Places p = PlacesFor(DrawPanelsWidthOf(homeBadge), DrawPanelsWidthOf(awayBadge));
    PlacePicture(this, children[kHomeBadge], homeBadge, p.homeBadge.x, p.homeBadge.y);
    PlacePicture(this, children[kAwayBadge], awayBadge, p.awayBadge.x, p.awayBadge.y);
    if (h)
        PlaceText(this, children[kHomeName], p.homeName.x, p.homeName.y, p.nameWidth, 17, NameOf(h),
                  kDrawPanelsNoFill | kAlignLeft, NameColour(h, kDrawWhiteColour));
    if (a)
        PlaceText(this, children[kAwayName], p.awayName.x, p.awayName.y, p.nameWidth, 17, NameOf(a),
                  kDrawPanelsNoFill | kAlignRight, NameColour(a, kDrawSecondColour));
    Invalidate(false);
}

CDrawPairRow::Places CDrawPairRow::PlacesFor(int homeBadgeWidth, int awayBadgeWidth) const
{
    // The away side keeps to the row's right edge whatever its badge's width.
    const int w = Width();
    // In a row 300 wide with badges 20 wide, the home name runs from 23 to 140, the away name from
    // 160 to 277 and the away badge from 280. The 120 is the name width of 117 plus a gap of 3.
    // With no home badge, the home name starts at 3.
    return {{0, 2}, {w - awayBadgeWidth, 2}, {homeBadgeWidth + 3, 11}, {w - awayBadgeWidth - 120, 11}, 117};
}

CDrawPairRow::Places CDrawLargePairRow::PlacesFor(int, int) const
{
    // Fixed places for a two-line row, so the badge widths are ignored; the away team sits about
    // 40 pixels below the home team.
    return {{0, 10}, {263, 50}, {30, 21}, {55, 62}, 209};
}

// ---- the group boxes and their rows ---------------------------------------------------------

int CDrawGroupBox::Create(CPxlWindow* parent, CPunto topLeft)
{
    return CPxlWindow::Create(parent, CRectangulo(topLeft.x, topLeft.y, topLeft.x + kWidth, topLeft.y + kHeight), "",
                              kDrawPanelsNoFill, 0, CColor(kNoColour), CColor(kNoColour));
}

void CDrawGroupBox::SetCaption(int group, bool rightHand)
{
    // The two offsets mirror each other in a box 140 wide: a left-hand caption spans 31 to 132 and
    // leaves 8 on the right, a right-hand one spans 8 to 109 and leaves 31.
    const int x = rightHand ? 8 : 31;
    caption.Create(this, CRectangulo(x, 0, x + 101, 17), "", kDrawPanelsNoFill, 0, kDrawWhiteColour, CColor(kNoColour));
    caption.SetText(DrawGroupCaption(group), false);
    caption.SetFont("helneb10");
    Invalidate(false);
}

int CDrawGroupRow::Create(CPxlWindow* parent, const CRectangulo& rect, uint32_t id)
{
    // The row counts as empty until SetTeam gives it an id.
    team = 0;
    return CPxlButtonControl::Create(parent, rect, "", kDrawPanelsNoFill, id, CColor(kNoColour), CColor(kNoColour));
}

void CDrawGroupRowLeft::SetTeam(uint16_t id)
{
    CloseAll(children, kChildren);
    SetFont(kFont);
    team = id;
    CTeam* t = TeamOf(id);
    // The badge comes first and the name starts at 23, to its right. Group rows use one fixed name
    // colour for each side, so a human-managed club is not picked out here.
    PlacePicture(this, children[kBadge], TinyBadge(t), 0, 0);
    if (t)
        PlaceText(this, children[kName], 23, 4, 123, 17, NameOf(t), kDrawPanelsNoFill, kDrawWhiteColour);
    PlacePicture(this, children[kFlag], MiniFlag(t), 71, 21);
    Invalidate(false);
}

void CDrawGroupRowRight::SetTeam(uint16_t id)
{
    CloseAll(children, kChildren);
    SetFont(kFont);
    team = id;
    CTeam* t = TeamOf(id);
    if (t)
        PlaceText(this, children[kName], 0, 4, 123, 17, NameOf(t), kDrawPanelsNoFill, kDrawSecondColour);
    // The mirror of the left-hand row: the name fills 0 to 123 and the badge begins where it ends.
    PlacePicture(this, children[kBadge], TinyBadge(t), 123, 4);
    PlacePicture(this, children[kFlag], MiniFlag(t), 56, 21);
    Invalidate(false);
}
