/*
 * Shows a league's play-offs as two views, the semi-finals leg by leg and the final. One
 * CPlayOffInstance per kind of league holds the strip's texts and a reader that turns the league's
 * own records into the common CPlayOffData, so the views work without knowing the league's class.
 * No record is kept between calls: availability, current round, strip and views read the league
 * again and follow its present stage. An arrow leads through StepBack or StepForward to SetRound,
 * which sets caption and arrows and hands the round to the screen's ShowRound.
 */
#include "manager/screens/competitions/cups/PlayOffScreens.h"

#include <cctype>

#include "manager/competitions/england_italy/EnglishDivision.h"
#include "manager/competitions/england_italy/SerieC1.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "manager/screens/competitions/cups/SegundaBPlayOffScreen.h"
#include "pxlkit/core/NewOrThrow.h"

// One league's play-off view: its strip's texts and how its records are read.
struct CPlayOffInstance {
    CCupStrip strip;
    const char* semiFinals; // the name of round 1
    bool logo;              // the results emblem beside the strip
    bool titleFromLeague;   // the strip's title is the league's name in capitals
    bool (*read)(CCompetition* league, CPlayOffData& out);
};

namespace {

const CPunto kPlayOffScreensStripAt(65, 85);
const CPunto kPlayOffScreensViewStrip(20, 110);

template <class Division> bool ReadEnglish(CCompetition* league, CPlayOffData& out)
{
    const auto* division = dynamic_cast<const Division*>(league);
    if (!division)
        return false;
    // An absent record becomes null instead of an address past the list, for example the final
    // while playOffFinal is still empty. The pointers go into the division's own lists, so they
    // hold only as long as those lists stay unchanged.
    auto at = [](const CLista<CMatchRecord>& list, int i) -> const CMatchRecord* {
        return list.items && i < list.count ? &list.items[i] : nullptr;
    };
    out.stage = division->GetPlayOffStage();
    // Both first legs, then both second legs.
    out.legs[0] = at(division->semiFirstLegs, 0);
    out.legs[1] = at(division->semiFirstLegs, 1);
    out.legs[2] = at(division->semiSecondLegs, 0);
    out.legs[3] = at(division->semiSecondLegs, 1);
    // Only the true flags are written; the first two stay false because Read and
    // CreatePlayOffScreen both hand over a fresh CPlayOffData.
    out.secondLeg[2] = out.secondLeg[3] = true;
    out.final = at(division->playOffFinal, 0);
    return true;
}

bool ReadSerieC1(CCompetition* league, CPlayOffData& out)
{
    const auto* group = dynamic_cast<const CSerieC1Group*>(league);
    if (!group)
        return false;
    out.stage = group->GetPlayOffStage();
    // Tie by tie: each semi-final's first leg, then its second.
    for (int i = 0; i < 4; ++i) {
        out.legs[i] = &group->semiFinalLegs[i];
        out.secondLeg[i] = i % 2 == 1;
    }
    out.final = &group->finalMatch;
    return true;
}

// Has to stay above the instances that use it: objects in one file are initialised in the order
// they are defined.
const CColor kStripTitle(200, 220, 240);

const CPlayOffInstance kFirstDivision = {{0, "FIRST DIV. PLAY-OFFS", kStripTitle, true, CPunto(0, 0)},
                                         "SEMIFINALS",
                                         true,
                                         false,
                                         &ReadEnglish<CFirstDivision>};
const CPlayOffInstance kSecondDivision = {{0, "SECOND DIVISION PLAY-OFFS", kStripTitle, true, CPunto(0, 0)},
                                          "Semifinals",
                                          true,
                                          false,
                                          &ReadEnglish<CSecondDivision>};
const CPlayOffInstance kThirdDivision = {{0, "THIRD DIVISION PLAY-OFFS", kStripTitle, true, CPunto(0, 0)},
                                         "Semifinals",
                                         false,
                                         false,
                                         &ReadEnglish<CThirdDivision>};
const CPlayOffInstance kPlayOffSerieC1 = {
    {0, "", kStripTitle, true, CPunto(0, 0)}, "Semifinals", true, true, &ReadSerieC1};

} // namespace

uint16_t FinalWinner(const CMatchRecord& final)
{
    if (!final.played)
        return 0;
    switch (final.GetWinner()) {
    case 1:
        return final.homeTeam;
    case 2:
        return final.awayTeam;
    default:
        return 0;
    }
}

// ---- the strip --------------------------------------------------------------------------

CPlayOffRoundDialog::CPlayOffRoundDialog(const CPlayOffInstance& instance)
    : CCupRoundDialog(instance.strip, 0, 0), instance_(instance)
{
}

bool CPlayOffRoundDialog::CreateEmblem(CPxlWindow* parent, int x, int y)
{
    CCompetition* league = screen ? screen->competition : nullptr;
    if (instance_.titleFromLeague) {
        char name[64] = "";
        if (league)
            league->GetName(name, sizeof name);
        title_ = name;
        // The cast to unsigned char matters for accented letters: where char is signed they are
        // negative, and toupper is undefined for negative values other than EOF.
        for (char& c : title_)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        title.SetText(title_.c_str(), true);
    }
    if (!instance_.logo)
        return true;
    return emblem.CreateCentered(parent, x, y, league ? league->GetResultsPicturePath(0) : "");
}

void CPlayOffRoundDialog::SetRound(int32_t round)
{
    // Both arrows start enabled and the branches below switch off those that lead nowhere. In
    // round 1 at stage 1 both go off, at stage 2 or 3 only the back arrow; in round 2 only the
    // forward arrow.
    prevArrow.EnableIfNecessary(true);
    nextArrow.EnableIfNecessary(true);
    CPlayOffData data;
    auto* owner = static_cast<CPlayOffScreen*>(screen);
    if (!owner || !owner->Read(owner->competition, data))
        data.stage = 0;
    // CurrentRound returns the stage, so 3 can arrive here as a round. ViewOf and BuildView know
    // only 1 and 2, so it must become 2 before ShowRound.
    if (round == 3)
        round = 2;
    shownRound = round;
    if (round == 1) {
        caption.SetText(instance_.semiFinals, true);
        owner->ShowRound(1);
        prevArrow.EnableIfNecessary(false);
        if (data.stage == 1)
            nextArrow.EnableIfNecessary(false);
    } else if (round == 2) {
        caption.SetText("Final", true);
        owner->ShowRound(2);
        nextArrow.EnableIfNecessary(false);
    }
}

void CPlayOffRoundDialog::StepBack()
{
    if (shownRound == 1)
        prevArrow.EnableIfNecessary(false);
    else if (shownRound == 2)
        SetRound(1);
}

void CPlayOffRoundDialog::StepForward()
{
    if (shownRound == 1)
        SetRound(2);
    else if (shownRound == 2)
        nextArrow.EnableIfNecessary(false);
}

// ---- the screen object ------------------------------------------------------------------

CPlayOffScreen::CPlayOffScreen(const CPlayOffInstance& instance)
    : CCupRoundScreen(NewOrThrow<CPlayOffRoundDialog>(instance), 0, kPlayOffScreensStripAt), instance_(instance)
{
}

bool CPlayOffScreen::Read(CCompetition* league, CPlayOffData& out) const
{
    // Cleared first, so after a failed read a reused object holds stage 0 and no records of
    // another league.
    out = CPlayOffData{};
    return league && instance_.read(league, out);
}

bool CPlayOffScreen::IsAvailable(uintptr_t, CCompetition* league)
{
    CPlayOffData data;
    return Read(league, data) && data.stage != 0;
}

int32_t CPlayOffScreen::CurrentRound() const
{
    CPlayOffData data;
    return Read(competition, data) ? data.stage : 0;
}

ECupView CPlayOffScreen::ViewOf(int32_t round) const
{
    return round == 1 ? ECupView::SemiFinals : round == 2 ? ECupView::Final : ECupView::None;
}

void CPlayOffScreen::BuildView(int32_t round)
{
    CPlayOffData data;
    if (!Read(competition, data))
        return;
    if (round == 1 && data.stage >= 1 && data.stage <= 3)
        BuildSemiFinals(data);
    else if (round == 2 && (data.stage == 2 || data.stage == 3))
        BuildFinal(data);
}

void CPlayOffScreen::BuildSemiFinals(const CPlayOffData& data)
{
    dialog->MoveTo(kPlayOffScreensViewStrip.x, kPlayOffScreensViewStrip.y);
    SetBackground(kCupSemiBackground);
    const CMatchRecord* firsts[2] = {};
    const CMatchRecord* seconds[2] = {};
    int nFirst = 0, nSecond = 0;
    // Sorts the boxes by leg whatever their order: the English readers mark boxes 2 and 3 as
    // second legs, the Serie C1 reader boxes 1 and 3. Each array holds two, so a reader must mark
    // exactly two second legs.
    for (int i = 0; i < 4; ++i)
        (data.secondLeg[i] ? seconds[nSecond++] : firsts[nFirst++]) = data.legs[i];
    const bool firstLegs = AllPlayed(firsts, nFirst), secondLegs = AllPlayed(seconds, nSecond);
    // Boxes run left to right, then down. The English views therefore have the first legs in the
    // top row, the Serie C1 view has them in the left column.
    const CPunto at[4] = {CPunto(25, 138), CPunto(247, 138), CPunto(25, 268), CPunto(247, 268)};
    for (int i = 0; i < 4; ++i)
        ShowSemiFinalBox(semiFinalBoxes[i], at[i], data.legs[i], data.secondLeg[i] ? "2ND LEG" : "1ST LEG",
                         i % 2 == 0 ? kBlueTieColours : kGreenTieColours,
                         data.secondLeg[i] ? secondLegs : firstLegs);
    // The finalists are taken from the final's record only once both legs pass AllPlayed; until
    // then club 0 is passed for each.
    const bool decided = firstLegs && secondLegs && data.final;
    ShowFinalists(decided ? data.final->homeTeam : 0, decided ? data.final->awayTeam : 0);
}

void CPlayOffScreen::BuildFinal(const CPlayOffData& data)
{
    SetBackground(kCupFinalBackground);
    dialog->MoveTo(kPlayOffScreensViewStrip.x, kPlayOffScreensViewStrip.y);
    winnerBox.Create(parent, CPunto(22, 424), data.final ? FinalWinner(*data.final) : 0, kStripTitle, false);
    ShowTrophy(competition->GetBadgeBigPath(0), 0x40);
    if (data.final)
        ShowMatchBox(*data.final);
}

CSerieC1PlayOffScreen::CSerieC1PlayOffScreen() : CPlayOffScreen(kPlayOffSerieC1) {}

CCompetitionScreen* CreatePlayOffScreen(CCompetition* league)
{
    // Each reader succeeds only for its own division class, so the first success picks the
    // instance. The stage is ignored here: a screen is also made before the play-offs start, and
    // IsAvailable tells whether there is something to show. A null league fails every test and
    // gives null.
    for (const CPlayOffInstance* instance : {&kFirstDivision, &kSecondDivision, &kThirdDivision}) {
        CPlayOffData data;
        if (league && instance->read(league, data))
            return NewOrThrow<CPlayOffScreen>(*instance);
    }
    if (dynamic_cast<CSerieC1Group*>(league))
        return NewOrThrow<CSerieC1PlayOffScreen>();
    if (dynamic_cast<CSegundaDivisionB*>(league))
        return NewOrThrow<CSegundaBPlayOffScreen>();
    return nullptr;
}
