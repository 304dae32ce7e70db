// The day cells of the fixtures screen and the MATCH DATE dialog a match
// day opens.
#include <cstdio>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/season/FixturesScreen.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "platform/Text.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint32_t kHoverRepaint = 0x200000;
constexpr uint8_t kDialogOpening = 11;

// The second frame lies one pixel inside the first, which together suits the two-pixel border a
// day cell adds around its rectangle.
void FrameOf(CPxlDrawContext& ctx, const CRectangulo& outer, CColor colour)
{
    ctx.Frame(outer, colour);
    ctx.Frame(CRectangulo(outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1), colour);
}

} // namespace

// ---- the shared parts of the banner, the cards and the dialog ----------------------------

std::string TeamNameOr(uint16_t id, const char* none)
{
    // The caller's text stands only for id 0, a side with no team yet; an id missing from the
    // table, or a team without a name, gives an empty string instead.
    if (id == 0)
        return none;
    CTeam* team = gTeamTable.FindById(id);
    return team && team->name ? team->name : "";
}

void SetUpperText(CPxlWindow& label)
{
    std::string text = label.GetText();
    // The cast to unsigned char keeps accented letters above 127 from reaching CharUpper as
    // negative values.
    for (char& c : text)
        c = static_cast<char>(plat::CharUpper(static_cast<unsigned char>(c)));
    label.SetText(text.c_str(), false);
}

bool CreateBadge(CPxlWindow& badge, CPxlWindow* parent, CPxlSurface* picture, CPunto centre, uint16_t flags,
                 uint8_t shadowStep)
{
    // Half the picture's size is taken off the centre: a 40 x 48 picture centred on (49, 61) has
    // its corner at (29, 37). Without a picture the window is 0 x 0 but is still created, and the
    // call succeeds.
    const int w = picture ? picture->Width() : 0, h = picture ? picture->Height() : 0;
    if (!badge.Create(parent, SizedRect(centre.x - w / 2, centre.y - h / 2, w, h), "", 0x800, 0, kUnset, kUnset))
        return false;
    if (picture)
        badge.SetImage(*picture, 0, flags, 50, 0);
    badge.SetStepShadow(shadowStep);
    badge.SetMaxShadow(0x80);
    return true;
}

bool CreateFlag(CPxlWindow& frame, CPxlWindow& flag, CPxlWindow* strip, int x, uint8_t country, uint32_t flagStyle)
{
    // The flag is a sibling of its frame, not a child: both sit on the strip, the flag one pixel
    // further in on each side, and the frame is created first.
    if (!frame.Create(strip, SizedRect(x, 0, 32, 22), "", 0, 0, kUnset, kUnset) ||
        !flag.Create(strip, SizedRect(x + 1, 1, 30, 20), "", flagStyle, 0, kUnset, kUnset))
        return false;
    // A country without a picture leaves the flag window empty and does not count as a failure.
    if (CPxlSurface* picture = gCountryTable.GetFlag(country))
        flag.SetImage(*picture, 0, 0, 50, 0);
    return true;
}

// ---- the day cell ------------------------------------------------------------------------

bool CCalendarDayButton::Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style,
                                uint32_t id, CColor fill, CColor hoverFrame, CColor textColour, CColor frame)
{
    // The window is two pixels larger on each side than the cell asked for, which makes room for
    // the frame. A 20 x 16 cell gets a 24 x 20 window, and PaintWindow fills it from (2, 2) to
    // (22, 18), exactly the cell.
    const CRectangulo grown(rect.left - 2, rect.top - 2, rect.right + 2, rect.bottom + 2);
    // The added 0x200800 contains the kHoverRepaint bit, 0x200000, which PaintWindow requires
    // before it draws the hover frame.
    if (!CPxlButtonControl::Create(parent, grown, text, style | 0x200800, id, textColour, kUnset))
        return false;
    fillColour = fill;
    frameColour = frame;
    hoverFrameColour = hoverFrame;
    return true;
}

void CCalendarDayButton::PaintWindow(CPxlDrawContext& ctx)
{
    const int w = Width(), h = Height();
    const CRectangulo outer(0, 0, w, h);
    const bool over = State(kOver) != 0;
    if (HasFill())
        ctx.FillRect(CRectangulo(2, 2, w - 2, h - 2), fillColour);
    // The resting frame disappears while the pointer is over the cell. What replaces it depends on
    // the next test: a cell with a team and a date gets the hover frame, the others stay unframed.
    if (frameColour.Value() != kNoFrame && !over)
        FrameOf(ctx, outer, frameColour);
    if ((Style() & kHoverRepaint) && over && teamId != 0 && !(date == CGameDate()))
        FrameOf(ctx, outer, hoverFrameColour);
    ctx.Text(GetText(), CRectangulo(3, 3, w - 3, h - 3), 256, 0);
}

void CCalendarDayButton::PxlEvMouseIn(CPunto point, uint16_t keys)
{
    if (HasFill())
        PlayMenuEffect(25);
    // Raised because the frame reaches two pixels beyond the cell, where a neighbouring cell could
    // otherwise cover it.
    MoveToTop(false);
    CPxlButtonControl::PxlEvMouseIn(point, keys);
}

int CFixturesScreen::OnDayClicked(CPxlWindow& control)
{
    auto* day = dynamic_cast<CCalendarDayButton*>(&control);
    // A click opens the dialog under the same condition that shows the hover frame, a team and a
    // date being set, and also needs the screen that is to be the dialog's parent. Otherwise the
    // click is answered with 1 and nothing opens.
    if (!day || day->teamId == 0 || day->date == CGameDate() || !day->screen)
        return 1;
    PlayMenuEffect(73);
    // The dialog lives on the stack, so its windows and pictures last through RunModal and are
    // released when this block ends. A failed Create simply shows nothing.
    CMatchDateDialog dialog;
    if (dialog.Create(day->screen, day->teamId, day->date, day->fillColour))
        dialog.RunModal(0);
    return 1;
}

// ---- MATCH DATE --------------------------------------------------------------------------

const PXLW_MSGENTRY CMatchDateDialog::pxlwMsgEntry[] = {
    {kNcClick, kOkId, kOkId, PxlwOn(&CMatchDateDialog::OnOk)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CMatchDateDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CMatchDateDialog::pxlwMsgEntry};

int CMatchDateDialog::OnOk(CPxlWindow&)
{
    EndModal(0);
    return 1;
}

bool CMatchDateDialog::Create(CPxlWindow* parent, uint16_t teamId, CGameDate date, CColor)
{
    if (!CPxlDialog::Create(parent, SizedRect(50, 220, 509, 157), "", 0x402, 0, kUnset, kUnset))
        return false;
    const uint32_t depth = PxlGetDepth();
    onPicture.Create("Graficos\\botones\\General\\bot02_on.bmp", 0, kNoColorKey, depth);
    offPicture.Create("Graficos\\botones\\General\\bot02_off.bmp", 0, kNoColorKey, depth);
    onMask.CreateAlpha("Graficos\\botones\\General\\bot02_on_alpha.bmp", 0, kNoColorKey);
    offMask.CreateAlpha("Graficos\\botones\\General\\bot02_off_alpha.bmp", 0, kNoColorKey);
    // The dialog stays usable without its button's pictures. OK is its only
    // answer: Enter's and Escape's.
    okButton.Create(this, SizedRect(390, 115, 103, 34), "OK", 0x800, kOkId, kWhite, kBlack);
    AddAccelerator(kPxlKeyEnter, kOkId);
    AddAccelerator(kPxlKeyEscape, kOkId);
    okButton.SetImage(onPicture, onMask, 2, 0, 50, 0);
    okButton.SetImage(offPicture, offMask, 0, 0, 50, 0);
    background.Create("graficos\\calendario\\selec_fecha\\sel_fecha.jpg", 0, kNoColorKey, depth);
    SetImage(background, 0, 0, 50, 0);

    if (!teamsStrip.Create(this, SizedRect(80, 25, 345, 22), "", 0x800, 0, kWhite, kBlack) ||
        !competitionStrip.Create(this, SizedRect(80, 63, 345, 33), "", 0x800, 0, kWhite, kBlack))
        return false;

    char dateLine[64];
    std::snprintf(dateLine, sizeof dateLine, "MATCH DATE %ld/%ld/%ld", static_cast<long>(date.day),
                  static_cast<long>(date.month), static_cast<long>(date.year));
    if (!dateText.Create(this, SizedRect(40, 120, 270, 24), dateLine, 0x820, 0, kWhite, kUnset))
        return false;
    dateText.SetFont("helneb11");
    dateText.AddStyle(kWsAntiAlias);
    dateText.SetMargin(0);

    CMatchRecord* match = nullptr;
    std::string round;
    // The registry answers with the competition, the match and the round's text together. Without
    // a competition there is nothing to show, and Create fails after part of the dialog has been
    // built, so the caller must not run it.
    CCompetition* competition = gRegistry->TeamMatchOn(date, teamId, match, round);
    if (!competition)
        return false;
    // A competition can be found without a match record. A fresh record with the asking team at
    // home then stands in, so the code below can read both sides through the same pointer. It is a
    // member of the dialog and is reset here before use.
    if (!match) {
        placeholder = CMatchRecord();
        placeholder.homeTeam = teamId;
        match = &placeholder;
    }

    CCompetitionColours colours;
    competition->GetColours(&colours);
    const CColor dashFore(colours.rgb[5]), dashBack(colours.rgb[4]);
    for (CPxlWindow* strip : {&teamsStrip, &competitionStrip}) {
        strip->SetFont("helneb11");
        strip->AddStyle(kWsAntiAlias);
    }

    const uint16_t home = match->homeTeam, away = match->awayTeam;
    // The names and the dash share this area, which leaves space for a flag at each end. With both
    // teams known it runs from 32 to 308; an undecided home side moves its left edge to 1, and an
    // undecided away side its right edge to 339, using the space of the flag that will not be
    // shown.
    dashArea = SizedRect(32, 1, 276, 20);
    if (home == 0)
        dashArea = SizedRect(1, 1, 307, 20);
    if (away == 0)
        dashArea.right += 31;
    // Each name gets half the area less 5 pixels, leaving a gap in the middle for the dash. With a
    // width of 276 the home name runs from 32 to 165 and the away name from 175 to 308. The dash
    // window covers the whole area and is created before the names.
    const int areaW = dashArea.right - dashArea.left, areaH = dashArea.bottom - dashArea.top;
    if (!dash.Create(&teamsStrip, dashArea, "-", 0x800, 0, dashFore, dashBack))
        return false;
    if (!homeName.Create(&teamsStrip, SizedRect(dashArea.left, dashArea.top, areaW / 2 - 5, areaH),
                         TeamNameOr(home, "???").c_str(), 0x840, 0, dashFore, dashBack) ||
        !awayName.Create(&teamsStrip, SizedRect(dashArea.left + areaW / 2 + 5, dashArea.top, areaW / 2 - 5, areaH),
                         TeamNameOr(away, "???").c_str(), 0x820, 0, dashFore, dashBack))
        return false;
    for (CPxlStaticControl* label : {&dash, &homeName, &awayName})
        label->SetFont("helneb11");
    for (CPxlStaticControl* name : {&homeName, &awayName}) {
        name->SetMargin(0);
        name->AddStyle(kWsAntiAlias);
        SetUpperText(*name);
    }

    if (!roundText.Create(&competitionStrip, SizedRect(42, 17, 282, 15), round.c_str(), 0x800, 0, kBlack, kBlack))
        return false;
    roundText.SetMargin(0);
    roundText.AddStyle(kWsAntiAlias);
    if (!competitionName.Create(&competitionStrip, SizedRect(42, 1, 282, 15),
                                CompetitionNameFor(*competition, teamId).c_str(), 0x800, 0, kBlack, kBlack))
        return false;
    competitionName.SetMargin(0);
    competitionName.AddStyle(kWsAntiAlias);

    const char* calendar = competition->GetCalendarPicturePath(0);
    if (!leftPicture.Create(&competitionStrip, SizedRect(2, 0, 29, 33), "", 0x800, 0, kUnset, kUnset) ||
        !rightPicture.Create(&competitionStrip, SizedRect(317, 0, 29, 33), "", 0x800, 0, kUnset, kUnset))
        return false;
    // A side without a team shows the pending-draw picture in place of the competition's own. A
    // null or empty path leaves the window without a picture.
    if (const char* left = home ? calendar : kPendingDrawPicture; left && left[0])
        leftPicture.SetImage(left, 0, 0x40, 50, 0);
    if (const char* right = away ? calendar : kPendingDrawPicture; right && right[0])
        rightPicture.SetImage(right, 0, 0x40, 50, 0);

    // Ties each side's team to the dialog's own windows by reference, so the loops below build
    // home and away alike. frameX is measured on teamsStrip, badgeAt on the dialog, because the
    // flags and the badges have different parents.
    struct Side {
        uint16_t team;
        CPxlWindow& frame;
        CPxlWindow& flag;
        CPxlWindow& badge;
        int frameX;
        CPunto badgeAt;
    };
    const Side sides[2] = {{home, homeFlagFrame, homeFlag, homeBadge, 5, CPunto(49, 61)},
                           {away, awayFlagFrame, awayFlag, awayBadge, 311, CPunto(456, 61)}};
    for (const Side& s : sides) {
        CTeam* team = s.team ? gTeamTable.FindById(s.team) : nullptr;
        const uint8_t country = team ? team->country : 0;
        // Covers an undecided side, a team missing from the table and a team without a country:
        // none of them gets a flag.
        if (country == 0)
            continue;
        if (!CreateFlag(s.frame, s.flag, &teamsStrip, s.frameX, country, 0x800))
            return false;
    }
    for (const Side& s : sides) {
        CTeam* team = s.team ? gTeamTable.FindById(s.team) : nullptr;
        // The badge is skipped only when the team itself is missing; a team without a badge
        // picture still gets an empty window from CreateBadge.
        if (team && !CreateBadge(s.badge, this, team->GetMiniBadge(), s.badgeAt, 0x10, 0x20))
            return false;
    }
    SetOpenMode(kDialogOpening);
    return true;
}
