/*
 * Runs two modal list windows that show eleven rows at a time. Create builds the child windows,
 * then SetMatches or SetGoals stores the caller's parallel arrays and fills the rows from entry 0.
 * Each scroll notice comes back through the virtual FillRows with the bar's position, and
 * FillListRows hands every row its entry or empties it. Rows keep plain pointers to the match
 * records and read them again at each paint, so the arrays and the records must outlive the
 * window's use.
 */
#include "manager/screens/competitions/leagues/MatchListWindow.h"

#include <cstdio>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Team.h"
#include "manager/screens/OverlayTitle.h"
#include "manager/screens/competitions/leagues/TablePieces.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "manager/screens/matchday/PictureText.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

// Style bits of the drawing context. Left and right are separate bits, so the painters clear one
// when they set the other, or clear both for text that leans to neither side.
constexpr uint32_t kAntiAliasBit = 0x08, kLeftBit = 0x20, kRightBit = 0x40;

// Never gives null: id 0, an unknown id and a team without a name all become the empty string, so
// the result can go straight to the text calls.
const char* TeamName(uint16_t id)
{
    const CTeam* team = id ? gTeamTable.FindById(id) : nullptr;
    return team && team->name ? team->name : "";
}

// The match list window's children below the title: where, what and how.
struct CListLabel {
    CRectangulo at;
    const char* text;
};
constexpr int kCaptionCount = 3;
const CListLabel kMatchListCaptions[kCaptionCount] = {
    {SizedRect(18, 35, 42, 16), "WEEK"}, {SizedRect(55, 35, 282, 16), "MATCH"}, {SizedRect(336, 35, 59, 16), "RESULT"}};

// A list window's rows from entry `first`: each takes its entry or is
// emptied, and repaints later.
template <class Row, class Take>
void FillListRows(Row (&rows)[11], uint32_t first, bool filled, uint32_t count, Take take)
{
    // With 14 entries and first = 5, rows 0 to 8 take entries 5 to 13 and rows 9 and 10 are
    // cleared. Clearing matters because a row would otherwise keep the match it showed before the
    // scroll.
    for (uint32_t i = 0; i < 11; ++i) {
        // The sum is made in 64 bits so that it cannot wrap. A position of -1 arrives as
        // 4294967295, and in 32 bits row 1 would then come out as entry 0; here it fails the test
        // and the row is emptied.
        if (filled && uint64_t{first} + i < count)
            take(rows[i], first + i);
        else
            rows[i].Clear();
        rows[i].Invalidate(false);
    }
}

} // namespace

// ---- match list ---------------------------------------------------------------------------

bool CMatchListRow::Create(CPxlWindow* parent, CPunto position)
{
    return CPxlWindow::Create(parent, SizedRect(position.x, position.y, kWidth, kHeight), "", 0, 0, kUnset, kUnset) != 0;
}

void CMatchListRow::Show(CMatchRecord* shown, int32_t shownNumber)
{
    match = shown;
    number = shown ? shownNumber : 0;
}

// Paints from the stored record, so an empty line draws nothing. The alignment bits are set anew
// before each group of texts: neither for the number, left for the two clubs, neither again for
// the score.
void CMatchListRow::PaintWindow(CPxlDrawContext& ctx)
{
    if (!match)
        return;
    ctx.SetFont("helcb11");
    ctx.SetColorFG(kBlack);
    char text[32];
    // The cast matches %ld on every platform, whichever type stands behind int32_t.
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(number));
    ctx.RemoveStyle(kAntiAliasBit | kLeftBit | kRightBit);
    ctx.Text(text, CRectangulo(5, 1, 37, 13), 256, 0);
    ctx.AddStyle(kLeftBit);
    ctx.RemoveStyle(kRightBit);
    ctx.Text(TeamName(match->homeTeam), CRectangulo(52, 1, 178, 13), 256, 0);
    ctx.Text(TeamName(match->awayTeam), CRectangulo(189, 1, 325, 13), 256, 0);
    ctx.RemoveStyle(kLeftBit | kRightBit);
    // The braces refuse a narrowing conversion, so the build breaks if the goal fields ever become
    // signed or wider than unsigned, which keeps %u correct.
    std::snprintf(text, sizeof text, "%u-%u", unsigned{match->homeGoals}, unsigned{match->awayGoals});
    ctx.Text(text, CRectangulo(318, 1, 374, 13), 256, 0);
}

// Binds control notices to handlers by notice code and control id. All five kinds of scroll notice
// share OnScroll, which reads the position from the bar instead of telling the kinds apart. The
// zero entry closes the table and must stay last.
const PXLW_MSGENTRY CListWindow::pxlwMsgEntry[] = {
    {kNcClick, kReturnId, kReturnId, PxlwOn(&CListWindow::OnReturn)},
    {kNcScrollBack, kScrollId, kScrollId, PxlwOn(&CListWindow::OnScroll)},
    {kNcScrollForward, kScrollId, kScrollId, PxlwOn(&CListWindow::OnScroll)},
    {kNcPageBack, kScrollId, kScrollId, PxlwOn(&CListWindow::OnScroll)},
    {kNcPageForward, kScrollId, kScrollId, PxlwOn(&CListWindow::OnScroll)},
    {kNcScrollDrag, kScrollId, kScrollId, PxlwOn(&CListWindow::OnScroll)},
    {0, 0, 0, nullptr},
};
// Names the dialog's own map as the base, so this table only adds to what CPxlDialog handles.
const PXLW_MSGMAP CListWindow::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CListWindow::pxlwMsgEntry};

int CListWindow::OnReturn(CPxlWindow&)
{
    EndModal(0);
    return 1;
}

// Works for both windows because FillRows is virtual. The bar must already hold its new position
// when it sends the notice, as that position becomes the first entry shown. A control that is no
// scroll bar changes nothing, yet the notice still counts as handled.
int CListWindow::OnScroll(CPxlWindow& control)
{
    if (auto* bar = dynamic_cast<CPxlScrollBarControl*>(&control))
        FillRows(static_cast<uint32_t>(bar->Pos()));
    return 1;
}

// A date equal to a default-built one counts as no date, and only then is the matchday written.
// Day, month and year go out without leading zeros, and text longer than the buffer is cut.
void FormatMatchListData(char* out, size_t size, int32_t matchday, const CGameDate& date)
{
    if (date == CGameDate())
        std::snprintf(out, size, "Data up %ld", static_cast<long>(matchday));
    else
        std::snprintf(out, size, "Data up to DATE %ld/%ld/%ld", static_cast<long>(date.day),
                      static_cast<long>(date.month), static_cast<long>(date.year));
}

// Builds from the outside in, since each child needs its parent window: the dialog, the container,
// then the boxes and their labels. It stops at the first window that fails, and the caller must
// then not go on to SetMatches.
bool CMatchListWindow::Create(CPxlWindow* parent, uint16_t teamId, const char* titleText, int32_t matchday,
                              CGameDate date)
{
    if (teamId == 0)
        return false;
    if (!CPxlDialog::Create(parent, SizedRect(114, 103, 440, 318), "", 2, 0, kBlack, kBlack))
        return false;
    SetImage("Graficos\\comps\\clasificacion primera division\\fondo_goles_a_favor.jpg", 0, 0, 50, 0);

    // A label in one of the window's boxes: white unless told, style 0x800.
    auto label = [](CPxlStaticControl& control, CPxlWindow* in, const CRectangulo& at, const char* text,
                    CColor colour, const char* font) {
        // The font is set only once the control exists.
        if (!control.Create(in, at, text, 0x800, 0, colour, kUnset))
            return false;
        control.SetFont(font);
        return true;
    };
    if (!container.Create(this, SizedRect(2, 25, 436, 313), "", 0x800, 0, kUnset, kUnset))
        return false;
    if (!label(teamName, this, SizedRect(2, 7, 408, 23), UpperText(TeamName(teamId)).c_str(), kWhite, "helneb11"))
        return false;
    if (!titleBox.Create(&container, SizedRect(89, 12, 300, 21), "", 0x800, 0, kBlack, kUnset))
        return false;
    if (!label(title, &titleBox, SizedRect(1, 1, 271, 21), titleText ? titleText : "", CColor(166, 202, 240), "helneb11"))
        return false;
    for (int i = 0; i < kCaptionCount; ++i) {
        if (!label(captions[i], &container, kMatchListCaptions[i].at, kMatchListCaptions[i].text, kWhite, "helneb11"))
            return false;
        captions[i].SetMargin(0);
    }
    // Rows start at 54 and step by 18, so the eleventh lies at 234 and, being 14 high, ends at
    // 248, inside the scroll bar's span of 52 to 252. A change to kRows or to the step has to keep
    // these in line.
    for (int i = 0; i < kRows; ++i)
        if (!rows[i].Create(&container, CPunto(16, 54 + 18 * i)))
            return false;
    if (!scrollBar.Create(&container, CRectangulo(404, 52, 414, 252), kScrollId))
        return false;
    if (!dataBox.Create(&container, SizedRect(0, 261, 240, 20), "", 0x800, 0, kUnset, kUnset))
        return false;
    char data[64];
    FormatMatchListData(data, sizeof data, matchday, date);
    if (!label(dataLine, &dataBox, SizedRect(1, 1, 238, 18), data, CColor(254, 254, 254), "helcb11"))
        return false;

    const uint32_t depth = PxlGetDepth();
    returnOff.Create("Graficos\\alineacion\\bot_off.bmp", 0, kNoColorKey, depth);
    returnOffMask.CreateAlpha("Graficos\\alineacion\\bot_off_alpha.bmp", 0, kNoColorKey);
    returnOn.Create("Graficos\\alineacion\\bot_on.bmp", 0, kNoColorKey, depth);
    returnOnMask.CreateAlpha("Graficos\\alineacion\\bot_on_alpha.bmp", 0, kNoColorKey);
    returnButton.SetImage(returnOff, returnOffMask, 0, 0, 50, 0);
    returnButton.SetImage(returnOn, returnOnMask, 1, 0, 50, 0);
    // The button takes its size from the off picture, so that surface has to be loaded before this
    // call.
    if (!returnButton.Create(&container, SizedRect(319, 254, returnOff.Width(), returnOff.Height()), "RETURN", 0x800,
                             kReturnId, kWhite, kUnset))
        return false;
    returnButton.SetFont("helcb11");
    AddReturnKeys();
    return true;
}

// Call it after a successful Create, because it works on the scroll bar and the rows. Both arrays
// must hold the given number of entries, with the same index meaning the same match.
void CMatchListWindow::SetMatches(CMatchRecord** matches, int32_t* numbers, uint32_t entries)
{
    matchList = matches;
    numberList = numbers;
    count = entries;
    scrollBar.SetRangeStep(static_cast<long>(count), kRows, 1, 10);
    FillRows(0);
}

void CMatchListWindow::FillRows(uint32_t first)
{
    // If either list is missing, every row is emptied, whatever the count says.
    const bool filled = count != 0 && matchList && numberList;
    // The lambda runs only for k below count, so it can index both lists without a check of its
    // own.
    FillListRows(rows, first, filled, count,
                 [this](CMatchListRow& row, uint32_t k) { row.Show(matchList[k], numberList[k]); });
}

// ---- player goals -------------------------------------------------------------------------

bool CPlayerGoalRow::Create(CPxlWindow* parent, CPunto position)
{
    return CPxlWindow::Create(parent, SizedRect(position.x, position.y, kWidth, kHeight), "", 0, 0, kUnset, kUnset) != 0;
}

// A null match also resets both numbers, so an emptied row keeps nothing of its last goal.
void CPlayerGoalRow::Show(CMatchRecord* shown, int32_t shownMatchday, int32_t shownMinute)
{
    match = shown;
    matchday = shown ? shownMatchday : 0;
    minute = shown ? shownMinute : 0;
}

void FormatGoalMinute(char* out, size_t size, int32_t minute)
{
    // The percent sign ends the hex escape. A digit or a letter from a to f placed directly after
    // B4 would be read as part of the escape and change the character.
    std::snprintf(out, size, "\xB4%ld", static_cast<long>(minute));
}

void CPlayerGoalRow::PaintWindow(CPxlDrawContext& ctx)
{
    if (!match)
        return;
    ctx.SetFont("helneb9");
    ctx.SetColorFG(kBlack);
    char text[32];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(matchday));
    // The matchday is written in whatever alignment the context arrives with; only the texts after
    // it set their own.
    ctx.Text(text, CRectangulo(15, 1, 56, 13), 256, 0);
    ctx.AddStyle(kLeftBit);
    ctx.Text(TeamName(match->homeTeam), CRectangulo(73, 1, 194, 13), 256, 0);
    ctx.Text(TeamName(match->awayTeam), CRectangulo(220, 1, 341, 13), 256, 0);
    ctx.RemoveStyle(kLeftBit | kRightBit);
    FormatGoalMinute(text, sizeof text, minute);
    ctx.Text(text, CRectangulo(343, 1, 393, 13), 256, 0);
}

bool CPlayerGoalsWindow::Create(CPxlWindow* parent, uint16_t teamId, const char* titleText, int32_t shownMatchday,
                                const uint32_t* key, uint32_t argument)
{
    if (teamId == 0)
        return false;
    // The title is handed over as the window's text, and PaintWindow reads it back with GetText.
    if (!CPxlDialog::Create(parent, SizedRect(104, 108, 442, 292), titleText ? titleText : "", 0x402, 0, kBlack, kBlack))
        return false;
    const uint32_t depth = PxlGetDepth();
    background.Create("graficos\\clasificacion_goleadores\\ventana_jugador\\fondo_goleador.jpg", 0, kNoColorKey,
                      depth);
    SetImage(background, 0, 0, 50, 0);
    // The key is copied out here, so the caller's variable need not last; a null pointer becomes
    // key 0.
    competitionKey = key ? *key : 0;
    roundUnitArgument = argument;
    for (int i = 0; i < kRows; ++i)
        if (!rows[i].Create(this, CPunto(8, 50 + 18 * i)))
            return false;
    matchday = shownMatchday;
    pressedPicture.Create("Graficos\\botones\\General\\bot02_on.bmp", 0, kNoColorKey, depth);
    normalPicture.Create("Graficos\\botones\\General\\bot02_off.bmp", 0, kNoColorKey, depth);
    pressedMask.CreateAlpha("Graficos\\botones\\General\\bot02_on_alpha.bmp", 0, kNoColorKey);
    normalMask.CreateAlpha("Graficos\\botones\\General\\bot02_off_alpha.bmp", 0, kNoColorKey);
    // The window stays usable without its button, as the screens' own dialogs do.
    returnButton.Create(this, SizedRect(325, 252, 103, 34), "RETURN", 0x800, kReturnId, kWhite, kBlack);
    returnButton.SetImage(pressedPicture, pressedMask, 2, 0, 50, 0);
    returnButton.SetImage(normalPicture, normalMask, 0, 0, 50, 0);
    AddReturnKeys();
    return true;
}

// Stores the three parallel lists before the rows are filled, since FillRows reads them from the
// members. With 11 goals the rows hold everything and no bar is made; the twelfth brings the bar
// in.
void CPlayerGoalsWindow::SetGoals(CMatchRecord** matches, int32_t* matchdays, int32_t* minutes, uint32_t entries)
{
    matchList = matches;
    matchdayList = matchdays;
    minuteList = minutes;
    count = entries;
    if (count > static_cast<uint32_t>(kRows)) {
        // A second call with a long list reuses the existing bar and only sets its range again.
        if (!scrollBar.Created())
            scrollBar.Create(this, CRectangulo(405, 45, 423, 247), kScrollId);
        scrollBar.SetRangeStep(static_cast<long>(count), kRows, 1, kRows);
    }
    FillRows(0);
}

void CPlayerGoalsWindow::FillRows(uint32_t first)
{
    // The minutes come with the other two lists; without them no line shows.
    const bool filled = count != 0 && matchList && matchdayList && minuteList;
    FillListRows(rows, first, filled, count, [this](CPlayerGoalRow& row, uint32_t k) {
        row.Show(matchList[k], matchdayList[k], minuteList[k]);
    });
}

// Looks the competition up by key each time instead of holding a pointer, so one that has left the
// registry simply gives an empty text. A null article or unit is written as nothing, though the
// spaces around it stay.
std::string CPlayerGoalsWindow::DataText() const
{
    CCompetition* competition = gRegistry ? gRegistry->Find(competitionKey) : nullptr;
    if (!competition)
        return "";
    const char* article = competition->GetArticle(roundUnitArgument);
    const char* unit = competition->GetRoundUnitName(roundUnitArgument);
    char text[256];
    std::snprintf(text, sizeof text, "%s %s %s %d", "Data up", article ? article : "", unit ? unit : "",
                  static_cast<int>(matchday));
    return text;
}

// Draws from back to front: the picture, the title, the column captions, then the data line. The
// rows and the button are windows of their own and paint themselves.
void CPlayerGoalsWindow::PaintWindow(CPxlDrawContext& ctx)
{
    if (background.Created())
        ctx.DrawBitmap(CPunto(0, 0), background);

    // The title centred, laid white by overlay.
    OverlayTitle(ctx, Font(), GetText(), CPunto(2, 12), 440, 18, 0);

    ctx.SetFont("helneb11");
    ctx.SetColorFG(kWhite);
    ctx.Text("WEEK", CRectangulo(20, 35, 68, 50), 256, 2);
    ctx.Text("MATCH", CRectangulo(59, 35, 354, 50), 256, 2);
    // Saves the whole style word so that the anti-alias bit added for this one caption does not
    // carry over to the data line below.
    const uint32_t before = ctx.Style(0xFFFFFFFFu);
    ctx.AddStyle(kAntiAliasBit);
    ctx.Text("MIN.", CRectangulo(351, 35, 403, 50), 256, 0);
    ctx.SetStyle(before);

    const std::string data = DataText();
    if (!data.empty())
        ctx.Text(data.c_str(), CRectangulo(31, 261, 285, 279), 196, 0);
}
