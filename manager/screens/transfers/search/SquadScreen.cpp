/*
 * Shows a club's players in a scrolling table, narrowed by one of sixteen filters, and paints the
 * wage, contract years and offer coin of each row. Setup builds the controls, gathers the club's
 * players once and applies the remembered filter; a choice in the popup comes back through
 * OnFilterItem to ApplyFilter. ApplyFilter asks SquadFilterPlayers for the matching players and
 * reloads list 0, which feeds the row buttons. The chosen filter and the display mode live in
 * globals, so they outlast the screen.
 */
#include "manager/screens/transfers/search/SquadScreen.h"

#include <cstdio>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/playerlist/PlayerList.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/MarketList.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

constexpr uint32_t kCaptionStyle = 0x100;
constexpr uint32_t kSquadScreenRowStyle = 0x200000;

const char* const kLegendTexts[5] = {"Line-up", "Substitutes", "Reserves", "Injured", "Banned"};
const CRectangulo kLegendRects[5] = {
    CRectangulo(522, 198, 522 + 95, 198 + 13), CRectangulo(522, 216, 522 + 95, 216 + 13),
    CRectangulo(522, 234, 522 + 105, 234 + 13), CRectangulo(522, 252, 522 + 95, 252 + 13),
    CRectangulo(522, 270, 522 + 95, 270 + 13),
};
const CRectangulo kSquadScreenScrollRect(489, 117, 503, 554);
const CRectangulo kFilterItems(210, 82, 485, 100);

// True for an offer from any club, the player's own included, or for an approach, where team 0
// means none. The row's coin and filter 7 both use this test, so they agree.
bool HasPendingOffers(const CPlayer& p) { return p.clubOffers.count > 0 || p.approachTeam != 0; }

// With fixed ages on, nobody retires. Otherwise the player must have reached his retirement age
// and have fewer contract years left than the limit: with a limit of 2, a player with 1 year left
// counts and one with 2 does not.
bool IsRetiring(const CPlayer& p, uint32_t yearsLeftBelow)
{
    return !optFixedAges && p.GetAge() >= p.GetRetirementAge() && p.GetContractYearsLeft() < yearsLeftBelow;
}

bool LeavesInSummer(const CPlayer& p, uint32_t club)
{
    // A pending contract with the same club is an extension, so only one with another club means
    // he leaves.
    return p.pendingOffer && p.pendingOffer->contract.teamId != club;
}

// The last two places of the club's league.
bool InRelegationPlaces(const CTeam& club)
{
    // Without a registry or a league there is no table to look at, and the club counts as not
    // threatened.
    CCompetition* league = gRegistry ? gRegistry->Find(club.leagueId) : nullptr;
    if (!league)
        return false;
    const int position = league->GetTeamPosition(static_cast<uint16_t>(club.id));
    // In a league of 20 the limit is 18, so positions 18 and 19, counted from 0, pass. A negative
    // position never does.
    return position >= 0 && position >= league->GetTeamCount() - 2;
}

// Rules a player out step by step: retiring, contracted elsewhere (which drops players in on
// loan), or leaving by an agreed move. The two contract tests follow.
bool StaysNextSeason(const CPlayer& p, uint32_t club, bool relegationPlaces)
{
    if (IsRetiring(p, 2))
        return false;
    if (p.contract.teamId != club)
        return false;
    if (LeavesInSummer(p, club))
        return false;
    // Moves to other clubs are already ruled out here, so a pending offer at this point is an
    // extension with this club and keeps a player whose contract is running out.
    if (p.GetContractYearsLeft() <= 1 && !p.pendingOffer)
        return false;
    // Bit 0 of the clause flags is the relegation release. It costs the club the player only while
    // the club stands in the relegation places.
    return !((p.contract.clauseFlags & 1) && relegationPlaces);
}

// Players elsewhere whose agreed move takes them to the club.
void AddIncoming(std::vector<CPlayer*>& out, uint32_t club)
{
    // Searches the whole player table, since these players are not in the club's own lists. The
    // test on teamId leaves out those already playing here, whose pending contract with the club
    // is no arrival.
    CLista<CPlayer*> all;
    gPlayerTable.CollectAll(all);
    for (int i = 0; i < all.count; ++i) {
        CPlayer* p = all.items[i];
        if (p && p->pendingOffer && p->pendingOffer->contract.teamId == club && p->teamId != club)
            out.push_back(p);
    }
}

} // namespace

// The position in this table is the filter's number: the cases of SquadFilterPlayers and the
// popup's item ids count the same way, so a change of order must be made in all of them.
const char* const kSquadFilterNames[kSquadFilters] = {
    "PRESENT SQUAD",
    "PLAYERS CURRENTLY OUT ON LOAN",
    "PLAYERS CURRENTLY IN ON LOAN",
    "TRANSFER LISTED",
    "AVAILABLE FOR LOAN",
    "PLAYERS WITH OFFERS FROM OTHER CLUBS",
    "PLAYERS WITH OFFERS OF A NEW CONTRACT",
    "ALL PLAYERS WITH CURRENT OFFERS",
    "PLAYERS SET TO LEAVE IN SUMMER",
    "FINAL YEAR OF CONTRACT",
    "PLAYERS SET TO JOIN IN SUMMER",
    "PLAYERS WITH RELEGATION RELEASE CLAUSES",
    "PLAYERS WITH CONTRACT EXTENSIONS",
    "PLAYERS SET TO RETIRE IN SUMMER",
    "PLAYERS WITH MINIMUM MATCH RENEWAL CLAUSES",
    "NEXT SEASONS SQUAD",
};

std::vector<CPlayer*> SquadFilterPlayers(uint32_t index, const CTeam& club, const CLista<CPlayer*>& array)
{
    std::vector<CPlayer*> out;
    const uint32_t id = club.id;
    // Loaned-in players are not in the array: they come from the squad.
    if (index == 2) {
        // A player in the squad whose contract belongs to another club is here on loan.
        for (int i = 0; i < club.squad.count; ++i)
            if (club.squad.items[i]->contract.teamId != id)
                out.push_back(club.squad.items[i]);
        return out;
    }
    if (index == 10) {
        AddIncoming(out, id);
        return out;
    }
    // The league position is the same for every player, so it is looked up once, and only for the
    // filter that needs it.
    const bool relegationPlaces = index == 15 && InRelegationPlaces(club);
    for (int i = 0; i < array.count; ++i) {
        CPlayer* p = array.items[i];
        bool listed = false;
        switch (index) {
        case 0: listed = true; break;
        case 1: listed = p->teamId != id; break;
        case 3: listed = gTransferList.Contains(p->id); break;
        case 4: listed = gLoanList.Contains(p->id); break;
        // The club's own renewal offers sit in the same list, so the loop looks for an offer from
        // another club and stops at the first one.
        case 5:
            for (int o = 0; o < p->clubOffers.count && !listed; ++o)
                listed = p->clubOffers.items[o].teamId != id;
            break;
        // The counterpart of filter 5: only an offer made by this club counts.
        case 6: listed = p->FindClubOffer(id) != nullptr; break;
        case 7: listed = HasPendingOffers(*p); break;
        case 8: listed = LeavesInSummer(*p, id); break;
        // Lists players with 1 year or none left, even if an extension is already agreed.
        case 9: listed = p->GetContractYearsLeft() < 2; break;
        case 11: listed = (p->contract.clauseFlags & 1) != 0; break;
        case 12: listed = p->pendingOffer && p->pendingOffer->contract.teamId == id; break;
        case 13: listed = IsRetiring(*p, 2); break;
        case 14: listed = p->contract.matchesToRenewal != 0; break;
        case 15: listed = StaysNextSeason(*p, id, relegationPlaces); break;
        default: break;
        }
        if (listed)
            out.push_back(p);
    }
    // Next season's arrivals come after the players who stay.
    if (index == 15)
        AddIncoming(out, id);
    return out;
}

// ---- CSquadRowButton ----------------------------------------------------------------------

void CSquadRowButton::PaintWindow(CPxlDrawContext& ctx)
{
    CPlayerRowButton::PaintWindow(ctx);
    // The row's value is the player's pointer, and zero marks an empty row, which gets nothing
    // beyond what the base class paints.
    const auto* player = reinterpret_cast<const CPlayer*>(Value());
    if (!player)
        return;
    char text[64];
    ctx.SetColorFG(kBlack);
    ctx.SetFont("helncb12");
    ctx.SetStyle(kCaptionStyle);
    ctx.Text(FormatMoneyMill(text, player->contract.yearlyWage), CRectangulo(373, 1, 427, 17), 256, 0);
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(player->GetContractYearsLeft()));
    ctx.Text(text, CRectangulo(427, 2, 467, 18), 256, 0);
    if (HasPendingOffers(*player) && coin && coinMask)
        BlendPicture(ctx, *coin, *coinMask, 127, 0);
}

// ---- CSquadScreen -------------------------------------------------------------------------

const PXLW_MSGENTRY CSquadScreen::pxlwMsgEntry[] = {
    {kNcClick, kFirstRowId, kFirstRowId + kRows, PxlwOn(&CPlayerListScreen::OnRowClick)},
    {kNcClick, kRatingId, kRatingId, PxlwOn(&CSquadScreen::OnShowRating)},
    {kNcClick, kParamId, kParamId, PxlwOn(&CSquadScreen::OnShowParameters)},
    {kNcScrollBack, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcScrollForward, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcPageBack, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcPageForward, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcScrollDrag, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcClick, kFirstFilterItem, kFirstFilterItem + kSquadFilters - 1, PxlwOn(&CSquadScreen::OnFilterItem)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CSquadScreen::pxlwMsgMap = {&CPlayerListScreen::pxlwMsgMap, CSquadScreen::pxlwMsgEntry};

CManagerScreen* CreateSquadScreen() { return NewOrThrow<CSquadScreen>(); }

bool CSquadScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    if (!screenTeam || !CreateFrame(main, kScreenId, screenTeam))
        return false;
    LoadPicture(coin, "Graficos\\Fichar\\ico_din.bmp");
    LoadMask(coinMask, "Graficos\\Fichar\\ico_din_alpha.bmp");
    helpPage = "ayuda\\gestion_de_la_plantilla.htm";
    SetTitle("SQUAD MANAGEMENT");
    AddTabStrip(192, 89);
    // The tab strip and the row buttons below are attached to this list by its number, 0, so it is
    // made before them.
    AddPlayerList(10, 100, 0, 1, 1);
    AttachTabStrip(0, 0);
    CreateRows();
    legend.Create(this, 12, 551);
    CreateButtons();
    CreateFilter();
    for (int i = 0; i < 5; ++i) {
        legendLabels[i].Create(this, kLegendRects[i], kLegendTexts[i], 0x820, 0, kWhite, CColor(kNoColour));
        legendLabels[i].SetFont("helneb9");
    }
    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id);
    // ApplyFilter reads from this array and does not gather the players again, so it has to be
    // filled before the first filter is applied.
    players.RemoveAll();
    screenTeam->CollectPlayers(players);
    // Reopening the screen brings back the last filter; an index of 16 or more falls back to the
    // present squad. ApplyFilter is called directly because OnFilterItem ignores the filter that
    // is already current.
    const uint32_t index = gSquadFilterIndex < kSquadFilters ? gSquadFilterIndex : 0;
    ApplyFilter(index);
    return true;
}

void CSquadScreen::CreateRows()
{
    faces[CRowFaces::kUp].Load("Graficos\\Plantilla\\linea_up_off.bmp", "Graficos\\Plantilla\\linea_up_on.bmp",
                               "Graficos\\Plantilla\\linea_up_alpha.bmp", nullptr);
    faces[CRowFaces::kCenter].Load("Graficos\\Plantilla\\linea_center_off.bmp",
                                   "Graficos\\Plantilla\\linea_center_on.bmp", nullptr, nullptr);
    faces[CRowFaces::kDown].Load("Graficos\\Plantilla\\linea_down_off.bmp", "Graficos\\Plantilla\\linea_down_on.bmp",
                                 "Graficos\\Plantilla\\linea_down_alpha.bmp", nullptr);
    for (int i = 0; i < kRows; ++i) {
        CSquadRowButton& row = rows[i];
        // Rows are 17 high and 18 apart: the first starts at 119 and the last, row 23, at 533,
        // ending at 550, just above the legend at 551.
        const int y = 119 + 18 * i;
        row.Create(this, CRectangulo(12, y, 12 + 472, y + 17), "", kSquadScreenRowStyle | 0x800, kFirstRowId + i,
                   CColor(kNoColour), CColor(kNoColour));
        row.viewGroup = 0;
        row.dimWhenDisabled = 1;
        row.colourNames = 1;
        // The rows only borrow the screen's coin pictures, which must stay alive as long as the
        // rows can paint.
        row.coin = &coin;
        row.coinMask = &coinMask;
        faces[CRowFaces::Of(static_cast<uint32_t>(i), kRows)].ApplyDimmed(row);
        AddRowButton(&row, 0);
    }
}

void CSquadScreen::CreateButtons()
{
    displaySwitch.Create(this, paramButton, ratingButton, 508, 466, 500, kParamId, kRatingId);
}

void CSquadScreen::CreateFilter()
{
    filterLabel.Create(this, CRectangulo(369, 68, 369 + 78, 68 + 13), "FILTER", 0x800, 0, CColor(214, 246, 255),
                       CColor(kNoColour));
    filterLabel.SetFont("helneb9");
    filterText.Create(this, CRectangulo(62, 68, 62 + 275, 68 + 13), kSquadFilterNames[0], 0x800, 0,
                      CColor(155, 210, 236), CColor(kNoColour));
    filterText.SetFont("helneb9");
    LoadPicture(barOff, "Graficos\\botones\\Barras\\bar00_Off.bmp");
    LoadPicture(barOn, "Graficos\\botones\\Barras\\bar00_On.bmp");
    LoadMask(barMask, "Graficos\\botones\\Barras\\bar00_alpha.bmp");
    // The button takes its size from the picture, so barOff has to be loaded first.
    filterButton.CreatePopup(this, CRectangulo(458, 66, 458 + barOff.Width(), 66 + barOff.Height()), "",
                             kFilterItems);
    filterButton.AddStyle(0x800);
    filterButton.SetImage(barOff, barMask, 0, 0, 50, 0);
    filterButton.SetImage(barOn, barMask, 1, 0, 50, 0);
    filterButton.SetImage(barOn, barMask, 2, 0, 50, 0);
    // Each item's id is the first id plus the filter's number, which OnFilterItem subtracts again;
    // the current filter starts ticked.
    for (uint32_t i = 0; i < kSquadFilters; ++i)
        filterButton.AddItem(kFirstFilterItem + i, kSquadFilterNames[i], 0, i == gSquadFilterIndex ? 1 : 0);
}

void CSquadScreen::ApplyFilter(uint32_t index)
{
    // The old tick goes before the global is overwritten, as the global is the only record of it.
    // Unticking first also leaves the tick in place when the same filter is applied again, as
    // Setup does.
    filterButton.SetItem(kFirstFilterItem + gSquadFilterIndex, 0, 0);
    filterButton.SetItem(kFirstFilterItem + index, 0, 1);
    gSquadFilterIndex = index;
    filterText.SetText(kSquadFilterNames[index], true);
    ClearList(0);
    const std::vector<CPlayer*> listed = SquadFilterPlayers(index, *team, players);
    if (index == 0)
        AddPlayers(listed.data(), static_cast<uint32_t>(listed.size()), 0);
    else
        for (CPlayer* p : listed)
            AddPlayer(p, 0);
    // A new view starts from its first row.
    if (lists.count > 0)
        lists.items[0]->SetFirstRow(0);
    RefreshList(0);
    const int32_t count = GetRowCount(0);
    // Up to 24 players fit the rows, so the bar is closed; from 25 on it is needed.
    if (count < kRows + 1) {
        if (scrollBar.Created())
            scrollBar.Close();
        return;
    }
    if (!scrollBar.Created())
        scrollBar.Create(this, kSquadScreenScrollRect, kScrollId);
    // An open bar is kept from one filter to the next, so its range is set anew for the new count
    // and its position returns to 0, in step with the list's first row.
    scrollBar.SetRangeStep(count, kRows, 1, kRows);
    scrollBar.SetPos(0);
}

void CSquadScreen::RedrawRows()
{
    for (CSquadRowButton& row : rows)
        row.Invalidate(true);
}

int CSquadScreen::OnShowRating(CPxlWindow&)
{
    // The choice is a global the rows read while painting, so a repaint is enough and the list
    // keeps its place.
    optListDisplay = 0;
    RedrawRows();
    return 1;
}

int CSquadScreen::OnShowParameters(CPxlWindow&)
{
    optListDisplay = 1;
    RedrawRows();
    return 1;
}

int CSquadScreen::OnFilterItem(CPxlWindow& item)
{
    // The subtraction is unsigned: an id below the first item wraps to a huge number and fails the
    // range test. Choosing the current filter again does nothing, which keeps the scroll position.
    const uint32_t index = item.CtlId() - kFirstFilterItem;
    if (index != gSquadFilterIndex && index < kSquadFilters)
        ApplyFilter(index);
    return 1;
}
