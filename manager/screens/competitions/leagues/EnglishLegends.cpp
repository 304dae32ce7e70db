/*
 * Builds and paints the season-end legend window of an English league. CreateEnglishLegend turns
 * the competition id into a kind, and that kind alone selects the window size, the picture and the
 * layout of the texts. PaintWindow calls Texts at each paint, so the clubs are read from the
 * competition every time instead of being kept here. The factory does not set the competition:
 * until it is set, Texts returns an empty list and only the base window is painted.
 */
#include "manager/screens/competitions/leagues/EnglishLegends.h"

#include <new>

#include "manager/competitions/england_italy/EnglishDivision.h"
#include "manager/competitions/england_italy/PremierLeague.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

// Indexes into `pictures`, returned by PictureIndex; they are not consecutive, so they cannot be
// computed from the kind.
constexpr int kTabla2 = 0, kTabla3 = 2, kTabla4b = 5;

CRectangulo Box(int left, int top, int right, int bottom) { return CRectangulo(left, top, right, bottom); }


} // namespace

CTableLegendWindow* CreateEnglishLegend(CCompetition& competition, uint32_t)
{
    auto* league = dynamic_cast<CEnglishLeagueBase*>(&competition);
    // The season must be over before a legend exists, because the promoted, relegated and
    // qualified places read later are final results.
    if (!league || !league->IsSeasonComplete())
        return nullptr;
    CEnglishLegend::EKind kind;
    switch (competition.GetId()) {
    case 1003: kind = CEnglishLegend::EKind::Premier; break;
    case 1004: kind = CEnglishLegend::EKind::First; break;
    case 1005: kind = CEnglishLegend::EKind::Second; break;
    case 1006: kind = CEnglishLegend::EKind::Third; break;
    default: return nullptr;
    }
    auto* legend = NewOrThrow<CEnglishLegend>(kind);
    return legend;
}

CPunto CEnglishLegend::GetSize() const
{
    switch (kind) {
    case EKind::Premier: return CPunto(570, 145);
    case EKind::Third: return CPunto(300, 144);
    default: return CPunto(423, 144);
    }
}

int CEnglishLegend::PictureIndex() const
{
    switch (kind) {
    case EKind::First: return kTabla2;
    case EKind::Second: return kTabla3;
    case EKind::Third: return kTabla4b;
    // Premier has no picture; PaintWindow tests for the negative index and passes a null picture
    // instead of indexing the array with it.
    default: return -1;
    }
}

std::vector<CLegendText> CEnglishLegend::Texts() const
{
    std::vector<CLegendText> out;
    if (!competition)
        return out;
    if (kind == EKind::Premier) {
        auto* premier = dynamic_cast<CPremierLeague*>(competition);
        AddFirstLevelLegendFrame(out, *competition);
        // The frame is already in the list, so a competition of another type still gets its
        // headings, without clubs.
        if (!premier)
            return out;
        for (int i = 0; i < 3; ++i)
            AddLegendClub(out, premier->leagueQualifiers[i], 5, 44 + kLegendLineStep * i);
        // This row has a fixed height under the three qualifiers and does not follow
        // kLegendLineStep, so a change of the step must be checked against it.
        AddLegendClub(out, premier->holderPlace, 5, 98);
        for (int i = 0; i < 3; ++i)
            AddLegendClub(out, premier->GetTrophyPlace(i), 138, 44 + kLegendLineStep * i);
        uint16_t relegated[3] = {};
        premier->GetRelegatedTeams(relegated[0], relegated[1], relegated[2]);
        for (int i = 0; i < 3; ++i)
            AddLegendClub(out, relegated[i], 269, 44 + kLegendLineStep * i);
        return out;
    }

    AddLegendTitle(out, *competition, 34);
    auto* division = dynamic_cast<CEnglishDivision*>(competition);
    if (kind == EKind::Third) {
        out.push_back({Box(74, 26, 190, 41), "PROMOTED", "helneb10", kLegendBlack, false});
        // The null test sits in the loop condition: when the cast fails the heading stays and no
        // club is listed.
        for (int i = 0; division && i < 4; ++i)
            AddLegendClub(out, division->promotedTeams[i], 73, 44 + kLegendLineStep * i);
        return out;
    }
    if (kind == EKind::First)
        AddLegendChampionCorner(out, *competition);
    out.push_back({Box(7, 26, 123, 41), "PROMOTED", "helneb10", kLegendBlack, false});
    out.push_back({Box(138, 26, 254, 41), "RELEGATED", "helneb10", kLegendBlack, false});
    // Only First and Second get this far. The counts agree with the relegation marks of the
    // tables: places 21 to 24 are four clubs, 22 to 24 are three.
    const int relegatedLines = kind == EKind::Second ? 4 : 3;
    for (int i = 0; division && i < 3; ++i)
        AddLegendClub(out, division->promotedTeams[i], 7, 44 + kLegendLineStep * i);
    for (int i = 0; division && i < relegatedLines; ++i)
        AddLegendClub(out, division->relegatedTeams[i], 138, 44 + kLegendLineStep * i);
    return out;
}

void CEnglishLegend::PaintWindow(CPxlDrawContext& ctx)
{
    // The base paints first so that the picture and the texts land on top of it.
    CPxlWindow::PaintWindow(ctx);
    if (competition)
        PaintLegendTexts(ctx, PictureIndex() >= 0 ? &pictures[PictureIndex()] : nullptr, Texts());
}
