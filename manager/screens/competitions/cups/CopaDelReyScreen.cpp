/*
 * Draws the Copa del Rey inside the results screen, one round at a time. The strip's SetRound is
 * the hub: both arrows and the first showing go through it, and it sets the arrows and caption,
 * then passes the round to the screen's ShowRound. That closes the old view and calls BuildView,
 * which checks the cup's stage before a builder reads the round's records. Rounds count from 1
 * here while the cup's rounds array counts from 0.
 */
#include "manager/screens/competitions/cups/CopaDelReyScreen.h"

#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/spain_france_germany/spain/CopaDelRey.h"
#include "manager/screens/competitions/cups/CupViewParts.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

constexpr int32_t kFinalRound = 7;
// The strip dialog keeps a reference to this struct, so it has to outlive every dialog; with
// logoAtStrip true, the last point is not used.
const CCupStrip kStrip = {kCopaId, "COPA DEL REY", CColor(200, 220, 240), true, CPunto(0, 0)};
constexpr const char* kRoundNames[kFinalRound] = {"1st Round",   "2nd Round",  "3rd Round", "4th Round",
                                                  "Qtr. Finals", "Semifinals", "Final"};
const CPunto kViewStrip(55, 105);

// Gives null both for a null competition and for one of another class, so callers test the result.
CCopaDelRey* AsCopa(CCompetition* competition) { return dynamic_cast<CCopaDelRey*>(competition); }

} // namespace

// ---- the strip --------------------------------------------------------------------------

CCopaDelReyDialog::CCopaDelReyDialog() : CCupRoundDialog(kStrip, 1, 0) {}

// Accepts any stage value: 1 to 7 show that round, the finished stage becomes round 7, and others,
// such as 0, only blank the caption and leave the view alone.
void CCopaDelReyDialog::SetRound(int32_t round)
{
    const int32_t current = screen ? screen->CurrentRound() : 0;
    bool previous;
    if (round == static_cast<int32_t>(kCopaFinished)) {
        round = kFinalRound;
        previous = true;
    } else {
        previous = round >= 2 && round <= kFinalRound;
    }
    prevArrow.EnableIfNecessary(previous);
    // Forward is open only below the cup's own stage: at stage 5, round 4 enables it and round 5
    // does not.
    nextArrow.EnableIfNecessary(current >= 1 && round < current);
    shownRound = round;
    if (round >= 1 && round <= kFinalRound) {
        caption.SetText(kRoundNames[round - 1], true);
        if (screen)
            screen->ShowRound(round);
    } else {
        caption.SetText("", true);
    }
}

void CCopaDelReyDialog::StepBack()
{
    if (shownRound == 1)
        prevArrow.EnableIfNecessary(false);
    else if (shownRound >= 2 && shownRound <= kFinalRound)
        SetRound(shownRound - 1);
}

void CCopaDelReyDialog::StepForward()
{
    if (shownRound >= 1 && shownRound <= 5) {
        SetRound(shownRound + 1);
    } else if (shownRound == 6) {
        SetRound(kFinalRound);
        // Needed after SetRound: once the cup is finished its stage lies beyond 7, so the test
        // there would leave the arrow enabled on the last round.
        nextArrow.EnableIfNecessary(false);
    } else if (shownRound == kFinalRound) {
        nextArrow.EnableIfNecessary(false);
    }
}

// ---- the screen object ------------------------------------------------------------------

CCopaDelReyScreen::CCopaDelReyScreen() : CCupRoundScreen(NewOrThrow<CCopaDelReyDialog>(), 0, CPunto(41, 88)) {}

bool CCopaDelReyScreen::IsAvailable(uintptr_t, CCompetition* cup)
{
    const CCopaDelRey* copa = AsCopa(cup);
    return copa && copa->GetStage() != 0;
}

CCopaDelRey* CCopaDelReyScreen::Cup() const { return AsCopa(competition); }

int32_t CCopaDelReyScreen::CurrentRound() const
{
    const CCopaDelRey* copa = Cup();
    return copa ? static_cast<int32_t>(copa->GetStage()) : 0;
}

ECupView CCopaDelReyScreen::ViewOf(int32_t round) const
{
    switch (round) {
    case 1:
    case 2:
    case 3:
        return ECupView::TieList;
    case 4:
        return ECupView::Bracket;
    case 5:
        return ECupView::TieBoxes;
    case 6:
        return ECupView::SemiFinals;
    case 7:
        return ECupView::Final;
    default:
        return ECupView::None;
    }
}

void CCopaDelReyScreen::BuildView(int32_t round)
{
    if (round <= 3)
        SetBackground(kCupTieListBackground);
    const int32_t stage = CurrentRound();
    // Rounds not reached yet get no widgets. The builders dereference Cup() without a test of
    // their own, so they rely on this check.
    if (Cup() && stage >= round && stage <= static_cast<int32_t>(kCopaFinished))
        BuildViewOfKind(round);
}

void CCopaDelReyScreen::BuildTieListView(int32_t round)
{
    const CRectangulo header = round == 1 ? CRectangulo(8, 150, 480, 169) : CRectangulo(0, 150, 472, 169);
    ShowRoundHeader(header, 0);
    const std::vector<CMatchRecord>& r = Cup()->rounds[round - 1].matches;
    // One list holds both legs: 32 records make 16 ties, with tie 0 in records 0 and 16.
    const int ties = static_cast<int>(r.size() / 2);
    // First legs, then the return legs in the same order.
    ShowTieList(CRectangulo(6, 169, 478, 426), 16, LegPointers(r, 0, ties), LegPointers(r, ties, ties));
}

void CCopaDelReyScreen::BuildBracketView(int32_t)
{
    OpenView(kCupBracketBackground, kViewStrip);
    ShowRoundHeader(CRectangulo(6, 140, 494, 159), 3);
    const std::vector<CMatchRecord>& r = Cup()->rounds[3].matches;
    ShowBracket(LegPointers(r, 0, CBracket::kCells), LegPointers(r, CBracket::kCells, CBracket::kCells));
}

void CCopaDelReyScreen::BuildTieBoxesView(int32_t)
{
    dialog->MoveTo(kViewStrip.x, kViewStrip.y);
    SetBackground(kCupQuarterBackground);
    const CCopaRound& r = Cup()->rounds[4];
    const CMatchRecord* first[4] = {};
    const CMatchRecord* second[4] = {};
    for (int i = 0; i < 4; ++i) {
        first[i] = RecordAt(r.matches, i);
        // Tie 2, for example, takes its first leg from record 2 and its return from record 6.
        second[i] = RecordAt(r.matches, 4 + i);
    }
    ShowTieBoxes(first, second, r.firstLegsPlayed, r.returnLegsPlayed, false);
}

void CCopaDelReyScreen::BuildSemiFinalsView(int32_t)
{
    dialog->MoveTo(kViewStrip.x, kViewStrip.y);
    SetBackground(kCupSemiBackground);
    const CCopaDelRey& cup = *Cup();
    const std::vector<CMatchRecord>& r = cup.rounds[5].matches;
    const bool firstLegs = RecordsPlayed(r, 0, 2), secondLegs = RecordsPlayed(r, 2, 2);
    const CMatchRecord* legs[4] = {RecordAt(r, 0), RecordAt(r, 1), RecordAt(r, 2), RecordAt(r, 3)};
    ShowLegBoxes(legs, firstLegs, secondLegs, 138);
    // The finalists stay 0 until all four semi-final matches are played, whatever the final's
    // record already holds.
    const bool decided = firstLegs && secondLegs;
    ShowFinalists(decided ? cup.final.homeTeam : 0, decided ? cup.final.awayTeam : 0);
}

void CCopaDelReyScreen::BuildFinalView(int32_t)
{
    OpenView(kCupFinalBackground, kViewStrip);
    ShowSingleFinal(&Cup()->final, kCopaId);
}

CCompetitionScreen* CreateCopaDelReyScreen(CCompetition&, uint32_t) { return NewOrThrow<CCopaDelReyScreen>(); }
