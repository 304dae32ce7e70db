/*
 * Decides whether a league gets a season-end legend and fills that legend with its clubs. The
 * factory picks a kind from the competition's class and refuses while places are still open. That
 * kind then settles the window's size, its picture and the layout of its texts. The texts are
 * rebuilt from the competition at every paint, so nothing is cached that could go stale.
 */
#include "manager/screens/competitions/leagues/MatchdayLegends.h"

#include "manager/competitions/spain_france_germany/france_germany/FirstLevelLeague.h"
#include "manager/competitions/spain_france_germany/france_germany/SecondLevelLeague.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

constexpr int kTabla2b = 1;

// Line `row` of a column of club names; an unknown club leaves its line empty.
void AddClub(std::vector<CLegendText>& out, uint16_t id, int x, int row)
{
    // Rows start at 44 and step by 18, so row 2 lies at 80.
    AddLegendClub(out, id, x, 44 + kLegendLineStep * row);
}

// The holder goes right below the cup places, so its row depends on their number: with 3 places it
// is row 3 at y 98, with 4 it is row 4 at y 116. The cup array must hold at least that many ids.
template <class Base> void AddFirstLevelClubs(std::vector<CLegendText>& out, CFirstLevelLeague<Base>& league, int places)
{
    for (int i = 0; i < places; ++i)
        AddClub(out, league.valdoriaCup[i], 5, i);
    AddClub(out, league.holder, 5, places);
    for (int i = 0; i < 3; ++i)
        AddClub(out, league.GetEuropeanPlace(i), 138, i);
    for (int i = 0; i < 3; ++i)
        AddClub(out, league.relegated[i], 269, i);
}

} // namespace

// Null means no legend, either because the competition is none of the four leagues or because its
// table is not settled yet.
CTableLegendWindow* CreateMatchdayLegend(CCompetition& competition, uint32_t)
{
    CMatchdayLegend::EKind kind;
    if (dynamic_cast<CDivision1*>(&competition))
        kind = CMatchdayLegend::EKind::Division1;
    else if (dynamic_cast<CBundesliga1*>(&competition))
        kind = CMatchdayLegend::EKind::Bundesliga1;
    else if (dynamic_cast<CDivision2*>(&competition))
        kind = CMatchdayLegend::EKind::Division2;
    else if (dynamic_cast<CBundesliga2*>(&competition))
        kind = CMatchdayLegend::EKind::Bundesliga2;
    else
        return nullptr;
    // The cast needs no check here, as only the four league classes get past the tests above.
    if (!static_cast<CRoundRobinLeague&>(competition).AreAllPlacesDecided())
        return nullptr;
    return NewOrThrow<CMatchdayLegend>(kind);
}

CPunto CMatchdayLegend::GetSize() const
{
    const bool first = kind == EKind::Division1 || kind == EKind::Bundesliga1;
    return first ? CPunto(570, 145) : CPunto(423, 144);
}

// A result of -1 stands for no picture, and PaintWindow tests for it before it indexes the array.
int CMatchdayLegend::PictureIndex() const
{
    return kind == EKind::Division2 || kind == EKind::Bundesliga2 ? kTabla2b : -1;
}

std::vector<CLegendText> CMatchdayLegend::Texts() const
{
    std::vector<CLegendText> out;
    if (!competition)
        return out;
    if (kind == EKind::Division1 || kind == EKind::Bundesliga1) {
        AddFirstLevelLegendFrame(out, *competition);
        if (auto* d1 = dynamic_cast<CDivision1*>(competition))
            AddFirstLevelClubs(out, *d1, 3);
        else if (auto* bl1 = dynamic_cast<CBundesliga1*>(competition))
            AddFirstLevelClubs(out, *bl1, 4);
        return out;
    }

    AddLegendTitle(out, *competition, kind == EKind::Division2 ? 34 : 31);
    AddLegendChampionCorner(out, *competition);
    out.push_back({CRectangulo(74, 26, 190, 41), "PROMOTED", "helneb10", CColor(0, 0, 0), false});
    // Stays null if the competition is neither of the two classes, and the loop below then adds no
    // clubs.
    const uint16_t* promoted = nullptr;
    if (auto* d2 = dynamic_cast<CDivision2*>(competition))
        promoted = d2->promoted;
    else if (auto* bl2 = dynamic_cast<CBundesliga2*>(competition))
        promoted = bl2->promoted;
    for (int k = 0; promoted && k < 3; ++k)
        AddClub(out, promoted[k], 73, k);
    return out;
}

void CMatchdayLegend::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlWindow::PaintWindow(ctx);
    if (competition)
        PaintLegendTexts(ctx, PictureIndex() >= 0 ? &pictures[PictureIndex()] : nullptr, Texts());
}
