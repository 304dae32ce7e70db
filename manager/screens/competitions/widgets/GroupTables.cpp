/*
 * Ranks the clubs of a group from its match records and draws the outcome as a table, with a
 * separate control for a single match. RankGroup sizes a standings table and RankGroupIn copies
 * its sorted order into plain entries; CGroupTablePanel::SetRow takes such an entry for one row
 * and passes it to that row. Entry 0 is the leader and also decides the badge over the corner.
 * Rows keep club ids and look the club up in gTeamTable again whenever their texts are built,
 * while a match line does so once, in SetMatch. The panel needs Create before SetRow, which
 * ignores calls while there are no rows.
 */
#include "manager/screens/competitions/widgets/GroupTables.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <vector>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/StandingsTable.h"
#include "manager/database/Country.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

const CColor kGroupTablesTitleColour(150, 189, 210);
const CColor kHumanName(3, 30, 133);
const CColor kOtherName(60, 60, 100);
constexpr uint32_t kGroupTablesRowStyle = 0x200800;
constexpr uint16_t kShadowedBadge = 0x20;
// The least distance, in pixels, from the top of the leader's badge up from the frame's top; a
// taller badge rises further.
constexpr int kLeaderBadgeRise = 8;
// Ends in a separator because the loaders append the bare file name straight to it.
constexpr const char* kBarFolder = "Graficos\\comps\\resultados copa de europa\\liguilla1\\";

// The club of a side, or null for none (id 0) or one the team table lacks.
CTeam* ClubOf(uint16_t id) { return id ? gTeamTable.FindById(id) : nullptr; }

} // namespace

// The path buffer holds 160 characters with the terminator and the folder takes 51 of them, so a
// name may have up to 108; a longer one is cut by snprintf and names another file.
void LoadGroupStagePicture(CPxlSurface& picture, const char* name)
{
    char path[160];
    std::snprintf(path, sizeof path, "%s%s", kBarFolder, name);
    picture.Create(path, 0, kUnsetColour, PxlGetDepth());
}

void LoadGroupStageMask(CPxlSurface& mask, const char* name)
{
    char path[160];
    std::snprintf(path, sizeof path, "%s%s", kBarFolder, name);
    mask.CreateAlpha(path, 0, kUnsetColour);
}

// ---- the ranking ------------------------------------------------------------------------

bool RankGroup(const uint16_t* teams, const uint16_t* keys, int teamCount, CMatchRecord* const* records,
               int matchCount, CGroupTableEntry* out)
{
    // Without matches no standings table is built and the records are not read, so that pointer
    // may be null. Each entry gets its club id and the zeros of its default initializers.
    if (matchCount <= 0) {
        for (int i = 0; i < teamCount; ++i)
            out[i] = CGroupTableEntry{teams[i]};
        return true;
    }
    // Both sizes are narrowed to 16 bits; the early return above keeps a zero or negative match
    // count from reaching the cast.
    CStandingsTable table(static_cast<uint16_t>(teamCount), static_cast<uint16_t>(matchCount));
    return RankGroupIn(table, teams, keys, teamCount, records, out);
}

// Writes to out only after both filling and sorting have succeeded, so on false the caller's rows
// are unchanged. On success out receives teamCount entries, best club first.
bool RankGroupIn(CStandingsTable& table, const uint16_t* teams, const uint16_t* keys, int teamCount,
                 CMatchRecord* const* records, CGroupTableEntry* out)
{
    table.Fill(teams, keys, records);
    if (!table.IsFilled())
        return false;
    // Sort writes team ids here, not positions in the teams list, which is why the getters below
    // are called with the values of this array.
    std::vector<uint16_t> order(static_cast<size_t>(teamCount));
    if (!table.Sort(order.data()))
        return false;
    for (int i = 0; i < teamCount; ++i) {
        const uint16_t team = order[static_cast<size_t>(i)];
        CGroupTableEntry& row = out[i];
        row.team = team;
        row.points = table.GetPoints(team);
        // The entry holds this and the next three counts in 16 bits, hence the casts; points stay
        // signed.
        row.played = static_cast<uint16_t>(table.GetPlayed(team));
        row.won = static_cast<uint16_t>(table.GetWins(team));
        row.drawn = static_cast<uint16_t>(table.GetDraws(team));
        row.lost = static_cast<uint16_t>(table.GetLosses(team));
        row.goalsFor = table.GetGoalsFor(team);
        row.goalsAgainst = table.GetGoalsAgainst(team);
    }
    return true;
}

// ---- the header -------------------------------------------------------------------------

bool CGroupTableHeader::Create(CPxlWindow* parent, const CRectangulo& rect, int groupIndex)
{
    if (!CPxlWindow::Create(parent, rect, "", 0, 0, kWhite, kBlack))
        return false;
    // The pictures and masks are members because several captions draw from them: the five middle
    // ones share captionPicture2, and only the two end pieces have a mask.
    LoadGroupStagePicture(captionPicture1, "bot_barr01_off.bmp");
    LoadGroupStagePicture(captionPicture2, "bot_barr02_off.bmp");
    LoadGroupStagePicture(captionPicture3, "bot_barr03_off.bmp");
    LoadGroupStageMask(captionMask1, "bot_barr01_alpha.bmp");
    LoadGroupStageMask(captionMask3, "bot_barr03_alpha.bmp");
    struct Caption {
        const char* text;
        int left, right;
        CPxlSurface* picture;
        CPxlSurface* mask;
        long margin;
    };
    // Each caption starts where the one before ends (146, 161, 176 and so on), so the pieces join
    // into one unbroken bar. Moving one edge means moving its neighbour's too, and the row cells
    // in CGroupTableRow::RowTexts are set by hand to sit below them.
    const Caption table[kCaptions] = {
        {"PTS.", 117, 146, &captionPicture1, &captionMask1, 4}, {"P", 146, 161, &captionPicture2, nullptr, 0},
        {"W", 161, 176, &captionPicture2, nullptr, 0},          {"D", 176, 191, &captionPicture2, nullptr, 0},
        {"L", 191, 206, &captionPicture2, nullptr, 0},          {"GF", 206, 221, &captionPicture2, nullptr, 0},
        {"GA", 221, 241, &captionPicture3, &captionMask3, 0},
    };
    for (int i = 0; i < kCaptions; ++i) {
        const Caption& c = table[i];
        CPxlStaticControl& label = captions[i];
        label.Create(this, CRectangulo(c.left, 3, c.right, 20), c.text, 0x820, 0, kUnset, kUnset);
        label.SetFont("helcb11");
        if (c.mask)
            label.SetImage(*c.picture, *c.mask, 0, 0, 50, 0);
        else
            label.SetImage(*c.picture, 0, 0, 50, 0);
        label.SetMargin(c.margin);
    }
    group = groupIndex;
    return true;
}

CPaintedText CGroupTableHeader::Title() const
{
    char text[16];
    // Group 0 gives "GROUP A" and group 3 "GROUP D"; the index has to stay within 0 to 25 for the
    // result to be a letter.
    std::snprintf(text, sizeof text, "GROUP %c", static_cast<char>('A' + group));
    CPaintedText title;
    // The right edge stops 120 pixels short of the header's, which leaves that part to the
    // captions: a header 240 wide and 23 high gives a box from (15, 2) to (120, 21).
    title.Set(text, CRectangulo(15, 2, Width() - 120, Height() - 2), Style(), kGroupTablesTitleColour);
    return title;
}

void CGroupTableHeader::PaintWindow(CPxlDrawContext& ctx)
{
    // The base paints first, so that the title is drawn over it and not under it.
    CPxlWindow::PaintWindow(ctx);
    const CPaintedText title = Title();
    ctx.SetFont("helneb11");
    ctx.SetColorFG(title.colour);
    ctx.Text(title.text, title.box, 0x100, 2);
}

// ---- a row ------------------------------------------------------------------------------

bool CGroupTableRow::Create(CPxlWindow* parent, const CRectangulo& rect)
{
    return CPxlControl::Create(parent, rect, "", kGroupTablesRowStyle, 0, kUnset, kUnset) != 0;
}

// Stores the figures and loads the flag once, so that painting needs no file access.
void CGroupTableRow::SetEntry(uint16_t place, const CGroupTableEntry& value)
{
    position = place;
    entry = value;
    // Dropped before the lookup: a row that changes to a club the table lacks would otherwise go
    // on painting the former club's flag.
    flag.Destroy();
    if (const CTeam* club = ClubOf(entry.team)) {
        char path[64];
        std::snprintf(path, sizeof path, kMiniFlagFormat, static_cast<unsigned>(club->country));
        flag.Create(path, 0, kUnsetColour, PxlGetDepth());
    }
    Invalidate(false);
}

void CGroupTableRow::PxlEvMouseIn(CPunto point, uint16_t keys)
{
    // Neighbouring rows share 4 pixels, so the hovered row has to be in front to show its whole
    // height.
    MoveToTop(true);
    CPxlControl::PxlEvMouseIn(point, keys);
}

std::array<CPaintedText, CGroupTableRow::kTexts> CGroupTableRow::RowTexts() const
{
    std::array<CPaintedText, kTexts> texts;
    // Figures centred in their cells; the name alone left-aligned.
    const uint32_t style = Style() & ~(kAlignLeft | kAlignRight);
    const int bottom = Height() - 2;
    struct Cell {
        int left, right;
        unsigned value;
    };
    // The points cell carries a placeholder 0 because value is unsigned and points are signed. The
    // loop prints that cell from entry.points: -3 comes out as "-3", where the unsigned format
    // would give a huge number.
    const Cell cells[kTexts - 1] = {{20, 33, position},       {123, 141, 0},
                                    {142, 158, entry.played}, {158, 174, entry.won},
                                    {174, 190, entry.drawn},  {190, 206, entry.lost},
                                    {206, 222, entry.goalsFor}, {222, 238, entry.goalsAgainst}};
    char number[16];
    for (int i = 0; i < kTexts - 1; ++i) {
        if (i == 1)
            std::snprintf(number, sizeof number, "%d", static_cast<int>(entry.points));
        else
            std::snprintf(number, sizeof number, "%u", cells[i].value);
        texts[static_cast<size_t>(i)].Set(number, CRectangulo(cells[i].left, 2, cells[i].right, bottom), style,
                                          kBlack);
    }
    // Looked up at each call, so a change of the club's name or of its manager shows at the next
    // paint without another SetEntry.
    const CTeam* club = ClubOf(entry.team);
    texts[kTexts - 1].Set(club && club->name ? club->name : "", CRectangulo(35, 2, 112, bottom), style | kAlignLeft,
                          club && club->IsHumanManaged() ? kHumanName : kOtherName);
    return texts;
}

void CGroupTableRow::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlControl::PaintWindow(ctx);
    ctx.SetFont("helcb11");
    if (flag.Created()) {
        // Centres the flag vertically by halving each height on its own: a row of 18 with a flag
        // of 10 gives 9 - 5 = 4.
        const int top = Height() / 2 - flag.Height() / 2;
        ctx.DrawBitmap(SizedRect(1, top, flag.Width(), flag.Height()), flag, CPunto(0, 0));
    }
    const std::array<CPaintedText, kTexts> texts = RowTexts();
    DrawTexts(ctx, texts);
}

// ---- the table --------------------------------------------------------------------------

CGroupTablePanel::~CGroupTablePanel() { CGroupTablePanel::Close(); }

// Only the frame is created in the parent; the header and rows are children of that frame, and
// this object's own window is not created here. The parent is remembered because SetRow later puts
// the leader's badge there, beside the frame.
bool CGroupTablePanel::Create(CPxlWindow* parent, CPunto pos, int groupIndex, int rowTotal)
{
    if (!frame.Create(parent, SizedRect(pos.x, pos.y, 240, 83), "", kWsTransparent, 0, kUnset, kUnset))
        return false;
    parentWindow_ = parent;
    if (!header.Create(&frame, CRectangulo(0, 0, 240, 23), groupIndex))
        return false;
    rows.reset();
    if (rowTotal > 0) {
        // The nothrow form returns null on failure, which is then reported as the toolkit's own
        // exception instead of std::bad_alloc.
        rows.reset(new (std::nothrow) CGroupTableRow[static_cast<size_t>(rowTotal)]);
        if (!rows)
            throw CPxlException("", kPxlErrorOutOfMemory);
        // Multiplying before dividing spreads the rounding over the rows so that they fill the 56
        // pixels. Three rows span 20 to 42, 38 to 61 and 57 to 80: each starts 4 pixels above the
        // end of the one before, whatever the count.
        for (int i = 0; i < rowTotal; ++i)
            rows[static_cast<size_t>(i)].Create(
                &frame, CRectangulo(1, 20 + 56 * i / rowTotal, 239, 24 + 56 * (i + 1) / rowTotal));
    }
    rowCount = rowTotal;
    group = groupIndex;
    return true;
}

void CGroupTablePanel::SetRow(int index, const CGroupTableEntry& value)
{
    // Also covers calls before Create and after Close, when there is no row array; an index out of
    // range is ignored.
    if (!rows || index < 0 || index >= rowCount)
        return;
    // Places are counted from 1, indexes from 0.
    rows[static_cast<size_t>(index)].SetEntry(static_cast<uint16_t>(index + 1), value);
    if (index != 0)
        return;
    // Closed before the new club is known, so a leader without a badge leaves none of the former
    // one behind.
    leaderBadge.Close();
    CTeam* club = ClubOf(value.team);
    CPxlSurface* badge = club ? club->GetNanoBadge() : nullptr;
    if (!badge || !parentWindow_)
        return;
    const CRectangulo& corner = frame.rect;
    // The 10 by 10 size is provisional; the Move at the end gives the badge picture's real size
    // and place. The frame's corner can be used directly because the badge has the same parent as
    // the frame.
    if (!leaderBadge.Create(parentWindow_, SizedRect(corner.left, corner.top, 10, 10), "", kWsTransparent, 0, kUnset,
                            kUnset))
        return;
    leaderBadge.SetStepShadow(32);
    leaderBadge.SetMaxShadow(128);
    leaderBadge.SetImage(*badge, 0, kShadowedBadge, 50, 0);
    // The header paints over what of the badge reaches below its top: one
    // taller than the 8 px above the header stands on the header's top.
    const int top = std::min(corner.top - kLeaderBadgeRise, corner.top - badge->Height());
    leaderBadge.Move(SizedRect(corner.left - 4, top, badge->Width(), badge->Height()), 1);
}

// The badge is closed on its own because it belongs to the frame's parent, not to the frame. The
// rows are freed last, so their objects still exist while the frame that holds them closes.
void CGroupTablePanel::Close()
{
    leaderBadge.Close();
    frame.Close();
    rows.reset();
}

// ---- a match line -----------------------------------------------------------------------

CGroupMatchLine::~CGroupMatchLine() { CGroupMatchLine::Close(); }

bool CGroupMatchLine::Create(CPxlWindow* parent, const CPunto& pos, bool flag)
{
    if (!CPxlControl::Create(parent, SizedRect(pos.x, pos.y, 143, 46), "", kGroupTablesRowStyle, 0, kUnset, kUnset))
        return false;
    SetFont("helcb11");
    struct Child {
        CPxlStaticControl* label;
        CRectangulo rect;
        uint32_t style;
        bool black;
    };
    // The home side takes the upper half (0 to 23) and the away side the lower (24 to 46). Names
    // begin at 21, inside the badge's 6 to 26, and end at 115, past the 109 where the goals begin.
    const Child children[] = {
        {&homeBadge, CRectangulo(6, 0, 26, 23), 0x800, false},
        {&awayBadge, CRectangulo(6, 24, 26, 46), 0x800, false},
        {&homeName, CRectangulo(21, 0, 115, 23), 0x820, true},
        {&awayName, CRectangulo(21, 24, 115, 46), 0x820, true},
        {&homeGoalsLabel, CRectangulo(109, 4, 136, 23), 0x800, false},
        {&awayGoalsLabel, CRectangulo(109, 24, 136, 43), 0x800, false},
    };
    for (const Child& c : children) {
        if (!c.label->Create(this, c.rect, "", c.style, 0, c.black ? kBlack : kUnset, kUnset))
            return false;
    }
    homeTeam = awayTeam = 0;
    homeGoals = awayGoals = 0;
    played = 0;
    extra = flag ? 1 : 0;
    return true;
}

// Copies what it needs from the record, so the record may go away afterwards; later changes to it
// show only after another call.
void CGroupMatchLine::SetMatch(const CMatchRecord& match)
{
    homeTeam = match.homeTeam;
    awayTeam = match.awayTeam;
    homeGoals = match.homeGoals;
    awayGoals = match.awayGoals;
    played = match.played;
    auto side = [](uint16_t id, uint8_t goals, CPxlStaticControl& badge, CPxlStaticControl& name,
                   CPxlStaticControl& goalsLabel) {
        CTeam* club = ClubOf(id);
        // The old picture goes first, since no new one is set when the club is missing or has no
        // tiny badge.
        badge.FreeImage(0, -1);
        badge.SetStepShadow(32);
        badge.SetMaxShadow(128);
        if (CPxlSurface* tiny = club ? club->GetTinyBadge() : nullptr)
            badge.SetImage(*tiny, 0, kShadowedBadge, 50, 0);
        badge.Invalidate(false);
        name.SetText(club && club->name ? club->name : "", true);
        // Stays empty for a side without a club, so no stray 0 appears. A goal count has at most
        // three digits, which fit.
        char text[8] = "";
        if (club)
            std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(goals));
        goalsLabel.SetText(text, true);
    };
    side(homeTeam, homeGoals, homeBadge, homeName, homeGoalsLabel);
    side(awayTeam, awayGoals, awayBadge, awayName, awayGoalsLabel);
}

// The destructor calls this too, so it can run again after an explicit Close, or without any
// Create before it.
void CGroupMatchLine::Close()
{
    homeBadge.Close();
    awayBadge.Close();
    CPxlControl::Close();
}
