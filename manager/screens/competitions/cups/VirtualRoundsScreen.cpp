#include "manager/screens/competitions/cups/VirtualRoundsScreen.h"

#include "manager/competitions/europe_special/VirtualRounds.h"
#include "manager/database/Stadium.h"
#include "manager/screens/competitions/cups/CupViewParts.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

constexpr int32_t kSemiFinals = 4;
const CCupStrip kStrip = {kVirtualRoundsId, "VIRTUAL COMPETITION", CColor(200, 220, 240), false, CPunto(39, 80)};
// Rounds 0 and 2 share a caption: a 64-club cup reads 1st, 2nd, 1st Round.
constexpr const char* kRoundNames[kVirtualRounds] = {"1st Round",   "2nd Round",  "1st Round",
                                                     "Qtr. Finals", "Semifinals", "Final"};
constexpr const char* kTieListBackground = "Graficos\\comps\\fondo_001.jpg";
constexpr const char* kBracketBackground = "Graficos\\comps\\resultados copa del rey\\octavos\\fondo_octavos.jpg";
constexpr const char* kQuarterBackground = "Graficos\\comps\\resultados copa del rey\\cuartos\\fondo_cuartos.jpg";
constexpr const char* kSemiBackground = "Graficos\\comps\\resultados copa del rey\\semifinal\\fondo_semifinal2.jpg";
constexpr const char* kSingleSemiBackground = "Graficos\\comps\\resultados vesperin\\semifinal\\fondo_semifinal2.jpg";
constexpr const char* kFinalBackground = "Graficos\\comps\\resultados copa intercontinental\\fondo_002.jpg";
// "ñ" is byte 0xF1 of the system's code page.
constexpr const char* kTwoLeggedFinalBackground =
    "Graficos\\comps\\resultados supercopa de espa\xF1"
    "a\\fondo_supercopa espa\xF1"
    "a.jpg";
constexpr const char* kHeaderFont = "Quillon10";
const CPunto kViewStrip(55, 105);
const CColor kFinalistBlue(42, 95, 170);
const CColor kFinalistGreen(80, 110, 5);

CVirtualRounds* AsVirtual(CCompetition* competition) { return dynamic_cast<CVirtualRounds*>(competition); }

const std::vector<CMatchRecord>& RoundOf(const CVirtualRounds& cup, int round)
{
    return cup.matches[static_cast<size_t>(round)];
}

} // namespace

// ---- the strip --------------------------------------------------------------------------

CVirtualRoundsDialog::CVirtualRoundsDialog() : CZeroBasedRoundDialog(kStrip, 0, kVirtualRoundsNotStarted, kVirtualFinal) {}

void CVirtualRoundsDialog::SetRound(int32_t round)
{
    EnableArrows();
    const CVirtualRounds* cup = screen ? AsVirtual(screen->competition) : nullptr;
    const int32_t stage = cup ? cup->stage : kVirtualRoundsNotStarted;
    if (round == kVirtualRoundsFinished)
        round = kVirtualFinal;
    prevArrow.EnableIfNecessary(!cup || round != cup->firstRound);
    shownRound = round;
    if (round < 0 || round > kVirtualFinal) {
        caption.SetText("ERROR", true);
        return;
    }
    caption.SetText(kRoundNames[round], true);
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

CVirtualRounds* CVirtualRoundsScreen::Cup() const { return AsVirtual(competition); }

int32_t CVirtualRoundsScreen::CurrentRound() const
{
    const CVirtualRounds* cup = Cup();
    return cup ? cup->stage : kVirtualRoundsNotStarted;
}

ECupView CVirtualRoundsScreen::ViewOf(int32_t round) const
{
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
    CVirtualRounds* cup = Cup();
    if (!cup || cup->stage < round || cup->stage > kVirtualRoundsFinished)
        return;
    switch (ViewOf(round)) {
    case ECupView::TieList:
        BuildTieList(round, *cup);
        break;
    case ECupView::Bracket:
        BuildBracket(*cup);
        break;
    case ECupView::TieBoxes:
        BuildQuarterFinals(*cup);
        break;
    case ECupView::SemiFinals:
        if (cup->oneLeg)
            BuildSingleSemiFinals(*cup);
        else
            BuildSemiFinals(*cup);
        break;
    case ECupView::Final:
        if (cup->oneLeg)
            BuildFinal(*cup);
        else
            BuildTwoLeggedFinal(*cup);
        break;
    case ECupView::Own:
    case ECupView::None:
        break;
    }
}

void CVirtualRoundsScreen::BuildTieList(int32_t round, const CVirtualRounds& cup)
{
    SetBackground(kTieListBackground);
    dialog->MoveTo(kViewStrip.x, kViewStrip.y);
    if (roundHeader.CreateRoundHeader(parent, CRectangulo(6, 140, 478, 169), 0))
        roundHeader.SetFont(kHeaderFont);
    const int ties = CVirtualRounds::TieCount(round);
    const int bottom = round == 0 ? 554 : 426;
    const bool single = cup.oneLeg != 0;
    if (!tieList->Create(parent, CRectangulo(6, 169, 478, bottom), highlightTeam, 16, ties, false, single))
        return;
    const std::vector<CMatchRecord>& list = RoundOf(cup, round);
    std::vector<CMatchRecord*> first = LegPointers(list, 0, ties), second = LegPointers(list, ties, ties);
    tieList->SetTies(first.data(), single ? nullptr : second.data());
}

void CVirtualRoundsScreen::BuildBracket(const CVirtualRounds& cup)
{
    SetBackground(kBracketBackground);
    dialog->MoveTo(kViewStrip.x, kViewStrip.y);
    const bool single = cup.oneLeg != 0;
    if (roundHeader.CreateRoundHeader(parent, CRectangulo(6, 142, 494, 161), single ? 6 : 3))
        roundHeader.SetFont(kHeaderFont);
    if (!bracket->Create(parent, CPunto(6, 157), highlightTeam, false, single))
        return;
    const std::vector<CMatchRecord>& list = RoundOf(cup, 2);
    constexpr int n = CBracket::kCells;
    std::vector<CMatchRecord*> first = LegPointers(list, 0, n), second = LegPointers(list, n, n);
    bracket->SetTies(first.data(), single ? nullptr : second.data());
}

void CVirtualRoundsScreen::BuildQuarterFinals(const CVirtualRounds& cup)
{
    SetBackground(kQuarterBackground);
    dialog->MoveTo(kViewStrip.x, kViewStrip.y);
    const std::vector<CMatchRecord>& list = RoundOf(cup, 3);
    const bool single = cup.oneLeg != 0;
    // One flag for both legs: nothing shows before the fourth first match.
    const bool shown = RecordsPlayed(list, 0, 4);
    constexpr int kTops[4] = {159, 245, 332, 420};
    for (int k = 0; k < 4; ++k) {
        const CMatchRecord none;
        const CMatchRecord* second = single ? &none : RecordAt(list, 4 + k);
        tieBoxes[k]->Create(parent, CPunto(24, kTops[k]), RecordAt(list, k), second, shown, shown, false, single);
    }
}

void CVirtualRoundsScreen::ShowFinalistAt(int box, CPunto at, CColor colour, uint16_t team)
{
    constexpr const char* kCaptions[2] = {"FINALIST 1", "FINALIST 2"};
    if (finalistBoxes[box].Create(parent, at, colour))
        finalistBoxes[box].SetTeam(kCaptions[box], team, "");
}

void CVirtualRoundsScreen::BuildSemiFinals(const CVirtualRounds& cup)
{
    dialog->MoveTo(kViewStrip.x, kViewStrip.y);
    SetBackground(kSemiBackground);
    const std::vector<CMatchRecord>& list = RoundOf(cup, kSemiFinals);
    const bool firstLegs = RecordsPlayed(list, 0, 2), secondLegs = RecordsPlayed(list, 2, 2);
    ShowSemiFinalBox(semiFinalBoxes[0], CPunto(25, 141), RecordAt(list, 0), "1ST LEG", kBlueTieColours, firstLegs);
    ShowSemiFinalBox(semiFinalBoxes[1], CPunto(247, 141), RecordAt(list, 1), "1ST LEG", kGreenTieColours, firstLegs);
    ShowSemiFinalBox(semiFinalBoxes[2], CPunto(25, 271), RecordAt(list, 2), "2ND LEG", kBlueTieColours, secondLegs);
    ShowSemiFinalBox(semiFinalBoxes[3], CPunto(247, 271), RecordAt(list, 3), "2ND LEG", kGreenTieColours,
                     secondLegs);
    // The second legs carry their ties' totals: their winners go through.
    const bool decided = firstLegs && secondLegs;
    ShowFinalistAt(0, CPunto(120, 415), kFinalistBlue, decided ? DecidedWinner(RecordAt(list, 2)) : 0);
    ShowFinalistAt(1, CPunto(120, 491), kFinalistGreen, decided ? DecidedWinner(RecordAt(list, 3)) : 0);
}

void CVirtualRoundsScreen::BuildSingleSemiFinals(const CVirtualRounds& cup)
{
    dialog->MoveTo(kViewStrip.x, kViewStrip.y);
    SetBackground(kSingleSemiBackground);
    const std::vector<CMatchRecord>& list = RoundOf(cup, kSemiFinals);
    const CMatchRecord* semi[2] = {RecordAt(list, 0), RecordAt(list, 1)};
    // Goals only once a match is played: before kick-off there are none.
    ShowSemiFinalBox(semiFinalBoxes[0], CPunto(20, 174), semi[0], "SEMIFINAL 1", kBlueTieColours,
                     semi[0] && semi[0]->played);
    ShowSemiFinalBox(semiFinalBoxes[1], CPunto(252, 174), semi[1], "SEMIFINAL 2", kBlueTieColours,
                     semi[1] && semi[1]->played);
    auto winner = [](const CMatchRecord* m) -> uint16_t { return m && m->played ? DecidedWinner(m) : 0; };
    ShowFinalistAt(0, CPunto(103, 340), kFinalistBlue, winner(semi[0]));
    ShowFinalistAt(1, CPunto(103, 429), kFinalistGreen, winner(semi[1]));
}

void CVirtualRoundsScreen::BuildFinal(CVirtualRounds& cup)
{
    dialog->MoveTo(kViewStrip.x, kViewStrip.y);
    SetBackground(kFinalBackground);
    const CMatchRecord* final = RecordAt(RoundOf(cup, kVirtualFinal), 0);
    const bool played = final && final->played;
    winnerBox.Create(parent, CPunto(22, 424), played ? cup.GetChampion() : 0, CColor(200, 220, 240),
                     played && final->shootoutTaken);
    ShowTrophy(kVirtualRoundsId, 0x40);
    trophyWindow.SetStepShadow(16);
    trophyWindow.SetMaxShadow(128);
    if (final)
        ShowMatchBox(*final);
}

void CVirtualRoundsScreen::BuildTwoLeggedFinal(CVirtualRounds& cup)
{
    // The strip stays where the last view (or Show) put it.
    SetBackground(kTwoLeggedFinalBackground);
    const std::vector<CMatchRecord>& list = RoundOf(cup, kVirtualFinal);
    const CMatchRecord* legs[2] = {RecordAt(list, 0), RecordAt(list, 1)};
    const bool played = RecordsPlayed(list, 0, 2);
    winnerBox.Create(parent, CPunto(22, 424), played ? cup.GetChampion() : 0, CColor(200, 220, 240),
                     played && legs[1]->shootoutTaken);
    ShowTrophy(kVirtualRoundsId, 0x40);
    const CPunto places[2] = {CPunto(269, 143), CPunto(303, 293)};
    constexpr const char* kCaptions[2] = {"1ST LEG", "2ND LEG"};
    for (int i = 0; i < 2; ++i) {
        if (!finalBoxes[i].Create(parent, places[i]))
            continue;
        const CMatchRecord* leg = legs[i];
        // Filled before coloured: every name takes the green set's colour.
        finalBoxes[i].SetMatch(leg, kCaptions[i], gStadiumTable.GetName(leg ? leg->venue : 0), leg && leg->played);
        const CColor* g = kGreenTieColours;
        finalBoxes[i].SetColors(g[0], g[1], g[2], g[3], g[4], g[5], g[6]);
    }
}

CCompetitionScreen* CreateVirtualRoundsScreen(CCompetition&, uint32_t) { return NewOrThrow<CVirtualRoundsScreen>(); }
