/*
 * Builds and paints the texts of a league's season-end legend. The Add functions append boxed
 * entries to a vector, reading the champion, the runner-up and the league's name from the
 * competition at the time of the call. The two painters then write the entries in vector order,
 * one of them laying a picture underneath first. Font names are string literals, because an entry
 * keeps only the pointer.
 */
#include "manager/screens/competitions/leagues/LegendTexts.h"

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/database/Team.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

CRectangulo LegendTextsBox(int left, int top, int right, int bottom) { return CRectangulo(left, top, right, bottom); }

} // namespace

std::string UpperLegendText(std::string text)
{
    // Only the bytes a to z change, so digits, spaces and accented letters pass through as they
    // are.
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string LegendClubName(uint16_t id)
{
    const CTeam* team = id ? gTeamTable.FindById(id) : nullptr;
    return team && team->name ? team->name : "";
}

void PaintLegendTexts(CPxlDrawContext& ctx, const std::vector<CLegendText>& texts)
{
    for (const CLegendText& t : texts) {
        ctx.SetFont(t.font);
        ctx.SetColorFG(t.colour);
        // The style bits stay set on the context from one text to the next, so every entry sets or
        // clears the right-hand bit itself.
        if (t.right) {
            ctx.AddStyle(0x40);
            ctx.RemoveStyle(0x20);
        } else
            ctx.RemoveStyle(0x40);
        ctx.Text(t.text.c_str(), t.box, 256, 0);
    }
}

void AddLegendClub(std::vector<CLegendText>& out, uint16_t id, int x, int y)
{
    // Id 0 adds no entry at all, while an unknown id still adds one with empty text.
    if (id != 0)
        out.push_back({LegendTextsBox(x, y, x + kLegendNameWidth, y + kLegendNameHeight), LegendClubName(id), "helncb12",
                       kLegendNameColour, false});
}

void AddLegendTitle(std::vector<CLegendText>& out, CCompetition& league, int left)
{
    char name[256] = "";
    league.GetName(name, sizeof name);
    out.push_back({LegendTextsBox(left, 4, left + 184, 22), UpperLegendText(name), "helneb11", kLegendTitleColour, false});
}

void AddFirstLevelLegendFrame(std::vector<CLegendText>& out, CCompetition& league)
{
    AddLegendTitle(out, league, 102);
    out.push_back({LegendTextsBox(7, 26, 123, 41), "EUROCUP", "helneb10", kLegendBlack, false});
    out.push_back({LegendTextsBox(138, 26, 254, 41), "EUROTROPHY", "helneb10", kLegendBlack, false});
    out.push_back({LegendTextsBox(269, 26, 385, 41), "RELEGATED", "helneb10", kLegendBlack, false});
    out.push_back({LegendTextsBox(477, 0, 577, 17), "CHAMPIONS", "helneb11", kLegendHeadingColour, false});
    out.push_back({LegendTextsBox(418, 65, 528, 82), "RUNNER-UP", "helneb11", kLegendHeadingColour, false});
    // A zero id means there is no champion to name: the heading above still shows, without a club
    // under it.
    if (const uint16_t champion = league.GetChampion())
        out.push_back({LegendTextsBox(415, 20, 561, 37), LegendClubName(champion), "helneb11", kLegendBlack, true});
    if (const uint16_t runnerUp = league.GetRunnerUp())
        out.push_back({LegendTextsBox(378, 83, 524, 100), LegendClubName(runnerUp), "helneb11", kLegendBlack, true});
}

void AddLegendChampionCorner(std::vector<CLegendText>& out, CCompetition& league)
{
    out.push_back({LegendTextsBox(331, 0, 416, 17), "CHAMPIONS", "helneb11", kLegendHeadingColour, false});
    if (const uint16_t champion = league.GetChampion())
        out.push_back({LegendTextsBox(270, 20, 416, 37), LegendClubName(champion), "helneb11", kLegendBlack, true});
}

void PaintLegendTexts(CPxlDrawContext& ctx, CPxlSurface* picture, const std::vector<CLegendText>& texts)
{
    // The picture goes down first, since drawing it later would cover the texts.
    if (picture)
        ctx.DrawBitmap(CPunto(0, 0), *picture);
    PaintLegendTexts(ctx, texts);
}
