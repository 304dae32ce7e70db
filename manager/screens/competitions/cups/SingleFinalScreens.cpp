/*
 * Builds the screens of finals that have no rounds to step through. One class draws every
 * single-match final from a row of a layout table, and a second draws the two legs of the Spanish
 * supercup. The factories at the end choose the class and, for a single match, the row by
 * competition id. Show stores its arguments first, because the helpers for the bar, winner box and
 * trophy take the parent window and competition from the members. The windows are members too, so
 * the screen object has to live as long as they are on view.
 */
#include "manager/screens/competitions/cups/SingleFinalScreens.h"

#include <iterator>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/europe_special/SingleFinal.h"
#include "manager/competitions/europe_special/WorldChallengeShield.h"
#include "manager/competitions/spain_france_germany/spain/SpanishSupercup.h"
#include "manager/database/Stadium.h"
#include "manager/screens/competitions/cups/CupRoundScreen.h"
#include "manager/screens/competitions/cups/FinalPieces.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

const CColor kSingleFinalScreensPale(200, 220, 240);
constexpr uint16_t kSingleFinalScreensTrophyMode = 0x40;
constexpr const char* kBar = "Graficos\\comps\\resultados copa intercontinental\\barra.bmp";
constexpr const char* kBarMask = "Graficos\\comps\\resultados copa intercontinental\\barra_alpha.bmp";
constexpr const char* kSpanishEmblem = "Graficos\\copas\\resultado_competiciones\\r_super_copa spana.bmp";
constexpr uint32_t kSpanishSupercupId = 4000;

// Rows are found by id, so their order is free, but the values in a row follow the field order of
// the struct. A screen keeps a reference to its row, which works because the table has static
// storage.
const CSingleFinalLayout kLayouts[] = {
    {4001, "ENGLISH SUPERCUP", true, CColor(255, 255, 255), false, nullptr, CPunto(30, 90), CPunto(12, 424), true},
    {4002, "ITALIAN SUPERCUP", false, kUnset, false, "Graficos\\copas\\r_supercopa_italia.bmp", CPunto(39, 80),
     CPunto(22, 424), true},
    // "’" is byte 0x92 of the system's code page.
    {4003, "Champion\x92s trophy", false, kSingleFinalScreensPale, false, nullptr, CPunto(30, 90), CPunto(22, 424), false},
    {5003, "VALDORIA SUPER TROPHY", false, kSingleFinalScreensPale, true, nullptr, CPunto(30, 90), CPunto(22, 424), false},
    {6001, "WORLD CHALLENGE SHIELD", false, kUnset, false, nullptr, CPunto(30, 90), CPunto(22, 424), false},
};

// The results picture of the competition registered under that id.
const char* EmblemOf(uint32_t id)
{
    // With no registry, or no competition under that id, the caller gets an empty path instead of
    // null.
    CCompetition* own = gRegistry ? gRegistry->Find(id) : nullptr;
    return own ? own->GetResultsPicturePath(0) : "";
}

// The final's record: the supercups' and the shield's own.
const CMatchRecord* FinalOf(CCompetition* competition)
{
    // The two classes are tried in turn. A null competition fails both casts and ends at the null
    // below, which callers treat as "no match to show".
    if (auto* final = dynamic_cast<CSingleFinal*>(competition))
        return final->Match();
    if (auto* shield = dynamic_cast<CWorldChallengeShield*>(competition))
        return shield->Match();
    return nullptr;
}

} // namespace

// The result points into the static table, so callers may keep it.
const CSingleFinalLayout* SingleFinalLayout(uint32_t competition)
{
    for (const CSingleFinalLayout& layout : kLayouts)
        if (layout.competition == competition)
            return &layout;
    return nullptr;
}

// ---- the parts every final shows --------------------------------------------------------

void CFinalScreenBase::Keep(CPxlDialog* host, CCompetition* shown, uint16_t group, uint16_t club)
{
    competition = shown;
    team = club;
    controlGroup = group;
    parent = host;
}

void CFinalScreenBase::CreateBar()
{
    barPicture.Create(kBar, 0, kUnsetColour, PxlGetDepth());
    barMask.CreateAlpha(kBarMask, 0, kUnsetColour);
    bar.Create(parent, SizedRect(39, 89, 532, 19), "", kWsTransparent, 0, kUnset, kUnset);
    bar.SetImage(barPicture, barMask, 0, 0, 50, 0);
}

// Needs CreateBar first, as the bar is the caption's parent. The position counts from the bar's
// corner: (2, 2) here is (41, 91) in the host.
void CFinalScreenBase::CreateBarCaption(const char* text, CColor colour)
{
    caption.Create(&bar, SizedRect(2, 2, 223, 15), text, kWsTransparent, 0, colour, kUnset);
    caption.SetFont("helneb11");
}

void CFinalScreenBase::ShowTrophy(uint32_t competitionId, bool shadow)
{
    ShowBigTrophy(parent, trophyWindow, trophyPicture, competitionId, kSingleFinalScreensTrophyMode);
    // The shadow is set on the trophy's window, so it has to follow the call that creates that
    // window.
    if (shadow) {
        trophyWindow.SetStepShadow(16);
        trophyWindow.SetMaxShadow(128);
    }
}

// ---- one match --------------------------------------------------------------------------

void CSingleFinalScreen::ShowWinner(const CMatchRecord* final)
{
    // A missing or unplayed final gives club 0 and no shootout mark. The champion is asked for
    // only after the match is played, and the test order keeps a null record from being read.
    const bool played = final && final->played;
    winnerBox.Create(parent, layout_.winnerAt, played ? competition->GetChampion() : 0, kSingleFinalScreensPale,
                     played && final->shootoutTaken);
}

bool CSingleFinalScreen::Show(CPxlDialog* host, CCompetition* shown, uint16_t group, uint16_t club)
{
    Keep(host, shown, group, club);
    const CMatchRecord* final = FinalOf(shown);
    // Here the caption is a child of the host and overlaps the bar, so the stacking is set by
    // hand: bar to the bottom, caption to the top. In the other branch the caption is the bar's
    // own child and needs no such ordering.
    if (layout_.captionBesideBar) {
        CreateBar();
        bar.MoveToBottom(true);
        caption.Create(host, SizedRect(79, 89, 146, 19), layout_.caption, kWsTransparent, 0, layout_.captionColour, kUnset);
        caption.MoveToTop(true);
        caption.SetFont("helneb11");
        SetHostBackground(host, kCupFinalBackground);
        ShowWinner(final);
    } else {
        SetHostBackground(host, kCupFinalBackground);
        CreateBar();
        CreateBarCaption(layout_.caption, layout_.captionColour);
        if (layout_.antiAliased)
            caption.AddStyle(kWsAntiAlias);
    }
    // A path in the row wins; otherwise the picture comes from the competition registered under
    // the row's id, not from the object passed to Show.
    const char* path = layout_.fixedEmblem ? layout_.fixedEmblem : EmblemOf(layout_.competition);
    // Leaving here skips the trophy and the match box. The winner box already exists in the layout
    // with the caption beside the bar, but not in the other one.
    if (!emblem->CreateCentered(host, layout_.emblemCentre.x, layout_.emblemCentre.y, path))
        return false;
    // The opposite test to the branch above, so the winner box is made once per call whichever
    // layout is used.
    if (!layout_.captionBesideBar)
        ShowWinner(final);
    ShowTrophy(layout_.competition, layout_.trophyShadow);
    // Without a record there is no match box, and Show still succeeds.
    if (final)
        ShowFinalMatchBox(host, matchBox, *final);
    return true;
}

// ---- two legs ---------------------------------------------------------------------------

bool CSpanishSupercupScreen::Show(CPxlDialog* host, CCompetition* shown, uint16_t group, uint16_t club)
{
    Keep(host, shown, group, club);
    SetHostBackground(host, kCupTwoMatchFinalBackground);
    CreateBar();
    CreateBarCaption("SPANISH SUPERCUP", kSingleFinalScreensPale);
    caption.SetAntiAlias(true);
    if (!emblem->CreateCentered(host, 30, 90, kSpanishEmblem))
        return false;
    auto* cup = dynamic_cast<CSpanishSupercup*>(shown);
    // A competition of another class gives two null legs. The screen is still built, with both
    // boxes and no winner.
    const CMatchRecord* legs[2] = {cup ? cup->Leg(0) : nullptr, cup ? cup->Leg(1) : nullptr};
    // Both legs must exist and be played. After the first leg alone this is false, and the winner
    // box gets club 0.
    const bool decided = legs[0] && legs[1] && legs[0]->played && legs[1]->played;
    // The second leg carries the first's goals: its winner is the tie's,
    // shootout or not.
    winnerBox.Create(host, CPunto(22, 424), decided ? shown->GetChampion() : 0, kSingleFinalScreensPale, false);
    ShowTrophy(kSpanishSupercupId, true);
    // The second box sits 34 to the right of the first and 150 below it.
    const CPunto places[2] = {CPunto(269, 143), CPunto(303, 293)};
    const char* captions[2] = {"1ST LEG", "2ND LEG"};
    for (int i = 0; i < 2; ++i) {
        CCupTieLabels& box = legBoxes[i];
        box.Create(host, places[i]);
        const CMatchRecord* leg = legs[i];
        // A missing leg still gets its box and caption, with stadium 0 and the played flag false.
        box.SetMatch(leg, captions[i], gStadiumTable.GetName(leg ? leg->venue : 0), leg && leg->played);
        // Coloured after the fill, as the finals' boxes are.
        const CColor* g = kGreenTieColours;
        box.SetColors(g[0], g[1], g[2], g[3], g[4], g[5], g[6]);
    }
    return true;
}

CCompetitionScreen* CreateSingleFinalScreen(CCompetition& competition, uint32_t)
{
    // An id without a row gives null, so the caller has to expect that. The Spanish supercup's
    // 4000 is one such id, since it has a factory of its own.
    const CSingleFinalLayout* layout = SingleFinalLayout(competition.GetId());
    return layout ? NewOrThrow<CSingleFinalScreen>(*layout) : nullptr;
}

CCompetitionScreen* CreateSpanishSupercupScreen(CCompetition&, uint32_t)
{
    // Neither argument is used here; the screen learns its competition in Show.
    return NewOrThrow<CSpanishSupercupScreen>();
}
