#include "manager/screens/competitions/widgets/CupBoxes.h"

#include <cstdio>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/widgets/PaintedText.h"

namespace {

const CColor kUnset(kUnsetColour);
const CColor kBlack(0, 0, 0);
const CColor kHumanClub(255, 180, 0);
constexpr uint16_t kTinyBadgeMode = 0x20, kNanoBadgeMode = 0x10;

CRectangulo At(int x, int y, int w, int h) { return CRectangulo(x, y, x + w, y + h); }

} // namespace

// ---- the tie box ------------------------------------------------------------------------

bool CCupTieLabels::Create(CPxlWindow* parent, CPunto pos)
{
    if (!CPxlWindow::Create(parent, At(pos.x, pos.y, 207, 121), "", kWsTransparent, 0, kUnset, kUnset))
        return false;
    SetFont("helneb9");
    caption.Create(this, At(23, 0, 137, 15), "", 0x820, 0, kUnset, kUnset);
    venue.Create(this, At(48, 32, 143, 10), "", 0x840, 0, kUnset, kUnset);
    venue.SetColorFG(kBlack);
    homeName.Create(this, At(36, 67, 143, 20), "", 0x820, 0, kUnset, kUnset);
    awayName.Create(this, At(36, 88, 143, 20), "", 0x820, 0, kUnset, kUnset);
    homeGoals.Create(this, At(160, 66, 25, 20), "", 0x800, 0, kUnset, kUnset);
    awayGoals.Create(this, At(160, 86, 25, 20), "", 0x800, 0, kUnset, kUnset);
    homeGoals.SetFont("helneb9");
    awayGoals.SetFont("helneb9");
    return true;
}

void CCupTieLabels::SetSide(uint16_t teamId, uint8_t goals, bool showGoals, CPxlWindow& badgeWindow, int badgeY,
                            CPxlStaticControl& name, CPxlStaticControl& goalsLabel)
{
    CTeam* team = teamId ? gTeamTable.FindById(teamId) : nullptr;
    if (!team)
        return;
    if (CPxlSurface* picture = team->GetTinyBadge()) {
        const int w = picture->Width(), h = picture->Height();
        badgeWindow.Create(this, At(23 - w / 2, badgeY - h / 2, w, h), "", kWsTransparent, 0, kUnset, kUnset);
        badgeWindow.SetImage(*picture, 0, kTinyBadgeMode, 50, 0);
    }
    name.SetText(team->name ? team->name : "", false);
    if (team->IsHumanManaged())
        name.SetColorFG(kHumanClub);
    if (showGoals) {
        char text[8];
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(goals));
        goalsLabel.SetText(text, false);
    }
}

void CCupTieLabels::SetMatch(const CMatchRecord* match, const char* captionText, const char* venueText, bool showGoals)
{
    if (!match) {
        homeBadge.Close();
        awayBadge.Close();
        for (CPxlStaticControl* label : {&homeName, &awayName, &homeGoals, &awayGoals})
            label->SetText("", false);
    } else {
        SetSide(match->homeTeam, match->homeGoals, showGoals, homeBadge, 74, homeName, homeGoals);
        SetSide(match->awayTeam, match->awayGoals, showGoals, awayBadge, 97, awayName, awayGoals);
    }
    caption.SetText(captionText, false);
    venue.SetText(venueText, false);
}

void CCupTieLabels::SetColors(CColor c1, CColor c2, CColor c3, CColor c4, CColor c5, CColor c6, CColor)
{
    caption.SetColorFG(c2);
    caption.SetColorBG(c1);
    for (CPxlStaticControl* goals : {&homeGoals, &awayGoals}) {
        goals->SetColorFG(c4);
        goals->SetColorBG(c3);
    }
    for (CPxlStaticControl* name : {&homeName, &awayName}) {
        name->SetColorFG(c6);
        name->SetColorBG(c5);
    }
    venue.SetColorFG(kBlack);
    Invalidate(false);
}

// ---- the finalist box -------------------------------------------------------------------

bool CFinalistBox::Create(CPxlWindow* parent, CPunto pos, CColor textColour)
{
    if (!CPxlWindow::Create(parent, At(pos.x, pos.y, 251, 66), "", kWsTransparent, 0, kUnset, kUnset))
        return false;
    SetFont("helneb11");
    caption.Create(this, At(51, 7, 187, 20), "", 0x800, 0, kUnset, kUnset);
    teamName.Create(this, At(51, 36, 161, 15), "", 0x800, 0, kUnset, kUnset);
    teamName.SetColorFG(kBlack);
    textLabel.Create(this, At(39, 30, 161, 15), "", 0x820, 0, textColour, kUnset);
    return true;
}

void CFinalistBox::SetTeam(const char* captionText, uint16_t club, const char* text)
{
    caption.SetText(captionText, false);
    if (CTeam* team = club ? gTeamTable.FindById(club) : nullptr) {
        teamName.SetText(team->name ? team->name : "", false);
        badge.Close();
        if (CPxlSurface* picture = team->GetNanoBadge()) {
            badge.Create(this, At(10, 6, picture->Width(), picture->Height()), "", kWsTransparent, 0, kUnset,
                         kUnset);
            badge.SetImage(*picture, 0, kNanoBadgeMode, 50, 0);
            badge.SetStepShadow(0x20);
            badge.SetMaxShadow(0x80);
        }
    }
    textLabel.SetText(text, false);
}

// ---- the match box ----------------------------------------------------------------------

bool CVenueLabel::Create(CPxlWindow* parent, CPunto pos)
{
    return CPxlWindow::Create(parent, At(pos.x, pos.y, 193, 156), "", kWsTransparent, 0, kUnset, kUnset) != 0;
}
