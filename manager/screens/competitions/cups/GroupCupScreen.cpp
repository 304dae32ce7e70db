/*
 * Runs a cup that mixes group rounds with knock-out rounds. The dialog rebuilds its strip for the
 * kind of round shown, then has the screen switch views; in a group round it also picks a
 * matchday, and FillGroups writes that matchday's matches and the tables. The dialog and the
 * screen each hold a matchday, kept in step through SetMatchday and FillGroups. Where a round has
 * more than four groups, the group switch flips groupHalf between A to D and E to H.
 */
#include "manager/screens/competitions/cups/GroupCupScreen.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CupGroupList.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "manager/screens/competitions/widgets/SelectorBars.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

const CColor kGreyLetter(179, 179, 179);
constexpr int kGroupCupDisabledState = 4;
constexpr uint16_t kDisabledArrowFactor = 128;
constexpr uint8_t kGroupCupOpeningEffect = 4;
constexpr int kGroupSize = 4;
// Two matches on each of six matchdays: four clubs that all meet home and away. Record and
// GroupCount both rely on this block size.
constexpr int kRecordsPerGroup = 12;
constexpr const char* kGroupBackground =
    "Graficos\\comps\\resultados copa de europa\\liguilla1\\fondo_liguilla1y2.jpg";
constexpr int kTableTops[CGroupCupScreen::kTables] = {139, 250, 360, 471};
constexpr int kLineTops[CGroupCupScreen::kLines] = {139, 195, 251, 307, 362, 417, 472, 527};

void SetOpeningEffect()
{
    if (CPxlMainWindow::pMainWnd)
        CPxlMainWindow::pMainWnd->SetOpenMode(kGroupCupOpeningEffect);
}

} // namespace

// ---- the strip --------------------------------------------------------------------------

CGroupCupDialog::CGroupCupDialog(const CGroupCupStrip& values) : CCupRoundDialog(values.strip, 1, 7), values_(values)
{
}

// The cast is unchecked: the owner given to CreateStrip must be a CGroupCupScreen. A null screen
// stays null, and callers test for that.
CGroupCupScreen* CGroupCupDialog::GroupScreen() const { return static_cast<CGroupCupScreen*>(screen); }

// The pictures are loaded before the first layout because LayOut puts them on the arrows and the
// bar. The strip starts in its knock-out form; ShowRoundAs changes it when a group round comes up.
bool CGroupCupDialog::CreateStrip(CPxlWindow* parent, int x, int y, CCupRoundScreen* owner)
{
    if (!CPxlDialog::Create(parent, SizedRect(x, y, 534, 19), "", kWsTransparent, 0, kUnset, kUnset))
        return false;
    shownRound = 7;
    screen = owner;
    matchday = 0;
    // Every layout shows these; they are loaded once.
    LoadRoundBarPicture(prevOff, "fle_izq_off.bmp");
    LoadRoundBarPicture(prevOn, "fle_izq_on.bmp");
    LoadRoundBarMask(prevOffMask, "fle_izq_off_alpha.bmp");
    LoadRoundBarMask(prevOnMask, "fle_izq_on_alpha.bmp");
    LoadRoundBarPicture(nextOff, "fle_der_off.bmp");
    LoadRoundBarPicture(nextOn, "fle_der_on.bmp");
    LoadRoundBarMask(nextOffMask, "fle_der_off_alpha.bmp");
    LoadRoundBarMask(nextOnMask, "fle_der_on_alpha.bmp");
    LoadRoundBarPicture(bar, values_.knockout.bar);
    LoadRoundBarMask(barMask, values_.knockout.barMask);
    LoadGroupStagePicture(groupBar, values_.groups.bar);
    LoadGroupStageMask(groupBarMask, values_.groups.barMask);
    CreateKnockoutStrip();
    const CCupStrip& strip = values_.strip;
    CCompetition* own = gRegistry ? gRegistry->Find(strip.competition) : nullptr;
    // The emblem is a child of the parent, not of the strip, so logoCentre is in the parent's
    // coordinates.
    return emblem.CreateCentered(parent, strip.logoCentre.x, strip.logoCentre.y,
                                 own ? own->GetResultsPicturePath(0) : "");
}

// The matchday arrows are closed here because LayOut passes over an arrow with an empty rectangle
// without closing it, so those of a group layout would stay visible.
bool CGroupCupDialog::CreateKnockoutStrip()
{
    prevMatchday.Close();
    nextMatchday.Close();
    return LayOut(values_.knockout, bar, barMask);
}

bool CGroupCupDialog::CreateGroupStrip() { return LayOut(values_.groups, groupBar, groupBarMask); }

// Creates the title, captions and arrows anew for one layout, so texts and arrow states from
// before are lost. Callers must set them again afterwards, as ShowRoundAs does. It stops at the
// first window that cannot be created.
bool CGroupCupDialog::LayOut(const CGroupCupBar& layout, CPxlSurface& picture, CPxlSurface& mask)
{
    // A window created again is closed first and loses its disables; the
    // caller then sets the arrows' states.
    const CCupStrip& strip = values_.strip;
    if (!title.Create(this, SizedRect(0, 3, 236, 13), strip.title, kWsTransparent, 0, strip.titleColour, kUnset))
        return false;
    title.SetFont("helneb11");
    title.SetAntiAlias(true);
    if (!caption.Create(this, SizedRect(layout.roundCaption, 95, 13), "", kWsTransparent, 0, kUnset, kUnset))
        return false;
    caption.SetFont("helcb11");
    caption.SetMargin(0);
    if (!matchdayCaption.Create(this, SizedRect(layout.matchdayCaption, 95, 13), "", kWsTransparent, 0, kUnset, kUnset))
        return false;
    matchdayCaption.SetFont("helcb11");
    struct Arrow {
        CPxlButtonControl* button;
        const CRectangulo* rect;
        uint32_t id;
        bool previous;
    };
    const Arrow arrows[] = {
        {&prevArrow, &layout.prevRound, values_.prevRoundId, true},
        {&nextArrow, &layout.nextRound, values_.nextRoundId, false},
        {&prevMatchday, &layout.prevMatchday, values_.prevMatchdayId, true},
        {&nextMatchday, &layout.nextMatchday, values_.nextMatchdayId, false},
    };
    for (const Arrow& a : arrows) {
        // A layout leaves an arrow out by giving it a rectangle with no width, such as 0, 0, 0, 0.
        if (a.rect->right <= a.rect->left)
            continue;
        if (!a.button->Create(this, *a.rect, "", kWsTransparent, a.id, kUnset, kUnset))
            return false;
        // Image 0 is the arrow at rest and image 1 its lit picture, each with its own mask.
        a.button->SetImage(a.previous ? prevOff : nextOff, a.previous ? prevOffMask : nextOffMask, 0, 0, 50, 0);
        a.button->SetImage(a.previous ? prevOn : nextOn, a.previous ? prevOnMask : nextOnMask, 1, 0, 50, 0);
    }
    prevArrow.SetTranspFactor(kDisabledArrowFactor, kGroupCupDisabledState);
    nextArrow.SetTranspFactor(kDisabledArrowFactor, kGroupCupDisabledState);
    SetImage(picture, mask, 0, 0, 50, 0);
    // Done after all windows exist, so that the round arrows end up above the ones created later.
    if (layout.arrowsOnTop) {
        nextArrow.MoveToTop(true);
        prevArrow.MoveToTop(true);
    }
    Invalidate(false);
    return true;
}

void CGroupCupDialog::SetRoundArrows(bool previous, bool next)
{
    prevArrow.EnableIfNecessary(previous);
    nextArrow.EnableIfNecessary(next);
}

// Matchday arrows exist only in a layout that gives them a rectangle, hence the Created tests.
// Matchday 1 disables the left one and the last matchday the right one.
void CGroupCupDialog::SetMatchdayArrows()
{
    if (prevMatchday.Created())
        prevMatchday.EnableIfNecessary(matchday != 1);
    if (nextMatchday.Created())
        nextMatchday.EnableIfNecessary(matchday != CGroupCupScreen::kMatchdays);
}

// An n outside 1 to kMatchdays changes nothing, not even the caption. Otherwise the arrows follow
// the new value, and the screen is filled last with the same number.
void CGroupCupDialog::SetMatchday(int32_t n)
{
    if (n < 1 || n > CGroupCupScreen::kMatchdays)
        return;
    char text[16];
    std::snprintf(text, sizeof text, "Round %d", static_cast<int>(n));
    matchdayCaption.SetText(text, true);
    matchday = n;
    SetMatchdayArrows();
    if (CGroupCupScreen* owner = GroupScreen())
        owner->FillGroups(n);
}

// The order matters. Laying out the strip clears the caption and the arrows' disabled states, so
// both are set after it; the matchday comes after ShowView because it fills tables that ShowView
// builds.
void CGroupCupDialog::ShowRoundAs(int32_t round, bool groupRound, bool previous, bool next)
{
    if (groupRound)
        CreateGroupStrip();
    else
        CreateKnockoutStrip();
    SetRoundArrows(previous, next);
    // An invalid round has already changed the strip and the arrows, but the screen keeps the view
    // it had.
    if (round < 0 || round > values_.finalRound) {
        caption.SetText("ERROR", true);
        return;
    }
    caption.SetText(values_.roundNames[round], true);
    CGroupCupScreen* owner = GroupScreen();
    if (!owner)
        return;
    owner->ShowView(round);
    if (groupRound) {
        const int complete = owner->CompleteMatchdays(round);
        // Opens on the latest complete matchday: with four complete it shows matchday 4, with none
        // it shows matchday 1 and its unplayed matches.
        SetMatchday(complete == 0 ? 1 : complete);
    }
}

int CGroupCupDialog::OnPrevMatchday(CPxlWindow&)
{
    if (matchday > 1)
        SetMatchday(matchday - 1);
    // Repeated here because SetMatchday is not called when the first matchday is already shown.
    SetMatchdayArrows();
    SetOpeningEffect();
    return 1;
}

// Mirrors OnPrevMatchday: on the last matchday only the arrows and the opening effect are set.
int CGroupCupDialog::OnNextMatchday(CPxlWindow&)
{
    if (matchday < CGroupCupScreen::kMatchdays)
        SetMatchday(matchday + 1);
    SetMatchdayArrows();
    SetOpeningEffect();
    return 1;
}

// ---- the group switch -------------------------------------------------------------------

const PXLW_MSGENTRY CGroupSwitch::pxlwMsgEntry[] = {
    {kNcClick, kToggleId, kToggleId, PxlwOn(&CGroupSwitch::OnSwitch)},
    {0, 0, 0, nullptr},
};
// Links the switch's own entries to the base dialog's map; a click with kToggleId reaches
// OnSwitch.
const PXLW_MSGMAP CGroupSwitch::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CGroupSwitch::pxlwMsgEntry};

// The flag flips before it is read, so a press while A to D is showing asks for half 1.
int CGroupSwitch::OnSwitch(CPxlWindow&)
{
    showingFirst = !showingFirst;
    if (screen)
        screen->ShowHalf(showingFirst ? 0 : 1);
    return 1;
}

// ---- the screen object ------------------------------------------------------------------

CGroupCupScreen::CGroupCupScreen(CGroupCupDialog* ownDialog, const CGroupLetters& letterLayout,
                                 std::span<const ECupView> views)
    : CCupRoundScreen(ownDialog, 7, CPunto(41, 88)), letters_(letterLayout), views_(views)
{
}

// A round past the end of the view table, or a negative one, has no view.
ECupView CGroupCupScreen::ViewOf(int32_t round) const
{
    return round >= 0 && static_cast<size_t>(round) < views_.size() ? views_[static_cast<size_t>(round)]
                                                                      : ECupView::None;
}

// Everything the views read is stored before SetRound, which comes last because it draws. The null
// tests precede the strip's creation, since Strip() is used without a further check.
bool CGroupCupScreen::Show(CPxlDialog* host, CCompetition* cup, uint16_t group, uint16_t team)
{
    parent = host;
    competition = cup;
    controlGroup = static_cast<int16_t>(group);
    highlightTeam = team;
    SetShownIn(host, group);
    groupSwitch.screen = this;
    if (!dialog || !tieList || !host)
        return false;
    if (!Strip()->CreateStrip(host, 41, 88, this))
        return false;
    // ShowView ignores a request for the round already in view, so this start value lets any round
    // other than 7 be built. Matchday 1 gives BuildGroupView a valid number to fill with.
    viewRound = 7;
    matchday = 1;
    dialog->SetRound(CurrentRound());
    return true;
}

// The group windows are closed while viewRound still names the old round. Only a group round that
// the cup has reached gets new ones.
void CGroupCupScreen::ShowView(int32_t round)
{
    if (round == viewRound)
        return;
    if (IsGroupRound(viewRound))
        CloseGroupView();
    ShowRound(round);
    if (IsGroupRound(round) && Reached(round))
        BuildGroupView(round);
}

void CGroupCupScreen::CloseGroupView()
{
    for (CGroupTablePanel& table : groupTables)
        table.Close();
    for (CGroupMatchLine& line : matchLines)
        line.Close();
    groupSwitch.Close();
}

// Creates four tables on the left and eight match lines on the right, then fills them for the
// current matchday. ShowRoundAs may fill them again with the matchday it chooses.
void CGroupCupScreen::BuildGroupView(int32_t round)
{
    SetBackground(kGroupBackground);
    for (int k = 0; k < kTables; ++k)
        groupTables[k].Create(parent, CPunto(63, kTableTops[k]), k, kGroupSize);
    for (int j = 0; j < kLines; ++j)
        matchLines[j].Create(parent, CPunto(328, kLineTops[j]), false);
    if (HasSwitch(round))
        CreateSwitch();
    else
        groupSwitch.Create(parent, CRectangulo(0, 0, 90, 150), "", kWsTransparent, 0, kUnset, kUnset);
    const CMatchRecord blank;
    // Every line is blanked first because FillGroups stops at the first group that does not exist
    // and leaves the remaining lines as they are.
    for (CGroupMatchLine& line : matchLines)
        line.SetMatch(blank);
    // Every entry starts at groups A to D; the next press shows E to H.
    groupHalf = 0;
    groupSwitch.showingFirst = true;
    if (switchButton.Created())
        switchButton.SetCheck(true);
    FillGroups(matchday);
}

// Puts a toggle button above a tall box with two columns of letters. The first column starts in
// the highlighted style, which fits the first half that BuildGroupView selects.
void CGroupCupScreen::CreateSwitch()
{
    if (!groupSwitch.Create(parent, CRectangulo(3, 141, 56, 580), "", kWsTransparent, 0, kUnset, kUnset))
        return;
    LoadGroupStagePicture(switchOff, "bot_grupos_off.bmp");
    LoadGroupStagePicture(switchOn, "bot_grupos_on.bmp");
    LoadGroupStageMask(switchMask, "bot_grupos_alpha.bmp");
    LoadGroupStagePicture(boxPicture, "caja_selecc_grupos.bmp");
    LoadGroupStageMask(boxMask, "caja_selecc_grupos_alpha.bmp");
    if (switchButton.Create(&groupSwitch, CRectangulo(0, 0, 53, 17), "", kWsTransparent, CGroupSwitch::kToggleId,
                            kUnset, kUnset)) {
        switchButton.SetImage(switchOff, switchMask, 0, 0, 50, 0);
        switchButton.SetImage(switchOn, switchMask, 1, 0, 50, 0);
    }
    if (selectionBox.Create(&groupSwitch, CRectangulo(1, 18, 54, 549), "", kWsTransparent, 0, kUnset, kUnset)) {
        selectionBox.SetImage(boxPicture, boxMask, 0, 0, 50, 0);
        // Sent to the bottom so that it stays behind the other windows of the switch.
        selectionBox.MoveToBottom(true);
    }
    for (int k = 0; k < 4; ++k) {
        const int y = letters_.top + letters_.step * k;
        // One letter and its terminating zero: k = 2 gives "C" in the first column and "G" in the
        // second.
        const char first[2] = {static_cast<char>('A' + k), 0};
        const char second[2] = {static_cast<char>('E' + k), 0};
        letters[k].Create(&groupSwitch, SizedRect(letters_.firstColumn, y, 23, 22), first, kWsTransparent, 0, kWhite,
                          kUnset);
        letters[k].SetFont(letters_.shownFont);
        letters[4 + k].Create(&groupSwitch, SizedRect(29, y, 23, 22), second, kWsTransparent, 0, kGreyLetter, kUnset);
        letters[4 + k].SetFont("helcb11");
    }
}

// Changes the table headers before refilling, so headings and rows name the same groups. The
// letters are restyled even when no group round is in view.
void CGroupCupScreen::ShowHalf(uint8_t half)
{
    groupHalf = half;
    if (IsGroupRound(viewRound) && Reached(viewRound)) {
        for (int k = 0; k < kTables; ++k) {
            // For half 1 the tables stand for groups 4 to 7, for half 0 for groups 0 to 3.
            groupTables[k].header.group = k + 4 * half;
            groupTables[k].header.Invalidate(false);
        }
        FillGroups(matchday);
    }
    for (int i = 0; i < 8; ++i) {
        // Letters 0 to 3 belong to half 0 and 4 to 7 to half 1, as i / 4 gives 0 or 1.
        const bool shown = (i / 4) == half;
        letters[i].SetFont(shown ? letters_.shownFont : "helcb11");
        letters[i].SetColorFG(shown ? kWhite : kGreyLetter);
        letters[i].Invalidate(false);
    }
}

// Counts only groups whose twelve records are all present: 8 groups with 90 records give 7. Every
// g below this count therefore has a record for matchdays 1 to 6, which is why CompleteMatchdays
// uses Record without a null test.
int CGroupCupScreen::GroupCount(int32_t round) const
{
    const CCupGroups* groups = GroupsOf(round);
    const CLista<CMatchRecord>* records = RecordsOf(round);
    if (!groups || !records)
        return 0;
    return std::min(groups->Groups().count, records->count / kRecordsPerGroup);
}

CMatchRecord* CGroupCupScreen::RecordAt(const CLista<CMatchRecord>& list, int i)
{
    return i >= 0 && i < list.count ? &list.items[i] : nullptr;
}

// Matchdays count from 1, groups and matches from 0: group 1, matchday 3, match 1 is record 12 + 4
// + 1 = 17. Only the whole index is checked, so m = 7 would land in the next group's block.
CMatchRecord* CGroupCupScreen::Record(int32_t round, int g, int m, int i) const
{
    const CLista<CMatchRecord>* records = RecordsOf(round);
    return records ? RecordAt(*records, kRecordsPerGroup * g + 2 * (m - 1) + i) : nullptr;
}

// Walks the matchdays in order across all groups and stops at the first unplayed match. If one
// match of matchday 4 is open the answer is 3, even when later ones have been played.
int CGroupCupScreen::CompleteMatchdays(int32_t round) const
{
    const int groups = GroupCount(round);
    if (groups == 0)
        return 0;
    for (int m = 1; m <= kMatchdays; ++m)
        for (int g = 0; g < groups; ++g)
            for (int i = 0; i < 2; ++i)
                if (!Record(round, g, m, i)->played)
                    return m - 1;
    return kMatchdays;
}

// Lines show matchday n as it stands, but tables count complete matchdays only. With n = 5 and
// three complete, the lines show matchday 5 and each table is ranked on 6 records.
void CGroupCupScreen::FillGroups(int32_t n)
{
    matchday = n;
    const int32_t round = viewRound;
    if (!IsGroupRound(round) || !Reached(round))
        return;
    const int groupCount = GroupCount(round);
    const int shown = std::min(static_cast<int>(n), CompleteMatchdays(round));
    const CMatchRecord blank;
    for (int k = 0; k < kTables; ++k) {
        // With the second half chosen, table 2 shows group 4 + 2 = 6, which is G. Without a switch
        // the table number is the group number.
        const int g = HasSwitch(round) ? 4 * groupHalf + k : k;
        // Group numbers rise with k, so once one is missing the later ones are too.
        if (g >= groupCount)
            return;
        for (int i = 0; i < 2; ++i) {
            const CMatchRecord* record = Record(round, g, n, i);
            matchLines[2 * k + i].SetMatch(record ? *record : blank);
        }
        // GroupsOf cannot be null here: GroupCount answers 0 in that case, and the loop has
        // already returned. The club count is capped at four because the arrays below have that
        // size.
        const CLista<CGroupEntry>& list = GroupsOf(round)->Groups().items[g];
        const int clubs = std::min(list.count, kGroupSize);
        uint16_t teams[kGroupSize] = {}, keys[kGroupSize] = {};
        for (int c = 0; c < clubs; ++c) {
            teams[c] = list.items[c].Team();
            keys[c] = OrderKey(teams[c]);
        }
        std::vector<CMatchRecord*> records;
        // Collects two records per counted matchday; when none is complete the list stays empty.
        for (int m = 1; m <= shown; ++m)
            for (int i = 0; i < 2; ++i)
                records.push_back(Record(round, g, m, i));
        CGroupTableEntry rows[kGroupSize];
        if (!RankGroup(teams, keys, clubs, records.data(), static_cast<int>(records.size()), rows))
            return;
        for (int r = 0; r < clubs; ++r)
            groupTables[k].SetRow(r, rows[r]);
    }
}

// ---- the knock-out views ----------------------------------------------------------------

void CGroupCupScreen::ShowTieList(const CRectangulo& header, const char* headerFont, const CRectangulo& list,
                                  int ties, const CLista<CMatchRecord>& first, const CLista<CMatchRecord>& second,
                                  int secondFrom)
{
    if (roundHeader.CreateRoundHeader(parent, header, 0) && headerFont)
        roundHeader.SetFont(headerFont);
    // A round whose records fall short of its ties shows none.
    if (first.count < ties || second.count < secondFrom + ties)
        return;
    if (!tieList->Create(parent, list, highlightTeam, 16, ties, false, false))
        return;
    std::vector<CMatchRecord*> firsts, seconds;
    for (int t = 0; t < ties; ++t) {
        firsts.push_back(RecordAt(first, t));
        seconds.push_back(RecordAt(second, secondFrom + t));
    }
    tieList->SetTies(firsts.data(), seconds.data());
}

// A missing record counts as unplayed, so a set of legs is complete only when all four records
// exist and are played.
void CGroupCupScreen::ShowQuarterFinals(const CLista<CMatchRecord>& first, const CLista<CMatchRecord>& second,
                                        int secondFrom)
{
    const CMatchRecord* firsts[4] = {};
    const CMatchRecord* seconds[4] = {};
    bool firstLegs = true, secondLegs = true;
    for (int i = 0; i < 4; ++i) {
        firsts[i] = RecordAt(first, i);
        seconds[i] = RecordAt(second, secondFrom + i);
        firstLegs = firstLegs && firsts[i] && firsts[i]->played;
        secondLegs = secondLegs && seconds[i] && seconds[i]->played;
    }
    ShowTieBoxes(firsts, seconds, firstLegs, secondLegs, false);
}

// Boxes 0 and 1 take the first legs, 2 and 3 the second legs of the same ties in the same order.
// That puts the first tie's winner in the first finalist place.
void CGroupCupScreen::ShowSemiFinals(const CLista<CMatchRecord>& first, const CLista<CMatchRecord>& second,
                                     int secondFrom)
{
    const CMatchRecord* legs[4] = {RecordAt(first, 0), RecordAt(first, 1), RecordAt(second, secondFrom), RecordAt(second, secondFrom + 1)};
    auto played = [&legs](int i) { return legs[i] && legs[i]->played; };
    const bool firstLegs = played(0) && played(1);
    const bool secondLegs = played(2) && played(3);
    ShowLegBoxes(legs, firstLegs, secondLegs);
    // A second leg carries the first leg's goals: its winner is the tie's.
    auto winner = [](const CMatchRecord* leg) { return leg->GetWinner() == 1 ? leg->homeTeam : leg->awayTeam; };
    const bool decided = firstLegs && secondLegs;
    // The winner is asked for only once all four legs are played, which also proves that the two
    // pointers are not null; before that both places get 0.
    ShowFinalists(decided ? winner(legs[2]) : 0, decided ? winner(legs[3]) : 0);
}

// The caller supplies the winner, but it is passed on only when the final has been played, and so
// is the shoot-out flag. A null final still gets the winner box and trophy, without a match box.
void CGroupCupScreen::ShowFinal(const CMatchRecord* final, uint16_t winner, uint32_t competitionId)
{
    const bool played = final && final->played;
    winnerBox.Create(parent, CPunto(22, 424), played ? winner : 0, CColor(200, 220, 240),
                     played && final->shootoutTaken);
    ShowTrophy(competitionId, 0x40);
    if (final)
        ShowMatchBox(*final);
}
