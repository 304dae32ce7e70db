/*
 * Lists the matches of a four week window around the current date and lets the player mark coming
 * ones for viewing. Setup collects the matches once, one list for each country and one for Europe,
 * and fills the drop-down menus with filter items. BuildList turns the collected matches that pass
 * the filters into a flat list of headings and matches, and ShowRows copies a page of it into the
 * fixed rows. A click on a menu item flips its mark and runs BuildList again, while a click on a
 * row changes the match record itself. Entries point to match records that this screen does not
 * own.
 */
#include "manager/screens/matchday/ViewMatchesScreen.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/matchday/ListOrder.h"
#include "manager/screens/matchday/MatchDayFlow.h"
#include "manager/screens/matchday/PictureText.h"
#include "platform/Text.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/ScreenDepth.h"

using namespace viewmatches;

namespace {

constexpr uint16_t kAny = 0xFFFF;
constexpr uint32_t kAlignFlags = 0x08 | 0x20 | 0x40;
constexpr uint32_t kDisabled = 0x80;
constexpr int32_t kToggleEffect = 75;
constexpr int kWindowDays = 28;
constexpr uint16_t kEuropeanFlag = 8;
constexpr uint32_t kVirtualCompetition = 6004;
const CColor kHeadingText(254, 254, 254);
const CColor kRoundText(24, 52, 99);
const CColor kDisabledNames(206, 223, 247);
const char* const kPictures = "Graficos\\comps\\calendario visionar partidos\\";

// The five countries always listed in this order.
constexpr uint32_t kFiveCountries[] = {22, 36, 30, 2, 24};

struct LeagueName {
    uint16_t country;
    const char* text;
};
constexpr LeagueName kLeagueNames[] = {{2, "GERMAN LEAGUE"},  {22, "SPANISH LEAGUE"}, {24, "FRENCH LEAGUE"},
                                       {30, "ENGLISH LEAGUE"}, {36, "ITALIAN LEAGUE"}};

// League, cup and other competitions in turn: {league flag, cup flag}.
constexpr uint8_t kKinds[3][2] = {{1, 0}, {0, 1}, {0, 0}};

// Adds the competitions that fit the pattern to the end of out, so the order of calls decides the
// order of the list. kAny in flags or country leaves that field open.
void Select(CLista<uint32_t>& out, uint16_t country, uint16_t flags, const uint8_t kind[2])
{
    CLista<uint32_t> found;
    const CCompetitionTypeRecord pattern{flags, kAny, country, kind[0], kind[1], 0};
    gRegistry->SelectByType(found, &pattern);
    out.Append(found.items, found.count);
}

// Competitions of a country, or of Europe: leagues, cups, then the others.
void CompetitionsOf(uint32_t country, CLista<uint32_t>& out)
{
    for (const auto& kind : kKinds) {
        if (country != CViewMatchesScreen::kEurope) {
            Select(out, static_cast<uint16_t>(country), kAny, kind);
            continue;
        }
        // The query for Europe leaves the country open, so its results are filtered: only records
        // whose own country is kAny, with a scope other than 0 and definite flags, are kept. A
        // competition that belongs to a country is therefore listed under that country and not
        // here as well.
        CLista<uint32_t> found;
        Select(found, kAny, kEuropeanFlag, kind);
        for (int i = 0; i < found.count; ++i) {
            const CCompetition* c = gRegistry->Find(found.items[i]);
            const CCompetitionTypeRecord* t = c ? c->GetTypeRecord() : nullptr;
            if (t && t->country == kAny && t->scope != 0 && t->flags != kAny)
                out.Add(found.items[i]);
        }
    }
}

void Copy(char* to, const char* from)
{
    // The limit is fixed at 256 bytes including the end mark, so the destination must have at
    // least that much room. A null source gives an empty text.
    std::snprintf(to, 256, "%s", from ? from : "");
}

void FormatDate(char* out, size_t size, const CGameDate& d)
{
    // Years before 2000 are cut to two digits and later ones are written whole: 5 March 1999
    // becomes 5/3/99, and the same day in 2001 becomes 5/3/2001.
    std::snprintf(out, size, "%u/%u/%u", static_cast<unsigned>(d.day), static_cast<unsigned>(d.month),
                  static_cast<unsigned>(d.year < 2000 ? d.year % 100 : d.year));
}

// A group's name, or the competition's long name when it has none.
std::string GroupName(const CCompetition& c, uint16_t group)
{
    char name[501] = "";
    c.GetGroupName(group, name, sizeof name - 1);
    if (!name[0])
        Copy(name, c.GetNameText());
    return name;
}

CMatchListEntry Heading(uint32_t kind, const char* text)
{
    CMatchListEntry e = {};
    e.kind = kind;
    // The kind decides which of the two heading fields is filled. PaintWindow makes the same
    // choice when it reads the text back, so both must change together.
    Copy(kind == CMatchListEntry::kCompetition ? e.competitionHeading : e.roundHeading, text);
    return e;
}

} // namespace

// ---- the rows ---------------------------------------------------------------------------

void CRowPictures::Load()
{
    const std::string at = kPictures;
    const struct {
        CPxlSurface& surface;
        const char* name;
        bool mask;
    } files[] = {
        {competitionBar, "bar_competicion.bmp", false}, {competitionMask, "bar_competicion_alpha.bmp", true},
        {roundBar, "bar_jornada.bmp", false},           {roundMask, "bar_jornada_alpha.bmp", true},
        {upOff, "linea4_up_off.bmp", false},            {upOn, "linea4_up_on.bmp", false},
        {upMask, "linea4_up_alpha.bmp", true},          {centreOff, "linea4_center_off.bmp", false},
        {centreOn, "linea4_center_on.bmp", false},      {centreMask, "linea4_center_alpha.bmp", true},
        {downOff, "linea4_down_off.bmp", false},        {downOn, "linea4_down_on.bmp", false},
        {downMask, "linea4_down_alpha.bmp", true},      {camera, "ico_camara.bmp", false},
        {cameraMask, "ico_camara_alpha.bmp", true},
    };
    for (const auto& f : files)
        f.mask ? LoadMask(f.surface, (at + f.name).c_str()) : LoadPicture(f.surface, (at + f.name).c_str());
}

// SetEntry and PaintWindow use the shared pictures without a check, so a row must be created
// before it is filled. The pictures belong to the caller and must outlive the row.
bool viewmatches::CMatchListRow::Create(CPxlWindow* parent, int x, int y, uint32_t id, CRowPictures& shared)
{
    pictures = &shared;
    entry = {};
    return CPxlButtonControl::Create(parent, CRectangulo(x, y, x + kWidth, y + kHeight), "", 0x800, id,
                                     CColor(kNoColour), CColor(kNoColour)) != 0;
}

void viewmatches::CMatchListRow::SetEntry(const CMatchListEntry& shown)
{
    entry = shown;
    SetTranspFactor(128, 0);
    CRowPictures& p = *pictures;
    // The matches between two headings look like one block: the first gets the upper picture, the
    // last the lower one and the rest the centre one. A match alone in its block is both first and
    // last, and so keeps the centre picture.
    CPxlSurface *off = &p.centreOff, *on = &p.centreOn, *mask = &p.centreMask;
    if (entry.first && !entry.last)
        off = &p.upOff, on = &p.upOn, mask = &p.upMask;
    else if (entry.last && !entry.first)
        off = &p.downOff, on = &p.downOn, mask = &p.downMask;
    SetImage(*off, *mask, 0, 0, 50, 0);
    SetImage(*on, *mask, 1, 0, 50, 0);
    // A row can be clicked when it holds an unplayed match between two clubs that no human
    // manages. Headings, empty rows, played matches and matches of human clubs are disabled.
    const bool match = entry.kind == CMatchListEntry::kMatch && entry.match && !entry.match->played;
    const bool human = match && (IsHumanClub(entry.match->homeTeam) || IsHumanClub(entry.match->awayTeam));
    // A human club's coming match is drawn with its picture whole: its light
    // names read on the full picture, not on one faded into the panel.
    SetTranspFactor(human ? 256 : 128, 4);
    // The library counts disables: a refill changes the state only when it differs.
    EnableIfNecessary(match && !human);
    Invalidate(false);
}

void viewmatches::CMatchListRow::PaintWindow(CPxlDrawContext& ctx)
{
    const int w = Width(), h = Height();
    CRowPictures& p = *pictures;
    // Headings draw their own bar and return before the base button painting, so the row picture
    // chosen in SetEntry does not show behind them. A row of neither kind, or a match row without
    // a record, draws nothing.
    if (entry.kind == CMatchListEntry::kCompetition || entry.kind == CMatchListEntry::kRound) {
        const bool competition = entry.kind == CMatchListEntry::kCompetition;
        CPxlSurface& bar = competition ? p.competitionBar : p.roundBar;
        CPxlSurface& mask = competition ? p.competitionMask : p.roundMask;
        if (bar.Created())
            ctx.DrawBitmapEx(0, 0, 255, CRectangulo(6, 0, 6 + bar.Width(), bar.Height()), bar,
                             mask.Created() ? &mask : nullptr, CPunto(0, 0), 256);
        ctx.RemoveStyle(kAlignFlags);
        ctx.SetFont("helncb12");
        ctx.SetColorFG(competition ? kHeadingText : kRoundText);
        ctx.Text(competition ? entry.competitionHeading : entry.roundHeading, CRectangulo(0, 0, w, h), 256, 0);
        return;
    }
    if (entry.kind != CMatchListEntry::kMatch || !entry.match)
        return;
    const CMatchRecord& m = *entry.match;
    const bool humanRow = !m.played && (IsHumanClub(m.homeTeam) || IsHumanClub(m.awayTeam));
    if (humanRow)
        AddStyle(kDisabled);
    CPxlButtonControl::PaintWindow(ctx);
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kBlack);
    ctx.RemoveStyle(kAlignLeft | kAlignRight);
    // A date with all three parts zero counts as not set and leaves its column empty.
    if (entry.date.year || entry.date.month || entry.date.day) {
        char date[32];
        FormatDate(date, sizeof date, entry.date);
        ctx.Text(date, CRectangulo(6, 0, 66, 17), 256, 0);
    }
    ctx.SetColorFG(humanRow ? kDisabledNames : kBlack);
    const struct {
        uint16_t id;
        CPunto flagAt;
        CRectangulo nameBox;
        uint32_t align;
    } sides[2] = {{m.homeTeam, CPunto(71, 2), CRectangulo(89, 0, 199, 14), kAlignLeft},
                  {m.awayTeam, CPunto(357, 5), CRectangulo(246, 0, 356, 17), kAlignRight}};
    // Each side is drawn on its own: an id of 0 or a team not found skips just that side's flag
    // and name. The alignment is cleared before each name, because otherwise the home side's left
    // alignment would still be set for the away side.
    for (const auto& side : sides) {
        CTeam* team = side.id ? gTeamTable.FindById(side.id) : nullptr;
        if (!team)
            continue;
        if (CPxlSurface* flag = gCountryTable.GetMiniFlag(team->country); flag && flag->Created())
            ctx.DrawBitmap(side.flagAt, *flag);
        ctx.RemoveStyle(kAlignLeft | kAlignRight);
        ctx.AddStyle(side.align);
        ctx.Text(UpperText(team->name).c_str(), side.nameBox, 256, 0);
    }
    ctx.RemoveStyle(kAlignLeft | kAlignRight);
    if (m.played) {
        char score[32];
        std::snprintf(score, sizeof score, "%u - %u", static_cast<unsigned>(m.homeGoals),
                      static_cast<unsigned>(m.awayGoals));
        ctx.Text(score, CRectangulo(198, 0, 243, 17), 256, 0);
    }
    // The camera marks a match chosen for viewing; OnRow switches it by changing the record and
    // repainting the row.
    if (m.viewing)
        BlendPicture(ctx, p.camera, p.cameraMask, 384, 4);
}

// ---- the lists ----------------------------------------------------------------------------

void ListCountries(CLista<uint32_t>& countries)
{
    countries.RemoveAll();
    // Without a registry the list holds Europe alone.
    if (gRegistry) {
        for (const auto& kind : kKinds) {
            CLista<uint32_t> found;
            Select(found, kAny, kAny, kind);
            for (int i = 0; i < found.count; ++i) {
                const CCompetition* c = gRegistry->Find(found.items[i]);
                const uint32_t code = c ? c->GetTypeRecord()->country : 0;
                // Competitions with no country (0) or an open one (kAny) add nothing here; the
                // European ones come in through the entry added at the end. With optFullLeagues
                // off, England is the one country let through.
                if (code == 0 || code == kAny || (!optFullLeagues && code != kCountryEngland))
                    continue;
                // A country usually has several competitions, and the three kinds are searched in
                // turn, so the same code can come up again; it is added the first time.
                bool listed = false;
                for (int k = 0; k < countries.count; ++k)
                    listed = listed || countries.items[k] == code;
                if (!listed)
                    countries.Add(code);
            }
        }
    }
    // Names are compared in capitals, so upper and lower case do not affect the order. UpperText
    // turns a missing name into an empty text, which keeps the comparison defined.
    if (countries.count > 1)
        BinaryInsertionSort(
            countries,
            [](uint32_t a, uint32_t b) {
                return UpperText(gCountryTable.GetName(a)) < UpperText(gCountryTable.GetName(b));
            },
            [](uint32_t a, uint32_t b) {
                return UpperText(gCountryTable.GetName(a)) == UpperText(gCountryTable.GetName(b));
            });
    // With exactly five countries the alphabetical order gives way to the fixed one in
    // kFiveCountries; any other count stays sorted.
    if (countries.count == 5) {
        countries.RemoveAll();
        for (uint32_t code : kFiveCountries)
            countries.Add(code);
    }
    // Added after sorting, so Europe stands last whatever the names are.
    countries.Add(CViewMatchesScreen::kEurope);
}

// Goes back to the nearest day with weekday 0, today included, then to the one a week before it.
// From weekday 3 that is 3 days, then 1, then 6, so 10 days before today; from weekday 0 it is 7
// days. A weekday outside 1 to 6 ends either loop.
CGameDate FirstDayShown(const CGameDate& today)
{
    CGameDate d = today;
    while (d.GetWeekday() != 0 && d.GetWeekday() < 7)
        d.PreviousDay();
    d.PreviousDay();
    while (d.GetWeekday() != 0 && d.GetWeekday() < 7)
        d.PreviousDay();
    return d;
}

// ---- the screen ----------------------------------------------------------------------------

const PXLW_MSGENTRY CViewMatchesScreen::pxlwMsgEntry[] = {
    {kNcScrollBack, kScrollId, kScrollId, PxlwOn(&CViewMatchesScreen::OnScroll)},
    {kNcScrollForward, kScrollId, kScrollId, PxlwOn(&CViewMatchesScreen::OnScroll)},
    {kNcPageBack, kScrollId, kScrollId, PxlwOn(&CViewMatchesScreen::OnScroll)},
    {kNcPageForward, kScrollId, kScrollId, PxlwOn(&CViewMatchesScreen::OnScroll)},
    {kNcScrollDrag, kScrollId, kScrollId, PxlwOn(&CViewMatchesScreen::OnScroll)},
    {kNcClick, kCompetitionItemId, kManagerItemId, PxlwOn(&CViewMatchesScreen::OnItem)},
    {kNcClick, kFirstRowId, kFirstRowId + kRows - 1, PxlwOn(&CViewMatchesScreen::OnRow)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CViewMatchesScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CViewMatchesScreen::pxlwMsgEntry};

CManagerScreen* CreateViewMatchesScreen() { return NewOrThrow<CViewMatchesScreen>(); }

// The screen owns the drop-down buttons and the match lists, both made on the heap, and each
// button is closed before it is deleted. The lists hold pointers to match records, which are left
// alone.
CViewMatchesScreen::~CViewMatchesScreen()
{
    for (int i = 0; i < dropDowns.count; ++i) {
        dropDowns.items[i]->Close();
        delete dropDowns.items[i];
    }
    dropDowns.RemoveAll();
    for (int i = 0; i < groups.count; ++i) {
        groups.items[i]->RemoveAll();
        delete groups.items[i];
    }
    groups.RemoveAll();
    entries.RemoveAll();
    competitionItems.RemoveAll();
    managerItems.RemoveAll();
    countries.RemoveAll();
}

void CViewMatchesScreen::DrawLabel(const char* text, const CRectangulo& box)
{
    // The label becomes part of the background picture, so the picture must be loaded first, and
    // loading it again would remove the label.
    DrawOnPicture(background, [&](CPxlDrawContext& ctx) {
        ctx.SetFont("helneb9");
        ctx.SetColorFG(kWhite);
        ctx.RemoveStyle(kAlignFlags);
        ctx.Text(text, box, 256, 0);
    });
}

CListRowButton* CViewMatchesScreen::AddDropDown(CPunto at, const CRectangulo& listArea)
{
    CListRowButton* button = NewOrThrow<CListRowButton>();
    // The button goes into dropDowns at once, and the destructor frees it from there; callers get
    // a borrowed pointer. Without the bar picture the button falls back to 16 by 16.
    dropDowns.Add(button);
    const int w = barOff.Created() ? barOff.Width() : 16, h = barOff.Created() ? barOff.Height() : 16;
    button->CreatePopup(this, CRectangulo(at.x, at.y, at.x + w, at.y + h), "", listArea);
    button->AddStyle(0x800);
    if (barOff.Created() && barOn.Created() && barMask.Created()) {
        button->SetImage(barOff, barMask, 0, 0, 50, 0);
        button->SetImage(barOn, barMask, 1, 0, 50, 0);
        button->SetImage(barOn, barMask, 2, 0, 50, 0);
    }
    return button;
}

void CViewMatchesScreen::CollectMatches(uint32_t country, const CLista<uint32_t>& competitions,
                                        CLista<CViewableMatch>& group)
{
    (void)country;
    for (int c = 0; c < competitions.count; ++c) {
        CCompetition* competition = gRegistry->Find(competitions.items[c]);
        if (!competition)
            continue;
        const uint32_t code = competition->GetTypeRecord()->country;
        // With optFullLeagues off, the competitions of countries other than England are passed
        // over, while those with country 0 or kAny stay.
        if (!optFullLeagues && code != 0 && code != kAny && code != kCountryEngland)
            continue;
        const int groupCount = competition->GetGroupCount();
        CGameDate day = firstDay;
        // The days run outside the groups, so the matches of one competition are collected in
        // order of date first and of group second. The matches of today are left out.
        for (int d = 0; d < kWindowDays; ++d, day.NextDay()) {
            if (day == gCurrentDate)
                continue;
            for (int g = 0; g < groupCount; ++g) {
                const int teams = competition->GetGroupTeamCount(static_cast<uint16_t>(g));
                for (int t = 0; t < teams; ++t) {
                    const uint16_t team = competition->GetGroupTeam(static_cast<uint16_t>(g), static_cast<uint32_t>(t));
                    CMatchRecord* match = nullptr;
                    char round[256] = "";
                    if (!competition->FindTeamMatch(&match, &day, team, round, sizeof round - 1) || !match)
                        continue;
                    // Each match can be found twice, once through either team, so a record already
                    // held is skipped. The search starts at the end of the list, where the matches
                    // of the same day stand.
                    bool held = false;
                    for (int k = group.count - 1; k >= 0 && !held; --k)
                        held = group.items[k].match == match;
                    if (held)
                        continue;
                    CViewableMatch v = {};
                    v.match = match;
                    v.date = day;
                    Copy(v.round, round);
                    // The competition id goes into the upper 16 bits and the group into the lower
                    // 16: competition 12, group 3 gives 12 * 65536 + 3 = 786435. The filter items
                    // in Setup use the same layout, and BuildList and OnRow get the id back by
                    // shifting right by 16.
                    v.key = (competition->GetId() << 16) | static_cast<uint32_t>(g);
                    group.Add(v);
                }
            }
        }
    }
}

bool CViewMatchesScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    // The screen is built around the team in turn.
    if (!screenTeam || !gRegistry)
        return false;
    if (!CreateFrame(main, kScreenId, screenTeam))
        return false;
    helpPage = gRegistry->Exists(kVirtualCompetition) ? "ayuda\\ver partidos.competicion.virtual.htm"
                                                      : "ayuda\\ver partidos.htm";
    SetTitle("VIEW MATCHES");
    LoadPicture(background, (std::string(kPictures) + "fondo_visionar_partidos.jpg").c_str());
    Invalidate(false);
    const uint32_t teamId = screenTeam->id;
    CManagerPlate::Create(managerPlate, this, teamId);
    competitionCaption.Create(this, teamId);
    CDateCaption::Create(dateCaption, this);
    LoadPicture(barOff, "Graficos\\botones\\Barras\\bar00_Off.bmp");
    LoadPicture(barOn, "Graficos\\botones\\Barras\\bar00_On.bmp");
    LoadMask(barMask, "Graficos\\botones\\Barras\\bar00_alpha.bmp");

    ListCountries(countries);
    firstDay = FirstDayShown(gCurrentDate);
    lastDay = firstDay;
    // The first day counts as one of the 28, hence 27 days are added. If today has weekday 3, the
    // window runs from 10 days before it to 17 days after it.
    lastDay.AddDays(kWindowDays - 1);

    for (int i = 0; i < countries.count; ++i) {
        const uint32_t country = countries.items[i];
        CLista<uint32_t> competitions;
        CompetitionsOf(country, competitions);
        auto* group = NewOrThrow<CLista<CViewableMatch>>();
        groups.Add(group);
        CollectMatches(country, competitions, *group);

        // Europe and the team's own country get a menu. The matches and filter items of other
        // countries are collected too, but there is no menu entry to switch them.
        CListRowButton* dropDown = nullptr;
        if (country == kEurope) {
            DrawLabel("EUROPE", CRectangulo(495, 73, 603, 90));
            dropDown = AddDropDown(CPunto(602, 124), CRectangulo(495, 137, 622, 154));
        } else if (country == screenTeam->country) {
            const char* name = gCountryTable.GetName(country);
            // A missing name, or one over 500 characters, gives an empty label, which stays below
            // the 511 that UpperText can hold.
            DrawLabel(name && std::strlen(name) <= 500 ? UpperText(name).c_str() : "", CRectangulo(509, 106, 617, 123));
            dropDown = AddDropDown(CPunto(616, 157), CRectangulo(509, 171, 681, 188));
        }
        for (int c = 0; c < competitions.count; ++c) {
            CCompetition* competition = gRegistry->Find(competitions.items[c]);
            if (!competition)
                continue;
            for (int g = 0; g < competition->GetGroupCount(); ++g) {
                const uint32_t key = (competition->GetId() << 16) | static_cast<uint32_t>(g);
                // Groups the team plays in start out marked, so the first list shows the team's
                // own competitions. If it plays in none of them, no competition filter applies and
                // the list starts with all collected matches.
                const uint8_t mark = competition->IsTeamInGroup(static_cast<uint16_t>(g),
                                                                static_cast<uint16_t>(teamId))
                                         ? 1
                                         : 0;
                // The same key and mark go to the menu item and to competitionItems. The menu
                // shows the state, BuildList reads the list, and OnItem finds the list entry by
                // the key and keeps both in step.
                if (dropDown)
                    dropDown->AddItem(kCompetitionItemId, GroupName(*competition, static_cast<uint16_t>(g)).c_str(),
                                      key, mark);
                competitionItems.Add(CFilterItem{key, mark});
            }
        }
    }
    // This last group stays empty and adds no matches; the players menu below filters the matches
    // of the other groups.
    groups.Add(NewOrThrow<CLista<CViewableMatch>>());
    DrawLabel("PLAYERS", CRectangulo(523, 140, 631, 157));
    CListRowButton* managers = AddDropDown(CPunto(627, 191), CRectangulo(523, 205, 650, 222));
    for (uint32_t m = 0; m < gHumanManagers.Count(); ++m) {
        // Managers are filtered by their index, which BuildList turns into a team id. None is
        // marked at first, so this filter starts out open.
        managers->AddItem(kManagerItemId, gHumanManagers.entries.items[m].name, m, 0);
        managerItems.Add(CFilterItem{m, 0});
    }

    char first[32], last[32], text[96];
    FormatDate(first, sizeof first, firstDay);
    FormatDate(last, sizeof last, lastDay);
    std::snprintf(text, sizeof text, "MATCHES OF  %s - %s", first, last);
    caption.Create(this, CRectangulo(56, 104, 433, 123), text, 0x800, 0, kBlack, CColor(kNoColour));
    caption.SetFont("helncb12");

    // The rows must be created and their pictures loaded before BuildList, which ends by filling
    // every row.
    rowPictures.Load();
    for (int i = 0; i < kRows; ++i)
        rows[i].Create(this, 38, 121 + 18 * i, kFirstRowId + static_cast<uint32_t>(i), rowPictures);
    BuildList();
    return true;
}

// Works from the marks alone and makes the whole list again each time. Within one filter a single
// hit is enough, a filter without marks lets everything through, and a match has to pass both. Two
// marked groups and one marked manager leave the matches of that manager's club within those two
// groups.
void CViewMatchesScreen::BuildList()
{
    CLista<uint32_t> keys, teams;
    for (int i = 0; i < competitionItems.count; ++i)
        if (competitionItems.items[i].mark)
            keys.Add(competitionItems.items[i].key);
    for (int i = 0; i < managerItems.count; ++i)
        if (managerItems.items[i].mark)
            if (const CHumanManager* m = gHumanManagers.Get(managerItems.items[i].key))
                teams.Add(m->teamId);
    const auto listed = [](const CLista<uint32_t>& list, uint32_t value) {
        for (int i = 0; i < list.count; ++i)
            if (list.items[i] == value)
                return true;
        return false;
    };

    entries.RemoveAll();
    uint32_t previousKey = 0;
    bool anyKey = false;
    for (int gi = 0; gi < groups.count; ++gi) {
        const CLista<CViewableMatch>& group = *groups.items[gi];
        for (int i = 0; i < group.count; ++i) {
            const CViewableMatch& v = group.items[i];
            if (keys.count && !listed(keys, v.key))
                continue;
            // Either side may be the marked manager's club, so home and away matches both pass.
            if (teams.count && !listed(teams, v.match->homeTeam) && !listed(teams, v.match->awayTeam))
                continue;
            CMatchListEntry e = {};
            e.kind = CMatchListEntry::kMatch;
            e.match = v.match;
            e.date = v.date;
            Copy(e.text, v.round);
            e.key = v.key;
            // A new heading starts whenever the key differs from that of the match listed before,
            // so a competition and group can be headed again after others came between. anyKey
            // makes sure the first match gets its heading even if its key is 0.
            if (!anyKey || v.key != previousKey) {
                // The entry before a new heading is the last match of its block, so its block is
                // closed here; the final block is closed after the loops.
                if (entries.count)
                    entries.items[entries.count - 1].last = 1;
                std::string heading;
                const CCompetition* c = gRegistry->Find(v.key >> 16);
                if (c) {
                    const CCompetitionTypeRecord* t = c->GetTypeRecord();
                    heading = GroupName(*c, static_cast<uint16_t>(v.key & 0xFFFF));
                    // Leagues of the five named countries get a prefix: a league of country 22
                    // reads SPANISH LEAGUE, a dash and the group name. Cups and leagues elsewhere
                    // show the group name alone.
                    for (const LeagueName& l : kLeagueNames)
                        if (t->isLeague && t->country == l.country)
                            heading = std::string(l.text) + " - " + heading;
                }
                entries.Add(Heading(CMatchListEntry::kCompetition, heading.c_str()));
                previousKey = v.key;
                anyKey = true;
            }
            const CMatchListEntry& before = entries.items[entries.count - 1];
            // A competition heading is followed by a round heading at once; within a competition a
            // new one comes when the round text changes, ignoring case. Two matches of round 1 and
            // one of round 2 give: competition, round 1, match (first), match (last), round 2,
            // match (first and last).
            if (before.kind == CMatchListEntry::kCompetition) {
                entries.Add(Heading(CMatchListEntry::kRound, v.round));
                e.first = 1;
            } else if (before.kind == CMatchListEntry::kMatch && UpperText(before.text) != UpperText(v.round)) {
                entries.items[entries.count - 1].last = 1;
                entries.Add(Heading(CMatchListEntry::kRound, v.round));
                e.first = 1;
            }
            entries.Add(e);
        }
    }
    if (entries.count)
        entries.items[entries.count - 1].last = 1;

    // The old bar is closed before the count is tested, since a filter may have shortened the list
    // to one page. The page step of kRows - 1 keeps one row in view from page to page.
    scrollBar.Close();
    if (entries.count > kRows) {
        scrollBar.Create(this, CRectangulo(450, 121, 468, 521), kScrollId);
        scrollBar.SetRangeStep(entries.count, kRows, 1, kRows - 1);
    }
    ShowRows(0);
}

void CViewMatchesScreen::ShowRows(int first)
{
    for (int i = 0; i < kRows; ++i) {
        const int index = first + i;
        // Indexes outside the list give an empty entry, which clears and disables the row, so no
        // old match remains below a short list.
        rows[i].SetEntry(index >= 0 && index < entries.count ? entries.items[index] : CMatchListEntry{});
    }
}

int CViewMatchesScreen::OnScroll(CPxlWindow&)
{
    ShowRows(scrollBar.Pos());
    return 1;
}

int CViewMatchesScreen::OnItem(CPxlWindow& control)
{
    PlayMenuEffect(kToggleEffect);
    auto& item = static_cast<CPopupItem&>(control);
    // The two lists use unrelated keys, a competition and group in one and a manager index in the
    // other, so the item id has to pick the list before the key is looked up.
    CLista<CFilterItem>& list = item.itemId == kCompetitionItemId ? competitionItems : managerItems;
    for (int i = 0; i < list.count; ++i) {
        if (list.items[i].key != item.data)
            continue;
        list.items[i].mark = list.items[i].mark ? 0 : 1;
        // The menu item gets the new mark along with the list entry, and its check is cleared, so
        // flag carries the state. BuildList then starts again from the first row.
        item.flag = list.items[i].mark;
        item.SetCheck(false);
        BuildList();
        break;
    }
    return 1;
}

int CViewMatchesScreen::OnRow(CPxlWindow& control)
{
    auto& row = static_cast<viewmatches::CMatchListRow&>(control);
    CMatchRecord* match = row.entry.match;
    // Repeats the conditions under which SetEntry enables a row, so a click that arrives in any
    // other state changes nothing.
    if (row.entry.kind != CMatchListEntry::kMatch || !match || match->played || IsHumanClub(match->homeTeam) ||
        IsHumanClub(match->awayTeam))
        return 1;
    PlayMenuEffect(kToggleEffect);
    // Passes the opposite of the present mark, so a second click takes the first one back. The
    // competition id comes from the upper half of the key. The list itself stays the same, so
    // repainting this one row is enough.
    turnlog::MarkForViewing(*match, row.entry.key >> 16, row.entry.date, !match->viewing);
    row.Invalidate(false);
    return 1;
}
