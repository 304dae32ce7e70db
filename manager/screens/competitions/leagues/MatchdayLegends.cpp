#include "manager/screens/competitions/leagues/MatchdayLegends.h"

#include <new>
#include <string>

#include "manager/competitions/spain_france_germany/france_germany/FirstLevelLeague.h"
#include "manager/competitions/spain_france_germany/france_germany/SecondLevelLeague.h"
#include "manager/screens/matchday/PictureText.h"
#include "pxlkit/core/PxlException.h"

namespace {

const CColor kTitleColour(223, 237, 251);
const CColor kHeadingColour(143, 174, 194);
const CColor kBlack(0, 0, 0);
const CColor kNameColour(3, 31, 48);
constexpr int kLineStep = 18;
constexpr int kNameWidth = 116, kNameHeight = 15;
constexpr int kTabla2b = 1;

CRectangulo Box(int left, int top, int right, int bottom) { return CRectangulo(left, top, right, bottom); }

// Line `row` of a column of club names; an unknown club leaves its line empty.
void AddClub(std::vector<CLegendText>& out, uint16_t id, int x, int row)
{
    const int y = 44 + kLineStep * row;
    if (id != 0)
        out.push_back({Box(x, y, x + kNameWidth, y + kNameHeight), LegendClubName(id), "helncb12", kNameColour, false});
}

// The champion in black, right-aligned under CHAMPIONS.
void AddChampion(std::vector<CLegendText>& out, uint16_t id, const CRectangulo& box)
{
    if (id != 0)
        out.push_back({box, LegendClubName(id), "helneb11", kBlack, true});
}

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

CTableLegendWindow* CreateMatchdayLegend(CCompetition& competition, uint32_t)
{
    CMatchdayLegend::EKind kind;
    bool decided = false;
    if (auto* d1 = dynamic_cast<CDivision1*>(&competition)) {
        kind = CMatchdayLegend::EKind::Division1;
        decided = d1->AreAllPlacesDecided();
    } else if (auto* bl1 = dynamic_cast<CBundesliga1*>(&competition)) {
        kind = CMatchdayLegend::EKind::Bundesliga1;
        decided = bl1->AreAllPlacesDecided();
    } else if (auto* d2 = dynamic_cast<CDivision2*>(&competition)) {
        kind = CMatchdayLegend::EKind::Division2;
        decided = d2->AreAllPlacesDecided();
    } else if (auto* bl2 = dynamic_cast<CBundesliga2*>(&competition)) {
        kind = CMatchdayLegend::EKind::Bundesliga2;
        decided = bl2->AreAllPlacesDecided();
    } else
        return nullptr;
    if (!decided)
        return nullptr;
    auto* legend = new (std::nothrow) CMatchdayLegend(kind);
    if (!legend)
        throw CPxlException("", -65534);
    return legend;
}

CPunto CMatchdayLegend::GetSize() const
{
    const bool first = kind == EKind::Division1 || kind == EKind::Bundesliga1;
    return first ? CPunto(570, 145) : CPunto(423, 144);
}

int CMatchdayLegend::PictureIndex() const
{
    return kind == EKind::Division2 || kind == EKind::Bundesliga2 ? kTabla2b : -1;
}

std::vector<CLegendText> CMatchdayLegend::Texts() const
{
    std::vector<CLegendText> out;
    if (!competition)
        return out;
    char name[256] = "";
    competition->GetName(name, sizeof name);
    auto title = [&](int left) {
        out.push_back({Box(left, 4, left + 184, 22), UpperText(name), "helneb11", kTitleColour, false});
    };

    if (kind == EKind::Division1 || kind == EKind::Bundesliga1) {
        title(102);
        out.push_back({Box(7, 26, 123, 41), "EUROCUP", "helneb10", kBlack, false});
        out.push_back({Box(138, 26, 254, 41), "EUROTROPHY", "helneb10", kBlack, false});
        out.push_back({Box(269, 26, 385, 41), "RELEGATED", "helneb10", kBlack, false});
        out.push_back({Box(477, 0, 577, 17), "CHAMPIONS", "helneb11", kHeadingColour, false});
        out.push_back({Box(418, 65, 528, 82), "RUNNER-UP", "helneb11", kHeadingColour, false});
        AddChampion(out, competition->GetChampion(), Box(415, 20, 561, 37));
        AddChampion(out, competition->GetRunnerUp(), Box(378, 83, 524, 100));
        if (auto* d1 = dynamic_cast<CDivision1*>(competition))
            AddFirstLevelClubs(out, *d1, 3);
        else if (auto* bl1 = dynamic_cast<CBundesliga1*>(competition))
            AddFirstLevelClubs(out, *bl1, 4);
        return out;
    }

    title(kind == EKind::Division2 ? 34 : 31);
    out.push_back({Box(331, 0, 416, 17), "CHAMPIONS", "helneb11", kHeadingColour, false});
    AddChampion(out, competition->GetChampion(), Box(270, 20, 416, 37));
    out.push_back({Box(74, 26, 190, 41), "PROMOTED", "helneb10", kBlack, false});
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
