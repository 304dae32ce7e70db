/*
 * Shows and changes the club's ticket prices, and its season ticket prices early in the season.
 * Create makes the arrows, labels and class buttons that suit the options and the date, then calls
 * Refresh. The Move methods change the stored price by a step and leave the rest to Refresh, which
 * fills the labels, sets the arrows and, with stadium works on, pulls prices back within their
 * bounds. Ticket prices can be moved only on the day of a match at the club's ground, season
 * prices on any day while they are sold. With stadium works on, prices are kept per seat class,
 * and selectedClass says which one is meant.
 */
#include "manager/screens/club/ground/MatchDayWindow.h"

#include <cstdio>

#include "manager/app/frame/SharedPictures.h"
#include "manager/club/StadiumWorks.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ground/GroundStyle.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

using namespace ground;

// Season tickets are sold until the club's fourth league match.
constexpr int kSeasonTicketMatches = 4;

// Indexes shared by arrows, arrowMasks and both file lists below, so all of them keep this order.
enum : int { kLeftOn, kLeftOff, kRightOn, kRightOff };
const char* const kArrowFiles[4] = {
    "Graficos\\botones\\Flechas\\fle_izq_on.bmp", "Graficos\\botones\\Flechas\\fle_izq_off.bmp",
    "Graficos\\botones\\Flechas\\fle_der_on.bmp", "Graficos\\botones\\Flechas\\fle_der_off.bmp"};
const char* const kArrowMaskFiles[4] = {
    "Graficos\\botones\\Flechas\\fle_izq_on_alpha.bmp", "Graficos\\botones\\Flechas\\fle_izq_off_alpha.bmp",
    "Graficos\\botones\\Flechas\\fle_der_on_alpha.bmp", "Graficos\\botones\\Flechas\\fle_der_off_alpha.bmp"};

// Indexed by seat class from the cheapest up, the reverse of the button order in kClassButtons.
const char* const kMatchDayWindowClassNames[kSeatCategories] = {"Basic", "Normal", "Expensive", "Executive"};

// The class buttons from the top: Executive down to Basic.
struct ClassButtonPlace {
    const char* text;
    uint32_t id;
    int y;
    uint32_t style;
    uint32_t seatClass;
};
// The id is 205 plus the seat class, while the array runs from class 3 down to class 0. Create
// relies on that order when it looks for the cheapest class.
constexpr ClassButtonPlace kClassButtons[4] = {
    {"Executive", 208, 397, 0x30800, 3},
    {"Expensive", 207, 417, 0x20800, 2},
    {"Normal", 206, 437, 0x20800, 1},
    {"Basic", 205, 457, 0x20800, 0},
};

CRectangulo SizedAt(int x, int y, const CPxlSurface& picture)
{
    // A picture that failed to load gives a control of 1 by 1 pixel in place of a size read from
    // an empty surface.
    return CRectangulo(x, y, x + (picture.Created() ? picture.Width() : 1), y + (picture.Created() ? picture.Height() : 1));
}

// Moves a price by the step without passing below 0.
uint32_t Moved(uint32_t price, int32_t step)
{
    // A price of 30 with a step of -50 stops at 0. Without this test the unsigned sum would wrap
    // to a huge price.
    if (step < 0 && price < static_cast<uint32_t>(-step))
        return 0;
    // Unsigned addition wraps, so a negative step still subtracts: 100 with a step of -25 gives
    // 75.
    return price + static_cast<uint32_t>(step);
}

} // namespace

int CGroundMatchDayWindow::Create(CPxlWindow* parent, CTeam* team)
{
    const int made = CreateFor(parent, team, CRectangulo(0, 50, 309, 562), 0x800);
    if (!made)
        return 0;
    CCompetition* league = gRegistry && club ? gRegistry->Find(club->leagueId) : nullptr;
    // With 3 league matches played the season prices are still open, with 4 they are closed. A
    // club whose league is not found counts as early. club is read only when league is set, which
    // implies a club.
    earlySeason = !league || league->GetPlayed(static_cast<uint16_t>(club->id)) < kSeasonTicketMatches;
    for (int i = 0; i < 4; ++i) {
        LoadPicture(arrows[i], kArrowFiles[i]);
        LoadMask(arrowMasks[i], kArrowMaskFiles[i]);
    }
    // The arrow pictures must be loaded by now, as they give the buttons their size.
    MakeArrows(ticketDown, ticketUp, 284, kTicketDownId);
    // Away from a home match the ticket arrows stay off: Refresh is then called with active false
    // and never turns them on again.
    if (!HomeMatchToday()) {
        ticketDown.EnableIfNecessary(false);
        ticketUp.EnableIfNecessary(false);
    }
    selectedClass = 0;
    priceBox.Create(this, CRectangulo(133, 238, 190, 256), "", 0x800, 0, kWhite, CColor(kNoColour));
    ticketLabel.Create(this, CRectangulo(68, 289, 146, 306), "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    if (optStadiumWorks && works) {
        LoadPicture(headerBar, "Graficos\\ESTADIO\\barra_entrada.bmp");
        LoadMask(headerBarMask, "Graficos\\ESTADIO\\barra_entrada_alpha.bmp");
        // The season controls exist only early in the season. Refresh returns before their prices
        // otherwise, so a later season leaves those prices untouched.
        if (earlySeason) {
            LoadPicture(barEnds[0], "Graficos\\caja\\barr_fech_izq.bmp");
            LoadPicture(barEnds[1], "Graficos\\caja\\barr_fech_der.bmp");
            LoadMask(barEndMasks[0], "Graficos\\caja\\barr_fech_izq_alpha.bmp");
            LoadMask(barEndMasks[1], "Graficos\\caja\\barr_fech_der_alpha.bmp");
            leftEnd.Create(this, SizedAt(21, 337, barEnds[0]), "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
            rightEnd.Create(this, SizedAt(162, 337, barEnds[1]), "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
            leftEnd.SetImage(barEnds[0], barEndMasks[0], 0, 0, 50, 0);
            rightEnd.SetImage(barEnds[1], barEndMasks[1], 0, 0, 50, 0);
            MakeArrows(seasonDown, seasonUp, 332, kSeasonDownId);
            seasonLabel.Create(this, CRectangulo(68, 337, 146, 354), "", 0x800, 0, CColor(kNoColour),
                               CColor(kNoColour));
        }
        LoadPicture(rowMark, "Graficos\\ESTADIO\\Selec_entra.bmp");
        LoadMask(rowMarkMask, "Graficos\\ESTADIO\\Selec_entra_alpha.bmp");
        for (int i = 0; i < 4; ++i) {
            const ClassButtonPlace& place = kClassButtons[i];
            CSeatClassButton& b = classButtons[i];
            // Assigned before the button exists on screen, because its PaintWindow looks up seats
            // and share by this class.
            b.seatClass = place.seatClass;
            b.Create(this, SizedAt(26, place.y, rowMark), place.text, place.style, place.id, CColor(kNoColour),
                     CColor(kNoColour));
            b.SetImage(rowMark, rowMarkMask, 0, 0, 50, 0);
            // A class without seats cannot be chosen, and the search below passes over it.
            if (works->TotalCapacityOfKind(place.seatClass) == 0)
                b.EnableIfNecessary(false);
        }
        // The cheapest class the ground has is chosen first.
        for (int i = 3; i >= 0; --i)
            if (classButtons[i].Enabled()) {
                // Index 3 is Basic, so the search goes upwards in price. In a ground without Basic
                // but with Normal seats, i = 2 is checked and selectedClass becomes 1; with no
                // seats at all it stays 0.
                classButtons[i].SetCheck(true);
                selectedClass = classButtons[i].seatClass;
                break;
            }
    }
    // More than a repaint: with stadium works on, a stored price outside its bounds is changed as
    // soon as the window opens.
    Refresh();
    return made;
}

void CGroundMatchDayWindow::MakeArrows(CRepeatButton& down, CRepeatButton& up, int y, uint32_t downId)
{
    // Needs the arrow pictures loaded. The raising arrow always gets the id after the lowering
    // one, so each pair takes up two consecutive ids.
    down.Create(this, SizedAt(48, y, arrows[kLeftOff]), "", 0x800, downId, kWhite, kBlack);
    up.Create(this, SizedAt(136, y, arrows[kRightOff]), "", 0x800, downId + 1, kWhite, kBlack);
    down.SetImage(arrows[kLeftOff], arrowMasks[kLeftOff], 0, 0, 50, 0);
    // Slots 2 and 3 get the same lit picture, slot 0 the resting one.
    down.SetImage(arrows[kLeftOn], arrowMasks[kLeftOn], 2, 0, 50, 0);
    down.SetImage(arrows[kLeftOn], arrowMasks[kLeftOn], 3, 0, 50, 0);
    up.SetImage(arrows[kRightOff], arrowMasks[kRightOff], 0, 0, 50, 0);
    up.SetImage(arrows[kRightOn], arrowMasks[kRightOn], 2, 0, 50, 0);
    up.SetImage(arrows[kRightOn], arrowMasks[kRightOn], 3, 0, 50, 0);
}

bool CGroundMatchDayWindow::HomeMatchToday() const
{
    // Goes by the venue and not by the home team, so what counts is where the match is played.
    return gCurrentMatch && club && gCurrentMatch->venue == club->id;
}

void CGroundMatchDayWindow::MoveTicketPrice(int32_t step)
{
    if (!club)
        return;
    // Stadium works keep a price for each seat class; without them the club has one price for all.
    // This condition has to match the one in Refresh, or the arrows would move one price and the
    // labels show another.
    if (optStadiumWorks && works)
        works->ticketPrices[selectedClass] = Moved(works->ticketPrices[selectedClass], step);
    else
        club->valueK = Moved(club->valueK, step);
    Refresh();
}

void CGroundMatchDayWindow::MoveSeasonPrice(int32_t step)
{
    if (!works)
        return;
    // No bound is applied here beyond 0; the Refresh that follows pulls the price back into its
    // range.
    works->seasonTicketPrices[selectedClass] = Moved(works->seasonTicketPrices[selectedClass], step);
    Refresh();
}

void CGroundMatchDayWindow::SelectClass(uint32_t seatClass)
{
    // selectedClass indexes the price arrays, so a value past the last class is refused.
    if (seatClass >= kSeatCategories)
        return;
    selectedClass = seatClass;
    // Refresh updates the labels and arrows for the new class. The class name is painted directly
    // on the window, so that needs the Invalidate as well.
    Refresh();
    Invalidate(false);
}

void CGroundMatchDayWindow::Refresh()
{
    if (!club)
        return;
    const bool home = HomeMatchToday();
    char text[kFormatBufferSize];
    const auto setPrice = [&](CPxlStaticControl& label, uint32_t price) {
        FormatMoneyPlain(text, price);
        if (label.Created()) {
            label.SetText(text, false);
            label.Invalidate(false);
        }
    };
    // An arrow at its bound rests; otherwise it works only when `active`.
    const auto arrow = [](CRepeatButton& button, bool atBound, bool active) {
        if (!button.Created())
            return;
        // Being at the bound wins over active. When neither applies the button keeps its state,
        // which is how arrows switched off in Create stay off.
        if (atBound)
            button.EnableIfNecessary(false);
        else if (active)
            button.EnableIfNecessary(true);
    };

    if (!optStadiumWorks || !works) {
        // Without stadium works the price moves in steps from the lower bound;
        // a price at or past a bound stops its arrow.
        const uint32_t q = club->valueK;
        // Here the price itself is left alone; only the arrows hold it, and they can work only on
        // a home match day.
        arrow(ticketUp, q >= kPlainHigh, home);
        arrow(ticketDown, q <= kPlainLow, home);
        setPrice(ticketLabel, q);
        setPrice(priceBox, q);
        return;
    }
    // A price of the class is pulled back within its bounds, and an arrow
    // rests at its bound.
    const auto clamp = [&](uint32_t& price, const CPriceBounds& bounds, CRepeatButton& down, CRepeatButton& up,
                           bool active) {
        // With bounds of 10 and 50, a price of 60 becomes 50 and the raising arrow rests. The
        // price is corrected before the arrow is set, so the arrow reflects the corrected value.
        if (price >= bounds.high)
            price = bounds.high;
        arrow(up, price >= bounds.high, active);
        if (price <= bounds.low)
            price = bounds.low;
        arrow(down, price <= bounds.low, active);
    };
    const uint32_t c = selectedClass;
    // A reference, so the correction in clamp is written into the works record itself.
    uint32_t& p = works->ticketPrices[c];
    clamp(p, kTicketPriceBounds[c], ticketDown, ticketUp, home);
    setPrice(ticketLabel, p);
    setPrice(priceBox, p);
    // The season arrows and label were not created in this case.
    if (!earlySeason)
        return;
    uint32_t& s = works->seasonTicketPrices[c];
    // Active is fixed at true, because season ticket prices do not depend on a match today.
    clamp(s, kSeasonTicketPriceBounds[c], seasonDown, seasonUp, true);
    setPrice(seasonLabel, s);
}

void CGroundMatchDayWindow::PaintWindow(CPxlDrawContext& ctx)
{
    DrawBackground(*this, ctx);
    if (!club)
        return;
    ctx.SetFont("helneb11");
    ctx.SetColorFG(kWhite);
    ctx.AddStyle(kLeft);
    ctx.Text("TICKET PRICE", CRectangulo(18, 88, 250, 101), kOpaque, kTextOverlay);
    ctx.RemoveStyle(kLeft);

    char text[kFormatBufferSize];
    ctx.SetFont("helneb9");
    std::snprintf(text, sizeof text, "%u/%u/%u", unsigned{gCurrentDate.day}, unsigned{gCurrentDate.month},
                  static_cast<unsigned>(gCurrentDate.year));
    ctx.Text(text, CRectangulo(47, 152, 165, 162), kOpaque, 0);
    if (HomeMatchToday()) {
        // The club may be listed as either side even at its own ground, so the opponent is
        // whichever team is not the club.
        const uint16_t other = gCurrentMatch->homeTeam == club->id ? gCurrentMatch->awayTeam : gCurrentMatch->homeTeam;
        if (const CTeam* opponent = gTeamTable.FindById(other))
            ctx.Text(opponent->name ? opponent->name : "", CRectangulo(50, 222, 207, 237), kOpaque, 0);
    }

    // Guards the index into the class names; a value out of range shows the first class.
    const uint32_t shownClass = selectedClass < kSeatCategories ? selectedClass : 0;
    ctx.SetColorFG(CColor(93, 34, 32));
    ctx.AddStyle(kLeft);
    ctx.Text(club->name ? club->name : "", CRectangulo(20, 132, 220, 144), kOpaque, 0);
    std::snprintf(text, sizeof text, "%s %s", "GROUND", club->GetStadiumName());
    ctx.Text(text, CRectangulo(47, 173, 247, 186), kOpaque, 0);
    if (gCurrentCompetition) {
        char name[128] = {};
        ctx.Text(gCurrentCompetition->GetName(name, sizeof name), CRectangulo(47, 188, 207, 201), kOpaque, 0);
    }
    ctx.Text(kMatchDayWindowClassNames[shownClass], CRectangulo(47, 203, 207, 216), kOpaque, 0);
    ctx.RemoveStyle(kLeft);

    ctx.SetFont("helnber16");
    ctx.SetColorFG(CColor(219, 0, 42));
    ctx.Text(kMatchDayWindowClassNames[shownClass], CRectangulo(176, 148, 296, 172), kOpaque, 0);

    ctx.SetFont("helneb11");
    ctx.SetColorFG(kWhite);
    ctx.Text("Ticket price", CRectangulo(45, 269, 177, 281), kOpaque, 0);
    // The header bar and the class list belong to stadium works, and Create loads their pictures
    // only with the option on.
    if (!optStadiumWorks)
        return;
    if (earlySeason)
        ctx.Text("Season ticket price", CRectangulo(25, 319, 197, 331), kOpaque, 0);
    BlendPicture(ctx, headerBar, headerBarMask, 20, 371);
    ctx.AddStyle(kLeft);
    ctx.Text("Type", CRectangulo(30, 373, 176, 389), kOpaque, kTextOverlay);
    ctx.RemoveStyle(kLeft);
    ctx.AddStyle(kRight);
    ctx.Text("% St.", CRectangulo(206, 373, 292, 389), kOpaque, kTextOverlay);
    ctx.RemoveStyle(kRight);
}

void CSeatClassButton::PaintWindow(CPxlDrawContext& ctx)
{
    // Under any other parent the cast gives null, and the row is then drawn with 0 seats and 0
    // percent.
    const auto* window = dynamic_cast<CGroundMatchDayWindow*>(Parent());
    const CStadiumWorks* works = window ? window->works : nullptr;
    const uint32_t capacity = works ? works->TotalCapacityOfKind(seatClass) : 0;
    const uint32_t share = works ? works->GetSeasonTicketShare(seatClass) : 0;
    ctx.SetFont("helneb10");
    // Disabled is tested first, so a class without seats is drawn dim even if it is checked.
    if (!Enabled()) {
        ctx.SetColorFG(CColor(142, 177, 195));
    } else if (Checked()) {
        // The selection mark is mixed in by hand through its mask, and only for the checked row;
        // it is drawn before the text so that the text lies on top.
        if (CPxlSurface* mark = Image(0); mark && ImageMask(0))
            ctx.DrawMix(CliRect(), *ImageMask(0), CPunto(0, 0), *mark, CPunto(0, 0));
        ctx.SetColorFG(CColor(143, 223, 194));
    } else {
        ctx.SetColorFG(CColor(202, 237, 255));
    }
    // Name and figures share this one rectangle, the name aligned left and the figures right.
    const CRectangulo whole(0, 0, Width(), Height());
    ctx.AddStyle(kLeft);
    ctx.Text(GetText(), whole, kOpaque, 0);
    ctx.RemoveStyle(kLeft);
    char text[kFormatBufferSize];
    // 12000 seats with a share of 35 read "12000 seats. 35 %"; the doubled percent sign prints a
    // single one.
    std::snprintf(text, sizeof text, "%u %s. %u %%", capacity, "seats", share);
    ctx.AddStyle(kRight);
    ctx.Text(text, whole, kOpaque, 0);
    ctx.RemoveStyle(kRight);
}
