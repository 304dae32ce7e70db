/*
 * Builds and refreshes the club slots of a graph screen on which clubs of one league group are
 * compared. SetupGraph makes the frame and settles the competition and group; the Create helpers
 * then supply a slot's badge, name and selector. A selector item carries its club id as data,
 * which ChosenClub reads back when OnSelect handles the click. OnSelect then renews all slots, not
 * just the one clicked, and keeps the old popup items in retired meanwhile.
 */
#include "manager/screens/competitions/graphs/GraphSlots.h"

#include <algorithm>
#include <string>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/season/FixturesScreen.h"
#include "manager/screens/competitions/widgets/PaintedText.h"

namespace {

const CColor kGraphSlotsNameColour(123, 190, 255);

} // namespace

CCompetition* FindCompetition(uint32_t id) { return gRegistry && gRegistry->Exists(id) ? gRegistry->Find(id) : nullptr; }

bool IsInGroup(CCompetition* league, int32_t group, uint16_t club)
{
    // The range test comes before the narrowing cast, so a group of -1 means nobody instead of
    // turning into 65535.
    return league && club != 0 && group >= 0 && group < league->GetGroupCount() &&
           league->IsTeamInGroup(static_cast<uint16_t>(group), club);
}

GroupChoice ChooseLeagueGroup(const CLista<uint32_t>& leagues, uint16_t club, uint32_t param)
{
    // A non-zero param names the choice outright, competition in the high 16 bits and group in the
    // low: 0x00050002 is competition 5, group 2. Otherwise the first league in list order that the
    // club takes part in is used. found can be true with group -1, meaning a competition was
    // chosen but no valid group in it.
    GroupChoice out;
    if (param != 0) {
        out.found = true;
        out.competition = param >> 16;
        out.group = static_cast<int32_t>(param & 0xFFFF);
        // A group the league does not have holds nobody.
        CCompetition* league = FindCompetition(out.competition);
        if (!league || out.group >= league->GetGroupCount())
            out.group = -1;
        return out;
    }
    for (int i = 0; i < leagues.count; ++i) {
        CCompetition* league = FindCompetition(leagues.items[i]);
        if (league && club != 0 && league->TakesPart(club)) {
            out.found = true;
            out.competition = leagues.items[i];
            out.group = league->FindTeamGroup(club);
            if (out.group < 0 || out.group >= league->GetGroupCount())
                out.group = -1;
            return out;
        }
    }
    return out;
}

void CreateSlotBadge(CPxlWindow& badge, CPxlWindow* parent, CTeam* team, CPunto at, bool centred)
{
    // The old badge goes first, so a slot whose team is null ends up empty. Without centred, at is
    // the top left corner and is moved by half the picture: (100, 50) with a 20 by 24 picture
    // becomes (110, 62).
    badge.Close();
    CPxlSurface* picture = team ? team->GetMiniBadge() : nullptr;
    if (!team)
        return;
    if (!centred && picture)
        at = CPunto(at.x + picture->Width() / 2, at.y + picture->Height() / 2);
    CreateBadge(badge, parent, picture, at, 0x10, 32);
}

void LoadSelectorPictures(const SelectorPictures& pictures, const char* stem, const char* offSuffix)
{
    const std::string s(stem);
    LoadPicture(pictures.off, (s + offSuffix).c_str());
    LoadPicture(pictures.on, (s + "_On.bmp").c_str());
    LoadMask(pictures.mask, (s + "_alpha.bmp").c_str());
}

void CreateClubSelector(CListRowButton& selector, CPxlWindow* parent, const SelectorPictures& pictures, CPunto at,
                        const CRectangulo& listArea, uint32_t itemId, CCompetition* league, int32_t group,
                        const std::vector<uint16_t>& taken)
{
    selector.Close();
    selector.CreatePopup(parent, CRectangulo(at.x, at.y, at.x + pictures.off.Width(), at.y + pictures.off.Height()),
                         "", listArea);
    selector.AddStyle(0x800);
    if (pictures.off.Created())
        selector.SetImage(pictures.off, pictures.mask, 0, 0, 50, 0);
    if (pictures.on.Created()) {
        selector.SetImage(pictures.on, pictures.mask, 1, 0, 50, 0);
        selector.SetImage(pictures.on, pictures.mask, 2, 0, 50, 0);
    }
    // Without a league or group the selector still exists, with its pictures but no clubs to
    // offer.
    if (!league || group < 0)
        return;
    const uint16_t g = static_cast<uint16_t>(group);
    const int n = league->GetGroupTeamCount(g);
    for (int i = 0; i < n; ++i) {
        const uint16_t club = league->GetGroupTeam(g, static_cast<uint32_t>(i));
        // Clubs already standing in a slot are not offered again. Empty slots put zeros in taken,
        // but club 0 is skipped in its own right.
        if (club == 0 || std::find(taken.begin(), taken.end(), club) != taken.end())
            continue;
        const CTeam* team = gTeamTable.FindById(club);
        selector.AddItem(itemId, team && team->name ? team->name : "", club, 0);
    }
}

void CreateSlotName(CPxlButtonControl& name, CPxlWindow* parent, const CRectangulo& at, uint32_t id, uint16_t club)
{
    name.Close();
    const CTeam* team = club ? gTeamTable.FindById(club) : nullptr;
    const char* text = team && team->name ? team->name : "Compare";
    // Without the dependent bit: the click reaches the screen, which empties
    // a comparison slot, rather than passing to the selector made before it.
    name.Create(parent, at, text, 0x800, id, kUnset, kUnset);
    name.SetFont("helneb9");
    name.SetColorFG(kGraphSlotsNameColour);
}

uint16_t ChosenClub(CPxlWindow& sender)
{
    const auto* item = dynamic_cast<CPopupItem*>(&sender);
    // A sender that is not a popup item, such as a slot's name button, gives 0, which OnSelect
    // takes as emptying the slot.
    return item ? static_cast<uint16_t>(item->data) : 0;
}

// Moves ownership of the items from the selector to retired. The list must be emptied afterwards,
// or the selector would still hold pointers that retired now deletes.
void RetireItems(CListRowButton& selector, std::vector<std::unique_ptr<CPopupItem>>& retired)
{
    selector.ClosePopup();
    for (int i = 0; i < selector.items.count; ++i)
        retired.emplace_back(selector.items.items[i]);
    selector.items.RemoveAll();
}

CCompareGraphScreen::~CCompareGraphScreen()
{
    // Closes the slot windows while the screen's members are still alive, before their own
    // destructors run.
    for (Slot& s : slots) {
        s.badge.Close();
        s.selector.Close();
        s.name.Close();
    }
}

std::vector<uint16_t> CCompareGraphScreen::TakenClubs() const
{
    std::vector<uint16_t> taken;
    for (const Slot& s : slots)
        taken.push_back(s.club);
    return taken;
}

int CCompareGraphScreen::OnSelect(CPxlWindow& sender)
{
    PlayMenuEffect(75);
    // Control ids start at 1, so id 2 is slot 1; ids outside the slots are clamped to the nearest
    // one.
    const int s = std::clamp(static_cast<int>(sender.CtlId()) - 1, 0, kSlots - 1);
    const uint16_t chosen = ChosenClub(sender);
    if (chosen == slots[s].club)
        return 1;
    // The sender may itself be one of these items. Retiring them before the slots are renewed
    // keeps it alive until this handler has returned.
    for (Slot& slot : slots)
        RetireItems(slot.selector, retired);
    // The changed slot goes first, so that the others are renewed with the new choice in place.
    SetCompareClub(s, chosen);
    for (int other = 0; other < kSlots; ++other)
        if (other != s)
            SetCompareClub(other, slots[other].club);
    return 1;
}

bool CCompareGraphScreen::SetupGraph(CManagerMainWindow* main, CTeam* screenTeam, uint32_t param, uint32_t screenId,
                                     const char* title, const char* help, uint16_t& club)
{
    club = screenTeam ? static_cast<uint16_t>(screenTeam->id) : 0;
    if (!CreateFrame(main, screenId, club != 0 && param != 0 ? screenTeam : nullptr))
        return false;
    SetTitle(title);
    helpPage = help;
    CManagerPlate::Create(managerPlate, this, club);
    competitionCaption.Create(this, club);
    CDateCaption::Create(dateCaption, this);
    SetNextScreenParam(param);
    const GroupChoice shown = ChooseLeagueGroup(NationalLeagues(0xFFFF), club, param);
    if (!shown.found)
        return false;
    competition = shown.competition;
    group = shown.group;
    // The captions above keep the screen's club, while the caller gets 0 when that club is not in
    // the group shown. This is still a success; false means no frame or no league.
    if (!IsInGroup(FindCompetition(competition), group, club))
        club = 0;
    return true;
}
