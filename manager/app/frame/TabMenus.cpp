// The tab buttons' menus of a framed screen: which group a screen belongs to,
// the four menus, and the tab hover with its caption animation.
#include <cstring>
#include <new>

#include "manager/app/frame/CompetitionScreen.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "platform/Text.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Animation2D.h"

namespace {

struct ScreenGroup {
    int32_t group;
    // Twelve is the length of the longest list, that of group 0, which leaves no spare place;
    // another screen there needs a larger array.
    uint32_t screens[12];
};
// Zero ends a list.
constexpr ScreenGroup kScreenGroups[] = {
    {0, {911, 923, 924, 925, 932, 933, 940, 943, 962, 967, 979, 992}},
    {1, {929, 931, 934, 935, 944, 956, 957, 960, 965, 985}},
    {2, {926, 927, 928, 939, 941, 950, 958, 959, 987}},
    {3, {920, 921, 922, 938, 961, 966, 968, 969, 996}},
};

// Left and right edge of each menu row; row r spans y 151 + 16 r to + 14.
struct RowSpan {
    int left, right;
};
// AddTabMenuEntry indexes this table without a check, so a menu with its blank row must fit into
// kMenuRows. The edges move right towards the middle rows and back again, which gives the column
// its curve. The last row, 18, spans y 439 to 453.
constexpr RowSpan kRowSpans[CManagerScreen::kMenuRows] = {
    {651, 726}, {656, 739}, {660, 749}, {664, 756}, {667, 763}, {669, 770}, {671, 774},
    {672, 777}, {673, 779}, {673, 780}, {673, 780}, {672, 778}, {671, 775}, {670, 771},
    {668, 767}, {665, 760}, {661, 752}, {657, 741}, {652, 729},
};
constexpr int kFirstRowTop = 151;
constexpr int kTabRowStep = 16;
constexpr int kTabRowHeight = 14;

constexpr uint32_t kManagerMenu = 911;
constexpr uint32_t kMatchMenu = 942;
constexpr uint32_t kBrowseResults = 920;
constexpr uint32_t kReducedResultsCompetition = 6005;
const CPunto kCaptionAt(606, 63);

bool HasTvOffers(const CTeam* team) { return team && team->GetTvOffers(); }

// A team whose league has not played its first day yet numbers its squad.
bool SquadNumbersApply(const CTeam* team)
{
    // A missing team, registry or league, or a competition that is not a league, answers false,
    // and the menu then leaves the entry out.
    if (!team || !gRegistry)
        return false;
    CCompetition* league = gRegistry->Find(team->leagueId);
    if (!league || !league->GetTypeRecord()->isLeague)
        return false;
    // The first day itself still counts: with a first date on the 20th the answer is true on the
    // 20th and false from the 21st.
    return !(league->GetFirstDate() < gCurrentDate);
}

bool HasCompetitionRoundView(CCompetition& competition, int group)
{
    // The view is created only to learn whether the competition has one for this group, and is
    // released at once; nothing is shown.
    CCompetitionScreen* view = competition.CreateScreen(static_cast<uint32_t>(group));
    const bool has = view != nullptr;
    CCompetitionScreen::Release(view);
    return has;
}

} // namespace

// Looks the screen up in the table of groups: 920 gives 3, while 942, the match menu, is in no
// list and gives -1.
int32_t TabGroupOfScreen(uint32_t screenId)
{
    for (const ScreenGroup& g : kScreenGroups)
        for (uint32_t id : g.screens)
            if (id == screenId)
                return g.group;
    return -1;
}

void CTabMenuEntry::PaintWindow(CPxlDrawContext& ctx)
{
    // At level 0 the text is left out but the entry remains a window, so SetTabMenuLevel can bring
    // it back. Levels run from 0 to 256, which fits the 16 bits of the cast.
    if (level != 0)
        ctx.Text(GetText(), CliRect(), static_cast<uint16_t>(level), 0);
}

// ---- building ---------------------------------------------------------------------

void CManagerScreen::StartMenu(uint32_t n)
{
    // The old entries go first, and pointer and count are cleared before the allocation, so that a
    // throw leaves an empty menu and not a dangling one. With n = 0 this serves to clear the menu.
    delete[] tabMenu;
    tabMenu = nullptr;
    tabMenuCount = 0;
    tabMenu = new (std::nothrow) CTabMenuEntry[n];
    if (!tabMenu)
        throw CPxlException("", kPxlErrorOutOfMemory);
    tabMenuCount = n;
}

// Fills the next place of the array and puts it on the next row of the screen, advancing both
// counters for the caller. StartMenu must have made room for the entry, as the index is not
// checked.
void CManagerScreen::AddTabMenuEntry(uint32_t& index, int& row, const char* text, uint32_t screenId, bool main)
{
    char lowered[64];
    std::snprintf(lowered, sizeof lowered, "%s", text);
    // Only the first character keeps its case: "LINE-UP" becomes "Line-up". An empty text has no
    // second character to start from, so it is passed over.
    if (lowered[0])
        plat::CharLowerText(lowered + 1);
    CTabMenuEntry& entry = tabMenu[index];
    const CRectangulo r(kRowSpans[row].left, kFirstRowTop + kTabRowStep * row, kRowSpans[row].right,
                        kFirstRowTop + kTabRowStep * row + kTabRowHeight);
    entry.Create(this, r, lowered, 0x840, screenId, main ? CColor(0, 255, 255) : CColor(0, 190, 208),
                 CColor(0xFFFFFFFFu));
    entry.SetFont(main ? "Helneb11" : "Helneb9");
    entry.SetMargin(0);
    // The entry of the screen already open is disabled, so it cannot be chosen again.
    if (screenId == CtlId() && entry.Enabled())
        entry.Enable(false, true);
    entry.level = 256;
    ++index;
    ++row;
}

// An empty row, then the way back to the menu.
void CManagerScreen::CloseMenu(uint32_t& index, int& row)
{
    // The place skipped here holds an entry that is never created. This is why SetTabMenuLevel
    // asks Created() before it repaints, and why the builders add 2 to their counts: the blank row
    // and the closing entry.
    ++index;
    ++row;
    AddTabMenuEntry(index, row, gInSimulation ? "MATCH MENU" : "MANAGER MENU", gInSimulation ? kMatchMenu : kManagerMenu,
                    true);
}

void CManagerScreen::BuildTeamMenu()
{
    const bool match = gCurrentMatch != nullptr;
    const bool numbers = !gInSimulation && SquadNumbersApply(team);
    // The count is worked out before the entries are added and must be no smaller than what
    // follows, so a condition changed below has to change here too. With a match, outside the
    // simulation, with squad numbers but no virtual mode or player history, it is 1 + 3 + 2 + 2 +
    // 2 + 1 = 11.
    uint32_t n = (match ? 1 : 0) + 3 + 2;
    n += gInSimulation ? 1 : 2 + (optVirtualMode ? 0 : 2) + (numbers ? 1 : 0) + (optPlayerHistory ? 1 : 0);
    StartMenu(n);
    uint32_t index = 0;
    // Centres the menu in the column: 11 rows out of 19 leave 8, so it starts at row 4.
    int row = static_cast<int>(kMenuRows - n) / 2;
    if (match)
        AddTabMenuEntry(index, row, "LINE-UP", 923, true);
    AddTabMenuEntry(index, row, "TACTICS", 924, true);
    AddTabMenuEntry(index, row, "ADVANCED TACT.", 967, false);
    AddTabMenuEntry(index, row, "SET PIECES", 979, false);
    if (gInSimulation) {
        AddTabMenuEntry(index, row, "MAN-TO-MAN MARKING", 940, false);
    } else {
        AddTabMenuEntry(index, row, "STATISTICS", 943, false);
        if (!optVirtualMode) {
            AddTabMenuEntry(index, row, "TRAINING", 932, false);
            AddTabMenuEntry(index, row, "INJURIES", 933, false);
        }
        if (numbers)
            AddTabMenuEntry(index, row, "SQUAD NUMBERS", 962, false);
        if (optPlayerHistory)
            AddTabMenuEntry(index, row, "Player History", 992, false);
        if (match)
            AddTabMenuEntry(index, row, "OPPONENT", 925, true);
    }
    CloseMenu(index, row);
}

void CManagerScreen::BuildClubMenu()
{
    // Clearing first means that the early return leaves an empty menu instead of the one of the
    // tab clicked before.
    StartMenu(0);
    if (optAssistMarket)
        return;
    const bool offers = HasTvOffers(team);
    // Eight entries are unconditional. A team adds merchandising, and TV offers if it has them,
    // which makes 8 + 2 + 2 = 12 at most and a start at row 3; without a team it is 10.
    const uint32_t n = 8 + (team ? 1 + (offers ? 1 : 0) : 0) + 2;
    StartMenu(n);
    uint32_t index = 0;
    int row = static_cast<int>(kMenuRows - n) / 2;
    AddTabMenuEntry(index, row, "FINANCE", 929, true);
    AddTabMenuEntry(index, row, "INSURANCE", 934, false);
    AddTabMenuEntry(index, row, "BOARD", 944, true);
    AddTabMenuEntry(index, row, "HISTORY", 935, false);
    AddTabMenuEntry(index, row, "MANAGER RECORDS", 985, false);
    if (team) {
        if (offers)
            AddTabMenuEntry(index, row, "TV OFFERS", 956, false);
        AddTabMenuEntry(index, row, "MERCHANDISING", 957, false);
    }
    AddTabMenuEntry(index, row, "CATERING", 965, false);
    AddTabMenuEntry(index, row, "COMMERCIAL INFO", 960, false);
    AddTabMenuEntry(index, row, "GROUND", 931, true);
    CloseMenu(index, row);
}

void CManagerScreen::BuildTransfersMenu()
{
    StartMenu(0);
    if (optAssistMarket)
        return;
    // Eight fixed entries, the youth team when there is a team, then the blank and closing rows:
    // 11 or 10, both starting at row 4.
    const uint32_t n = 8 + (team ? 1 : 0) + 2;
    StartMenu(n);
    uint32_t index = 0;
    int row = static_cast<int>(kMenuRows - n) / 2;
    AddTabMenuEntry(index, row, "TRANSFERS", 926, true);
    AddTabMenuEntry(index, row, "BRIEFCASE", 959, false);
    AddTabMenuEntry(index, row, "CURRENT OFFERS", 958, false);
    AddTabMenuEntry(index, row, "SCOUT", 939, true);
    AddTabMenuEntry(index, row, "OFFERS", 950, false);
    AddTabMenuEntry(index, row, "LATEST TRANSFERS", 987, false);
    AddTabMenuEntry(index, row, "STAFF", 928, true);
    AddTabMenuEntry(index, row, "SQUAD", 927, true);
    if (team)
        AddTabMenuEntry(index, row, "YOUTH TEAM", 941, false);
    CloseMenu(index, row);
}

void CManagerScreen::BuildCompetitionsMenu()
{
    StartMenu(0);
    // During the simulation, or with the extra teams option, this tab keeps the empty menu.
    if (gInSimulation || optExtraTeams)
        return;
    if (gCompetitionBrowse) {
        CCompetition* competition = gRegistry && gCurrentCompetitionId ? gRegistry->Find(*gCurrentCompetitionId)
                                                                       : nullptr;
        if (!competition)
            return;
        // Without a team the group is -1, which the range test below turns away; the group must be
        // valid before it is used to ask for a round view or a league table.
        const int group = team ? competition->FindTeamGroup(static_cast<uint16_t>(team->id)) : -1;
        if (group < 0 || group >= competition->GetGroupCount())
            return;
        const bool rounds = HasCompetitionRoundView(*competition, group);
        const bool tables = HasLeagueTable(competition->GetId(), group);
        const uint32_t n = (rounds ? 1 : 0) + (tables ? 1 : 0) + 2;
        StartMenu(n);
        uint32_t index = 0;
        int row = static_cast<int>(kMenuRows - n) / 2;
        if (rounds)
            AddTabMenuEntry(index, row, "RESULTS", kBrowseResults, true);
        if (tables)
            AddTabMenuEntry(index, row, "LEAGUE TABLE", 921, true);
        AddTabMenuEntry(index, row, "CHAMPIONS", 966, true);
        // The browse menu ends with the champions entry; it does not go through CloseMenu and so
        // offers no way back to the manager menu.
        return;
    }
    const bool reduced = gCurrentCompetitionId && *gCurrentCompetitionId == kReducedResultsCompetition;
    // The first term counts results, league table and the three entries that virtual mode drops;
    // the reduced competition keeps only the results. Fixtures, the match view and the two closing
    // rows follow. An ordinary game gives 5 + 1 + 1 + 2 = 9 and starts at row 5, the reduced one 1
    // + 1 + 1 + 2 = 5 and row 7.
    const uint32_t n = (reduced ? 1 : optVirtualMode ? 2 : 5) + 1 + (optVirtualMode ? 0 : 1) + 2;
    StartMenu(n);
    uint32_t index = 0;
    int row = static_cast<int>(kMenuRows - n) / 2;
    AddTabMenuEntry(index, row, "RESULTS", 920, true);
    if (!reduced) {
        AddTabMenuEntry(index, row, "LEAGUE TABLE", 921, true);
        if (!optVirtualMode) {
            AddTabMenuEntry(index, row, "LEAGUE GRAPH.", 968, false);
            AddTabMenuEntry(index, row, "SEASON GRAPH.", 969, false);
            AddTabMenuEntry(index, row, "SCORERS", 938, false);
        }
    }
    AddTabMenuEntry(index, row, "FIXTURES", 922, true);
    if (!optVirtualMode)
        AddTabMenuEntry(index, row, "VIEW MATCH", 961, false);
    CloseMenu(index, row);
}

void CManagerScreen::BuildMenuOfGroup(int group)
{
    switch (group) {
    case 0: BuildTeamMenu(); break;
    case 1: BuildClubMenu(); break;
    case 2: BuildTransfersMenu(); break;
    case 3: BuildCompetitionsMenu(); break;
    // Any other group, such as the -1 of TabGroupOfScreen, leaves the present menu standing.
    default: break;
    }
}

// Sets how strongly the menu's texts are drawn, 0 hiding them. With invalidate, only entries whose
// level really changed are repainted; without it the caller has to repaint what it needs.
void CManagerScreen::SetTabMenuLevel(uint32_t level, bool invalidate)
{
    for (uint32_t i = 0; i < tabMenuCount; ++i) {
        CTabMenuEntry& entry = tabMenu[i];
        const bool changed = entry.level != level;
        entry.level = level;
        if (invalidate && changed && entry.Created())
            entry.Invalidate(false);
    }
}

// ---- the tab hover -------------------------------------------------------------------

CRectangulo CManagerScreen::CaptionRect() const
{
    const CPxl2DAnimation* caption = hoveredTab >= 0 ? TabCaption(hoveredTab) : nullptr;
    // With no tab hovered, or no caption for it, the rectangle is empty, so callers can pass it to
    // Invalidate without a test of their own.
    if (!caption)
        return CRectangulo(kCaptionAt.x, kCaptionAt.y, kCaptionAt.x, kCaptionAt.y);
    return CRectangulo(kCaptionAt.x, kCaptionAt.y, kCaptionAt.x + caption->Width(),
                       kCaptionAt.y + caption->Height());
}

int CManagerScreen::OnTabIn(CPxlWindow& control)
{
    hoveredTab = static_cast<int32_t>(control.CtlId() - kFirstTabId);
    PlayMenuEffect(61 + hoveredTab);
    SetTimer(kTabTimer, 50);
    if (CPxl2DAnimation* caption = TabCaption(hoveredTab)) {
        // The animation keeps its frame between hovers, so it is wound back; otherwise the timer
        // would go on from where the last hover stopped.
        caption->GetFrame(0);
        Invalidate(CaptionRect(), false);
    }
    return 1;
}

void CManagerScreen::EndTabHover()
{
    // This must come before hoveredTab is reset, because CaptionRect reads it; afterwards the
    // rectangle would be empty and the caption would stay on the screen.
    Invalidate(CaptionRect(), false);
    hoveredTab = -1;
    KillTimer(kTabTimer);
    // The rows the caption hid come back whole, not only where the caption
    // lay over them.
    SetTabMenuLevel(256, true);
}

int CManagerScreen::OnTabOut(CPxlWindow&)
{
    EndTabHover();
    return 1;
}

int CManagerScreen::OnTabClick(CPxlWindow& control)
{
    // The hover ends before the new menu is built, or its timer would go on to fade the new
    // entries. When the pointer later leaves the tab, a second call finds hoveredTab at -1 and has
    // only the empty rectangle to repaint.
    EndTabHover();
    const int group = static_cast<int>(control.CtlId() - kFirstTabId);
    BuildMenuOfGroup(group);
    lastTabGroup = group;
    return 1;
}

void CManagerScreen::PxlEvTimer(uint32_t id, long count)
{
    if (id != kTabTimer) {
        CPxlDialog::PxlEvTimer(id, count);
        return;
    }
    CPxl2DAnimation* caption = hoveredTab >= 0 ? TabCaption(hoveredTab) : nullptr;
    const int total = caption ? caption->NumFrames() : 0;
    const int current = caption ? caption->NumActualFrame() : 0;
    // Without a caption both numbers are 0 and this branch stops the timer, so the branches below
    // can use the caption without a null test.
    if (current >= total) {
        KillTimer(kTabTimer);
        SetTabMenuLevel(0, true);
    } else if (current + count >= total) {
        // Count may carry past the end, so the last frame is asked for by its own index, total -
        // 1.
        caption->GetFrame(static_cast<unsigned>(total - 1));
        KillTimer(kTabTimer);
        SetTabMenuLevel(0, true);
        Invalidate(CaptionRect(), false);
    } else {
        caption->GetFrame(static_cast<unsigned>(current + count));
        const uint32_t now = static_cast<uint32_t>(caption->NumActualFrame());
        // The menu fades as the caption advances: at frame 5 of 20 the level is 15 * 256 / 20 =
        // 192. Multiplying first keeps the fraction from being lost, and total cannot be 0 here.
        // The entries are not repainted one by one; the caption's area below is enough until the
        // last step.
        SetTabMenuLevel((static_cast<uint32_t>(total) - now) * 256 / static_cast<uint32_t>(total), false);
        Invalidate(CaptionRect(), false);
    }
}
