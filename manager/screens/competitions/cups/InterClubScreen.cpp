/*
 * Runs the Inter Club Cup's screen: a strip that steps through rounds 0 to 4 and a view for each,
 * built from the cup's match records. The strip's SetRound settles the round, hands it to the
 * screen's ShowRound and limits the arrows by the cup's stage; ViewOf names the kind of view, and
 * BuildView lets a builder run once the cup has reached that round. A round's records sit in one
 * list, first legs ahead of second legs, so with n ties the return match of tie t is record n + t.
 * The tie list, bracket and final builders rely on that layout.
 */
#include "manager/screens/competitions/cups/InterClubScreen.h"

#include "manager/competitions/europe_special/InterClubCup.h"
#include "manager/database/Stadium.h"
#include "manager/screens/competitions/cups/CupViewParts.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

constexpr uint32_t kInterClubId = 5001;
constexpr int32_t kInterClubFinalRound = 4;
const CCupStrip kInterClubStrip = {kInterClubId, "Inter Club", CColor(200, 220, 240), false, CPunto(60, 90)};
// Round 1 is the first round played in a season without round 0.
constexpr const char* kInterClubRoundNames[kInterClubRounds] = {"1st Round", "1st Round", "2nd Round", "3rd Round", "Final"};
constexpr const char* kBracketBackground = "Graficos\\comps\\resultados intertoto\\fondo_semifinales.jpg";
constexpr const char* kFinalsBackground = "Graficos\\comps\\resultados intertoto\\fondo_intertoto_finales.jpg";
const CPunto kInterClubScreenViewStrip(55, 85);

// Lower edge of the tie list, indexed by round 0 to 2; ViewOf gives TieList to just those rounds,
// which keeps the index in range.
constexpr int kListBottoms[3] = {493, 426, 362};

// Gives null for a null pointer and for a competition of another class.
CInterClubCup* AsInterClub(CCompetition* competition) { return dynamic_cast<CInterClubCup*>(competition); }

// Two places make a tie. The result is also the offset of the round's first second-leg record.
int TiesOf(int round) { return kInterClubPlaces[round] / 2; }

} // namespace

// ---- the strip --------------------------------------------------------------------------

CInterClubDialog::CInterClubDialog() : CZeroBasedRoundDialog(kInterClubStrip, 1, 1, kInterClubFinalRound) {}

void CInterClubDialog::SetRound(int32_t round)
{
    EnableArrows();
    const CInterClubCup* cup = screen ? AsInterClub(screen->competition) : nullptr;
    const int32_t stage = cup ? cup->GetStage() : kInterClubNotStarted;
    // A finished cup maps to the final before the round is stored, named or shown.
    if (round == kInterClubFinished)
        round = kInterClubFinalRound;
    shownRound = round;
    // A round outside 0 to 4 still gets a caption, the fallback text, and then follows the default
    // arrow rule.
    const bool known = round >= 0 && round <= kInterClubFinalRound;
    caption.SetText(known ? kInterClubRoundNames[round] : "1/32 FINALS", true);
    if (screen)
        screen->ShowRound(round);
    // Without a first round, round 1 is where the cup begins.
    const CLista<uint16_t>* firstRound = cup ? &cup->stageTeams[0] : nullptr;
    // An empty list or a first entry of 0 means that round 0 was not played; count is tested
    // before items[0] is read.
    const bool noFirstRound = !firstRound || firstRound->count == 0 || firstRound->items[0] == 0;
    bool previousOff = false, nextOff = false;
    // Each case lists the stages that switch the next arrow off. With the cup at stage 2, round 1
    // keeps the arrow, since the default case tests for 0 and 1, while round 2 loses it.
    switch (round) {
    case 0:
        previousOff = true;
        nextOff = stage == 0;
        break;
    case 2:
        nextOff = stage == 1 || stage == 2;
        break;
    case 3:
        nextOff = stage >= 1 && stage <= 3;
        break;
    case kInterClubFinalRound:
        nextOff = true;
        break;
    default: // round 1 and any other
        previousOff = noFirstRound;
        nextOff = stage == 0 || stage == 1;
        break;
    }
    DisableArrows(previousOff, nextOff);
}

// ---- the screen object ------------------------------------------------------------------

CInterClubScreen::CInterClubScreen() : CCupRoundScreen(NewOrThrow<CInterClubDialog>(), kInterClubNotStarted, CPunto(65, 116))
{
    // The semi-finals are six ties: the bracket is the six-cell one.
    delete bracket;
    // Cleared before the allocation, so that bracket does not point at the freed object if
    // NewOrThrow throws and the base destructor runs.
    bracket = nullptr;
    bracket = NewOrThrow<CSixTieBracket>();
}

bool CInterClubScreen::IsAvailable(uintptr_t, CCompetition* competition)
{
    const CInterClubCup* cup = AsInterClub(competition);
    return cup && cup->GetStage() != kInterClubNotStarted;
}

bool CInterClubScreen::Show(CPxlDialog* host, CCompetition* cup, uint16_t group, uint16_t team)
{
    // Runs first, because the strip's parts can be placed only once its window exists.
    const bool shown = CCupRoundScreen::Show(host, cup, group, team);
    if (dialog && dialog->Created())
        PlaceStripParts(*dialog, CRectangulo(250, 3, 349, 16), CPunto(258, 1), CPunto(329, 1));
    return shown;
}

CInterClubCup* CInterClubScreen::Cup() const { return AsInterClub(competition); }

// The cast holds because the constructor put a CSixTieBracket in place of the base's bracket; code
// that assigns bracket must keep that type.
CSixTieBracket& CInterClubScreen::SixTies() const { return *static_cast<CSixTieBracket*>(bracket); }

int32_t CInterClubScreen::CurrentRound() const
{
    const CInterClubCup* cup = Cup();
    return cup ? cup->GetStage() : kInterClubNotStarted;
}

ECupView CInterClubScreen::ViewOf(int32_t round) const
{
    switch (round) {
    case 0:
    case 1:
    case 2:
        return ECupView::TieList;
    case 3:
        return ECupView::Bracket;
    case kInterClubFinalRound:
        return ECupView::Own;
    default:
        return ECupView::None;
    }
}

void CInterClubScreen::CloseOwnView()
{
    // The arrays are closed whole, although BuildOwnView creates a second-leg box only for a
    // played match, so Close has to accept a box that was not created.
    for (CPxlStaticControl& c : columnCaptions)
        c.Close();
    for (CCupTieLabels& box : finalTies)
        box.Close();
    for (CFinalistBox& box : qualifiers)
        box.Close();
}

void CInterClubScreen::BuildView(int32_t round)
{
    const CInterClubCup* cup = Cup();
    if (!cup)
        return;
    const int32_t stage = cup->GetStage();
    // With the cup at stage 2, rounds 0 to 2 are built and round 3 stays empty. The builders use
    // Cup() without a null test because it was made here.
    if (stage == kInterClubFinished || (stage >= round && stage <= kInterClubFinalRound))
        BuildViewOfKind(round);
}

void CInterClubScreen::BuildTieListView(int32_t round)
{
    OpenView(kCupTieListBackground, kInterClubScreenViewStrip);
    ShowRoundHeader(CRectangulo(0, 150, 472, 169), 0);
    const int ties = TiesOf(round);
    const CLista<CMatchRecord>& list = Cup()->stageMatches[round];
    ShowTieList(CRectangulo(6, 169, 478, kListBottoms[round]), ties, LegPointers(list, 0, ties),
                LegPointers(list, ties, ties));
}

void CInterClubScreen::BuildBracketView(int32_t)
{
    OpenView(kBracketBackground, kInterClubScreenViewStrip);
    ShowRoundHeader(CRectangulo(6, 140, 494, 159), 3);
    CSixTieBracket& six = SixTies();
    if (!six.Create(parent, CPunto(6, 157), highlightTeam, false, false))
        return;
    const CLista<CMatchRecord>& list = Cup()->stageMatches[3];
    // With six cells, records 0 to 5 are the first legs and 6 to 11 the second legs.
    constexpr int n = CSixTieBracket::kSixCells;
    std::vector<CMatchRecord*> first = LegPointers(list, 0, n), second = LegPointers(list, n, n);
    six.SetTies(first.data(), second.data());
}

void CInterClubScreen::ShowFinalTie(CCupTieLabels& box, CPunto at, const CMatchRecord* record)
{
    if (!box.Create(parent, at))
        return;
    // Without a record the box gets venue 0 and an unplayed state.
    box.SetMatch(record, "", gStadiumTable.GetName(record ? record->venue : 0), record && record->played);
    const CColor* g = kGreenTieColours;
    box.SetColors(g[0], g[1], g[2], g[3], g[4], g[5], g[6]);
}

void CInterClubScreen::BuildOwnView(int32_t)
{
    const CInterClubCup& cup = *Cup();
    dialog->MoveTo(kInterClubScreenViewStrip.x, kInterClubScreenViewStrip.y);
    SetBackground(kFinalsBackground);
    const struct {
        const char* text;
        CRectangulo place;
        CColor colour;
    } columns[4] = {{"FINALS 1", CRectangulo(43, 127, 173, 144), CColor(255, 255, 255)},
                    {"1ST LEG", CRectangulo(168, 127, 228, 144), CColor(180, 210, 50)},
                    {"FINALS 2", CRectangulo(270, 127, 400, 144), CColor(255, 255, 255)},
                    {"2ND LEG", CRectangulo(390, 127, 450, 144), CColor(180, 210, 50)}};
    for (int i = 0; i < 4; ++i)
        if (columnCaptions[i].Create(parent, columns[i].place, columns[i].text, kWsTransparent | 0x20, 0,
                                     columns[i].colour, kUnset))
            columnCaptions[i].SetFont("helcb11");
    const CLista<CMatchRecord>& list = cup.stageMatches[kInterClubFinalRound];
    // The first legs appear whether played or not, at y 122, 219 and 316.
    for (int k = 0; k < kFinals; ++k)
        ShowFinalTie(finalTies[k], CPunto(26, 122 + 97 * k), RecordAt(list, k));
    const CPunto kQualifierAt[kFinals] = {CPunto(12, 446), CPunto(240, 446), CPunto(122, 517)};
    constexpr const char* kQualifierNames[kFinals] = {"QUALIFIER 1", "QUALIFIER 2", "QUALIFIER 3"};
    for (int k = 0; k < kFinals; ++k) {
        const bool made = qualifiers[k].Create(parent, kQualifierAt[k], CColor(80, 110, 5));
        // Final 1 pairs records 1 and 4. Its right-hand box waits until record 4 is played; until
        // then winner stays 0 and that is what the qualifier box receives.
        const CMatchRecord* second = RecordAt(list, kFinals + k);
        uint16_t winner = 0;
        if (second && second->played) {
            ShowFinalTie(finalTies[kFinals + k], CPunto(248, 122 + 97 * k), second);
            winner = DecidedWinner(second);
        }
        if (made)
            qualifiers[k].SetTeam(kQualifierNames[k], winner, "");
    }
}

CCompetitionScreen* CreateInterClubScreen(CCompetition&, uint32_t) { return NewOrThrow<CInterClubScreen>(); }
