/*
 * Lets the user set up a virtual league or cup: its form, its number of teams, and for each place
 * a team and a human or computer manager. The choices live in gVirtualSetupConfig, which the rows
 * and the screen both read and write; the controls are refreshed from it. A change of form or
 * count rebuilds the rows, while filling or removing teams only refreshes them. UpdateButtons then
 * decides what may be pressed. Continuing turns the record into a plan for the turn log and ends
 * the screen.
 */
#include "manager/screens/competitions/virtual/VirtualSetupScreen.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/competitions/europe_special/VirtualCompetitionPlan.h"
#include "manager/competitions/europe_special/VirtualLeague.h"
#include "manager/competitions/europe_special/VirtualRounds.h"
#include "manager/club/HumanManager.h"
#include "manager/club/TeamStrength.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/season/FixturesScreen.h"
#include "manager/screens/transfers/team_search/TeamSearchDialog.h"
#include "pxlkit/core/NewOrThrow.h"
#include "platform/Random.h"
#include "pxlkit/graphics2d/DrawContext.h"

// Shared by the screen and its rows and kept after the screen closes, so opening it again can take
// up the same choices. Its zero start is recognised in Setup by a team count of 0.
CVirtualSetupConfig gVirtualSetupConfig;

namespace {

constexpr uint32_t kVirtualSetupPlain = 0x800;
constexpr uint32_t kLeftText = 0x20;
// The badge's transparent colour makes its mask.
constexpr uint16_t kBadgeKeyMask = 0x20;
const char* const kComputer = "COMPUTER";

#define GENERAL "Graficos\\botones\\General\\"

struct FormName {
    uint32_t form;
    const char* name;
};
// The form numbers also serve as the item ids in the form popup, which is why OnFormItem can use
// the sender's id as the form.
constexpr FormName kForms[] = {
    {CVirtualSetupConfig::kOneLeggedLeague, "ONE LEGGED LEAGUE"},
    {CVirtualSetupConfig::kTwoLeggedLeague, "TWO LEGGED LEAGUE"},
    {CVirtualSetupConfig::kOneLeggedCup, "ONE LEGGED CUP"},
    {CVirtualSetupConfig::kTwoLeggedCup, "TWO LEGGED CUP"},
};

const char* NameOfForm(uint32_t form)
{
    for (const FormName& f : kForms)
        if (f.form == form)
            return f.name;
    // An unknown form gives an empty label rather than a null pointer.
    return "";
}

// Rows by team count 2, 4, ..., 20.
constexpr VirtualRowPlace kRowPlaces[] = {{230, 120}, {104, 120}, {127, 70}, {84, 60}, {109, 44},
                                          {109, 34},  {109, 30},  {84, 30},  {77, 27}, {59, 26}};

// The thirteen row pictures, in the order of CVirtualSetupScreen::Picture.
struct RowPictureFile {
    const char* name;
    bool mask;
};
// The place in this list is the index into rowPictures, so the order has to follow the Picture
// values that the rows use.
constexpr RowPictureFile kRowPictureFiles[] = {
    {GENERAL "bot18_off.bmp", false},   {GENERAL "bot18_on.bmp", false}, {GENERAL "bot19_off.bmp", false},
    {GENERAL "bot19_on.bmp", false},    {GENERAL "bot18_alpha.bmp", true}, {GENERAL "bot16_off.bmp", false},
    {GENERAL "bot16_on.bmp", false},    {GENERAL "bot16_alpha.bmp", true}, {GENERAL "bot17_off.bmp", false},
    {GENERAL "bot17_on.bmp", false},    {GENERAL "bot15_off.bmp", false}, {GENERAL "bot15_on.bmp", false},
    {GENERAL "bot15_alpha.bmp", true},
};
// This checks only the number of files; two entries swapped would still compile and show the wrong
// pictures.
static_assert(std::size(kRowPictureFiles) == CVirtualSetupScreen::kRowPictures);

// CompleteSquad leaves a squad of this size or more alone and stops adding players once it is
// reached.
constexpr int kSquadWanted = 17;
constexpr int kLineUpPlaces = 11;
// How far a drawn club's strength may lie from the reference, on either side: with a reference of
// 75, from 69 to 81.
constexpr int kStrengthWindow = 6;
// After this many draws for one place the strength no longer counts, so a place can be filled even
// when no club lies near the reference.
constexpr int kChoosyDraws = 250;
// The reference when no team has been placed yet to take an average from.
constexpr uint32_t kDefaultStrength = 75;
constexpr uint8_t kEngland = 30;

// A place's button: its pictures for rest and mouse-over; a mask when given.
void SetButtonPictures(CPxlButtonControl& b, CPxlSurface& off, CPxlSurface& on, CPxlSurface* mask)
{
    // Picture 0 is the resting one, and 1 and 2 share the lit one. A picture that failed to load
    // is passed over, so the button is left without it.
    for (int row = 0; row < 3; ++row) {
        CPxlSurface& picture = row == 0 ? off : on;
        if (!picture.Created())
            continue;
        if (mask && mask->Created())
            b.SetImage(picture, *mask, row, 0, 50, 0);
        else
            b.SetImage(picture, row, 0, 50, 0);
    }
}

// The best player of the position left in the pool: the highest mean of the
// four base attributes, the first in pool order on a tie; -1 when none.
int BestOfPosition(const std::vector<CPlayer*>& pool, uint8_t position)
{
    int best = -1;
    uint32_t bestMean = 0;
    for (size_t i = 0; i < pool.size(); ++i) {
        if (pool[i]->currentPosition != position)
            continue;
        // The division drops the remainder, so close players tie: sums of 300 and 303 both give
        // 75, and the one earlier in the pool is kept.
        const uint32_t mean = pool[i]->SumFirstFourAttributes() / 4;
        // The test for best below zero lets the first match in even when its mean is 0, which the
        // comparison alone would refuse.
        if (best < 0 || mean > bestMean) {
            best = static_cast<int>(i);
            bestMean = mean;
        }
    }
    return best;
}

// The index must be a valid one, so callers rule out the -1 of BestOfPosition first. Taking the
// player out of the pool keeps him from being chosen twice.
void MoveToTeam(CTeam& team, std::vector<CPlayer*>& pool, int index)
{
    CPlayer* player = pool[static_cast<size_t>(index)];
    pool.erase(pool.begin() + index);
    // The old club is found through the player's team id, so he must leave it before the id is
    // overwritten.
    if (CTeam* from = gTeamTable.FindById(player->teamId); from && from != &team)
        from->RemovePlayer(player->id);
    // The team is recorded both on the player and in his contract, and the two are changed
    // together.
    player->teamId = static_cast<uint16_t>(team.id);
    player->contract.teamId = team.id;
    team.AddPlayer(player);
}

uint8_t PositionOfPlace(const CTeam& team, int place)
{
    // The line-up stores positions one higher than currentPosition does, so 1 there means position
    // 0. A stored 0 would wrap to 255.
    return static_cast<uint8_t>(team.lineupOrder[place] - 1);
}

} // namespace

// ---- the set-up record ----------------------------------------------------------------------

void CVirtualSetupConfig::Reset()
{
    teamCount = 2;
    form = kOneLeggedCup;
    // Every place is cleared, not just the two that a fresh set-up uses, so a larger count chosen
    // later brings back no old teams.
    for (int i = 0; i < kPlaces; ++i) {
        human[i] = 0;
        names[i] = kComputer;
        teams[i] = 0;
    }
}

// Skips empty places and any team stored beyond the places in use. The ids come out in rising
// order, not in place order.
std::vector<uint32_t> CVirtualSetupConfig::PlacedTeams() const
{
    std::vector<uint32_t> placed;
    for (int i = 0; i < PlacesInUse(); ++i)
        if (teams[i] != 0)
            placed.push_back(teams[i]);
    std::sort(placed.begin(), placed.end());
    return placed;
}

// An id of 0 would match an empty place, so this is meant to be asked about real teams.
bool CVirtualSetupConfig::HoldsPlace(uint32_t team) const
{
    for (int i = 0; i < PlacesInUse(); ++i)
        if (teams[i] == team)
            return true;
    return false;
}

// A league takes even counts from 2 to 20. Any other form is treated as a cup, which needs a power
// of two so that each round halves the field down to one winner.
bool IsTeamCountOf(uint32_t form, uint32_t count)
{
    if (form == CVirtualSetupConfig::kOneLeggedLeague || form == CVirtualSetupConfig::kTwoLeggedLeague)
        return count >= 2 && count <= 20 && count % 2 == 0;
    return count == 2 || count == 4 || count == 8 || count == 16;
}

// A count that a cup cannot use becomes 16, whether larger or smaller: 8 stays 8, but 6 and 20
// both give 16.
uint32_t CupTeamCount(uint32_t count) { return IsTeamCountOf(CVirtualSetupConfig::kOneLeggedCup, count) ? count : 16; }

VirtualRowPlace VirtualRowPlaceOf(uint32_t count)
{
    // Counts map to the table in steps of two: 2 gives entry 0, 8 gives 3 and 20 gives 9. The
    // clamp keeps anything else inside the table, and an odd count uses the entry of the even one
    // below it.
    const uint32_t i = std::clamp<uint32_t>(count, 2, 20) / 2 - 1;
    return kRowPlaces[i];
}

// Fills each empty place by lot with a club about as strong as the teams already placed, and
// leaves taken places as they are. The two modes avoid repeats differently: the English one keeps
// placed clubs out of the pool and removes each club it draws, while the other keeps the whole
// pool and checks the places at each draw.
void FillEmptyPlaces(CVirtualSetupConfig& config, bool english)
{
    const int n = config.PlacesInUse();
    uint32_t sum = 0, placed = 0;
    for (int i = 0; i < n; ++i)
        if (const CTeam* team = config.teams[i] ? gTeamTable.FindById(config.teams[i]) : nullptr) {
            sum += AverageStrength(*team);
            ++placed;
        }
    // Worked out once before drawing, so clubs drawn for the first places do not shift the target
    // for the later ones. Placed strengths of 70 and 81 give 75, rounded down.
    const int reference = static_cast<int>(placed ? sum / placed : kDefaultStrength);

    std::vector<CTeam*> pool;
    // The walk ends at the first index for which the table has no club.
    for (uint32_t i = 0; CTeam* club = gTeamTable.GetClubByIndex(i); ++i)
        if (!english || (club->country == kEngland && !config.HoldsPlace(club->id)))
            pool.push_back(club);

    for (int place = 0; place < n; ++place) {
        if (config.teams[place] != 0)
            continue;
        // With nobody left to take, the place stays empty rather than draw for ever.
        const bool anyFree = std::any_of(pool.begin(), pool.end(),
                                         [&](const CTeam* c) { return english || !config.HoldsPlace(c->id); });
        if (!anyFree)
            return;
        for (int draw = 0;; ++draw) {
            // Scales the random number to the pool: with 20 clubs, 16384 gives index 10 and 32767
            // gives 19. The result stays inside the pool only while Rand gives less than 32768.
            const size_t index = (pool.size() * static_cast<uint32_t>(plat::Rand())) >> 15;
            CTeam* club = pool[index];
            if (draw < kChoosyDraws) {
                const int strength = static_cast<int>(AverageStrength(*club));
                // Each refused club uses up one of the choosy draws, because continue still counts
                // the loop on.
                if (strength < reference - kStrengthWindow || strength > reference + kStrengthWindow)
                    continue;
            }
            // Checked on every draw, even once strength no longer counts, so a club cannot take
            // two places.
            if (!english && config.HoldsPlace(club->id))
                continue;
            config.teams[place] = static_cast<uint16_t>(club->id);
            if (english)
                pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
            break;
        }
    }
}

// Brings a short squad up to 17 with players from the whole player table, including those of other
// clubs. The players of placed teams are left out, so completing one side does not weaken another.
// If suitable players run out, the squad may stay short.
void CompleteSquad(CTeam& team, const CVirtualSetupConfig& config)
{
    if (team.squad.count >= kSquadWanted)
        return;
    std::vector<const CPlayer*> placedPlayers;
    for (uint32_t id : config.PlacedTeams())
        if (const CTeam* placed = gTeamTable.FindById(id))
            placedPlayers.insert(placedPlayers.end(), placed->squad.items, placed->squad.items + placed->squad.count);
    // The team's own players are added as well, because the team need not hold a place. If it
    // does, they are listed twice, which does not affect the search below.
    for (int i = 0; i < team.squad.count; ++i)
        placedPlayers.push_back(team.squad.items[i]);
    // The binary search on each player needs this order.
    std::sort(placedPlayers.begin(), placedPlayers.end());

    CLista<CPlayer*> all;
    gPlayerTable.CollectAll(all);
    std::vector<CPlayer*> pool;
    for (int i = 0; i < all.count; ++i)
        if (all.items[i] && !std::binary_search(placedPlayers.begin(), placedPlayers.end(), all.items[i]))
            pool.push_back(all.items[i]);

    // First the places the squad has nobody for.
    for (int k = 0; k < kLineUpPlaces && team.squad.count < kSquadWanted; ++k) {
        // Cover is looked up afresh for each place, so a player just added counts. When two places
        // ask for the same position, this pass adds at most one man for them, and the second waits
        // for the next loop.
        const uint8_t position = PositionOfPlace(team, k);
        bool covered = false;
        for (int i = 0; i < team.squad.count && !covered; ++i)
            covered = team.squad.items[i] && team.squad.items[i]->currentPosition == position;
        if (covered)
            continue;
        if (const int best = BestOfPosition(pool, position); best >= 0)
            MoveToTeam(team, pool, best);
    }
    // Then place by place in turn, until a whole round finds nobody.
    for (int k = 0, idle = 0; team.squad.count < kSquadWanted && idle < kLineUpPlaces; k = (k + 1) % kLineUpPlaces) {
        const int best = BestOfPosition(pool, PositionOfPlace(team, k));
        if (best < 0) {
            ++idle;
            continue;
        }
        MoveToTeam(team, pool, best);
        idle = 0;
    }
}

// ---- a place's row ----------------------------------------------------------------------------

const PXLW_MSGENTRY CVirtualTeamRow::pxlwMsgEntry[] = {
    {kNcClick, kHumanId, kHumanId, PxlwOn(&CVirtualTeamRow::OnHumanComputer)},
    {kNcClick, kSelectId, kSelectId, PxlwOn(&CVirtualTeamRow::OnSelectTeam)},
    {kNcClick, kRemoveId, kRemoveId, PxlwOn(&CVirtualTeamRow::OnRemoveTeam)},
    {kNcClick, kCustomId, kCustomId, PxlwOn(&CVirtualTeamRow::OnCustomTeam)},
    {kNcTextChanged, kNameId, kNameId, PxlwOn(&CVirtualTeamRow::OnNameChanged)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CVirtualTeamRow::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CVirtualTeamRow::pxlwMsgEntry};

int CVirtualTeamRow::Create(CVirtualSetupScreen* screen, uint32_t index, CPunto at)
{
    // Set before anything else, since filling the row at the end reads the record by place and the
    // handlers call back to the owner.
    owner = screen;
    place = index;
    if (!CPxlDialog::Create(screen, CRectangulo(at.x, at.y, at.x + kWidth, at.y + kHeight), "", kVirtualSetupPlain, 0, kBlack,
                            CColor(kNoColour)))
        return 0;
    // The pictures belong to the screen and are shared by its rows, so Setup loads them before it
    // makes any row.
    CPxlSurface* p = screen->rowPictures;
    using S = CVirtualSetupScreen;

    humanButton.Create(this, CRectangulo(29, 0, 60, 22), "", kVirtualSetupPlain, kHumanId, CColor(kNoColour), CColor(kNoColour));
    // Rows 0 and 1 computer, 2 and 3 (checked) human.
    CPxlSurface* frames[4] = {&p[S::kComputerOff], &p[S::kComputerOn], &p[S::kHumanOff], &p[S::kHumanOn]};
    // The frames share one mask, so if that failed to load the button gets no picture at all.
    for (int row = 0; row < 4; ++row)
        if (frames[row]->Created() && p[S::kComputerMask].Created())
            humanButton.SetImage(*frames[row], p[S::kComputerMask], row, 0, 50, 0);
    humanButton.SetToolTipText("Human / Computer");

    nameEdit.Create(this, CRectangulo(61, 3, 151, 18), "", kVirtualSetupPlain, kNameId, kWhite, CColor(kNoColour));
    nameEdit.SetFont("helncb12");
    nameEdit.SetTextLimit(static_cast<long>(kManagerNameLength));

    selectButton.Create(this, CRectangulo(153, 2, 178, 19), "", kVirtualSetupPlain, kSelectId, CColor(kNoColour),
                        CColor(kNoColour));
    SetButtonPictures(selectButton, p[S::kSelectOff], p[S::kSelectOn], &p[S::kSelectMask]);
    selectButton.SetToolTipText("Select existing team");

    removeButton.Create(this, CRectangulo(178, 2, 198, 19), "", kVirtualSetupPlain, kRemoveId, CColor(kNoColour),
                        CColor(kNoColour));
    SetButtonPictures(removeButton, p[S::kRemoveOff], p[S::kRemoveOn], nullptr);
    removeButton.SetToolTipText("Remove team");

    customButton.Create(this, CRectangulo(198, 2, 223, 19), "", kVirtualSetupPlain, kCustomId, CColor(kNoColour),
                        CColor(kNoColour));
    SetButtonPictures(customButton, p[S::kCustomOff], p[S::kCustomOn], &p[S::kCustomMask]);
    customButton.SetToolTipText("Create custom team");
    // No screen edits a custom team yet.
    customButton.Enable(false, false);

    ShowPlace();
    return 1;
}

void CVirtualTeamRow::ShowPlace()
{
    // The row is filled from the record, so one that is closed and made again shows the same name,
    // manager and team as before.
    nameEdit.SetText(gVirtualSetupConfig.names[place], true);
    humanButton.SetCheck(gVirtualSetupConfig.human[place] != 0);
    ShowTeam();
}

void CVirtualTeamRow::ShowTeam()
{
    // Closed first, so a place that is now empty, or whose team has no badge, does not go on
    // showing the old one.
    badge.Close();
    const uint16_t id = gVirtualSetupConfig.teams[place];
    CTeam* team = id ? gTeamTable.FindById(id) : nullptr;
    if (CPxlSurface* picture = team ? team->GetTinyBadge() : nullptr; picture && picture->Created())
        CreateBadge(badge, this, picture, CPunto(25 / 2, 21 / 2), kBadgeKeyMask, 0);
    Invalidate(false);
}

void CVirtualTeamRow::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlDialog::PaintWindow(ctx);
    // The team is looked up at each paint instead of being kept, so a change in the record shows
    // as soon as the row is invalidated, as ShowTeam does.
    const uint16_t id = gVirtualSetupConfig.teams[place];
    CTeam* team = id ? gTeamTable.FindById(id) : nullptr;
    if (!team)
        return;
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kBlack);
    ctx.AddStyle(kLeftText);
    ctx.Text(team->name ? team->name : "", CRectangulo(227, 3, 344, 18), 256, 0);
}

int CVirtualTeamRow::OnHumanComputer(CPxlWindow&)
{
    // The handler turns the check over itself and then copies it to the record, so the button and
    // the record agree.
    humanButton.SetCheck(!humanButton.Checked());
    const bool human = humanButton.Checked();
    gVirtualSetupConfig.human[place] = human ? 1 : 0;
    // Going back to the computer discards the typed name but keeps the team. Going to human keeps
    // the present text and puts the keyboard in the name field, ready for typing.
    if (!human) {
        gVirtualSetupConfig.names[place] = kComputer;
        nameEdit.SetText(kComputer, true);
    } else {
        nameEdit.SetKeyboardFocus();
    }
    owner->UpdateButtons();
    return 1;
}

int CVirtualTeamRow::OnNameChanged(CPxlWindow&)
{
    const std::string typed(nameEdit.GetText());
    // Cut here as well as by the field's own limit, so the record gets no longer name whatever the
    // field returns.
    gVirtualSetupConfig.names[place] = typed.substr(0, kManagerNameLength).c_str();
    // Typing a name is enough to make the place human, without pressing the button first.
    gVirtualSetupConfig.human[place] = 1;
    humanButton.SetCheck(true);
    owner->UpdateButtons();
    return 1;
}

int CVirtualTeamRow::OnRemoveTeam(CPxlWindow&)
{
    gVirtualSetupConfig.teams[place] = 0;
    gVirtualSetupConfig.names[place] = kComputer;
    nameEdit.SetText(kComputer, true);
    // The place still counts as human until its button says otherwise.
    humanButton.SetCheck(false);
    owner->UpdateButtons();
    ShowTeam();
    return 1;
}

int CVirtualTeamRow::OnSelectTeam(CPxlWindow&)
{
    const uint32_t chosen = owner->SearchTeam();
    // Zero means that no team was chosen, and the place then keeps what it had.
    if (chosen != 0) {
        gVirtualSetupConfig.teams[place] = static_cast<uint16_t>(chosen);
        CTeam* team = gTeamTable.FindById(chosen);
        if (team && team->squad.count < kSquadWanted) {
            ChangeCursor("Wait");
            // The choice is already in the record at this point, so the new team counts among the
            // placed ones while its squad is completed.
            CompleteSquad(*team, gVirtualSetupConfig);
            ChangeCursor("");
        }
    }
    ShowTeam();
    owner->UpdateButtons();
    return 1;
}

int CVirtualTeamRow::OnCustomTeam(CPxlWindow&)
{
    uint32_t base = gVirtualSetupConfig.teams[place];
    if (base == 0)
        base = owner->SearchTeam();
    if (base == 0)
        return 1;
    gVirtualSetupConfig.customTeamBase = static_cast<uint16_t>(base);
    gVirtualSetupConfig.customTeamPlace = place;
    owner->EndModal(CVirtualSetupScreen::kCustomTeamScreen);
    return 1;
}

// ---- the screen ---------------------------------------------------------------------------------

const PXLW_MSGENTRY CVirtualSetupScreen::pxlwMsgEntry[] = {
    {kNcClick, kContinueId, kContinueId, PxlwOn(&CVirtualSetupScreen::OnContinue)},
    {kNcClick, kEnglishId, kEnglishId, PxlwOn(&CVirtualSetupScreen::OnFillEnglish)},
    {kNcClick, kAnyId, kAnyId, PxlwOn(&CVirtualSetupScreen::OnFillAny)},
    {kNcClick, kDeleteId, kDeleteId, PxlwOn(&CVirtualSetupScreen::OnDelete)},
    {kNcClick, kFirstFormItem, kLastFormItem, PxlwOn(&CVirtualSetupScreen::OnFormItem)},
    {kNcClick, kFirstCountItem, kLastCountItem, PxlwOn(&CVirtualSetupScreen::OnTeamCountItem)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CVirtualSetupScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CVirtualSetupScreen::pxlwMsgEntry};

CManagerScreen* CreateVirtualSetupScreen() { return NewOrThrow<CVirtualSetupScreen>(); }

CVirtualSetupScreen::~CVirtualSetupScreen()
{
    // The rows and buttons go before the pictures they borrow.
    for (CVirtualTeamRow& row : rows)
        row.Close();
    for (CPxlButtonControl* b : {&englishButton, &anyButton, &deleteButton})
        b->Close();
    formPopup.Close();
    countPopup.Close();
}

bool CVirtualSetupScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t param)
{
    if (!CreateFrame(main, kScreenId, screenTeam))
        return false;
    // A set-up never made (zero since start-up) starts from the defaults too.
    if (param == 1 || gVirtualSetupConfig.teamCount == 0)
        gVirtualSetupConfig.Reset();
    helpPage = "ayuda\\crear.equipo.competicion.virtual.htm";
    SetTitle("VIRTUAL COMPETITION");

    CreateFillButtons();
    LoadPicture(barOff, "Graficos\\botones\\Barras\\bar00_Off.bmp");
    LoadPicture(barOn, "Graficos\\botones\\Barras\\bar00_On.bmp");
    LoadMask(barMask, "Graficos\\botones\\Barras\\bar00_alpha.bmp");
    CreatePopup(formPopup, CPunto(622, 216), CRectangulo(500, 231, 640, 247));
    for (const FormName& f : kForms)
        formPopup.AddItem(f.form, f.name, f.form, 0);
    struct Label {
        CPxlStaticControl& label;
        const char* text;
        CRectangulo at;
    };
    const Label labels[] = {
        {competitionLabel, "COMPETITION", CRectangulo(511, 218, 511 + 106, 218 + 13)},
        {formLabel, "", CRectangulo(503, 235, 503 + 139, 235 + 13)},
        {countCaption, "NUM. TEAMS", CRectangulo(511, 265, 511 + 106, 265 + 13)},
        {countLabel, "", CRectangulo(556, 282, 556 + 35, 282 + 13)},
    };
    for (const Label& l : labels) {
        l.label.Create(this, l.at, l.text, kVirtualSetupPlain, 0, kWhite, CColor(kNoColour));
        l.label.SetFont("helneb9");
    }
    CreatePopup(countPopup, CPunto(622, 263), CRectangulo(610, 278, 640, 294));

    // The row pictures have to be in place before RebuildRows below, because each row gives them
    // to its buttons as it is made.
    for (int i = 0; i < kRowPictures; ++i) {
        if (kRowPictureFiles[i].mask)
            LoadMask(rowPictures[i], kRowPictureFiles[i].name);
        else
            LoadPicture(rowPictures[i], kRowPictureFiles[i].name);
    }
    // The form comes first because it empties and refills the count popup; the count then marks
    // its item in the new list. RebuildRows is last, since it reads both.
    SetCompetitionForm(gVirtualSetupConfig.form);
    SetTeamCount(gVirtualSetupConfig.teamCount);
    RebuildRows();
    return true;
}

void CVirtualSetupScreen::CreateFillButtons()
{
    LoadPicture(fillOn, GENERAL "bot03_on.bmp");
    LoadPicture(fillOff, GENERAL "bot03_off.bmp");
    LoadMask(fillOnMask, GENERAL "bot03_on_alpha.bmp");
    LoadMask(fillOffMask, GENERAL "bot03_off_alpha.bmp");
    for (int i = 0; i < 2; ++i) {
        const int y = i == 0 ? 307 : 363;
        fillLabels[i].Create(this, CRectangulo(518, y, 518 + 122, y + 15), "FILL WITH:", kVirtualSetupPlain, 0, kWhite,
                             CColor(kNoColour));
        fillLabels[i].SetFont("helncb12");
    }
    struct Button {
        CPxlButtonControl& button;
        const char* text;
        uint32_t id;
        int top;
    };
    const Button buttons[] = {
        {englishButton, "ENGLISH TEAMS", kEnglishId, 320},
        {anyButton, "ANY TEAM", kAnyId, 376},
        {deleteButton, "DELETE", kDeleteId, 432},
    };
    for (const Button& b : buttons) {
        b.button.Create(this, CRectangulo(518, b.top, 518 + 122, b.top + 34), b.text, kVirtualSetupPlain, b.id, kWhite, kBlack);
        b.button.SetFont("helncb12");
        if (fillOff.Created())
            b.button.SetImage(fillOff, fillOffMask, 0, 0, 50, 0);
        if (fillOn.Created())
            b.button.SetImage(fillOn, fillOnMask, 2, 0, 50, 0);
    }
    // Deleting and continuing start disabled until UpdateButtons has looked at the places.
    deleteButton.Enable(false, false);
    if (continueButton.Created())
        continueButton.Enable(false, false);
}

void CVirtualSetupScreen::CreatePopup(CListRowButton& popup, CPunto at, const CRectangulo& list)
{
    // The button takes the size of its picture, or 16 by 16 when the picture is missing, so it
    // still has an area to press.
    const int w = barOff.Created() ? barOff.Width() : 16, h = barOff.Created() ? barOff.Height() : 16;
    popup.CreatePopup(this, CRectangulo(at.x, at.y, at.x + w, at.y + h), "", list);
    popup.AddStyle(kVirtualSetupPlain);
    if (barOff.Created())
        popup.SetImage(barOff, barMask, 0, 0, 50, 0);
    if (barOn.Created()) {
        popup.SetImage(barOn, barMask, 1, 0, 50, 0);
        popup.SetImage(barOn, barMask, 2, 0, 50, 0);
    }
}

void CVirtualSetupScreen::SetCompetitionForm(uint32_t form)
{
    gVirtualSetupConfig.form = form;
    // The counts on offer depend on the form, so the list is built again: a league gets 2 to 20 in
    // twos, a cup only 2, 4, 8 and 16.
    countPopup.RemoveAllItems();
    const bool league = gVirtualSetupConfig.IsLeague();
    for (uint32_t n = 2; n <= 20; n += 2) {
        if (!league && !IsTeamCountOf(form, n))
            continue;
        // The id comes from the count and not from the place in the list, so 8 teams has the same
        // id, three above the first, in a league and in a cup. SetTeamCount works out the same
        // number to mark the item.
        countPopup.AddItem(kFirstCountItem + n / 2 - 1, std::to_string(n).c_str(), n, 0);
    }
    formPopup.SetItem(form, form, 1);
}

void CVirtualSetupScreen::SetTeamCount(uint32_t count)
{
    // A count that is odd or outside 2 to 20 is ignored, and the record and the popup stay as they
    // were.
    if (count < 2 || count > 20 || count % 2 != 0)
        return;
    CVirtualSetupConfig& c = gVirtualSetupConfig;
    // Taken before the count changes. Places dropped by a smaller count keep their teams, and the
    // checks for repeats look only at places in use, so a club may since have been placed again.
    // Going from 2 to 8, a team in place 5 that also stands in place 0 is cleared from place 5.
    const int old = c.PlacesInUse();
    // Places that come back into use repeat no team of the places in use.
    for (int i = old; i < CVirtualSetupConfig::kPlaces; ++i)
        if (c.teams[i] != 0 && std::find(c.teams, c.teams + old, c.teams[i]) != c.teams + old)
            c.teams[i] = 0;
    c.teamCount = count;
    countPopup.SetItem(kFirstCountItem + count / 2 - 1, count, 1);
    countLabel.SetText(std::to_string(count).c_str(), true);
}

void CVirtualSetupScreen::RebuildRows()
{
    ChangeCursor("Wait");
    const CVirtualSetupConfig& c = gVirtualSetupConfig;
    formLabel.SetText(NameOfForm(c.form), true);
    char name[64];
    // The background is chosen by form and count: a cup of 8 loads fondo_copa8.jpg.
    std::snprintf(name, sizeof name, c.IsLeague() ? "Graficos\\Comp_Virtual\\fondo_liga%u.jpg"
                                                  : "Graficos\\Comp_Virtual\\fondo_copa%u.jpg",
                  static_cast<unsigned>(c.teamCount));
    LoadPicture(background, name);
    const VirtualRowPlace at = VirtualRowPlaceOf(c.teamCount);
    // The loop runs over every place, not just those in use, so rows left from a larger count are
    // closed.
    for (int i = 0; i < CVirtualSetupConfig::kPlaces; ++i) {
        rows[i].Close();
        if (i < c.PlacesInUse())
            rows[i].Create(this, static_cast<uint32_t>(i), CPunto(3, at.top + at.step * i));
    }
    UpdateButtons();
    ChangeCursor("");
    Invalidate(false);
}

// Called after each change to the record, so that the buttons follow it. Filling is offered while
// a place is empty and deleting while there is something to clear; continuing needs every place in
// use filled and at least one human manager.
void CVirtualSetupScreen::UpdateButtons()
{
    const CVirtualSetupConfig& c = gVirtualSetupConfig;
    bool filled = true, anyHuman = false, anyTeam = false;
    for (int i = 0; i < c.PlacesInUse(); ++i) {
        filled = filled && c.teams[i] != 0;
        anyHuman = anyHuman || c.human[i] != 0;
        anyTeam = anyTeam || c.teams[i] != 0;
    }
    englishButton.EnableIfNecessary(!filled);
    anyButton.EnableIfNecessary(!filled);
    deleteButton.EnableIfNecessary(anyTeam || anyHuman);
    if (continueButton.Created())
        continueButton.EnableIfNecessary(filled && anyHuman);
}

// Refreshes only the badge and the team name, which is enough after filling: the manager's name
// and the human button are not touched by it.
void CVirtualSetupScreen::RepaintRows()
{
    for (int i = 0; i < gVirtualSetupConfig.PlacesInUse(); ++i)
        if (rows[i].Created())
            rows[i].ShowTeam();
}

uint32_t CVirtualSetupScreen::SearchTeam()
{
    CLista<uint32_t> leftOut;
    // Teams already placed are left out of the search, including the one in the place being
    // changed, so no club can be chosen twice.
    for (uint32_t id : gVirtualSetupConfig.PlacedTeams())
        leftOut.Add(id);
    return RunTeamSearch(this, &leftOut);
}

int CVirtualSetupScreen::OnContinue(CPxlWindow&)
{
    const CVirtualSetupConfig& c = gVirtualSetupConfig;
    CVirtualCompetitionPlan plan;
    plan.competition = c.IsLeague() ? kVirtualLeagueId : kVirtualRoundsId;
    plan.oneLegged = c.form == CVirtualSetupConfig::kOneLeggedLeague || c.form == CVirtualSetupConfig::kOneLeggedCup;
    for (int i = 0; i < c.PlacesInUse(); ++i) {
        // The conditions that UpdateButtons sets for the button are tested again here. If one
        // fails, no plan is passed on and the screen stays open.
        if (c.teams[i] == 0)
            return 1;
        plan.teams.push_back(c.teams[i]);
        // A human manager is tied to his team by id, so his place number is not needed in the
        // plan.
        if (c.human[i])
            plan.managers.push_back({std::string(c.names[i]()), c.teams[i]});
    }
    if (plan.managers.empty())
        return 1;
    // The plan is handed over before the screen ends.
    turnlog::PlanVirtualCompetition(plan);
    EndModal(kContinueId);
    return 1;
}

int CVirtualSetupScreen::OnFillEnglish(CPxlWindow&)
{
    FillEmptyPlaces(gVirtualSetupConfig, true);
    RepaintRows();
    UpdateButtons();
    ChangeCursor("");
    return 1;
}

int CVirtualSetupScreen::OnFillAny(CPxlWindow&)
{
    ChangeCursor("Wait");
    FillEmptyPlaces(gVirtualSetupConfig, false);
    RepaintRows();
    UpdateButtons();
    ChangeCursor("");
    return 1;
}

int CVirtualSetupScreen::OnDelete(CPxlWindow&)
{
    CVirtualSetupConfig& c = gVirtualSetupConfig;
    for (int i = 0; i < c.PlacesInUse(); ++i)
        if (rows[i].Created())
            rows[i].OnRemoveTeam(rows[i].removeButton);
    // The loop above works through the rows on screen and leaves the human flags set. This one
    // clears those flags and also reaches the places out of use, so nothing returns when the count
    // is raised.
    for (int i = 0; i < CVirtualSetupConfig::kPlaces; ++i) {
        c.teams[i] = 0;
        c.names[i] = kComputer;
        c.human[i] = 0;
    }
    UpdateButtons();
    return 1;
}

int CVirtualSetupScreen::OnFormItem(CPxlWindow& sender)
{
    const uint32_t form = sender.CtlId();
    CVirtualSetupConfig& c = gVirtualSetupConfig;
    if (form == c.form)
        return 1;
    // The old item is unmarked while the record still holds the old form, since SetCompetitionForm
    // overwrites it.
    formPopup.SetItem(c.form, c.form, 0);
    SetCompetitionForm(form);
    // A league accepts any count a cup can have, so only a change to a cup may alter it: 6 teams
    // become 16. SetTeamCount is needed even for an unchanged count, because the refilled popup
    // has lost its mark.
    SetTeamCount(c.IsLeague() ? c.teamCount : CupTeamCount(c.teamCount));
    RebuildRows();
    Invalidate(false);
    return 1;
}

int CVirtualSetupScreen::OnTeamCountItem(CPxlWindow& sender)
{
    const auto* item = dynamic_cast<CPopupItem*>(&sender);
    // The count is read from the item's data, not worked back from its id.
    const uint32_t count = item ? item->data : 0;
    CVirtualSetupConfig& c = gVirtualSetupConfig;
    if (count == c.teamCount)
        return 1;
    // Unmarked before SetTeamCount, which replaces the count that this item's id is worked out
    // from.
    countPopup.SetItem(kFirstCountItem + c.teamCount / 2 - 1, c.teamCount, 0);
    SetTeamCount(count);
    RebuildRows();
    Invalidate(false);
    return 1;
}

#undef GENERAL
