/*
 * Turns the season records of up to four clubs into lines on one vertical scale, on which a
 * country's leagues are stacked by their largest group size. Setup builds that scale first, since
 * SetCompareClub needs it to convert each record to a row, and the number of seasons in slot 0
 * then decides which ten columns show at the start. The arrows only move the first visible season
 * and ask for a repaint. PaintWindow converts rows back to places within a league for the numbers
 * beside the lines.
 */
#include "manager/screens/competitions/graphs/SeasonGraphScreen.h"

#include <algorithm>
#include <cstdio>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "manager/screens/OverlayTitle.h"
#include "manager/screens/competitions/graphs/GraphSlots.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

constexpr int kSeasonGraphScreenSlotStep = 123;
constexpr int kColumnsWidth = 331;
constexpr uint32_t kSeasonGraphScreenLineColours[CSeasonGraphScreen::kSlots] = {0x000000, 0x00FFFF, 0xFF0000, 0xFFFFFF};

// Figures after the place are height, top and label top. The entry for country 0 has to stay last,
// because the lookup returns the final element when no country matches.
const SeasonGraphCountry kCountries[] = {
    {2, "graficos\\progreso_temporada\\graf_ale.bmp", CPunto(30, 271), 218, 309, 240},
    {22, "graficos\\progreso_temporada\\graf_esp.bmp", CPunto(30, 114), 375, 164, 100},
    {24, "graficos\\progreso_temporada\\graf_fra.bmp", CPunto(30, 259), 230, 309, 245},
    {36, "graficos\\progreso_temporada\\graf_ita.bmp", CPunto(30, 150), 339, 200, 130},
    {0, "graficos\\progreso_temporada\\graf_ing.bmp", CPunto(30, 25), 464, 77, 1},
};

// Multiplying first spreads the odd pixel of the width: column 3 starts at 99, column 9 at 297 and
// column 10 at 331, where ten steps of 33 would end at 330.
int ColumnX(int column) { return (kColumnsWidth * column) / CSeasonGraphScreen::kVisible; }

// Text in a box with the window style's alignment bits.
void BoxText(CPxlDrawContext& ctx, const char* text, const CRectangulo& box, uint32_t align)
{
    // AddStyle adds to the bits already set, so the alignment of the previous text has to go
    // first.
    ctx.RemoveStyle(kAlignLeft | kAlignRight | kAlignTop | kAlignBottom);
    ctx.AddStyle(align);
    ctx.Text(text, box, 256, 0);
}

} // namespace

const SeasonGraphCountry& SeasonGraphCountryFor(uint16_t country)
{
    for (const SeasonGraphCountry& c : kCountries)
        if (c.country == country)
            return c;
    return kCountries[std::size(kCountries) - 1];
}

void SeasonColumnTexts(int year, int column, std::string& label, std::string& century)
{
    char text[32];
    // The second modulo keeps both halves between 0 and 99 even for a negative year, which
    // PaintWindow can pass when there is no registry and the base year is 0.
    std::snprintf(text, sizeof text, "%02d-%02d", ((year % 100) + 100) % 100, (((year + 1) % 100) + 100) % 100);
    label = text;
    century.clear();
    // The first column names its century only from 1999 on: 2004 there gives "04-05" with "2000".
    // In later columns it appears only at a turn, so 1999 gives "99-00" with "2000" and 2004 gives
    // none.
    if ((column == 0 && (year >= 2000 || year + 1 >= 2000)) || (year + 1) % 100 == 0) {
        std::snprintf(text, sizeof text, "%d", (year + 1) / 100 * 100);
        century = text;
    }
}

const PXLW_MSGENTRY CSeasonGraphScreen::pxlwMsgEntry[] = {
    {kNcClick, 1, kSlots, PxlwOn(&CCompareGraphScreen::OnSelect)},
    {kNcClick, kOlderId, kOlderId, PxlwOn(&CSeasonGraphScreen::OnOlder)},
    {kNcClick, kNewerId, kNewerId, PxlwOn(&CSeasonGraphScreen::OnNewer)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CSeasonGraphScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CSeasonGraphScreen::pxlwMsgEntry};

CManagerScreen* CreateSeasonGraphScreen() { return NewOrThrow<CSeasonGraphScreen>(); }

// Members are destroyed in reverse order of declaration, so the arrow pictures would go before the
// buttons. Closing the buttons here ends them while the surfaces given to SetImage still exist.
CSeasonGraphScreen::~CSeasonGraphScreen()
{
    olderArrow.Close();
    newerArrow.Close();
}

bool CSeasonGraphScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t param)
{
    uint16_t club = 0;
    if (!SetupGraph(main, screenTeam, param, kScreenId, "LEAGUE\nHISTORY", "ayuda\\progreso_en_temporadas.htm", club))
        return false;
    CCompetition* league = FindCompetition(competition);

    const CCompetitionTypeRecord* type = league ? league->GetTypeRecord() : nullptr;
    // Without a league or type record the country is 0, which also selects the last geometry
    // entry.
    const uint16_t country = type ? type->country : 0;
    const CLista<uint32_t> own = NationalLeagues(country);
    for (int i = 0; i < own.count; ++i) {
        CCompetition* c = FindCompetition(own.items[i]);
        int most = 0;
        // A league split into groups takes as many rows as its largest group, so groups of 20 and
        // 22 clubs take 22 rows. A league that is not found takes none but still gets an entry,
        // which keeps countryLeagues and maxClubs in step.
        for (int g = 0; c && g < c->GetGroupCount(); ++g)
            most = std::max(most, c->GetGroupTeamCount(static_cast<uint16_t>(g)));
        countryLeagues.push_back(own.items[i]);
        maxClubs.push_back(most);
        totalRows += most;
    }

    geometry = &SeasonGraphCountryFor(country);
    if (LoadPicture(graph, geometry->picture) && background.Created())
        background.DrawBitmap(CRectangulo(geometry->place.x, geometry->place.y, geometry->place.x + graph.Width(),
                                          geometry->place.y + graph.Height()),
                              graph, CPunto(0, 0), 255);
    // Needs the geometry and the league list, and comes after the picture so that the names lie
    // over it.
    DrawLeagueLabels();

    LoadSelectorPictures({barOff, barOn, barMask}, "Graficos\\botones\\Barras\\bar00", "_Off.bmp");
    LoadSelectorPictures({buttonOff, buttonOn, buttonMask}, "Graficos\\botones\\General\\bot14", "_off.bmp");
    // The rows are worked out from countryLeagues and maxClubs, so both must be complete by now.
    SetCompareClub(0, club);
    for (int s = 1; s < kSlots; ++s)
        SetCompareClub(s, 0);
    // Opens on the newest ten seasons. SeasonCount reads slot 0's rows, so this has to follow the
    // filling of that slot: 12 seasons give 2, and ten or fewer give 0.
    firstVisible = std::max(SeasonCount() - kVisible, 0);

    const char* folder = "Graficos\\botones\\Flechas\\";
    const std::string f(folder);
    LoadPicture(leftOn, (f + "fle_izq_on.bmp").c_str());
    LoadMask(leftOnMask, (f + "fle_izq_on_alpha.bmp").c_str());
    LoadPicture(leftOff, (f + "fle_izq_off.bmp").c_str());
    LoadMask(leftOffMask, (f + "fle_izq_off_alpha.bmp").c_str());
    LoadPicture(rightOn, (f + "fle_der_on.bmp").c_str());
    LoadMask(rightOnMask, (f + "fle_der_on_alpha.bmp").c_str());
    LoadPicture(rightOff, (f + "fle_der_off.bmp").c_str());
    LoadMask(rightOffMask, (f + "fle_der_off_alpha.bmp").c_str());
    struct Arrow {
        CPxlButtonControl& button;
        int x;
        uint32_t id;
        CPxlSurface &on, &onMask, &off, &offMask;
    };
    // The entries hold references, so the loop below works on the screen's own buttons and
    // surfaces. These surfaces must outlive the buttons that show them.
    const Arrow arrows[] = {{olderArrow, 49, kOlderId, leftOn, leftOnMask, leftOff, leftOffMask},
                            {newerArrow, 407, kNewerId, rightOn, rightOnMask, rightOff, rightOffMask}};
    for (const Arrow& a : arrows) {
        a.button.Create(this, CRectangulo(a.x, 546, a.x + 24, 570), "", 0x200800, a.id, CColor(200, 220, 240),
                        CColor(75, 109, 172));
        if (a.on.Created())
            a.button.SetImage(a.on, a.onMask, 2, 0, 50, 0);
        if (a.off.Created())
            a.button.SetImage(a.off, a.offMask, 0, 0, 50, 0);
    }
    olderArrow.EnableIfNecessary(SeasonCount() > kVisible && firstVisible > 0);
    // The view starts at the newest season, so there is nothing newer to move to.
    newerArrow.EnableIfNecessary(false);
    return true;
}

void CSeasonGraphScreen::DrawLeagueLabels()
{
    SetFont("helncb10");
    const int n = static_cast<int>(countryLeagues.size());
    for (int i = 0; i < n; ++i) {
        CCompetition* c = FindCompetition(countryLeagues[static_cast<size_t>(i)]);
        char name[256] = "";
        if (c)
            c->GetName(name, sizeof name);
        // Only the letters a to z are raised; accented letters keep their case.
        for (char* p = name; *p; ++p)
            if (*p >= 'a' && *p <= 'z')
                *p = static_cast<char>(*p - 'a' + 'A');
        // Read upwards, laid white by overlay.
        const int top = geometry->labelTop + (geometry->height * i) / n;
        OverlayTitle(background, "helncb10", name, CPunto(40, top), 32, 150, 0, 1);
    }
}

// Rebuilds a slot's rows from the club's listD entries, one row for each entry in the same order,
// then makes its controls again. With club 0 the old rows remain, and painting passes the slot
// over because its club is 0.
void CSeasonGraphScreen::SetCompareClub(int s, uint16_t club)
{
    Slot& slot = slots[s];
    slot.club = club;
    if (const CTeam* team = club ? gTeamTable.FindById(club) : nullptr) {
        rows[s].clear();
        leagues[s].clear();
        const int n = static_cast<int>(countryLeagues.size());
        for (int e = 0; e < team->listD.count; ++e) {
            const uint32_t entry = team->listD.items[e];
            // The low 16 bits of an entry are the competition and the next 8 the place.
            const auto at = std::find(countryLeagues.begin(), countryLeagues.end(), entry & 0xFFFF);
            if (at == countryLeagues.end()) {
                // A season outside the country's leagues still takes a position in the list, so
                // the index goes on matching the season.
                rows[s].push_back(-1);
                leagues[s].push_back(n);
                continue;
            }
            const int j = static_cast<int>(at - countryLeagues.begin());
            // The career records the place counted from 1.
            const int place = static_cast<int>(entry >> 16 & 0xFF);
            // The place is clamped to its league's rows, then moved down by the leagues above.
            // With leagues of 20 and 22 rows, place 3 in the second gives 2 + 20 = 22, and a place
            // of 25 there is held at 21 before the 20 is added.
            int row = std::min(std::max(place - 1, 0), std::max(maxClubs[static_cast<size_t>(j)] - 1, 0));
            for (int above = 0; above < j; ++above)
                row += maxClubs[static_cast<size_t>(above)];
            rows[s].push_back(row);
            leagues[s].push_back(j);
        }
    }
    const int dy = kSeasonGraphScreenSlotStep * s;
    CTeam* team = club ? gTeamTable.FindById(club) : nullptr;
    CreateSlotBadge(slot.badge, this, team, CPunto(506, 104 + dy), false);
    // The upper two slots have their list area below the selector and the lower two above it, each
    // pair with its own pictures.
    const bool bar = s < 2;
    const CRectangulo list = bar ? CRectangulo(575, 94 + dy, 693, 107 + dy) : CRectangulo(575, 64 + dy, 693, 77 + dy);
    CreateClubSelector(slot.selector, this,
                       bar ? SelectorPictures{barOff, barOn, barMask} : SelectorPictures{buttonOff, buttonOn, buttonMask},
                       CPunto(575, 77 + dy), list, static_cast<uint32_t>(s + 1), FindCompetition(competition), group,
                       TakenClubs());
    // Slot 0's name has id 0, which the message map does not route, so the click that empties
    // another slot does nothing here.
    CreateSlotName(slot.name, this, CRectangulo(475, 77 + dy, 572, 94 + dy), s == 0 ? 0 : static_cast<uint32_t>(s + 1),
                   club);
    Invalidate(false);
}


// Moves the view one season back, stopping at the first. With 12 seasons it can go from 2 to 1 to
// 0, where the older arrow is switched off.
int CSeasonGraphScreen::OnOlder(CPxlWindow&)
{
    PlayMenuEffect(33);
    if (firstVisible > 0)
        --firstVisible;
    olderArrow.EnableIfNecessary(firstVisible > 0);
    newerArrow.EnableIfNecessary(SeasonCount() > kVisible);
    Invalidate(false);
    return 1;
}

int CSeasonGraphScreen::OnNewer(CPxlWindow&)
{
    PlayMenuEffect(33);
    if (firstVisible < SeasonCount() - kVisible)
        ++firstVisible;
    // The newer arrow is enabled only when there are more than ten seasons, so after a step
    // forward at least one older season lies outside the view.
    olderArrow.EnableIfNecessary(true);
    newerArrow.EnableIfNecessary(firstVisible < SeasonCount() - kVisible);
    Invalidate(false);
    return 1;
}

// Gives the middle of a row, two pixels below the scale's top. For height 375, top 164 and 42
// rows, row 22 lies at 164 + 2 + 4 + 196 = 366. At least one row is assumed, so an empty scale
// does not divide by zero.
int CSeasonGraphScreen::RowY(int row) const
{
    const int t = std::max(totalRows, 1);
    const int h = geometry ? geometry->height : 0, top = geometry ? geometry->top : 0;
    return top + 2 + (h / t) / 2 + (h * row) / t;
}

void CSeasonGraphScreen::PaintWindow(CPxlDrawContext& ctx)
{
    CManagerScreen::PaintWindow(ctx);
    if (!geometry)
        return;
    const int y0 = gRegistry ? gRegistry->GetEarliestStartDate().year : 0;
    const int seasons = SeasonCount(), f = firstVisible;
    const int colw = kColumnsWidth / kVisible;
    ctx.SetFont("helcb11");
    ctx.SetColorFG(kWhite);
    for (int col = 0; col < kVisible; ++col) {
        std::string label, century;
        // The last season of slot 0 is the one before the registry's earliest start year. With
        // 2002, 12 seasons and first visible 2, the columns run from 1992 to 2001; with fewer than
        // ten seasons the labels run on past the recorded ones.
        SeasonColumnTexts(y0 + f + col - seasons, col, label, century);
        BoxText(ctx, label.c_str(), CRectangulo(77 + ColumnX(col), 552, 75 + ColumnX(col + 1), 575), kAlignLeft | kAlignTop);
        if (!century.empty())
            BoxText(ctx, century.c_str(), CRectangulo(75 + ColumnX(col), 559, 73 + ColumnX(col + 1), 582),
                    kAlignRight | kAlignBottom);
    }

    const int t = std::max(totalRows, 1);
    // The place within its own league, counted from 1.
    const auto placeText = [this](int row) {
        // Undoes the stacking done in SetCompareClub: with leagues of 20 and 22 rows, row 22
        // passes the first league and gives 22 - 20 + 1 = 3, while row 19 stays in the first and
        // gives 20.
        int above = 0;
        for (size_t j = 0; j < maxClubs.size() && row >= above + maxClubs[j]; ++j)
            above += maxClubs[j];
        return std::to_string(row - above + 1);
    };
    ctx.SetFont("Micro8");
    // Slot 0 comes last, so its line and numbers lie over the others.
    for (int s = kSlots - 1; s >= 0; --s) {
        if (slots[s].club == 0)
            continue;
        const std::vector<int32_t>& row = rows[s];
        const int n = static_cast<int>(row.size());
        ctx.SetColorFG(kBlack);
        // A single season has no second end for a line, so it is marked by a point in the middle
        // of the first column with its place to the right.
        if (n == 1) {
            const int r = row[0];
            if (r != -1) {
                const CPunto p(75 + colw / 2, RowY(r));
                ctx.Line(p, p, CColor(kSeasonGraphScreenLineColours[s]), 0xFF, true, 1);
                const int top = geometry->top + (geometry->height * r) / t - 5;
                BoxText(ctx, placeText(r).c_str(), CRectangulo(80 + colw / 2, top, 100 + colw / 2, top + 20), kAlignLeft);
            }
            continue;
        }
        // The index of the loop's final segment, whose right end needs its own number because no
        // later segment starts there. With 12 seasons and first visible 2 it is 8, joining seasons
        // 10 and 11.
        const int last = std::min(n - f - 2, kVisible - 2);
        for (int i = 0; i < n - f - 1 && i < kVisible - 1; ++i) {
            const int a = row[static_cast<size_t>(f + i)], b = row[static_cast<size_t>(f + i + 1)];
            // A season outside the leagues breaks the line on both sides of it, and no number is
            // written for the segments left out.
            if (a == -1 || b == -1)
                continue;
            // Each segment stops one pixel before the next begins: the first runs from 91 to 123
            // and the second starts at 124.
            const int xa = 75 + colw / 2 + ColumnX(i), xb = 75 + colw / 2 + ColumnX(i + 1) - 1;
            ctx.Line(CPunto(xa, RowY(a)), CPunto(xb, RowY(b)), CColor(kSeasonGraphScreenLineColours[s]), 0xFF, true,
                     1);
            // A greater row is lower on the screen. When the line falls the number sits at the top
            // of its box, otherwise at the bottom, which keeps it on the side the line turns away
            // from.
            BoxText(ctx, placeText(a).c_str(), CRectangulo(xa + 5, RowY(a) - 7, xa + 15, RowY(a) + 3),
                    kAlignLeft | (b > a ? kAlignTop : kAlignBottom));
            if (i == last)
                BoxText(ctx, placeText(b).c_str(), CRectangulo(xb + 5, RowY(b) - 7, xb + 15, RowY(b) + 3), kAlignLeft);
        }
    }
}
