// VIEW MATCHES as a player meets it: a career with the full national leagues
// a few weeks into the season, the FOLLOW-UP tab's entry, then the list's
// filters and its scroll bar worked by clicks and a drag. What the frame
// shows is checked after each step against the list and a repaint of the
// whole screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/LeagueTableFixture.h"
#include "manager/screens/matchday/ViewMatchesScreen.h"
#include "platform/Cursors.h"
#include "support/Contrast.h"

namespace {

using viewmatches::CMatchListEntry;

constexpr uint32_t kClub = 301;
constexpr uint32_t kMenu = 911, kBack = 900, kEndTurn = 915;
// The rows' rectangle on the screen, and the scroll bar's beside it.
const CRectangulo kList(38, 121, 452, 121 + 18 * CViewMatchesScreen::kRows);
const CRectangulo kBar(450, 121, 468, 521);
// The screen's background, between the frame's bars.
const CRectangulo kBackground(0, 52, 650, 542);

using contrast::Ratio;
using contrast::Luminance;

// The frame's pixel as 0xRRGGBB.
uint32_t Rgb(CPxlSurface& frame, int x, int y)
{
    const uint32_t raw = frame.GetPixel(x, y);
    if (frame.Depth() != 16)
        return raw & 0xFFFFFF;
    const uint32_t r = (raw >> 11) & 0x1F, g = (raw >> 5) & 0x3F, b = raw & 0x1F;
    return (r * 255 / 31) << 16 | (g * 255 / 63) << 8 | (b * 255 / 31);
}

bool Near(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift : {16, 8, 0})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

// The background's pixels as the frame shows them.
std::vector<uint32_t> Shot(CPxlSurface& frame)
{
    std::vector<uint32_t> pixels;
    for (int y = kBackground.top; y < kBackground.bottom; ++y)
        for (int x = kBackground.left; x < kBackground.right; ++x)
            pixels.push_back(Rgb(frame, x, y));
    return pixels;
}

bool Inside(const CRectangulo& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// A text of the colour in the box: its letters are there, and the ground
// round them (the box's pixels that stand off the text, by their median
// luminance) stands off them by 4.5:1 at least.
void ExpectReadable(CPxlSurface& frame, const CRectangulo& box, uint32_t text, const char* what)
{
    int letters = 0;
    std::vector<uint32_t> ground;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const uint32_t c = Rgb(frame, x, y);
            if (Near(c, text, 10))
                ++letters;
            else if (Ratio(c, text) > 1.5)
                ground.push_back(c);
        }
    EXPECT_GT(letters, 20) << what << ": no letters of the text's colour";
    if (ground.empty()) {
        ADD_FAILURE() << what << ": nothing round the letters stands off them";
        return;
    }
    std::sort(ground.begin(), ground.end(), [](uint32_t a, uint32_t b) { return Luminance(a) < Luminance(b); });
    const uint32_t median = ground[ground.size() / 2];
    EXPECT_GE(Ratio(text, median), 4.5) << what << " on " << std::hex << median;
}

class ViewMatchesCareer : public LeagueTableFixture {
protected:
    using Step = std::function<void(CViewMatchesScreen&)>;

    // The manager's turn: FOLLOW-UP, VIEW MATCH, then a step a tick on the
    // screen and RETURN; the turn ends at the menu.
    void OnTheScreen(const std::vector<Step>& steps)
    {
        size_t next = 0;
        bool asked = false, done = false;
        // The days ran with the shell's scripted screens; the player meets
        // the program's own.
        script::UnplugAll();
        ManagerTurn(club, kMenu, [&](CPxlWindow& window) {
            auto* screen = dynamic_cast<CManagerScreen*>(&window);
            if (!screen) {
                window.EndModal(1);
                return;
            }
            if (auto* view = dynamic_cast<CViewMatchesScreen*>(screen)) {
                reached = true;
                if (next < steps.size())
                    steps[next++](*view);
                else
                    view->EndModal(kBack);
                return;
            }
            if (screen->CtlId() != kMenu || done || asked) {
                done = asked;
                screen->EndModal(kEndTurn);
                return;
            }
            asked = true;
            ClickMiddle(screen->Tab(3));
            for (uint32_t i = 0; i < screen->tabMenuCount; ++i)
                if (screen->tabMenu[i].CtlId() == CViewMatchesScreen::kScreenId)
                    Click(screen->tabMenu[i]);
        });
        script::PlugAll();
    }

    // The rows show the entries from the scroll bar's position on, in order;
    // the frame drawn since the last step is the screen painted afresh, and
    // off the list and its bar it is as it was at the first position.
    void ExpectShownFromTheBar(CViewMatchesScreen& v, const char* after)
    {
        const int pos = v.scrollBar.Created() ? static_cast<int>(v.scrollBar.Pos()) : 0;
        for (int i = 0; i < CViewMatchesScreen::kRows; ++i) {
            const CMatchListEntry& shown = v.rows[i].entry;
            const int index = pos + i;
            if (index >= v.entries.count) {
                EXPECT_EQ(shown.kind, CMatchListEntry::kEmpty) << after << ", row " << i;
                continue;
            }
            const CMatchListEntry& listed = v.entries.items[index];
            EXPECT_EQ(shown.kind, listed.kind) << after << ", row " << i;
            EXPECT_EQ(shown.match, listed.match) << after << ", row " << i;
            EXPECT_STREQ(shown.roundHeading, listed.roundHeading) << after << ", row " << i;
            EXPECT_STREQ(shown.competitionHeading, listed.competitionHeading) << after << ", row " << i;
            EXPECT_TRUE(Inside(kList, v.rows[i].AbsRect().left, v.rows[i].AbsRect().top));
        }
        CPxlDialog* owner = v.SurfOwner();
        ASSERT_TRUE(owner && owner->buffer);
        const std::vector<uint32_t> drawn = Shot(*owner->buffer);
        v.Invalidate(false);
        owner->DoUpdate();
        const std::vector<uint32_t> fresh = Shot(*owner->buffer);
        ASSERT_EQ(drawn.size(), fresh.size());
        int stale = 0, moved = 0;
        for (size_t k = 0; k < drawn.size(); ++k) {
            const int width = kBackground.right - kBackground.left;
            const int x = kBackground.left + static_cast<int>(k) % width;
            const int y = kBackground.top + static_cast<int>(k) / width;
            stale += drawn[k] != fresh[k];
            if (!first.empty() && !Inside(kList, x, y) && !Inside(kBar, x, y))
                moved += fresh[k] != first[k];
        }
        EXPECT_EQ(stale, 0) << after << ": pixels the scroll left unpainted";
        EXPECT_EQ(moved, 0) << after << ": pixels changed off the list";
        if (first.empty())
            first = fresh;
    }

    CTeam* club = nullptr;
    bool reached = false;
    std::vector<uint32_t> first;
};

TEST_F(ViewMatchesCareer, TheListScrollsByArrowPageAndDragAndTheFiltersOpenAndNarrowIt)
{
    ASSERT_TRUE(run.Start(7, kClub, [] { optFullLeagues = 1; }));
    club = run.HumanTeam();
    ASSERT_NE(club, nullptr);
    CCompetition* league = gRegistry->Find(club->leagueId);
    ASSERT_NE(league, nullptr);
    for (int n = 0; n < 150 && league->GetPlayed(static_cast<uint16_t>(club->id)) < 3; ++n)
        run.RunDay();

    // A drop-down opened as a player opens it: the pointer stays over its
    // button, and its list is still open two ticks on.
    const auto openOver = [](CListRowButton& dropDown) {
        const CRectangulo at = dropDown.AbsRect();
        plat::SetCursorPos((at.left + at.right) / 2, (at.top + at.bottom) / 2);
        const CPunto middle(dropDown.Width() / 2, dropDown.Height() / 2);
        dropDown.Pxl_OnMouseMove(middle, 0);
        dropDown.Pxl_OnLButtonDown(middle, kMkLButton);
        dropDown.Pxl_OnLButtonUp(middle, 0);
    };
    const auto isOpen = [](CListRowButton& dropDown) {
        return dropDown.ItemCount() > 0 && dropDown.Item(0)->Created() ? 1 : 0;
    };
    const Step idle = [](CViewMatchesScreen&) {};
    const auto press = [](CPxlWindow& button) {
        const CPunto middle(button.Width() / 2, button.Height() / 2);
        button.Pxl_OnMouseMove(middle, 0);
        button.Pxl_OnLButtonDown(middle, kMkLButton);
        button.Pxl_OnLButtonUp(middle, 0);
    };
    int count = 0, position = 0;
    std::vector<int> opened;
    const auto check = [&](const char* after) {
        return [this, after](CViewMatchesScreen& v) { ExpectShownFromTheBar(v, after); };
    };
    std::vector<Step> steps(12, [](CViewMatchesScreen&) {}); // the opening and the first paints
    const std::vector<Step> work = {
        // The club's own league alone, then every competition of the list
        // once its mark is cleared on the country's drop-down.
        [&](CViewMatchesScreen& v) {
            ASSERT_EQ(v.dropDowns.count, 3);
            count = v.entries.count;
            openOver(*v.dropDowns.items[0]);
        },
        idle,
        idle,
        [&](CViewMatchesScreen& v) {
            opened.push_back(isOpen(*v.dropDowns.items[0]));
            CListRowButton& own = *v.dropDowns.items[0];
            for (int i = 0; i < own.ItemCount(); ++i)
                if (own.Item(i)->flag)
                    press(*own.Item(i));
            plat::SetCursorPos(300, 40); // the list closes
        },
        [&](CViewMatchesScreen& v) {
            EXPECT_GT(v.entries.count, count) << "clearing the club's groups did not widen the list";
            ASSERT_GE(v.entries.count, 40);
            ASSERT_TRUE(v.scrollBar.Created());
            EXPECT_EQ(v.scrollBar.Pos(), 0);
        },
        check("the list opened"),
        [&](CViewMatchesScreen& v) { press(v.scrollBar.BtnBR()); },
        check("an arrow down"),
        [&](CViewMatchesScreen& v) {
            EXPECT_EQ(v.scrollBar.Pos(), 1);
            press(v.scrollBar.BtnBR());
        },
        check("a second arrow down"),
        [&](CViewMatchesScreen& v) {
            EXPECT_EQ(v.scrollBar.Pos(), 2);
            position = static_cast<int>(v.scrollBar.Pos());
            press(v.scrollBar.BtnIBR());
        },
        check("a page down"),
        [&](CViewMatchesScreen& v) {
            EXPECT_EQ(v.scrollBar.Pos(), position + CViewMatchesScreen::kRows - 1);
            position = static_cast<int>(v.scrollBar.Pos());
            // The thumb dragged 60 pixels down.
            CPxlWindow& thumb = v.scrollBar.BtnC();
            const CPunto at(thumb.Width() / 2, 4);
            thumb.Pxl_OnMouseMove(at, 0);
            thumb.Pxl_OnLButtonDown(at, kMkLButton);
            thumb.Pxl_OnMouseMove(at + CPunto(0, 60), kMkLButton);
            thumb.Pxl_OnLButtonUp(at + CPunto(0, 60), 0);
        },
        check("a drag down"),
        [&](CViewMatchesScreen& v) {
            EXPECT_GT(v.scrollBar.Pos(), position) << "the drag did not move the list";
            press(v.scrollBar.BtnITL());
        },
        check("a page up"),
        [&](CViewMatchesScreen& v) { press(v.scrollBar.BtnTL()); },
        check("an arrow up"),
        // Europe's drop-down opens; its first group alone narrows the list
        // to that group's matches.
        [&](CViewMatchesScreen& v) {
            count = v.entries.count;
            openOver(*v.dropDowns.items[1]);
        },
        idle,
        idle,
        [&](CViewMatchesScreen& v) {
            opened.push_back(isOpen(*v.dropDowns.items[1]));
            CListRowButton& europe = *v.dropDowns.items[1];
            ASSERT_GT(europe.ItemCount(), 0);
            press(*europe.Item(0));
            const uint32_t key = europe.Item(0)->data;
            EXPECT_LT(v.entries.count, count);
            for (int i = 0; i < v.entries.count; ++i)
                if (v.entries.items[i].kind == CMatchListEntry::kMatch) {
                    EXPECT_EQ(v.entries.items[i].key, key);
                }
            press(*europe.Item(0));
            EXPECT_EQ(v.entries.count, count);
            plat::SetCursorPos(300, 40);
        },
        // The players' drop-down: the manager's club's matches alone, its
        // coming match readable on its row.
        [&](CViewMatchesScreen& v) {
            openOver(*v.dropDowns.items[2]);
        },
        idle,
        idle,
        [&](CViewMatchesScreen& v) {
            opened.push_back(isOpen(*v.dropDowns.items[2]));
            ASSERT_EQ(v.dropDowns.items[2]->ItemCount(), 1);
            press(*v.dropDowns.items[2]->Item(0));
            EXPECT_LT(v.entries.count, count);
            for (int i = 0; i < v.entries.count; ++i) {
                const CMatchListEntry& e = v.entries.items[i];
                if (e.kind == CMatchListEntry::kMatch) {
                    EXPECT_TRUE(e.match->homeTeam == club->id || e.match->awayTeam == club->id);
                }
            }
        },
        [&](CViewMatchesScreen& v) {
            CPxlDialog* owner = v.SurfOwner();
            ASSERT_TRUE(owner && owner->buffer);
            CPxlSurface& frame = *owner->buffer;
            int readable = 0;
            for (const viewmatches::CMatchListRow& row : v.rows) {
                const CMatchListEntry& e = row.entry;
                if (e.kind != CMatchListEntry::kMatch || e.match->played)
                    continue;
                // The home club's name box.
                const CRectangulo box = row.AbsRect();
                ExpectReadable(frame, CRectangulo(box.left + 89, box.top, box.left + 199, box.top + 14), 0xCEDFF7,
                               "the club's coming match");
                ++readable;
            }
            EXPECT_GT(readable, 0) << "no coming match of the club shown";
            // The caption over the list and the filters' labels.
            ExpectReadable(frame, CRectangulo(56, 104, 433, 123), 0x000000, "the caption");
            ExpectReadable(frame, CRectangulo(495, 125, 603, 142), 0xFFFFFF, "EUROPE");
            ExpectReadable(frame, CRectangulo(509, 158, 617, 175), 0xFFFFFF, "the country's label");
            ExpectReadable(frame, CRectangulo(523, 192, 631, 209), 0xFFFFFF, "PLAYERS");
        },
    };
    steps.insert(steps.end(), work.begin(), work.end());
    OnTheScreen(steps);
    EXPECT_TRUE(reached);
    EXPECT_EQ(opened, (std::vector<int>{1, 1, 1})) << "a drop-down did not open its list";
}

} // namespace
