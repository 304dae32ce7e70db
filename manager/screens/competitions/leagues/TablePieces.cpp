/*
 * The drawing and figure helpers of the league tables, all free functions that work on objects the
 * caller owns and keep no state. LoadMarkIcons has to fill the icon and mask arrays before
 * CreatePlaceMark reads them. A mark's place is stored only as its vertical position, which is
 * what IsMarkAt reads back, so both must use the same step. The cup and trend helpers only query,
 * and SetFigures fills a row record from the table.
 */
#include "manager/screens/competitions/leagues/TablePieces.h"

#include <algorithm>
#include <string>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/StandingsTable.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "manager/screens/competitions/widgets/StandingsRow.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr const char* kFolder = "Graficos\\comps\\clasificacion primera division\\";
constexpr uint32_t kMarkStyle = 0x920;
constexpr int kMarkLeft = 5, kMarkStep = 17, kMarkWidth = 81, kMarkHeight = 18;

struct IconFiles {
    const char* picture;
    const char* mask;
};
// By EMarkIcon.
constexpr IconFiles kIconFiles[kMarkIcons] = {
    {"ico_ceuropa.bmp", "ico_ceuropa_alpha.bmp"},
    {"ico_uefa.bmp", "ico_uefa_alpha.bmp"},
    {"ico_desciende.bmp", "ico_desciende_alpha.bmp"},
    {"ico_ascenso.bmp", "ico_ascenso_alpha.bmp"},
};

std::string Path(const char* file) { return std::string(kFolder) + file; }
CColor Rgb(uint32_t rgb) { return CColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

} // namespace

void LoadTablePicture(CPxlSurface& surface, const char* file)
{
    surface.Create(Path(file).c_str(), 0, kNoColorKey, PxlGetDepth());
}

void LoadTableMask(CPxlSurface& surface, const char* file) { surface.CreateAlpha(Path(file).c_str(), 0, kNoColorKey); }

void LoadMarkIcons(CPxlSurface (&icons)[kMarkIcons], CPxlSurface (&masks)[kMarkIcons])
{
    for (int i = 0; i < kMarkIcons; ++i) {
        LoadTablePicture(icons[i], kIconFiles[i].picture);
        LoadTableMask(masks[i], kIconFiles[i].mask);
    }
}

bool CreatePlaceMark(CPxlControl& mark, CPxlWindow& panel, int place, const char* text, EMarkIcon icon,
                     uint32_t colour, CPxlSurface (&icons)[kMarkIcons], CPxlSurface (&masks)[kMarkIcons],
                     bool noMargin)
{
    // Places count from 1, so the first mark starts at 17 and the third at 51. Marks are one pixel
    // taller than the step, so neighbours overlap by a pixel.
    const int top = kMarkStep * place;
    if (!mark.Create(&panel, CRectangulo(kMarkLeft, top, kMarkLeft + kMarkWidth, top + kMarkHeight), text,
                     kMarkStyle, 0, Rgb(colour), CColor(kUnsetColour)))
        return false;
    // The enum value is the array index, so EMarkIcon and kIconFiles must keep the same order.
    const int i = static_cast<int>(icon);
    mark.SetImage(icons[i], masks[i], 0, 0, 50, 0);
    mark.SetFont("helcb11");
    if (noMargin)
        mark.SetMargin(0);
    return true;
}

bool IsMarkAt(const CPxlControl& mark, int place)
{
    CPunto corner(0, 0);
    mark.CliToRel(corner);
    return mark.Created() && corner.y == kMarkStep * place;
}

uint16_t FinishedValdoriaCupWinner()
{
    CCompetition* found = gRegistry && gRegistry->Exists(kValdoriaCupId) ? gRegistry->Find(kValdoriaCupId) : nullptr;
    // The cast of a null pointer is null, so no registry, no cup, another type under the id and an
    // unfinished cup all end in 0.
    auto* cup = dynamic_cast<CValdoriaCup*>(found);
    return cup && cup->GetStage() == kValdoriaFinished ? cup->GetChampion() : 0;
}

bool TrendAgainst(const CLista<uint16_t>& previous, uint16_t team, int place, uint32_t& trend)
{
    const uint16_t* end = previous.items + previous.count;
    const uint16_t* at = std::find(static_cast<const uint16_t*>(previous.items), end, team);
    // The caller's trend stays as it was when the team is not found.
    if (at == end)
        return false;
    const int before = static_cast<int>(at - previous.items);
    // Both places count from 0 and a smaller one is higher: from index 4 to index 2 gives 0, from
    // 2 to 4 gives 2.
    trend = place < before ? 0 : (place == before ? 1 : 2);
    return true;
}

void SetFigures(CStandingsRowData& record, const CStandingsTable& table, uint16_t team)
{
    record.points = static_cast<uint16_t>(table.GetPoints(team));
    record.played = static_cast<uint16_t>(table.GetPlayed(team));
    record.won = static_cast<uint16_t>(table.GetWins(team));
    record.drawn = static_cast<uint16_t>(table.GetDraws(team));
    record.lost = static_cast<uint16_t>(table.GetLosses(team));
    record.goalsFor = table.GetGoalsFor(team);
    record.goalsAgainst = table.GetGoalsAgainst(team);
}
