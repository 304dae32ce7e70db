/*
 * Makes and runs the menu screens of the round-robin leagues: a round bar with one round's
 * results. CreateLeagueMenu chooses the rules by competition id. Show creates the bar and the
 * panel, and SetRound then puts a round on screen: FillRound points roundMatches at the league's
 * own records and the panel is given those pointers, so the records must not move while they are
 * in use. League() works out at each call which group is meant, so a changed group counts from the
 * next fill.
 */
#include <algorithm>

#include "manager/competitions/england_italy/EnglishLeagueBase.h"
#include "manager/competitions/england_italy/SerieC1.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/RoundRobin.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "manager/database/GameDate.h"
#include "manager/screens/competitions/leagues/LeagueMenus.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

using enum ERoundCount;
using enum EFirstRound;

} // namespace

const CRoundMenuRules kPrimeraMenu = {1000, "PRIMERA DIVISION", 10, Stored, ByCalendar, nullptr, false};
const CRoundMenuRules kSegundaMenu = {1001, "SEGUNDA DIVISI\xD3N", 11, ByClubs, ByCalendar, nullptr, false};
const CRoundMenuRules kSegundaBMenu = {1002, "SEGUNDA DIVISI\xD3N B", 10, ByClubs, ByCalendar, &kSegundaBButton, false};
const CRoundMenuRules kSerieAMenu = {1007, "SERIE A", 9, Stored, ByResults, nullptr, false};
const CRoundMenuRules kSerieBMenu = {1008, "SERIE B", 10, Stored, ByResults, nullptr, false};
// The null title makes Title ask the league for its name, and the last field makes SetRound reload
// the background and rebuild the panel at each round.
const CRoundMenuRules kSerieC1Menu = {1009, nullptr, 9, Stored, ByResults, &kSerieC1Button, true};
const CRoundMenuRules kDivision1Menu = {1010, "DIVISION 1", 9, Stored, ByResults, nullptr, false};
const CRoundMenuRules kDivision2Menu = {1011, "DIVISION 2", 10, Stored, ByResults, nullptr, false};
const CRoundMenuRules kBundesliga1Menu = {1012, "BUNDESLIGA 1", 9, Stored, ByResults, nullptr, false};
const CRoundMenuRules kBundesliga2Menu = {1013, "BUNDESLIGA 2", 9, Stored, ByResults, nullptr, false};
// With 0 lines, LineCount goes by the number of clubs.
const CRoundMenuRules kVirtualLeagueMenu = {6004, "VIRTUAL COMPETITION", 0, Stored, ByResults, nullptr, false};

CCompetitionScreen* CreateLeagueMenu(CCompetition& competition, uint32_t)
{
    const uint32_t id = competition.GetId();
    for (const CWeekMenuRules* r : {&kPremierMenu, &kFirstDivisionMenu, &kSecondDivisionMenu, &kThirdDivisionMenu})
        if (r->competition == id && dynamic_cast<CEnglishLeagueBase*>(&competition))
            return NewOrThrow<CWeekMenuScreen>(*r);
    auto* league = dynamic_cast<CRoundRobinLeague*>(&competition);
    if (!league)
        return nullptr;
    for (const CRoundMenuRules* r : {&kPrimeraMenu, &kSegundaMenu, &kSegundaBMenu, &kSerieAMenu, &kSerieBMenu,
                                     &kSerieC1Menu, &kDivision1Menu, &kDivision2Menu, &kBundesliga1Menu,
                                     &kBundesliga2Menu, &kVirtualLeagueMenu}) {
        if (r->competition != id)
            continue;
        // Serie C1 is bound to the group given here, and its Show then ignores the league it is
        // passed. The other menus get theirs at Show.
        auto* menu = NewOrThrow<CRoundMenuScreen>(*r, r == &kSerieC1Menu ? league : nullptr);
        if (auto* group = dynamic_cast<CSegundaBGroup*>(league))
            menu->SetGroup(static_cast<uint16_t>(group->Index()));
        return menu;
    }
    return nullptr;
}

CRoundMenuScreen::CRoundMenuScreen(const CRoundMenuRules& leagueRules, CRoundRobinLeague* bound)
    : CLeagueMenuScreen(leagueRules.playOffs), rules(leagueRules), boundLeague(bound)
{
    competition = bound;
}

CRoundMenuScreen::~CRoundMenuScreen()
{
    CloseShownGroup();
    CloseLeagueWidgets(selector, results, true);
}

CRoundRobinLeague* CRoundMenuScreen::League() const
{
    if (boundLeague)
        return boundLeague;
    if (auto* segundaB = dynamic_cast<CSegundaDivisionB*>(competition))
        return leagueGroup < segundaB->GetGroupCount() ? &segundaB->Group(leagueGroup) : nullptr;
    // Has to come before the general cast, which would return the group itself and ignore
    // leagueGroup. Going through the owner lets a menu opened on one group show another.
    if (auto* group = dynamic_cast<CSegundaBGroup*>(competition))
        return leagueGroup < group->Owner().GetGroupCount() ? &group->Owner().Group(leagueGroup) : nullptr;
    return dynamic_cast<CRoundRobinLeague*>(competition);
}

uint32_t CRoundMenuScreen::RoundCount() const
{
    const CRoundRobinLeague* league = League();
    if (!league)
        return 0;
    const uint32_t count = rules.count == ByClubs ? CountMatchdays(static_cast<uint16_t>(league->GetTeamCount()))
                                                  : league->matchdayCount;
    // Never more rounds than the league holds records for.
    return std::min<uint32_t>(count, static_cast<uint32_t>(league->matches.size()));
}

int CRoundMenuScreen::LineCount() const
{
    if (rules.lines > 0)
        return rules.lines;
    const CRoundRobinLeague* league = League();
    // Two clubs make a line, so 7 clubs give 3, up to kVirtualLines.
    return league ? std::min(league->GetTeamCount() / 2, kVirtualLines) : 0;
}

uint32_t CRoundMenuScreen::FirstRound() const
{
    CRoundRobinLeague* league = League();
    if (!league)
        return 1;
    if (rules.first == ByResults)
        return static_cast<uint32_t>(std::max(league->GetLastCompleteMatchday() + 1, 1));
    const uint32_t rounds = RoundCount();
    uint32_t dated = 0;
    // Counts the leading rounds dated before today and stops at the first that is undated, today's
    // or later. With rounds 1 to 5 past and round 6 today the menu opens at 5; with none past it
    // opens at 1.
    while (dated < rounds) {
        const CGameDate* date = league->GetRoundDate(static_cast<int>(dated));
        if (!date || !(*date < gCurrentDate))
            break;
        ++dated;
    }
    return std::max<uint32_t>(dated, 1);
}

const char* CRoundMenuScreen::Title(char* buffer, uint32_t size) const
{
    if (rules.title)
        return rules.title;
    buffer[0] = 0;
    if (CRoundRobinLeague* league = League())
        league->GetName(buffer, size);
    return buffer;
}

bool CRoundMenuScreen::FillRound(uint32_t round)
{
    // Cleared before any check, so a failed fill or a round with fewer matches keeps no pointer
    // from the round before.
    std::fill(std::begin(roundMatches), std::end(roundMatches), nullptr);
    CRoundRobinLeague* league = League();
    if (!league || round == 0 || round > league->matches.size())
        return false;
    std::vector<CMatchRecord>& records = league->matches[round - 1];
    const size_t slots = std::min<size_t>(static_cast<size_t>(LineCount()), kMaxLines);
    bool allPlayed = true;
    for (size_t k = 0; k < static_cast<size_t>(league->MatchesPerMatchday()) && k < slots && k < records.size();
         ++k) {
        roundMatches[k] = &records[k];
        allPlayed = allPlayed && records[k].played;
    }
    return allPlayed;
}

void CRoundMenuScreen::CreatePanel()
{
    results.Close();
    results.Create(parent, nullptr, 0, teamId, &kLineColours, roundMatches, static_cast<uint32_t>(LineCount()), 0);
}

bool CRoundMenuScreen::Show(CPxlDialog* host, CCompetition* league, uint16_t group, uint16_t team)
{
    if (!boundLeague)
        competition = league;
    teamId = team;
    // A league without rounds has nothing to show.
    if (!host || RoundCount() == 0)
        return false;
    if (HasPlayOffs()) {
        RecordParent(host, group);
        FillRound(1);
        return ShowWithViewButton();
    }
    char name[256];
    if (!selector.Create(host, CPunto(kSelectorX, kSelectorY), this, 1, RoundCount(), Title(name, sizeof name)))
        return false;
    RecordParent(host, group);
    // The panel is created with roundMatches, so the array is filled first; round 1 serves until
    // SetRound below brings the right one.
    FillRound(1);
    LoadBackground();
    CreatePanel();
    // FirstRound is at least 1, so with 0 here SetRound cannot take the round for one already
    // shown.
    shownNumber = 0;
    SetRound(FirstRound());
    return true;
}

void CRoundMenuScreen::SetRound(uint32_t round)
{
    const uint32_t old = shownNumber;
    // Stored even without a parent, and before the bar is told, so a call back with the same round
    // ends at the next line.
    shownNumber = round;
    if (round == old || !parent)
        return;
    if (rules.panelEachRound)
        LoadBackground();
    const bool allPlayed = FillRound(round);
    if (rules.panelEachRound)
        CreatePanel();
    results.SetMatches(roundMatches, allPlayed);
    selector.SetRound(round);
}

void CRoundMenuScreen::SetGroup(uint16_t group)
{
    leagueGroup = group;
    // Before the menu is shown just the group is kept, which is how CreateLeagueMenu uses it.
    // Afterwards the same round of the new group replaces the matches.
    if (!competition || !parent || playOffView)
        return;
    results.SetMatches(roundMatches, FillRound(shownNumber));
}

void CRoundMenuScreen::OpenLeagueView()
{
    char name[256];
    if (!parent || !selector.Create(parent, CPunto(kSelectorX, kSelectorY), this, 1, RoundCount(),
                                    Title(name, sizeof name)))
        return;
    if (!rules.panelEachRound) {
        // The placeholder holds no clubs: its lines show no badge and no name
        // until the first round replaces it.
        CMatchRecord placeholder;
        // These pointers lead to a local object, so the SetRound below must run before it goes out
        // of scope. With shownNumber at 0 the fill is not skipped, and FillRound clears the whole
        // array.
        std::fill(std::begin(roundMatches), std::end(roundMatches), &placeholder);
        LoadBackground();
        CreatePanel();
        shownNumber = 0;
        SetRound(FirstRound());
        return;
    }
    // With panelEachRound, SetRound itself loads the background and creates the panel, so nothing
    // is prepared here.
    shownNumber = 0;
    SetRound(FirstRound());
}

void CRoundMenuScreen::CloseLeagueView(bool closeLogo) { CloseLeagueWidgets(selector, results, closeLogo); }
