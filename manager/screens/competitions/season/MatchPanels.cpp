// The fixtures screen's banner of today's match and its cards of the next
// four, with their calendar-sheet dates.
#include <cstdio>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/season/FixturesScreen.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

const CColor kBadgeBack(220, 220, 220);

// Slot 0 is empty so that the month number, counted from 1, is the index.
constexpr const char* kMonthAbbreviations[13] = {"",    "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// A text on the colour `back`, created in `fore` and then written in black.
bool BlackOn(CPxlStaticControl& label, CPxlWindow* parent, const CRectangulo& at, const char* text, uint32_t style,
             CColor fore, CColor back)
{
    if (!label.Create(parent, at, text, style, 0, fore, back))
        return false;
    // The colour given at creation is replaced here, so a caller's `fore` doesn't decide the final
    // text colour.
    label.SetColorFG(kBlack);
    label.SetMargin(0);
    return true;
}

} // namespace

// ---- rules -----------------------------------------------------------------------------

void CUpcomingMatches::Insert(const CGameDate& day, uint32_t competition, CMatchRecord* match, uint16_t team)
{
    // Collect raises count only after this call, so it is the number of entries already held.
    const uint32_t held = count < kUpcomingCards ? count : kUpcomingCards;
    uint32_t p = 0;
    // Passes over entries of the same day as well, so on equal dates the one inserted first stays
    // in front. Collect goes through the registry in order, which makes that the tie-break.
    while (p < held && !(day < entries[p].date))
        ++p;
    // Four earlier or equal entries are held, so the new one is dropped.
    if (p == kUpcomingCards)
        return;
    // Entries move up one place; one on a placeholder takes its new place's.
    for (int k = kUpcomingCards - 2; k >= static_cast<int>(p); --k) {
        // Going from slot 2 down copies each entry before it is overwritten. Inserting at 1 moves
        // 2 to 3 and 1 to 2, and the old entry 3 falls out.
        CUpcomingEntry moved = entries[k];
        // An entry on a placeholder must point to the one in its own slot. Left pointing at slot
        // k, it would change teams as soon as that slot's placeholder was written again. These
        // inner pointers also mean that a plain copy of the whole struct would still refer to the
        // first object.
        if (moved.match == &placeholders[k]) {
            placeholders[k + 1].homeTeam = placeholders[k].homeTeam;
            placeholders[k + 1].awayTeam = placeholders[k].awayTeam;
            moved.match = &placeholders[k + 1];
        }
        entries[k + 1] = moved;
    }
    entries[p].date = day;
    entries[p].competition = competition;
    // A null match means the tie is found but not drawn. The away id 0 is what BuildCard later
    // recognises as the pending opponent.
    if (match) {
        entries[p].match = match;
    } else {
        placeholders[p].homeTeam = team;
        placeholders[p].awayTeam = 0;
        entries[p].match = &placeholders[p];
    }
}

void CUpcomingMatches::Collect(uint16_t team)
{
    // Only the count is reset; old entries stay in the array but are out of reach until
    // overwritten. With no registry the result is 0.
    count = 0;
    for (int i = 0; gRegistry && i < gRegistry->Count(); ++i) {
        CCompetition* competition = gRegistry->GetAt(static_cast<uint32_t>(i));
        if (!competition)
            continue;
        const CGameDate last = competition->GetLastDate();
        CGameDate day = gCurrentDate;
        // The first NextDay skips today, and the last date itself is included: on the 10th, with a
        // last date of the 12th, the 11th and 12th are asked. A competition that ends today or
        // earlier isn't asked at all.
        for (day.NextDay(); !(last < day); day.NextDay()) {
            CMatchRecord* match = nullptr;
            char round[100] = "";
            // A true answer may still leave match null, which Insert turns into a placeholder.
            if (!competition->FindTeamMatch(&match, &day, team, round, sizeof round))
                continue;
            // Insert comes before the increment because it reads count as the entries held so far.
            // The search goes on after four are found, since a later competition may have an
            // earlier day.
            Insert(day, competition->GetId(), match, team);
            if (count < kUpcomingCards)
                ++count;
        }
    }
}

std::string DateBoxWeekday(const CGameDate& date)
{
    if (date.GetWeekday() == 2)
        return "Weds";
    char name[100] = "";
    return date.FormatWeekday(name, sizeof name) ? name : "";
}

// The trailing space belongs to the day part so that PaintWindow measures it as the gap before the
// month.
std::string DateBoxDay(const CGameDate& date) { return std::to_string(date.day) + " "; }

// The upper bound keeps a bad month from reading past the 13 entries; month 0 gives the empty
// text.
const char* DateBoxMonth(const CGameDate& date) { return date.month <= 12 ? kMonthAbbreviations[date.month] : ""; }

const char* DateBoxPicture(int kind)
{
    switch (kind) {
    case 0: return "graficos\\calendario\\cuadro_fecha3.bmp";
    case 1: return "graficos\\calendario\\cuadro_fecha2.bmp";
    default: return "graficos\\calendario\\cuadro_fecha1.bmp";
    }
}

int DateBoxKind(const CCompetitionTypeRecord& type)
{
    // Tested first, so a Spanish league is kind 0 and not 1.
    if (type.isLeague)
        return 0;
    return type.country == kCountrySpain ? 1 : 2;
}

// ---- the date box ----------------------------------------------------------------------

bool CMatchDateBox::Create(CPxlWindow* parent, const CRectangulo& rect, const CGameDate* when, CColor weekday,
                           CColor day, CColor month, CColor fourth, int32_t pictureKind)
{
    if (!CPxlWindow::Create(parent, rect, "", 0, 0, kUnset, kUnset))
        return false;
    weekdayColour = weekday;
    dayColour = day;
    monthColour = month;
    fourthColour = fourth;
    // The date is copied, so the caller's object needn't outlive the box; null gives a default
    // date.
    date = when ? *when : CGameDate();
    kind = pictureKind;
    return true;
}

void CMatchDateBox::PaintWindow(CPxlDrawContext& ctx)
{
    const int w = Width(), h = Height(), half = h / 2;
    CPxlSurface sheet;
    // The picture is loaded on each paint. If that fails, the texts are still drawn, without the
    // sheet behind them.
    if (sheet.Create(DateBoxPicture(kind), 0, kNoColorKey, PxlGetDepth()))
        ctx.DrawBitmap(CRectangulo(0, 0, sheet.Width(), sheet.Height()), sheet, CPunto(0, 0), 256);
    ctx.SetFont("helncr11");
    ctx.SetColorFG(weekdayColour);
    ctx.Text(DateBoxWeekday(date).c_str(), CRectangulo(0, 0, w, half), 256, 0);

    const std::string dayPart = DateBoxDay(date);
    const std::string joined = dayPart + DateBoxMonth(date);
    // Finds where the day ends and the month begins when both together are centred. With a width
    // of 71, a day part of 14 and a joined width of 40, the split is 14 + 35 - 20 = 29, so the
    // pair runs from 15 to 55.
    const int split = static_cast<int>(ctx.TextWidth(dayPart.c_str())) + w / 2 -
                      static_cast<int>(ctx.TextWidth(joined.c_str())) / 2;
    // Kept to be put back at the end. The day's rectangle ends at the split and the month's starts
    // there, so the two are drawn with opposite settings of bits 0x20 and 0x40 to meet at that
    // point.
    const uint32_t style = ctx.Style(0xFFFFFFFFu);
    ctx.SetStyle((style | 0x40) & ~0x20u);
    ctx.SetColorFG(dayColour);
    ctx.Text(dayPart.c_str(), CRectangulo(0, half - 5, split, h), 256, 0);
    ctx.SetStyle((style | 0x20) & ~0x40u);
    ctx.SetColorFG(monthColour);
    ctx.Text(DateBoxMonth(date), CRectangulo(split, half - 5, w, h), 256, 0);
    ctx.SetStyle(style);
}

// ---- the panels ------------------------------------------------------------------------

bool CFixturesScreen::BuildMatchPanels(CPxlWindow* parent)
{
    if (!BuildTodaysMatch(parent))
        return false;
    if (!upcomingPanel.Create(parent, SizedRect(65, 400, 475, 175), "", 0x800, 0, kUnset, kUnset))
        return false;
    // Entries may point to placeholders inside this local, so the cards are built while it lives
    // and keep no pointer to a match.
    CUpcomingMatches upcoming;
    upcoming.Collect(teamId);
    cardCount = upcoming.count;
    upcomingPanel.SetFont("helneb11");
    upcomingPanel.RemoveStyle(kWsAntiAlias);
    for (uint32_t i = 0; i < cardCount; ++i)
        if (!BuildCard(static_cast<int>(i), upcoming.entries[i]))
            return false;
    return true;
}

bool CFixturesScreen::BuildTodaysMatch(CPxlWindow* parent)
{
    // These windows are made before the match is looked up, so a day without one still shows empty
    // strips.
    if (!bannerPanel.Create(parent, SizedRect(65, 280, 475, 80), "", 0x800, 0, kUnset, kUnset) ||
        !teamsStrip.Create(&bannerPanel, SizedRect(65, 8, 342, 22), "", 0x800, 0, kWhite, kBlack) ||
        !competitionStrip.Create(&bannerPanel, SizedRect(65, 38, 342, 60), "", 0x800, 0, kWhite, kBlack))
        return false;
    CMatchRecord* match = nullptr;
    std::string round;
    CCompetition* competition = gRegistry->TeamMatchOn(gCurrentDate, teamId, match, round);
    // No match today is a success, not a failure: BuildMatchPanels goes on to the next matches.
    if (!competition || !match)
        return true;

    CCompetitionColours colours;
    competition->GetColours(&colours);
    auto colour = [&colours](int n) { return CColor(colours.rgb[n]); };
    for (CPxlWindow* strip : {&teamsStrip, &competitionStrip}) {
        strip->SetFont("helneb11");
        strip->AddStyle(kWsAntiAlias);
    }
    CTeam* home = gTeamTable.FindById(match->homeTeam);
    CTeam* away = gTeamTable.FindById(match->awayTeam);
    // The dash label spans both names. They cover 32 to 165 and 176 to 309, leaving 11 pixels free
    // around its centre for the "-".
    if (!dash.Create(&teamsStrip, SizedRect(32, 1, 276, 20), "-", 0x800, 0, colour(5), colour(4)) ||
        !homeName.Create(&teamsStrip, SizedRect(32, 1, 133, 20), TeamNameOr(match->homeTeam, "").c_str(), 0x840, 0,
                         kBlack, colour(4)) ||
        !awayName.Create(&teamsStrip, SizedRect(176, 1, 133, 20), TeamNameOr(match->awayTeam, "").c_str(), 0x820, 0,
                         kBlack, colour(4)))
        return false;
    for (CPxlStaticControl* label : {&dash, &homeName, &awayName})
        label->SetFont("helneb11");
    for (CPxlStaticControl* name : {&homeName, &awayName}) {
        name->SetMargin(0);
        name->AddStyle(kWsAntiAlias);
        SetUpperText(*name);
    }

    if (!BlackOn(roundText, &competitionStrip, SizedRect(29, 26, 282, 15), round.c_str(), 0x800, colour(9), colour(8)) ||
        !BlackOn(competitionName, &competitionStrip, SizedRect(29, 9, 282, 15),
                 CompetitionNameFor(*competition, teamId).c_str(), 0x800, colour(7), colour(6)))
        return false;
    roundText.AddStyle(kWsAntiAlias);
    competitionName.AddStyle(kWsAntiAlias);

    const char* calendar = competition->GetCalendarPicturePath(0);
    // Both logo windows are created in any case; the picture is set only when the competition has
    // a path.
    for (const auto& [logo, x] : {std::pair{&leftLogo, 0}, std::pair{&rightLogo, 311}}) {
        if (!logo->Create(&competitionStrip, SizedRect(x, 8, 29, 33), "", 0x800, 0, kUnset, kUnset))
            return false;
        if (calendar && calendar[0])
            logo->SetImage(calendar, 0, 0x40, 50, 0);
    }
    struct Side {
        CTeam* team;
        CPxlWindow& frame;
        CPxlWindow& flag;
        CPxlWindow& badge;
        int frameX;
        CPunto badgeAt;
    };
    // The flag frames are placed in the teams strip, but the badges in the banner panel, so the
    // badge centres 31 and 440 lie to the left and right of the strip, which runs from 65 to 407.
    const Side sides[2] = {{home, homeFlagFrame, homeFlag, homeBadge, 3, CPunto(31, 41)},
                           {away, awayFlagFrame, awayFlag, awayBadge, 309, CPunto(440, 41)}};
    for (const Side& s : sides) {
        // A team missing from the table counts as country 0 and still gets its frame.
        if (!CreateFlag(s.frame, s.flag, &teamsStrip, s.frameX, s.team ? s.team->country : 0, 0))
            return false;
    }
    for (const Side& s : sides)
        if (!CreateBadge(s.badge, &bannerPanel, s.team ? s.team->GetMiniBadge() : nullptr, s.badgeAt, 0x10, 0x20))
            return false;
    return true;
}

bool CFixturesScreen::BuildCard(int i, const CUpcomingEntry& entry)
{
    CUpcomingMatchCard& card = cards[i];
    // Rows are 41 pixels apart: 4, 45, 86 and 127. The last date holder ends at 162, inside the
    // panel's height of 175.
    const int y0 = 4 + 41 * i;
    if (!card.logo.Create(&upcomingPanel, SizedRect(6, y0, 29, 33), "", 0x800, 0, kWhite, kBlack) ||
        !card.strip.Create(&upcomingPanel, SizedRect(45, y0, 334, 33), "", 0x800, 0, kWhite, kBlack) ||
        !card.dateHolder.Create(&upcomingPanel, SizedRect(382, y0 + 2, 73, 33), "", 0x800, 0, kWhite, kBlack))
        return false;
    CCompetition* competition = gRegistry ? gRegistry->Find(entry.competition) : nullptr;
    // A failure here makes BuildMatchPanels fail as a whole, not just leave out this card.
    if (!competition)
        return false;
    CCompetitionColours colours;
    competition->GetColours(&colours);
    auto colour = [&colours](int n) { return CColor(colours.rgb[n]); };
    // One member serves all cards and is overwritten by each, so the date box is given the kind
    // worked out from it now.
    cardType = *competition->GetTypeRecord();
    const int kind = DateBoxKind(cardType);
    if (const char* calendar = competition->GetCalendarPicturePath(0); calendar && calendar[0])
        card.logo.SetImage(calendar, 0, 0x40, 50, 0);

    // Asked again for the round's name: the first answer was for this day.
    CMatchRecord* again = nullptr;
    char round[100] = "";
    // Only the round's text is used from this answer. The teams come from entry.match, which also
    // covers a tie without a record.
    if (!competition->FindTeamMatch(&again, &entry.date, teamId, round, sizeof round))
        return false;
    round[sizeof round - 1] = '\0';
    if (!BlackOn(card.roundText, &card.strip, SizedRect(167, 17, 134, 15), round, 0x800, colour(9), colour(8)) ||
        !BlackOn(card.competitionName, &card.strip, SizedRect(33, 17, 133, 15),
                 CompetitionNameFor(*competition, teamId).c_str(), 0x800, colour(7), colour(6)))
        return false;
    card.roundText.SetFont("helneb9");
    card.competitionName.SetFont("helneb9");

    // Insert sets either a real record or a placeholder, so the pointer is set for each counted
    // entry.
    const CMatchRecord& match = *entry.match;
    struct Side {
        uint16_t team;
        CPxlWindow& frame;
        CPxlWindow& badge;
        int frameX;
        CPunto badgeAt;
    };
    const Side sides[2] = {{match.homeTeam, card.homeBadgeFrame, card.homeBadge, 1, CPunto(16, 14)},
                           {match.awayTeam, card.awayBadgeFrame, card.awayBadge, 302, CPunto(16, 16)}};
    for (const Side& s : sides) {
        if (!s.frame.Create(&card.strip, SizedRect(s.frameX, 1, 31, 31), "", 0x800, 0, CColor(0x000800u), kBadgeBack))
            return false;
        // Three cases: a known team shows its badge, id 0 shows the pending draw picture, and
        // another id not in the table leaves the frame empty.
        CTeam* team = s.team ? gTeamTable.FindById(s.team) : nullptr;
        if (team) {
            if (!CreateBadge(s.badge, &s.frame, team->GetNanoBadge(), s.badgeAt, 0x10, 0x40))
                return false;
        } else if (s.team == 0) {
            if (!s.badge.Create(&s.frame, SizedRect(0, 0, 31, 31), "", 0x800, 0, kBlack, kBadgeBack))
                return false;
            s.badge.SetImage(kPendingDrawPicture, 0, 0x40, 50, 0);
        }
    }

    // The names are children of the dash, so it must be created first and their positions count
    // from its corner. They cover 0 to 129 and 139 to 268, and the "-" shows in the gap of 10.
    if (!card.dash.Create(&card.strip, SizedRect(33, 1, 268, 15), "-", 0x800, 0, colour(5), colour(4)) ||
        !BlackOn(card.homeName, &card.dash, SizedRect(0, 0, 129, 15), TeamNameOr(match.homeTeam, "???").c_str(), 0x840,
                 colour(5), colour(4)) ||
        !BlackOn(card.awayName, &card.dash, SizedRect(139, 0, 129, 15), TeamNameOr(match.awayTeam, "???").c_str(), 0x820,
                 colour(5), colour(4)))
        return false;
    card.homeName.SetFont("helneb9");
    card.awayName.SetFont("helneb9");

    // Inset by one pixel on each side, which leaves the holder's black background visible as a
    // border. The box copies the entry's date, so the entry may go afterwards.
    return card.dateBox.Create(&card.dateHolder,
                               CRectangulo(1, 1, card.dateHolder.Width() - 1, card.dateHolder.Height() - 1),
                               &entry.date, colour(10), colour(11), colour(12), colour(13), kind);
}
