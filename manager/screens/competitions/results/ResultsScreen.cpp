/*
 * Runs the results screen as a modal window: Setup either shows a virtual competition alone or
 * builds the country selector and its list of cups. Choosing a country refreshes the selector's
 * tabs and rebuilds the list entries, which carry a competition id and group but get a window only
 * while the list is open. A click on a tab or an entry ends in ShowCompetition, which replaces the
 * current view. The screen owns that view and the entries, and frees both in its destructor.
 */
#include "manager/screens/competitions/results/ResultsScreen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "manager/app/frame/CompetitionScreen.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "platform/Cursors.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint32_t kVirtualCup = 6005, kVirtualLeague = 6004;
constexpr uint32_t kResultsNone = CCountrySelector::kNone;
const CColor kListBlue(0, 0, 72);

const CRectangulo kAbbreviationPlaces[CCountrySelector::kFlags] = {
    {630, 243, 664, 255}, {574, 186, 607, 194}, {610, 208, 644, 219}, {623, 286, 654, 295}, {579, 317, 613, 325},
};
const CRectangulo kLabelPlaces[CCountrySelector::kTabs] = {
    {483, 177, 547, 188}, {463, 196, 524, 207}, {446, 222, 514, 233},
    {451, 250, 517, 261}, {478, 275, 530, 286}, {496, 299, 548, 310},
};

const CCompetitionTypeRecord* ResultsTypeOf(const CCompetition* c) { return c ? c->GetTypeRecord() : nullptr; }

bool IsNationalLeague(const CCompetition* c)
{
    const CCompetitionTypeRecord* t = ResultsTypeOf(c);
    return t && t->isLeague == 1 && !IsNoCountry(t->country);
}

bool IsEuropeanClubCup(uint32_t id) { return id >= 5000 && id <= 5002; }

// Returns the ids whose type record matches the pattern, or an empty list when there is no
// registry. BuildListEntries passes 65535 as the country and then sorts the result by country
// itself.
CLista<uint32_t> Select(uint16_t country, uint8_t league, uint8_t cup)
{
    CLista<uint32_t> keys;
    const CCompetitionTypeRecord pattern = {65535, 65535, country, league, cup, 0};
    if (gRegistry)
        gRegistry->SelectByType(keys, &pattern);
    return keys;
}

// Unpacks an entry's value: the id in the upper 16 bits, the group in the lower 16. Group 2 of
// competition 5001 is 5001 x 65536 + 2 = 327745538. The buffer is emptied first, so an
// unregistered id gives an empty name.
void EntryName(uint32_t data, char* out, size_t size)
{
    out[0] = 0;
    CCompetition* c = RegisteredById(data >> 16);
    if (!c)
        return;
    // With a single group the competition's own name is enough; with more, the group name tells
    // the entries apart.
    if (c->GetGroupCount() == 1)
        c->GetShortName(out, static_cast<uint32_t>(size));
    else
        c->GetGroupName(static_cast<uint16_t>(data & 0xFFFF), out, static_cast<uint32_t>(size));
}

} // namespace

bool HasCompetitionView(const uint32_t& id, int group)
{
    CCompetition* c = RegisteredById(id);
    if (!c || group < 0 || group >= c->GetGroupCount())
        return false;
    // A view object is made just to learn whether the competition has one for this group, and is
    // released at once. Each call pays for a creation, which counts when it runs in a loop over
    // groups.
    CCompetitionScreen* made = c->CreateScreen(static_cast<uint32_t>(group));
    CCompetitionScreen::Release(made);
    return made != nullptr;
}

bool IsCompetitionViewAvailable(const uint32_t& id, int group)
{
    // HasCompetitionView comes first, so an unknown id or a group out of range is turned away
    // before the awards and the view are asked.
    if (!HasCompetitionView(id, group) || !gRegistry->HasSeasonAwards(id, group))
        return false;
    CCompetition* c = RegisteredById(id);
    CCompetitionScreen* made = c->CreateScreen(static_cast<uint32_t>(group));
    const bool available = made && made->IsAvailable(0, c);
    CCompetitionScreen::Release(made);
    return available;
}

void ResultsTabLabel(CCompetition& league, int group, char* out, size_t size)
{
    struct Fixed {
        uint32_t id;
        const char* label;
    };
    static constexpr Fixed kFixed[] = {
        {1004, "1ST"}, {1005, "2ND"}, {1006, "3ND"}, {1012, "BUND. 1"}, {1013, "BUND. 2"},
    };
    for (const Fixed& f : kFixed)
        if (league.GetId() == f.id) {
            std::snprintf(out, size, "%s", f.label);
            return;
        }
    // Group 0 is C1-A and any other group C1-B; leagues not handled up to here take the common
    // label.
    if (league.GetId() == 1009) {
        std::snprintf(out, size, "%s", group == 0 ? "C1-A" : "C1-B");
        return;
    }
    LeagueTabLabel(league, group, out, size);
}

// ---- the list panel ---------------------------------------------------------------------

void CCompetitionListPanel::PxlEvTimer(uint32_t id, long count)
{
    if (id != kTimer) {
        CPxlButtonControl::PxlEvTimer(id, count);
        return;
    }
    plat::POINT p{};
    const CRectangulo r = AbsRect();
    // The edges count as inside, and a cursor position that can't be read leaves the panel open.
    if (plat::GetCursorPos(p) && (p.x < r.left || p.x > r.right || p.y < r.top || p.y > r.bottom))
        Close();
    // Close may just have run, so the window is tested again before the timer is set. On the first
    // tick justOpened is still 1 and the 800 ms period stays; from the second tick on it is 50 ms.
    if (Created() && !justOpened)
        SetTimer(kTimer, 50);
    justOpened = 0;
}

// ---- the screen -------------------------------------------------------------------------

const PXLW_MSGENTRY CResultsScreen::pxlwMsgEntry[] = {
    {kNcClick, kReturnId, kReturnId, PxlwOn(&CResultsScreen::OnBack)},
    {kNcClick, CCountrySelector::kFlagId, CCountrySelector::kFlagId, PxlwOn(&CResultsScreen::OnCountryClicked)},
    {kNcClick, kEntryId, kEntryId, PxlwOn(&CResultsScreen::OnCompetitionClicked)},
    {kNcMouseIn, kEntryId, kEntryId, PxlwOn(&CResultsScreen::OnEntryMouseIn)},
    {kNcMouseOut, kEntryId, kEntryId, PxlwOn(&CResultsScreen::OnEntryMouseOut)},
    {kNcClick, kListButtonId, kListButtonId, PxlwOn(&CResultsScreen::OpenCompetitionList)},
    {kNcClick, kScorersId, kScorersId, PxlwOn(&CResultsScreen::OnScorers)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CResultsScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CResultsScreen::pxlwMsgEntry};

CManagerScreen* CreateResultsScreen() { return NewOrThrow<CResultsScreen>(); }

CResultsScreen::~CResultsScreen()
{
    // The entries are raw pointers created by BuildListEntries, so nothing else frees them.
    RemoveListEntries();
    CCompetitionScreen::Release(view);
}

void CResultsScreen::RemoveListEntries()
{
    for (CPxlButtonControl* e : listEntries) {
        // The window is closed before its object is deleted, and the vector is cleared afterwards
        // so that no dangling pointer stays in it.
        e->Close();
        delete e;
    }
    listEntries.clear();
}

// Builds the whole screen; false only when the frame can't be created. The club may be null, which
// gives clubId 0 and a choice of country that doesn't start from a club.
bool CResultsScreen::Setup(CManagerMainWindow* main, CTeam* club, uint32_t)
{
    if (!CreateFrame(main, kScreenId, club))
        return false;
    helpPage = RegisteredById(kVirtualLeague) ? "ayuda\\resultados.competicion.virtual.htm" : "ayuda\\resultados.htm";
    SetFont("Dock8");
    clubId = club ? static_cast<uint16_t>(club->id) : 0;
    CManagerPlate::Create(managerPlate, this, clubId);
    competitionCaption.Create(this, clubId);
    CDateCaption::Create(dateCaption, this);
    SetTitle("RESULTS");
    // A registered virtual competition takes over the screen, the cup before the league. Setup
    // returns here, so the selector's widgets, the list button and the captions are not created in
    // that case.
    for (uint32_t id : {kVirtualCup, kVirtualLeague})
        if (RegisteredById(id)) {
            ShowCompetition(id, 0);
            Invalidate(false);
            return true;
        }

    // The selector knows nothing of views: these callbacks tell it which groups to offer, which
    // are available and how to label them.
    CCountrySelector::Rules rules;
    rules.offered = [](uint32_t id, int g) { return HasCompetitionView(id, g); };
    rules.available = [](uint32_t id, int g) { return IsCompetitionViewAvailable(id, g); };
    rules.label = &ResultsTabLabel;
    rules.abbreviationPlaces = kAbbreviationPlaces;
    rules.labelPlaces = kLabelPlaces;
    rules.showFirstOnly = true;
    // The selector shows a competition through this callback. It and focusTeam are set before the
    // widgets are created.
    selector.show = [this](uint32_t id, uint32_t g) { return ShowCompetition(id, g); };
    selector.focusTeam = clubId;
    selector.CreateWidgets(*this, 0, 0, rules);
    selectorPicture.Create(this, CRectangulo(516, 341, 631, 501), "", 0x800, 0, kUnset, kUnset);
    selectorPicture.SetImage("Graficos\\comps\\selec_trofeos_ing.bmp", 0, 0, 50, 0);
    selectorPicture.EnableIfNecessary(false);
    selectorPicture.SetTranspFactor(256, 4);
    // Put at the bottom so that the flags, tabs and labels in its area stay visible above it.
    selectorPicture.MoveToBottom(true);
    listButtonMask.CreateAlpha("Graficos\\comps\\bot_alpha.bmp", 0, kNoColorKey);
    listButtonOff.Create("Graficos\\comps\\bot_off.bmp", 0, kNoColorKey, PxlGetDepth());
    listButtonOn.Create("Graficos\\comps\\bot_on.bmp", 0, kNoColorKey, PxlGetDepth());
    CreateCaption(upperCaption);
    CreateCaption(lowerCaption);
    listButton.Create(this, CRectangulo(503, 410, 545, 429), "", 0x800, kListButtonId, kUnset, kUnset);
    // Image 0 is the off picture and image 1 the on picture; both share one mask, so they must
    // have the same outline.
    listButton.SetImage(listButtonOff, listButtonMask, 0, 0, 50, 0);
    listButton.SetImage(listButtonOn, listButtonMask, 1, 0, 50, 0);
    listButton.MoveToTop(true);

    // The choice: the club's country, or the competition being played when
    // its view can show the club's group.
    const std::vector<uint16_t> countries = CCountrySelector::CollectCountries();
    uint16_t country = 0;
    int group = -1;
    if (clubId != 0) {
        const CTeam* team = gTeamTable.FindById(clubId);
        // The club's own country counts only with full leagues on and the team found; otherwise
        // England is tried. A country missing from the collected list becomes 0, meaning not
        // chosen yet.
        country = optFullLeagues && team ? team->country : kCountryEngland;
        if (std::find(countries.begin(), countries.end(), country) == countries.end())
            country = 0;
        if (CCompetition* playing = gCurrentCompetition) {
            const uint32_t id = playing->GetId();
            // A club that doesn't take part, or has no group, falls back to group 0, so the
            // current competition can still be offered.
            int g = playing->TakesPart(clubId) ? playing->FindTeamGroup(clubId) : -1;
            if (g == -1)
                g = 0;
            if (IsCompetitionViewAvailable(id, g)) {
                group = g;
                // A competition without a country gives only its group; the club's country stays.
                if (const CCompetitionTypeRecord* t = ResultsTypeOf(playing); t && !IsNoCountry(t->country))
                    country = t->country;
            }
        }
    }
    // Without countries, or in virtual mode, no flags are created and country 0 is selected, which
    // leaves the list to be filled.
    if (countries.empty() || optVirtualMode) {
        SelectCountry(0, -1);
    } else {
        selector.CreateFlags(CCountrySelector::RingOrder(countries));
        // Still no country: the league of the first human manager's team decides. If that gives 0
        // too, the flags are shown but no country is selected.
        if (country == 0) {
            CHumanManager* first = gHumanManagers.Get(0);
            country = first ? CCountrySelector::CountryOfTeamLeague(first->teamId) : 0;
        }
        if (country != 0) {
            SelectCountry(country, group);
            selector.CheckFlag(country);
        }
    }
    Invalidate(false);
    return true;
}

void CResultsScreen::CreateCaption(CPxlStaticControl& caption)
{
    // The place is chosen by the caption's address, so any caption other than upperCaption lands
    // at the lower place.
    const bool upper = &caption == &upperCaption;
    const CRectangulo at = upper ? CRectangulo(549, 415, 623, 425) : CRectangulo(492, 511, 605, 521);
    caption.Create(this, at, "", 0x800, 0, kWhite, kUnset);
    caption.SetFont("Euro8");
    caption.MoveToBottom(true);
}

// Resets what the last choice left on screen, then fills the tabs and the list for the new
// country. A group of -1 means no particular group is asked for.
void CResultsScreen::SelectCountry(uint16_t country, int group)
{
    tallTrophy.Close();
    shortTrophy.Close();
    // The list panel is the parent of the entries' windows, so it is closed before
    // BuildListEntries deletes them.
    listPanel.Close();
    const CLista<uint32_t> leagues = Select(country, 1, 0);
    selector.SelectCountry(country, kResultsNone, group);
    upperCaption.Close();
    lowerCaption.Close();
    BuildListEntries(country, leagues);
}

// Rebuilds the entries in the order they are listed: the country's cups, its other competitions,
// then those without a country. The leagues themselves are not listed; only the first one's flags
// are looked at.
void CResultsScreen::BuildListEntries(uint16_t country, const CLista<uint32_t>& leagues)
{
    RemoveListEntries();
    const CLista<uint32_t> cups = Select(65535, 0, 1), others = Select(65535, 0, 0);
    const auto append = [this](const CLista<uint32_t>& ids, const auto& test) {
        for (int i = 0; i < ids.count; ++i) {
            CCompetition* c = RegisteredById(ids.items[i]);
            const CCompetitionTypeRecord* t = ResultsTypeOf(c);
            if (!t || !test(*t))
                continue;
            // Each group with a view gets its own entry, so a cup with four such groups appears
            // four times under its group names.
            for (int g = 0; g < c->GetGroupCount(); ++g)
                if (HasCompetitionView(ids.items[i], g)) {
                    // Only the object and its value are made here; OpenCompetitionList gives it a
                    // window and a name.
                    auto* entry = NewOrThrow<CPxlButtonControl>();
                    entry->SetValue((static_cast<uintptr_t>(ids.items[i]) << 16) | static_cast<uint32_t>(g));
                    listEntries.push_back(entry);
                }
        }
    };
    const auto ofCountry = [country](const CCompetitionTypeRecord& t) { return t.country == country; };
    append(cups, ofCountry);
    append(others, ofCountry);
    const CCompetitionTypeRecord* first = leagues.count ? ResultsTypeOf(RegisteredById(leagues.items[0])) : nullptr;
    // Flagged competitions without a country are added only when the country's first league has
    // flags itself. A country with no leagues gets none of them here.
    if (first && first->flags != 0) {
        const auto flagged = [](const CCompetitionTypeRecord& t) { return t.flags != 0 && IsNoCountry(t.country); };
        append(cups, flagged);
        append(others, flagged);
    }
    const auto unflagged = [](const CCompetitionTypeRecord& t) {
        return (t.flags == 0 || t.flags == 65535) && IsNoCountry(t.country);
    };
    append(cups, unflagged);
    append(others, unflagged);
}

// Two columns share the height, so half the entries count. Ten entries give 12 x 5 + 22 = 82
// pixels. With seven, half is 3 and the height 58, and the fourth row on the right, which ends at
// 51, still fits thanks to the extra 22.
CRectangulo CResultsScreen::ListPanelRect(int entries)
{
    return CRectangulo(336, 357, 336 + kPanelWidth, 357 + kEntryHeight * (entries / 2) + 22);
}

CRectangulo CResultsScreen::ListEntryRect(int i, int entries)
{
    // The left column takes the smaller half: of seven entries, 0 to 2 go left and 3 to 6 go
    // right, where entry 3 starts again at the top.
    const int half = entries / 2;
    if (i < half)
        return CRectangulo(4, 3 + kEntryHeight * i, 4 + 90, 3 + kEntryHeight * i + kEntryHeight);
    const int row = i - half;
    return CRectangulo(84, 3 + kEntryHeight * row, 84 + 85, 3 + kEntryHeight * row + kEntryHeight);
}

// Replaces the view on the left by that of the given group. The old view goes first, so when this
// returns false the screen has no view at all.
bool CResultsScreen::ShowCompetition(uint32_t& competition, uint32_t group)
{
    CCompetitionScreen::Release(view);
    view = nullptr;
    CCompetition* c = RegisteredById(competition);
    if (!c || static_cast<int>(group) >= c->GetGroupCount())
        return false;
    CCompetitionScreen* made = c->CreateScreen(group);
    if (!made)
        return false;
    if (!made->Show(this, c, 1, clubId)) {
        // A view that refuses to show is released here and never stored, so the member holds only
        // views that were shown.
        CCompetitionScreen::Release(made);
        return false;
    }
    view = made;
    return true;
}

int CResultsScreen::OnBack(CPxlWindow&)
{
    SetNextScreenParam(0);
    EndModal(kReturnId);
    return 1;
}

int CResultsScreen::OnCountryClicked(CPxlWindow& flag)
{
    // Checks the clicked flag and unchecks the others, so they act as one group.
    for (CCountryFlagButton* f : selector.flags)
        f->SetCheck(f == &flag);
    SelectCountry(static_cast<uint16_t>(flag.Value()), -1);
    return 1;
}

// Serves the selector's tabs and the list entries alike, since both hold the id and group in their
// value. Its caption text comes from the clicked control, so that control must stay open until the
// text has been read.
int CResultsScreen::OnCompetitionClicked(CPxlWindow& entry)
{
    PlayMenuEffect(75);
    if (listPanel.Created())
        listPanel.Invalidate(false);
    uint32_t id = static_cast<uint32_t>(entry.Value() >> 16);
    const uint32_t group = entry.Value() & 0xFFFF;
    CCompetition* c = RegisteredById(id);
    if (!c)
        return 1;
    // Only a tab changes the tabs' checks. After a choice from the list the earlier tab stays
    // checked, and OnScorers still goes by it.
    const bool isTab = std::find(selector.tabs.begin(), selector.tabs.end(), &entry) != selector.tabs.end();
    if (isTab)
        for (CIconButton* t : selector.tabs)
            t->SetCheck(t == &entry);
    // A competition that hasn't begun gives a message and leaves the current view alone. National
    // leagues are exempt and are shown even before their start.
    if (c->IsBeforeStart(&gCurrentDate) && !IsNationalLeague(c)) {
        listPanel.Close();
        ShowMessage("VALDORIA FOOTBALL", "This championship hasn't started", 1, 0, 0);
    } else {
        ShowCompetition(id, group);
        const char* path = c->GetBadgeMiniPath(group);
        const bool picture = CMvFile::AskedFileExists(path);
        const bool european = IsEuropeanClubCup(id);
        // Ids 5000 to 5002 use the short picture, 76 pixels high, and the lower caption; the
        // others use the tall one, 160 high, and the upper caption. The unused picture is closed
        // because the two areas overlap.
        CPxlWindow& shown = european ? shortTrophy : tallTrophy;
        CPxlWindow& closed = european ? tallTrophy : shortTrophy;
        closed.Close();
        if (picture) {
            const CRectangulo at = european ? CRectangulo(552, 425, 616, 501) : CRectangulo(552, 341, 616, 501);
            if (!shown.Created())
                shown.Create(this, at, "", 0x800, 0, kUnset, kUnset);
            shown.SetImage(path, 0, 64, 50, 0);
        }
        CPxlStaticControl& named = european ? lowerCaption : upperCaption;
        CPxlStaticControl& emptied = european ? upperCaption : lowerCaption;
        // A country's choice closes both captions; the one named comes back.
        if (!named.Created())
            CreateCaption(named);
        named.SetText(entry.GetText(), true);
        named.Invalidate(false);
        if (european)
            named.MoveToBottom(true);
        else
            named.MoveToTop(true);
        if (emptied.Created()) {
            emptied.SetText("", true);
            emptied.Invalidate(false);
            if (european)
                emptied.MoveToTop(true);
            else
                emptied.MoveToBottom(true);
        }
    }
    // The windows are closed but the objects kept: their values serve the next opening, and the
    // clicked entry may be one of them. The children go before their panel.
    for (CPxlButtonControl* e : listEntries)
        e->Close();
    listPanel.Close();
    return 1;
}

// A changed background is repainted through the parent: the list panel while it is open, the whole
// screen otherwise.
void CResultsScreen::RepaintEntries()
{
    if (listPanel.Created())
        listPanel.Invalidate(false);
    else
        Invalidate(false);
}

int CResultsScreen::OnEntryMouseIn(CPxlWindow& entry)
{
    entry.SetColorBG(CColor(0, 0, 0));
    RepaintEntries();
    return 1;
}

int CResultsScreen::OnEntryMouseOut(CPxlWindow& entry)
{
    entry.SetColorBG(CColor(179, 179, 179));
    RepaintEntries();
    return 1;
}

int CResultsScreen::OpenCompetitionList(CPxlWindow&)
{
    const int n = static_cast<int>(listEntries.size());
    // Pressing the button with the list open closes it and builds it afresh, with the timer and
    // justOpened back at their starting values.
    listPanel.Close();
    listPanel.Create(this, ListPanelRect(n), "", 0, 0, kWhite, kListBlue);
    listPanel.SetTimer(CCompetitionListPanel::kTimer, 800);
    listPanel.justOpened = 1;
    listPanel.SetStepShadow(16);
    listPanel.SetMaxShadow(128);
    for (int i = 0; i < n; ++i) {
        CPxlButtonControl& e = *listEntries[static_cast<size_t>(i)];
        char name[500];
        EntryName(static_cast<uint32_t>(e.Value()), name, sizeof name);
        // The entry's object gets its window here, as a child of the panel, placed by its index.
        // Its value was set in BuildListEntries and tells OnCompetitionClicked what to show.
        e.Create(&listPanel, ListEntryRect(i, n), name, 0x200820, kEntryId, kWhite, kListBlue);
        e.SetFont("Helcb11");
        e.SetColorHiTx(CColor(192, 255, 207), kListBlue);
    }
    return 1;
}

// Leaves for the scorers screen with the checked tab's packed id and group as its parameter. With
// no tab checked nothing happens and the screen stays open.
int CResultsScreen::OnScorers(CPxlWindow&)
{
    for (CIconButton* t : selector.tabs)
        if (t->Checked()) {
            SetNextScreenParam(static_cast<uint32_t>(t->Value()));
            EndModal(kScorersId);
            break;
        }
    return 1;
}
