// Screen 922: the month panels, their day cells' dates, colours and
// tooltips, the legend and the month arrows.
#include "manager/screens/competitions/season/FixturesScreen.h"

#include <algorithm>
#include <cstdio>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Team.h"
#include "manager/screens/OverlayTitle.h"
#include "manager/screens/competitions/season/SortByCallbacks.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "platform/Text.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

const CColor kTodayFrame(210, 0, 0);
const CColor kLegendBack(180, 200, 220);

// The weekday letters and their spans over the two panels (screen x; y 110 to 130).
constexpr const char* kWeekdayLetters[7] = {"S", "M", "T", "W", "T", "F", "S"};
constexpr int kWeekdaySpans[2][7][2] = {
    {{105, 113}, {126, 143}, {148, 167}, {174, 194}, {197, 221}, {219, 247}, {244, 273}},
    {{345, 353}, {369, 378}, {389, 404}, {408, 434}, {429, 459}, {450, 485}, {468, 508}},
};
constexpr int kPanelX[2] = {100, 340};
constexpr int kCaptionX[2] = {80, 330};
// A column's share of a panel's width: left 145, right 135 over six steps.
constexpr int kColumnSpan[2] = {145, 135};

struct ArrowPictures {
    const char* on;
    const char* mouse;
    const char* off;
    const char* mask;
};
constexpr ArrowPictures kFixturesScreenArrows[2] = {
    {"graficos\\calendario\\fle_cal01_on.bmp", "graficos\\calendario\\fle_cal01_mouse.bmp",
     "graficos\\calendario\\fle_cal01_off.bmp", "graficos\\calendario\\fle_cal01_alpha.bmp"},
    {"graficos\\calendario\\fle_cal02_on.bmp", "graficos\\calendario\\fle_cal02_mouse.bmp",
     "graficos\\calendario\\fle_cal02_off.bmp", "graficos\\calendario\\fle_cal02_alpha.bmp"},
};

// An offset, not a date: zero days, one month, zero years, for AddOffset and SubtractOffset.
const CGameDate kOneMonth(0, 1, 0);

// The screen compares months as whole dates, so every month it keeps has to stand on day 1;
// otherwise two dates in one month would count as different.
CGameDate FirstOfMonth(const CGameDate& d) { return CGameDate(1, d.month, d.year); }

// Null both for an id the registry doesn't know and when there is no registry, so callers have to
// test the result.
const CCompetitionTypeRecord* TypeOf(uint32_t id)
{
    CCompetition* c = gRegistry ? gRegistry->Find(id) : nullptr;
    return c ? c->GetTypeRecord() : nullptr;
}

std::string UpperMonth(std::string text)
{
    // The cast keeps letters above 127 from being passed on as negative numbers where char is
    // signed.
    for (char& c : text)
        c = static_cast<char>(plat::CharUpper(static_cast<unsigned char>(c)));
    return text;
}

// A caption turned a quarter turn (reading upwards), blended in white onto
// the background.
void BlendVerticalCaption(CManagerScreen& screen, const char* text, const CRectangulo& at)
{
    OverlayTitle(screen.background, screen.Font(), text, at.TopLeft(), at.right - at.left, at.bottom - at.top, 0, 1);
}

} // namespace

// ---- rules -----------------------------------------------------------------------------

void LayOutMonthCells(const CGameDate& shownMonth, CGameDate (&cells)[kCells])
{
    // Walks day by day through the month before and then over the two panels, five rows of seven
    // columns each, until panel reaches 2. Cells that get no day keep the default date, which
    // ShowMonths takes as empty.
    std::fill(std::begin(cells), std::end(cells), CGameDate());
    // The month before is walked only to find where the shown month starts.
    CGameDate day = FirstOfMonth(shownMonth).SubtractOffset(kOneMonth);
    int column = day.GetWeekdaySundayFirst() % 7, row = 0, panel = -1;
    while (panel < 2) {
        // While panel is -1 the walk only counts and writes nothing.
        if (panel >= 0)
            cells[panel * kCellsPerPanel + row * 7 + column] = day;
        // The last cell of a panel is full, so the walk goes on in the next one. A 31-day month
        // starting in column 6 has day 29 here; its days 30 and 31 then take columns 0 and 1 of
        // the next panel's first row. This also happens to the month before, whose last days can
        // so appear in the first panel.
        if (row == 4 && column == 6) {
            ++panel;
            row = column = 0;
        } else if (day.day == day.GetDaysInMonth()) {
            // The month ended inside its own panel, so the next one starts a new panel in the
            // following column. A 30-day month starting in column 2 ends in row 4, column 3, and
            // the next month starts in column 4.
            if (row > 0) {
                ++panel;
                row = 0;
                // Ending in column 6 wraps to column 0, still in the first row of the new panel.
                column = (column + 1) % 7;
            } else if (++column > 6) {
                // Reached only when days carried over from a full panel end in row 0. The new
                // month then follows them in the same panel, in the next column, instead of
                // opening another.
                column = 0;
                row = 1;
            }
        } else if (++column > 6) {
            column = 0;
            ++row;
        }
        day.NextDay();
    }
}

// Gives the result with the competition and round after it, such as "A 2, B 1 - Cup, Final". A
// null match means that the day is set but the pairing isn't known yet. Missing names become empty
// strings, so the text can always be built.
std::string DayTooltip(const CMatchRecord* match, const char* competitionName, const char* round)
{
    std::string text;
    if (!match) {
        text = "This match has yet to be drawn";
    } else if (!match->played) {
        text = "Not played match";
    } else {
        CTeam* home = gTeamTable.FindById(match->homeTeam);
        CTeam* away = gTeamTable.FindById(match->awayTeam);
        const std::string homeName = home && home->name ? home->name : "";
        const std::string awayName = away && away->name ? away->name : "";
        text = homeName + " " + std::to_string(match->homeGoals) + ", " + awayName + " " +
               std::to_string(match->awayGoals);
        // The goals alone don't name the winner after a shoot-out, so it is added: winner 1 is the
        // home team, and any other value is read as the away team.
        if (match->shootoutTaken)
            text += " (" + (match->GetWinner() == 1 ? homeName : awayName) + " win on penalties)";
    }
    return text + " - " + (competitionName ? competitionName : "") + ", " + (round ? round : "");
}

bool IsCompetitionClassBefore(const uint32_t* a, const uint32_t* b)
{
    const CCompetitionTypeRecord* ta = TypeOf(*a);
    const CCompetitionTypeRecord* tb = TypeOf(*b);
    // Without both type records there is nothing to compare, so neither id is put before the
    // other.
    if (!ta || !tb)
        return false;
    if (ta->isLeague && !tb->isLeague)
        return true;
    if (ta->isCup && !tb->isLeague && !tb->isCup)
        return true;
    // Between two competitions of the same kind, level 1 comes before level 2, and level 0 comes
    // after every other level.
    if (ta->level != 0 && tb->level != 0 && ta->level < tb->level)
        return true;
    return ta->level != 0 && tb->level == 0;
}

bool IsSameCompetitionClass(const uint32_t* a, const uint32_t* b)
{
    const CCompetitionTypeRecord* ta = TypeOf(*a);
    const CCompetitionTypeRecord* tb = TypeOf(*b);
    // Two ids without a type record count as the same class; one with and one without do not.
    if (!ta || !tb)
        return ta == tb;
    return ta->isLeague == tb->isLeague && ta->isCup == tb->isCup && ta->level == tb->level;
}

// Takes the stored text when there is one and otherwise has the name written into a buffer. A
// failed call gives an empty string, never a null pointer.
std::string CompetitionLongName(const CCompetition& competition)
{
    if (const char* text = competition.GetNameText())
        return text;
    char buffer[256] = "";
    return competition.GetName(buffer, sizeof buffer) ? buffer : "";
}

std::string CompetitionShortName(const CCompetition& competition)
{
    if (const char* text = competition.GetShortNameText())
        return text;
    char buffer[256] = "";
    return competition.GetShortName(buffer, sizeof buffer) ? buffer : "";
}

// The first group that holds the team gives the name; the competition's own name is used only when
// no group does. If the group's name can't be had, the result is empty and doesn't fall back.
std::string CompetitionNameFor(CCompetition& competition, uint16_t team)
{
    const int groups = competition.GetGroupCount();
    for (int g = 0; g < groups; ++g)
        if (competition.IsTeamInGroup(static_cast<uint16_t>(g), team)) {
            char buffer[100] = "";
            return competition.GetGroupName(static_cast<uint16_t>(g), buffer, sizeof buffer) ? buffer : "";
        }
    return CompetitionLongName(competition);
}

// ---- the screen ------------------------------------------------------------------------

const PXLW_MSGENTRY CFixturesScreen::pxlwMsgEntry[] = {
    {kNcClick, kReturnId, kReturnId, PxlwOn(&CFixturesScreen::OnReturnResetParam)},
    {kNcClick, kPreviousId, kPreviousId, PxlwOn(&CFixturesScreen::OnPreviousMonth)},
    {kNcClick, kNextId, kNextId, PxlwOn(&CFixturesScreen::OnNextMonth)},
    {kNcClick, kDayId, kDayId, PxlwOn(&CFixturesScreen::OnDayClicked)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CFixturesScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CFixturesScreen::pxlwMsgEntry};

CManagerScreen* CreateFixturesScreen() { return NewOrThrow<CFixturesScreen>(); }

CFixturesScreen::~CFixturesScreen() { ClearLegend(); }

// The vectors own their windows through plain pointers, so each is closed and then deleted here.
// The ids go with them, because an entry's place in the legend is its index in competitionIds.
void CFixturesScreen::ClearLegend()
{
    for (CPxlStaticControl* label : legendNames) {
        label->Close();
        delete label;
    }
    for (CCalendarDayButton* sample : legendSamples) {
        sample->Close();
        delete sample;
    }
    legendNames.clear();
    legendSamples.clear();
    competitionIds.clear();
}

bool CFixturesScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t param)
{
    return Init(main, screenTeam ? static_cast<uint16_t>(screenTeam->id) : 0, param);
}

bool CFixturesScreen::Init(CManagerMainWindow* main, uint16_t team, uint32_t)
{
    // Kept before anything is built, since FillCell looks up the matches by this id. Setup passes
    // 0 when it gets no team.
    teamId = team;
    if (!CreateFrame(main, kScreenId, gTeamTable.FindById(team)))
        return false;
    helpPage = "ayuda\\calendario.htm";

    // Has to come before the two captions, which are drawn with the screen's current font.
    SetFont("helber16");
    BlendVerticalCaption(*this, "TODAY", SizedRect(25, 235, 25, 75));
    BlendVerticalCaption(*this, "NEXT", SizedRect(25, 350, 25, 161));

    if (!CDateCaption::Create(dateCaption, this))
        return false;
    CManagerPlate::Create(plate, this, team);
    competitionCaption.Create(this, team);
    SetTitle("FIXTURES");

    // The month panels have to exist before ShowMonths, because the day buttons are created as
    // their children.
    for (int p = 0; p < 2; ++p)
        if (!monthPanels[p].Create(this, SizedRect(kPanelX[p], 100, 170, 125), "", 0x800, 0, kUnset, kUnset))
            return false;
    SetFont("helcb11");
    for (int p = 0; p < 2; ++p) {
        if (!monthCaptions[p].Create(this, SizedRect(kCaptionX[p], 95, 210, 16), "", 0x820, 0, kBlack, kUnset))
            return false;
        monthCaptions[p].SetMargin(0);
    }
    SetFont("helcb11");
    for (int p = 0; p < 2; ++p)
        for (int c = 0; c < 7; ++c) {
            CPxlStaticControl& label = weekdayLabels[p * 7 + c];
            const CRectangulo at(kWeekdaySpans[p][c][0], 110, kWeekdaySpans[p][c][1], 130);
            if (!label.Create(this, at, kWeekdayLetters[c], 0x800, 0, kBlack, kUnset))
                return false;
            label.SetMargin(0);
        }

    const uint32_t depth = PxlGetDepth();
    CPxlSurface* arrowPictures[2][4] = {{&previousOn, &previousMouse, &previousOff, &previousMask},
                                        {&nextOn, &nextMouse, &nextOff, &nextMask}};
    CPxlButtonControl* arrows[2] = {&previousButton, &nextButton};
    const CRectangulo arrowRects[2] = {SizedRect(76, 197, 27, 19), SizedRect(505, 197, 27, 19)};
    for (int a = 0; a < 2; ++a) {
        CPxlSurface** pictures = arrowPictures[a];
        pictures[0]->Create(kFixturesScreenArrows[a].on, 0, kNoColorKey, depth);
        pictures[1]->Create(kFixturesScreenArrows[a].mouse, 0, kNoColorKey, depth);
        pictures[2]->Create(kFixturesScreenArrows[a].off, 0, kNoColorKey, depth);
        pictures[3]->CreateAlpha(kFixturesScreenArrows[a].mask, 0, kNoColorKey);
        arrows[a]->Create(this, arrowRects[a], "", 0x800, a == 0 ? kPreviousId : kNextId, kUnset, kUnset);
        arrows[a]->SetImage(*pictures[1], *pictures[3], 1, 0, 50, 0);
        arrows[a]->SetImage(*pictures[0], *pictures[3], 0, 0, 50, 0);
        arrows[a]->SetImage(*pictures[2], *pictures[3], 4, 0, 50, 0);
    }

    // Without competitions there is no season: today's month, both arrows off.
    const CGameDate today = FirstOfMonth(gCurrentDate);
    if (gRegistry && gRegistry->Count() > 0) {
        firstMonth = FirstOfMonth(gRegistry->GetEarliestStartDate());
        // One month less than the end, because the right panel shows the month after shownMonth.
        // For a season from August to June, firstMonth is August and lastMonth is May, with June
        // on the right.
        lastMonth = FirstOfMonth(gRegistry->GetLatestEndDate()).SubtractOffset(kOneMonth);
    } else {
        firstMonth = lastMonth = today;
    }
    shownMonth = today;
    // Brings today's month into the season: in July, with a season starting in August, the screen
    // opens on August.
    if (shownMonth < firstMonth)
        shownMonth = firstMonth;
    if (lastMonth < shownMonth)
        shownMonth = lastMonth;

    ShowMonths(shownMonth);
    return BuildMatchPanels(this);
}

// Rebuilds everything that depends on the month. The order matters: the legend is emptied first,
// filling the cells collects the competitions anew, and only then can they be sorted and the
// legend built from them.
void CFixturesScreen::ShowMonths(const CGameDate& date)
{
    ClearLegend();
    shownMonth = FirstOfMonth(date);
    // Equality is enough here because all three months stand on day 1.
    previousButton.EnableIfNecessary(!(shownMonth == firstMonth));
    nextButton.EnableIfNecessary(!(shownMonth == lastMonth));

    // Closes all the buttons, not just those about to be filled: a cell that is empty in the new
    // month isn't created again and would otherwise keep showing its old day.
    for (CCalendarDayButton& button : dayButtons)
        button.Close();
    LayOutMonthCells(shownMonth, dayDates);

    CGameDate month = shownMonth;
    for (int p = 0; p < 2; ++p) {
        const char* name = month.GetMonthName();
        char caption[64];
        std::snprintf(caption, sizeof caption, "%s %u", UpperMonth(name ? name : "").c_str(),
                      static_cast<unsigned>(month.year));
        monthCaptions[p].SetText(caption, true);
        month = month.AddOffset(kOneMonth);
    }

    for (int i = 0; i < kCells; ++i)
        if (!(dayDates[i] == CGameDate()))
            FillCell(i);

    // The cells add the ids in the order of their dates; the legend takes its places from this
    // sorted order.
    SortByCallbacks(competitionIds.data(), static_cast<int>(competitionIds.size()), &IsCompetitionClassBefore,
                    &IsSameCompetitionClass);
    BuildLegend();
    Invalidate(false);
}

// Creates one day's button. Only a day with a competition gets a date, team and screen to act on,
// a tooltip and an entry for the legend; the others show just their number.
void CFixturesScreen::FillCell(int index)
{
    const CGameDate& day = dayDates[index];
    // Taking the column straight from index works only while kCellsPerPanel is a multiple of 7.
    // Cell 10 is row 1, column 3 of the first panel.
    const int panel = index / kCellsPerPanel, row = index % kCellsPerPanel / 7, column = index % 7;
    CColor fill(kNoFill), hover = kBlack, text = kBlack, frame(kNoFrame);
    // Today's fill and text give way to the competition's colours when there is a match, but the
    // frame stays, so today can still be told apart.
    if (day == gCurrentDate) {
        fill = kBlack;
        text = kWhite;
        frame = kTodayFrame;
    }
    CMatchRecord* match = nullptr;
    std::string round;
    CCompetition* competition = gRegistry->TeamMatchOn(day, teamId, match, round);
    if (competition) {
        CCompetitionColours colours;
        competition->GetColours(&colours);
        // There can be a competition without a match, while the pairing isn't drawn; that day
        // takes the colours of an unplayed one.
        const bool played = match && match->played;
        // Colours 0 and 1 are fill and text before the match, 2 and 3 after it.
        fill = CColor(colours.rgb[played ? 2 : 0]);
        text = CColor(colours.rgb[played ? 3 : 1]);
    }

    char number[16];
    std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(day.day));
    CCalendarDayButton& button = dayButtons[index];
    button.Close();
    // The button objects are reused from month to month, so the tooltip of the day shown before
    // has to be removed.
    button.SetToolTipText("");
    // Multiplying before dividing spreads the rounding over the columns instead of adding it up.
    // In the left panel column 3 gives 5 + 435 / 6 = 77 and column 6 gives 150; row 1 gives 30 +
    // 70 / 4 = 47.
    const int x = 5 + kColumnSpan[panel] * column / 6, y = 30 + 70 * row / 4;
    button.Create(&monthPanels[panel], SizedRect(x, y, 17, 15), number, 0x800, kDayId, fill, hover, text, frame);
    button.date = competition ? day : CGameDate();
    button.teamId = competition ? teamId : 0;
    button.screen = competition ? this : nullptr;
    button.Invalidate(false);
    button.SetFont("helncr12");
    if (!competition)
        return;
    button.SetToolTipText(DayTooltip(match, CompetitionLongName(*competition).c_str(), round.c_str()).c_str());
    const uint32_t id = competition->GetId();
    // Each competition is listed once, however many of its matches fall in the two months.
    if (std::find(competitionIds.begin(), competitionIds.end(), id) == competitionIds.end())
        competitionIds.push_back(id);
}

// Fills the legend downwards in columns of two. Entry 3 is column 1, row 1, with its sample at
// (217, 252) and its label at (224, 249).
void CFixturesScreen::BuildLegend()
{
    for (size_t i = 0; i < competitionIds.size(); ++i) {
        auto* label = NewOrThrow<CPxlStaticControl>();
        // Both windows go into their vectors before the competition is looked up, so ClearLegend
        // frees them even when the lookup fails and they were never created.
        legendNames.push_back(label);
        auto* sample = NewOrThrow<CCalendarDayButton>();
        legendSamples.push_back(sample);
        CCompetition* competition = gRegistry ? gRegistry->Find(competitionIds[i]) : nullptr;
        if (!competition)
            continue;
        CCompetitionColours colours;
        competition->GetColours(&colours);
        const int column = static_cast<int>(i / 2), row = static_cast<int>(i % 2);
        // Shows the fill colour of an unplayed match; the one for played matches isn't in the
        // legend.
        sample->Create(this, SizedRect(107 + 110 * column, 237 + 15 * row, 8, 8), "", 0, 0, CColor(colours.rgb[0]),
                       kBlack, kBlack, CColor(kNoFrame));
        // Disabled because the sample is a day button used only for its colour, with no day behind
        // it.
        sample->Enable(false, false);
        label->Create(this, SizedRect(114 + 110 * column, 234 + 15 * row, 100, 13), "", 0x820, 0, kBlack, kLegendBack);
        // Set before the name is measured, as the choice between long and short name depends on
        // the font.
        label->SetFont("helncb10");
        const std::string longName = CompetitionLongName(*competition);
        // The long name when it fits the room the label writes in, inside its
        // margins: measured against the whole label less one margin, a name
        // a few pixels wider would show cut.
        const long room = label->Width() - 2 * label->Margin();
        // The short name is a temporary string that lives until the end of this statement, so its
        // pointer is valid only during the SetText call.
        label->SetText(label->TextWidth(longName.c_str()) <= room ? longName.c_str()
                                                                   : CompetitionShortName(*competition).c_str(),
                       true);
    }
}

int CFixturesScreen::OnReturnResetParam(CPxlWindow&)
{
    // Has to be set before EndModal, which closes the screen.
    SetNextScreenParam(0);
    EndModal(kReturnId);
    return 1;
}

int CFixturesScreen::OnPreviousMonth(CPxlWindow&)
{
    PlayMenuEffect(74);
    // Checked here as well as by the disabled arrow, so shownMonth can't go below the first month.
    // ShowMonths runs in either case.
    if (firstMonth < shownMonth)
        shownMonth = shownMonth.SubtractOffset(kOneMonth);
    ShowMonths(shownMonth);
    return 1;
}

int CFixturesScreen::OnNextMonth(CPxlWindow&)
{
    PlayMenuEffect(74);
    // Stops at lastMonth, not at the season's end: from April with lastMonth May it shows May and
    // June, and ShowMonths then turns this arrow off.
    if (shownMonth < lastMonth)
        shownMonth = shownMonth.AddOffset(kOneMonth);
    ShowMonths(shownMonth);
    return 1;
}
