/*
 * Gives the shared group-cup screen what is particular to the Valdoria Cup: the strip, the kind of
 * view for each round, and where a round's records and groups are kept. Rounds 0 to 6 are numbered
 * like the cup's stages, and two further stage codes mean not started and finished, so comparisons
 * with the stage must allow for those codes. The strip reads the stage through its screen to
 * decide how far forward the user may go. BuildView draws the knockout rounds, while rounds 2 and
 * 3 get their data through GroupsOf.
 */
#include "manager/screens/competitions/cups/ValdoriaCupScreen.h"

#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

constexpr uint32_t kCupId = 5002;
constexpr int32_t kValdoriaCupScreenFinalRound = 6;
// Indexed by round, like the table of views below; both are sized from the final's number, so a
// new round needs an entry in each.
constexpr const char* kValdoriaCupScreenRoundNames[kValdoriaCupScreenFinalRound + 1] = {"1st Round",   "2nd Round",  "Grp.Stage", "2nd Grp.Stg.",
                                                      "Qtr. Finals", "Semifinals", "Final"};

// The group stages are None because they have no knockout view; IsGroupRound and GroupsOf cover
// them.
constexpr ECupView kValdoriaCupScreenViews[kValdoriaCupScreenFinalRound + 1] = {ECupView::TieList,  ECupView::TieList,    ECupView::None, ECupView::None,
                                              ECupView::TieBoxes, ECupView::SemiFinals, ECupView::Final};

const CGroupCupStrip kValdoriaCupScreenStrip = {
    {kCupId, "VALDORIA CUP", CColor(200, 220, 240), false, CPunto(30, 90)},
    kValdoriaCupScreenRoundNames,
    kValdoriaCupScreenFinalRound,
    CValdoriaCupDialog::kPrevRoundId,
    CValdoriaCupDialog::kNextRoundId,
    CValdoriaCupDialog::kPrevMatchdayId,
    CValdoriaCupDialog::kNextMatchdayId,
    {CPunto(254, 3), CPunto(350, 3), CRectangulo(258, 1, 277, 20), CRectangulo(329, 1, 348, 20), CRectangulo(),
     CRectangulo(), "barra_arriba.bmp", "barra_arriba_alpha.bmp", true},
    {CPunto(255, 3), CPunto(409, 3), CRectangulo(256, 0, 276, 20), CRectangulo(330, 0, 350, 20),
     CRectangulo(411, 0, 431, 20), CRectangulo(484, 0, 504, 20), "barra_arriba2.bmp", "barra_arriba2_alpha.bmp",
     false},
};

const CGroupLetters kValdoriaCupScreenLetters = {2, 24, 121, "helncb18"};

CValdoriaCup* AsValdoriaCup(CCompetition* competition) { return dynamic_cast<CValdoriaCup*>(competition); }

} // namespace

// ---- the strip --------------------------------------------------------------------------

const PXLW_MSGENTRY CValdoriaCupDialog::pxlwMsgEntry[] = {
    {kNcClick, kPrevRoundId, kPrevRoundId, PxlwOn(&CCupRoundDialog::OnPrevRound)},
    {kNcClick, kNextRoundId, kNextRoundId, PxlwOn(&CCupRoundDialog::OnNextRound)},
    {kNcClick, kPrevMatchdayId, kPrevMatchdayId, PxlwOn(&CGroupCupDialog::OnPrevMatchday)},
    {kNcClick, kNextMatchdayId, kNextMatchdayId, PxlwOn(&CGroupCupDialog::OnNextMatchday)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CValdoriaCupDialog::pxlwMsgMap = {&CCupRoundDialog::pxlwMsgMap, CValdoriaCupDialog::pxlwMsgEntry};

CValdoriaCupDialog::CValdoriaCupDialog() : CGroupCupDialog(kValdoriaCupScreenStrip) {}

void CValdoriaCupDialog::SetRound(int32_t round)
{
    // Converted before the round is stored. StepBack and StepForward know only rounds 0 to 6, so
    // with the finished code kept in shownRound neither arrow would move.
    if (round == static_cast<int32_t>(kValdoriaFinished))
        round = kValdoriaCupScreenFinalRound;
    shownRound = round;
    const CGroupCupScreen* owner = GroupScreen();
    const int32_t stage = owner ? owner->CurrentRound() : static_cast<int32_t>(kValdoriaNotStarted);
    // Back is possible from every round but 0, forward only below the cup's stage and never from
    // the final. With the cup at stage 4, round 3 can go forward to 4, but round 4 cannot go on to
    // 5.
    ShowRoundAs(round, round == 2 || round == 3, round != 0, round != kValdoriaCupScreenFinalRound && round < stage);
}

// Every real step goes through SetRound, which works out the arrows again. At round 0 the arrow is
// just switched off, and a value outside 0 to 6 does nothing.
void CValdoriaCupDialog::StepBack()
{
    if (shownRound == 0)
        prevArrow.EnableIfNecessary(false);
    else if (shownRound >= 1 && shownRound <= kValdoriaCupScreenFinalRound)
        SetRound(shownRound - 1);
}

void CValdoriaCupDialog::StepForward()
{
    // The limit here is the final, not the cup's stage; the stage is taken into account in
    // SetRound's arrow flags and in Reached.
    if (shownRound >= 0 && shownRound < kValdoriaCupScreenFinalRound)
        SetRound(shownRound + 1);
    else if (shownRound == kValdoriaCupScreenFinalRound)
        nextArrow.EnableIfNecessary(false);
}

// ---- the screen object ------------------------------------------------------------------

CValdoriaCupScreen::CValdoriaCupScreen() : CGroupCupScreen(NewOrThrow<CValdoriaCupDialog>(), kValdoriaCupScreenLetters, kValdoriaCupScreenViews) {}

// A null competition or one of another class is not available, while a finished cup still is.
bool CValdoriaCupScreen::IsAvailable(uintptr_t, CCompetition* competition)
{
    const CValdoriaCup* cup = AsValdoriaCup(competition);
    return cup && cup->GetStage() != kValdoriaNotStarted;
}

CValdoriaCup* CValdoriaCupScreen::Cup() const { return AsValdoriaCup(competition); }

int32_t CValdoriaCupScreen::CurrentRound() const
{
    const CValdoriaCup* cup = Cup();
    // No cup counts as not started, so callers need no separate null test before comparing stages.
    return static_cast<int32_t>(cup ? cup->GetStage() : kValdoriaNotStarted);
}

bool CValdoriaCupScreen::Reached(int32_t round) const
{
    const int32_t stage = CurrentRound();
    // Both special codes are larger than any round, so "stage >= round" alone would let a cup that
    // has not started pass. The last clause admits only real rounds and the finished code: not
    // started fails for round 2, finished passes for 0 to 6. True also means Cup() is not null,
    // which BuildView relies on.
    return Cup() && round >= 0 && round <= kValdoriaCupScreenFinalRound && stage >= round &&
           (stage <= kValdoriaCupScreenFinalRound || stage == static_cast<int32_t>(kValdoriaFinished));
}

const CCupGroups* CValdoriaCupScreen::GroupsOf(int32_t round) const
{
    // The pointer leads into the cup's own data, so it is good only while the cup exists.
    const CValdoriaCup* cup = Cup();
    if (!cup || !IsGroupRound(round))
        return nullptr;
    return round == 2 ? &cup->firstGroups : &cup->secondGroups;
}

const CLista<CMatchRecord>* CValdoriaCupScreen::RecordsOf(int32_t round) const
{
    const CValdoriaCup* cup = Cup();
    // Checks the range only, not whether the round has been reached; the list may belong to a
    // round still to come.
    return cup && round >= 0 && round < kValdoriaStages ? &cup->stageMatches[round] : nullptr;
}

// Clubs level on everything keep the order of their group's list.
uint16_t CValdoriaCupScreen::OrderKey(uint16_t) const { return 0; }

void CValdoriaCupScreen::BuildView(int32_t round)
{
    CValdoriaCup* cup = Cup();
    // The cup is first dereferenced after this test, because Reached is false without one.
    if (!Reached(round))
        return;
    const CLista<CMatchRecord>& records = cup->stageMatches[round];
    switch (round) {
    case 0:
    case 1: {
        SetBackground(kCupTieListBackground);
        // Two matches make a tie, so a round of 32 matches would list 16 ties. The same list is
        // passed twice because it holds both legs.
        const int ties = kValdoriaStageMatches[round] / 2;
        ShowTieList(CRectangulo(0, 150, 472, 169), round == 1 ? "helcb11" : nullptr, CRectangulo(6, 169, 478, 426),
                    ties, records, records, ties);
        break;
    }
    case 4:
        SetBackground(kCupQuarterBackground);
        ShowQuarterFinals(records, records, 4);
        break;
    case 5:
        SetBackground(kCupSemiBackground);
        ShowSemiFinals(records, records, 2);
        break;
    case 6:
        SetBackground(kCupFinalBackground);
        // The winner comes from the cup and not from the match record.
        ShowFinal(RecordAt(records, 0), cup->champion, kCupId);
        break;
    // Rounds 2 and 3 arrive here and draw nothing.
    default:
        break;
    }
}

CCompetitionScreen* CreateValdoriaCupScreen(CCompetition&, uint32_t) { return NewOrThrow<CValdoriaCupScreen>(); }
