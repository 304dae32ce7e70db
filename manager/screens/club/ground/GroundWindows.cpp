/*
 * Paints the ground screen's summary, attendance graph and running works from the club's stadium
 * records. CreateFor stores the club and its works once, and the PaintWindow methods read through
 * those pointers at each paint, so changed records show at the next one. For the summary and the
 * works, SummaryLines and WorksRows first work out texts and positions without drawing, and the
 * paint methods then draw what they return. The global optStadiumWorks chooses the summary's
 * layout and the source of the stand works' seat count.
 */
#include "manager/screens/club/ground/GroundWindows.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "manager/app/frame/SharedPictures.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/SponsorBoards.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ground/GroundStyle.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

using namespace ground;

// The sub-windows' place on the screen's left.
const CRectangulo kSubWindowRect(0, 57, 309, 569);

// ---- the summary's texts ----

const char* const kEquipmentTexts[6][4] = {
    {"NONE", "500.000 K.W.", "1.000.000 K.W.", "1.500.000 K.W."},
    {"NO", "YES", "", ""},
    {"BASIC", "MEDIUM", "COMPLETE", ""},
    {"MANUAL", "ELECTRONIC", "VIDEO-WALL", ""},
    {"BASIC", "MEDIUM", "WIDE", ""},
    {"1\xAA Level", "2\xBA Level", "3\xBA Level", "4\xBA Level"},
};
// The rows are sickroom, club shops and toilets, the order of the services array in SummaryLines.
// Catering has no row because it is shown as a count.
const char* const kServiceTexts[3][4] = {
    {"BASIC", "COMPLETE", "I.C.U.", ""},
    {"NONE", "SMALL", "MEDIUM", "LARGE"},
    {"10 W.C.", "20 W.C.", "40 W.C.", "80 W.C."},
};
// Indexed by the number of floors built, so level 0 needs a text of its own and there are five
// entries for four floors.
const char* const kParkingTexts[5] = {"No Parking", "1\xAA Level", "2\xBA Level", "3\xBA Level", "4\xBA Level"};

// What a row of the summary shows beside its label.
enum class ESummaryValue : uint8_t { None, Equipment, Service, Outlets, Parking, Grades, PlainTicket, Prices, Boards };

// One row of the summary: its y with stadium works off and on (-1: not
// shown), and the value with its item (equipment or service item, car park,
// seat class or board side).
struct SummaryRow {
    // The item is the index SummaryLines looks up for the row's kind of value; heading rows
    // without a value leave it 0.
    const char* label;
    int16_t yOff, yOn;
    bool heading;
    ESummaryValue value;
    uint8_t item;
};
// Items need not follow the order of the rows: South is board side 2 and East is 1, and the prices
// run from class 3 down to 0. The single ticket row is left out with works on, the four price rows
// with works off.
constexpr SummaryRow kSummaryRows[] = {
    {"EQUIPMENT", 71, 67, true, ESummaryValue::None, 0},
    {"Floodlights", 85, 83, false, ESummaryValue::Equipment, 0},
    {"Undersoil heating", 98, 96, false, ESummaryValue::Equipment, 1},
    {"Changing rooms", 111, 109, false, ESummaryValue::Equipment, 2},
    {"Scoreboard", 124, 122, false, ESummaryValue::Equipment, 3},
    {"Stadium access", 137, 135, false, ESummaryValue::Equipment, 4},
    {"Wheelchair access", 150, 148, false, ESummaryValue::Equipment, 5},
    {"SERVICES", 177, 171, true, ESummaryValue::None, 0},
    {"Sickroom", 192, 187, false, ESummaryValue::Service, 0},
    {"Club shops", 205, 200, false, ESummaryValue::Service, 1},
    {"Bars, Caf. y Rest.", 218, 213, false, ESummaryValue::Outlets, 0},
    {"Toilets - W.C.", 231, 226, false, ESummaryValue::Service, 2},
    {"PARKING", 257, 249, true, ESummaryValue::None, 0},
    {"South - East", 272, 265, false, ESummaryValue::Parking, 0},
    {"South - West", 285, 278, false, ESummaryValue::Parking, 1},
    {"North - East", 298, 291, false, ESummaryValue::Parking, 2},
    {"North - West", 311, 304, false, ESummaryValue::Parking, 3},
    {"GRADES", 340, 328, true, ESummaryValue::Grades, 0},
    {"TICKETS/SEASON TICKETS", 366, 353, true, ESummaryValue::None, 0},
    {"Ticket price", 381, -1, false, ESummaryValue::PlainTicket, 0},
    {"Executive", -1, 368, false, ESummaryValue::Prices, 3},
    {"Expensive", -1, 380, false, ESummaryValue::Prices, 2},
    {"Normal", -1, 392, false, ESummaryValue::Prices, 1},
    {"Basic", -1, 404, false, ESummaryValue::Prices, 0},
    {"SPONSORSHIP BOARDS", 406, 425, true, ESummaryValue::None, 0},
    {"North", 420, 440, false, ESummaryValue::Boards, 0},
    {"South", 432, 452, false, ESummaryValue::Boards, 2},
    {"East", 444, 464, false, ESummaryValue::Boards, 1},
    {"West", 456, 476, false, ESummaryValue::Boards, 3},
};
// The capacity's value sits one pixel lower than its heading with works on.
constexpr int kGradesValueYOn = 329;

// A null club and a club without a human side both give null, which SummaryLines shows as 0 %.
CSponsorBoards* BoardsOf(const CTeam* club)
{
    return club && club->humanClub ? club->humanClub->sponsorBoards : nullptr;
}

// ---- the works window ----

constexpr int kStandRowY = 112, kParkingRowY = 175, kEquipmentRowY = 238, kServiceRowY = 396, kCateringRowY = 434;
// Distance between two entries of the equipment and service lists. WorksRows multiplies it by the
// kind of work: facilities kind 3 gives 238 + 3 * 19 = 295, the SCOREBOARD label's row.
constexpr int kListStep = 19;
// A catering outlet takes at most five weeks to build.
constexpr uint32_t kLongestOutletWeeks = 5;

struct WorksLabel {
    const char* text;
    int y;
};
// The heights must keep in step with the row constants above, since WorksRows places its rows from
// those constants and not from this table.
constexpr WorksLabel kWorksLabels[] = {
    {"FLOODLIGHTS", 238}, {"HEATING", 257}, {"CHANG. ROOMS", 276}, {"SCOREBOARD", 295}, {"ACCESS", 314},
    {"WHEELCHAIR ACCESS", 333}, {"SICKROOM", 396}, {"CLUB SHOPS", 414}, {"CATERING", 434}, {"TOILETS", 453},
};
constexpr int kWorksHeadingTops[] = {94, 157, 220, 377};

} // namespace

// Both indexes are tested before the table is read. A level the item does not have, such as 2 for
// the heating, finds an empty string in the table itself.
const char* EquipmentLevelText(uint32_t item, uint32_t level)
{
    return item < std::size(kEquipmentTexts) && level < 4 ? kEquipmentTexts[item][level] : "";
}

const char* ServiceLevelText(uint32_t item, uint32_t level)
{
    return item < std::size(kServiceTexts) && level < 4 ? kServiceTexts[item][level] : "";
}

const char* ParkingLevelText(uint32_t level) { return level < std::size(kParkingTexts) ? kParkingTexts[level] : ""; }

// The members are set only once the window exists, so a failed call leaves them as they were. A
// null team still makes a window, whose paint then stops after the fixed parts.
int CGroundSubWindow::CreateFor(CPxlWindow* parent, CTeam* team, const CRectangulo& rect, uint32_t style)
{
    const int made = CPxlWindow::Create(parent, rect, "", style, 0, CColor(kNoColour), CColor(kNoColour));
    if (!made)
        return 0;
    club = team;
    works = team ? team->stadiumWorks : nullptr;
    return made;
}

// ---- the summary ---------------------------------------------------------------------------

int CStadiumSummaryWindow::Create(CPxlWindow* parent, CTeam* team)
{
    return CreateFor(parent, team, kSubWindowRect, 0x800);
}

// A club without stadium works gives an empty list, so the caller draws no rows.
std::vector<CSummaryLine> SummaryLines(const CTeam& club, bool fullControl)
{
    std::vector<CSummaryLine> lines;
    if (!club.stadiumWorks)
        return lines;
    const CStadiumWorks& w = *club.stadiumWorks;
    const CSponsorBoards* boards = BoardsOf(&club);
    // The order must match the item numbers in kSummaryRows and the rows of kEquipmentTexts; a
    // swap here would show one item's level under another's label.
    const uint32_t equipment[6] = {w.floodlights, w.underSoilHeating, w.changingRooms, w.scoreboard, w.stadiumAccess,
                                   w.wheelchairAccess};
    const uint32_t services[3] = {w.sickroom, w.clubShop, w.toilets};
    // One buffer serves every row, so each formatted text is copied into the line's string before
    // the buffer is passed on again.
    char text[kFormatBufferSize];
    for (const SummaryRow& row : kSummaryRows) {
        // A row with -1 for the layout in use is skipped, which is how one table serves both
        // layouts.
        const int y = fullControl ? row.yOn : row.yOff;
        if (y < 0)
            continue;
        // The value starts at its label's height; the capacity row is the one that moves it.
        CSummaryLine line{row.label, row.heading, y, "", y};
        switch (row.value) {
        case ESummaryValue::None: break;
        case ESummaryValue::Equipment: line.value = EquipmentLevelText(row.item, equipment[row.item]); break;
        case ESummaryValue::Service: line.value = ServiceLevelText(row.item, services[row.item]); break;
        case ESummaryValue::Outlets: line.value = UIntToText(text, w.cateringOutletCount); break;
        case ESummaryValue::Parking: line.value = ParkingLevelText(w.carParks[row.item]); break;
        case ESummaryValue::Grades:
            // Additional capacity counts as seats here, as it does in the graph.
            line.value = FormatSeats(text, static_cast<int32_t>(w.capacity + w.additionalCapacity));
            line.valueY = fullControl ? kGradesValueYOn : y;
            break;
        case ESummaryValue::PlainTicket: line.value = FormatMoneyValue(text, club.valueK); break;
        case ESummaryValue::Prices:
            // Ticket and season ticket price are joined in three steps because both use the same
            // buffer: the first must be in the string before the second is formatted.
            line.value = FormatMoneyPlain(text, w.ticketPrices[row.item]);
            line.value += "/";
            line.value += FormatMoneyValue(text, w.seasonTicketPrices[row.item]);
            break;
        case ESummaryValue::Boards:
            line.value = UIntToText(text, boards ? boards->UsedPercent(row.item) : 0);
            line.value += " %";
            break;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void CStadiumSummaryWindow::PaintWindow(CPxlDrawContext& ctx)
{
    DrawBackground(*this, ctx);
    if (!club)
        return;
    const std::vector<CSummaryLine> lines = SummaryLines(*club, optStadiumWorks != 0);
    ctx.SetFont("helneb10");
    // Labels and values are drawn in two passes, so colour and alignment need not be switched back
    // and forth on every line. The left style is removed before the right one is added.
    ctx.AddStyle(kLeft);
    for (const CSummaryLine& line : lines) {
        ctx.SetColorFG(line.heading ? CColor(0, 255, 255) : kWhite);
        ctx.Text(line.label, CRectangulo(22, line.y, 298, line.y + 12), kOpaque, 0);
    }
    ctx.RemoveStyle(kLeft);
    ctx.AddStyle(kRight);
    ctx.SetColorFG(CColor(208, 255, 222));
    for (const CSummaryLine& line : lines)
        if (!line.value.empty())
            ctx.Text(line.value.c_str(), CRectangulo(22, line.valueY, 294, line.valueY + 12), kOpaque, 0);
    ctx.RemoveStyle(kRight);
}

// ---- the capacity graph --------------------------------------------------------------------

int CGroundGraphWindow::Create(CPxlWindow* parent, CTeam* team)
{
    // The block picture is loaded only for a window that was made; PaintWindow tests the picture
    // again before it draws bars.
    const int made = CreateFor(parent, team, kSubWindowRect, 0x800);
    if (made)
        LoadPicture(block, "Graficos\\estadio\\butGraff.bmp");
    return made;
}

// Scales attendance to 29 steps and adds one, so an empty ground still gets a block and a full one
// gets 30. With 20000 of 40000 seats taken, 29 * 20000 / 40000 is 14 after rounding down, giving
// 15. The product is formed in 64 bits so that it cannot wrap.
uint32_t CGroundGraphWindow::BlocksOf(uint32_t attendance, uint32_t capacity)
{
    // Without this test the division below would be by zero.
    if (capacity == 0)
        return 0;
    return static_cast<uint32_t>(uint64_t{29} * attendance / capacity) + 1;
}

void CGroundGraphWindow::PaintWindow(CPxlDrawContext& ctx)
{
    DrawBackground(*this, ctx);
    ctx.SetFont("helneb11");
    ctx.SetColorFG(kWhite);
    ctx.AddStyle(kLeft);
    ctx.Text("CAPACITY", CRectangulo(12, 80, 252, 95), kOpaque, kTextOverlay);
    ctx.RemoveStyle(kLeft);
    ctx.AddStyle(kRight);
    ctx.Text(" weeks", CRectangulo(54, 285, 302, 300), kOpaque, kTextOverlay);
    ctx.RemoveStyle(kRight);

    ctx.SetColorFG(kBlack);
    ctx.SetFont("helncb12");
    char text[kFormatBufferSize];
    // The marks stand 50 pixels apart, the width of ten weekly bars of 5 pixels. The bar of week
    // 20 has index 19 and starts at 42 + 95 = 137, inside that mark's span of 132 to 147.
    const int weekMarks[] = {1, 10, 20, 30, 40, 50};
    for (int i = 0; i < 6; ++i)
        ctx.Text(IntToText(text, weekMarks[i]), CRectangulo(32 + 50 * i, 260, 47 + 50 * i, 270), kOpaque, 0);
    if (!works)
        return;
    const uint32_t capacity = works->capacity + works->additionalCapacity;
    // The thirds are rounded down before doubling: a capacity of 40000 gives the labels 40000,
    // 26666 and 13333. Their 49 pixel spacing follows the bars, whose 30 blocks for a full ground
    // rise 150 pixels.
    const Scale scale = ScaleOf(capacity);
    for (int i = 0; i < 3; ++i)
        ctx.Text(UIntToText(text, scale.labels[i]), CRectangulo(6, 107 + 49 * i, 41, 119 + 49 * i), kOpaque, 0);

    if (!block.Created() || !club)
        return;
    // Blocks above the window's top are cut away: no more are drawn.
    constexpr uint32_t kMostBlocks = 254 / 5 + 2;
    // Draws the weeks below the current counter, and never more than one season's worth.
    for (uint32_t week = 0; week < gWeekCounter && week < kWeeksPerSeason; ++week) {
        const CFinanceWeek* ledger = club->GetFinanceWeek(week);
        // A week without a ledger counts as no spectators, which still gives one block when the
        // ground has capacity.
        const uint32_t blocks = std::min(BlocksOf(ledger ? ledger->homeSpectators : 0, capacity), kMostBlocks);
        const int x = 42 + 5 * static_cast<int>(week);
        // Blocks are stacked upwards from y 254, so block 0 is the lowest.
        for (uint32_t b = 0; b < blocks; ++b)
            ctx.DrawBitmap(CPunto(x, 254 - 5 * static_cast<int>(b)), block);
    }
}

// ---- the works -----------------------------------------------------------------------------

int CGroundWorksWindow::Create(CPxlWindow* parent, CTeam* team)
{
    // Has its own rectangle, 7 pixels higher than kSubWindowRect but of the same size.
    const int made = CreateFor(parent, team, CRectangulo(0, 50, 309, 562), 0);
    if (!made)
        return 0;
    LoadPicture(icon, "Graficos\\estadio\\ico_construc.bmp");
    LoadMask(iconMask, "Graficos\\estadio\\ico_construc_alpha.bmp");
    SetFont("helncb12");
    return made;
}

// With stadium works off, an expansion number past the table counts as 0 seats. With them on, the
// seating order is decoded into category and place, which together pick the section kind whose
// capacity is returned.
uint32_t CGroundWorksWindow::StandWorkSeats(const CStadiumWorks& works)
{
    if (!optStadiumWorks)
        return works.expansionUnderWay < std::size(kExpansions) ? kExpansions[works.expansionUnderWay].places : 0;
    const CStandWork job = DecodeStandWork(works.seatingOrder);
    return SectionKindCapacity(SectionKindFor(job.category, job.sideOrCorner, job.side));
}

std::vector<CWorksRow> WorksRows(const CStadiumWorks& w)
{
    std::vector<CWorksRow> rows;
    char text[kFormatBufferSize];
    // The text is taken by value, so a caller's formatted string is copied out of the shared
    // buffer before the weeks are written into it. The amount still due is weekly cost times weeks
    // left: 2500 a week for 4 weeks gives 10000.
    const auto slotRow = [&](int y, std::string what, const CWorksSlot& slot) {
        rows.push_back({y, std::move(what), double{slot.weeklyCost} * slot.weeksLeft, UIntToText(text, slot.weeksLeft)});
    };
    if (w.underWay[kUnderWaySeating])
        slotRow(kStandRowY, FormatSeats(text, static_cast<int32_t>(CGroundWorksWindow::StandWorkSeats(w))),
                w.seatingWork);
    if (w.underWay[kUnderWayParking])
        slotRow(kParkingRowY, FormatSpaces(text, kParkingFloorSpaces), w.parkingWork);
    // The kind is capped at the last label, so a larger number lands on the WHEELCHAIR ACCESS row
    // at 333 instead of running into the services.
    if (w.underWay[kUnderWayFacilities])
        slotRow(kEquipmentRowY + kListStep * static_cast<int>(std::min<uint32_t>(w.facilitiesKind, 5)), "",
                w.facilitiesWork);
    // Kinds 0 to 3 follow the four service labels; the cap keeps larger ones on TOILETS, at 396 +
    // 57 = 453.
    if (w.underWay[kUnderWayExtras])
        slotRow(kServiceRowY + kListStep * static_cast<int>(std::min<uint32_t>(w.extrasKind, 3)), "", w.extrasWork);
    // The order doubles as the index of the site being built, so it is checked at both ends first.
    // Unlike the other works, the amount is the whole building cost, whatever weeks are left.
    if (w.cateringOrder >= 0 && w.cateringOrder < static_cast<int32_t>(kCateringSites)) {
        // A weeks count no outlet takes is shown as 1; the entry stays as it is.
        const CCateringSite& site = w.catering.sites[w.cateringOrder];
        const uint32_t left = site.weeksLeft <= kLongestOutletWeeks ? site.weeksLeft : 1;
        rows.push_back({kCateringRowY, "", double{site.buildCost}, IntToText(text, static_cast<int32_t>(left))});
    }
    return rows;
}

void CGroundWorksWindow::PaintWindow(CPxlDrawContext& ctx)
{
    DrawBackground(*this, ctx);
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kWhite);
    for (int h : kWorksHeadingTops) {
        ctx.Text("TO BE PAID", CRectangulo(158, h, 238, h + 16), kOpaque, 0);
        ctx.Text("WEEK", CRectangulo(250, h, 292, h + 16), kOpaque, 0);
    }
    ctx.SetColorFG(CColor(0, 1, 38));
    ctx.AddStyle(kLeft);
    // Up to the amounts' column: the game's fonts run wider than the list's bed.
    for (const WorksLabel& label : kWorksLabels)
        ctx.Text(label.text, CRectangulo(38, label.y, 155, label.y + 15), kOpaque, 0);
    ctx.RemoveStyle(kLeft);
    // Headings and labels stay visible without works; rows and the weekly total need the record.
    if (!works)
        return;
    char text[kFormatBufferSize];
    for (const CWorksRow& row : WorksRows(*works)) {
        if (!row.what.empty())
            ctx.Text(row.what.c_str(), CRectangulo(40, row.y, 148, row.y + 15), kOpaque, 0);
        BlendPicture(ctx, icon, iconMask, 16, row.y);
        ctx.Text(FormatMoneyMillions(text, row.amount), CRectangulo(156, row.y, 236, row.y + 15), kOpaque, 0);
        ctx.Text(row.weeks.c_str(), CRectangulo(250, row.y, 294, row.y + 15), kOpaque, 0);
    }
    ctx.SetColorFG(kWhite);
    ctx.AddStyle(kLeft);
    ctx.Text("Weekly cost of improvements:", CRectangulo(20, 485, 220, 501), kOpaque, 0);
    ctx.RemoveStyle(kLeft);
    ctx.Text(FormatMoneyMill(text, works->GetWeeklyWorksCost()), CRectangulo(200, 485, 300, 501), kOpaque, 0);
}
