// The ground screen's view of the stadium, its roof switch and its
// information panel.
#include <algorithm>
#include <cstdio>

#include "manager/app/frame/SharedPictures.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ground/GroundScreen.h"
#include "manager/screens/club/ground/GroundStyle.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr const char* kPieceFolder = "Graficos\\ESTADIO\\PIEZAS_ESTADIO\\";
// Tiers count from 0, so this is the third. Picture set 3 shows this same tier without its roof.
constexpr uint32_t kTopTier = 2;
// The fixed pictures: one more for every 130,000 / 11 seats, up to 11.
constexpr uint32_t kFixedPictures = 12;
constexpr uint64_t kFixedPictureSeats = 130000;

// Sections of a tier in the record's order.
enum : uint32_t { kNorth, kSouth, kEast, kWest, kCorners };

// Indexed by pitch level. PitchLevelText takes its limit from the size of this table.
const char* const kPitchTexts[] = {"UNPLAYABLE", "BAD", "NORMAL", "GOOD", "SUPERB"};

// The pitch picture of a pitch level: the worse the pitch, the barer.
const char* PitchPicture(uint32_t level)
{
    // Levels 0 and 1 share a picture, as do 2 and 3. Anything from 4 up gets the best one, so a
    // level past the text table still has a picture.
    if (level <= 1)
        return "Graficos\\ESTADIO\\PIEZAS_ESTADIO\\CAMPO3.BMP";
    if (level <= 3)
        return "Graficos\\ESTADIO\\PIEZAS_ESTADIO\\CAMPO2.BMP";
    return "Graficos\\ESTADIO\\PIEZAS_ESTADIO\\CAMPO.BMP";
}

} // namespace

// An unknown level gives an empty string and not null, so the result can be painted directly.
const char* PitchLevelText(uint32_t level) { return level < std::size(kPitchTexts) ? kPitchTexts[level] : ""; }

// Maps the drawing code's numbers to picture positions, swapping 2 and 3. West is asked for as 2
// and becomes position 3, whose side files are named late4; south is asked for as 3 and uses
// late3.
uint32_t CGroundScreen::PiecePosition(uint32_t n)
{
    switch (n) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 2;
    default: return 0;
    }
}

// Turns a section's kind into a colour index from 0 to 3. File names count from 1, so kind 4 gives
// index 2 and a picture ending in C3.
uint32_t CGroundScreen::SectionPictureColour(uint32_t kind)
{
    switch (kind) {
    case 1:
    case 2: return 3;
    case 4:
    case 5: return 2;
    case 7:
    case 8:
    case 9: return 1;
    default: return 0; // the corners of kinds 3 and 6 too, as the pictures were made
    }
}

void CGroundScreen::PrepareGroundView()
{
    // DrawGroundView paints into the background itself, so this copy is the only clean source for
    // later redraws. It must be taken before the first one.
    savedBackground.Create(kViewWidth, kViewHeight, PxlGetDepth(), 0, kNoColorKey);
    if (background.Created())
        savedBackground.DrawBitmap(CRectangulo(0, 0, kViewWidth, kViewHeight), background,
                                   CPunto(kViewLeft, kViewTop));
}

// Redraws the whole view, at Setup and again whenever the roof switch is clicked. Without stadium
// works it shows one fixed picture and creates no roof switch.
void CGroundScreen::DrawGroundView()
{
    if (!optStadiumWorks) {
        // The product is taken in 64 bits so a large capacity cannot overflow. 50,000 seats give
        // 550,000 / 130,000 = 4, so estadio4.bmp; 11,818 seats still give 0 and 11,819 give 1.
        // From 130,000 up the result stays at 11.
        const uint64_t n = std::min<uint64_t>(uint64_t{works->capacity} * (kFixedPictures - 1) / kFixedPictureSeats,
                                              kFixedPictures - 1);
        char name[64];
        std::snprintf(name, sizeof name, "graficos\\estadio\\estadio%u.bmp", static_cast<unsigned>(n));
        shownPicture = name;
        LoadPicture(view, name);
        if (view.Created() && background.Created())
            background.DrawBitmap(CRectangulo(312, 132, 312 + view.Width(), 132 + view.Height()), view, CPunto(0, 0));
        Invalidate(false);
        return;
    }

    roofToggle.Create(this, CRectangulo(480, 177, 655, 196), "SHOW ROOF", 0x810800, kRoofId);
    roofToggle.SetCheck(roofShown);
    roofToggle.SetFont("helneb9");
    roofToggle.SetColorFG(CColor(0, 0, 0));
    // Without a top tier there is no roof to hide, so the switch is greyed out.
    if (!works->HasSections(kTopTier) && roofToggle.Enabled())
        roofToggle.Enable(false, true);

    view.Create(kViewWidth, kViewHeight, PxlGetDepth(), 0, kNoColorKey);
    const CRectangulo whole(0, 0, kViewWidth, kViewHeight);
    // Starting from the clean copy removes the previous drawing. Otherwise a hidden roof would
    // still show wherever the new pieces' masks let the view through.
    if (savedBackground.Created())
        view.DrawBitmap(whole, savedBackground, CPunto(0, 0));

    shownPitch = PitchPicture(works->GetPitchCondition());
    LoadPicture(pitch, shownPitch.c_str());
    LoadMask(pitchMask, "Graficos\\ESTADIO\\PIEZAS_ESTADIO\\CAMPO_ALPHA.BMP");

    char name[128];
    for (uint32_t p = 0; p < kPiecePositions; ++p)
        for (uint32_t s = 0; s < kPictureSets; ++s) {
            // Set 3 has no tier of its own and is tested as tier 2. The names of an absent tier
            // stay empty, and DrawPiece then loads nothing for it.
            if (!works->HasSections(static_cast<int32_t>(std::min(s, kTopTier))))
                continue;
            // DrawPiece computes the same two indexes, so the formulas must change together. Set
            // 3, position 2 gives mask 3 + 4 * 2 = 11, and k = 2 gives picture 1 + 4 * 11 = 45,
            // named piso4_late3_C2.bmp for a side.
            const uint32_t maskIndex = s + kPictureSets * p;
            for (uint32_t k = 1; k <= kPieceColours; ++k) {
                const uint32_t index = (k - 1) + kPieceColours * maskIndex;
                std::snprintf(name, sizeof name, "%spiso%u_esqui%u_C%u.bmp", kPieceFolder, s + 1, p + 1, k);
                cornerNames[index] = name;
                std::snprintf(name, sizeof name, "%spiso%u_late%u_C%u.bmp", kPieceFolder, s + 1, p + 1, k);
                sideNames[index] = name;
            }
            std::snprintf(name, sizeof name, "%spiso%u_esqui%u_alpha.bmp", kPieceFolder, s + 1, p + 1);
            cornerMaskNames[maskIndex] = name;
            std::snprintf(name, sizeof name, "%spiso%u_late%u_alpha.bmp", kPieceFolder, s + 1, p + 1);
            sideMaskNames[maskIndex] = name;
        }

    // The pitch goes in first so that the stands can cover its edges.
    if (pitch.Created() && pitchMask.Created())
        view.DrawMix(whole, pitchMask, CPunto(0, 0), pitch, CPunto(0, 0));
    // Later pieces cover earlier ones. The far side is drawn from the top tier down, which puts
    // the lower tiers in front. The test decrements after comparing, so the unsigned counter ends
    // after tier 0.
    for (uint32_t t = kStands; t-- > 0;)
        DrawFarSections(t);
    // The near side goes the other way, from the bottom up, so its upper tiers cover the lower
    // ones and the far side.
    for (uint32_t t = 0; t < kStands; ++t)
        DrawNearSections(t);

    if (background.Created())
        background.DrawBitmap(CRectangulo(kViewLeft, kViewTop, kViewLeft + kViewWidth, kViewTop + kViewHeight), view,
                              CPunto(0, 0));
    Invalidate(false);
}

// Draws the north and west sides of one tier, with the corner between them if the tier has
// corners.
void CGroundScreen::DrawFarSections(uint32_t tier)
{
    const uint32_t set = tier == kTopTier && !roofShown ? 3 : tier;
    const CStadiumSection* sections = works->stands[tier].sections;
    const auto colour = [&](uint32_t section) { return SectionPictureColour(sections[section].kind); };
    // With corners the sides are drawn without testing their kind; a side of kind 0 then gets
    // colour 0.
    if (sections[kCorners].kind != 0) {
        DrawCornerPiece(set, PiecePosition(0), colour(kCorners));
        DrawSidePiece(set, PiecePosition(0), colour(kNorth));
        DrawSidePiece(set, PiecePosition(2), colour(kWest));
        return;
    }
    if (sections[kNorth].kind != 0)
        DrawSidePiece(set, PiecePosition(0), colour(kNorth));
    if (sections[kWest].kind != 0)
        DrawSidePiece(set, PiecePosition(2), colour(kWest));
}

// Draws the east and south sides of one tier and the three remaining corners.
void CGroundScreen::DrawNearSections(uint32_t tier)
{
    const uint32_t set = tier == kTopTier && !roofShown ? 3 : tier;
    const CStadiumSection* sections = works->stands[tier].sections;
    const auto colour = [&](uint32_t section) { return SectionPictureColour(sections[section].kind); };
    if (sections[kCorners].kind != 0) {
        const uint32_t corners = colour(kCorners);
        DrawCornerPiece(set, PiecePosition(1), corners);
        DrawCornerPiece(set, PiecePosition(2), corners);
        DrawSidePiece(set, PiecePosition(1), colour(kEast));
        DrawSidePiece(set, PiecePosition(3), colour(kSouth));
        // This corner comes last so that it overlaps both sides drawn just before it.
        DrawCornerPiece(set, PiecePosition(3), corners);
        return;
    }
    if (sections[kEast].kind != 0)
        DrawSidePiece(set, PiecePosition(1), colour(kEast));
    if (sections[kSouth].kind != 0)
        DrawSidePiece(set, PiecePosition(3), colour(kSouth));
}

void CGroundScreen::DrawCornerPiece(uint32_t set, uint32_t position, uint32_t colour)
{
    DrawPiece(cornerPieces, cornerMasks, cornerNames, cornerMaskNames, set, position, colour);
}

void CGroundScreen::DrawSidePiece(uint32_t set, uint32_t position, uint32_t colour)
{
    DrawPiece(sidePieces, sideMasks, sideNames, sideMaskNames, set, position, colour);
}

// A piece and its mask load on their first use and stay for the visit.
void CGroundScreen::DrawPiece(CPxlSurface* pieces, CPxlSurface* masks, const std::string* names,
                              const std::string* maskNames, uint32_t set, uint32_t position, uint32_t colour)
{
    // The three values index fixed arrays, so anything out of range draws nothing.
    if (set >= kPictureSets || position >= kPiecePositions || colour >= kPieceColours)
        return;
    const uint32_t maskIndex = set + kPictureSets * position;
    const uint32_t index = colour + kPieceColours * maskIndex;
    CPxlSurface& mask = masks[maskIndex];
    CPxlSurface& piece = pieces[index];
    // One mask serves the four colours of a set and position, so it is stored apart from the
    // pictures.
    if (!mask.Created() && !maskNames[maskIndex].empty())
        LoadMask(mask, maskNames[maskIndex].c_str());
    if (!piece.Created() && !names[index].empty())
        LoadPicture(piece, names[index].c_str());
    // A piece is painted only when both surfaces loaded. Pieces share the view's full rectangle,
    // so their place in the stadium is part of the picture and not computed here.
    if (mask.Created() && piece.Created())
        view.DrawMix(CRectangulo(0, 0, kViewWidth, kViewHeight), mask, CPunto(0, 0), piece, CPunto(0, 0));
}

// ---- the roof switch -----------------------------------------------------------------------

int CRoofToggle::Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id)
{
    const int made = CPxlButtonControl::Create(parent, rect, text, style, id & 0xFFFF, CColor(0xFFFFFFFFu),
                                               CColor(0xFFFFFFFFu));
    // DrawGroundView calls Create at each redraw. Testing the box keeps the four pictures from
    // loading again.
    if (made && !box.Created()) {
        LoadPicture(mark, "Graficos\\estadio\\crunom.bmp");
        LoadMask(markMask, "Graficos\\estadio\\crunom_alpha.bmp");
        LoadPicture(box, "Graficos\\estadio\\mostrar_techo.bmp");
        LoadMask(boxMask, "Graficos\\estadio\\mostrar_techo_alpha.bmp");
    }
    return made;
}

void CRoofToggle::PaintWindow(CPxlDrawContext& ctx)
{
    BlendPicture(ctx, box, boxMask, 0, 0);
    // The text starts 3 pixels right of the box, so a box 20 pixels wide puts it at x = 23.
    // Without a box it starts at 3.
    const int left = box.Created() ? box.Width() + 3 : 3;
    ctx.AddStyle(ground::kLeft);
    ctx.Text(GetText(), CRectangulo(left, 0, left + Width(), Height()), ground::kOpaque, 0);
    ctx.RemoveStyle(ground::kLeft);
    // Painted last so the mark lies over the box.
    if (Checked())
        BlendPicture(ctx, mark, markMask, 0, 0);
}

// ---- the information panel -----------------------------------------------------------------

void CGroundInfoPanel::PaintWindow(CPxlDrawContext& ctx)
{
    // The user word is the club pointer stored by CGroundScreen::Setup. The panel stays blank
    // while it is null.
    const auto* club = reinterpret_cast<const CTeam*>(Value());
    if (!club || !club->stadiumWorks)
        return;
    const CStadiumWorks& works = *club->stadiumWorks;
    ctx.SetFont("helneb11");
    ctx.SetColorFG(CColor(255, 255, 255));
    // Painted before kLeft is added, so the name is centred across the panel while the lines below
    // are left-aligned.
    ctx.Text(club->GetStadiumName(), CRectangulo(0, 0, 314, 21), ground::kOpaque, 0);

    ctx.AddStyle(ground::kLeft);
    ctx.SetFont("helncb12");
    ctx.SetColorFG(CColor(0, 0, 0));
    ctx.Text("CAPACITY", CRectangulo(32, 23, 130, 41), ground::kOpaque, 0);
    ctx.Text("PARKING", CRectangulo(32, 49, 130, 67), ground::kOpaque, 0);
    ctx.Text("PITCH", CRectangulo(32, 75, 130, 93), ground::kOpaque, 0);

    char text[kFormatBufferSize];
    const auto seats = static_cast<int32_t>(works.capacity);
    // Standing places are mentioned only when there are some.
    if (works.additionalCapacity == 0)
        FormatSeats(text, seats);
    else
        FormatSeatsStanding(text, seats, static_cast<int32_t>(works.additionalCapacity));
    ctx.Text(text, CRectangulo(132, 23, 312, 41), ground::kOpaque, 0);
    // The text buffer is used again here, so the capacity has to be painted before this call.
    ctx.Text(FormatSpaces(text, static_cast<int32_t>(works.GetParkingSpaces())), CRectangulo(132, 49, 312, 67),
             ground::kOpaque, 0);
    ctx.Text(PitchLevelText(works.GetPitchCondition()), CRectangulo(132, 75, 312, 93), ground::kOpaque, 0);
    // Takes back the style added above, so that it does not carry over to whatever is painted next
    // with this context.
    ctx.RemoveStyle(ground::kLeft);
}
