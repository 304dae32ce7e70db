/*
 * Presents a CVirtualRounds cup round by round: a strip with a caption and two arrows, and below
 * it a view chosen for the round. SetRound on the strip settles the caption and arrows, then asks
 * the screen to show the round; ViewOf names the kind of view, and BuildView goes on to build it
 * only if the cup has reached that round. The builders read the cup's match lists, where a round's
 * first legs come before its second legs, and oneLeg picks the single-match or two-legged layout.
 * They dereference Cup() directly, so they depend on BuildView's null check.
 */
#include "manager/screens/competitions/cups/VirtualRoundsScreen.h"

#include "manager/competitions/europe_special/VirtualRounds.h"
#include "manager/database/Stadium.h"
#include "manager/screens/competitions/cups/CupViewParts.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

constexpr int32_t kSemiFinals = 4;
const CCupStrip kVirtualRoundsScreenStrip = {kVirtualRoundsId, "VIRTUAL COMPETITION", CColor(200, 220, 240), false, CPunto(39, 80)};
// Rounds 0 and 2 share a caption: a 64-club cup reads 1st, 2nd, 1st Round.
constexpr const char* kVirtualRoundsScreenRoundNames[kVirtualRounds] = {"1st Round",   "2nd Round",  "1st Round",
                                                     "Qtr. Finals", "Semifinals", "Final"};
constexpr const char* kHeaderFont = "Quillon10";
const CPunto kVirtualRoundsScreenViewStrip(55, 105);
const CColor kFinalistBlue(42, 95, 170);
const CColor kFinalistGreen(80, 110, 5);

// The cast gives null both for a null competition and for one of another kind, so callers need a
// single test.
CVirtualRounds* AsVirtual(CCompetition* competition) { return dynamic_cast<CVirtualRounds*>(competition); }

const std::vector<CMatchRecord>& RoundOf(const CVirtualRounds& cup, int round)
{
    // The round must be 0 to 5, since it indexes the cup's lists directly.
    return cup.matches[static_cast<size_t>(round)];
}

} // namespace

// ---- the strip --------------------------------------------------------------------------

CVirtualRoundsDialog::CVirtualRoundsDialog() : CZeroBasedRoundDialog(kVirtualRoundsScreenStrip, 0, kVirtualRoundsNotStarted, kVirtualFinal) {}

void CVirtualRoundsDialog::SetRound(int32_t round)
{
    // Both arrows start enabled because the forward test at the end only switches its arrow off.
    // With the cup at stage 3, round 2 keeps the forward arrow (3 <= 2 is false) and round 3 loses
    // it. A finished cup, stage 6, still lets round 4 go forward, and the final is stopped by its
    // own test.
    EnableArrows();
    const CVirtualRounds* cup = screen ? AsVirtual(screen->competition) : nullptr;
    const int32_t stage = cup ? cup->stage : kVirtualRoundsNotStarted;
    if (round == kVirtualRoundsFinished)
        round = kVirtualFinal;
    // A cup that begins at round 2 cannot step back from round 2. Without a cup the back arrow
    // stays on.
    prevArrow.EnableIfNecessary(!cup || round != cup->firstRound);
    // Stored before the range check, so a round outside 0 to 5 is remembered as well, though the
    // screen is not asked to show it.
    shownRound = round;
    if (round < 0 || round > kVirtualFinal) {
        caption.SetText("ERROR", true);
        return;
    }
    caption.SetText(kVirtualRoundsScreenRoundNames[round], true);
    if (screen)
        screen->ShowRound(round);
    // Forward only to a round already reached.
    if (round == kVirtualFinal || (stage >= 0 && stage <= round))
        nextArrow.EnableIfNecessary(false);
}

// ---- the screen object ------------------------------------------------------------------

CVirtualRoundsScreen::CVirtualRoundsScreen()
    : CCupRoundScreen(NewOrThrow<CVirtualRoundsDialog>(), kVirtualRoundsNotStarted, CPunto(65, 116))
{
}

bool CVirtualRoundsScreen::IsAvailable(uintptr_t, CCompetition* competition)
{
    const CVirtualRounds* cup = AsVirtual(competition);
    return cup && cup->stage != kVirtualRoundsNotStarted;
}

// Cast again on each call, so the result follows whatever competition the screen holds at that
// moment.
CVirtualRounds* CVirtualRoundsScreen::Cup() const { return AsVirtual(competition); }

int32_t CVirtualRoundsScreen::CurrentRound() const
{
    const CVirtualRounds* cup = Cup();
    return cup ? cup->stage : kVirtualRoundsNotStarted;
}

ECupView CVirtualRoundsScreen::ViewOf(int32_t round) const
{
    // The finished code, 6, has no view here; the strip turns it into the final before it asks for
    // a round.
    switch (round) {
    case 0:
    case 1:
        return ECupView::TieList;
    case 2:
        return ECupView::Bracket;
    case 3:
        return ECupView::TieBoxes;
    case kSemiFinals:
        return ECupView::SemiFinals;
    case kVirtualFinal:
        return ECupView::Final;
    default:
        return ECupView::None;
    }
}

void CVirtualRoundsScreen::BuildView(int32_t round)
{
    const CVirtualRounds* cup = Cup();
    // A round gets its view from the moment it becomes the current one: at stage 2, round 2 is
    // built and round 3 is not. The upper bound keeps out stage codes beyond the finished one.
    if (cup && cup->stage >= round && cup->stage <= kVirtualRoundsFinished)
        BuildViewOfKind(round);
}

void CVirtualRoundsScreen::BuildTieListView(int32_t round)
{
    const CVirtualRounds& cup = *Cup();
    OpenView(kCupTieListBackground, kVirtualRoundsScreenViewStrip);
    ShowRoundHeader(CRectangulo(6, 140, 478, 169), 0, kHeaderFont);
    const int ties = CVirtualRounds::TieCount(round);
    // The opening round's list reaches 128 pixels further down than the second round's.
    const int bottom = round == 0 ? 554 : 426;
    const std::vector<CMatchRecord>& list = RoundOf(cup, round);
    // One list holds both legs, so the tie count is also the offset of the second legs. With 16
    // ties, tie 3 has its legs in records 3 and 19.
    ShowTieList(CRectangulo(6, 169, 478, bottom), 16, LegPointers(list, 0, ties), LegPointers(list, ties, ties),
                cup.oneLeg != 0);
}

void CVirtualRoundsScreen::BuildBracketView(int32_t)
{
    const CVirtualRounds& cup = *Cup();
    OpenView(kCupBracketBackground, kVirtualRoundsScreenViewStrip);
    const bool single = cup.oneLeg != 0;
    ShowRoundHeader(CRectangulo(6, 142, 494, 161), single ? 6 : 3, kHeaderFont);
    const std::vector<CMatchRecord>& list = RoundOf(cup, 2);
    constexpr int n = CBracket::kCells;
    ShowBracket(LegPointers(list, 0, n), LegPointers(list, n, n), single);
}

void CVirtualRoundsScreen::BuildTieBoxesView(int32_t)
{
    const CVirtualRounds& cup = *Cup();
    OpenView(kCupQuarterBackground, kVirtualRoundsScreenViewStrip);
    const std::vector<CMatchRecord>& list = RoundOf(cup, 3);
    const bool single = cup.oneLeg != 0;
    // One flag for both legs: nothing shows before the fourth first match.
    const bool shown = RecordsPlayed(list, 0, 4);
    // Stands in for the missing second legs of a one-leg cup. It is a local, so the pointers to it
    // are good only until this method returns.
    const CMatchRecord none;
    const CMatchRecord* first[4] = {};
    const CMatchRecord* second[4] = {};
    for (int k = 0; k < 4; ++k) {
        // Quarter-final k has its legs in records k and 4 + k, so the third tie (k = 2) reads
        // records 2 and 6.
        first[k] = RecordAt(list, k);
        second[k] = single ? &none : RecordAt(list, 4 + k);
    }
    ShowTieBoxes(first, second, shown, shown, false, single);
}

void CVirtualRoundsScreen::BuildSemiFinalsView(int32_t)
{
    if (Cup()->oneLeg)
        BuildSingleSemiFinals(*Cup());
    else
        BuildSemiFinals(*Cup());
}

void CVirtualRoundsScreen::BuildFinalView(int32_t)
{
    if (Cup()->oneLeg)
        BuildFinal(*Cup());
    else
        BuildTwoLeggedFinal(*Cup());
}

void CVirtualRoundsScreen::ShowFinalistAt(int box, CPunto at, CColor colour, uint16_t team)
{
    constexpr const char* kCaptions[2] = {"FINALIST 1", "FINALIST 2"};
    // The box number must be 0 or 1, as it indexes both the captions and the boxes. Team 0 stands
    // for a finalist not yet known.
    if (finalistBoxes[box].Create(parent, at, colour))
        finalistBoxes[box].SetTeam(kCaptions[box], team, "");
}

void CVirtualRoundsScreen::BuildSemiFinals(const CVirtualRounds& cup)
{
    dialog->MoveTo(kVirtualRoundsScreenViewStrip.x, kVirtualRoundsScreenViewStrip.y);
    SetBackground(kCupSemiBackground);
    const std::vector<CMatchRecord>& list = RoundOf(cup, kSemiFinals);
    // Records 0 and 1 are the first legs, 2 and 3 the second legs of the same two ties.
    const bool firstLegs = RecordsPlayed(list, 0, 2), secondLegs = RecordsPlayed(list, 2, 2);
    const CMatchRecord* legs[4] = {RecordAt(list, 0), RecordAt(list, 1), RecordAt(list, 2), RecordAt(list, 3)};
    ShowLegBoxes(legs, firstLegs, secondLegs);
    // The second legs carry their ties' totals: their winners go through.
    const bool decided = firstLegs && secondLegs;
    // Both finalists wait for all four matches. If only the last second leg is still to come, the
    // first tie's winner is held back too.
    ShowFinalistAt(0, CPunto(120, 415), kFinalistBlue, decided ? DecidedWinner(RecordAt(list, 2)) : 0);
    ShowFinalistAt(1, CPunto(120, 491), kFinalistGreen, decided ? DecidedWinner(RecordAt(list, 3)) : 0);
}

void CVirtualRoundsScreen::BuildSingleSemiFinals(const CVirtualRounds& cup)
{
    dialog->MoveTo(kVirtualRoundsScreenViewStrip.x, kVirtualRoundsScreenViewStrip.y);
    SetBackground(kCupSingleSemiBackground);
    const std::vector<CMatchRecord>& list = RoundOf(cup, kSemiFinals);
    const CMatchRecord* semi[2] = {RecordAt(list, 0), RecordAt(list, 1)};
    // Goals only once a match is played: before kick-off there are none.
    ShowSemiFinalBox(semiFinalBoxes[0], CPunto(20, 174), semi[0], "SEMIFINAL 1", kBlueTieColours,
                     semi[0] && semi[0]->played);
    ShowSemiFinalBox(semiFinalBoxes[1], CPunto(252, 174), semi[1], "SEMIFINAL 2", kBlueTieColours,
                     semi[1] && semi[1]->played);
    // Unlike the two-legged layout, each finalist appears as soon as its own semi-final is played,
    // while the other box still gets team 0.
    auto winner = [](const CMatchRecord* m) -> uint16_t { return m && m->played ? DecidedWinner(m) : 0; };
    ShowFinalistAt(0, CPunto(103, 340), kFinalistBlue, winner(semi[0]));
    ShowFinalistAt(1, CPunto(103, 429), kFinalistGreen, winner(semi[1]));
}

void CVirtualRoundsScreen::BuildFinal(CVirtualRounds& cup)
{
    dialog->MoveTo(kVirtualRoundsScreenViewStrip.x, kVirtualRoundsScreenViewStrip.y);
    SetBackground(kCupFinalBackground);
    ShowSingleFinal(RecordAt(RoundOf(cup, kVirtualFinal), 0), kVirtualRoundsId);
    trophyWindow.SetStepShadow(16);
    trophyWindow.SetMaxShadow(128);
}

void CVirtualRoundsScreen::BuildTwoLeggedFinal(CVirtualRounds& cup)
{
    // The strip stays where the last view (or Show) put it.
    SetBackground(kCupTwoMatchFinalBackground);
    const std::vector<CMatchRecord>& list = RoundOf(cup, kVirtualFinal);
    const CMatchRecord* legs[2] = {RecordAt(list, 0), RecordAt(list, 1)};
    const bool played = RecordsPlayed(list, 0, 2);
    // The champion is asked for only after both legs; until then the box gets team 0. The played
    // test also comes first so that the second leg's record is not read before it counts as
    // played.
    winnerBox.Create(parent, CPunto(22, 424), played ? cup.GetChampion() : 0, CColor(200, 220, 240),
                     played && legs[1]->shootoutTaken);
    ShowTrophy(kVirtualRoundsId, 0x40);
    const CPunto places[2] = {CPunto(269, 143), CPunto(303, 293)};
    constexpr const char* kCaptions[2] = {"1ST LEG", "2ND LEG"};
    for (int i = 0; i < 2; ++i) {
        // A box that cannot be created is skipped on its own, and the other leg is still shown.
        if (!finalBoxes[i].Create(parent, places[i]))
            continue;
        // The record can be null; the venue then falls back to 0 and the leg counts as not played.
        const CMatchRecord* leg = legs[i];
        // Filled before coloured: every name takes the green set's colour.
        finalBoxes[i].SetMatch(leg, kCaptions[i], gStadiumTable.GetName(leg ? leg->venue : 0), leg && leg->played);
        const CColor* g = kGreenTieColours;
        finalBoxes[i].SetColors(g[0], g[1], g[2], g[3], g[4], g[5], g[6]);
    }
}

// Neither argument is used: the screen reaches its cup through its competition member.
CCompetitionScreen* CreateVirtualRoundsScreen(CCompetition&, uint32_t) { return NewOrThrow<CVirtualRoundsScreen>(); }
