/*
 * Paints the season-end legends of three Spanish and three Italian leagues: who won, went up, went
 * down or earned a European place. CreateSpanishItalianLegend gives no window until the result is
 * decided, and fixes the kind and, for the Serie C1 and Segunda B groups, the group itself.
 * PaintWindow asks Pictures and Texts afresh at each paint, so the window stores no names and
 * follows the league's data. A group's window fills just its own part of a layout shared with its
 * neighbours.
 */
#include "manager/screens/competitions/leagues/SpanishItalianLegends.h"

#include <array>
#include <new>
#include <string>

#include "manager/competitions/england_italy/SerieA.h"
#include "manager/competitions/england_italy/SerieB.h"
#include "manager/competitions/england_italy/SerieC1.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

constexpr int kSpanishItalianLegendsTabla2 = 0, kSpanishItalianLegendsTabla3 = 2, kTabla4 = 4;
// The half of a two-group window where the right-hand group's texts start.
constexpr int kHalf = 281;
// Where a Serie C1 group's two titles start: group A's, then group B's.
constexpr std::array<int, 2> kSerieC1TitlesA = {38, 323}, kSerieC1TitlesB = {160, 445};

// Looked up both ways: by competition when a legend is created, by kind in GetSize. A kind without
// a row in the table below would get a size of 0 x 0.
struct LegendKind {
    uint32_t competition;
    CSpanishItalianLegend::EKind kind;
    CPunto size;
};
// The Segunda B's window is Serie C1's: its groups' quarters compose as the
// two C1 groups' halves do; the Segunda's is Serie B's.
constexpr LegendKind kLegendKinds[] = {
    {1007, CSpanishItalianLegend::EKind::SerieA, {570, 145}},
    {1008, CSpanishItalianLegend::EKind::SerieB, {423, 144}},
    {1009, CSpanishItalianLegend::EKind::SerieC1, {543, 144}},
    {1000, CSpanishItalianLegend::EKind::Primera, {570, 145}},
    {1001, CSpanishItalianLegend::EKind::Segunda, {423, 144}},
    {1002, CSpanishItalianLegend::EKind::SegundaB, {543, 144}},
};


std::string NameOf(const CCompetition& c)
{
    char name[256] = "";
    const char* text = c.GetName(name, sizeof name);
    // A std::string must not be made from a null pointer, so a missing name becomes an empty one.
    // The text is copied before the local buffer goes.
    return text ? text : "";
}

CRectangulo At(int x, int y, int width, int height) { return CRectangulo(x, y, x + width, y + height); }

class TextList {
public:
    // Keeps a reference, so the list has to outlive this helper; Texts declares its list first.
    explicit TextList(std::vector<CLegendText>& list) : out(list) {}
    void Add(const CRectangulo& box, std::string text, const char* font, CColor colour, bool right = false)
    {
        out.push_back({box, std::move(text), font, colour, right});
    }
    // A club's line of 116 x 15, when the club is known.
    void Club(uint16_t id, int x, int y, const char* font = "helncb12", CColor colour = kLegendNameColour)
    {
        // Id 0 is an unfilled place. Its line stays blank and the others keep their positions, as
        // the caller works out y.
        if (id != 0)
            Add(At(x, y, kLegendNameWidth, kLegendNameHeight), LegendClubName(id), font, colour);
    }

private:
    std::vector<CLegendText>& out;
};

// The champion and the runner-up of the wide legends, right-aligned.
void ChampionAndRunnerUp(TextList& t, CCompetition& league, const char* font)
{
    t.Add(CRectangulo(477, 0, 577, 17), "CHAMPIONS", font, kLegendHeadingColour);
    t.Add(CRectangulo(418, 65, 528, 82), "RUNNER-UP", font, kLegendHeadingColour);
    // Without a champion the heading stays and just the name is left out; the same goes for the
    // runner-up.
    if (const uint16_t champion = league.GetChampion())
        t.Add(CRectangulo(415, 20, 561, 37), LegendClubName(champion), font, kLegendBlack, true);
    if (const uint16_t runnerUp = league.GetRunnerUp())
        t.Add(CRectangulo(378, 83, 524, 100), LegendClubName(runnerUp), font, kLegendBlack, true);
}

// The title, the champion and the two columns' headings of the narrow legends.
void NarrowHeadings(TextList& t, CCompetition& league, const std::string& title)
{
    t.Add(CRectangulo(34, 4, 218, 22), title, "helneb11", kLegendTitleColour);
    t.Add(CRectangulo(331, 0, 416, 17), "CHAMPIONS", "helneb11", kLegendHeadingColour);
    if (const uint16_t champion = league.GetChampion())
        t.Add(CRectangulo(270, 20, 416, 37), LegendClubName(champion), "helneb11", kLegendBlack, true);
    t.Add(CRectangulo(7, 26, 123, 41), "PROMOTED", "helneb10", kLegendBlack);
    t.Add(CRectangulo(138, 26, 254, 41), "RELEGATED", "helneb10", kLegendBlack);
}

void WideHeadings(TextList& t, const std::string& title)
{
    // The three column headings start 131 apart, at 7, 138 and 269. Texts places the clubs at
    // about the same x, so a moved heading needs its column moved there too.
    t.Add(CRectangulo(102, 4, 286, 22), title, "helneb11", kLegendTitleColour);
    t.Add(CRectangulo(7, 26, 123, 41), "EUROCUP", "helneb10", kLegendBlack);
    t.Add(CRectangulo(138, 26, 254, 41), "EUROTROPHY", "helneb10", kLegendBlack);
    t.Add(CRectangulo(269, 26, 385, 41), "RELEGATED", "helneb10", kLegendBlack);
}

// The group is told by its exact name; any other name is laid out as group B.
bool IsGroupA(const CCompetition& group) { return NameOf(group) == "Serie C1-A"; }

} // namespace

CTableLegendWindow* CreateSpanishItalianLegend(CCompetition& competition, uint32_t)
{
    bool decided = false;
    CCompetition* bound = nullptr;
    int group = 0;
    // The Segunda and the Segunda B groups have their own test of a finished season, so they are
    // tried before the general league, which waits until all places are decided.
    if (auto* segunda = dynamic_cast<CSegundaDivision*>(&competition))
        decided = segunda->IsSeasonResultComplete();
    else if (auto* segundaB = dynamic_cast<CSegundaBGroup*>(&competition)) {
        // The owner answers for its groups together, so their legends become available at the same
        // time.
        decided = segundaB->Owner().ArePromotedKnown();
        bound = segundaB;
        group = segundaB->Index();
    } else if (auto* league = dynamic_cast<CRoundRobinLeague*>(&competition)) {
        decided = league->AreAllPlacesDecided();
        if (dynamic_cast<CSerieC1Group*>(league))
            bound = league;
    }
    if (!decided)
        return nullptr;
    for (const LegendKind& k : kLegendKinds)
        if (k.competition == competition.GetId()) {
            auto* legend = NewOrThrow<CSpanishItalianLegend>(k.kind, bound, group);
            return legend;
        }
    return nullptr;
}

CSpanishItalianLegend::CSpanishItalianLegend(EKind legendKind, CCompetition* bound, int groupIndex)
    : kind(legendKind), boundCompetition(bound), group(groupIndex)
{
}

bool CSpanishItalianLegend::Create(CPxlWindow* parent, int x, int y, CCompetition* league)
{
    // A group legend keeps to the group it was created for, whatever league the caller passes.
    return CTableLegendWindow::Create(parent, x, y, boundCompetition ? boundCompetition : league);
}

CPunto CSpanishItalianLegend::GetSize() const
{
    for (const LegendKind& k : kLegendKinds)
        if (k.kind == kind)
            return k.size;
    return CPunto(0, 0);
}

std::vector<CLegendPicture> CSpanishItalianLegend::Pictures() const
{
    if (!competition)
        return {};
    switch (kind) {
    case EKind::SerieB:
    case EKind::Segunda: return {{kSpanishItalianLegendsTabla2, CPunto(0, 0)}};
    case EKind::SerieC1:
        // Group A brings the pictures of both halves, the second one 281 to the right; group B
        // brings texts alone.
        if (IsGroupA(*competition))
            return {{kSpanishItalianLegendsTabla3, CPunto(0, 0)}, {kTabla4, CPunto(kHalf, 0)}};
        return {};
    case EKind::SegundaB:
        // Group 0 brings the left half's picture and group 2 the right half's; groups 1 and 3
        // share those halves and bring texts alone.
        if (group == 0)
            return {{kSpanishItalianLegendsTabla3, CPunto(0, 0)}};
        if (group == 2)
            return {{kTabla4, CPunto(kHalf, 0)}};
        return {};
    default: return {};
    }
}

std::vector<CLegendText> CSpanishItalianLegend::Texts() const
{
    std::vector<CLegendText> out;
    if (!competition)
        return out;
    TextList t(out);
    const std::string title = UpperLegendText(NameOf(*competition));
    switch (kind) {
    case EKind::SerieA: {
        // The headings, the champion and the runner-up need no more than the general competition,
        // so they are written even when the cast below fails.
        WideHeadings(t, title);
        ChampionAndRunnerUp(t, *competition, "helneb11");
        auto* serieA = dynamic_cast<CSerieA*>(competition);
        if (!serieA)
            break;
        for (int i = 0; i < 4; ++i)
            t.Club(serieA->europeanCupPlaces[i], 5, 44 + kLegendLineStep * i);
        // This place has a fixed line of its own, so it stays put when one of the four cup places
        // is empty.
        t.Club(serieA->holderPlace, 5, 116);
        for (int i = 0; i < 3; ++i)
            t.Club(serieA->trophyPlaces[i], 138, 44 + kLegendLineStep * i);
        for (int i = 0; i < 4; ++i)
            t.Club(serieA->relegated[i], 269, 44 + kLegendLineStep * i);
        break;
    }
    case EKind::Primera: {
        WideHeadings(t, title);
        ChampionAndRunnerUp(t, *competition, "helneb10");
        auto* primera = dynamic_cast<CPrimeraDivision*>(competition);
        if (!primera)
            break;
        const uint16_t euroCup[] = {primera->champion, primera->runnerUp, primera->third, primera->fourth,
                                    primera->extraEuropeanPlace};
        for (int i = 0; i < 5; ++i)
            t.Club(euroCup[i], 5, 44 + kLegendLineStep * i);
        for (int i = 0; i < 3; ++i)
            t.Club(primera->europeanPlaces[i], 138, 44 + kLegendLineStep * i);
        // The column ends with the first club of the play-off pair, after the two in relegated.
        const uint16_t down[] = {primera->relegated[0], primera->relegated[1], primera->playOffPair[0]};
        for (int i = 0; i < 3; ++i)
            t.Club(down[i], 269, 44 + kLegendLineStep * i);
        break;
    }
    case EKind::SerieB: {
        NarrowHeadings(t, *competition, title);
        auto* serieB = dynamic_cast<CSerieB*>(competition);
        for (int i = 0; serieB && i < 4; ++i)
            t.Club(serieB->promoted[i], 7, 44 + kLegendLineStep * i);
        for (int i = 0; serieB && i < 4; ++i)
            t.Club(serieB->relegated[i], 138, 44 + kLegendLineStep * i);
        break;
    }
    case EKind::Segunda: {
        NarrowHeadings(t, *competition, title);
        auto* segunda = dynamic_cast<CSegundaDivision*>(competition);
        if (!segunda)
            break;
        // Zeroed, so a place the calls leave unset is skipped by Club. The three promoted come
        // from two calls: the pair first, then the third, with playOff taking that call's other
        // result.
        uint16_t up[3] = {}, playOff = 0, down[4] = {};
        segunda->GetPromotedPair(up[0], up[1]);
        segunda->GetThirdAndPlayOff(up[2], playOff);
        segunda->GetRelegatedFour(down[0], down[1], down[2], down[3]);
        for (int i = 0; i < 3; ++i)
            t.Club(up[i], 7, 44 + kLegendLineStep * i);
        for (int i = 0; i < 4; ++i)
            t.Club(down[i], 138, 44 + kLegendLineStep * i);
        break;
    }
    case EKind::SerieC1: {
        // The title's colour is left to the context; the wide legends' title colour serves.
        const bool groupA = IsGroupA(*competition);
        // Each group has one column in either half: group A at 7 and 7 + 281 = 288, group B at 138
        // and 419. The left one takes the promoted clubs, the right one the cup list. The title is
        // written over both halves, for group A at 38 and 323.
        const int x = groupA ? 7 : 138;
        for (const int left : groupA ? kSerieC1TitlesA : kSerieC1TitlesB)
            t.Add(CRectangulo(left, 4, left + 60, 22), title, "Quillon8", kLegendTitleColour);
        t.Add(CRectangulo(7, 26, 123, 41), "PROMOTED", "helneb10", kLegendBlack);
        t.Add(CRectangulo(138, 26, 254, 41), "PROMOTED", "helneb10", kLegendBlack);
        auto* c1 = dynamic_cast<CSerieC1Group*>(competition);
        if (!c1)
            break;
        t.Club(c1->groupWinner, x, 44, "helneb10");
        t.Club(c1->playOffWinner, x, 44 + kLegendLineStep, "helneb10");
        t.Add(At(x + kHalf, 26, kLegendNameWidth, kLegendNameHeight), "ITALIAN CUP", "helneb10", kLegendBlack);
        for (int i = 0; i < CSerieC1Group::kTopPlaces; ++i)
            t.Club(c1->topFive[i], x + kHalf, 44 + kLegendLineStep * i, "helncb12", kLegendBlack);
        break;
    }
    case EKind::SegundaB: {
        auto* segundaB = dynamic_cast<CSegundaBGroup*>(competition);
        // The groups are laid out as quarters: even ones take the left column of a half, and 2 and
        // 3 the right half. Group 3 thus has its title at 281 + 160 = 441 and its column at 281 +
        // 138 = 419.
        const bool left = group % 2 == 0;
        const int half = group >= 2 ? kHalf : 0;
        const int titleX = half + (left ? 38 : 160), columnX = half + (left ? 7 : 138);
        char name[64] = "";
        const char* groupName = segundaB ? segundaB->GetGroupName(0, name, sizeof name) : nullptr;
        t.Add(CRectangulo(titleX, 4, titleX + 65, 22), UpperLegendText(groupName ? groupName : ""), "helneb11",
              kLegendTitleColour);
        t.Add(CRectangulo(columnX, 26, columnX + kLegendNameWidth, 41), "PROMOTED", "helneb10", kLegendBlack);
        if (!segundaB)
            break;
        int line = 0;
        for (const uint16_t club : segundaB->Owner().promoted)
            if (club != 0 && segundaB->TakesPart(club))
                t.Club(club, columnX, 44 + kLegendLineStep * line++);
        break;
    }
    }
    return out;
}

void CSpanishItalianLegend::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlWindow::PaintWindow(ctx);
    if (!competition)
        return;
    // The pictures go before the texts, since what is painted later covers what lies beneath.
    for (const CLegendPicture& p : Pictures())
        ctx.DrawBitmap(p.at, pictures[p.index]);
    PaintLegendTexts(ctx, Texts());
}
