#include "manager/screens/competitions/leagues/LegendTexts.h"

#include "manager/database/Team.h"
#include "pxlkit/graphics2d/DrawContext.h"

std::string UpperLegendText(std::string text)
{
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
        if (t.right) {
            ctx.AddStyle(0x40);
            ctx.RemoveStyle(0x20);
        } else
            ctx.RemoveStyle(0x40);
        ctx.Text(t.text.c_str(), t.box, 256, 0);
    }
}
