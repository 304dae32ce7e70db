/*
 * Builds and paints the screens that show one box for each division of a chosen country, with the
 * division's name, its winner and a club badge. BuildBoxes makes the frame, the pictures and the
 * flag ring, and Create of each kind calls it once a manager's country has passed the eligibility
 * test. Painting asks ShownDivisions for the boxes and the virtual WinnerOf, WinnerTexts and
 * BadgeTeam for their contents. Awards of the year are collected once into yearWinners after the
 * ring exists, while monthly winners are asked from the league whenever they are needed. A click
 * on a flag changes selectedCountry and repaints.
 */
#include "manager/screens/competitions/awards/AwardBoxesScreen.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/GameDate.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "platform/Text.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint32_t kCentred = kWsTransparent, kAwardBoxesScreenLeft = kWsTransparent | 0x20;
constexpr const char* kBackground = "Graficos\\comps\\goleadores_ano\\fondo_goleadores_ano.jpg";

// Moves a rectangle given relative to a box down to that box; x is already a window coordinate.
// The division name at 7 to 21 in box 1, whose y is 230, lands at 237 to 251.
CRectangulo InBox(int left, int top, int right, int bottom, int y) { return {left, y + top, right, y + bottom}; }

// The name texts of the player with this id; empty for an unknown one.
const CPlayer* PlayerOf(uint16_t id) { return id ? gPlayerTable.FindById(id) : nullptr; }

} // namespace

// All flags share one control id, so a single entry serves the whole ring and OnCountry tells them
// apart by the window it receives. The zero entry ends the list.
const PXLW_MSGENTRY CAwardBoxesScreen::pxlwMsgEntry[] = {
    {kNcClick, kContinueId, kContinueId, PxlwOn(&CAwardBoxesScreen::OnContinue)},
    {kNcClick, CCountrySelector::kFlagId, CCountrySelector::kFlagId, PxlwOn(&CAwardBoxesScreen::OnCountry)},
    {0, 0, 0, nullptr},
};
// Messages without an entry here go on to the map of CManagerScreen.
const PXLW_MSGMAP CAwardBoxesScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CAwardBoxesScreen::pxlwMsgEntry};

// The frame has to come first, since the title and the ring are created on this window. On true,
// selector.flags and selectedCountry are set, which CollectYearWinners and painting rely on.
bool CAwardBoxesScreen::BuildBoxes(CManagerMainWindow* main, const char* titleText, int titleY, const char* boxFile,
                                   const char* boxMask)
{
    humanTeam = 0;
    if (!CreateFrame(main, kScreenId, nullptr))
        return false;
    background.Create(kBackground, 0, kNoColorKey, PxlGetDepth());
    title.Create(this, CRectangulo(56, titleY, 56 + 360, titleY + 15), titleText, 0x800, 0, kUnset, kUnset);
    title.SetFont("helncr11");
    box.Create(boxFile, 0, kNoColorKey, PxlGetDepth());
    boxAlpha.CreateAlpha(boxMask, 0, kNoColorKey);
    selectedCountry = BuildAwardSelector(selector, *this, humanTeam);
    return true;
}

// List k belongs to flag k, so this must run after BuildBoxes has filled the ring. With no flags
// the result is empty. Keeping the answers spares the leagues a new question at each repaint or
// change of country.
void CAwardBoxesScreen::CollectYearWinners(bool validOnly)
{
    yearWinners.assign(selector.flags.size(), {});
    for (size_t k = 0; k < selector.flags.size(); ++k)
        for (const CAwardDivision& d : AwardDivisions(static_cast<uint16_t>(selector.flags[k]->Value()), validOnly))
            yearWinners[k].push_back(AskYearWinner(d));
}

// Finds the flag whose country is that of the division's league and takes entry n of its list. An
// unknown country or an n past the list gives a Winner with id 0, which the box treats as no
// winner.
CAwardBoxesScreen::Winner CAwardBoxesScreen::YearWinner(const CAwardDivision& division, int n) const
{
    const CCompetitionTypeRecord* type = division.league->GetTypeRecord();
    const uint32_t country = type ? type->country : 0;
    for (size_t k = 0; k < selector.flags.size() && k < yearWinners.size(); ++k)
        if (selector.flags[k]->Value() == country)
            return n < static_cast<int>(yearWinners[k].size()) ? yearWinners[k][static_cast<size_t>(n)] : Winner{};
    return {};
}

// Worked out anew at each call, so a change of selectedCountry needs no more than a repaint to
// take effect.
std::vector<CAwardDivision> CAwardBoxesScreen::ShownDivisions() const
{
    return AwardDivisions(static_cast<uint16_t>(selectedCountry), ValidGroupsOnly());
}

// Depends on no drawing context, so the texts can be read without painting the window.
std::vector<CPaintedText> CAwardBoxesScreen::BoxTexts() const
{
    std::vector<CPaintedText> out;
    const std::vector<CAwardDivision> divisions = ShownDivisions();
    for (size_t n = 0; n < divisions.size(); ++n) {
        const int y = BoxY(static_cast<int>(n));
        // No longer than the painted text holds: a name is cut where it is made.
        char name[sizeof(CPaintedText::text)];
        AwardDivisionName(*divisions[n].league, divisions[n].group, name, sizeof name);
        out.emplace_back().Set(name, InBox(181, 7, 309, 21, y), kCentred, kWhite);
        const Winner winner = WinnerOf(divisions[n], static_cast<int>(n));
        // Id 0 means no winner: the box then keeps its division name and nothing else.
        if (winner.id != 0)
            WinnerTexts(winner, y, out);
    }
    return out;
}

// The order of drawing matters: the base paints what lies beneath, then come the boxes, then the
// badge on each box, and the texts of all boxes last so that no picture covers them.
void CAwardBoxesScreen::PaintWindow(CPxlDrawContext& ctx)
{
    CManagerScreen::PaintWindow(ctx);
    const std::vector<CAwardDivision> divisions = ShownDivisions();
    const CPunto origin(0, 0);
    for (size_t n = 0; n < divisions.size(); ++n) {
        const int y = BoxY(static_cast<int>(n));
        if (box.Created() && boxAlpha.Created())
            ctx.DrawMix(CRectangulo(69, y, 69 + box.Width(), y + box.Height()), boxAlpha, origin, box, origin);
        // Without a winner BadgeTeam gives 0. An id that finds no team leaves the badge out but
        // not the box.
        CTeam* team = gTeamTable.FindById(BadgeTeam(WinnerOf(divisions[n], static_cast<int>(n))));
        CPxlSurface* badge = team ? team->GetNanoBadge() : nullptr;
        CPxlSurface mask, shadow;
        // The shadow is made from the mask and the mask from the badge, so the steps run in this
        // order. If either fails, the badge is not drawn at all.
        if (badge && mask.CreateMask(*badge, 256) && shadow.CreateShadow(mask, 32, 128, 256)) {
            const CPunto at(BadgePlace().x, y + BadgePlace().y);
            ctx.DrawMix(CRectangulo(at.x, at.y, at.x + badge->Width(), at.y + badge->Height()), shadow, origin,
                        *badge, origin);
        }
    }
    ctx.SetFont("helcb11");
    DrawTexts(ctx, BoxTexts());
}

int CAwardBoxesScreen::OnContinue(CPxlWindow&)
{
    EndModal(0);
    return 1;
}

// The clicked flag carries its country as its value. The checks are set by hand so that exactly
// this flag is marked, and selectedCountry changes before the repaint that reads it.
int CAwardBoxesScreen::OnCountry(CPxlWindow& flag)
{
    for (CCountryFlagButton* f : selector.flags)
        f->SetCheck(f == &flag);
    selectedCountry = static_cast<uint32_t>(flag.Value());
    selector.SetCountry(static_cast<uint16_t>(selectedCountry));
    Invalidate(false);
    return 1;
}

// ---- the manager of the month or year ---------------------------------------------------

bool CManagerAwardScreen::CountryEligible(uint16_t country, bool ofYear)
{
    const CLista<uint32_t> leagues = NationalLeagues(country);
    if (leagues.count == 0)
        return false;
    // For a monthly award it is enough that the country has a league.
    if (!ofYear)
        return true;
    // For the year, one division without clubs rules the whole country out, however many others
    // have them.
    for (const CAwardDivision& d : AwardDivisions(country, false))
        if (d.league->GetGroupTeamCount(static_cast<uint16_t>(d.group)) <= 0)
            return false;
    return true;
}

bool CManagerAwardScreen::Create(CManagerMainWindow* main, int awardMonth, int awardYear, uint32_t)
{
    // Month 0 stands for the year and brings the stricter test. The test runs before any window is
    // made, so a refusal leaves nothing to close.
    if (!AnyManagerCountryPasses([&](uint16_t c) { return CountryEligible(c, awardMonth == 0); }))
        return false;
    if (awardMonth < 0 || awardMonth > 12)
        return false;
    std::string text = "MANAGER OF THE YEAR";
    if (awardMonth != 0) {
        CGameDate date;
        // The date serves just to look up the month's name; its other fields are not used.
        date.month = static_cast<uint8_t>(awardMonth);
        const char* name = date.GetMonthName();
        // CharUpperText changes the text in place, so it works on a copy. The extra 1 takes the
        // closing zero along.
        std::vector<char> upper(name, name + std::strlen(name) + 1);
        plat::CharUpperText(upper.data());
        text = std::string("MANAGER OF THE MONTH (") + upper.data() + ")";
    }
    month = awardMonth;
    year = awardYear;
    if (!BuildBoxes(main, text.c_str(), 112, "Graficos\\comps\\managers_ano\\caja_managers.bmp",
                    "Graficos\\comps\\managers_ano\\caja_managers_alpha.bmp"))
        return false;
    // No help page is set for this screen, so its help button goes.
    helpButton.Close();
    // AskYearWinner reads the month field, so the fields must be set before the winners are
    // collected.
    if (month == 0)
        CollectYearWinners(false);
    return true;
}

// Used for the award of the year, when month is 0. The year comes from the current game date
// because RunAwardScreen creates that screen with year 0. The winner is a team, so its value stays
// 0.
CAwardBoxesScreen::Winner CManagerAwardScreen::AskYearWinner(const CAwardDivision& d) const
{
    return {d.league->GetManagerOfYearTeam(static_cast<uint16_t>(d.group), static_cast<uint32_t>(month),
                                           gCurrentDate.year),
            0};
}

// The year is answered from the collected list; a month is asked from the league at each call,
// with the month and year given to Create.
CAwardBoxesScreen::Winner CManagerAwardScreen::WinnerOf(const CAwardDivision& d, int n) const
{
    if (month == 0)
        return YearWinner(d, n);
    return {d.league->GetMonthlyAwardTeam(static_cast<uint16_t>(d.group), month, year), 0};
}

void CManagerAwardScreen::WinnerTexts(const Winner& winner, int y, std::vector<CPaintedText>& out) const
{
    const CTeam* team = gTeamTable.FindById(winner.id);
    if (!team)
        return;
    out.emplace_back().Set(team->GetManagerName(), InBox(118, 24, 260, 42, y), kAwardBoxesScreenLeft, kBlack);
    out.emplace_back().Set(team->name, InBox(262, 24, 399, 42, y), kAwardBoxesScreenLeft, kBlack);
}

// ---- the goalscorer and goalkeeper of the year -------------------------------------------

bool CPlayerYearAwardScreen::CountryEligible(uint16_t country) const
{
    if (NationalLeagues(country).count == 0)
        return false;
    // Every division needs a winner: with three of four decided the country still fails.
    for (const CAwardDivision& d : AwardDivisions(country, false))
        if (AskYearWinner(d).id == 0)
            return false;
    return true;
}

bool CPlayerYearAwardScreen::Create(CManagerMainWindow* main, int awardMonth, int awardYear, uint32_t)
{
    // The test already asks the leagues for their winners through AskYearWinner, which depends on
    // Keeper. The answers are dropped here and asked again by CollectYearWinners.
    if (!AnyManagerCountryPasses([&](uint16_t c) { return CountryEligible(c); }))
        return false;
    month = awardMonth;
    year = awardYear;
    if (!BuildBoxes(main, Keeper() ? "GOALKEEPER OF THE YEAR" : "GOALSCORER OF THE YEAR", 113,
                    "Graficos\\comps\\goleadores_ano\\caja_gol.bmp",
                    "Graficos\\comps\\goleadores_ano\\caja_gol_alpha.bmp"))
        return false;
    // "ñ" is byte 0xF1 of the system's code page.
    helpPage = Keeper() ? "ayuda\\los_porteros_del_a\xF1o.htm" : "ayuda\\los_goleadores_del_a\xF1o.htm";
    CollectYearWinners(false);
    return true;
}

// The league returns the player's id and writes his figure into w.value through the reference.
CAwardBoxesScreen::Winner CPlayerYearAwardScreen::AskYearWinner(const CAwardDivision& d) const
{
    Winner w;
    w.id = d.league->GetSeasonAwardPlayer(static_cast<uint16_t>(d.group), Keeper(), w.value);
    return w;
}

// Follows the player's present teamId, so the badge is that of the club he belongs to now. An
// unknown player gives 0 and no badge.
uint16_t CPlayerYearAwardScreen::BadgeTeam(const Winner& winner) const
{
    const CPlayer* player = PlayerOf(winner.id);
    return player ? player->teamId : 0;
}

void CPlayerYearAwardScreen::WinnerTexts(const Winner& winner, int y, std::vector<CPaintedText>& out) const
{
    const CPlayer* player = PlayerOf(winner.id);
    if (!player)
        return;
    char goals[32];
    // A value of 23 gives "23 Goals". Even the longest 32-bit number with its sign needs 17
    // characters and the closing zero, so 32 bytes are enough.
    std::snprintf(goals, sizeof goals, "%ld Goals", static_cast<long>(winner.value));
    out.emplace_back().Set(player->firstName, InBox(115, 24, 257, 42, y), kAwardBoxesScreenLeft, kBlack);
    out.emplace_back().Set(goals, InBox(216, 24, 274, 42, y), kAwardBoxesScreenLeft, kBlack);
    out.emplace_back().Set(gTeamTable.GetTeamName(player->teamId), InBox(274, 24, 404, 42, y), kCentred, kBlack);
}
