/*
 * Runs the animated reels of a draw: columns of team labels roll past a window until the drawn
 * teams stand in it. SetPairs or SetTeams loads the entries and the first target; each timer tick
 * then goes through PxlEvTimer, which calls Step to move a column and slow it as its target nears.
 * Once the targets are in the window the reel pauses, and a later tick marks them drawn, reveals
 * them on the screen and takes the next target. Create starts the timers, but a tick with no
 * entries kills them, so the entries must be loaded before the first tick. The group reel reuses
 * the away column and its helpers.
 */
#include "manager/screens/competitions/draw/DrawReels.h"

#include <new>

#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/draw/DrawScreen.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

constexpr uint32_t kDrawReelsNoFill = 0x800;
constexpr CColor kDrawnColour(200, 220, 240);
constexpr CColor kComputerColour(0, 0, 0);

} // namespace

// ---- a label ----------------------------------------------------------------------------------

int CDrawReelLabel::Create(CPxlWindow* parent, const CRectangulo& rect)
{
    const int created =
        CPxlWindow::Create(parent, rect, "", kDrawReelsNoFill, 0, CColor(255, 255, 255), CColor(kNoColour));
    SetFont("helneb9");
    return created;
}

void CDrawReelLabel::PaintWindow(CPxlDrawContext& ctx)
{
    // Team 0 is an empty label, and a team that is missing or has no name paints nothing either.
    const CTeam* team = entry.team ? gTeamTable.FindById(entry.team) : nullptr;
    if (!team || !team->name)
        return;
    // Drawn comes before human-managed: once drawn, a human's club loses its orange for the drawn
    // colour and gains a shadow.
    if (entry.drawn) {
        ctx.SetStepShadowText(16);
        ctx.SetMaxShadowText(128);
        ctx.SetColorFG(kDrawnColour);
    } else {
        ctx.SetColorFG(team->IsHumanManaged() ? kDrawHumanColour : kComputerColour);
    }
    ctx.Text(team->name, CliRect(), 256, 0);
}

// ---- the pairs reel ---------------------------------------------------------------------------

int CCupDrawDialog::Create(CPxlWindow* parent, const CRectangulo& rect)
{
    const int created = CPxlWindow::Create(parent, rect, "", kDrawReelsNoFill, 0, CColor(kNoColour), CColor(kNoColour));
    LoadPicture(background, "Graficos\\comps\\sorteo\\degradado.bmp");
    LoadMask(backgroundMask, "Graficos\\comps\\sorteo\\degradado_alpha.bmp");
    // The mask is used only if both files loaded. The picture alone is shown plain, and without it
    // the reel simply has no background.
    if (background.Created() && backgroundMask.Created())
        SetImage(background, backgroundMask, 0, 0, 50, 0);
    else if (background.Created())
        SetImage(background, 0, 0, 50, 0);
    for (int k = 0; k < kLabels; ++k) {
        // Labels are 20 high but 19 apart, so neighbours share a pixel row: the first spans 1 to
        // 21, the second 20 to 40.
        const int y = 1 + 19 * k;
        homeLabels[k].Create(this, CRectangulo(0, y, 162, y + 20));
        awayLabels[k].Create(this, CRectangulo(163, y, 325, y + 20));
    }
    paused = false;
    SetTimer(kHomeTimer, kRolling);
    SetTimer(kAwayTimer, kRolling);
    return created;
}

void CCupDrawDialog::AllocateLists(int n)
{
    homeList.reset();
    awayList.reset();
    // The count drops to 0 with the old lists and is raised by the caller after this returns, so
    // it never claims entries that failed to allocate.
    entryCount = 0;
    if (n <= 0)
        return;
    homeList.reset(new (std::nothrow) CDrawReelEntry[static_cast<size_t>(n)]);
    awayList.reset(new (std::nothrow) CDrawReelEntry[static_cast<size_t>(n)]);
    // The allocations return null on failure; either one failing ends in the exception.
    if (!homeList || !awayList)
        throw CPxlException("", kPxlErrorOutOfMemory);
}

CDrawReelEntry& CCupDrawDialog::EntryAt(std::unique_ptr<CDrawReelEntry[]>& list, int i)
{
    // An index out of range falls back to entry 0, so the list must hold at least one entry.
    // Callers return early when it is empty.
    return list[i >= 0 && i < entryCount ? i : 0];
}

void CCupDrawDialog::ArrangeHome()
{
    const int n = entryCount;
    for (int k = 0; k < kLabels; ++k) {
        // The column shows the end of the list with entry 0 in the last label, ready to roll
        // upwards. With 16 entries, label 0 takes entry 10 and label 1 entry 11.
        int i = k == kLabels - 1 ? 0 : n - 6 + k;
        // A short list is repeated by turns of entries 0 and 1. With 2 entries the first four
        // labels read 0, 1, 0, 1; with a single entry, EntryAt turns the 1 back into 0.
        if (i < 0)
            i = k % 2;
        homeLabels[k].SetEntry(EntryAt(homeList, i));
    }
}

void CCupDrawDialog::ArrangeAway()
{
    const int n = entryCount;
    for (int k = 0; k < kLabels; ++k) {
        // The away column runs backwards from the top: with 16 entries, labels 0 and 1 take
        // entries 15 and 14. A list of 2 goes on as 1, 0, 1, 0.
        int i = n - 1 - k;
        if (i < 0)
            i = (k - n + 1) % 2;
        awayLabels[k].SetEntry(EntryAt(awayList, i));
    }
}

void CCupDrawDialog::InvalidateLabels(CDrawReelLabel* labels)
{
    for (int k = 0; k < kLabels; ++k)
        labels[k].Invalidate(false);
}

void CCupDrawDialog::StopColumn(CDrawReelLabel* labels, std::unique_ptr<CDrawReelEntry[]>& list, int i)
{
    const int n = entryCount;
    // Also keeps the remainder below from dividing by zero.
    if (n <= 0 || i < 0 || i >= n)
        return;
    // Puts entry i in the window label and its neighbours around it, wrapping at both ends. A
    // remainder can be negative in C++, hence the added n: with 4 entries, index -1 becomes 3.
    for (int k = 0; k < kLabels; ++k)
        labels[k].SetEntry(EntryAt(list, ((i + k - kWindow) % n + n) % n));
    InvalidateLabels(labels);
}

void CCupDrawDialog::StopOn(int i)
{
    StopColumn(homeLabels, homeList, i);
    StopColumn(awayLabels, awayList, i);
}

void CCupDrawDialog::SetPairs(const CMatchRecord* records, int n, int first)
{
    AllocateLists(n);
    // Set after AllocateLists, which resets the count but not the intervals, cursors or targets.
    homeInterval = awayInterval = kRolling;
    homeCursor = awayCursor = confirmed = 0;
    entryCount = n > 0 ? n : 0;
    for (int i = 0; i < entryCount; ++i) {
        // Each entry carries its own index, so the label in the window can be traced back to its
        // place in the list.
        homeList[i] = {records[i].homeTeam, 0, static_cast<uint32_t>(i)};
        awayList[i] = {records[i].awayTeam, 0, static_cast<uint32_t>(i)};
    }
    if (entryCount == 0)
        return;
    ArrangeHome();
    ArrangeAway();
    // Here first must be a valid index into records. It sets the opening target only; later
    // targets are read from the list at confirmed.
    homeTarget = records[first].homeTeam;
    awayTarget = records[first].awayTeam;
}

void CCupDrawDialog::StepColumn(CDrawReelLabel* labels, bool up, int& cursor, uint32_t& interval, uint16_t target,
                                std::unique_ptr<CDrawReelEntry[]>& list)
{
    const int n = entryCount;
    // Wraps to 0 after the last entry, so a column can roll through the list again and again.
    cursor = cursor == n - 1 ? 0 : cursor + 1;
    // The labels the column enters by, counted from its entering end.
    const auto label = [&](int k) -> CDrawReelLabel& { return labels[up ? kLabels - 1 - k : k]; };
    // These tests read the labels before they move, so a target seen at the entering label stands
    // one further on after this step. In a short list the target can be in several labels at once;
    // the last match, nearest the window, sets the interval.
    if (label(0).entry.team == target)
        interval = kTwoAway;
    if (label(1).entry.team == target)
        interval = kOneAway;
    if (label(2).entry.team == target)
        interval = kArriving;
    // Copies from the far end towards the entering end. The other way round, the entering label's
    // entry would spread through the whole column.
    for (int k = kLabels - 1; k > 0; --k)
        label(k).SetEntry(label(k - 1).GetEntry());
    // Upwards the list is read forwards, downwards backwards: with 16 entries and the cursor at 1,
    // the home column takes in entry 1 and the away column entry 14.
    label(0).SetEntry(EntryAt(list, up ? cursor : n - 1 - cursor));
    InvalidateLabels(labels);
}

void CCupDrawDialog::Step(uint32_t id)
{
    if (entryCount == 0)
        return;
    // Each timer moves its own column, and a column stands still once its target is in the window,
    // while the other may go on rolling.
    if (homeLabels[kWindow].entry.team != homeTarget && id == kHomeTimer)
        StepColumn(homeLabels, true, homeCursor, homeInterval, homeTarget, homeList);
    if (awayLabels[kWindow].entry.team != awayTarget && id == kAwayTimer)
        StepColumn(awayLabels, false, awayCursor, awayInterval, awayTarget, awayList);
    // Read after the move, so the panel follows the teams that pass the window while the columns
    // roll.
    const uint16_t home = homeLabels[kWindow].entry.team, away = awayLabels[kWindow].entry.team;
    const bool single = screen && screen->singleLeg;
    if (home != homeTarget || away != awayTarget) {
        if (screen)
            screen->pairsPanel.ShowPair(home, away, "", "", single);
        return;
    }
    if (screen)
        screen->pairsPanel.ShowPair(homeTarget, awayTarget, "", "", single);
    // Nothing is confirmed yet: the pair is held in the window for the pause, and the next tick's
    // handler acts on this flag.
    paused = true;
    homeInterval = awayInterval = kPairPause;
}

void CCupDrawDialog::PxlEvTimer(uint32_t id, long)
{
    // The paused flag matters because a target can reach the window by chance, for instance
    // straight after the columns are rearranged.
    if (homeLabels[kWindow].entry.team == homeTarget && awayLabels[kWindow].entry.team == awayTarget &&
        confirmed < entryCount && paused) {
        // Cleared at once, so the other timer's tick cannot confirm the next tie before it has had
        // its own pause.
        paused = false;
        homeInterval = awayInterval = kRolling;
        // The list is marked as well as the labels, because labels hold copies and would otherwise
        // show the team as undrawn when it rolls in again.
        CDrawReelEntry& home = EntryAt(homeList, static_cast<int>(homeLabels[kWindow].entry.index));
        CDrawReelEntry& away = EntryAt(awayList, static_cast<int>(awayLabels[kWindow].entry.index));
        home.drawn = away.drawn = 1;
        homeLabels[kWindow].SetEntry(home);
        awayLabels[kWindow].SetEntry(away);
        if (screen) {
            screen->pairsPanel.ShowPair(homeTarget, awayTarget, "", "", screen->singleLeg);
            if (screen->drawKind == CDrawScreen::kTwoPairs)
                screen->RevealLargePair(homeTarget, awayTarget);
            else
                screen->RevealPair(homeTarget, awayTarget);
        }
        if (confirmed < entryCount)
            ++confirmed;
        // With 2 ties, the first confirmation makes this 1 and aims at entry 1; the second makes
        // it 2, stops the columns on entry 1 and lets the timers be killed below.
        if (confirmed < entryCount) {
            homeTarget = homeList[confirmed].team;
            awayTarget = awayList[confirmed].team;
            ArrangeHome();
            ArrangeAway();
            InvalidateLabels(homeLabels);
            InvalidateLabels(awayLabels);
        } else {
            // The draw is over: the windows keep its last tie, which the
            // panel shows.
            StopOn(confirmed - 1);
        }
        // Matches the rearranged columns, whose entering labels hold entry 0 at home and the last
        // entry away; the next step brings in entry 1 and the one before the last.
        homeCursor = awayCursor = 0;
    }
    // Both timers are set again after each step, since Step may have changed either interval.
    if (confirmed < entryCount) {
        Step(id);
        SetTimer(kHomeTimer, homeInterval);
        SetTimer(kAwayTimer, awayInterval);
    } else {
        KillTimer(kHomeTimer);
        KillTimer(kAwayTimer);
    }
}

void CCupDrawDialog::DrawAllEntries()
{
    // Lists and labels are marked separately because the labels keep their own copies.
    for (int i = 0; i < entryCount; ++i)
        homeList[i].drawn = awayList[i].drawn = 1;
    for (int k = 0; k < kLabels; ++k) {
        homeLabels[k].entry.drawn = 1;
        awayLabels[k].entry.drawn = 1;
    }
    InvalidateLabels(homeLabels);
    InvalidateLabels(awayLabels);
}

void CCupDrawDialog::FinishAll()
{
    // Ends the animation where it stands: the labels do not move, and neither confirmed nor the
    // screen's rows change here.
    DrawAllEntries();
    KillTimer(kHomeTimer);
    KillTimer(kAwayTimer);
}

// ---- the group reel ---------------------------------------------------------------------------

int CVirtualDrawPanel::Create(CPxlWindow* parent, const CRectangulo& rect)
{
    // Calls the window's Create directly instead of the pair reel's, so the home labels and the
    // home timer are not set up for this panel.
    const int created = CPxlWindow::Create(parent, rect, "", kDrawReelsNoFill, 0, CColor(kNoColour), CColor(kNoColour));
    if (LoadPicture(background, "Graficos\\comps\\sorteo\\fondo_1jugador.bmp"))
        SetImage(background, 0, 0, 50, 0);
    for (int k = 0; k < kLabels; ++k) {
        const int y = 1 + 19 * k;
        awayLabels[k].Create(this, CRectangulo(81, y, 243, y + 20));
    }
    paused = false;
    SetTimer(kAwayTimer, kRolling);
    return created;
}

void CVirtualDrawPanel::SetTeams(const uint16_t* teams, int n, int first)
{
    // Allocates both lists, though only the away one is filled and shown here.
    AllocateLists(n);
    awayInterval = kRolling;
    awayCursor = confirmed = 0;
    entryCount = n > 0 ? n : 0;
    for (int i = 0; i < entryCount; ++i)
        awayList[i] = {teams[i], 0, static_cast<uint32_t>(i)};
    if (entryCount == 0)
        return;
    ArrangeAway();
    awayTarget = teams[first];
}

void CVirtualDrawPanel::Step(uint32_t id)
{
    if (entryCount == 0)
        return;
    // Rolls downwards like the away column of the pair reel, with the same slowing towards the
    // target.
    if (awayLabels[kWindow].entry.team != awayTarget && id == kAwayTimer)
        StepColumn(awayLabels, false, awayCursor, awayInterval, awayTarget, awayList);
    const uint16_t shown = awayLabels[kWindow].entry.team;
    if (shown != awayTarget) {
        if (screen)
            screen->teamPanel.ShowTeam(shown);
        return;
    }
    if (screen)
        screen->teamPanel.ShowTeam(awayTarget);
    // The team rests in the window for kTeamPause before a tick confirms it.
    paused = true;
    awayInterval = kTeamPause;
}

void CVirtualDrawPanel::PxlEvTimer(uint32_t id, long)
{
    // The same cycle as for pairs, with one column: confirm after the pause, mark the list entry
    // and its label, reveal the team, then aim at the next one.
    if (awayLabels[kWindow].entry.team == awayTarget && confirmed < entryCount && paused) {
        awayInterval = kRolling;
        paused = false;
        CDrawReelEntry& entry = EntryAt(awayList, static_cast<int>(awayLabels[kWindow].entry.index));
        entry.drawn = 1;
        awayLabels[kWindow].SetEntry(entry);
        if (screen)
            screen->RevealGroupTeam(awayTarget);
        if (confirmed < entryCount)
            ++confirmed;
        if (confirmed < entryCount) {
            awayTarget = awayList[confirmed].team;
            ArrangeAway();
            InvalidateLabels(awayLabels);
        } else {
            // After the last team the column rests on it, since no target is left to roll to.
            StopColumn(awayLabels, awayList, confirmed - 1);
        }
        awayCursor = 0;
    }
    if (confirmed < entryCount) {
        Step(id);
        SetTimer(kAwayTimer, awayInterval);
    } else {
        KillTimer(kAwayTimer);
    }
}

void CVirtualDrawPanel::FinishAll()
{
    // Marks and stops the away column alone, the only one this panel runs.
    for (int i = 0; i < entryCount; ++i)
        awayList[i].drawn = 1;
    for (int k = 0; k < kLabels; ++k)
        awayLabels[k].entry.drawn = 1;
    InvalidateLabels(awayLabels);
    KillTimer(kAwayTimer);
}
