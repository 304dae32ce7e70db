/*
 * Builds and paints four boxes for cup screens: a tie with badges, names and goals, a finalist, a
 * match with its ground, and a winner. The tie, finalist and winner boxes are made of child labels
 * and badge windows, filled once the box's own window exists. The match box has no children: its
 * SetMatch stores what to show, and every paint rebuilds the texts from that. Clubs are looked up
 * by id in the team table, with 0 standing for no club.
 */
#include "manager/screens/competitions/widgets/CupBoxes.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Country.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/widgets/BadgeShadow.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "manager/screens/competitions/widgets/TieSides.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

const CColor kCupBoxesHumanClub(255, 180, 0);
constexpr uint16_t kTinyBadgeMode = 0x20, kNanoBadgeMode = 0x10;
// The tie box's name places, home and away.
constexpr CRectangulo kTieLabelNames[2] = {CRectangulo(36, 67, 179, 87), CRectangulo(36, 88, 179, 108)};

} // namespace

// ---- the tie box ------------------------------------------------------------------------

bool CCupTieLabels::Create(CPxlWindow* parent, CPunto pos)
{
    // The child windows take this box as their parent, so nothing further is created when the box
    // itself is refused.
    if (!CPxlWindow::Create(parent, SizedRect(pos.x, pos.y, 207, 121), "", kWsTransparent, 0, kUnset, kUnset))
        return false;
    SetFont("helneb9");
    caption.Create(this, SizedRect(23, 0, 137, 15), "", 0x820, 0, kUnset, kUnset);
    venue.Create(this, SizedRect(48, 32, 143, 10), "", 0x840, 0, kUnset, kUnset);
    venue.SetColorFG(kBlack);
    homeName.Create(this, kTieLabelNames[0], "", 0x820, 0, kUnset, kUnset);
    awayName.Create(this, kTieLabelNames[1], "", 0x820, 0, kUnset, kUnset);
    homeGoals.Create(this, SizedRect(160, 66, 25, 20), "", 0x800, 0, kUnset, kUnset);
    awayGoals.Create(this, SizedRect(160, 86, 25, 20), "", 0x800, 0, kUnset, kUnset);
    homeGoals.SetFont("helneb9");
    awayGoals.SetFont("helneb9");
    return true;
}

void CCupTieLabels::SetSide(uint16_t teamId, uint8_t goals, bool showGoals, CPxlWindow& badgeWindow, int badgeY,
                            CPxlStaticControl& name, CPxlStaticControl& goalsLabel)
{
    CTeam* team = teamId ? gTeamTable.FindById(teamId) : nullptr;
    // An empty or unknown side leaves its badge, name and goals as they are; SetMatch clears them
    // just for a null match.
    if (!team)
        return;
    if (CPxlSurface* picture = team->GetTinyBadge()) {
        const int w = picture->Width(), h = picture->Height();
        // The badge is centred on x 23 and the given y: a picture 20 by 18 at y 74 starts at 13,
        // 65. The window takes the picture's own size, so it is created here and not in Create.
        badgeWindow.Create(this, SizedRect(23 - w / 2, badgeY - h / 2, w, h), "", kWsTransparent, 0, kUnset, kUnset);
        badgeWindow.SetImage(*picture, 0, kTinyBadgeMode, 50, 0);
    }
    name.SetText(team->name ? team->name : "", false);
    // This colour is also the sign by which PaintWindow finds the names that need a plate.
    // SetColors writes over it, so the amber lasts only when SetColors runs before SetMatch.
    if (team->IsHumanManaged())
        name.SetColorFG(kCupBoxesHumanClub);
    if (showGoals) {
        // A goal count is one byte, at most 255, so three digits and the terminator fit.
        char text[8];
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(goals));
        goalsLabel.SetText(text, false);
    }
}

void CCupTieLabels::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlWindow::PaintWindow(ctx);
    // The player's club's amber name stands on the dark plate: the box's
    // grey-blue is as bright as the amber. A screen that recolours the names
    // writes them all alike, on the box.
    ctx.SetColorFG(kHumanNamePlate);
    const CPxlStaticControl* names[2] = {&homeName, &awayName};
    for (int side = 0; side < 2; ++side)
        if (const char* text = names[side]->GetText(); text && *text && names[side]->ColorFG() == kCupBoxesHumanClub) {
            const CRectangulo& at = kTieLabelNames[side];
            // Two pixels in from the name's place on each edge: the home plate covers 38, 69 to
            // 177, 85. The plate belongs to the box's own painting, and the name is drawn by its
            // label.
            ctx.FillRect(CRectangulo(at.left + 2, at.top + 2, at.right - 2, at.bottom - 2));
        }
}

void CCupTieLabels::SetMatch(const CMatchRecord* match, const char* captionText, const char* venueText, bool showGoals)
{
    // Without a match the badges and the four side labels are emptied, but the caption and venue
    // below are still written.
    if (!match) {
        homeBadge.Close();
        awayBadge.Close();
        for (CPxlStaticControl* label : {&homeName, &awayName, &homeGoals, &awayGoals})
            label->SetText("", false);
    } else {
        SetSide(match->homeTeam, match->homeGoals, showGoals, homeBadge, 74, homeName, homeGoals);
        SetSide(match->awayTeam, match->awayGoals, showGoals, awayBadge, 97, awayName, awayGoals);
    }
    caption.SetText(captionText, false);
    venue.SetText(venueText, false);
}

// The colours come in pairs, background first: c1 and c2 for the caption, c3 and c4 for the goals,
// c5 and c6 for the names. The seventh is not used, and the venue stays black whatever is passed.
void CCupTieLabels::SetColors(CColor c1, CColor c2, CColor c3, CColor c4, CColor c5, CColor c6, CColor)
{
    caption.SetColorFG(c2);
    caption.SetColorBG(c1);
    for (CPxlStaticControl* goals : {&homeGoals, &awayGoals}) {
        goals->SetColorFG(c4);
        goals->SetColorBG(c3);
    }
    for (CPxlStaticControl* name : {&homeName, &awayName}) {
        name->SetColorFG(c6);
        name->SetColorBG(c5);
    }
    venue.SetColorFG(kBlack);
    Invalidate(false);
}

// ---- the finalist box -------------------------------------------------------------------

bool CFinalistBox::Create(CPxlWindow* parent, CPunto pos, CColor textColour)
{
    // The text colour given to Create goes to the extra text label alone; the club's name is set
    // to black.
    if (!CPxlWindow::Create(parent, SizedRect(pos.x, pos.y, 251, 66), "", kWsTransparent, 0, kUnset, kUnset))
        return false;
    SetFont("helneb11");
    caption.Create(this, SizedRect(51, 7, 187, 20), "", 0x800, 0, kUnset, kUnset);
    teamName.Create(this, SizedRect(51, 36, 161, 15), "", 0x800, 0, kUnset, kUnset);
    teamName.SetColorFG(kBlack);
    textLabel.Create(this, SizedRect(39, 30, 161, 15), "", 0x820, 0, textColour, kUnset);
    return true;
}

void CFinalistBox::SetTeam(const char* captionText, uint16_t club, const char* text)
{
    caption.SetText(captionText, false);
    // With no club, or an unknown one, the name and badge shown before remain, while the caption
    // and the text change.
    if (CTeam* team = club ? gTeamTable.FindById(club) : nullptr) {
        teamName.SetText(team->name ? team->name : "", false);
        // Closed before the new picture is looked up, so a club without a badge does not keep the
        // previous club's, and the window can be created again at the new size.
        badge.Close();
        if (CPxlSurface* picture = team->GetNanoBadge()) {
            badge.Create(this, SizedRect(10, 6, picture->Width(), picture->Height()), "", kWsTransparent, 0, kUnset,
                         kUnset);
            badge.SetImage(*picture, 0, kNanoBadgeMode, 50, 0);
            badge.SetStepShadow(0x20);
            badge.SetMaxShadow(0x80);
        }
    }
    textLabel.SetText(text, false);
}

// ---- the match box ----------------------------------------------------------------------

bool CVenueLabel::Create(CPxlWindow* parent, CPunto pos)
{
    return CPxlWindow::Create(parent, SizedRect(pos.x, pos.y, 193, 156), "", kWsTransparent, 0, kUnset, kUnset) != 0;
}

namespace {

CTeam* SideTeam(uint16_t id) { return id ? gTeamTable.FindById(id) : nullptr; }

} // namespace

// Keeps the pointers to the record and the ground name, not copies, so both must outlive their use
// in this box. Painting reads teams and goals from the record each time; the badges and their
// shadows are fixed here, so a change of teams needs another call.
void CVenueLabel::SetMatch(const CMatchRecord* record, const char* groundName, bool isPlayed)
{
    match = record;
    ground = groundName;
    played = isPlayed;
    CTeam* home = record ? SideTeam(record->homeTeam) : nullptr;
    CTeam* away = record ? SideTeam(record->awayTeam) : nullptr;
    homeBadge = home ? home->GetNanoBadge() : nullptr;
    awayBadge = away ? away->GetNanoBadge() : nullptr;
    MakeBadgeShadow(homeBadge, homeShadow, false);
    MakeBadgeShadow(awayBadge, awayShadow, false);
    Invalidate(false);
}

void CVenueLabel::SetColors(const CColor (&c)[10])
{
    std::copy(std::begin(c), std::end(c), colours);
    Invalidate(false);
}

// Lists each text with its box, style and colour, computed afresh on every call; PaintWindow draws
// exactly this list. A null ground leaves out its heading and name, and a null match leaves out
// both sides.
std::vector<CPaintedText> CVenueLabel::Texts() const
{
    std::vector<CPaintedText> out;
    // Both alignment bits are cleared first, so the window's own alignment cannot mix in: 0x840
    // gives 0x800 for centred and 0x820 for left.
    const uint32_t centred = Style() & ~0x60u, left = centred | 0x20u;
    if (ground) {
        out.emplace_back().Set("GROUND", CRectangulo(45, 48, 135, 66), centred, colours[0]);
        out.emplace_back().Set(ground, CRectangulo(0, 64, 193, 80), centred, colours[1]);
    }
    if (!match)
        return out;
    struct Side {
        uint16_t id;
        uint8_t goals;
        int nameTop, goalsTop;
        int nameColour, goalsColour;
    };
    // Each row holds the tops of name and goals and their indices into the ten colours. The away
    // goals sit one pixel lower than the away name, 111 against 110.
    const Side sides[2] = {{match->homeTeam, match->homeGoals, 87, 87, 3, 7},
                           {match->awayTeam, match->awayGoals, 110, 111, 5, 9}};
    for (const Side& side : sides) {
        const CTeam* team = SideTeam(side.id);
        // A side without a club is skipped alone; the other one is still listed.
        if (!team)
            continue;
        out.emplace_back().Set(team->name, CRectangulo(32, side.nameTop, 156, side.nameTop + 20), left,
                               colours[side.nameColour]);
        // Before the match is played the names stand without goals, so a fixture is not read as
        // 0-0.
        if (played) {
            char text[8];
            std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(side.goals));
            out.emplace_back().Set(text, CRectangulo(162, side.goalsTop, 185, side.goalsTop + 20), left,
                                   colours[side.goalsColour]);
        }
    }
    return out;
}

void CVenueLabel::PaintWindow(CPxlDrawContext& ctx)
{
    // Painted from back to front: window, country flags, badges, texts. The away badge starts at x
    // 145, inside the flag's span of 123 to 153, so it has to come after the flag.
    CPxlWindow::PaintWindow(ctx);
    if (match) {
        const CTeam* teams[2] = {SideTeam(match->homeTeam), SideTeam(match->awayTeam)};
        const int flagLeft[2] = {36, 123};
        for (int side = 0; side < 2; ++side)
            if (teams[side])
                if (CPxlSurface* flag = gCountryTable.GetFlag(teams[side]->country))
                    ctx.DrawBitmap(CRectangulo(flagLeft[side], 12, flagLeft[side] + 30, 32), *flag, CPunto(0, 0));
        const CPunto origin(0, 0);
        // DrawMix draws the badge together with its shadow, so a badge whose shadow was not
        // created is left out altogether.
        if (homeBadge && homeShadow.Created())
            ctx.DrawMix(CRectangulo(17, 5, 17 + homeBadge->Width(), 5 + homeBadge->Height()), homeShadow, origin,
                        *homeBadge, origin);
        if (awayBadge && awayShadow.Created())
            ctx.DrawMix(CRectangulo(145, 5, 145 + awayBadge->Width(), 5 + awayBadge->Height()), awayShadow, origin,
                        *awayBadge, origin);
    }
    ctx.SetFont("helneb9");
    for (const CPaintedText& t : Texts()) {
        // Style and colour are set anew for each text, because the list mixes centred and
        // left-aligned entries.
        ctx.SetStyle(t.style);
        ctx.SetColorFG(t.colour);
        ctx.Text(t.text, t.box, 256, 2);
    }
}

// ---- the winner box ---------------------------------------------------------------------

bool CWinnerBox::Create(CPxlWindow* parent, CPunto pos, uint16_t winner, CColor nameBackground, bool onPenalties)
{
    const char* captionText = onPenalties ? "WINNER (on penalties)" : "WINNER";
    parentWindow = parent;
    // The parent is remembered even when the window is refused and the method returns false.
    if (!CPxlWindow::Create(parent, SizedRect(pos.x, pos.y, 313, 150), "", kWsTransparent, 0, kUnset, kUnset))
        return false;
    caption.Create(this, CRectangulo(89, 68, 231, 93), captionText, 0x800, 0, kBlack, kUnset);
    caption.SetFont("Helneb11");
    caption.SetMargin(0);
    caption.AddStyle(8);
    teamName.Create(this, CRectangulo(68, 95, 272, 123), "", 0x820, 0, CColor(255, 255, 255), nameBackground);
    CTeam* team = SideTeam(winner);
    // With no winner or an unknown one the box is still created, with an empty name and no badge,
    // and the result is true. The same holds for the badge alone when the club has no picture.
    if (team)
        teamName.SetText(team->name ? team->name : "", false);
    teamName.SetFont("Helneb11");
    teamName.SetMargin(29);
    teamName.AddStyle(8);
    if (team)
        if (CPxlSurface* picture = team->GetMiniBadge()) {
            // The badge window takes the size of its picture and is anchored by its top left
            // corner at 253, 13, not centred as in the tie box.
            badge.Create(this, SizedRect(253, 13, picture->Width(), picture->Height()), "", kWsTransparent, 0, kUnset,
                         kUnset);
            badge.SetImage(*picture, 0, kNanoBadgeMode, 50, 0);
        }
    return true;
}
