/*
 * Shows the report of the current match at half time and at the end. Setup does nearly all the
 * work once: it builds the controls, sorts goals and bookings into a list per club, and draws the
 * scoreboard into the background picture. ShowPage copies a stretch of one list into that list's
 * fixed rows, first from Setup and later from the scroll bars. A team button ends the screen with
 * the id of the next screen and leaves the chosen side as its parameter, which RunMatchScreens
 * reads to pick the club.
 */
#include "manager/screens/matchday/MatchReportScreen.h"

#include <string>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Stadium.h"
#include "manager/database/Team.h"
#include "manager/screens/matchday/ListOrder.h"
#include "manager/screens/matchday/PictureText.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/Str.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/ScreenDepth.h"

// Shared by all event rows. Setup loads these pictures and the destructor of the report destroys
// them, so two reports must not be alive at once.
CCardPictures gCardPictures;

namespace {

constexpr uint32_t kNoBackground = 0x800;
const CColor kMatchReportButtonText(200, 220, 240);
const CColor kInformation(176, 242, 255);
const CColor kManagerName(155, 212, 255);
const CColor kManagerBack(0, 0, 52);
const CColor kManOfTheMatch(146, 234, 255);
const CColor kShootout(170, 210, 255);
constexpr uint32_t kEuroResultsScreen = 988;

constexpr const char* kPhaseCaptions[] = {"HALF TIME", "END SECOND HALF", "EXTRA TIME", "END OF EXTRA TIME",
                                          "AFTER PENALTIES", "FULL TIME"};
constexpr const char* kPitchNames[] = {"dry", "normal", "wet", "dirty", "snow"};

// Links a button to the side and the screen it asks for; button 5 stands for side 2 and screen
// 924. A screen used here must also be in kTeamScreens of the match-day flow, or the loop there
// returns to the report instead of opening it.
struct TeamButton {
    uint32_t id;
    uint32_t side;
    uint32_t screen;
};
constexpr TeamButton kTeamButtons[] = {{1, 1, 923}, {4, 2, 923}, {2, 1, 924},
                                       {5, 2, 924}, {3, 1, 943}, {6, 2, 943}};

std::string Number(int32_t value)
{
    // The digits are built in a local buffer, so the text is returned as a string of its own.
    CStr<32> text;
    text.FormatNumber(value);
    return std::string(static_cast<const char*>(text));
}

// Turns a null club or a null name into an empty text, so that callers can pass the result
// straight on.
const char* TeamName(const CTeam* team) { return team && team->name ? team->name : ""; }

void Label(CPxlStaticControl& label, CManagerScreen* parent, const CRectangulo& rect, const char* text,
           uint32_t style, CColor fg, CColor bg, const char* font, bool noInset)
{
    label.Create(parent, rect, text, style, 0, fg, bg);
    label.SetFont(font);
    // The margin belongs to the control, so it can be set only once the control has been created.
    if (noInset)
        label.SetMargin(0);
}

// The scoreboard becomes part of the background picture: badges, names and
// goals are drawn once.
void DrawScoreboard(CPxlDrawContext& board, CTeam* home, CTeam* away, const CMatchRecord& match)
{
    // Both clubs must be non-null, since their badges are fetched without a test; Setup returns
    // early when either is unknown.
    const CPunto centres[2] = {CPunto(49, 50), CPunto(570, 50)};
    CTeam* teams[2] = {home, away};
    for (int side = 0; side < 2; ++side) {
        CPxlSurface* badge = teams[side]->GetMiniBadge();
        if (!badge || !badge->Created())
            continue;
        const int left = centres[side].x - badge->Width() / 2;
        const int top = centres[side].y - badge->Height() / 2;
        board.DrawBitmapEx(16, 64, 255, CRectangulo(left, top, left + badge->Width(), top + badge->Height()), *badge,
                           nullptr, CPunto(0, 0), 256);
    }
    // Font, colour and alignment stay set in the drawing context. The names are written in white
    // with one alignment each, and the goals then in black with neither.
    board.SetFont("helneb15");
    board.SetColorFG(kWhite);
    board.AddStyle(kAlignLeft);
    board.Text(UpperText(TeamName(home)).c_str(), CRectangulo(79, 35, 312, 52), 256, 0);
    board.RemoveStyle(kAlignLeft);
    board.AddStyle(kAlignRight);
    board.Text(UpperText(TeamName(away)).c_str(), CRectangulo(313, 35, 539, 52), 256, 0);
    board.RemoveStyle(kAlignRight);
    board.SetColorFG(kBlack);
    char goals[16];
    std::snprintf(goals, sizeof goals, "%u", static_cast<unsigned>(match.homeGoals));
    board.Text(goals, CRectangulo(279, 55, 310, 86), 256, 0);
    std::snprintf(goals, sizeof goals, "%u", static_cast<unsigned>(match.awayGoals));
    board.Text(goals, CRectangulo(315, 55, 346, 86), 256, 0);
}

} // namespace

// Phases count from 1 and the table from 0: phase 1 gives HALF TIME, phase 6 gives FULL TIME, and
// 0 or 7 gives an empty text.
const char* PhaseCaption(uint32_t phase) { return phase >= 1 && phase <= 6 ? kPhaseCaptions[phase - 1] : ""; }

// ---- CMatchEventRow ------------------------------------------------------------------------

int CMatchEventRow::Create(CPxlWindow* parent, const CRectangulo& rect)
{
    // The row starts out empty and paints nothing until ShowPage fills it.
    const int created = CPxlWindow::Create(parent, rect, "", 0x820, 0, kWhite, CColor(kNoColour));
    SetFont("helneb11");
    Clear();
    return created;
}

void CMatchEventRow::PaintWindow(CPxlDrawContext& ctx)
{
    if (kind == kEmpty)
        return;
    // Player 0 skips the texts but still lets a card be drawn. An id that is not in the player
    // table draws nothing at all, not even the card.
    if (player != 0) {
        const CPlayer* p = gPlayerTable.FindById(player);
        if (!p)
            return;
        if (p->firstName) {
            char text[300];
            // The mark for an own goal depends on the kind as well, so a booking cannot show it.
            std::snprintf(text, sizeof text, "%s%s", p->firstName, kind == kGoal && ownGoal ? " (OG)" : "");
            ctx.SetFont(Font());
            ctx.SetColorFG(ColorFG());
            ctx.AddStyle(kAlignLeft);
            ctx.Text(text, CRectangulo(60, 4, Width() - 24, 18), 256, 0);
            ctx.RemoveStyle(kAlignLeft);
        }
        char when[16];
        // Minute 45 reads '45, to the left of the name.
        std::snprintf(when, sizeof when, "'%u", static_cast<unsigned>(minute));
        ctx.Text(when, CRectangulo(25, 4, 60, 18), 256, 0);
    }
    // A goal matches none of the kinds below, so the pointer stays null and no picture is drawn.
    // The yellow and the red card share one mask, while the second booking has a mask of its own.
    CPxlSurface* picture = nullptr;
    CPxlSurface* mask = &gCardPictures.cardMask;
    if (kind == kBooking)
        picture = &gCardPictures.yellow;
    else if (kind == kSecondBooking)
        picture = &gCardPictures.second, mask = &gCardPictures.secondMask;
    else if (kind == kSendingOff)
        picture = &gCardPictures.red;
    if (picture)
        BlendPicture(ctx, *picture, *mask, 0, 0);
}

// ---- CMatchReportScreen --------------------------------------------------------------------

const PXLW_MSGENTRY CMatchReportScreen::pxlwMsgEntry[] = {
    {kNcClick, kHomeLineUpId, kAwayStatisticsId, PxlwOn(&CMatchReportScreen::OnTeamButton)},
    {kNcClick, kContinueId, kContinueId, PxlwOn(&CMatchReportScreen::OnReportContinue)},
    {kNcClick, kEuroResultsId, kEuroResultsId, PxlwOn(&CMatchReportScreen::OnEuroResults)},
    {kNcScrollBack, kScrollId, kScrollId, PxlwOn(&CMatchReportScreen::OnScroll)},
    {kNcScrollForward, kScrollId, kScrollId, PxlwOn(&CMatchReportScreen::OnScroll)},
    {kNcPageBack, kScrollId, kScrollId, PxlwOn(&CMatchReportScreen::OnScroll)},
    {kNcPageForward, kScrollId, kScrollId, PxlwOn(&CMatchReportScreen::OnScroll)},
    {kNcScrollDrag, kScrollId, kScrollId, PxlwOn(&CMatchReportScreen::OnScroll)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CMatchReportScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CMatchReportScreen::pxlwMsgEntry};

CManagerScreen* CreateMatchReportScreen() { return NewOrThrow<CMatchReportScreen>(); }

CMatchReportScreen::~CMatchReportScreen()
{
    // The lists belong to this screen, while the card pictures are global and have to be released
    // here explicitly.
    homeBookings.RemoveAll();
    awayBookings.RemoveAll();
    homeScorers.RemoveAll();
    awayScorers.RemoveAll();
    gCardPictures.yellow.Destroy();
    gCardPictures.red.Destroy();
    gCardPictures.cardMask.Destroy();
    gCardPictures.second.Destroy();
    gCardPictures.secondMask.Destroy();
}

// The club passed in is not used: the report takes both clubs from the match. False comes back
// before anything is built when there is no match or one of its clubs is unknown, and also when
// the frame fails; RunMatchScreens needs a screen that was really set up.
bool CMatchReportScreen::Setup(CManagerMainWindow* main, CTeam*, uint32_t phase)
{
    match = gCurrentMatch;
    // Kept for OnEuroResults, which opens its screen through the main window.
    mainWindow = main;
    if (!match || match->homeTeam == 0 || match->awayTeam == 0)
        return false;
    CTeam* home = gTeamTable.FindById(match->homeTeam);
    CTeam* away = gTeamTable.FindById(match->awayTeam);
    if (!home || !away)
        return false;
    if (!CreateFrame(main, kScreenId, nullptr))
        return false;
    title.Close();
    Label(phaseCaption, this, CRectangulo(205, 151, 421, 168), PhaseCaption(phase), kNoBackground, kWhite,
          CColor(kNoColour), "helneb11", false);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, match->homeTeam);

    // The faces are loaded once, before the buttons, because all of them use the same four
    // surfaces.
    LoadGeneralButtonFaces(buttonOn, buttonOff, buttonOnMask, buttonOffMask);
    // Line-up and tactics are left out after penalties (5) and at full time (6). In the other
    // phases each club gets them only if a human manages it; the statistics buttons are there in
    // every phase.
    const bool teamScreens = phase < 5 || phase == 7;
    // Each entry refers to a member button, so the loop below creates the members themselves. An
    // unwanted button is never created, which is why euroResults is tested with Created()
    // afterwards.
    const struct {
        CLabelButton& button;
        uint32_t id;
        const char* text;
        CRectangulo rect;
        bool wanted;
    } buttons[] = {
        {euroResults, kEuroResultsId, "EURO RESULTS", CRectangulo(265, 548, 360, 582), optFullLeagues != 0},
        {homeLineUp, kHomeLineUpId, "LINE-UP", CRectangulo(8, 443, 103, 477), home->humanClub && teamScreens},
        {homeTactics, kHomeTacticsId, "TACTICS", CRectangulo(111, 443, 206, 477), home->humanClub && teamScreens},
        {awayLineUp, kAwayLineUpId, "LINE-UP", CRectangulo(314, 443, 409, 477), away->humanClub && teamScreens},
        {awayTactics, kAwayTacticsId, "TACTICS", CRectangulo(417, 443, 512, 477), away->humanClub && teamScreens},
        {homeStatistics, kHomeStatisticsId, "STATISTICS", CRectangulo(214, 443, 309, 477), true},
        {awayStatistics, kAwayStatisticsId, "STATISTICS", CRectangulo(520, 443, 615, 477), true},
    };
    for (const auto& b : buttons) {
        if (!b.wanted)
            continue;
        b.button.Create(this, b.rect, b.text, kNoBackground, b.id, kMatchReportButtonText, kBlack);
        b.button.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
        HearOverPlate(b.button, buttonOffMask);
        b.button.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
    }
    // The button exists whenever full leagues are on, but it can be pressed only at full time.
    if (euroResults.Created())
        euroResults.EnableIfNecessary(phase == 6);

    LoadPicture(gCardPictures.yellow, "Graficos\\FinalPartido\\amarilla.bmp");
    LoadPicture(gCardPictures.red, "Graficos\\FinalPartido\\roja.bmp");
    LoadMask(gCardPictures.cardMask, "Graficos\\FinalPartido\\tarjeta_alpha.bmp");
    LoadPicture(gCardPictures.second, "Graficos\\FinalPartido\\targ2.bmp");
    LoadMask(gCardPictures.secondMask, "Graficos\\FinalPartido\\targ2_alpha.bmp");

    for (int i = 0; i < kScorerRows; ++i) {
        // Rows are 29 high but only 20 apart, so neighbours overlap: row 0 covers 177 to 206 and
        // row 1 starts at 197. The texts end 18 below the top of a row and therefore stay clear of
        // the next one.
        const int y = 177 + 20 * i;
        homeScorerRows[i].Create(this, CRectangulo(42, y, 267, y + 29));
        awayScorerRows[i].Create(this, CRectangulo(358, y, 583, y + 29));
    }
    for (int i = 0; i < kBookingRows; ++i) {
        // Bookings are 25 apart, with the same row height, so here the overlap is 4 pixels.
        const int y = 355 + 25 * i;
        homeBookingRows[i].Create(this, CRectangulo(52, y, 276, y + 29));
        awayBookingRows[i].Create(this, CRectangulo(349, y, 573, y + 29));
    }

    for (int i = 0; i < match->bookings.count; ++i) {
        const CMatchIncident& b = match->bookings.items[i];
        // An incident whose team is neither club goes into no list.
        if (b.team == match->homeTeam)
            homeBookings.Add(b);
        else if (b.team == match->awayTeam)
            awayBookings.Add(b);
    }
    // ShowPage recognises a second booking by looking at the earlier entries, so the bookings must
    // be in order of minutes before the first page is shown.
    SortByMinute(homeBookings);
    SortByMinute(awayBookings);
    for (int i = 0; i < match->GetEventCount(); ++i) {
        const CMatchEvent e = match->GetEvent(i);
        // Events of period 5 are left out of the scorers.
        if (e.period == 5)
            continue;
        const bool home = e.team == match->homeTeam, away = e.team == match->awayTeam;
        // An own goal carries the id of the scorer's club but is listed under the other one: an
        // own goal by an away player goes to the home list, where its row adds (OG).
        if ((home && !e.ownGoal) || (away && e.ownGoal))
            homeScorers.Add(e);
        else if (home || away)
            awayScorers.Add(e);
    }
    SortByMinute(homeScorers);
    SortByMinute(awayScorers);

    // Indexed by the EList value, so the rectangles must stay in the order of that enumeration.
    const CRectangulo barRects[kLists] = {CRectangulo(286, 345, 303, 438), CRectangulo(278, 175, 295, 344),
                                          CRectangulo(321, 345, 338, 438), CRectangulo(328, 175, 345, 344)};
    for (int list = 0; list < kLists; ++list) {
        const int rows = list == kHomeBookings || list == kAwayBookings ? kBookingRows : kScorerRows;
        const int count = Count(static_cast<EList>(list));
        // A list that fits into its rows gets no scroll bar and stays on its first page. Otherwise
        // the bar moves by one entry per step and by a full set of rows per page.
        if (count > rows) {
            scrollBars[list].Create(this, barRects[list], kScrollId);
            scrollBars[list].SetRangeStep(count, rows, 1, rows);
        }
        ShowPage(static_cast<EList>(list), 0);
    }

    // Occupancy is a percentage. Multiplying first matters in whole numbers: 20000 * 75 / 100
    // gives 15000, whereas 75 / 100 alone would already be 0.
    const int32_t crowd = match->capacity * match->occupancy / 100;
    // A pitch value outside 0 to 4 reads as normal instead of indexing past the table.
    const char* pitch = match->pitch >= 0 && match->pitch <= 4 ? kPitchNames[match->pitch] : "normal";
    // Snow is tested first, so it wins when there is rain as well.
    const char* sky = match->snow > 0 ? "Snow" : (match->rain > 0 ? "Rain" : "Sun");
    // The degree sign and the C are separate literals because C is a hex digit too, and the escape
    // would otherwise swallow it. The strings live until the end of Setup, which keeps the
    // pointers passed to Label below valid.
    const std::string lines[] = {
        gStadiumTable.GetName(match->venue),
        Number(crowd) + " spectators",
        Number(match->occupancy) + "% attendance",
        Number(match->temperature) + "\xB0" "C " + sky,
        std::string("Grass: ") + pitch,
    };
    // Runs parallel to lines and kTops: a sixth entry would have to go into all three arrays and
    // into the loop's limit.
    CPxlStaticControl* labels[] = {&stadium, &spectators, &attendance, &weather, &grass};
    constexpr int kTops[] = {491, 509, 523, 537, 551};
    for (int i = 0; i < 5; ++i)
        Label(*labels[i], this, CRectangulo(15, kTops[i], 243, kTops[i] + 15), lines[i].c_str(), kNoBackground,
              i == 0 ? kWhite : kInformation, CColor(kNoColour), "helncb12", i != 0);

    Label(homeLabel, this, CRectangulo(105, 114, 160, 127), "Pla 1", kAlignLeft, kWhite, kManagerBack, "helneb11",
          true);
    Label(homeManager, this, CRectangulo(150, 114, 278, 127), home->GetManagerName(), kAlignLeft, kManagerName,
          kManagerBack, "helneb11", true);
    Label(awayLabel, this, CRectangulo(456, 114, 510, 127), "Pla 2", kAlignRight, kWhite, kManagerBack, "helneb11",
          true);
    Label(awayManager, this, CRectangulo(347, 114, 466, 127), away->GetManagerName(), kAlignRight, kManagerName,
          kManagerBack, "helneb11", true);

    // Id 0 means that nobody was chosen, and the three labels are then not created.
    if (match->manOfTheMatch != 0) {
        const CPlayer* star = gPlayerTable.FindById(match->manOfTheMatch);
        // Only the home club's id is compared; anything else counts as the away club.
        const CTeam* starTeam = star && star->teamId == home->id ? home : away;
        Label(manOfTheMatchCaption, this, CRectangulo(329, 515, 584, 529), "MAN OF THE MATCH", kNoBackground,
              kManOfTheMatch, CColor(kNoColour), "helneb11", true);
        Label(manOfTheMatch, this, CRectangulo(333, 529, 454, 546),
              UpperText(star && star->firstName ? star->firstName : "").c_str(), 0x820, kWhite, CColor(kNoColour),
              "helneb10", true);
        Label(manOfTheMatchTeam, this, CRectangulo(443, 529, 580, 546), UpperText(TeamName(starTeam)).c_str(), 0x840,
              kWhite, CColor(kNoColour), "helneb10", true);
    }
    const int winner = match->GetWinner();
    // Needs all three conditions: full time, a winner and a shootout that was taken. Winner 1 is
    // the home club and any other non-zero value the away club.
    if (phase == 6 && winner != 0 && match->shootoutTaken) {
        const std::string text = UpperText(TeamName(winner == 1 ? home : away)) + "\nwin on penalties\n";
        Label(shootout, this, CRectangulo(250, 481, 379, 522), text.c_str(), kNoBackground, kShootout,
              CColor(kNoColour), "helneb10", false);
    }
    DrawOnPicture(background, [&](CPxlDrawContext& board) { DrawScoreboard(board, home, away, *match); });
    return true;
}

// Gives Setup the number of entries for the scroll range; a value that names no list counts as
// empty.
int CMatchReportScreen::Count(EList list) const
{
    switch (list) {
    case kHomeBookings: return homeBookings.count;
    case kAwayBookings: return awayBookings.count;
    case kHomeScorers: return homeScorers.count;
    case kAwayScorers: return awayScorers.count;
    default: return 0;
    }
}

// The argument first is the list index shown in the top row: with first 3, row 0 shows entry 3 and
// row 1 entry 4. Rows past the end of the list stay empty.
void CMatchReportScreen::ShowPage(EList list, int first)
{
    if (list == kHomeScorers || list == kAwayScorers) {
        const CLista<CMatchEvent>& scorers = list == kHomeScorers ? homeScorers : awayScorers;
        CMatchEventRow* rows = list == kHomeScorers ? homeScorerRows : awayScorerRows;
        for (int j = 0; j < kScorerRows; ++j) {
            CMatchEventRow& row = rows[j];
            const int index = first + j;
            // Clearing comes before filling, so a row with no entry on this page does not keep the
            // one from the page before.
            row.Clear();
            if (index >= 0 && index < scorers.count) {
                const CMatchEvent& e = scorers.items[index];
                row.player = e.scorer;
                row.minute = e.minute;
                row.ownGoal = e.ownGoal ? 1 : 0;
                row.kind = CMatchEventRow::kGoal;
            }
            row.Invalidate(false);
        }
        return;
    }
    const CLista<CMatchIncident>& bookings = list == kHomeBookings ? homeBookings : awayBookings;
    CMatchEventRow* rows = list == kHomeBookings ? homeBookingRows : awayBookingRows;
    for (int j = 0; j < kBookingRows; ++j) {
        CMatchEventRow& row = rows[j];
        const int index = first + j;
        row.Clear();
        if (index >= 0 && index < bookings.count) {
            const CMatchIncident& b = bookings.items[index];
            uint32_t kind = CMatchEventRow::kBooking;
            // Kind 2 is a sending-off and is never turned into a second booking.
            if (b.kind == 2) {
                kind = CMatchEventRow::kSendingOff;
            } else {
                // The search starts at the first entry of the list, not of the page, so scrolling
                // does not change the card. For a player booked in minutes 20 and 70, the entry of
                // minute 70 finds the earlier one and becomes the second booking.
                for (int k = 0; k < index; ++k)
                    if (bookings.items[k].kind == 1 && bookings.items[k].player == b.player)
                        kind = CMatchEventRow::kSecondBooking;
            }
            row.kind = kind;
            row.player = b.player;
            row.minute = b.minute;
        }
        row.Invalidate(false);
    }
}

int CMatchReportScreen::OnTeamButton(CPxlWindow& control)
{
    for (const TeamButton& b : kTeamButtons) {
        if (b.id != control.CtlId())
            continue;
        // The side, 1 or 2, is what RunMatchScreens turns into the club for the screen that
        // follows.
        SetNextScreenParam(b.side);
        EndModal(b.screen);
    }
    return 1;
}

int CMatchReportScreen::OnReportContinue(CPxlWindow&)
{
    // Zero stands for no chosen club.
    SetNextScreenParam(0);
    EndModal(kContinueId);
    return 1;
}

int CMatchReportScreen::OnEuroResults(CPxlWindow&)
{
    if (!mainWindow)
        return 1;
    // Owned here: the run may end by the window-destroyed exception.
    const std::unique_ptr<CManagerScreen> screen(mainWindow->CreateScreen(kEuroResultsScreen, nullptr, 0));
    // Runs on top of the report, which stays open underneath; the result is ignored, so the user
    // comes back to the same report.
    if (screen)
        screen->RunModal(0);
    return 1;
}

int CMatchReportScreen::OnScroll(CPxlWindow& control)
{
    // The four bars share one control id, so the sender is told apart by its address. Its position
    // is used directly as the first entry to show.
    for (int list = 0; list < kLists; ++list)
        if (&control == &scrollBars[list])
            ShowPage(static_cast<EList>(list), scrollBars[list].Pos());
    return 1;
}
