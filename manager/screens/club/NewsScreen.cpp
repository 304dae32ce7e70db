/*
 * Fills a column of nineteen headline rows from the press pool and shows the article behind the
 * checked row beside it. Setup loads the bar pictures and creates the article view before the
 * country tabs, since showing a tab refills the rows and repaints that view. ShowCompetition hands
 * a competition and group to Refresh, which stores each item's address as its row's value. A click
 * copies that address into the article view, which paints the item straight from the pool's data.
 * The screen only borrows the items, so Refresh drops the view's pointer each time it refills the
 * rows.
 */
#include "manager/screens/club/NewsScreen.h"

#include <algorithm>
#include <cstdio>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/PressPool.h"
#include "manager/database/GameDate.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

const CColor kDateColour(127, 174, 210);
const CColor kHeadlineText(94, 186, 198);
constexpr uint32_t kFirstOfGroup = 0x200820 | 0x70000;
constexpr uint32_t kInGroup = 0x200820 | 0x60000;
constexpr size_t kLineLength = 42;
constexpr int kBadgeBoxW = 30, kBadgeBoxH = 35;

// Items of these kinds are news only once their day has passed.
bool HeldBackToday(const CPressEvent& e)
{
    const bool kind = e.kind == kPressResult || e.kind == kPressInjury || e.kind == kPressSuspension ||
                      e.kind == kPressHeavyDefeat;
    // An item dated today or later is held: an injury of the 12th first shows when the current
    // date is the 13th.
    return kind && !(e.date < gCurrentDate);
}

// Gives null for id 0, an unknown team, or a badge that is absent or not created, so callers need
// to test only the pointer. The badge stays the team's property and is not deleted here.
CPxlSurface* Badge(uint32_t teamId)
{
    CTeam* team = teamId ? gTeamTable.FindById(teamId) : nullptr;
    CPxlSurface* badge = team ? team->GetNanoBadge() : nullptr;
    return badge && badge->Created() ? badge : nullptr;
}

// The badge centred in the 30 x 35 box at the corner.
void DrawBadge(CPxlDrawContext& ctx, CPxlSurface& badge, CPunto box)
{
    // A badge 24 wide and 30 high is shifted by 3 and 2. A badge larger than the box gets a
    // negative shift and spills over on both sides.
    const int x = box.x + (kBadgeBoxW - badge.Width()) / 2;
    const int y = box.y + (kBadgeBoxH - badge.Height()) / 2;
    ctx.DrawBitmap(CRectangulo(x, y, x + badge.Width(), y + badge.Height()), badge, CPunto(0, 0), 256);
}

} // namespace

// ---- CNewsScreen -----------------------------------------------------------------------

const PXLW_MSGENTRY CNewsScreen::pxlwMsgEntry[] = {
    {kNcClick, kFirstHeadlineId, kFirstHeadlineId + kHeadlines - 1, PxlwOn(&CNewsScreen::OnHeadline)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CNewsScreen::pxlwMsgMap = {&CCountrySelectorScreen::pxlwMsgMap, CNewsScreen::pxlwMsgEntry};

CManagerScreen* CreateNewsScreen() { return NewOrThrow<CNewsScreen>(); }

bool CNewsScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    if (!CreateFrame(main, kScreenId, screenTeam))
        return false;
    const uint32_t teamId = screenTeam ? screenTeam->id : 0;
    CManagerPlate::Create(managerPlate, this, teamId);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, teamId);
    // The bars first: the tab row shows its first tab at once.
    LoadPicture(barLit, "Graficos\\Noticias\\barr_not_on.bmp");
    LoadPicture(barNormal, "Graficos\\Noticias\\barr_not_off.bmp");
    LoadMask(barMask, "Graficos\\Noticias\\barr_not_alpha.bmp");
    // The same mask file goes into three surfaces because each state needs its own strength: lit
    // rows use it as loaded, normal ones with factor 161, disabled ones with 76.
    if (LoadMask(barMaskNormal, "Graficos\\Noticias\\barr_not_alpha.bmp"))
        barMaskNormal.DoFactor(161);
    if (LoadMask(barMaskDisabled, "Graficos\\Noticias\\barr_not_alpha.bmp"))
        barMaskDisabled.DoFactor(76);
    articleView.Create(this, CRectangulo(327, 199, 327 + 317, 199 + 207), "", 0x800, 0, CColor(kNoColour),
                       CColor(kNoColour));
    // No focus team of its own: the tabs open on the first human manager's
    // club whoever's turn it is.
    CreateCountryTabs(-130, 250);

    char date[128];
    char weekday[32] = "", month[32] = "";
    gCurrentDate.FormatWeekday(weekday, sizeof weekday);
    gCurrentDate.FormatMonthName(month, sizeof month);
    std::snprintf(date, sizeof date, "%s %d %s %d", weekday, gCurrentDate.day, month, gCurrentDate.year);
    CPxlDrawContext line;
    // The date is drawn once on a 200 x 14 strip and merged into the background, so no control has
    // to paint it later.
    if (background.Created() && line.Create(200, 14, PxlGetDepth(), 0, kNoColorKey)) {
        line.IdxFillRect(0);
        line.SetFont("helcb11");
        line.SetColorFG(kDateColour);
        line.Text(date, CRectangulo(0, 0, 200, 14), 256, 0);
        background.DoSuperponer(CRectangulo(30, 112, 230, 126), line, CPunto(0, 0));
    }
    return true;
}

// Runs for each group shown and puts all nineteen rows through Create again, used or not. A
// missing pool or key leaves the count at 0, which gives a blank, disabled column rather than a
// failure.
bool CNewsScreen::Refresh(uint16_t* key1, uint16_t key2)
{
    uint32_t n = 0;
    if (gPressPool && key1)
        gPressPool->FindEvent(*key1, key2, &n);
    // The cap comes before held-back items are skipped: with 25 items found and 3 of the first 19
    // held back, 16 rows are filled.
    n = std::min<uint32_t>(n, kHeadlines);
    int b = 0;
    char text[512];
    auto place = [&](CHeadlineButton& button, int row, const char* headline) {
        const int y = 199 + 19 * row;
        button.Create(this, CRectangulo(22, y, 22 + 291, y + 17), headline, row == 0 ? kFirstOfGroup : kInGroup,
                      kFirstHeadlineId + static_cast<uint32_t>(row), CColor(kNoColour), CColor(kNoColour));
        button.SetFont("helncb10");
        button.SetImage(barLit, barMask, 1, 0, 50, 0);
        button.SetImage(barNormal, barMaskNormal, 0, 0, 50, 0);
        button.SetImage(barNormal, barMaskDisabled, 4, 0, 50, 0);
        // PaintWindow draws from these pointers. They refer to surfaces of this same screen,
        // declared before the rows and so destroyed after them.
        button.lit = &barLit;
        button.litMask = &barMask;
        button.normal = &barNormal;
        button.normalMask = &barMaskNormal;
        button.disabledMask = &barMaskDisabled;
    };
    // n exceeds 0 only if both the pool and key1 are set, so the loop uses them without testing
    // again. b advances only for shown items, which keeps the rows free of gaps.
    for (uint32_t i = 0; i < n; ++i) {
        const CPressEvent* e = gPressPool->GetEvent(*key1, key2, i);
        if (!e || HeldBackToday(*e))
            continue;
        CPressPool::Headline(*e, text, sizeof text);
        place(headlines[b], b, text);
        headlines[b].SetValue(reinterpret_cast<uintptr_t>(e));
        ++b;
    }
    // Leftover rows get value 0 and are disabled, so no address from the group shown before
    // survives in them.
    for (; b < kHeadlines; ++b) {
        place(headlines[b], b, "");
        headlines[b].SetValue(0);
        headlines[b].Enable(false, false);
    }
    // The article on view may belong to the former group, so it is dropped along with the old
    // rows.
    articleView.article = nullptr;
    articleView.Invalidate(false);
    return true;
}

bool CNewsScreen::ShowCompetition(uint32_t& competition, uint32_t group)
{
    // Refresh gets the address of a 16-bit copy, so the caller's competition cannot change through
    // it.
    uint16_t key = static_cast<uint16_t>(competition);
    return Refresh(&key, static_cast<uint16_t>(group));
}

int CNewsScreen::OnHeadline(CPxlWindow& control)
{
    // The cast relies on the message map, which sends only ids 120 to 138 here, the ids given to
    // the rows. Unchecking a row empties the article view.
    auto& button = static_cast<CHeadlineButton&>(control);
    articleView.article = button.Checked() ? reinterpret_cast<const CPressEvent*>(button.Value()) : nullptr;
    articleView.Invalidate(false);
    return 1;
}

// ---- painting --------------------------------------------------------------------------

void CHeadlineButton::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlSurface* picture = normal;
    CPxlSurface* mask = normalMask;
    bool screenBlend = false;
    CColor text = kHeadlineText;
    // Disabled is tested first, so such a row never lights up under the mouse.
    if (!Enabled()) {
        mask = disabledMask;
    } else if (State(kOver) || Checked()) {
        picture = lit;
        mask = litMask;
        screenBlend = true;
        text = kBlack;
    }
    // Without its pictures a row still shows its text.
    if (picture && mask && picture->Created() && mask->Created()) {
        const CRectangulo r(0, 0, picture->Width(), picture->Height());
        if (screenBlend)
            ctx.DoScreen(r, *picture, CPunto(0, 0), *mask, CPunto(0, 0));
        else
            ctx.DoMultiplica(r, *picture, CPunto(0, 0), *mask, CPunto(0, 0));
    }
    ctx.SetFont(Font());
    ctx.SetColorFG(text);
    ctx.Text(GetText(), CRectangulo(10, 2, 291, 16), 256, 0);
}

// Returns at least one line: null or empty text gives a single empty string.
std::vector<std::string> BreakArticleLines(const char* text)
{
    std::vector<std::string> lines;
    std::string rest = text ? text : "";
    while (rest.size() > kLineLength) {
        // The last space among the first 43 characters ends the line; a
        // word longer than a line is cut at 42 rather than never ending.
        const size_t space = rest.rfind(' ', kLineLength);
        const size_t cut = space == std::string::npos ? kLineLength : space;
        lines.push_back(rest.substr(0, cut));
        // The space at the break is dropped. With 50 characters and the last usable space at index
        // 40, the line takes 40 and 9 remain. Even a space at index 0 removes one character, so
        // the loop ends.
        rest.erase(0, space == std::string::npos ? cut : cut + 1);
    }
    lines.push_back(rest);
    return lines;
}

void CNewsArticleView::PaintWindow(CPxlDrawContext& ctx)
{
    if (!article)
        return;
    const CPressEvent& e = *article;
    char text[2048];
    ctx.SetColorFG(kWhite);
    ctx.SetFont("helncb12");
    CPressPool::Headline(e, text, sizeof text);
    ctx.Text(text, CRectangulo(0, 0, 317, 48), 256, 0);

    // Left edge of the text: 35 without a picture, 60 beside a photo or single badge, 78 beside
    // two badges.
    int x0 = 35;
    uint32_t alone = 0; // the club whose badge stands by itself
    switch (e.kind) {
    case 3:
    case 5:
    case 6:
    case 9:
    case 11:
        // The photo is loaded at each paint and belongs to this method, which must delete it. When
        // none is returned, the first team's badge takes its place.
        if (CPxlSurface* photo = LoadPlayerPhoto(e.player)) {
            if (photo->Created())
                ctx.DrawBitmap(CPunto(22, 55), *photo);
            delete photo;
            x0 = 60;
        } else {
            alone = e.team1;
        }
        break;
    case 4:
    case 8:
    case 10:
        alone = e.team1;
        break;
    case 0:
        // Equal values select team2: 2 and 1 give team1, 1 and 1 give team2.
        alone = e.a > e.b ? e.team1 : e.team2;
        break;
    case 1:
    case 2:
    case 7:
    case 12: {
        CPxlSurface* first = Badge(e.team1);
        CPxlSurface* second = Badge(e.team2);
        // Both badges or neither: if one is missing, the text keeps its edge at 35. The small bar
        // fills the gap between the boxes, which end at 34 and start at 44.
        if (first && second) {
            DrawBadge(ctx, *first, CPunto(4, 55));
            ctx.FillRect(CRectangulo(36, 72, 42, 74));
            DrawBadge(ctx, *second, CPunto(44, 55));
            x0 = 78;
        }
        break;
    }
    default:
        break;
    }
    if (CPxlSurface* badge = alone ? Badge(alone) : nullptr) {
        DrawBadge(ctx, *badge, CPunto(20, 55));
        x0 = 60;
    }

    // The headline is already drawn, so its buffer can be reused. An item without article text
    // keeps just its headline and picture.
    if (!CPressPool::WriteArticle(e, text, sizeof text) || !text[0])
        return;
    ctx.SetColorFG(kBlack);
    ctx.SetFont("helcb11");
    ctx.AddStyle(kAlignLeft);
    const std::vector<std::string> lines = BreakArticleLines(text);
    for (size_t k = 0; k < lines.size(); ++k) {
        // The third line starts at 60 + 15 * 2 = 90. In a view 207 high, nine lines fit whole, the
        // ninth ending at 195.
        const int y = 60 + 15 * static_cast<int>(k);
        ctx.Text(lines[k].c_str(), CRectangulo(x0, y, x0 + 252, y + 15), 256, 0);
    }
}
