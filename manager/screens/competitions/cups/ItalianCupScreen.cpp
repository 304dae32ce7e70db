/*
 * Shows the Italian cup on the group cup screen: constant tables give the strip's two layouts, the
 * captions and the view kinds, and the classes add this cup's round numbers and data. SetRound
 * turns a round into the arguments of ShowRoundAs, and both step methods go through SetRound. The
 * screen tells its base class how far the cup has got and where the groups, their records and the
 * order key are, and builds the knock-out views itself. Group matches are kept in the first-leg
 * list of round 0; from round 1 on, each leg has its own list.
 */
#include "manager/screens/competitions/cups/ItalianCupScreen.h"

#include "manager/competitions/england_italy/ItalianCup.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

constexpr int32_t kItalianCupScreenFinalRound = CItalianCup::kFinal;
constexpr const char* kItalianCupScreenRoundNames[kItalianCupScreenFinalRound + 1] = {"1/8 Final",   "1st Round",  "2nd Round",
                                                      "Qtr. Finals", "Semifinals", "Final"};

// Indexed by round, so it needs an entry for each round up to the final. The base class holds a
// span over this array and references to the letter and strip values, so these tables must outlive
// the screen.
constexpr ECupView kViews[kItalianCupScreenFinalRound + 1] = {ECupView::None,     ECupView::TieList,    ECupView::TieList,
                                              ECupView::TieBoxes, ECupView::SemiFinals, ECupView::Final};

// The first layout is for knock-out rounds, where the empty rectangles leave out the matchday
// arrows; the second is for the group stage, with those arrows at x 405 and 485.
const CGroupCupStrip kItalianCupScreenStrip = {
    {kItalianCupId, "ITALIAN CUP", CColor(255, 255, 255), false, CPunto(31, 88)},
    kItalianCupScreenRoundNames,
    kItalianCupScreenFinalRound,
    CCupRoundDialog::kPrevId,
    CCupRoundDialog::kNextId,
    CItalianCupRoundDialog::kPrevMatchdayId,
    CItalianCupRoundDialog::kNextMatchdayId,
    {CPunto(250, 3), CPunto(348, 3), CRectangulo(258, 1, 277, 20), CRectangulo(329, 1, 348, 20), CRectangulo(),
     CRectangulo(), "barra_arriba.bmp", "barra_arriba_alpha.bmp", true},
    {CPunto(254, 3), CPunto(405, 3), CRectangulo(255, -2, 278, 21), CRectangulo(329, -2, 352, 21),
     CRectangulo(405, -2, 428, 21), CRectangulo(485, -2, 508, 21), "barra_arriba2.bmp", "barra_arriba2_alpha.bmp",
     false},
};

const CGroupLetters kLetters = {1, 18, 123, "helcb11"};

CItalianCup* AsItalianCup(CCompetition* competition) { return dynamic_cast<CItalianCup*>(competition); }

} // namespace

// ---- the strip --------------------------------------------------------------------------

const PXLW_MSGENTRY CItalianCupRoundDialog::pxlwMsgEntry[] = {
    {kNcClick, kPrevMatchdayId, kPrevMatchdayId, PxlwOn(&CGroupCupDialog::OnPrevMatchday)},
    {kNcClick, kNextMatchdayId, kNextMatchdayId, PxlwOn(&CGroupCupDialog::OnNextMatchday)},
    {0, 0, 0, nullptr},
};
// The parent is CCupRoundDialog's map because CGroupCupDialog declares none; its matchday handlers
// are bound here to this strip's button ids.
const PXLW_MSGMAP CItalianCupRoundDialog::pxlwMsgMap = {&CCupRoundDialog::pxlwMsgMap,
                                                         CItalianCupRoundDialog::pxlwMsgEntry};

CItalianCupRoundDialog::CItalianCupRoundDialog() : CGroupCupDialog(kItalianCupScreenStrip) {}

void CItalianCupRoundDialog::SetRound(int32_t round)
{
    // The finished cup is stored as the final, so that a step back leads to the semi-finals.
    if (round == CItalianCup::kFinished)
        round = kItalianCupScreenFinalRound;
    shownRound = round;
    const CGroupCupScreen* owner = GroupScreen();
    const int32_t last = owner ? owner->CurrentRound() : CItalianCup::kNotStarted;
    // The previous arrow is off at round 0 alone. With round 3 the last drawn, round 2 has a next
    // arrow and round 3 has none.
    ShowRoundAs(round, round == CItalianCup::kGroupStage, round != 0, round < last);
}

void CItalianCupRoundDialog::StepBack()
{
    if (shownRound >= 1 && shownRound <= kItalianCupScreenFinalRound)
        SetRound(shownRound - 1);
}

void CItalianCupRoundDialog::StepForward()
{
    if (shownRound >= 0 && shownRound <= 3) {
        SetRound(shownRound + 1);
    } else if (shownRound == 4) {
        // For a finished cup SetRound compares 5 with 6 and asks for the next arrow to be on, so
        // it has to be switched off after this call, not before.
        SetRound(kItalianCupScreenFinalRound);
        nextArrow.EnableIfNecessary(false);
    } else if (shownRound == kItalianCupScreenFinalRound) {
        nextArrow.EnableIfNecessary(false);
    }
}

// ---- the screen object ------------------------------------------------------------------

CItalianCupScreen::CItalianCupScreen() : CGroupCupScreen(NewOrThrow<CItalianCupRoundDialog>(), kLetters, kViews) {}

bool CItalianCupScreen::IsAvailable(uintptr_t, CCompetition* competition)
{
    const CItalianCup* cup = AsItalianCup(competition);
    return cup && cup->GetLastDrawnRound() != CItalianCup::kNotStarted;
}

CItalianCup* CItalianCupScreen::Cup() const { return AsItalianCup(competition); }

int32_t CItalianCupScreen::CurrentRound() const
{
    const CItalianCup* cup = Cup();
    return cup ? cup->GetLastDrawnRound() : CItalianCup::kNotStarted;
}

bool CItalianCupScreen::Reached(int32_t round) const
{
    const int32_t last = CurrentRound();
    // With round 3 the last drawn, rounds 0 to 3 pass and 4 fails. A true result also means that
    // there is a cup.
    return Cup() && round >= 0 && round <= kItalianCupScreenFinalRound && round <= last && last <= CItalianCup::kFinished;
}

const CCupGroups* CItalianCupScreen::GroupsOf(int32_t round) const
{
    const CItalianCup* cup = Cup();
    return cup && round == CItalianCup::kGroupStage ? &cup->groups : nullptr;
}

const CLista<CMatchRecord>* CItalianCupScreen::RecordsOf(int32_t round) const
{
    const CItalianCup* cup = Cup();
    return cup && round == CItalianCup::kGroupStage ? &cup->firstLegs[0] : nullptr;
}

uint16_t CItalianCupScreen::OrderKey(uint16_t team) const
{
    const CItalianCup* cup = Cup();
    if (!cup)
        return 0;
    const CLista<uint16_t>& entrants = cup->roundTeams[0];
    // The lists run in parallel: the club at entrants.items[5] has its value at
    // groupOrder.items[5]. The loop ends with the shorter list, and a club listed twice gets its
    // first value.
    for (int i = 0; i < entrants.count && i < cup->groupOrder.count; ++i)
        if (entrants.items[i] == team)
            return cup->groupOrder.items[i];
    return 0;
}

void CItalianCupScreen::BuildView(int32_t round)
{
    CItalianCup* cup = Cup();
    // Must precede the lines below, which dereference cup and index its lists by round.
    if (!Reached(round))
        return;
    const CLista<CMatchRecord>& first = cup->firstLegs[round];
    const CLista<CMatchRecord>& second = cup->secondLegs[round];
    switch (round) {
    case 1:
    case 2:
        SetBackground(kCupTieListBackground);
        // The closing 0 makes second[t] the return leg of tie t, as the legs have separate lists.
        ShowTieList(CRectangulo(6, 148, 478, 167), round == 2 ? "helcb11" : nullptr, CRectangulo(14, 166, 486, 423),
                    8, first, second, 0);
        break;
    case 3:
        SetBackground(kCupQuarterBackground);
        ShowQuarterFinals(first, second, 0);
        break;
    case 4:
        SetBackground(kCupSemiBackground);
        ShowSemiFinals(first, second, 0);
        break;
    case 5:
        SetBackground(kCupFinalBackground);
        // The final is one match, record 0 of its first-leg list; the second list goes unused.
        ShowFinal(RecordAt(first, 0), cup->champion, kItalianCupId);
        break;
    // Round 0 ends here, since CGroupCupScreen builds the group view.
    default:
        break;
    }
}

CCompetitionScreen* CreateItalianCupScreen(CCompetition&, uint32_t) { return NewOrThrow<CItalianCupScreen>(); }
