/*
 * Runs the Valdoria Trophy's strip and draws its seven rounds. SetRound leads: it stores the
 * round, writes the caption, has the screen show the round and then switches off the arrows that
 * lead nowhere. BuildView lets a round through only if the cup has reached it, and ViewOf names
 * the kind of view it gets. Rounds 0 to 5 keep both legs in one list, first legs first, so the
 * second leg of tie k is at k plus the number of ties.
 */
#include "manager/screens/competitions/cups/ValdoriaTrophyScreen.h"

#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "manager/screens/competitions/cups/CupViewParts.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

constexpr int32_t kFinal = 6;
constexpr int32_t kFirstAgain = 7; // the not-started code, shown as the first round
const CCupStrip kValdoriaTrophyScreenStrip = {kValdoriaTrophyId, "VALDORIA TROPHY", CColor(200, 220, 240), false, CPunto(39, 80)};
// One name for each code from 0 to 7; the eighth repeats the first because code 7 is shown as the
// first round.
constexpr const char* kValdoriaTrophyScreenRoundNames[] = {"1st Round",   "2nd Round",  "3rd Round", "4th Round",
                                       "Qtr. Finals", "Semifinals", "Final",     "1st Round"};
const CPunto kValdoriaTrophyScreenViewStrip(55, 105);

// Ties of the two-legged rounds 0-5, and the tie lists' rows and bottoms.
constexpr int kTies[kFinal] = {48, 24, 16, 8, 4, 2};
// Only rounds 0 to 2 use the tie list, hence three entries. The bottoms follow from the rows at 16
// pixels each plus one, from a top of 169: 169 + 24 * 16 + 1 = 554 and 169 + 16 * 16 + 1 = 426.
// The first round has 48 ties for its 24 rows.
constexpr int kListRows[3] = {24, 24, 16};
constexpr int kValdoriaTrophyScreenListBottoms[3] = {554, 554, 426};

CValdoriaTrophy* AsTrophy(CCompetition* competition) { return dynamic_cast<CValdoriaTrophy*>(competition); }

} // namespace

// ---- the strip --------------------------------------------------------------------------

CValdoriaTrophyDialog::CValdoriaTrophyDialog() : CZeroBasedRoundDialog(kValdoriaTrophyScreenStrip, 1, 0, kFinal) {}

void CValdoriaTrophyDialog::SetRound(int32_t round)
{
    // Clears what the last round switched off; the end of this method only disables, so without
    // this an arrow once off would stay off.
    EnableArrows();
    const int32_t current = screen ? screen->CurrentRound() : static_cast<int32_t>(kTrophyNotStarted);
    // Done before the round is stored and used as an index, so a finished cup is handled as its
    // final from here on.
    if (round == static_cast<int32_t>(kTrophyFinished))
        round = kFinal;
    shownRound = round;
    // Keeps the index inside the eight names. Any other value blanks the caption and returns
    // before the view is touched.
    if (round < 0 || round > kFirstAgain) {
        caption.SetText("", true);
        return;
    }
    caption.SetText(kValdoriaTrophyScreenRoundNames[round], true);
    if (screen)
        screen->ShowRound(round);
    // Both flags start as "on", and each case names only what has to go off.
    bool previousOff = false, nextOff = false;
    switch (round) {
    case 0:
    case kFirstAgain:
        previousOff = true;
        // Round 1 can be opened once the cup has left stage 0.
        nextOff = current == 0;
        break;
    case 1:
        nextOff = current == 0 || current == 1;
        break;
    case kFinal:
        nextOff = true;
        break;
    default: // rounds 2-5: forward only to a round the cup has reached
        // With the cup at stage 4, rounds 2 and 3 can go forward, while 4 and 5 cannot.
        nextOff = current >= 1 && current <= round;
        break;
    }
    // Comes after ShowRound, so the arrows get their final state once the view has been built.
    DisableArrows(previousOff, nextOff);
}

// ---- the screen object ------------------------------------------------------------------

CValdoriaTrophyScreen::CValdoriaTrophyScreen()
    : CCupRoundScreen(NewOrThrow<CValdoriaTrophyDialog>(), static_cast<int32_t>(kTrophyNotStarted), CPunto(65, 116))
{
}

bool CValdoriaTrophyScreen::IsAvailable(uintptr_t, CCompetition* competition)
{
    const CValdoriaTrophy* cup = AsTrophy(competition);
    // Tests the cast first, so a null competition or another class simply counts as not available.
    return cup && cup->GetStage() != kTrophyNotStarted;
}

bool CValdoriaTrophyScreen::Show(CPxlDialog* host, CCompetition* cup, uint16_t group, uint16_t team)
{
    // The base goes first because the strip's parts must exist before they can be moved. Its
    // result is returned unchanged, whether or not the placing below takes place.
    const bool shown = CCupRoundScreen::Show(host, cup, group, team);
    if (dialog && dialog->Created()) {
        // This strip's own places; a disabled arrow shows at half strength.
        dialog->title.Move(CRectangulo(0, 3, 200, 16), 0);
        PlaceStripParts(*dialog, CRectangulo(253, 3, 352, 16), CPunto(258, 1), CPunto(329, 1));
        dialog->prevArrow.SetTranspFactor(128, 4);
        dialog->nextArrow.SetTranspFactor(128, 4);
    }
    return shown;
}

CValdoriaTrophy* CValdoriaTrophyScreen::Cup() const { return AsTrophy(competition); }

int32_t CValdoriaTrophyScreen::CurrentRound() const
{
    const CValdoriaTrophy* cup = Cup();
    // Without a cup the answer is the not-started code, the same value SetRound assumes when it
    // has no screen.
    return static_cast<int32_t>(cup ? cup->GetStage() : kTrophyNotStarted);
}

ECupView CValdoriaTrophyScreen::ViewOf(int32_t round) const
{
    switch (round) {
    case 0:
    case 1:
    case 2:
    // The not-started code shares the first round's view; BuildView turns it into round 0 before
    // any table is indexed.
    case kFirstAgain:
        return ECupView::TieList;
    case 3:
        return ECupView::Bracket;
    case 4:
        return ECupView::TieBoxes;
    case 5:
        return ECupView::SemiFinals;
    case kFinal:
        return ECupView::Final;
    default:
        return ECupView::None;
    }
}

void CValdoriaTrophyScreen::BuildView(int32_t round)
{
    if (!Cup())
        return;
    // Must come before the builders run: kTies has entries for rounds 0 to 5 only, so 7 would read
    // past its end.
    if (round == kFirstAgain)
        round = 0;
    const int32_t current = CurrentRound();
    // The first round shows from the start; a later one once the cup reached it.
    const bool reached = round == 0 || (current >= round && current != kFirstAgain &&
                                        current <= static_cast<int32_t>(kTrophyFinished));
    if (reached)
        BuildViewOfKind(round);
}

void CValdoriaTrophyScreen::BuildTieListView(int32_t round)
{
    OpenView(kCupTieListBackground, kValdoriaTrophyScreenViewStrip);
    ShowRoundHeader(CRectangulo(6, 150, 478, 169), 0);
    const int ties = kTies[round];
    const CLista<CMatchRecord>& list = Cup()->stageMatches[round];
    // First legs start at 0 and second legs at the tie count. In round 2, with 16 ties, they are
    // records 0 to 15 and 16 to 31.
    ShowTieList(CRectangulo(6, 169, 478, kValdoriaTrophyScreenListBottoms[round]), kListRows[round], LegPointers(list, 0, ties),
                LegPointers(list, ties, ties));
}

void CValdoriaTrophyScreen::BuildBracketView(int32_t)
{
    OpenView(kCupBracketBackground, kValdoriaTrophyScreenViewStrip);
    ShowRoundHeader(CRectangulo(6, 140, 494, 159), 3);
    const CLista<CMatchRecord>& list = Cup()->stageMatches[3];
    // The cell count serves as the tie count and as the start of the second legs, so it has to
    // agree with the 8 ties kTies gives for this round.
    ShowBracket(LegPointers(list, 0, CBracket::kCells), LegPointers(list, CBracket::kCells, CBracket::kCells));
}

void CValdoriaTrophyScreen::BuildTieBoxesView(int32_t)
{
    OpenView(kCupQuarterBackground, kValdoriaTrophyScreenViewStrip);
    const CLista<CMatchRecord>& list = Cup()->stageMatches[4];
    // Both arrays start out null, and the loop pairs record k with record k + 4: tie 1 is made of
    // records 1 and 5.
    const CMatchRecord* first[4] = {};
    const CMatchRecord* second[4] = {};
    for (int k = 0; k < 4; ++k) {
        first[k] = RecordAt(list, k);
        second[k] = RecordAt(list, 4 + k);
    }
    // Each set of four legs has its own played flag, so the first legs can count as played while
    // the second are still to come.
    ShowTieBoxes(first, second, RecordsPlayed(list, 0, 4), RecordsPlayed(list, 4, 4), false);
}

void CValdoriaTrophyScreen::BuildSemiFinalsView(int32_t)
{
    // This view and the final move the strip and set the background themselves instead of calling
    // OpenView.
    dialog->MoveTo(kValdoriaTrophyScreenViewStrip.x, kValdoriaTrophyScreenViewStrip.y);
    SetBackground(kCupSemiBackground);
    const CValdoriaTrophy& cup = *Cup();
    const CLista<CMatchRecord>& list = cup.stageMatches[5];
    const bool firstLegs = RecordsPlayed(list, 0, 2), secondLegs = RecordsPlayed(list, 2, 2);
    // Ordered by leg, not by tie: the first tie is records 0 and 2, the second 1 and 3.
    const CMatchRecord* legs[4] = {RecordAt(list, 0), RecordAt(list, 1), RecordAt(list, 2), RecordAt(list, 3)};
    ShowLegBoxes(legs, firstLegs, secondLegs);
    const CLista<uint16_t>& finalists = cup.stageTeams[kFinal];
    const bool decided = firstLegs && secondLegs;
    // Gives 0 until all four matches are played, and also when the list of finalists is too short,
    // so the list is never read past its count.
    auto finalist = [&](int i) -> uint16_t { return decided && i < finalists.count ? finalists.items[i] : 0; };
    ShowFinalists(finalist(0), finalist(1));
}

void CValdoriaTrophyScreen::BuildFinalView(int32_t)
{
    dialog->MoveTo(kValdoriaTrophyScreenViewStrip.x, kValdoriaTrophyScreenViewStrip.y);
    SetBackground(kCupFinalBackground);
    // The final is a single match, so record 0 is the only one needed and there are no second legs
    // to look up.
    ShowSingleFinal(RecordAt(Cup()->stageMatches[kFinal], 0), kValdoriaTrophyId);
}

CCompetitionScreen* CreateValdoriaTrophyScreen(CCompetition&, uint32_t) { return NewOrThrow<CValdoriaTrophyScreen>(); }
