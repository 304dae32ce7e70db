// The two counters under each staff member in a career's manager menus: the
// upper one counts the news, the lower the messages that wait for one of
// their answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "manager/app/menus/ManagerMenuScreen.h"
#include "manager/club/HumanClub.h"
#include "manager/club/ManagerMessage.h"
#include "manager/club/MessageAnswers.h"
#include "manager/database/Team.h"
#include "manager/screens/CareerScreenFixture.h"

namespace {

constexpr uint32_t kBoard = 3;

class MessageCountersCareer : public CareerScreenFixture {
protected:
    // A staff area's counters as the menu shows them, and its inbox split by
    // whether one of the message's answers decides something (one that only
    // opens a screen decides nothing).
    struct Area {
        bool shown = false;
        std::string unread, waiting;
        uint32_t news = 0, decisions = 0;
        std::vector<uint32_t> newsIds;
    };

    // Plays the career's days, at most `days`, until a manager menu whose
    // inboxes `enough` accepts, and reads its counters; every screen of a
    // turn is left at once.
    bool ReadMenu(CTeam* club, int days, const std::function<bool()>& enough)
    {
        bool seen = false;
        EveryTick(
            *main,
            [&](CPxlWindow& modal) {
                auto* menu = dynamic_cast<CManagerMenuScreen*>(&modal);
                if (menu && !seen) {
                    for (uint32_t i = 0; i < kSenderCategories; ++i)
                        areas[i] = Read(*menu, i, club->humanClub->inboxes[i]);
                    seen = enough();
                }
                modal.EndModal(dynamic_cast<CManagerScreen*>(&modal) ? 915 : 1);
            },
            [&] {
                for (int day = 0; day < days && !seen; ++day)
                    run.RunDay();
            });
        return seen;
    }
    static Area Read(CManagerMenuScreen& menu, uint32_t i, const CInbox& inbox)
    {
        Area a;
        a.shown = menu.unreadCounters[i].Created() && menu.answerCounters[i].Created();
        a.unread = menu.unreadCounters[i].GetText();
        a.waiting = menu.answerCounters[i].GetText();
        for (int m = 0; m < inbox.messages.count; ++m) {
            const uint32_t id = inbox.messages.items[m].id;
            const bool decides = AsksADecision(gMessageTemplates.Find(id));
            (decides ? a.decisions : a.news) += 1;
            if (!decides)
                a.newsIds.push_back(id);
        }
        return a;
    }
    static bool AsksADecision(const CMessageTemplate* t)
    {
        for (int i = 0; t && i < t->links.count; ++i)
            if (!AnswerScreen(t->links.items[i]) && !AnswerCardPage(t->links.items[i]))
                return true;
        return false;
    }

    // Every staff member's counters split his inbox: the upper counts the news,
    // the notices whose answers only open a screen among them, the lower the
    // messages whose answers decide something.
    void ExpectCountersSplitTheInboxes() const
    {
        int shown = 0;
        for (uint32_t i = 0; i < kSenderCategories; ++i) {
            const Area& a = areas[i];
            if (!a.shown)
                continue;
            ++shown;
            EXPECT_EQ(a.unread, std::to_string(a.news)) << MessageSenderName(i);
            EXPECT_EQ(a.waiting, std::to_string(a.decisions)) << MessageSenderName(i);
        }
        EXPECT_GE(shown, 5);
    }

    Area areas[kSenderCategories];
};

// The board greets a new manager with four messages: the welcome's answers
// only take him to the board and to the saved games, so all four count as
// news. Later a message that asks a decision counts below while a notice
// whose answer only opens a screen still counts above.
TEST_F(MessageCountersCareer, NoticesCountAboveAndDecisionsBelow)
{
    ASSERT_TRUE(run.Start(7, 301));
    CTeam* club = run.HumanTeam();
    ASSERT_NE(club, nullptr);
    // The player meets the program's own manager menu.
    script::UnplugAll();
    ASSERT_TRUE(ReadMenu(club, 30, [] { return true; })) << "no manager menu in the first month";
    const Area& board = areas[kBoard];
    ASSERT_TRUE(board.shown);
    EXPECT_EQ(board.unread, "4");
    EXPECT_EQ(board.waiting, "0");
    ExpectCountersSplitTheInboxes();

    const auto both = [&] {
        bool decision = false, notice = false;
        for (const Area& a : areas) {
            decision |= a.decisions > 0;
            for (uint32_t id : a.newsIds) {
                const CMessageTemplate* t = gMessageTemplates.Find(id);
                notice |= t && t->links.count > 0;
            }
        }
        return decision && notice;
    };
    ASSERT_TRUE(ReadMenu(club, 120, both)) << "no menu with a decision and a notice";
    ExpectCountersSplitTheInboxes();
}

} // namespace
