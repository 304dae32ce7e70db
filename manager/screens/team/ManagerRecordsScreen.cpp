/*
 * Shows a human manager's records as a scrolling table, with his best eleven below, for either the
 * current season or the whole career. The two radio buttons point shown at one record set or the
 * other and repaint; both the table and the eleven read from it. For each visible line the table
 * asks RowAtLine for the record row under the scroll position, RecordRowTexts turns that record
 * into strings, and DrawRecordContext draws the clubs and the season. Without a record set, the
 * headings are drawn and the data is left out.
 */
#include "manager/screens/team/ManagerRecordsScreen.h"

#include <cstdio>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/ClubRecords.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/team/RowPaint.h"
#include "manager/screens/team/ScrollEntries.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/Str.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

constexpr uint32_t kManagerRecordsScreenAlignBits = 0x360;
const CColor kEvenLabel(0, 36, 67);
const CColor kSeasonColour(13, 20, 54);
const CColor kOpponentColour(31, 48, 131);
const CColor kPlaceColour(0, 52, 112);
const CColor kAverageColour(0, 27, 132);
const char* const kManagerRecordsScreenNone = "--";


enum class RecordFormat { Number, Score, Money, Count };

// The table's rows in display order: label, the record and how its value reads.
struct CRecordRow {
    // The record is named by a pointer to member, so one table serves the season set and the
    // career set alike.
    const char* label;
    CClubRecordEntry CClubRecords::*entry;
    RecordFormat format;
};
const CRecordRow kRecordTable[kRecordRows] = {
    {"Highest attendance", &CClubRecords::highestHomeAttendance, RecordFormat::Number},
    {"Lowest attendance", &CClubRecords::lowestHomeAttendance, RecordFormat::Number},
    {"Average attendance", &CClubRecords::averageHomeAttendance, RecordFormat::Number},
    {"Biggest home win", &CClubRecords::biggestHomeWin, RecordFormat::Score},
    {"Heaviest home defeat", &CClubRecords::biggestHomeDefeat, RecordFormat::Score},
    {"Biggest away win", &CClubRecords::biggestAwayWin, RecordFormat::Score},
    {"Heaviest away defeat", &CClubRecords::biggestAwayDefeat, RecordFormat::Score},
    {"Record transfer fee paid", &CClubRecords::recordFeePaid, RecordFormat::Money},
    {"Record transfer fee received", &CClubRecords::recordFeeReceived, RecordFormat::Money},
    {"Total club income", &CClubRecords::income, RecordFormat::Money},
    {"Total club outgoings", &CClubRecords::expenses, RecordFormat::Money},
    {"Total club profit", &CClubRecords::balance, RecordFormat::Money},
    {"Most goals in a season", &CClubRecords::leagueGoalsFor, RecordFormat::Count},
    {"Most goals conceded in a season", &CClubRecords::leagueGoalsAgainst, RecordFormat::Count},
    {"Most league points", &CClubRecords::mostLeaguePoints, RecordFormat::Count},
    {"Least league points", &CClubRecords::leastLeaguePoints, RecordFormat::Count},
    {"Most league victories", &CClubRecords::leagueWins, RecordFormat::Count},
    {"Most league defeats", &CClubRecords::leagueLosses, RecordFormat::Count},
    {"Most league draws", &CClubRecords::leagueDraws, RecordFormat::Count},
    {"Longest sequence as league leader (in weeks)", &CClubRecords::longestRunAsLeader, RecordFormat::Count},
};
// The season view hides the league rows from here on.
constexpr int kFirstLeagueRow = 12;

// The entry holds one record in a form that depends on its kind, and the format chooses the
// matching accessor; a row paired with the wrong format would show a meaningless value. Returning
// a std::string copies the text before the local buffer goes away.
std::string FormatValue(const CClubRecordEntry& entry, RecordFormat format)
{
    char text[128];
    switch (format) {
    case RecordFormat::Number: {
        CStr<64> s;
        s.FormatNumber(static_cast<long>(entry.value));
        return std::string(s);
    }
    case RecordFormat::Score:
        std::snprintf(text, sizeof text, "%u - %u", entry.GetScore().first, entry.GetScore().second);
        return text;
    case RecordFormat::Money:
        return FormatMoneySigned(text, entry.GetAmount());
    case RecordFormat::Count:
        std::snprintf(text, sizeof text, "%d", entry.GetInt());
        return text;
    }
    return kManagerRecordsScreenNone;
}

// Replaces the alignment instead of adding to it: the alignment bits are cleared first, so a
// switch from right to left leaves no trace of the old one, and the other style bits are kept.
void SetAlign(CPxlDrawContext& ctx, uint32_t bits) { ctx.SetStyle((ctx.Style(~0u) & ~kManagerRecordsScreenAlignBits) | bits); }

} // namespace

const char* RecordRowLabel(int row) { return row >= 0 && row < kRecordRows ? kRecordTable[row].label : ""; }

// Starts from the texts of an empty record, "--" with no opponent, and returns them as they are
// for a row out of range, a record without a team, or a league row in the season view.
CRecordRowTexts RecordRowTexts(const CClubRecords& set, int row, bool seasonView)
{
    CRecordRowTexts texts{kManagerRecordsScreenNone, kManagerRecordsScreenNone, "", kManagerRecordsScreenNone};
    if (row < 0 || row >= kRecordRows)
        return texts;
    // Applies the row's member pointer to the given set. The range check above has to come first,
    // as the row indexes the table.
    const CClubRecordEntry& entry = set.*kRecordTable[row].entry;
    if (!entry.team || (seasonView && row >= kFirstLeagueRow))
        return texts;
    texts.value = FormatValue(entry, kRecordTable[row].format);
    texts.club = entry.team->name ? entry.team->name : "";
    texts.opponent = entry.opponent && entry.opponent->name ? entry.opponent->name : "";
    char season[32];
    // The stored year is the season's first: 1999 reads "1999/2000".
    std::snprintf(season, sizeof season, "%u/%2u", static_cast<unsigned>(entry.season),
                  static_cast<unsigned>(entry.season + 1));
    texts.season = season;
    return texts;
}

// ---- the table ----------------------------------------------------------------------------

int CRecordsTableWindow::RowAtLine(int line) const
{
    const int first = screen ? static_cast<int>(screen->scrollBar.Pos()) : 0;
    const int row = first + line;
    return line >= 0 && line < kRecordLines && row < kRecordRows ? row : -1;
}

void CRecordsTableWindow::PaintWindow(CPxlDrawContext& ctx)
{
    // The table can be painted while there is no record set, for a team without a human manager;
    // it then stays blank.
    if (!screen || !screen->shown)
        return;
    const uint32_t style = ctx.Style(~0u);
    ctx.SetFont("helncb12");
    SetAlign(ctx, kAlignLeft);
    for (int line = 0; line < kRecordLines; ++line) {
        const int y = 16 * line;
        // The colour follows the line and not the record, so the stripes stand still while the
        // texts scroll through them.
        ctx.SetColorFG(line % 2 == 0 ? kEvenLabel : kBlack);
        if (const int row = RowAtLine(line); row >= 0)
            ctx.Text(RecordRowLabel(row), CRectangulo(4, y, 269, y + 12), 256, 0);
    }
    SetAlign(ctx, 0);
    for (int line = 0; line < kRecordLines; ++line) {
        const int row = RowAtLine(line);
        if (row < 0)
            continue;
        const int y = 16 * line;
        // The texts are built anew on each paint, so a change of shown or of the scroll position
        // needs no more than an invalidation.
        const CRecordRowTexts texts = RecordRowTexts(*screen->shown, row, screen->SeasonView());
        screen->DrawRecordContext(ctx, texts, y);
        // Set again for each line, because DrawRecordContext leaves the season's colour behind.
        ctx.SetColorFG(kBlack);
        ctx.Text(texts.value.c_str(), CRectangulo(271, y, 353, y + 15), 256, 0);
    }
    ctx.SetStyle(style);
}

// ---- the screen ---------------------------------------------------------------------------

const PXLW_MSGENTRY CManagerRecordsScreen::pxlwMsgEntry[] = {
    {kNcClick, kSeasonId, kSeasonId, PxlwOn(&CManagerRecordsScreen::OnSeason)},
    {kNcClick, kAggregateId, kAggregateId, PxlwOn(&CManagerRecordsScreen::OnAggregate)},
    PXLW_SCROLL_ENTRIES(kScrollBarId, &CManagerRecordsScreen::OnScroll),
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CManagerRecordsScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap,
                                                       CManagerRecordsScreen::pxlwMsgEntry};

CManagerScreen* CreateManagerRecordsScreen() { return NewOrThrow<CManagerRecordsScreen>(); }

// Fails without a frame or a team. The record sets are taken over just when the team has a human
// manager, and the painting code allows for shown being null.
bool CManagerRecordsScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    if (!CreateFrame(main, kScreenId, screenTeam) || !screenTeam)
        return false;
    helpPage = "ayuda\\estadisticas_del_manager.htm";
    if (const CHumanManager* manager = screenTeam->GetHumanManager()) {
        seasonRecords = manager->seasonRecords;
        aggregateRecords = manager->careerRecords;
    }
    SetTitle("MANAGER STATISTICS");
    shown = seasonRecords;

    LoadGeneralButtonFaces(buttonOn, buttonOff, buttonOnMask, buttonOffMask);
    // The first button starts the radio group of the two.
    const auto radio = [this](CHotspotWindow& b, int top, const char* text, uint32_t style, uint32_t id) {
        b.Create(this, CRectangulo(555, top, 650, top + 34), text, style, id, kWhite, kBlack);
        b.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
        HearOverPlate(b, buttonOffMask);
        b.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
        b.SetFont("helncb12");
    };
    radio(seasonButton, 371, "SEASON", 0x30800, kSeasonId);
    radio(aggregateButton, 399, "AGGR.", 0x20800, kAggregateId);
    // Matches shown, which was set to the season's records above; the checked button and the
    // displayed set have to agree from the start.
    seasonButton.SetCheck(true);

    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id);
    scrollBar.Create(this, CRectangulo(600, 87, 616, 327), kScrollBarId);
    scrollBar.SetRangeStep(kRecordRows, kRecordLines, 1, kRecordLines);
    // Set before Create, since the table reaches the records and the scroll position through this
    // pointer and paints nothing while it is null.
    table.screen = this;
    table.Create(this, CRectangulo(5, 74, 594, 329), "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    return true;
}

void CManagerRecordsScreen::DrawRecordContext(CPxlDrawContext& ctx, const CRecordRowTexts& texts, int32_t y)
{
    SetAlign(ctx, 0);
    ctx.SetColorFG(kBlack);
    // A record without an opponent, such as a transfer fee or an empty one showing "--", gets the
    // whole width from 353 to 528. With an opponent, the two names take 80 pixels each around a
    // 15-pixel dash, aligned towards it.
    if (texts.opponent.empty()) {
        ctx.Text(texts.club.c_str(), CRectangulo(353, y, 528, y + 15), 256, 0);
    } else {
        SetAlign(ctx, kAlignRight);
        ctx.Text(texts.club.c_str(), CRectangulo(353, y, 433, y + 15), 256, 0);
        SetAlign(ctx, 0);
        ctx.Text(" - ", CRectangulo(433, y, 448, y + 15), 256, 0);
        SetAlign(ctx, kAlignLeft);
        ctx.SetColorFG(kOpponentColour);
        ctx.Text(texts.opponent.c_str(), CRectangulo(448, y, 528, y + 15), 256, 0);
        SetAlign(ctx, 0);
    }
    // The season in the narrower font: "1999/2000" is wider than its column
    // in the table's own.
    const std::string font = ctx.Font() ? ctx.Font() : "helncb12";
    ctx.SetFont("helneb9");
    ctx.SetColorFG(kSeasonColour);
    ctx.Text(texts.season.c_str(), CRectangulo(528, y, 586, y + 15), 256, 0);
    // The caller selects its font once before its loop, so without this the value on this line and
    // the rows after it would be drawn in the season's font.
    ctx.SetFont(font.c_str());
}

void CManagerRecordsScreen::PaintWindow(CPxlDrawContext& ctx)
{
    CManagerScreen::PaintWindow(ctx);
    const uint32_t style = ctx.Style(~0u);
    SetAlign(ctx, 0);
    ctx.SetFont("helneb9");
    ctx.SetColorFG(kWhite);
    ctx.Text("N.", CRectangulo(51, 357, 69, 370), 256, 0);
    ctx.Text("NAME", CRectangulo(101, 357, 161, 370), 256, 0);
    ctx.Text("AV", CRectangulo(181, 357, 201, 370), 256, 0);
    ctx.Text("POS", CRectangulo(204, 357, 235, 370), 256, 0);
    ctx.Text("DREAM TEAM", CRectangulo(306, 374, 466, 387), 256, 0);
    if (!shown) {
        ctx.SetStyle(style);
        return;
    }
    // Used just to decide which players count as foreign. If the league isn't found, the eleven is
    // still listed, without flags.
    CCompetition* league = gRegistry && team ? gRegistry->Find(team->leagueId) : nullptr;
    for (int i = 0; i < kBestElevenSlots; ++i) {
        if (shown->bestNames[i][0] == 0)
            continue; // an empty place keeps its line
        // The place's own index sets the height, so place 3 is always at 373 + 34 = 407, whether
        // or not the places above it are filled.
        const int y = 373 + 17 * i;
        // The stored value is an index into gFootMarks and is bounded before use; a value outside
        // the table draws no mark.
        if (const uint32_t foot = shown->bestExtraBytes[i]; foot < static_cast<uint32_t>(kFootMarks))
            BlendPicture(ctx, gFootMarks[foot].picture, gFootMarks[foot].mask, 39, y + 1);
        // The nationality is in the low 16 bits of the stored value, and the upper bits are masked
        // off before the lookup.
        const auto nationality = static_cast<uint16_t>(shown->bestNationalities[i] & 0xFFFF);
        if (league && league->IsForeignNationality(nationality))
            if (CPxlSurface* flag = gCountryTable.GetMiniFlag(nationality))
                rowpaint::Picture(ctx, CPunto(69, y + 3), *flag);
        ctx.SetFont("helneb10");
        ctx.SetColorFG(kPlaceColour);
        rowpaint::Number(ctx, static_cast<uint32_t>(i + 1), CRectangulo(44, y, 60, y + 16));
        char name[kBestElevenNameSize + 1] = {};
        // The precision limits the read to the field's size, so a name that fills it without a
        // closing zero is handled too; the buffer has one more byte for the terminator.
        std::snprintf(name, sizeof name, "%.*s", kBestElevenNameSize, shown->bestNames[i]);
        ctx.SetFont("helncb12");
        ctx.SetColorFG(kBlack);
        SetAlign(ctx, kAlignLeft);
        ctx.Text(name, CRectangulo(89, y, 183, y + 16), 256, 0);
        SetAlign(ctx, 0);
        ctx.SetColorFG(kAverageColour);
        rowpaint::Number(ctx, shown->bestMeans[i], CRectangulo(181, y, 201, y + 16));
        ctx.SetColorFG(kBlack);
        if (shown->bestPositionGroups[i] < 4)
            ctx.Text(kPositionGroupNames[shown->bestPositionGroups[i]], CRectangulo(204, y, 237, y + 16), 256, 0);
    }
    ctx.SetStyle(style);
}

int CManagerRecordsScreen::OnSeason(CPxlWindow&)
{
    shown = seasonRecords;
    Invalidate(true);
    return 1;
}

// Works like OnSeason with the career set. The whole screen is invalidated, not just the table,
// because the best eleven comes from the same set.
int CManagerRecordsScreen::OnAggregate(CPxlWindow&)
{
    shown = aggregateRecords;
    Invalidate(true);
    return 1;
}

// Nothing is stored here: RowAtLine reads the bar's position during the repaint. The best eleven
// doesn't scroll, so the table alone is invalidated.
int CManagerRecordsScreen::OnScroll(CPxlWindow&)
{
    table.Invalidate(true);
    return 1;
}

