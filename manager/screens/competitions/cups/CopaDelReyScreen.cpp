#include "manager/screens/competitions/cups/CopaDelReyScreen.h"

#include <algorithm>
#include <vector>

#include "manager/competitions/spain_france_germany/spain/CopaDelRey.h"
#include "manager/database/Stadium.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

constexpr uint32_t kCopaId = 3000;
constexpr int32_t kFinalRound = 7;
const CCupStrip kStrip = {kCopaId, "COPA DEL REY", CColor(200, 220, 240), true, CPunto(0, 0)};
constexpr const char* kRoundNames[kFinalRound] = {"1st Round",   "2nd Round",  "3rd Round", "4th Round",
                                                  "Qtr. Finals", "Semifinals", "Final"};
constexpr const char* kTieListBackground = "Graficos\\comps\\fondo_001.jpg";
constexpr const char* kBracketBackground = "Graficos\\comps\\resultados copa del rey\\octavos\\fondo_octavos.jpg";
constexpr const char* kQuarterBackground = "Graficos\\comps\\resultados copa del rey\\cuartos\\fondo_cuartos.jpg";
constexpr const char* kSemiBackground = "Graficos\\comps\\resultados copa del rey\\semifinal\\fondo_semifinal2.jpg";
constexpr const char* kFinalBackground = "Graficos\\comps\\resultados copa intercontinental\\fondo_002.jpg";
const CPunto kViewStrip(55, 105);

CCopaDelRey* AsCopa(CCompetition* competition) { return dynamic_cast<CCopaDelRey*>(competition); }

// Record i of a round, or null past its records.
const CMatchRecord* RecordOf(const CCopaRound& round, size_t i)
{
    return i < round.matches.size() ? &round.matches[i] : nullptr;
}

} // namespace

// ---- the strip --------------------------------------------------------------------------

CCopaDelReyDialog::CCopaDelReyDialog() : CCupRoundDialog(kStrip, 1, 0) {}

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
    CCopaDelRey* cup = Cup();
    if (round <= 3)
        SetBackground(kTieListBackground);
    const int32_t stage = CurrentRound();
    if (!cup || stage < round || stage > static_cast<int32_t>(kCopaFinished))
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
        BuildSemiFinals(*cup);
        break;
    case ECupView::Final:
        BuildFinal(*cup);
        break;
    case ECupView::Own:
    case ECupView::None:
        break;
    }
}

void CCopaDelReyScreen::BuildTieList(int32_t round, const CCopaDelRey& cup)
{
    const CRectangulo header = round == 1 ? CRectangulo(8, 150, 480, 169) : CRectangulo(0, 150, 472, 169);
    roundHeader.CreateRoundHeader(parent, header, 0);
    const CCopaRound& r = cup.rounds[round - 1];
    const int ties = static_cast<int>(r.matches.size() / 2);
    if (!tieList->Create(parent, CRectangulo(6, 169, 478, 426), highlightTeam, 16, ties, false, false))
        return;
    // First legs, then the return legs in the same order.
    std::vector<CMatchRecord*> first, second;
    for (int t = 0; t < ties; ++t) {
        first.push_back(const_cast<CMatchRecord*>(&r.matches[static_cast<size_t>(t)]));
        second.push_back(const_cast<CMatchRecord*>(&r.matches[static_cast<size_t>(ties + t)]));
    }
    tieList->SetTies(first.data(), second.data());
}

void CCopaDelReyScreen::BuildBracket(const CCopaDelRey& cup)
{
    SetBackground(kBracketBackground);
    dialog->MoveTo(kViewStrip.x, kViewStrip.y);
    roundHeader.CreateRoundHeader(parent, CRectangulo(6, 140, 494, 159), 3);
    if (!bracket->Create(parent, CPunto(6, 157), highlightTeam, false, false))
        return;
    const CCopaRound& r = cup.rounds[3];
    CMatchRecord* first[CBracket::kCells] = {};
    CMatchRecord* second[CBracket::kCells] = {};
    for (int i = 0; i < CBracket::kCells; ++i) {
        first[i] = const_cast<CMatchRecord*>(RecordOf(r, static_cast<size_t>(i)));
        second[i] = const_cast<CMatchRecord*>(RecordOf(r, static_cast<size_t>(CBracket::kCells + i)));
    }
    bracket->SetTies(first, second);
}

void CCopaDelReyScreen::BuildQuarterFinals(const CCopaDelRey& cup)
{
    dialog->MoveTo(kViewStrip.x, kViewStrip.y);
    SetBackground(kQuarterBackground);
    const CCopaRound& r = cup.rounds[4];
    const CMatchRecord* first[4] = {};
    const CMatchRecord* second[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        first[i] = RecordOf(r, i);
        second[i] = RecordOf(r, 4 + i);
    }
    ShowTieBoxes(first, second, r.firstLegsPlayed, r.returnLegsPlayed, false);
}

void CCopaDelReyScreen::BuildSemiFinals(const CCopaDelRey& cup)
{
    dialog->MoveTo(kViewStrip.x, kViewStrip.y);
    SetBackground(kSemiBackground);
    const CCopaRound& r = cup.rounds[5];
    auto played = [&r](size_t i) { return RecordOf(r, i) && RecordOf(r, i)->played; };
    const bool firstLegs = played(0) && played(1);
    const bool secondLegs = played(2) && played(3);
    struct Box {
        CPunto at;
        const char* caption;
        const CColor* colours;
        bool shown;
    };
    const Box boxes[4] = {{CPunto(25, 138), "1ST LEG", kBlueTieColours, firstLegs},
                          {CPunto(247, 138), "1ST LEG", kGreenTieColours, firstLegs},
                          {CPunto(25, 268), "2ND LEG", kBlueTieColours, secondLegs},
                          {CPunto(247, 268), "2ND LEG", kGreenTieColours, secondLegs}};
    for (size_t i = 0; i < 4; ++i)
        ShowSemiFinalBox(semiFinalBoxes[i], boxes[i].at, RecordOf(r, i), boxes[i].caption, boxes[i].colours,
                         boxes[i].shown);
    const bool decided = firstLegs && secondLegs;
    ShowFinalists(decided ? cup.final.homeTeam : 0, decided ? cup.final.awayTeam : 0);
}

void CCopaDelReyScreen::BuildFinal(CCopaDelRey& cup)
{
    SetBackground(kFinalBackground);
    dialog->MoveTo(kViewStrip.x, kViewStrip.y);
    const bool played = cup.final.played;
    winnerBox.Create(parent, CPunto(22, 424), played ? cup.GetChampion() : 0, CColor(200, 220, 240),
                     played && cup.final.shootoutTaken);
    ShowTrophy(kCopaId, 0x40);
    ShowMatchBox(cup.final);
}

CCompetitionScreen* CreateCopaDelReyScreen(CCompetition&, uint32_t) { return NewOrThrow<CCopaDelReyScreen>(); }
