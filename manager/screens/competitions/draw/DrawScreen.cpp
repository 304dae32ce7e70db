/*
 * Reveals a draw that is already decided, as ties or as groups of four. ShowDrawScreen builds,
 * captions and runs the screen; Create picks one of five layouts from the number of clubs and
 * hands the list to the matching reel. Confirmed entries come back through the Reveal methods,
 * which place them in list order with the shared counter revealed as the index of the next entry.
 * OnFinish cuts this short by filling rows straight from the tie records or the copied team list.
 * The tie records are borrowed and must outlive the run.
 */
#include "manager/screens/competitions/draw/DrawScreen.h"

#include <algorithm>
#include <new>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/MainWindow.h"

namespace {

constexpr uint32_t kDrawScreenNoFill = 0x800;

// Indexed by drawKind, so the order must follow the enum; the two group kinds share a picture.
constexpr const char* kBackgrounds[] = {
    "Graficos\\comps\\sorteo\\sorteogrupos_fondo.jpg", "Graficos\\comps\\sorteo\\sorteogrupos_fondo.jpg",
    "Graficos\\comps\\sorteo\\sorteo16_fondo.jpg",     "Graficos\\comps\\sorteo\\sorteo4_fondo.jpg",
    "Graficos\\comps\\sorteo\\sorteo2_fondo.jpg",
};

// Boxes 0 and 1 run down the left column, 2 and 3 down the right. GroupRow, BuildGroupLayout and
// CaptionBoxes rely on this when they split at g = 2.
constexpr CPunto kGroupBoxPlaces[CDrawScreen::kGroupBoxes] = {{347, 122}, {347, 316}, {484, 122}, {484, 316}};

bool IsHumanManagedClub(uint16_t id)
{
    const CTeam* team = id ? gTeamTable.FindById(id) : nullptr;
    return team && team->IsHumanManaged();
}

} // namespace

// The id ranges must stay apart: pair rows take 10 to 17, MORE GROUPS is 18 and one page of group
// rows takes 19 to 34. The scroll notifications share a handler because it reads the bar's
// position, not the kind of movement.
const PXLW_MSGENTRY CDrawScreen::pxlwMsgEntry[] = {
    {kNcClick, kFinishId, kFinishId, PxlwOn(&CDrawScreen::OnFinish)},
    {kNcClick, kMoreGroupsId, kMoreGroupsId, PxlwOn(&CDrawScreen::OnMoreGroups)},
    {kNcClick, kContinueId, kContinueId, PxlwOn(&CDrawScreen::OnContinueDraw)},
    {kNcScrollBack, kScrollId, kScrollId, PxlwOn(&CDrawScreen::OnScroll)},
    {kNcScrollForward, kScrollId, kScrollId, PxlwOn(&CDrawScreen::OnScroll)},
    {kNcPageBack, kScrollId, kScrollId, PxlwOn(&CDrawScreen::OnScroll)},
    {kNcPageForward, kScrollId, kScrollId, PxlwOn(&CDrawScreen::OnScroll)},
    {kNcScrollDrag, kScrollId, kScrollId, PxlwOn(&CDrawScreen::OnScroll)},
    {kNcMouseIn, kFirstPairRowId, kFirstPairRowId + kPairRows - 1, PxlwOn(&CDrawScreen::OnPairRowHover)},
    {kNcMouseIn, kFirstGroupRowId, 51, PxlwOn(&CDrawScreen::OnGroupRowHover)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CDrawScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CDrawScreen::pxlwMsgEntry};

// A non-null teams makes this a group draw and count its length; otherwise count clubs make count
// / 2 ties, read from firstLeg. The checks on the draw itself come before CreateFrame, so a
// refused draw leaves no window behind.
int CDrawScreen::Create(CPxlWindow* parent, uint32_t, int count, CMatchRecord* const* firstLeg, CMatchRecord* const*,
                        const uint16_t* teams, int, bool oneLeg)
{
    firstLegs = firstLeg ? *firstLeg : nullptr;
    singleLeg = oneLeg;
    finished = false;
    revealed = 0;

    uint16_t human = 0;
    if (!teams) {
        teamCount = count;
        pairCount = count / 2;
        if (pairCount <= 0 || !firstLegs)
            return 0;
        // There is no early exit: with several human-managed clubs the last in list order becomes
        // the one passed to the competition caption.
        for (int i = 0; i < pairCount; ++i)
            for (uint16_t id : {firstLegs[i].homeTeam, firstLegs[i].awayTeam})
                if (IsHumanManagedClub(id))
                    human = id;
    } else {
        teamCount = count > 0 ? count : 0;
        groupCount = teamCount / 4;
        if (teamCount > 0) {
            // A copy is kept because FINISH and paging refill the rows from this list long after
            // Create has returned.
            groupTeams.reset(new (std::nothrow) uint16_t[static_cast<size_t>(teamCount)]);
            if (!groupTeams)
                throw CPxlException("", kPxlErrorOutOfMemory);
            std::copy(teams, teams + teamCount, groupTeams.get());
        }
        for (int i = 0; i < teamCount; ++i)
            if (IsHumanManagedClub(groupTeams[i]))
                human = groupTeams[i];
    }
    if (!human || !gScreenInformation)
        return 0;

    // The special layouts need exact counts. 16 teams make four groups, while 8 or 32 teams fall
    // to kManyGroups; two and four ties have their own kinds, and one, three or eight ties use
    // kManyPairs.
    if (teams)
        drawKind = groupCount == 4 ? kFourGroups : kManyGroups;
    else
        drawKind = pairCount == 2 ? kTwoPairs : pairCount == 4 ? kFourPairs : kManyPairs;

    if (!CreateFrame(parent, kScreenId, nullptr))
        return 0;
    // The draw has no help page.
    helpButton.Close();
    LoadPicture(background, kBackgrounds[drawKind]);

    competitionPicture.Create(this, CRectangulo(4, 56, 338, 229), "", kDrawScreenNoFill, 0, CColor(kNoColour),
                              CColor(kNoColour));
    const char* picture = gCurrentCompetition ? gCurrentCompetition->GetDrawBackgroundPath(0) : nullptr;
    if (picture && *picture && LoadPicture(competitionPictureSurface, picture))
        competitionPicture.SetImage(competitionPictureSurface, 0, 0, 50, 0);
    title.Create(this, CRectangulo(111, 182, 111 + 235, 182 + 22), "", kDrawScreenNoFill | kAlignLeft, 0, CColor(kNoColour),
                 CColor(kNoColour));
    title.SetFont("helneb14");
    subtitle.Create(this, CRectangulo(140, 198, 140 + 220, 198 + 20), "", kDrawScreenNoFill | kAlignLeft, 0, CColor(kNoColour),
                    CColor(kNoColour));
    subtitle.SetFont("helneb11");
    Invalidate(false);

    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, human);

    // Must precede the first CreateButton, which takes the button size from these faces.
    LoadGeneralButtonFaces(buttonOn, buttonOff, buttonOnMask, buttonOffMask);
    CreateButton(finishButton, 492, 517, "FINISH", kFinishId);

    revealed = 0;
    switch (drawKind) {
    case kManyPairs:
        visibleRows = 8;
        CreatePairRows(8, 339, 114, 46, 49);
        break;
    case kFourPairs:
        visibleRows = 4;
        CreatePairRows(4, 339, 134, 46, 98);
        break;
    case kTwoPairs:
        visibleRows = 2;
        CreatePairRows(2, 339, 161, 100, 168);
        break;
    default:
        BuildGroupLayout();
        if (drawKind == kManyGroups) {
            finishButton.Move(CRectangulo(469, 494, 469 + finishButton.Width(), 494 + finishButton.Height()), 0);
            CreateButton(moreGroupsButton, 379, 494, "MORE GROUPS", kMoreGroupsId);
            moreGroupsButton.Enable(false, false);
            BuildGroupLayout();
        }
        break;
    }
    // More than 16 clubs means more ties than the eight rows hold. Smaller draws have no bar, so
    // SetScrollRange, RevealPair and ScrollPairs test Created first.
    if (!teams && teamCount > 16) {
        scrollBar.Create(this, CRectangulo(634, 220, 650, 420), kScrollId);
        SetScrollRange(static_cast<int>(revealed));
        scrollBar.SetPos(0);
    }
    SetFont("helneb14");

    const CRectangulo reel(3, 234, 329, 374);
    if (!teams) {
        pairsReel.screen = this;
        pairsReel.Create(this, reel);
        pairsReel.SetPairs(firstLegs, pairCount, 0);
        pairsPanel.Create(this, CRectangulo(3, 377, 358, 539));
        BlendListCaption("MATCHES");
    } else {
        groupReel.screen = this;
        groupReel.Create(this, reel);
        groupReel.SetTeams(groupTeams.get(), teamCount, 0);
        BlendListCaption("GROUPS");
        teamPanel.Create(this, CRectangulo(42, 420, 285, 496));
    }
    return 1;
}

void CDrawScreen::CreateButton(CPxlButtonControl& button, int x, int y, const char* text, uint32_t id)
{
    const int w = buttonOff.Created() ? buttonOff.Width() : 1, h = buttonOff.Created() ? buttonOff.Height() : 1;
    button.Create(this, CRectangulo(x, y, x + w, y + h), text, kDrawScreenNoFill, id, CColor(kNoColour), CColor(kNoColour));
    if (buttonOff.Created() && buttonOffMask.Created())
        button.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
    HearOverPlate(button, buttonOffMask);
    if (buttonOn.Created() && buttonOnMask.Created())
        button.SetImage(buttonOn, buttonOnMask, 1, 0, 50, 0);
    button.SetFont("helcb11");
}

void CDrawScreen::CreatePairRows(int count, int x, int y, int height, int spacing)
{
    for (int k = 0; k < count; ++k) {
        // count must fit the chosen array: at most two large rows or eight normal ones.
        CDrawPairRow& row = drawKind == kTwoPairs ? largePairRows[k] : pairRows[k];
        const int top = y + spacing * k;
        row.Create(this, CRectangulo(x, top, x + 290, top + height), kFirstPairRowId + static_cast<uint32_t>(k));
    }
}

// The caption of the list, written in white into a work surface and laid
// over the background.
void CDrawScreen::BlendListCaption(const char* text)
{
    CPxlSurface work;
    if (!work.Create(212, 20, kDepth8, 0, kNoColorKey) || !background.Created())
        return;
    work.Text(FontInfo(), text, CRectangulo(0, 0, 212, 20), kWhite, 256, 0, 0, 0, 0, 0);
    // This changes the background surface itself, so it must run after the background has been
    // loaded.
    background.DrawMask(CRectangulo(382, 33, 382 + 212, 33 + 20), work, CPunto(0, 0), kWhite);
}

void CDrawScreen::SetCaptions(const char* titleText, const char* subtitleText)
{
    title.SetText(titleText ? titleText : "", false);
    subtitle.SetText(subtitleText ? subtitleText : "", false);
    title.Invalidate(false);
    subtitle.Invalidate(false);
}

bool CDrawScreen::Complete() const
{
    // A pair draw that the reel carries to its end leaves finished false and is recognised by the
    // reel's own count; FINISH sets the flag directly.
    return finished || (IsGroupDraw() ? groupReel.AllConfirmed() : pairsReel.AllConfirmed());
}

// ---- the list of ties ------------------------------------------------------------------------

void CDrawScreen::SetScrollRange(int total)
{
    if (!scrollBar.Created())
        return;
    const long page = static_cast<long>(visibleRows);
    scrollBar.SetRangeStep(total, page, 1, page - 1);
    scrollBar.Invalidate(false);
}

void CDrawScreen::RevealPair(uint16_t home, uint16_t away)
{
    // Ties must arrive in record order, because the earlier rows are refilled from firstLegs by
    // index. With eight rows and ten ties already shown, r is 10 and first is 3: rows 0 to 6 take
    // ties 3 to 9 and row 7 takes the new tie 10. A list the user had scrolled up thus returns to
    // its end.
    const int lastRow = LastPairRow();
    const int r = static_cast<int>(revealed);
    if (r > lastRow) {
        // The rows show the ties revealed last, the new one in the last row.
        const int first = r - lastRow;
        for (int k = 0; k < lastRow && first + k < pairCount; ++k)
            pairRows[k].SetPair(firstLegs[first + k].homeTeam, firstLegs[first + k].awayTeam);
        // The range grows to include the new tie before the bar moves, so the new position lies
        // within it.
        SetScrollRange(r + 1);
        if (scrollBar.Created())
            scrollBar.SetPos(first);
    }
    pairRows[std::min(r, lastRow)].SetPair(home, away);
    ++revealed;
    SetScrollRange(static_cast<int>(revealed));
    if (static_cast<int>(revealed) == pairCount)
        finishButton.EnableIfNecessary(false);
}

void CDrawScreen::RevealLargePair(uint16_t home, uint16_t away)
{
    // There are two large rows; a further call changes neither them nor the counter.
    if (revealed < 2) {
        largePairRows[revealed].SetPair(home, away);
        ++revealed;
    }
    if (static_cast<int>(revealed) == pairCount)
        finishButton.EnableIfNecessary(false);
}

void CDrawScreen::ScrollPairs(int position)
{
    // A negative position shows the list from its top, and rows that would pass the last tie keep
    // their contents. Two-pair draws are skipped because their ties stand in largePairRows.
    const int first = std::max(position, 0);
    for (int k = 0; k < static_cast<int>(visibleRows) && drawKind != kTwoPairs; ++k)
        if (first + k < pairCount)
            pairRows[k].SetPair(firstLegs[first + k].homeTeam, firstLegs[first + k].awayTeam);
    if (scrollBar.Created())
        scrollBar.SetPos(position);
}

int CDrawScreen::OnScroll(CPxlWindow&)
{
    ScrollPairs(static_cast<int>(scrollBar.Pos()));
    return 1;
}

int CDrawScreen::OnPairRowHover(CPxlWindow& control)
{
    const auto* row = dynamic_cast<const CDrawPairRow*>(&control);
    if (row && row->homeTeam && Complete())
        pairsPanel.ShowPair(row->homeTeam, row->awayTeam, "", "", singleLeg);
    return 1;
}

// ---- the groups ------------------------------------------------------------------------------

CDrawGroupRow& CDrawScreen::GroupRow(int g, int slot)
{
    // Each side's array holds two boxes of four rows: box 3, slot 2 is index 6 on the right, and
    // box 1, slot 0 is index 4 on the left.
    const int index = (g % 2) * 4 + slot;
    return g < 2 ? static_cast<CDrawGroupRow&>(leftGroupRows[index]) : rightGroupRows[index];
}

int CDrawScreen::GroupTeamsOnPage(int page) const
{
    // With 24 teams page 0 holds 16 and page 1 holds 8. A result of 0 for page 1 tells the callers
    // there is no second page.
    const int placed = std::min(teamCount, kMostGroupTeams);
    return std::clamp(placed - page * kPageTeams, 0, kPageTeams);
}

// The boxes come first because the rows are their children. The second page reuses the same rows
// and ids, so page 0's count is laid out in either case. The captions return to the first four
// groups, and a caller moving on to page 1 must set them again.
void CDrawScreen::BuildGroupLayout()
{
    for (int g = 0; g < kGroupBoxes; ++g)
        groupBoxes[g].Create(this, kGroupBoxPlaces[g]);
    for (int i = 0; i < GroupTeamsOnPage(0); ++i) {
        const int slot = i % 4, g = i / 4;
        const int width = g < 2 ? 140 : 170;
        const int top = 20 + 32 * slot;
        CDrawGroupRow& row = GroupRow(g, slot);
        row.Create(&groupBoxes[g], CRectangulo(0, top, width, top + 34), kFirstGroupRowId + static_cast<uint32_t>(i));
        row.SetFont("helneb10");
    }
    CaptionBoxes(0);
}

void CDrawScreen::CaptionBoxes(int firstGroup)
{
    for (int g = 0; g < kGroupBoxes; ++g)
        groupBoxes[g].SetCaption(firstGroup + g, g >= 2);
}

void CDrawScreen::RevealGroupTeam(uint16_t team)
{
    const int i = static_cast<int>(revealed);
    if (i < kMostGroupTeams) {
        // The 17th team finds the boxes full, so they are closed and rebuilt; the flag keeps this
        // from happening again for the teams after it.
        if (i >= kPageTeams && !secondPageLaidOut) {
            for (CDrawGroupBox& box : groupBoxes)
                box.Close();
            BuildGroupLayout();
            secondPageLaidOut = true;
        }
        // Team index 21 becomes j = 5, which is slot 1 of box 1.
        const int j = i >= kPageTeams ? i - kPageTeams : i;
        GroupRow(j / 4, j % 4).SetTeam(team);
    }
    // Teams beyond the last row are counted too, since the end of the draw is found by comparing
    // with teamCount.
    ++revealed;
    // Has to follow the rebuild above, which put the first four captions back.
    if (static_cast<int>(revealed) > kPageTeams && drawKind == kManyGroups)
        CaptionBoxes(4);
    if (static_cast<int>(revealed) == teamCount) {
        if (moreGroupsButton.Created())
            moreGroupsButton.EnableIfNecessary(true);
        finishButton.EnableIfNecessary(false);
        // In a two-page draw the boxes now hold page 1, so the next MORE GROUPS click returns to
        // page 0.
        firstPageShown = false;
        finished = true;
    }
}

void CDrawScreen::ShowGroupPage(int page)
{
    // The loop covers page 0's rows, not just n, so that a short second page clears the surplus:
    // with 24 teams, rows 0 to 7 take teams 16 to 23 and rows 8 to 15 take 0.
    const int n = GroupTeamsOnPage(page);
    for (int j = 0; j < GroupTeamsOnPage(0); ++j)
        GroupRow(j / 4, j % 4).SetTeam(j < n ? groupTeams[page * kPageTeams + j] : 0);
    CaptionBoxes(page * 4);
}

int CDrawScreen::OnMoreGroups(CPxlWindow&)
{
    // Only a finished draw of more than one page of groups pages.
    if (!Complete() || GroupTeamsOnPage(1) == 0)
        return 1;
    firstPageShown = !firstPageShown;
    ShowGroupPage(firstPageShown ? 0 : 1);
    return 1;
}

int CDrawScreen::OnGroupRowHover(CPxlWindow& control)
{
    const auto* row = dynamic_cast<const CDrawGroupRow*>(&control);
    if (row && row->team && Complete())
        teamPanel.ShowTeam(row->team);
    return 1;
}

// ---- FINISH and CONTINUE ---------------------------------------------------------------------

int CDrawScreen::OnFinish(CPxlWindow&)
{
    if (finished)
        return 1;
    if (!IsGroupDraw()) {
        const int lastRow = drawKind == kTwoPairs ? 1 : LastPairRow();
        pairsReel.FinishAll();
        // r is read again from revealed because the Reveal call advances it. Only free rows are
        // filled: with 16 ties and 3 revealed, ties 3 to 7 are placed and the loop ends at 8,
        // leaving the rest to the scroll bar.
        for (int r = static_cast<int>(revealed); r <= lastRow && r < pairCount; r = static_cast<int>(revealed)) {
            if (drawKind == kTwoPairs)
                RevealLargePair(firstLegs[r].homeTeam, firstLegs[r].awayTeam);
            else
                RevealPair(firstLegs[r].homeTeam, firstLegs[r].awayTeam);
        }
        // Opens the full list to the bar. It must follow the loop, where RevealPair sets the range
        // to the number revealed.
        SetScrollRange(pairCount);
        // The reel and the panel stop on the tie placed last, not on the
        // teams that were rolling past.
        const int last = static_cast<int>(revealed) - 1;
        if (last >= 0 && last < pairCount) {
            pairsReel.StopOn(last);
            pairsPanel.ShowPair(firstLegs[last].homeTeam, firstLegs[last].awayTeam, "", "", singleLeg);
        }
    } else {
        groupReel.FinishAll();
        // The rows are filled at once from groupTeams without advancing revealed, so completion
        // rests on finished, set below.
        ShowGroupPage(drawKind == kFourGroups || GroupTeamsOnPage(1) == 0 ? 0 : 1);
        if (moreGroupsButton.Created())
            moreGroupsButton.EnableIfNecessary(true);
        firstPageShown = false;
        // The page shown ends with the last team of the draw.
        if (teamCount > 0) {
            groupReel.StopOn(teamCount - 1);
            teamPanel.ShowTeam(groupTeams[teamCount - 1]);
        }
    }
    // The last pair revealed may have disabled it already.
    finishButton.EnableIfNecessary(false);
    finished = true;
    return 1;
}

int CDrawScreen::OnContinueDraw(CPxlWindow&)
{
    EndModal(0);
    return 1;
}

// ---- the round drivers' protocol --------------------------------------------------------------

uint32_t ShowDrawScreen(const CDrawScreenRequest& request, const DrawScreenRun& run)
{
    CPxlMainWindow* main = CPxlMainWindow::MainWnd();
    if (!main)
        return kDrawScreenNotShown;
    uint32_t result = kDrawScreenNotShown;
    {
        std::unique_ptr<CDrawScreen> screen = NewOwned<CDrawScreen>();
        // Create takes the address of a record pointer, so locals serve; it copies the pointer to
        // the first legs and keeps neither address.
        CMatchRecord* first = request.firstLegs;
        CMatchRecord* second = request.secondLegs;
        if (!screen->Create(main, request.competition, request.clubs, &first, &second, request.groupIds, 0,
                            request.singleLeg))
            return kDrawScreenNotShown;
        screen->SetCaptions(request.title, request.caption);
        screen->OnShow();
        // A given run replaces the modal loop and its answer is returned unchanged. It must not
        // keep the reference, as the screen is deleted when this block ends.
        result = run ? run(*screen) : screen->RunModal(0);
    }
    return result;
}
