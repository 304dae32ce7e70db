#include "manager/screens/competitions/leagues/EnglishLegends.h"

#include <new>

#include "manager/competitions/england_italy/EnglishDivision.h"
#include "manager/competitions/england_italy/PremierLeague.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

constexpr int kTabla2 = 0, kTabla3 = 2, kTabla4b = 5;

CRectangulo Box(int left, int top, int right, int bottom) { return CRectangulo(left, top, right, bottom); }

// A club's line, when the club is known.
void AddClub(std::vector<CLegendText>& out, uint16_t id, int x, int y)
{
    if (id != 0)
        out.push_back({Box(x, y, x + kLegendNameWidth, y + kLegendNameHeight), LegendClubName(id), "helncb12",
                       kLegendNameColour, false});
}

} // namespace

CTableLegendWindow* CreateEnglishLegend(CCompetition& competition, uint32_t)
{
    auto* league = dynamic_cast<CEnglishLeagueBase*>(&competition);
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
    auto* legend = new (std::nothrow) CEnglishLegend(kind);
    if (!legend)
        throw CPxlException("", -65534);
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
    default: return -1;
    }
}

std::vector<CLegendText> CEnglishLegend::Texts() const
{
    std::vector<CLegendText> out;
    if (!competition)
        return out;
    char name[256] = "";
    competition->GetName(name, sizeof name);
    const int titleLeft = kind == EKind::Premier ? 102 : 34;
    out.push_back(
        {Box(titleLeft, 4, titleLeft + 184, 22), UpperLegendText(name), "helneb11", kLegendTitleColour, false});

    if (kind == EKind::Premier) {
        auto* premier = dynamic_cast<CPremierLeague*>(competition);
        out.push_back({Box(7, 26, 123, 41), "EUROCUP", "helneb10", kLegendBlack, false});
        out.push_back({Box(138, 26, 254, 41), "EUROTROPHY", "helneb10", kLegendBlack, false});
        out.push_back({Box(269, 26, 385, 41), "RELEGATED", "helneb10", kLegendBlack, false});
        out.push_back({Box(477, 0, 577, 17), "CHAMPIONS", "helneb11", kLegendHeadingColour, false});
        out.push_back({Box(418, 65, 528, 82), "RUNNER-UP", "helneb11", kLegendHeadingColour, false});
        if (const uint16_t champion = competition->GetChampion())
            out.push_back({Box(415, 20, 561, 37), LegendClubName(champion), "helneb11", kLegendBlack, true});
        if (const uint16_t runnerUp = competition->GetRunnerUp())
            out.push_back({Box(378, 83, 524, 100), LegendClubName(runnerUp), "helneb11", kLegendBlack, true});
        if (!premier)
            return out;
        for (int i = 0; i < 3; ++i)
            AddClub(out, premier->leagueQualifiers[i], 5, 44 + kLegendLineStep * i);
        AddClub(out, premier->holderPlace, 5, 98);
        for (int i = 0; i < 3; ++i)
            AddClub(out, premier->GetTrophyPlace(i), 138, 44 + kLegendLineStep * i);
        uint16_t relegated[3] = {};
        premier->GetRelegatedTeams(relegated[0], relegated[1], relegated[2]);
        for (int i = 0; i < 3; ++i)
            AddClub(out, relegated[i], 269, 44 + kLegendLineStep * i);
        return out;
    }

    auto* division = dynamic_cast<CEnglishDivision*>(competition);
    if (kind == EKind::Third) {
        out.push_back({Box(74, 26, 190, 41), "PROMOTED", "helneb10", kLegendBlack, false});
        for (int i = 0; division && i < 4; ++i)
            AddClub(out, division->promotedTeams[i], 73, 44 + kLegendLineStep * i);
        return out;
    }
    if (kind == EKind::First) {
        out.push_back({Box(331, 0, 416, 17), "CHAMPIONS", "helneb11", kLegendHeadingColour, false});
        if (const uint16_t champion = competition->GetChampion())
            out.push_back({Box(270, 20, 416, 37), LegendClubName(champion), "helneb11", kLegendBlack, true});
    }
    out.push_back({Box(7, 26, 123, 41), "PROMOTED", "helneb10", kLegendBlack, false});
    out.push_back({Box(138, 26, 254, 41), "RELEGATED", "helneb10", kLegendBlack, false});
    const int relegatedLines = kind == EKind::Second ? 4 : 3;
    for (int i = 0; division && i < 3; ++i)
        AddClub(out, division->promotedTeams[i], 7, 44 + kLegendLineStep * i);
    for (int i = 0; division && i < relegatedLines; ++i)
        AddClub(out, division->relegatedTeams[i], 138, 44 + kLegendLineStep * i);
    return out;
}

void CEnglishLegend::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlWindow::PaintWindow(ctx);
    if (!competition)
        return;
    const int picture = PictureIndex();
    if (picture >= 0)
        ctx.DrawBitmap(CPunto(0, 0), pictures[picture]);
    PaintLegendTexts(ctx, Texts());
}
