/*
 * Builds the five country panels of recent results. Setup gathers each country's competition ids
 * from the registry, leagues first, and gives them to BuildPanel, which turns them into lines
 * through PanelRows, creates the row windows and, for a long list, the scroll bar, and shows the
 * first page. League groups add one complete matchday, while other competitions are searched day
 * by day backwards from the current date. Scrolling afterwards is left to the base class, which
 * works on the same panels array.
 */
#include "manager/screens/competitions/season/EuropeanResultsScreen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/screens/OverlayTitle.h"
#include "platform/Text.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

struct PanelPlace {
    uint16_t country;
    const char* label;
    CPunto origin;
};
// The position in this table is the panel index: Setup copies countries and origins by it.
// BuildPanel finds the label by country instead, so each country may stand here only once.
const PanelPlace kEuropeanResultsPlaces[CEuropeanResultsPanels::kPanels] = {
    {kCountryItaly, "ITALIAN LEAGUE", CPunto(0, 130)},   {kCountryEngland, "ENGLISH LEAGUE", CPunto(318, 130)},
    {kCountrySpain, "SPANISH LEAGUE", CPunto(164, 258)}, {kCountryGermany, "GERMAN LEAGUE", CPunto(0, 389)},
    {kCountryFrance, "FRENCH LEAGUE", CPunto(318, 389)},
};

// Copies the found ids into a vector, since the list ends with this function. Without a registry
// the result is empty.
std::vector<uint32_t> SelectEuropeanKeys(uint16_t country, uint8_t league, uint8_t cup)
{
    CLista<uint32_t> keys;
    const CCompetitionTypeRecord pattern = {65535, 65535, country, league, cup, 0};
    if (gRegistry)
        gRegistry->SelectByType(keys, &pattern);
    return std::vector<uint32_t>(keys.items, keys.items + keys.count);
}

// The competition's name, or its group's when it has several.
std::string NameOf(CCompetition& c, int group)
{
    char name[256] = "";
    if (c.GetGroupCount() > 1)
        c.GetGroupName(static_cast<uint16_t>(group), name, sizeof name);
    else
        c.GetName(name, sizeof name);
    return name;
}

void UpperInPlace(char* text) { plat::CharUpperText(text); }

CEuroResultRow Heading(const char* text)
{
    CEuroResultRow row;
    std::snprintf(row.text, sizeof row.text, "%s", text);
    UpperInPlace(row.text);
    row.heading = 1;
    return row;
}

std::vector<CMatchRecord*> Matchday(CCompetition& c, int group, int d)
{
    CLista<CMatchRecord*> list;
    c.GetMatchdayMatches(static_cast<uint16_t>(group), list, d);
    return std::vector<CMatchRecord*>(list.items, list.items + list.count);
}

// An empty list counts as all played, so the caller has to test for that first. A null entry
// counts as not played.
bool EuropeanResultsScreenAllPlayed(const std::vector<CMatchRecord*>& m)
{
    return std::all_of(m.begin(), m.end(), [](const CMatchRecord* r) { return r && r->played; });
}

// Counts the played matchdays from the start and stops at the first gap, so a later matchday
// finished early isn't considered. With matchdays 0 to 11 played and 12 open, played is 12, shown
// is 11 and the heading reads 12.
void AddLeagueRows(CCompetition& c, int group, std::vector<CEuroResultRow>& rows)
{
    const int count = c.GetMatchdayCount(static_cast<uint16_t>(group));
    int played = 0;
    while (played < count && c.IsMatchdayPlayed(group, played))
        ++played;
    const int shown = played > 0 ? played - 1 : 0;
    const std::vector<CMatchRecord*> matches = Matchday(c, group, shown);
    // With nothing played yet, shown falls back to 0, and this test keeps an unfinished first
    // matchday off the panel.
    if (matches.empty() || !EuropeanResultsScreenAllPlayed(matches))
        return;
    char text[256];
    std::snprintf(text, sizeof text, "%s - %s %ld", NameOf(c, group).c_str(), c.GetRoundUnitName(0),
                  static_cast<long>(shown + 1));
    CEuroResultRow heading = Heading(text);
    rows.push_back(heading);
    for (CMatchRecord* m : matches) {
        CEuroResultRow row = heading;
        row.heading = 0;
        row.match = m;
        rows.push_back(row);
    }
}

// Goes from yesterday backwards, because the day is stepped before the first search: on the 20th
// it looks at the 19th down to the 12th. Newer matches therefore stand above older ones of the
// same group.
void AddCupRows(CCompetition& c, int group, std::vector<CEuroResultRow>& rows)
{
    CGameDate day = gCurrentDate;
    for (int back = 0; back < CEuropeanResultsScreen::kDaysBack; ++back) {
        day.PreviousDay();
        const int clubs = c.GetGroupTeamCount(static_cast<uint16_t>(group));
        for (int k = 0; k < clubs; ++k) {
            const uint16_t club = c.GetGroupTeam(static_cast<uint16_t>(group), static_cast<uint32_t>(k));
            CMatchRecord* match = nullptr;
            char round[256] = "";
            if (!club || !c.FindTeamMatch(&match, &day, club, round, sizeof round) || !match || !match->played)
                continue;
            // A match is found once through each of its two clubs; the second find is dropped
            // here. The search covers the whole panel, not just this group.
            if (std::any_of(rows.begin(), rows.end(), [match](const CEuroResultRow& r) { return r.match == match; }))
                continue;
            char text[256];
            std::snprintf(text, sizeof text, "%s - %s", NameOf(c, group).c_str(), round);
            // Must be done before the comparison below, since the texts already in the rows are in
            // upper case.
            UpperInPlace(text);
            // Match rows carry their heading's text too, so the last row tells whether the same
            // round goes on. A new heading is added only when the text changes.
            if (rows.empty() || std::strcmp(rows.back().text, text) != 0)
                rows.push_back(Heading(text));
            CEuroResultRow row;
            std::snprintf(row.text, sizeof row.text, "%s", text);
            row.match = match;
            rows.push_back(row);
        }
    }
}

} // namespace

CManagerScreen* CreateEuropeanResultsScreen() { return NewOrThrow<CEuropeanResultsScreen>(); }

bool CEuropeanResultsScreen::Setup(CManagerMainWindow* main, CTeam*, uint32_t)
{
    if (!optFullLeagues)
        return false;
    if (!CreateFrame(main, kScreenId, nullptr))
        return false;
    helpPage = "ayuda\\resultados_globales.htm";
    background.Create("Graficos\\comps\\resultados globales\\fondo_resultados globales.jpg", 0, kNoColorKey,
                      PxlGetDepth());
    SetTitle("EUROPEAN RESULTS");
    // All origins are set before the first BuildPanel, which reads them to place its windows.
    for (int i = 0; i < kPanels; ++i) {
        countries[i] = kEuropeanResultsPlaces[i].country;
        origins[i] = kEuropeanResultsPlaces[i].origin;
        panels[i].visibleRows = kVisibleRows;
    }
    for (int i = 0; i < kPanels; ++i) {
        const uint16_t country = static_cast<uint16_t>(countries[i]);
        std::vector<uint32_t> ids = SelectEuropeanKeys(country, 1, 0);
        for (uint32_t id : SelectEuropeanKeys(country, 0, 1))
            ids.push_back(id);
        for (uint32_t id : SelectEuropeanKeys(country, 0, 0))
            ids.push_back(id);
        BuildPanel(ids, i);
    }
    return true;
}

// An id that is no longer registered is skipped. A competition without a type record is handled
// like a cup.
std::vector<CEuroResultRow> CEuropeanResultsScreen::PanelRows(const std::vector<uint32_t>& competitions)
{
    std::vector<CEuroResultRow> rows;
    for (uint32_t id : competitions) {
        CCompetition* c = RegisteredById(id);
        if (!c)
            continue;
        const CCompetitionTypeRecord* type = c->GetTypeRecord();
        for (int g = 0; g < c->GetGroupCount(); ++g) {
            if (type && type->isLeague)
                AddLeagueRows(*c, g, rows);
            else
                AddCupRows(*c, g, rows);
        }
    }
    return rows;
}

void CEuropeanResultsScreen::BuildPanel(const std::vector<uint32_t>& competitions, int32_t panel)
{
    if (panel < 0 || panel >= kPanels)
        return;
    ClearPanel(panel);
    if (competitions.empty())
        return;
    Panel& p = panels[panel];
    const CPunto at = origins[panel];
    SetFont("helcb11");
    // The first competition stands for the whole list, so all ids passed in should belong to one
    // country.
    const CCompetition* first = RegisteredById(competitions.front());
    const uint16_t country = first && first->GetTypeRecord() ? first->GetTypeRecord()->country : 0;
    const char* label = "";
    for (const PanelPlace& place : kEuropeanResultsPlaces)
        if (place.country == country)
            label = place.label;
    // The country's label, centred white by overlay: part of the background
    // from now on.
    if (label[0])
        OverlayTitle(background, "helcb11", label, CPunto(at.x + 25, at.y - 72), 245, 19, 0);
    p.rows = PanelRows(competitions);
    // All the rows are created even when there are fewer lines, 15 pixels apart: for an origin y
    // of 130 the sixth starts at 205 and ends at 220.
    for (uint32_t k = 0; k < p.visibleRows; ++k) {
        p.windows.push_back(std::unique_ptr<CEuroResultRowWindow>(NewOrThrow<CEuroResultRowWindow>()));
        p.windows.back()->Create(this, at.x, at.y + 15 * static_cast<int>(k));
    }
    if (p.rows.size() > p.visibleRows) {
        p.scrollBar.Create(this, CRectangulo(at.x + 295, at.y, at.x + 311, at.y + 89), kScrollBarId);
        p.scrollBar.SetRangeStep(static_cast<long>(p.rows.size()), static_cast<long>(p.visibleRows), 1,
                                 static_cast<long>(p.visibleRows) - 1);
        // The bars share one id, so this value is the only way OnScroll can tell which panel to
        // move.
        p.scrollBar.SetValue(static_cast<uintptr_t>(panel));
    }
    // Also needed for an empty list of lines, where it writes the note into the first row.
    ShowPanelLines(panel, 0);
}

// Closes each window before its owner destroys it. Until BuildPanel runs again, ShowPanelLines
// finds no windows and does nothing for this panel.
void CEuropeanResultsScreen::ClearPanel(int32_t panel)
{
    if (panel < 0 || panel >= kPanels)
        return;
    for (auto& w : panels[panel].windows)
        w->Close();
    panels[panel].windows.clear();
}
