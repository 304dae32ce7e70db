/*
 * Shows the Segunda B play-off groups one matchday at a time, each group with its match lines and
 * its table. Show creates the strip, the tables and the lines, works out the last round that can
 * be chosen and then sets it on the strip. From there the strip's SetRound drives everything: it
 * updates caption and arrows and calls the screen's ShowRound, which refills lines and tables from
 * the league. CompleteMatchdays decides what counts, since results and standings appear only for
 * days finished in all groups.
 */
#include "manager/screens/competitions/cups/SegundaBPlayOffScreen.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/StandingsTable.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "manager/screens/competitions/widgets/SelectorBars.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr int kSegundaBPlayOffScreenDisabledState = 4;
constexpr uint8_t kSegundaBPlayOffScreenOpeningEffect = 4;
constexpr int kDays = CSegundaDivisionB::kPlayOffDays;
constexpr int kPerDay = CSegundaDivisionB::kPlayOffMatches;
constexpr const char* kSegundaBPlayOffBackground = "Graficos\\comps\\resultados copa de europa\\liguilla1\\fondo_liguilla1y2.jpg";

// The club's order key: the one of its own league group's order list.
uint16_t OrderKey(const CSegundaDivisionB& league, uint16_t team)
{
    // The caller gives only the club, not its league group, so the groups are searched in turn.
    // teams and keys run in parallel, the shorter list setting the limit; a club found nowhere
    // gets key 0.
    for (int g = 0; g < CSegundaDivisionB::kGroups; ++g) {
        const CSegundaBGroup& group = league.Group(g);
        for (int i = 0; i < group.teams.count && i < group.keys.count; ++i)
            if (group.teams.items[i] == team)
                return group.keys.items[i];
    }
    return 0;
}

} // namespace

// ---- the strip --------------------------------------------------------------------------

const PXLW_MSGENTRY CSegundaBPlayOffDialog::pxlwMsgEntry[] = {
    {kNcClick, kPrevId, kPrevId, PxlwOn(&CSegundaBPlayOffDialog::OnPrevRound)},
    {kNcClick, kNextId, kNextId, PxlwOn(&CSegundaBPlayOffDialog::OnNextRound)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CSegundaBPlayOffDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap,
                                                         CSegundaBPlayOffDialog::pxlwMsgEntry};

bool CSegundaBPlayOffDialog::Create(CPxlWindow* parent, int x, int y, CSegundaBPlayOffScreen* owner)
{
    if (!CPxlDialog::Create(parent, SizedRect(x, y, 592, 19), "", kWsTransparent, 0, kUnset, kUnset))
        return false;
    if (!title.Create(this, SizedRect(24, 3, 266, 13), "Segunda Division B - Play-offs", kWsTransparent, 0,
                      CColor(255, 255, 255), kUnset))
        return false;
    title.SetFont("helneb11");
    title.SetAntiAlias(true);
    if (!caption.Create(this, SizedRect(284, 3, 95, 13), "", kWsTransparent, 0, kUnset, kUnset))
        return false;
    caption.SetFont("helcb11");
    caption.SetAntiAlias(true);
    // The caption spans x 284 to 379 and the arrows lie inside it, at 288 to 307 and 359 to 378.
    if (!prevArrow.Create(this, SizedRect(288, 0, 19, 19), "", kWsTransparent, kPrevId, kUnset, kUnset))
        return false;
    if (!nextArrow.Create(this, SizedRect(359, 0, 19, 19), "", kWsTransparent, kNextId, kUnset, kUnset))
        return false;
    LoadRoundBarPicture(prevOff, "fle_izq_off.bmp");
    LoadRoundBarPicture(prevOn, "fle_izq_on.bmp");
    LoadRoundBarMask(prevOffMask, "fle_izq_off_alpha.bmp");
    LoadRoundBarMask(prevOnMask, "fle_izq_on_alpha.bmp");
    LoadRoundBarPicture(nextOff, "fle_der_off.bmp");
    LoadRoundBarPicture(nextOn, "fle_der_on.bmp");
    LoadRoundBarMask(nextOffMask, "fle_der_off_alpha.bmp");
    LoadRoundBarMask(nextOnMask, "fle_der_on_alpha.bmp");
    LoadRoundBarPicture(bar, "barra_arriba.bmp");
    LoadRoundBarMask(barMask, "barra_arriba_alpha.bmp");
    // Disabled arrows show at half strength.
    prevArrow.SetTranspFactor(128, kSegundaBPlayOffScreenDisabledState);
    nextArrow.SetTranspFactor(128, kSegundaBPlayOffScreenDisabledState);
    prevArrow.SetImage(prevOff, prevOffMask, 0, 0, 50, 0);
    prevArrow.SetImage(prevOn, prevOnMask, 1, 0, 50, 0);
    nextArrow.SetImage(nextOff, nextOffMask, 0, 0, 50, 0);
    nextArrow.SetImage(nextOn, nextOnMask, 1, 0, 50, 0);
    // Over the caption, whose span covers them.
    nextArrow.MoveToTop(true);
    prevArrow.MoveToTop(true);
    SetImage(bar, barMask, 0, 0, 50, 0);
    shownRound = 0;
    screen = owner;
    return true;
}

void CSegundaBPlayOffDialog::SetRound(int32_t round)
{
    if (round < 1 || round > kDays || !screen)
        return;
    char text[32];
    std::snprintf(text, sizeof text, "Round %d", round);
    caption.SetText(text, true);
    shownRound = round;
    // Needs screen->lastRound set beforehand. With lastRound 3, round 1 has only the next arrow,
    // round 2 both and round 3 only the previous one; with lastRound 1 both are off.
    prevArrow.EnableIfNecessary(round != 1);
    nextArrow.EnableIfNecessary(round != screen->lastRound);
    screen->ShowRound(round);
}

int CSegundaBPlayOffDialog::OnPrevRound(CPxlWindow&)
{
    if (shownRound > 1)
        SetRound(shownRound - 1);
    prevArrow.EnableIfNecessary(shownRound != 1);
    nextArrow.EnableIfNecessary(shownRound != kDays);
    if (CPxlMainWindow::pMainWnd)
        CPxlMainWindow::pMainWnd->SetOpenMode(kSegundaBPlayOffScreenOpeningEffect);
    return 1;
}

int CSegundaBPlayOffDialog::OnNextRound(CPxlWindow&)
{
    const int32_t last = screen ? screen->lastRound : 1;
    if (shownRound < last)
        SetRound(shownRound + 1);
    prevArrow.EnableIfNecessary(shownRound != 1);
    nextArrow.EnableIfNecessary(shownRound != last);
    if (CPxlMainWindow::pMainWnd)
        CPxlMainWindow::pMainWnd->SetOpenMode(kSegundaBPlayOffScreenOpeningEffect);
    return 1;
}

// ---- the screen object ------------------------------------------------------------------

// The members go in reverse: the match lines, the tables, then the strip.
// The parent's control groups stay as they are.
CSegundaBPlayOffScreen::~CSegundaBPlayOffScreen() = default;

CSegundaDivisionB* CSegundaBPlayOffScreen::League() const { return dynamic_cast<CSegundaDivisionB*>(competition); }

bool CSegundaBPlayOffScreen::IsAvailable(uintptr_t, CCompetition* league)
{
    const auto* segundaB = dynamic_cast<const CSegundaDivisionB*>(league);
    return segundaB && segundaB->playoffsDrawn != 0;
}

bool CSegundaBPlayOffScreen::Show(CPxlDialog* host, CCompetition* league, uint16_t group, uint16_t club)
{
    // Stored before anything is built, because the SetRound at the end comes back through
    // ShowRound to League(), which reads competition.
    competition = league;
    parent = host;
    controlGroup = static_cast<int16_t>(group);
    team = club;
    if (auto* screen = dynamic_cast<CManagerScreen*>(host)) {
        screen->background.Create(kSegundaBPlayOffBackground, 0, kUnsetColour, PxlGetDepth());
        screen->Invalidate(false);
    }
    if (!host || !dialog.Create(host, 41, 88, this))
        return false;
    constexpr int kTableTops[kGroups] = {139, 250, 360, 471};
    for (int g = 0; g < kGroups; ++g)
        tables[g].Create(host, CPunto(63, kTableTops[g]), g, 4);
    constexpr int kLineTops[2 * kGroups] = {139, 194, 249, 305, 361, 417, 473, 529};
    for (int i = 0; i < 2 * kGroups; ++i)
        lines[i].Create(host, CPunto(328, kLineTops[i]), false);
    // At least 1, since SetRound refuses round 0 and would leave the screen unfilled; round 1 then
    // shows as fixtures. The value is set here once, so days completed while the screen is open do
    // not extend the arrows' range.
    lastRound = std::max(CompleteMatchdays(), 1);
    dialog.SetRound(lastRound);
    return true;
}

int CSegundaBPlayOffScreen::CompleteMatchdays() const
{
    const CSegundaDivisionB* league = League();
    if (!league)
        return 0;
    int days = 0;
    // Counts complete days from the start and stops at the first missing or unplayed match in any
    // group. If day 1 is complete and one match of day 2 is open, the result is 1, even if day 3
    // has been played.
    for (int d = 0; d < kDays; ++d) {
        for (int g = 0; g < kGroups; ++g)
            for (int m = 0; m < kPerDay; ++m) {
                const CMatchRecord* match = league->PlayOffMatch(g, d, m);
                if (!match || !match->played)
                    return days;
            }
        ++days;
    }
    return days;
}

void CSegundaBPlayOffScreen::ShowRound(int32_t round)
{
    const CSegundaDivisionB* league = League();
    if (!league || round < 1 || round > kDays)
        return;
    const int played = CompleteMatchdays();
    for (int g = 0; g < kGroups; ++g) {
        for (int m = 0; m < kPerDay; ++m) {
            const CMatchRecord* match = league->PlayOffMatch(g, round - 1, m);
            if (!match || !lines[2 * g + m].Created())
                continue;
            // Changed on a copy, so clearing played below does not touch the league's own record.
            CMatchRecord shown = *match;
            // A matchday not complete everywhere shows as fixtures.
            if (round > played)
                shown.played = 0;
            lines[2 * g + m].SetMatch(shown);
        }
        // The table stands as it did after the chosen round: with 3 days complete, round 2 counts
        // 2 days. With none complete, round 1 counts 0 and the table has no results.
        FillTable(g, std::min<int>(round, played));
    }
}

void CSegundaBPlayOffScreen::FillTable(int group, int matchdays)
{
    CSegundaDivisionB* league = League();
    CGroupTablePanel& table = tables[group];
    if (!league || table.rowCount == 0)
        return;
    const uint16_t* teams = league->playoffGroups[group];
    std::vector<CMatchRecord*> records;
    // No null test is needed for these records: ShowRound passes at most the number of complete
    // days, and CompleteMatchdays counts a day only when all its records exist and are played.
    for (int d = 0; d < matchdays; ++d)
        for (int m = 0; m < kPerDay; ++m)
            records.push_back(league->PlayOffMatch(group, d, m));
    uint16_t keys[4];
    for (int k = 0; k < 4; ++k)
        keys[k] = OrderKey(*league, teams[k]);
    CGroupTableEntry rows[4];
    bool ranked;
    if (records.empty()) {
        ranked = RankGroup(teams, keys, 4, nullptr, 0, rows);
    } else {
        // The Spanish tables' order: the head-to-head record first.
        CHeadToHeadStandings standings(4, static_cast<uint16_t>(records.size()));
        ranked = RankGroupIn(standings, teams, keys, 4, records.data(), rows);
    }
    // A failed ranking leaves the table's rows as they were, so rows that may be unfilled are not
    // shown.
    if (!ranked)
        return;
    for (int k = 0; k < 4; ++k)
        table.SetRow(k, rows[k]);
}
