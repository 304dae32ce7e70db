/*
 * Lets the user tick what a scout should look for and where, starts the search and lists the
 * players it found. BuildBody is the centre: it closes all controls, copies the club's search into
 * `working`, recreates the controls, disables those above the scout's level and picks the result
 * list or a message. The click handlers change only `working`. OnStartSearch copies it into a new
 * search and passes that to the human club, and clubSearch is the screen's plain pointer to it.
 * Hiring a scout runs BuildBody again.
 */
#include "manager/screens/transfers/search/ScoutScreen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/playerlist/PlayerList.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/HumanClub.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/transfers/search/YouthSearchPanel.h"
#include "manager/screens/transfers/staff/StaffSigning.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

constexpr uint32_t kBoxStyle = 0x10800;
constexpr uint32_t kScoutPhotoFlags = 0x40; // the picture's "_alpha" file is its mask
constexpr uint32_t kScoutOneOk = 4097;
// A wildcard for the fields of a competition pattern that should not restrict the selection.
constexpr uint16_t kScoutAny = 0xFFFF;
constexpr uint32_t kAllLevels = 10; // a box every scout may use from this level
const CColor kScoutValueColour(199, 236, 255);
const CRectangulo kScrollRect(408, 410, 422, 522);

const char* const kNoScoutText = "You need to hire a scout to search for a player.";
const char* const kSelectText = "Select the capabilities that\n\nyou want and press SEARCH.";
const char* const kNoCapabilityText = "\n\nSelect at least one capability: AGE, QUALITY, POSITION, ROL. or PRICE.";
const char* const kNoPlaceText = "\n\nSelect at least one league, or PLAYERS IN FINAL YEAR OF CONTRACT, E.U. PLAYERS, "
                                 "NON E.U. PLAYERS or FREE TRANSFERS.";

#define FICHAR "Graficos\\Fichar\\"
#define FLECHAS "Graficos\\botones\\Flechas\\"

// Points are top left corners of the box and its two arrows. `values` is a count, so valid values
// run from 0 to values - 1, and fromLevel is the lowest scout level that may tick the box.
struct Criterion {
    const char* caption;
    CRectangulo captionRect;
    CPunto box, previous, next;
    CRectangulo label;
    uint8_t values;
    uint32_t fromLevel;
};
// Age, quality, position group, position, price.
const Criterion kCriterionTable[CScoutScreen::kCriteria] = {
    {"AGE", {65, 213, 139, 227}, {29, 213}, {47, 230}, {128, 230}, SizedRect(77, 237, 50, 14), kAgeBands, 1},
    {"QUALITY", {65, 294, 139, 308}, {29, 294}, {47, 311}, {128, 311}, SizedRect(77, 318, 50, 14), kQualityBands, 1},
    {"POSITION", {214, 133, 366, 147}, {178, 133}, {196, 151}, {350, 151}, SizedRect(226, 157, 123, 14), 4, 3},
    {"ROL.", {215, 213, 367, 227}, {179, 213}, {196, 230}, {350, 230}, SizedRect(227, 237, 123, 14), kPositionCount, 6},
    {"PRICE", {215, 294, 367, 308}, {179, 294}, {196, 311}, {350, 311}, SizedRect(227, 318, 123, 14), kPriceBands, 5},
};
// Row numbers in the criterion table. They must move with their rows, because CriterionValue,
// ShowCriterion and the rule that a group and a position exclude each other depend on them.
constexpr int kGroup = 2, kScoutPosition = 3;

// Used for flags and feet alike. Flags are found by comparing ids, but feet by subtracting the
// first id, so the foot ids have to stay consecutive and in table order.
struct CheckPlace {
    uint32_t id;
    CPunto box;
    const char* caption;
    CRectangulo captionRect;
    uint32_t fromLevel;
};
// Final year, E.U., non-E.U., free transfers.
const CheckPlace kFlagTable[CScoutScreen::kFlags] = {
    {317, {405, 143}, "PLAYERS IN FINAL YEAR OF\nCONTRACT", SizedRect(441, 135, 189, 30), 7},
    {325, {406, 243}, "E.U. PLAYERS", SizedRect(442, 243, 188, 14), 7},
    {326, {406, 276}, "NON E.U. PLAYERS", SizedRect(442, 276, 188, 14), 8},
    {327, {406, 309}, "FREE TRANSFERS", SizedRect(442, 309, 188, 14), 9},
};
// Left, right, both footed.
const CheckPlace kFootTable[CScoutScreen::kFeet] = {
    {331, {529, 374}, "Left ftd.", SizedRect(564, 374, 66, 14), kAllLevels},
    {332, {406, 375}, "Right ftd.", SizedRect(442, 375, 66, 14), kAllLevels},
    {333, {406, 342}, "Both ftd.", SizedRect(442, 342, 188, 14), kAllLevels},
};
// The stored foot value for each box, in the order of the foot table: ticking "Left ftd." stores
// 1, "Right ftd." 0 and "Both ftd." 2.
constexpr uint8_t kFootValues[CScoutScreen::kFeet] = {1, 0, 2};
// Each box stands beside its caption, on the caption's line.
const CPunto kLeagueBoxes[CScoutScreen::kLeaguePlaces] = {{405, 177}, {406, 210}, {528, 177}, {528, 209}};
const CPunto kLeagueCaptions[CScoutScreen::kLeaguePlaces] = {{441, 177}, {442, 210}, {564, 177}, {564, 209}};
// The team's own league is open to a scout from level 1, the country's other leagues from level 4.
constexpr uint32_t kOwnLeagueLevel = 1, kLeagueLevel = 4;

// A level-0 scout, as a level-10 one, may use every box.
bool Allowed(uint32_t level, uint32_t fromLevel) { return level == 0 || level >= fromLevel; }

// Lets the closing methods run over controls that were never made, as on the first BuildBody.
void CloseIfCreated(CPxlWindow& w)
{
    if (w.Created())
        w.Close();
}

// The criteria and flags of one search into another.
void CopyCriteria(CScoutSearch& to, const CScoutSearch& from)
{
    // Takes only what the user can choose. The team, the players found and the weeks left are not
    // touched, so callers set or copy those separately.
    to.ageBand = from.ageBand;
    to.qualityBand = from.qualityBand;
    to.positionGroup = from.positionGroup;
    to.priceBand = from.priceBand;
    to.position = from.position;
    to.foot = from.foot;
    to.includeFinalYear = from.includeFinalYear;
    to.includeEu = from.includeEu;
    to.includeNonEu = from.includeNonEu;
    to.includeFreeTransfers = from.includeFreeTransfers;
    to.leagueMarks.entries = from.leagueMarks.entries;
}

} // namespace

// Each criterion owns three ids in a row: box, next arrow, previous arrow. AGE has 302 to 304 and
// PRICE 314 to 316, and the handlers divide by three to get back to the criterion. Row clicks and
// scrolling go to the base list screen's own handlers.
const PXLW_MSGENTRY CScoutScreen::pxlwMsgEntry[] = {
    {kNcClick, kFirstRowId, kFirstRowId + kResultRows, PxlwOn(&CPlayerListScreen::OnRowClick)},
    {kNcMouseIn, kFirstRowId, kFirstRowId + kResultRows, PxlwOn(&CScoutScreen::OnResultRowEnter)},
    {kNcMouseOut, kFirstRowId, kFirstRowId + kResultRows, PxlwOn(&CScoutScreen::OnResultRowLeave)},
    {kNcClick, kSignId, kSignId, PxlwOn(&CScoutScreen::OnSignScout)},
    {kNcScrollBack, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcScrollForward, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcPageBack, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcPageForward, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcScrollDrag, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcClick, kSearchId, kSearchId, PxlwOn(&CScoutScreen::OnStartSearch)},
    {kNcClick, 302, 302, PxlwOn(&CScoutScreen::OnCriterionBox)},
    {kNcClick, 305, 305, PxlwOn(&CScoutScreen::OnCriterionBox)},
    {kNcClick, 308, 308, PxlwOn(&CScoutScreen::OnCriterionBox)},
    {kNcClick, 311, 311, PxlwOn(&CScoutScreen::OnCriterionBox)},
    {kNcClick, 314, 314, PxlwOn(&CScoutScreen::OnCriterionBox)},
    {kNcClick, 303, 303, PxlwOn(&CScoutScreen::OnCriterionNext)},
    {kNcClick, 306, 306, PxlwOn(&CScoutScreen::OnCriterionNext)},
    {kNcClick, 309, 309, PxlwOn(&CScoutScreen::OnCriterionNext)},
    {kNcClick, 312, 312, PxlwOn(&CScoutScreen::OnCriterionNext)},
    {kNcClick, 315, 315, PxlwOn(&CScoutScreen::OnCriterionNext)},
    {kNcClick, 304, 304, PxlwOn(&CScoutScreen::OnCriterionPrevious)},
    {kNcClick, 307, 307, PxlwOn(&CScoutScreen::OnCriterionPrevious)},
    {kNcClick, 310, 310, PxlwOn(&CScoutScreen::OnCriterionPrevious)},
    {kNcClick, 313, 313, PxlwOn(&CScoutScreen::OnCriterionPrevious)},
    {kNcClick, 316, 316, PxlwOn(&CScoutScreen::OnCriterionPrevious)},
    {kNcClick, kFinalYearId, kFinalYearId, PxlwOn(&CScoutScreen::OnFlagBox)},
    {kNcClick, kFirstLeagueId, kFirstLeagueId + 5, PxlwOn(&CScoutScreen::OnLeagueBox)},
    {kNcClick, kEuId, kFreeTransfersId, PxlwOn(&CScoutScreen::OnFlagBox)},
    {kNcClick, kFirstFootId, kFirstFootId + kFeet - 1, PxlwOn(&CScoutScreen::OnFootBox)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CScoutScreen::pxlwMsgMap = {&CPlayerListScreen::pxlwMsgMap, CScoutScreen::pxlwMsgEntry};

CManagerScreen* CreateScoutScreen() { return NewOrThrow<CScoutScreen>(); }

// The two lists own their heap-made controls. They are emptied after the deletes, so a second
// call, such as the destructor's after CloseBody, finds nothing left to free.
void CScoutScreen::DeleteLeagueBoxes()
{
    for (int i = 0; i < leagueBoxes.count; ++i)
        delete leagueBoxes.items[i];
    leagueBoxes.RemoveAll();
    for (int i = 0; i < leagueCaptions.count; ++i)
        delete leagueCaptions.items[i];
    leagueCaptions.RemoveAll();
}

CScoutScreen::~CScoutScreen()
{
    DeleteLeagueBoxes();
}

// Returns false without a club or when the frame cannot be made. The pictures are loaded once here
// because BuildBody can run several times and uses them each time; it comes last for that reason.
bool CScoutScreen::Setup(CManagerMainWindow* main, CTeam* club, uint32_t)
{
    if (!club || !CreateFrame(main, kScreenId, club))
        return false;
    helpPage = "ayuda\\secretario_tecnico.htm";
    SetTitle("SCOUT");
    CManagerPlate::Create(managerPlate, this, club->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, club->id);
    LoadPicture(boxOn, "Graficos\\Juveniles\\boton_on.bmp");
    LoadPicture(boxChecked, "Graficos\\Juveniles\\boton_rojo.bmp");
    LoadPicture(boxDisabled, "Graficos\\Juveniles\\boton_inactivo.bmp");
    LoadMask(boxMask, "Graficos\\Juveniles\\boton_rojo_alpha.bmp");
    LoadPicture(leftOff, FLECHAS "fle_izq_off.bmp");
    LoadPicture(leftOn, FLECHAS "fle_izq_on.bmp");
    LoadMask(leftOffMask, FLECHAS "fle_izq_off_alpha.bmp");
    LoadMask(leftOnMask, FLECHAS "fle_izq_on_alpha.bmp");
    LoadPicture(rightOff, FLECHAS "fle_der_off.bmp");
    LoadPicture(rightOn, FLECHAS "fle_der_on.bmp");
    LoadMask(rightOffMask, FLECHAS "fle_der_off_alpha.bmp");
    LoadMask(rightOnMask, FLECHAS "fle_der_on_alpha.bmp");
    LoadGeneralButtonFaces(buttonOn, buttonOff, buttonOnMask, buttonOffMask);
    LoadPicture(coin, FICHAR "ico_din.bmp");
    LoadMask(coinMask, FICHAR "ico_din_alpha.bmp");
    LoadMarketRowFaces(faces);
    BuildBody();
    return true;
}

// Returns a reference into `working`, so callers can assign to it or step it directly. Any index
// outside 0 to 3 yields the price band, which is why the click handlers check the range first.
uint8_t& CScoutScreen::CriterionValue(int criterion)
{
    switch (criterion) {
    case 0: return working.ageBand;
    case 1: return working.qualityBand;
    case kGroup: return working.positionGroup;
    case kScoutPosition: return working.position;
    default: return working.priceBand;
    }
}

void CScoutScreen::CloseBody()
{
    DeleteLeagueBoxes();
    for (int c = 0; c < kCriteria; ++c)
        for (CPxlWindow* w : {static_cast<CPxlWindow*>(&criterionBoxes[c]), static_cast<CPxlWindow*>(&nextArrows[c]),
                              static_cast<CPxlWindow*>(&previousArrows[c]), static_cast<CPxlWindow*>(&valueLabels[c])})
            CloseIfCreated(*w);
    for (CPxlButtonControl& box : flagBoxes)
        CloseIfCreated(box);
    for (CPxlButtonControl& box : footBoxes)
        CloseIfCreated(box);
    for (COptionLabel& caption : criterionCaptions)
        CloseIfCreated(caption);
    for (COptionLabel& caption : flagCaptions)
        CloseIfCreated(caption);
    for (COptionLabel& caption : footCaptions)
        CloseIfCreated(caption);
    CloseIfCreated(searchButton);
    // The SIGN button is a child of the message panel, so it is closed before its parent.
    CloseIfCreated(signButton);
    CloseIfCreated(messagePanel);
    CloseIfCreated(staffPanel);
    CloseResults();
}

// Builds the whole body from the current state, both at setup and after a scout is hired. It
// starts by closing everything, so no control is created twice.
void CScoutScreen::BuildBody()
{
    CloseBody();
    // Stays null when the club is not human or has no search yet. The choice at the end relies on
    // that.
    clubSearch = team->humanClub ? static_cast<CScoutSearch*>(team->humanClub->scoutSearch) : nullptr;
    league = gRegistry ? gRegistry->Find(team->leagueId) : nullptr;
    CEmployee* scout = team->GetEmployee(kJobScout);

    // Starts from an empty search, which is what the user sees when the club has none to copy.
    working.Reset();
    working.ResetCriteria();
    working.teamId = static_cast<uint16_t>(team->id);
    if (clubSearch) {
        // Runs before the state is copied and before ShowResults walks the found players, so both
        // work on the purged search.
        clubSearch->PurgeFound();
        working.CopyStateFrom(*clubSearch);
        CopyCriteria(working, *clubSearch);
    }
    // The league boxes have to exist before GateByLevel and ShowWorkingSearch go through them.
    CreateLeagueBoxes();
    // Without a scout there is no SEARCH button, so OnStartSearch cannot be reached by a click.
    if (scout) {
        searchButton.Create(this, SizedRect(543, 411, 95, 34), "SEARCH", 0x800, kSearchId, kWhite, kBlack);
        searchButton.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
        searchButton.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
        HearOverPlate(searchButton, buttonOffMask);
    }
    CreateCriteria();
    GateByLevel(scout);
    ShowWorkingSearch();
    if (scout) {
        staffPanel.Create(this, 35, 64, scout);
        staffPanel.SetImage("Graficos\\Empleados\\4\\foto_normal.bmp", 0, kScoutPhotoFlags, 50, 0);
    }
    // A finished search is listed even if the club no longer has a scout. One with weeks left
    // shows the searching text, and only without any search does the missing scout decide between
    // the offer to sign and the instructions.
    if (clubSearch && clubSearch->weeksLeft == 0)
        ShowResults();
    else if (clubSearch)
        ShowMessagePanel(kScoutSearchingText, false);
    else if (!scout)
        ShowMessagePanel(kNoScoutText, true);
    else
        ShowMessagePanel(kSelectText, false);
}

// Makes a 13 x 13 box whose three faces share one mask, and links it to the caption beside it.
void CScoutScreen::MakeBox(CPxlButtonControl& box, CPunto at, uint32_t id, COptionLabel& caption,
                           const CRectangulo& captionRect)
{
    box.Create(this, SizedRect(at.x, at.y, 13, 13), "", kBoxStyle, id, CColor(kNoColour), CColor(kNoColour));
    box.SetImage(boxOn, boxMask, 0, 0, 50, 0);
    box.SetImage(boxChecked, boxMask, 2, 0, 50, 0);
    box.SetImage(boxDisabled, boxMask, 4, 0, 50, 0);
    // The painted caption, and the gap between it and its box, tick the box
    // too.
    const CRectangulo zone(at.x + 13, std::min(at.y, captionRect.top), captionRect.right,
                           std::max(at.y + 13, captionRect.bottom));
    // For the final-year flag, the box at 405,143 and the caption from 441,135 to 630,165 give a
    // zone from 418,135 to 630,165. The control has no text of its own, since PaintWindow draws
    // the words.
    caption.Create(this, zone, "", 0x800, 0, kWhite, CColor(kNoColour));
    caption.control = &box;
}

void CScoutScreen::CreateLeagueBoxes()
{
    // Selects by the country of the team's league and leaves the first two fields open.
    const CCompetitionTypeRecord pattern = {kScoutAny, kScoutAny, team->leagueCountry, 1, 0, 0};
    CLista<uint32_t> keys;
    // Without a registry the key list stays empty, so the loop below never reaches its call to
    // Find.
    if (gRegistry)
        gRegistry->SelectByType(keys, &pattern);
    for (int i = 0; i < keys.count; ++i) {
        uint32_t key = keys.items[i];
        CCompetition* competition = gRegistry->Find(key);
        auto* box = NewOrThrow<CPxlButtonControl>();
        // Handed to the owning list at once, so DeleteLeagueBoxes frees the box even if a later
        // allocation throws.
        leagueBoxes.Add(box);
        auto* caption = NewOrThrow<COptionLabel>();
        leagueCaptions.Add(caption);
        // Only four places: later leagues share the fourth.
        const int place = i < kLeaguePlaces ? i : kLeaguePlaces - 1;
        MakeBox(*box, kLeagueBoxes[place], kFirstLeagueId + static_cast<uint32_t>(i), *caption,
                SizedRect(kLeagueCaptions[place].x, kLeagueCaptions[place].y, 66, 14));
        // The box is known by its competition's id from here on: marks, level checks and the
        // painted names all go by this value and not by the box's position. The key stands in when
        // the competition is not found.
        box->SetValue(competition ? competition->GetId() : key);
    }
}

void CScoutScreen::CreateCriteria()
{
    for (int c = 0; c < kCriteria; ++c) {
        const Criterion& k = kCriterionTable[c];
        // Three ids per criterion. For PRICE, c = 4 adds 12: the box gets 314, the next arrow 315
        // and the previous arrow 316, as the message map expects.
        const uint32_t id = kFirstCriterionId + 3 * static_cast<uint32_t>(c);
        MakeBox(criterionBoxes[c], k.box, id, criterionCaptions[c], k.captionRect);
        previousArrows[c].Create(this, SizedRect(k.previous.x, k.previous.y, 29, 27), "", 0x800, id + 2, CColor(kNoColour),
                                 CColor(kNoColour));
        previousArrows[c].SetImage(leftOff, leftOffMask, 0, 0, 50, 0);
        previousArrows[c].SetImage(leftOn, leftOnMask, 1, 0, 50, 0);
        nextArrows[c].Create(this, SizedRect(k.next.x, k.next.y, 29, 27), "", 0x800, id + 1, CColor(kNoColour),
                             CColor(kNoColour));
        nextArrows[c].SetImage(rightOff, rightOffMask, 0, 0, 50, 0);
        nextArrows[c].SetImage(rightOn, rightOnMask, 1, 0, 50, 0);
        valueLabels[c].Create(this, k.label, "", 0x800, 0, kScoutValueColour, CColor(kNoColour));
        valueLabels[c].SetFont("helncb12");
    }
    for (int f = 0; f < kFlags; ++f)
        MakeBox(flagBoxes[f], kFlagTable[f].box, kFlagTable[f].id, flagCaptions[f], kFlagTable[f].captionRect);
    for (int f = 0; f < kFeet; ++f)
        MakeBox(footBoxes[f], kFootTable[f].box, kFootTable[f].id, footCaptions[f], kFootTable[f].captionRect);
}

// Only ever disables boxes, so it needs the freshly created ones of BuildBody to start from. A
// level 5 scout keeps POSITION and PRICE but loses ROL., which needs 6, and all four flags, which
// need 7 or more.
void CScoutScreen::GateByLevel(const CEmployee* scout)
{
    const uint32_t level = scout ? scout->level : 0;
    const auto gate = [&](CPxlWindow& box, uint32_t fromLevel) {
        // The test for a missing scout cannot be dropped: his level is taken as 0, and Allowed
        // accepts level 0 for every box.
        if (!scout || !Allowed(level, fromLevel))
            box.EnableIfNecessary(false);
    };
    for (int c = 0; c < kCriteria; ++c)
        gate(criterionBoxes[c], kCriterionTable[c].fromLevel);
    for (int f = 0; f < kFlags; ++f)
        gate(flagBoxes[f], kFlagTable[f].fromLevel);
    for (int f = 0; f < kFeet; ++f)
        gate(footBoxes[f], kFootTable[f].fromLevel);
    for (int i = 0; i < leagueBoxes.count; ++i) {
        const bool own = league && leagueBoxes.items[i]->Value() == league->GetId();
        gate(*leagueBoxes.items[i], own ? kOwnLeagueLevel : kLeagueLevel);
    }
}

// Brings one criterion's box, label and arrows in line with its value in `working`. The any value
// goes to ClearCriterion, so the code below sees a real value.
void CScoutScreen::ShowCriterion(int c)
{
    const uint8_t value = CriterionValue(c);
    if (value == kSearchAny) {
        ClearCriterion(c);
        return;
    }
    // Outlives the switch because the quality label may be written here and is read by SetText
    // afterwards.
    char quality[32];
    const char* text = "";
    switch (c) {
    case 0: text = GetAgeBandLabel(value); break;
    case 1: text = working.GetQualityBandLabel(quality, sizeof quality); break;
    // A value past the names gives an empty label instead of reading beyond the table; the
    // position below is checked in the same way.
    case kGroup: text = value < 4 ? PositionGroupNames[value] : ""; break;
    case kScoutPosition: text = value < kPositionCount ? kPositions[value].shortName : ""; break;
    default: text = GetPriceBandLabel(value); break;
    }
    criterionBoxes[c].SetCheck(true);
    valueLabels[c].SetText(text, true);
    // An arrow is enabled only while there is a step left in its direction. With four position
    // groups, value 0 disables the previous arrow and value 3 the next one.
    previousArrows[c].EnableIfNecessary(value > 0);
    nextArrows[c].EnableIfNecessary(value + 1 < kCriterionTable[c].values);
}

// Resets the stored value and the controls together, so a box never stays ticked over an unset
// criterion.
void CScoutScreen::ClearCriterion(int c)
{
    CriterionValue(c) = kSearchAny;
    criterionBoxes[c].SetCheck(false);
    previousArrows[c].EnableIfNecessary(false);
    nextArrows[c].EnableIfNecessary(false);
    valueLabels[c].SetText("", true);
}

void CScoutScreen::ShowWorkingSearch()
{
    for (int c = 0; c < kCriteria; ++c)
        ShowCriterion(c);
    const uint8_t flags[kFlags] = {working.includeFinalYear, working.includeEu, working.includeNonEu,
                                   working.includeFreeTransfers};
    for (int f = 0; f < kFlags; ++f)
        flagBoxes[f].SetCheck(flags[f] != 0);
    for (int i = 0; i < leagueBoxes.count; ++i)
        leagueBoxes.items[i]->SetCheck(working.GetMark(static_cast<uint32_t>(leagueBoxes.items[i]->Value())) != 0);
    // The three foot values differ, so at most one of these boxes is ticked.
    for (int f = 0; f < kFeet; ++f)
        footBoxes[f].SetCheck(working.foot == kFootValues[f]);
}

// Needs a club search, which BuildBody has checked. The list is added the first time and only
// emptied if it is still there.
void CScoutScreen::ShowResults()
{
    const bool newList = lists.count == 0;
    if (newList)
        AddPlayerList(3, 356, 7, 3, 1);
    else
        ClearList(0);
    CreateMarketRows(*this, {resultRows, kResultRows, 3, 375, kFirstRowId}, faces, coin, coinMask, newList);
    int32_t found = 0;
    // A found entry may give no player and is then skipped. The scroll bar gets the number really
    // added: ten entries with two empty ones make a list of eight.
    for (int k = 0; k < clubSearch->found.count; ++k)
        if (CPlayer* p = clubSearch->GetFoundPlayer(k)) {
            AddPlayer(p, 0);
            ++found;
        }
    ShowListFromTop(scrollBar, kScrollRect, kScrollId, found, kResultRows);
    legend.Create(this, 3, 549);
    bottomLine.Create(this, SizedRect(0, 528, 401, 18), "", 0x800, 0, kBlack, CColor(kNoColour));
    bottomLine.SetFont("helncb12");
    bottomLine.SetImage("Graficos\\Secretario\\linea_abajo.bmp", 0, 0, 50, 0);
    // No row is hovered yet, so the line starts without a player until OnResultRowEnter gives it
    // one.
    bottomLine.player = nullptr;
}

void CScoutScreen::CloseResults()
{
    for (CMarketRowButton& row : resultRows)
        CloseIfCreated(row);
    // List 0 exists only after results have been shown, and CloseBody also calls this before that.
    if (lists.count > 0)
        CloseList(0);
    CloseIfCreated(legend);
    CloseIfCreated(scrollBar);
    CloseIfCreated(bottomLine);
}

// Replaces any earlier panel, so it can be called again with another text. The panel covers the
// area where the result rows start, at y = 375, so the two are not meant to be open together.
void CScoutScreen::ShowMessagePanel(const char* text, bool withSign)
{
    CloseIfCreated(signButton);
    CloseIfCreated(messagePanel);
    messagePanel.Create(this, SizedRect(15, 375, 378, 143), text, 0, 0, kWhite, CColor(kNoColour));
    messagePanel.SetFont("helneb11");
    messagePanel.SetImage("Graficos\\Secretario\\secre_dialogo.bmp", 0, 0, 50, 0);
    if (!withSign)
        return;
    // The coordinates are relative to the panel at 15,375, which puts the button at 295,481 on the
    // screen.
    signButton.Create(&messagePanel, SizedRect(280, 106, 95, 34), "SIGN", 0x800, kSignId, kWhite, kBlack);
    signButton.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
    signButton.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
    HearOverPlate(signButton, buttonOffMask);
}

void CScoutScreen::PaintWindow(CPxlDrawContext& ctx)
{
    // The base class paints first, so the captions below are drawn over its background.
    CPlayerListScreen::PaintWindow(ctx);
    ctx.SetFont("helneb11");
    ctx.SetColorFG(CColor(152, 212, 237));
    ctx.Text("SEARCH CRITERIA", CRectangulo(393, 100, 576, 114), 256, 0);
    ctx.SetFont("helncb12");
    ctx.SetColorFG(CColor(0, 3, 38));
    for (const Criterion& c : kCriterionTable)
        ctx.Text(c.caption, c.captionRect, 256, 0);
    for (const CheckPlace& f : kFlagTable)
        ctx.Text(f.caption, f.captionRect, 256, 0);
    for (const CheckPlace& f : kFootTable)
        ctx.Text(f.caption, f.captionRect, 256, 0);
    // The league names are looked up at each paint. An unknown competition leaves the name empty,
    // and the index is limited to the last place just as in CreateLeagueBoxes, so a name lands
    // beside its box.
    for (int i = 0; i < leagueBoxes.count && gRegistry; ++i) {
        uint32_t id = static_cast<uint32_t>(leagueBoxes.items[i]->Value());
        const CCompetition* competition = gRegistry->Find(id);
        char name[32] = "";
        if (competition)
            competition->GetShortName(name, sizeof name);
        const CPunto at = kLeagueCaptions[i < kLeaguePlaces ? i : kLeaguePlaces - 1];
        ctx.Text(name, SizedRect(at.x, at.y, 66, 14), 256, 0);
    }
}

// ---- the criteria -----------------------------------------------------------------------------

int CScoutScreen::OnCriterionBox(CPxlWindow& box)
{
    // Integer division drops the offset within the group of three: 308 - 302 = 6 gives 2, the
    // position group.
    const int c = static_cast<int>(box.CtlId() - kFirstCriterionId) / 3;
    if (c < 0 || c >= kCriteria)
        return 1;
    // The button already shows its new state when the click arrives, so unchecked means the user
    // has just cleared the criterion.
    if (!criterionBoxes[c].Checked()) {
        ClearCriterion(c);
        return 1;
    }
    // A newly ticked criterion starts at its first value, and the arrows move on from there.
    CriterionValue(c) = 0;
    ShowCriterion(c);
    // A position group and a position exclude each other.
    if (c == kGroup)
        ClearCriterion(kScoutPosition);
    else if (c == kScoutPosition)
        ClearCriterion(kGroup);
    return 1;
}

int CScoutScreen::OnCriterionNext(CPxlWindow& arrow)
{
    const int c = static_cast<int>(arrow.CtlId() - kFirstCriterionId) / 3;
    if (c < 0 || c >= kCriteria)
        return 1;
    // A reference, so the increment below changes `working` itself. ShowCriterion then updates the
    // label and both arrows.
    uint8_t& value = CriterionValue(c);
    if (value == kSearchAny || value + 1 >= kCriterionTable[c].values)
        return 1;
    ++value;
    ShowCriterion(c);
    return 1;
}

int CScoutScreen::OnCriterionPrevious(CPxlWindow& arrow)
{
    const int c = static_cast<int>(arrow.CtlId() - kFirstCriterionId) / 3;
    if (c < 0 || c >= kCriteria)
        return 1;
    uint8_t& value = CriterionValue(c);
    // An unset criterion has nothing to step, and at 0 the unsigned value would wrap round to 255.
    if (value == kSearchAny || value == 0)
        return 1;
    --value;
    ShowCriterion(c);
    return 1;
}

int CScoutScreen::OnFlagBox(CPxlWindow& box)
{
    // In the same order as the flag table, because one index serves both. The flag ids, 317 and
    // 325 to 327, have a gap, so the box is found by comparing ids.
    uint8_t* fields[kFlags] = {&working.includeFinalYear, &working.includeEu, &working.includeNonEu,
                               &working.includeFreeTransfers};
    for (int f = 0; f < kFlags; ++f)
        if (box.CtlId() == kFlagTable[f].id)
            *fields[f] = flagBoxes[f].Checked() ? 1 : 0;
    return 1;
}

int CScoutScreen::OnLeagueBox(CPxlWindow& box)
{
    // The mark is kept under the league's id, so ShowWorkingSearch finds it again after the boxes
    // have been deleted and rebuilt.
    if (auto* b = dynamic_cast<CPxlButtonControl*>(&box))
        working.SetMark(static_cast<uint32_t>(b->Value()), b->Checked() ? 1 : 0);
    return 1;
}

int CScoutScreen::OnFootBox(CPxlWindow& box)
{
    // The subtraction is unsigned: an id below the first foot box wraps to a large number and
    // fails the range check as well.
    const uint32_t f = box.CtlId() - kFirstFootId;
    if (f >= static_cast<uint32_t>(kFeet))
        return 1;
    if (!footBoxes[f].Checked()) {
        // Clearing the ticked box leaves the foot open, so having none chosen is allowed, while
        // ticking one clears the others below.
        working.foot = kSearchAny;
        return 1;
    }
    working.foot = kFootValues[f];
    for (int other = 0; other < kFeet; ++other)
        if (other != static_cast<int>(f))
            footBoxes[other].SetCheck(false);
    return 1;
}

// ---- the search -------------------------------------------------------------------------------

int CScoutScreen::OnStartSearch(CPxlWindow&)
{
    // A search needs at least one criterion and one place to look. The foot boxes count as
    // neither, so a foot alone is refused.
    bool criterion = false, scope = false;
    for (const CPxlButtonControl& box : criterionBoxes)
        criterion = criterion || box.Checked();
    for (const CPxlButtonControl& box : flagBoxes)
        scope = scope || box.Checked();
    for (int i = 0; i < leagueBoxes.count; ++i)
        scope = scope || leagueBoxes.items[i]->Checked();
    if (!criterion || !scope) {
        // The refusal names what is missing: a capability, a place to look,
        // or both.
        std::string text = kSelectOptionsText;
        if (!criterion)
            text += kNoCapabilityText;
        if (!scope)
            text += kNoPlaceText;
        ShowMessage(kGameTitle, text.c_str(), kScoutOneOk, 0, 0);
        return 1;
    }
    if (!team->humanClub)
        return 1;
    // The question is asked only when the club already has a search. Any answer but yes keeps that
    // search, and nothing has been created yet at this point.
    if (team->humanClub->scoutSearch && ShowMessage(kGameTitle, kSearchAgainText, 6, 0, 0) != kMessageYes)
        return 1;
    auto* search = NewOrThrow<CScoutSearch>();
    search->teamId = static_cast<uint16_t>(team->id);
    search->CopyStateFrom(working);
    CopyCriteria(*search, working);
    // Set after the state is copied, so a count taken over from an earlier search cannot replace
    // it. RandomBelow(3) adds 0 to 2, which makes the search last 2 to 4 weeks.
    search->weeksLeft = static_cast<uint8_t>(2 + RandomBelow(3));
    // The rows still show the old search's players, so they go before the club gets the new search
    // and before the panel takes their place.
    if (resultRows[0].Created())
        CloseResults();
    // The club keeps the new search from here on and the screen never deletes it. clubSearch is
    // updated at once so that it does not go on pointing to the previous one.
    team->humanClub->SetScoutSearch(search);
    clubSearch = search;
    ShowMessagePanel(kScoutSearchingText, false);
    return 1;
}

int CScoutScreen::OnSignScout(CPxlWindow&)
{
    RunStaffSigning(this, team, kJobScout);
    // Leaving the signing without a scout changes nothing on the screen. With one, the rebuild
    // adds the SEARCH button and his panel and opens the boxes his level allows.
    if (team->GetEmployee(kJobScout))
        BuildBody();
    return 1;
}

// ---- the hovered player -----------------------------------------------------------------------

int CScoutScreen::OnResultRowEnter(CPxlWindow& row)
{
    // A row carries its player's address as its value. A row with value 0 has no player and leaves
    // the bottom line unchanged.
    if (auto* p = reinterpret_cast<CPlayer*>(row.Value()))
        bottomLine.Show(p);
    return 1;
}

int CScoutScreen::OnResultRowLeave(CPxlWindow&)
{
    // A null player empties the line again once the pointer leaves the row.
    bottomLine.Show(nullptr);
    return 1;
}

#undef FICHAR
#undef FLECHAS
