/*
 * Runs the parts that cup screens share: the title strip with its arrows, and the widgets that
 * show one round at a time. Show creates the strip and hands it the cup's current round; the
 * strip's SetRound, written by each cup, is expected to call ShowRound, which closes the old
 * view's widgets before the cup's BuildView fills in the new one. The widgets are allocated or
 * embedded once and reused between rounds, so each builder's windows must have their match in
 * CloseView. Positions are fixed pixels within the host dialog.
 */
#include "manager/screens/competitions/cups/CupRoundScreen.h"

#include <cstdio>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Stadium.h"
#include "manager/screens/competitions/cups/FinalPieces.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "manager/screens/competitions/widgets/SelectorBars.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr int kDisabledState = 4;
constexpr uint8_t kOpeningEffect = 4;


} // namespace

// Entries go to SetColors in this order; the two sets differ only in entries 0, 1 and 6.
const CColor kBlueTieColours[7] = {CColor(42, 63, 170), CColor(127, 191, 255), kWhite, kWhite,
                                   kBlack,              kBlack,                CColor(117, 147, 187)};
const CColor kGreenTieColours[7] = {CColor(80, 110, 5), CColor(180, 210, 50), kWhite, kWhite,
                                    kBlack,             kBlack,               CColor(61, 191, 82)};

// Null records and records that lack a club are skipped, so an empty list, or one with no complete
// pairing, counts as all played.
bool AllPlayed(const CMatchRecord* const* records, int n)
{
    for (int i = 0; i < n; ++i)
        if (records[i] && NamesBothClubs(*records[i]) && !records[i]->played)
            return false;
    return true;
}

// ---- the strip --------------------------------------------------------------------------

const PXLW_MSGENTRY CCupRoundDialog::pxlwMsgEntry[] = {
    {kNcClick, kPrevId, kPrevId, PxlwOn(&CCupRoundDialog::OnPrevRound)},
    {kNcClick, kNextId, kNextId, PxlwOn(&CCupRoundDialog::OnNextRound)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CCupRoundDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CCupRoundDialog::pxlwMsgEntry};

bool CCupRoundDialog::Create(CPxlWindow* parent, int x, int y, CCupRoundScreen* owner)
{
    // The arrows work from the start, also when a later window is refused.
    screen = owner;
    if (!CPxlDialog::Create(parent, SizedRect(x, y, 534, 19), "", kWsTransparent, 0, kUnset, kUnset))
        return false;
    if (!title.Create(this, SizedRect(0, 3, 236, 13), strip_.title, kWsTransparent, 0, strip_.titleColour, kUnset))
        return false;
    // The caption spans x 254 to 349, and both arrows, at 259 to 278 and 327 to 346, lie inside
    // it.
    if (!caption.Create(this, SizedRect(254, 3, 95, 13), "", kWsTransparent, 0, kUnset, kUnset))
        return false;
    title.SetFont("helneb11");
    caption.SetFont("helcb11");
    caption.SetMargin(0);
    title.SetAntiAlias(true);
    if (!prevArrow.Create(this, SizedRect(259, 1, 19, 19), "", kWsTransparent, kPrevId, kUnset, kUnset))
        return false;
    if (!nextArrow.Create(this, SizedRect(327, 1, 19, 19), "", kWsTransparent, kNextId, kUnset, kUnset))
        return false;
    LoadRoundBarPicture(prevOff, "fle_izq_off.bmp");
    LoadRoundBarPicture(prevOn, "fle_izq_on.bmp");
    LoadRoundBarMask(prevOnMask, "fle_izq_on_alpha.bmp");
    LoadRoundBarMask(prevOffMask, "fle_izq_off_alpha.bmp");
    LoadRoundBarPicture(nextOff, "fle_der_off.bmp");
    LoadRoundBarPicture(nextOn, "fle_der_on.bmp");
    LoadRoundBarMask(nextOnMask, "fle_der_on_alpha.bmp");
    LoadRoundBarMask(nextOffMask, "fle_der_off_alpha.bmp");
    LoadRoundBarPicture(bar, "barra_arriba.bmp");
    LoadRoundBarMask(barMask, "barra_arriba_alpha.bmp");
    SetImage(bar, barMask, 0, 0, 50, 0);
    // The emblem is a child of the parent, not of the strip, so it does not follow the strip by
    // itself; MoveTo has to move it too.
    if (!CreateEmblem(parent, x, y))
        return false;
    // A disabled arrow keeps its full look.
    prevArrow.SetTranspFactor(256, kDisabledState);
    nextArrow.SetTranspFactor(256, kDisabledState);
    // Image 0 of each arrow is its off picture and image 1 its on picture.
    prevArrow.SetImage(prevOff, prevOffMask, 0, 0, 50, 0);
    prevArrow.SetImage(prevOn, prevOnMask, 1, 0, 50, 0);
    nextArrow.SetImage(nextOff, nextOffMask, 0, 0, 50, 0);
    nextArrow.SetImage(nextOn, nextOnMask, 1, 0, 50, 0);
    // Replaces the constructor's round only when everything was created. Show calls SetRound
    // straight afterwards, which sets the real one.
    shownRound = createdRound_;
    // Over the caption, whose span covers them.
    nextArrow.MoveToTop(true);
    prevArrow.MoveToTop(true);
    return true;
}

bool CCupRoundDialog::CreateEmblem(CPxlWindow* parent, int x, int y)
{
    // Without a registry, or when the competition is not found in it, the emblem window is still
    // created, with an empty picture path.
    CCompetition* own = gRegistry ? gRegistry->Find(strip_.competition) : nullptr;
    const CPunto logo = strip_.logoAtStrip ? CPunto(x, y) : strip_.logoCentre;
    return emblem.CreateCentered(parent, logo.x, logo.y, own ? own->GetResultsPicturePath(0) : "");
}

void CCupRoundDialog::MoveTo(int x, int y)
{
    CPxlDialog::Move(SizedRect(x, y, Width(), Height()), 1);
    // Keeps the emblem's own picture size and places it by the strip's corner, even for a strip
    // whose emblem began at logoCentre.
    emblem.Move(SizedRect(x - 10, y - 14, emblem.picture.Width(), emblem.picture.Height()), 1);
    emblem.Invalidate(false);
}

int CCupRoundDialog::OnPrevRound(CPxlWindow&)
{
    StepBack();
    // The effect is set after the step, when the new round's widgets are already in place; without
    // a main window the step still counts.
    if (CPxlMainWindow::pMainWnd)
        CPxlMainWindow::pMainWnd->SetOpenMode(kOpeningEffect);
    return 1;
}

int CCupRoundDialog::OnNextRound(CPxlWindow&)
{
    StepForward();
    if (CPxlMainWindow::pMainWnd)
        CPxlMainWindow::pMainWnd->SetOpenMode(kOpeningEffect);
    return 1;
}

// ---- the screen object ------------------------------------------------------------------

CCupRoundScreen::CCupRoundScreen(CCupRoundDialog* ownDialog, int32_t noView, CPunto stripAt)
    : viewRound(noView), stripAt_(stripAt), noView_(noView)
{
    // Ownership of the dialog passes here first, so that FreeOwned also deletes it if an
    // allocation below throws.
    dialog = ownDialog;
    try {
        tieList = NewOrThrow<CTieList>();
        bracket = NewOrThrow<CBracket>();
        for (CCupTieResultsView*& box : tieBoxes)
            box = NewOrThrow<CCupTieResultsView>();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the parts
        // allocated so far are freed here. Pointers not reached yet are still null, and deleting
        // null does nothing.
        FreeOwned();
        throw;
    }
}

CCupRoundScreen::~CCupRoundScreen()
{
    FreeOwned();
    CloseShownGroup();
}

// Sets each pointer to null after deleting it, so a second call does no harm.
void CCupRoundScreen::FreeOwned()
{
    delete tieList;
    tieList = nullptr;
    delete bracket;
    bracket = nullptr;
    delete dialog;
    dialog = nullptr;
    for (CCupTieResultsView*& box : tieBoxes) {
        delete box;
        box = nullptr;
    }
}

bool CCupRoundScreen::Show(CPxlDialog* host, CCompetition* cup, uint16_t group, uint16_t team)
{
    parent = host;
    // Has to be set before SetRound below, because the cup's CurrentRound may read its stage from
    // this pointer.
    competition = cup;
    controlGroup = static_cast<int16_t>(group);
    highlightTeam = team;
    SetShownIn(host, group);
    if (!dialog || !tieList || !host)
        return false;
    if (!dialog->Create(host, stripAt_.x, stripAt_.y, this))
        return false;
    // Without this reset, showing the screen again on the round last viewed would meet ShowRound's
    // early return and build nothing.
    viewRound = noView_;
    dialog->SetRound(CurrentRound());
    return true;
}

// The old view is closed first because rounds of one kind share the same widgets: in the Copa del
// Rey, going from round 2 to 3 closes the tie list and creates it again. The new round is recorded
// even if BuildView finds it not yet reached, so asking for it again does not retry.
void CCupRoundScreen::ShowRound(int32_t round)
{
    if (round == viewRound)
        return;
    CloseView(ViewOf(viewRound));
    viewRound = round;
    if (ViewOf(round) != ECupView::None)
        BuildView(round);
}

// A new kind of view needs a case here and one in CloseView, or its windows stay open under the
// next round.
void CCupRoundScreen::BuildViewOfKind(int32_t round)
{
    switch (ViewOf(round)) {
    case ECupView::TieList:
        BuildTieListView(round);
        break;
    case ECupView::Bracket:
        BuildBracketView(round);
        break;
    case ECupView::TieBoxes:
        BuildTieBoxesView(round);
        break;
    case ECupView::SemiFinals:
        BuildSemiFinalsView(round);
        break;
    case ECupView::Final:
        BuildFinalView(round);
        break;
    case ECupView::Own:
        BuildOwnView(round);
        break;
    case ECupView::None:
        break;
    }
}

void CCupRoundScreen::CloseView(ECupView view)
{
    switch (view) {
    case ECupView::TieList:
        // The tie list and the bracket both stand under the round header, so both cases close it.
        roundHeader.Close();
        tieList->Close();
        break;
    case ECupView::Bracket:
        roundHeader.Close();
        bracket->Close();
        break;
    case ECupView::TieBoxes:
        for (CCupTieResultsView* box : tieBoxes)
            box->Close();
        break;
    case ECupView::SemiFinals:
        for (CCupTieLabels& box : semiFinalBoxes)
            box.Close();
        for (CFinalistBox& box : finalistBoxes)
            box.Close();
        break;
    // Closes every widget a final may use, including the pair of finalBoxes that ShowSingleFinal
    // leaves alone. The trophy's picture is destroyed only after its window is closed.
    case ECupView::Final:
        winnerBox.Close();
        trophyWindow.Close();
        for (CCupTieLabels& box : finalBoxes)
            box.Close();
        matchBox.Close();
        trophyPicture.Destroy();
        break;
    case ECupView::Own:
        CloseOwnView();
        break;
    case ECupView::None:
        break;
    }
}

void CCupRoundScreen::SetBackground(const char* path) { SetHostBackground(parent, path); }

void CCupRoundScreen::OpenView(const char* background, CPunto strip)
{
    SetBackground(background);
    dialog->MoveTo(strip.x, strip.y);
}

void CCupRoundScreen::ShowRoundHeader(const CRectangulo& place, int format, const char* font)
{
    // The font is set only when one is named and the header was really created.
    if (roundHeader.CreateRoundHeader(parent, place, format) && font)
        roundHeader.SetFont(font);
}

void CCupRoundScreen::ShowTieList(const CRectangulo& place, int rows, const std::vector<CMatchRecord*>& first,
                                  const std::vector<CMatchRecord*>& second, bool single)
{
    // The number of ties comes from the first legs alone. SetTies gets bare pointers without a
    // length, so unless single is true the second list must be at least as long as the first.
    const int ties = static_cast<int>(first.size());
    if (!tieList->Create(parent, place, highlightTeam, rows, ties, false, single))
        return;
    tieList->SetTies(first.data(), single ? nullptr : second.data());
}

void CCupRoundScreen::ShowBracket(const std::vector<CMatchRecord*>& first, const std::vector<CMatchRecord*>& second,
                                  bool single)
{
    if (!bracket->Create(parent, CPunto(6, 157), highlightTeam, false, single))
        return;
    // No count is passed here either: each list must hold an entry for every bracket cell, with
    // null for a missing record.
    bracket->SetTies(first.data(), single ? nullptr : second.data());
}

void CCupRoundScreen::ShowLegBoxes(const CMatchRecord* const (&legs)[4], bool firstLegs, bool secondLegs, int top,
                                   const char* secondCaption, const CColor* secondLeftColours)
{
    // With the Copa del Rey's top of 138 the second row starts at 268. Entries 0 and 1 of legs
    // fill the upper row, 2 and 3 the lower, left before right.
    const int bottom = top + 130;
    ShowSemiFinalBox(semiFinalBoxes[0], CPunto(25, top), legs[0], "1ST LEG", kBlueTieColours, firstLegs);
    ShowSemiFinalBox(semiFinalBoxes[1], CPunto(247, top), legs[1], "1ST LEG", kGreenTieColours, firstLegs);
    ShowSemiFinalBox(semiFinalBoxes[2], CPunto(25, bottom), legs[2], secondCaption, secondLeftColours, secondLegs);
    ShowSemiFinalBox(semiFinalBoxes[3], CPunto(247, bottom), legs[3], secondCaption, kGreenTieColours, secondLegs);
}

void CCupRoundScreen::ShowSingleFinal(const CMatchRecord* final, uint32_t trophyId)
{
    // A null or unplayed final gives club 0 and no shootout mark in the winner box. The champion
    // is read from the competition, not worked out from the record's score.
    const bool played = final && final->played;
    winnerBox.Create(parent, CPunto(22, 424), played ? competition->GetChampion() : 0, CColor(200, 220, 240),
                     played && final->shootoutTaken);
    ShowTrophy(trophyId, 0x40);
    if (final)
        ShowMatchBox(*final);
}

void CCupRoundScreen::ShowTrophy(uint32_t competitionId, uint16_t mode)
{
    ShowBigTrophy(parent, trophyWindow, trophyPicture, competitionId, mode);
}

void CCupRoundScreen::ShowTrophy(const char* path, uint16_t mode)
{
    ShowBigTrophy(parent, trophyWindow, trophyPicture, path, mode);
}

void CCupRoundScreen::ShowMatchBox(const CMatchRecord& final) { ShowFinalMatchBox(parent, matchBox, final); }

void CCupRoundScreen::ShowFinalists(uint16_t first, uint16_t second, CPunto firstAt, CPunto secondAt,
                                    const char* firstCaption, const char* secondCaption)
{
    // The boxes are independent: if the first is refused, the second is still tried.
    if (finalistBoxes[0].Create(parent, firstAt, CColor(42, 95, 170)))
        finalistBoxes[0].SetTeam(firstCaption, first, "");
    if (finalistBoxes[1].Create(parent, secondAt, CColor(80, 110, 5)))
        finalistBoxes[1].SetTeam(secondCaption, second, "");
}

void CCupRoundScreen::ShowTieBoxes(const CMatchRecord* const (&first)[4], const CMatchRecord* const (&second)[4],
                                   bool showFirst, bool showSecond, bool replay, bool single)
{
    constexpr int kTops[4] = {159, 245, 332, 420};
    // All four boxes are created even where a tie's records are null; the flags apply to all of
    // them alike.
    for (int i = 0; i < 4; ++i)
        tieBoxes[i]->Create(parent, CPunto(24, kTops[i]), first[i], second[i], showFirst, showSecond, replay, single);
}

void CCupRoundScreen::ShowSemiFinalBox(CCupTieLabels& box, CPunto at, const CMatchRecord* record, const char* caption,
                                       const CColor* c, bool showGoals)
{
    if (!box.Create(parent, at))
        return;
    // Reads seven entries through a bare pointer, so a caller's own colour set must be that long.
    box.SetColors(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    // A null record is passed on as it is, and the ground is then looked up under venue 0.
    box.SetMatch(record, caption, gStadiumTable.GetName(record ? record->venue : 0), showGoals);
}
